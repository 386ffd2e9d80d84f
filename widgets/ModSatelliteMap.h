#pragma once
// The polar sky plot of the satellites in view: a background picture with a compass over it
// (two rings, a cross, the letters N, S, E, W in small boxes) and up to 24 satellite circles,
// each with its number. North is up, the zenith at the centre, the horizon on the edge.

#include "theme/LibraryColor.h"

#include <QColor>
#include <QGraphicsEllipseItem>
#include <QGraphicsLineItem>
#include <QGraphicsPixmapItem>
#include <QGraphicsRectItem>
#include <QGraphicsScene>
#include <QGraphicsTextItem>
#include <QPoint>
#include <QString>
#include <string>

// The plot's own copy of the colour table, with the five colours it draws in.
class CSatelliteMapColor : public ResourceColor
{
public:
    CSatelliteMapColor();
    ~CSatelliteMapColor() override;

    void setColorBrill(COLOR_BRILL_M eBrill) override;
    void updateMapColors();

    QColor m_oSymbolPenColor;   // outline of every circle
    QColor m_oSymbolTextColor;  // the satellite numbers
    QColor m_oCompassBoxColor;  // fill of the letter boxes
    QColor m_oInViewColor;      // a satellite only in view
    QColor m_oInUseColor;       // a satellite used in the fix
};

class ModSatelliteMap : public QGraphicsScene
{
    Q_OBJECT

public:
    static constexpr int kSatelliteCount = 24;
    // The snapshot's "not placed" elevation or azimuth.
    static constexpr int kNotPlaced = -1;

    // Loads nothing and draws no compass: the caller runs initSizeInfo, then updateUiObjPalette.
    ModSatelliteMap(QWidget* poParent, int iMargin, const std::string& strBackgroundPath);
    ~ModSatelliteMap() override;

    // The scene becomes (m, m, size - 2m, size - 2m); the picture sits at (m, m).
    void initSizeInfo(int iSize);
    // Loads and scales the picture, draws the compass and applies the colours.
    void updateUiObjPalette();
    // Shows and places one satellite; hides it when its SNR is 0 or less or it is not placed.
    // An index outside 0..23 changes nothing.
    void updateSatelliteSymbol(int iIndex, int iId, int iElevation, int iAzimuth, int iSnr, bool bUsed);
    // Hides every circle and number; their places, texts and colours stay.
    void clearSatelliteIdItems();
    void switchColorBrill(COLOR_BRILL_M eBrill) { m_oSatelliteMapColor.setColorBrill(eBrill); }
    // The top-left corner of a satellite's circle at this size (scene coordinates).
    void convertSatellitePositionToScreenXY(int iAzimuth, int iElevation, int* piX, int* piY) const;

    // The place rule itself: c is half the plot's width, the radius of the horizon.
    static QPoint satellitePosition(int iHalf, int iElevation, int iAzimuth);

    const CSatelliteMapColor& colors() const { return m_oSatelliteMapColor; }
    const QGraphicsPixmapItem& backgroundItem() const { return m_oBackgroundItem; }
    const QGraphicsEllipseItem& satelliteSymbol(int iIndex) const { return m_aoSatelliteSymbols[iIndex]; }
    const QGraphicsTextItem& satelliteIdItem(int iIndex) const { return m_aoSatelliteIdItems[iIndex]; }
    const QGraphicsEllipseItem& outerRing() const { return m_oOuterRing; }
    const QGraphicsEllipseItem& innerRing() const { return m_oInnerRing; }
    const QGraphicsLineItem& northSouthLine() const { return m_oNorthSouthLine; }
    const QGraphicsLineItem& eastWestLine() const { return m_oEastWestLine; }
    // N, S, E, W.
    const QGraphicsRectItem& compassBox(int iIndex) const { return m_aoCompassBoxes[iIndex]; }
    const QGraphicsTextItem& compassText(int iIndex) const { return m_aoCompassTexts[iIndex]; }

private:
    void initSatelliteSymbols();
    void drawSatelliteMapCompass();
    void updateSatelliteSymbolDisp(bool bUsed, int iIndex);
    int plotWidth() const { return static_cast<int>(sceneRect().width()); }

    // The picture comes first: it is the parent of the compass items, which are declared
    // after it and so are destroyed before it.
    QGraphicsPixmapItem m_oBackgroundItem;
    QString m_strFontFamily = QStringLiteral("Tahoma");
    int m_iMargin = 0;
    QString m_strBackgroundPath;
    CSatelliteMapColor m_oSatelliteMapColor;
    QGraphicsEllipseItem m_aoSatelliteSymbols[kSatelliteCount];
    QGraphicsTextItem m_aoSatelliteIdItems[kSatelliteCount];
    QGraphicsEllipseItem m_oOuterRing;
    QGraphicsEllipseItem m_oInnerRing;
    QGraphicsLineItem m_oNorthSouthLine;
    QGraphicsLineItem m_oEastWestLine;
    QGraphicsRectItem m_aoCompassBoxes[4];
    QGraphicsTextItem m_aoCompassTexts[4];
};
