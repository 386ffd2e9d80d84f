/*
 * Paints a bar chart onto whatever device it is given and works out every position from that
 * device's current width and height, so a resize needs no separate layout step. The static
 * functions hold the geometry and touch no members; the draw methods combine them with the items,
 * the maximum and the two cached colours. Each bar's rectangle is stored in its item by
 * drawPillars and read later in the same paint, which ties the later passes to the first. Setters
 * only change data, and the next paint picks it up.
 */
#include "widgets/WgHistogram.h"

#include <QPaintDevice>
#include <QPainter>
#include <algorithm>
#include <cmath>

namespace {

constexpr int kAxisX = 40;
constexpr int kBaselineGap = 32;      // baseline at H - 32
constexpr int kScaleTop = 16;         // a bar of the maximum value ends here
constexpr int kPlotHeightGap = 48;    // plotting height H - 48
constexpr int kBandLeft = 45;
constexpr int kBandGap = 50;          // band from 45 to W - 5
constexpr int kMaxBarWidth = 64;
constexpr int kTextBox = 16;
constexpr int kMinTextValue = 10;

// Rounds to the nearest integer, a half rounding upward (133.5 -> 134, -1.5 -> -1).
int roundHalfUp(double dValue)
{
    return static_cast<int>(std::floor(dValue + 0.5));
}

// Integer division rounded toward minus infinity.
int floorDiv(int iNumerator, int iDenominator)
{
    // C++ division truncates toward zero, so an inexact negative quotient comes out one too high:
    // -5 / 2 gives -2 and is lowered to -3.
    const int iQuotient = iNumerator / iDenominator;
    return (iNumerator % iDenominator != 0 && (iNumerator < 0) != (iDenominator < 0)) ? iQuotient - 1 : iQuotient;
}

} // namespace

CHistogramColor::CHistogramColor()
{
    updateColors();
}

CHistogramColor::~CHistogramColor() = default;

void CHistogramColor::setColorBrill(COLOR_BRILL_M eBrill)
{
    // The two colours are copies, so they are looked up again once the base has taken the new
    // setting.
    ResourceColor::setColorBrill(eBrill);
    updateColors();
}

void CHistogramColor::updateColors()
{
    m_oAxisColor = getQColor(COLOR_CREAM);
    m_oTextColor = getQColor(COLOR_GRAY_282828);
}

WgHistogram::WgHistogram(QWidget* poParent)
    : QWidget(poParent)
{
}

WgHistogram::~WgHistogram() = default;

void WgHistogram::addItem(const QString& strName, double dValue, const QColor& oColor, int iIndex)
{
    SHistogramItem oItem;
    oItem.strName = strName;
    oItem.dValue = dValue;
    oItem.oColor = oColor;
    if (iIndex >= 0 && iIndex < m_oItems.size())
        m_oItems[iIndex] = oItem;
    else
        m_oItems.append(oItem);
}

int WgHistogram::barWidth(int iWidth, int iCount)
{
    if (iCount < 1)
        return 0;
    // n bars with n - 1 gaps of the same width make 2n - 1 slots: W = 400 and n = 4 give 350 / 7 =
    // 50. A width below 50 gives a negative slot, raised to 0 below.
    const int iSlots = (iWidth - kBandGap) / (2 * iCount - 1);
    return std::max(0, std::min(iSlots, kMaxBarWidth));
}

QRect WgHistogram::barRect(int iWidth, int iHeight, double dMax, int iCount, int iIndex, double dValue)
{
    const int iBar = barWidth(iWidth, iCount);
    // Centres the row in the band: W = 400 with one bar of 64 gives (350 - 64) / 2 + 45 = 188. The
    // numerator turns negative when the widget is narrower than 50, hence floorDiv.
    const int iFirst = floorDiv(iWidth - kBandGap - (2 * iCount - 1) * iBar, 2) + kBandLeft;
    // Pixels per unit: H = 248 and a maximum of 50 give 200 / 50 = 4, so 37.5 becomes a bar 150
    // high with its top at 248 - 32 - 150 = 66. Values are not limited here, so one above the
    // maximum rises past the scale's top.
    const double dScale = dMax > 0.0 ? (iHeight - kPlotHeightGap) / dMax : 0.0;
    const int iBarHeight = static_cast<int>(dValue * dScale);
    return QRect(iFirst + iIndex * 2 * iBar, iHeight - kBaselineGap - iBarHeight, iBar, iBarHeight);
}

QRect WgHistogram::valueRect(int iHeight, const QRect& oBar)
{
    // For a short bar the box stops directly above the baseline instead of sliding down into the
    // name row.
    const int iTop = std::min(oBar.top(), iHeight - kPlotHeightGap);
    // QRect::right() is left + width - 1, so a bar at 188 of width 64 ends at 251; (188 + 251 -
    // 16) / 2 = 211.5 rounds to 212, and the box starts at 213.
    const int iCentre = roundHalfUp((oBar.left() + oBar.right() - kTextBox) / 2.0);
    return QRect(iCentre + 1, iTop, kTextBox, kTextBox);
}

QRect WgHistogram::nameRect(int iHeight, const QRect& oBar)
{
    const int iCentre = roundHalfUp((oBar.left() + oBar.right() - kTextBox) / 2.0);
    return QRect(iCentre + 1, iHeight - kBaselineGap, kTextBox, kTextBox);
}

int WgHistogram::tickY(int iHeight, int iTick)
{
    // The step keeps its fraction and only the final position is truncated, so rounding does not
    // add up from tick to tick. H = 248 gives ticks at 16, 56, 96, 136 and 176, with the baseline
    // at 216 as the sixth level.
    const float fStep = static_cast<float>(iHeight - kPlotHeightGap) / 5.0f;
    return static_cast<int>(iTick * fStep + kScaleTop);
}

QRect WgHistogram::tickLabelRect(int iHeight, int iTick)
{
    const float fStep = static_cast<float>(iHeight - kPlotHeightGap) / 5.0f;
    // Starts 8 pixels above the tick, half the box height, so the vertically centred text lines up
    // with it.
    return QRect(20, static_cast<int>(iTick * fStep + 8), 40, kTextBox);
}

QRect WgHistogram::zeroLabelRect(int iHeight)
{
    return QRect(20, iHeight - 40, 40, kTextBox);
}

QString WgHistogram::valueText(double dValue)
{
    return QString::number(dValue, 'g', 6);
}

void WgHistogram::paintEvent(QPaintEvent* poEvent)
{
    Q_UNUSED(poEvent);
    paint(this);
}

void WgHistogram::paint(QPaintDevice* poDevice)
{
    QPainter oPainter(poDevice);
    // The bar pass stores the rectangles that the value and name passes read.
    drawPillars(poDevice, oPainter);
    drawText(poDevice, oPainter);
    // Drawn after the bars because their one-pixel outline reaches down onto the baseline row,
    // which the axis then covers.
    drawAxis(poDevice, oPainter);
    drawXScale(poDevice, oPainter);
    drawYScale(poDevice, oPainter);
}

void WgHistogram::drawPillars(QPaintDevice* poDevice, QPainter& oPainter)
{
    // Without a scale there is nothing to measure the bars against.
    if (m_oItems.isEmpty() || !hasScale())
        return;
    const int iCount = m_oItems.size();
    for (int i = 0; i < iCount; ++i) {
        SHistogramItem& oItem = m_oItems[i];
        oItem.oRect = barRect(poDevice->width(), poDevice->height(), m_dMaxValue, iCount, i, oItem.dValue);
        oPainter.setPen(QPen(oItem.oColor, 1, Qt::SolidLine));
        oPainter.setBrush(QBrush(oItem.oColor, Qt::SolidPattern));
        oPainter.drawRect(oItem.oRect);
    }
}

void WgHistogram::drawText(QPaintDevice* poDevice, QPainter& oPainter)
{
    // Without a scale the bar pass leaves the rectangles untouched, so they may be empty or belong
    // to an earlier paint.
    if (!hasScale())
        return;
    oPainter.setPen(m_oHistogramColor.m_oTextColor);
    for (const SHistogramItem& oItem : qAsConst(m_oItems)) {
        if (oItem.dValue < kMinTextValue)
            continue;
        oPainter.drawText(valueRect(poDevice->height(), oItem.oRect), Qt::AlignCenter, valueText(oItem.dValue));
    }
}

void WgHistogram::drawAxis(QPaintDevice* poDevice, QPainter& oPainter)
{
    const int iBaseline = poDevice->height() - kBaselineGap;
    oPainter.setPen(m_oHistogramColor.m_oAxisColor);
    oPainter.drawLine(kAxisX, 0, kAxisX, iBaseline);
    oPainter.drawLine(kAxisX, iBaseline, poDevice->width(), iBaseline);
}

void WgHistogram::drawXScale(QPaintDevice* poDevice, QPainter& oPainter)
{
    oPainter.setPen(m_oHistogramColor.m_oAxisColor);
    // The names need this paint's rectangles; the title depends only on the device size and is
    // drawn regardless.
    if (hasScale()) {
        for (const SHistogramItem& oItem : qAsConst(m_oItems))
            oPainter.drawText(nameRect(poDevice->height(), oItem.oRect), Qt::AlignCenter, oItem.strName);
    }
    oPainter.drawText(QPoint(poDevice->width() / 2, poDevice->height() - 2), QStringLiteral("Satellite ID"));
}

void WgHistogram::drawYScale(QPaintDevice* poDevice, QPainter& oPainter)
{
    const int iHeight = poDevice->height();
    oPainter.setPen(m_oHistogramColor.m_oAxisColor);
    for (int i = 0; i < 5; ++i) {
        const int iTick = tickY(iHeight, i);
        oPainter.drawLine(kAxisX - 2, iTick, kAxisX + 2, iTick);
        // Labels count down from the maximum: 50 gives 50, 40, 30, 20, 10. The zero at the
        // baseline is drawn separately below.
        oPainter.drawText(tickLabelRect(iHeight, i), Qt::AlignLeft | Qt::AlignVCenter,
                          valueText((5 - i) * m_dMaxValue / 5));
    }
    oPainter.drawText(zeroLabelRect(iHeight), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("0"));
    // Moving the origin before turning keeps the offset in device axes; the title then runs upward
    // from the middle of the left edge.
    oPainter.translate(10, iHeight / 2);
    oPainter.rotate(270);
    oPainter.drawText(QPoint(0, 0), QStringLiteral("SNR"));
    oPainter.resetTransform();
}
