#pragma once
// A tool button that reports the mouse entering it.

#include <QToolButton>

class CToolButton : public QToolButton
{
    Q_OBJECT

public:
    CToolButton();

signals:
    void signalMouseEnter();

protected:
    // Replaces QToolButton's own enter handling.
    void enterEvent(QEvent* poEvent) override;
};
