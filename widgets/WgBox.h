#pragma once
// A frameless, always-on-top plain widget with the common surface part; it reports mouse
// release, focus and resizing through signals and paints nothing of its own.

#include "widgets/WgBase.h"

#include <QWidget>

class WgBox : public QWidget, public WgBase
{
    Q_OBJECT

public:
    // An opacity below 1 also gives the palette a black background of that alpha.
    WgBox(QWidget* poParent, int iCornerRadius, double dOpacity, bool bGrid);
    ~WgBox() override;

    // Shows and raises the box unless it is already visible.
    void showRaise();

signals:
    void signalMouseRelease();
    void signalFocusIn();
    void signalFocusOut();
    void signalResize();

protected:
    bool event(QEvent* poEvent) override;
    void mousePressEvent(QMouseEvent* poEvent) override;
    void mouseReleaseEvent(QMouseEvent* poEvent) override;
    void mouseMoveEvent(QMouseEvent* poEvent) override;
    void focusInEvent(QFocusEvent* poEvent) override;
    void focusOutEvent(QFocusEvent* poEvent) override;
    void paintEvent(QPaintEvent* poEvent) override;
    void resizeEvent(QResizeEvent* poEvent) override;
};
