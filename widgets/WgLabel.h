#pragma once
// A label that signals a mouse press and a double click.

#include <QLabel>

class WgLabel : public QLabel
{
    Q_OBJECT

public:
    explicit WgLabel(QWidget* poParent = nullptr);

signals:
    void signalClicked();
    void signalDoubleClicked();

protected:
    // Neither handler passes the event on: the press stays with the label and never reaches
    // the parent, and the label's own text selection and links do not run.
    void mousePressEvent(QMouseEvent* poEvent) override;
    void mouseDoubleClickEvent(QMouseEvent* poEvent) override;
};
