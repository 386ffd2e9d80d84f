/*
 * Keeps a fixed set of graphics items and moves, recolours or hides them instead of creating new
 * ones. The constructor puts the picture, the compass and the hidden satellites into the scene.
 * initSizeInfo sets the scene rectangle, from which updateUiObjPalette scales the picture and lays
 * out the compass, so the size has to come first. A satellite update takes a slot index, gets its
 * point from satellitePosition and its fill from the cached colours. A colour switch refreshes
 * only that cache; the items change when updateUiObjPalette or a satellite update next runs.
 */
#include "widgets/ModSatelliteMap.h"

#include <QBrush>
#include <QFont>
#include <QPen>
#include <QPixmap>
#include <QWidget>
#include <cmath>

namespace {

constexpr int kSymbolSize = 16;
constexpr int kCompassBoxSize = 15;
constexpr int kOuterRingRadius = 60;
constexpr int kInnerRingRadius = 25;
constexpr int kNumberPointSize = 9;
constexpr int kLetterPointSize = 8;
const char* const kCompassLetters[4] = {"N", "S", "E", "W"};

// Rounds to the nearest integer, a half rounding upward (-1.5 -> -1).
int roundHalfUp(double dValue)
{
    // A cast alone truncates toward zero; floor keeps the rounding the same below zero: -1.7 gives
    // -2, where the cast of -1.2 would give -1.
    return static_cast<int>(std::floor(dValue + 0.5));
}

// The offset that centres an item of that bounding size in a square of the given side.
QPoint centringOffset(const QRectF& oBounds, int iSide)
{
    // An item larger than the square gets a negative offset and overhangs both sides evenly: 23
    // wide in 16 gives -3.5, rounded to -3.
    return QPoint(roundHalfUp((iSide - oBounds.width()) / 2.0), roundHalfUp((iSide - oBounds.height()) / 2.0));
}

} // namespace

CSatelliteMapColor::CSatelliteMapColor()
{
    updateMapColors();
}

CSatelliteMapColor::~CSatelliteMapColor() = default;

void CSatelliteMapColor::setColorBrill(COLOR_BRILL_M eBrill)
{
    // The base switches first, so that the five colours are fetched after the change.
    ResourceColor::setColorBrill(eBrill);
    updateMapColors();
}

void CSatelliteMapColor::updateMapColors()
{
    m_oSymbolPenColor = getQColor(COLOR_WHITE);
    m_oSymbolTextColor = getQColor(COLOR_BLACK);
    m_oCompassBoxColor = getQColor(COLOR_DARK_GRAY);
    m_oInViewColor = getQColor(COLOR_CYAN);
    m_oInUseColor = getQColor(COLOR_LIME);
}

ModSatelliteMap::ModSatelliteMap(QWidget* poParent, int iMargin, const std::string& strBackgroundPath)
    : QGraphicsScene(poParent),
      m_iMargin(iMargin),
      m_strBackgroundPath(QString::fromStdString(strBackgroundPath))
{
    // The picture is added before the satellites: items of equal depth stack in insertion order,
    // so the circles and numbers are drawn above it.
    addItem(&m_oBackgroundItem);
    for (int i = 0; i < kSatelliteCount; ++i) {
        m_aoSatelliteSymbols[i].hide();
        m_aoSatelliteIdItems[i].hide();
    }
    initSatelliteSymbols();
}

ModSatelliteMap::~ModSatelliteMap()
{
    // The items are members: each leaves the scene as it is destroyed, children before the
    // picture, so the scene finds none left to delete.
}

void ModSatelliteMap::initSatelliteSymbols()
{
    // Child items join the picture's scene and move with it, so the compass is laid out from the
    // picture's corner and needs no margin added.
    m_oOuterRing.setParentItem(&m_oBackgroundItem);
    m_oInnerRing.setParentItem(&m_oBackgroundItem);
    m_oNorthSouthLine.setParentItem(&m_oBackgroundItem);
    m_oEastWestLine.setParentItem(&m_oBackgroundItem);
    for (int i = 0; i < 4; ++i) {
        m_aoCompassBoxes[i].setParentItem(&m_oBackgroundItem);
        m_aoCompassTexts[i].setParentItem(&m_oBackgroundItem);
    }
    for (int i = 0; i < kSatelliteCount; ++i) {
        m_aoSatelliteSymbols[i].setStartAngle(0);
        // Qt counts these angles in sixteenths of a degree, so 5760 is the full circle.
        m_aoSatelliteSymbols[i].setSpanAngle(360 * 16);
        // The rectangle starts at the item's origin, which makes setPos place the circle's
        // top-left corner.
        m_aoSatelliteSymbols[i].setRect(0, 0, kSymbolSize, kSymbolSize);
        addItem(&m_aoSatelliteSymbols[i]);
        m_aoSatelliteIdItems[i].setFont(QFont(m_strFontFamily, kNumberPointSize));
        addItem(&m_aoSatelliteIdItems[i]);
    }
}

void ModSatelliteMap::initSizeInfo(int iSize)
{
    // With size 300 and margin 10 the scene is (10, 10, 280, 280), and plotWidth gives 280 to all
    // later geometry.
    setSceneRect(m_iMargin, m_iMargin, iSize - 2 * m_iMargin, iSize - 2 * m_iMargin);
    m_oBackgroundItem.setPos(m_iMargin, m_iMargin);
}

void ModSatelliteMap::updateUiObjPalette()
{
    if (!m_strBackgroundPath.isEmpty()) {
        QPixmap oPicture;
        // An empty path or a failed load keeps the pixmap already set; the compass and colours
        // below are applied either way.
        if (oPicture.load(m_strBackgroundPath)) {
            const int iSide = plotWidth();
            m_oBackgroundItem.setPixmap(
                oPicture.scaled(iSide, iSide, Qt::KeepAspectRatio, Qt::SmoothTransformation));
        }
    }
    drawSatelliteMapCompass();
    // Only outline and number colours are set here. A circle's fill depends on its in-use flag,
    // which is not stored, so it changes at that satellite's next update.
    for (int i = 0; i < kSatelliteCount; ++i) {
        m_aoSatelliteSymbols[i].setPen(QPen(QBrush(m_oSatelliteMapColor.m_oSymbolPenColor), 1, Qt::SolidLine));
        m_aoSatelliteIdItems[i].setDefaultTextColor(m_oSatelliteMapColor.m_oSymbolTextColor);
    }
    for (QGraphicsRectItem& oBox : m_aoCompassBoxes)
        oBox.setBrush(QBrush(m_oSatelliteMapColor.m_oCompassBoxColor, Qt::SolidPattern));
}

void ModSatelliteMap::drawSatelliteMapCompass()
{
    const int iSide = plotWidth();
    const double dHalf = iSide / 2.0;
    // For an odd side the rings use the truncated half and the lines the exact one: 281 gives 140
    // and 140.5.
    const int iHalf = static_cast<int>(dHalf);
    const QFont oLetterFont(m_strFontFamily, kLetterPointSize);

    m_oOuterRing.setRect(iHalf - kOuterRingRadius, iHalf - kOuterRingRadius, 2 * kOuterRingRadius,
                         2 * kOuterRingRadius);
    m_oInnerRing.setRect(iHalf - kInnerRingRadius, iHalf - kInnerRingRadius, 2 * kInnerRingRadius,
                         2 * kInnerRingRadius);
    m_oNorthSouthLine.setLine(dHalf, 0, dHalf, iSide);
    m_oEastWestLine.setLine(0, dHalf, iSide, dHalf);

    // Corners in the order N, S, E, W, matching kCompassLetters. For a side of 280 they are (132,
    // 0), (132, 265), (265, 132) and (0, 132).
    const QPointF aoCorners[4] = {
        {dHalf - 8, 0.0},
        {dHalf - 8, double(iSide - kCompassBoxSize)},
        {double(iSide - kCompassBoxSize), dHalf - 8},
        {0.0, dHalf - 8},
    };
    for (int i = 0; i < 4; ++i) {
        QGraphicsTextItem& oLetter = m_aoCompassTexts[i];
        oLetter.setFont(oLetterFont);
        oLetter.setPlainText(QString::fromLatin1(kCompassLetters[i]));
        // Font and text must be set before this, since the bounding rectangle depends on both.
        const QPoint oOffset = centringOffset(oLetter.boundingRect(), kCompassBoxSize);
        m_aoCompassBoxes[i].setBrush(QBrush(m_oSatelliteMapColor.m_oCompassBoxColor, Qt::SolidPattern));
        m_aoCompassBoxes[i].setRect(QRectF(aoCorners[i], QSizeF(kCompassBoxSize, kCompassBoxSize)));
        QPointF oBase = aoCorners[i];
        if (i == 2)
            oBase.setY(iSide / 2 - 8);  // the east letter's base uses the integer half
        oLetter.setPos(oBase + oOffset);
    }
}

QPoint ModSatelliteMap::satellitePosition(int iHalf, int iElevation, int iAzimuth)
{
    const float fHalf = static_cast<float>(iHalf);
    // The radius falls linearly from the half width at elevation 0 to zero at 90. Half 140 and
    // elevation 45 give 70.
    const float fRadius = fHalf + (static_cast<float>(iElevation) / -90.0f) * fHalf;
    // Turns a clockwise bearing from north into an anticlockwise angle from east, as cos and sin
    // expect. Azimuth 45 gives 405, wrapped to 45 below; with radius 70 and half 140 the point is
    // (189, 90).
    float fAngle = 450.0f - static_cast<float>(iAzimuth);
    // Past 450 the difference is negative: azimuth 500 gives -50, raised to 310.
    if (iAzimuth > 450)
        fAngle += 360.0f;
    if (fAngle > 360.0f)
        fAngle -= 360.0f;
    // This constant rather than pi / 180, rounded to single precision, then cos and sin in
    // double: with cosf and sinf the east and south horizon points land one pixel out.
    const float fRadians = fAngle * 0.0174533f;
    const double dX = fHalf + fRadius * std::cos(static_cast<double>(fRadians));
    // Subtracted because screen y grows downward while the angle turns upward from east.
    const double dY = fHalf - fRadius * std::sin(static_cast<double>(fRadians));
    return QPoint(static_cast<int>(dX), static_cast<int>(dY));
}

void ModSatelliteMap::convertSatellitePositionToScreenXY(int iAzimuth, int iElevation, int* piX, int* piY) const
{
    const QPoint oPoint = satellitePosition(plotWidth() / 2, iElevation, iAzimuth);
    if (piX)
        *piX = oPoint.x();
    if (piY)
        *piY = oPoint.y();
}

void ModSatelliteMap::updateSatelliteSymbol(int iIndex, int iId, int iElevation, int iAzimuth, int iSnr, bool bUsed)
{
    if (iIndex < 0 || iIndex >= kSatelliteCount)
        return;
    QGraphicsEllipseItem& oSymbol = m_aoSatelliteSymbols[iIndex];
    QGraphicsTextItem& oNumber = m_aoSatelliteIdItems[iIndex];
    // The hidden items keep their last place and text, which the next valid update overwrites
    // before they matter.
    if (iSnr <= 0 || iElevation == kNotPlaced || iAzimuth == kNotPlaced) {
        oSymbol.hide();
        oNumber.hide();
        return;
    }
    oSymbol.show();
    oNumber.show();
    const QPoint oCorner = satellitePosition(plotWidth() / 2, iElevation, iAzimuth);
    oSymbol.setPos(oCorner);
    updateSatelliteSymbolDisp(bUsed, iIndex);
    // The new number is set before it is measured, so one and two digits are each centred on the
    // circle.
    oNumber.setPlainText(QString::number(iId));
    oNumber.setPos(oCorner + centringOffset(oNumber.boundingRect(), kSymbolSize));
}

void ModSatelliteMap::clearSatelliteIdItems()
{
    for (int i = 0; i < kSatelliteCount; ++i) {
        m_aoSatelliteSymbols[i].hide();
        m_aoSatelliteIdItems[i].hide();
    }
}

void ModSatelliteMap::updateSatelliteSymbolDisp(bool bUsed, int iIndex)
{
    // The index is used unchecked here; updateSatelliteSymbol has already tested its range.
    const QColor& oFill = bUsed ? m_oSatelliteMapColor.m_oInUseColor : m_oSatelliteMapColor.m_oInViewColor;
    m_aoSatelliteSymbols[iIndex].setBrush(QBrush(oFill, Qt::SolidPattern));
}
