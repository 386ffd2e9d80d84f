#pragma once
// Frameless dialogs. WgPanel carries the common surface part, paints the rounded border when
// a corner radius is set and reports mouse release, focus and closing. WgForm is a panel the
// user can drag with the left button once it is marked movable.

#include "widgets/WgBase.h"

#include <QDialog>
#include <QPoint>

class WgPanel : public QDialog, public WgBase
{
    Q_OBJECT

public:
    WgPanel(QWidget* poParent, Qt::WindowFlags eFlags, double dOpacity, bool bGrid);

    // Moves to (x, y) but keeps the bottom on the primary screen; x is never limited. A height
    // of 0 lets the panel fit its contents first, any other height is applied with the move.
    void movePanel(int iX, int iY, int iHeight);

signals:
    void signalMouseRelease();
    void signalFocusIn();
    void signalFocusOut();
    void signalClosed();

protected:
    void mousePressEvent(QMouseEvent* poEvent) override;
    void mouseReleaseEvent(QMouseEvent* poEvent) override;
    void mouseMoveEvent(QMouseEvent* poEvent) override;
    void focusInEvent(QFocusEvent* poEvent) override;
    void focusOutEvent(QFocusEvent* poEvent) override;
    void paintEvent(QPaintEvent* poEvent) override;
    void closeEvent(QCloseEvent* poEvent) override;
};

class WgForm : public WgPanel
{
    Q_OBJECT

public:
    explicit WgForm(QWidget* poParent = nullptr, Qt::WindowFlags eFlags = Qt::WindowFlags());

    void setMovable(bool bMovable) { m_bMovable = bMovable; }
    bool isMovable() const { return m_bMovable; }
    bool isDragging() const { return m_bDragging; }

protected:
    void mousePressEvent(QMouseEvent* poEvent) override;
    // Ends a drag and swallows the release, so a form never signals one.
    void mouseReleaseEvent(QMouseEvent* poEvent) override;
    void mouseMoveEvent(QMouseEvent* poEvent) override;

    bool m_bMovable = false;
    bool m_bDragging = false;
    QPoint m_oDragPos;  // global press position minus the frame's top-left corner
};
