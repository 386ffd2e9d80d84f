#pragma once
// The drawing functions of the embedded pictures, one plain flat style: thin round-capped
// strokes in slate greys, flat fills, a soft gradient only where a lamp or the sky needs depth.

#include <QSize>

class QPainter;

namespace ImageGen {

// Window-control buttons.
void drawClose(QPainter& p, const QSize& s);
void drawCloseHover(QPainter& p, const QSize& s);
void drawMini(QPainter& p, const QSize& s);
void drawMiniHover(QPainter& p, const QSize& s);

// Input-widget decorations.
void drawCheckBoxChecked(QPainter& p, const QSize& s);
void drawCheckBoxUnchecked(QPainter& p, const QSize& s);
void drawDownChevron(QPainter& p, const QSize& s);
void drawPlus(QPainter& p, const QSize& s);
void drawMinus(QPainter& p, const QSize& s);
void drawSortUp(QPainter& p, const QSize& s);
void drawSortDown(QPainter& p, const QSize& s);

// Status lamps.
void drawLedRed(QPainter& p, const QSize& s);
void drawLedGreen(QPainter& p, const QSize& s);
void drawLedBlue(QPainter& p, const QSize& s);
void drawLedOrange(QPainter& p, const QSize& s);
void drawLedGray(QPainter& p, const QSize& s);

// Sky plot.
void drawSkyDisc(QPainter& p, const QSize& s);
void drawSatelliteInView(QPainter& p, const QSize& s);
void drawSatelliteInUse(QPainter& p, const QSize& s);

// Program pictures.
void drawLogo(QPainter& p, const QSize& s);
void drawHome(QPainter& p, const QSize& s);
void drawReportGood(QPainter& p, const QSize& s);
void drawReportFailed(QPainter& p, const QSize& s);
void drawHelp(QPainter& p, const QSize& s);
void drawAbout(QPainter& p, const QSize& s);
void drawBook(QPainter& p, const QSize& s);
void drawVesselDimensions(QPainter& p, const QSize& s);

} // namespace ImageGen
