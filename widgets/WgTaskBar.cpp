/*
 * Turns the position of a mouse press into a signed step, adds it to the value within the bar's
 * range, and then signals the direction. The step sizes and edge zone are read at each press, so
 * changing them affects the next one.
 */
#include "widgets/WgTaskBar.h"

#include "widgets/QtObjPalette.h"

#include <QMouseEvent>
#include <QtGlobal>

WgTaskBar::WgTaskBar(QWidget* poParent)
    : QProgressBar(poParent)
{
    // A new QProgressBar starts at -1, below its range; 0 gives the first press a proper starting
    // point.
    setValue(0);
    setCursor(Qt::PointingHandCursor);
    setStyleSheetDefault();
}

void WgTaskBar::setSpaceValue(short sFineStep, short sCoarseStep, short sEdgeZone)
{
    m_sFineStep = sFineStep;
    m_sCoarseStep = sCoarseStep;
    m_sEdgeZone = sEdgeZone;
}

int WgTaskBar::stepAt(int iX, int iWidth, int iFineStep, int iCoarseStep, int iEdgeZone)
{
    // With width 200, steps 1 and 10 and an edge zone of 32, x = 180 gives +1, 150 gives +10, 100
    // gives -10 and 20 gives -1.
    if (iX > iWidth / 2)
        return iX < iWidth - iEdgeZone ? iCoarseStep : iFineStep;
    return -(iX > iEdgeZone ? iCoarseStep : iFineStep);
}

void WgTaskBar::mousePressEvent(QMouseEvent* poEvent)
{
    const int iX = qRound(poEvent->localPos().x());
    const int iStep = stepAt(iX, width(), m_sFineStep, m_sCoarseStep, m_sEdgeZone);
    // Same test as in stepAt, so the signal follows the half that was pressed.
    const bool bRaise = iX > width() / 2;
    // Held within the range before it is set, in 64 bits so no sum can overflow.
    const qint64 llValue = qBound<qint64>(minimum(), qint64(value()) + iStep, maximum());
    // Set before signalling, so slots read the new value.
    setValue(static_cast<int>(llValue));
    if (bRaise)
        emit addClicked();
    else
        emit subClicked();
}

void WgTaskBar::setStyleSheetDefault()
{
    SWidgetColor oColor = {0xFFFFFF, 0x483D8B};
    WIDGET_BORDER_LINE oLine = {1, WG_BORDER_EDGE_SOLID, 0xA9A9A9};
    WIDGET_BORDER_RADIUS oRadius = {5, -1, -1, -1, -1};
    WIDGET_BORDER oBorder = {&oLine, &oRadius};
    SWidgetGradientColor oChunk;
    // Only the end's y differs from 0, so the gradient runs top to bottom; below the stop at 0.5
    // the second colour continues.
    oChunk.fY2 = 1.0f;
    oChunk.iStopCount = 2;
    oChunk.fStopPos[0] = 0.0f;
    oChunk.uiStopColor[0] = 0x4169E1;
    oChunk.fStopPos[1] = 0.5f;
    oChunk.uiStopColor[1] = 0x191970;
    WIDGET_TASK_BAR oRecord = {&oColor, &oBorder, WG_ALIGNMENT_CENTER, &oChunk};
    setStyleSheet(QtObjPalette::getTaskBarStyleSheet(oRecord));
}
