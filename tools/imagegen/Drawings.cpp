/*
 * Paints the program's small pictures with QPainter: window buttons, input decorations, lamps, sky
 * plot marks, program icons and a ship diagram. Most functions take the centre from the given size
 * and place their shapes at fixed offsets from it, while those that leave the size unnamed use
 * absolute coordinates made for one canvas. The painter's pen, brush and font are shared state
 * that nobody here saves or restores, so each function sets what it draws with and helpers leave
 * their settings behind. Later shapes cover earlier ones, so the order of calls is the layering.
 * Render hints are left to the caller.
 */
#include "Drawings.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <cmath>

namespace ImageGen {

namespace {

// The style's colours.
const QColor kInk(0x4a, 0x4f, 0x55);        // dark glyphs on light ground
// Serves both as stroke colour for chevron, plus and minus and as fill for the sort triangles and
// the checked box.
const QColor kGlyphGrey(0x6e, 0x74, 0x7b);  // widget decorations
// Outlines the check box and also draws the text lines in the book.
const QColor kBoxLine(0x8c, 0x92, 0x99);
const QColor kHoverGrey(0xd5, 0xd8, 0xdc);
// Shared by the close button's hover ground, the failed report and the antenna dot, so a change
// shows in all three.
const QColor kAlarmRed(0xd9, 0x44, 0x3b);
const QColor kOkGreen(0x3e, 0x9e, 0x4c);
const QColor kBrandBlue(0x2b, 0x6c, 0xa3);
const QColor kPaper(0xf7, 0xf9, 0xfb);
const QColor kLight(0xf2, 0xf4, 0xf6);      // light glyphs on the dark menu

QPen strokePen(const QColor& oColour, qreal dWidth)
{
    // QPen's defaults are square caps and bevelled joins; the round ones soften the ends and
    // corners of ticks, chevrons and crosses.
    return QPen(oColour, dWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

QPointF centreOf(const QSize& s)
{
    // Dividing by 2.0 keeps the half pixel of odd sizes: a width of 25 gives 12.5, where integer
    // division would give 12 and shift the picture.
    return QPointF(s.width() / 2.0, s.height() / 2.0);
}

// dHalf is the reach along each axis, not along the stroke. With 3.6 the cross fills a square of
// 7.2, plus the pen's caps.
void strokeCross(QPainter& p, const QPointF& c, qreal dHalf, const QPen& oPen)
{
    p.setPen(oPen);
    p.drawLine(c + QPointF(-dHalf, -dHalf), c + QPointF(dHalf, dHalf));
    p.drawLine(c + QPointF(-dHalf, dHalf), c + QPointF(dHalf, -dHalf));
}

void fillRoundedSquare(QPainter& p, const QSize& s, qreal dRadius, const QColor& oFill)
{
    p.setPen(Qt::NoPen);
    p.setBrush(oFill);
    // The half pixel inset on each side keeps the edge inside the picture: a width of 20 is filled
    // from 0.5 to 19.5.
    p.drawRoundedRect(QRectF(0.5, 0.5, s.width() - 1.0, s.height() - 1.0), dRadius, dRadius);
}

void fillTriangle(QPainter& p, const QPointF& a, const QPointF& b, const QPointF& c, const QColor& oFill)
{
    // Without NoPen the pen of the previous shape would outline the triangle and blunt its tips.
    p.setPen(Qt::NoPen);
    p.setBrush(oFill);
    const QPointF aoPoints[] = {a, b, c};
    p.drawPolygon(aoPoints, 3);
}

void drawCheckBoxFrame(QPainter& p, const QColor& oFill)
{
    p.setPen(QPen(kBoxLine, 1.0));
    p.setBrush(oFill);
    // Fixed for a canvas whose centre is (10, 10). On half coordinates the 1 pixel pen covers
    // whole pixels, here 2 to 3 and 17 to 18, so the straight edges stay sharp.
    p.drawRoundedRect(QRectF(2.5, 2.5, 15.0, 15.0), 3.0, 3.0);
}

// A round lamp: dark rim, radial body lit from the upper left, a soft highlight.
void drawLed(QPainter& p, const QSize& s, const QColor& oBase, bool bLit)
{
    const QPointF c = centreOf(s);
    // Taken from the width alone, so the picture must be at least as high as wide. The 1.5 leaves
    // room for the rim: at width 20 the radius is 8.5 and the rim's outer edge lies at 9.1.
    const qreal dRadius = s.width() / 2.0 - 1.5;
    p.setPen(QPen(oBase.darker(bLit ? 170 : 140), 1.2));
    // The third argument is the focal point, where the lightest colour sits. At 0.35 and 0.4 of
    // the radius it lies about 0.53 from the centre, well inside the circle.
    QRadialGradient oBody(c, dRadius, c + QPointF(-dRadius * 0.35, -dRadius * 0.4));
    // lighter and darker take percentages, and the lit values lie further from 100. An unlit lamp
    // thus looks flatter, not just differently coloured.
    oBody.setColorAt(0.0, oBase.lighter(bLit ? 165 : 125));
    oBody.setColorAt(0.55, oBase);
    oBody.setColorAt(1.0, oBase.darker(bLit ? 135 : 120));
    p.setBrush(oBody);
    p.drawEllipse(c, dRadius, dRadius);

    // The highlight reaches from 0.8 to 0.1 of the radius above the centre and fades to full
    // transparency at its lower end, so no edge shows there. It must come after the body, which
    // would cover it.
    const QRectF oShine(c.x() - dRadius * 0.55, c.y() - dRadius * 0.8, dRadius * 1.1, dRadius * 0.7);
    QLinearGradient oGloss(oShine.topLeft(), oShine.bottomLeft());
    oGloss.setColorAt(0.0, QColor(255, 255, 255, bLit ? 150 : 90));
    oGloss.setColorAt(1.0, QColor(255, 255, 255, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(oGloss);
    p.drawEllipse(oShine);
}

void drawSatelliteDot(QPainter& p, const QSize& s, const QColor& oFill)
{
    const QPointF c = centreOf(s);
    p.setPen(QPen(oFill.darker(150), 1.2));
    p.setBrush(oFill);
    // The radius does not follow the size: with half the rim the dot reaches 9.1 from the centre,
    // so a smaller picture would clip it.
    p.drawEllipse(c, 8.5, 8.5);
}

// A filled disc within the central 30x30 carrying a white mark.
void drawStatusDisc(QPainter& p, const QSize& s, const QColor& oFill)
{
    p.setPen(Qt::NoPen);
    p.setBrush(oFill);
    p.drawEllipse(centreOf(s), 14.5, 14.5);
}

void strokeHelpCircle(QPainter& p, const QSize& s)
{
    p.setPen(QPen(kInk, 1.3));
    // Clears any brush left by an earlier shape, which would otherwise fill the circle.
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(centreOf(s), 6.8, 6.8);
}

// A filled arrowhead whose tip lies at `tip`, pointing along `direction` (a unit vector).
void fillArrowHead(QPainter& p, const QPointF& tip, const QPointF& direction, const QColor& oFill)
{
    const QPointF back = tip - direction * 6.5;
    // The direction turned by a quarter and scaled to 3. With the tip at (10, 10) and direction
    // (1, 0), the base runs from (3.5, 13) to (3.5, 7). A direction that is not a unit vector
    // would scale the whole head.
    const QPointF side(-direction.y() * 3.0, direction.x() * 3.0);
    fillTriangle(p, tip, back + side, back - side, oFill);
}

// A dimension line between two points with arrowheads at both ends.
void drawDimension(QPainter& p, const QPointF& from, const QPointF& to, const QColor& oInk)
{
    // Flat caps end the line exactly at both points; round ones would stick out past the arrow
    // tips.
    p.setPen(QPen(oInk, 1.3, Qt::SolidLine, Qt::FlatCap));
    p.drawLine(from, to);
    const QPointF delta = to - from;
    const qreal dLength = std::sqrt(QPointF::dotProduct(delta, delta));
    // The two points must differ, as a zero length gives no direction. From (150, 118) to (232,
    // 118) the delta is (82, 0) and the unit (1, 0); the head at the start takes the negative.
    const QPointF unit = delta / dLength;
    fillArrowHead(p, to, unit, oInk);
    fillArrowHead(p, from, -unit, oInk);
}

void drawLetter(QPainter& p, const QPointF& c, const QString& strLetter, const QColor& oInk)
{
    QFont oFont(QStringLiteral("DejaVu Sans"));
    // A size in pixels keeps the letter independent of the device's resolution. Where the named
    // family is missing Qt substitutes another, and the letter changes shape.
    oFont.setPixelSize(15);
    oFont.setBold(true);
    p.setFont(oFont);
    p.setPen(oInk);
    p.drawText(QRectF(c.x() - 10.0, c.y() - 10.0, 20.0, 20.0), Qt::AlignCenter, strLetter);
}

} // namespace

void drawClose(QPainter& p, const QSize& s)
{
    strokeCross(p, centreOf(s), 3.6, strokePen(kInk, 1.6));
}

void drawCloseHover(QPainter& p, const QSize& s)
{
    // The ground goes first, since it would cover the cross.
    fillRoundedSquare(p, s, 4.0, kAlarmRed);
    strokeCross(p, centreOf(s), 4.0, strokePen(Qt::white, 1.8));
}

void drawMini(QPainter& p, const QSize& s)
{
    const QPointF c = centreOf(s);
    // The round caps add 1 pixel at each end, so the 7 pixel line shows as 9.
    p.setPen(QPen(kInk, 2.0, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(c.x() - 3.5, c.y()), QPointF(c.x() + 3.5, c.y()));
}

void drawMiniHover(QPainter& p, const QSize& s)
{
    fillRoundedSquare(p, s, 4.0, kHoverGrey);
    const QPointF c = centreOf(s);
    p.setPen(QPen(kInk, 2.0, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(c.x() - 4.0, c.y()), QPointF(c.x() + 4.0, c.y()));
}

void drawCheckBoxChecked(QPainter& p, const QSize&)
{
    drawCheckBoxFrame(p, kGlyphGrey);
    p.setPen(strokePen(Qt::white, 2.0));
    p.setBrush(Qt::NoBrush);
    // The tick stays within the frame's 2.5 to 17.5 and shares its fixed canvas, which is why the
    // size is not used.
    const QPointF aoTick[] = {{6.0, 10.3}, {8.8, 13.0}, {14.0, 7.2}};
    p.drawPolyline(aoTick, 3);
}

void drawCheckBoxUnchecked(QPainter& p, const QSize&)
{
    drawCheckBoxFrame(p, Qt::white);
}

void drawDownChevron(QPainter& p, const QSize& s)
{
    const QPointF c = centreOf(s);
    p.setPen(strokePen(kGlyphGrey, 1.8));
    p.setBrush(Qt::NoBrush);
    // y grows downwards, so the middle point at +2 is the lower tip. On a 20x20 picture the points
    // are (6, 8), (10, 12) and (14, 8).
    const QPointF aoChevron[] = {c + QPointF(-4.0, -2.0), c + QPointF(0.0, 2.0), c + QPointF(4.0, -2.0)};
    p.drawPolyline(aoChevron, 3);
}

void drawPlus(QPainter& p, const QSize& s)
{
    const QPointF c = centreOf(s);
    // Flat caps stop the arms exactly 2 pixels from the edges. The arms grow with the picture,
    // unlike the chevron and the sort triangles.
    p.setPen(QPen(kGlyphGrey, 2.0, Qt::SolidLine, Qt::FlatCap));
    p.drawLine(QPointF(2.0, c.y()), QPointF(s.width() - 2.0, c.y()));
    p.drawLine(QPointF(c.x(), 2.0), QPointF(c.x(), s.height() - 2.0));
}

void drawMinus(QPainter& p, const QSize& s)
{
    const QPointF c = centreOf(s);
    p.setPen(QPen(kGlyphGrey, 2.0, Qt::SolidLine, Qt::FlatCap));
    // The same bar as the horizontal one in drawPlus, so the two signs match at equal sizes.
    p.drawLine(QPointF(2.0, c.y()), QPointF(s.width() - 2.0, c.y()));
}

void drawSortUp(QPainter& p, const QSize& s)
{
    const QPointF c = centreOf(s);
    // Base below the centre and tip above it; drawSortDown is the same triangle with the y signs
    // swapped.
    fillTriangle(p, c + QPointF(-4.0, 2.5), c + QPointF(4.0, 2.5), c + QPointF(0.0, -2.5), kGlyphGrey);
}

void drawSortDown(QPainter& p, const QSize& s)
{
    const QPointF c = centreOf(s);
    fillTriangle(p, c + QPointF(-4.0, -2.5), c + QPointF(4.0, -2.5), c + QPointF(0.0, 2.5), kGlyphGrey);
}

void drawLedRed(QPainter& p, const QSize& s) { drawLed(p, s, QColor(0xe5, 0x39, 0x35), true); }
void drawLedGreen(QPainter& p, const QSize& s) { drawLed(p, s, QColor(0x3f, 0xb0, 0x4a), true); }
void drawLedBlue(QPainter& p, const QSize& s) { drawLed(p, s, QColor(0x1e, 0x88, 0xe5), true); }
void drawLedOrange(QPainter& p, const QSize& s) { drawLed(p, s, QColor(0xf5, 0x8a, 0x1f), true); }
// The one lamp drawn unlit: weaker contrast and a fainter highlight.
void drawLedGray(QPainter& p, const QSize& s) { drawLed(p, s, QColor(0xa3, 0xa8, 0xad), false); }

void drawSkyDisc(QPainter& p, const QSize& s)
{
    const QPointF c = centreOf(s);
    const qreal dRadius = s.width() / 2.0;
    QRadialGradient oSky(c, dRadius);
    oSky.setColorAt(0.0, QColor(0x22, 0x3d, 0x5c));
    // The colour changes slowly up to 0.8 of the radius and darkens faster in the last fifth.
    oSky.setColorAt(0.8, QColor(0x15, 0x29, 0x40));
    oSky.setColorAt(1.0, QColor(0x0e, 0x1c, 0x2e));
    p.setPen(Qt::NoPen);
    p.setBrush(oSky);
    p.drawEllipse(c, dRadius, dRadius);
    p.setPen(QPen(QColor(0x3a, 0x5a, 0x7c), 1.0));
    p.setBrush(Qt::NoBrush);
    // Drawn half a pixel inside the disc, so the 1 pixel ring ends at the disc's edge and is not
    // cut off by the picture.
    p.drawEllipse(c, dRadius - 0.5, dRadius - 0.5);
}

void drawSatelliteInView(QPainter& p, const QSize& s) { drawSatelliteDot(p, s, QColor(0x00, 0xff, 0xff)); }
void drawSatelliteInUse(QPainter& p, const QSize& s) { drawSatelliteDot(p, s, QColor(0x00, 0xff, 0x00)); }

void drawLogo(QPainter& p, const QSize& s)
{
    // A blue disc with a white sail over a wave, within the central 24x24.
    const QPointF c = centreOf(s);
    p.setPen(Qt::NoPen);
    p.setBrush(kBrandBlue);
    p.drawEllipse(c, 12.0, 12.0);
    // The sails leave a gap from -0.8 to 1.0, in which the blue disc shows as the mast.
    fillTriangle(p, c + QPointF(1.0, -8.0), c + QPointF(1.0, 3.0), c + QPointF(7.0, 3.0), Qt::white);
    fillTriangle(p, c + QPointF(-0.8, -5.5), c + QPointF(-0.8, 3.0), c + QPointF(-5.5, 3.0), Qt::white);
    QPainterPath oWave(c + QPointF(-8.0, 6.0));
    oWave.cubicTo(c + QPointF(-5.5, 4.0), c + QPointF(-2.5, 8.0), c + QPointF(0.0, 6.0));
    // The control points next to the middle, (-2.5, 8) and (2.5, 4), mirror each other through (0,
    // 6), so the two halves join without a kink.
    oWave.cubicTo(c + QPointF(2.5, 4.0), c + QPointF(5.5, 8.0), c + QPointF(8.0, 6.0));
    p.setPen(strokePen(Qt::white, 1.6));
    p.setBrush(Qt::NoBrush);
    p.drawPath(oWave);
}

void drawHome(QPainter& p, const QSize&)
{
    p.setPen(strokePen(kLight, 2.2));
    p.setBrush(Qt::NoBrush);
    const QPointF aoRoof[] = {{3.5, 12.0}, {12.5, 4.0}, {21.5, 12.0}};
    p.drawPolyline(aoRoof, 3);
    QPainterPath oBody;
    // The door lies inside the wall, so its area is enclosed twice and odd-even filling leaves it
    // unpainted. The background shows through it, whatever its colour.
    oBody.setFillRule(Qt::OddEvenFill);
    oBody.addRect(QRectF(6.5, 11.0, 12.0, 10.5));
    oBody.addRect(QRectF(10.75, 15.0, 3.5, 6.5));
    p.setPen(Qt::NoPen);
    p.setBrush(kLight);
    p.drawPath(oBody);
}

void drawReportGood(QPainter& p, const QSize& s)
{
    drawStatusDisc(p, s, kOkGreen);
    p.setPen(strokePen(Qt::white, 3.0));
    p.setBrush(Qt::NoBrush);
    const QPointF c = centreOf(s);
    const QPointF aoTick[] = {c + QPointF(-7.0, 0.5), c + QPointF(-2.0, 5.5), c + QPointF(7.0, -4.5)};
    p.drawPolyline(aoTick, 3);
}

void drawReportFailed(QPainter& p, const QSize& s)
{
    drawStatusDisc(p, s, kAlarmRed);
    strokeCross(p, centreOf(s), 5.5, strokePen(Qt::white, 3.0));
}

void drawHelp(QPainter& p, const QSize& s)
{
    strokeHelpCircle(p, s);
    QFont oFont(QStringLiteral("DejaVu Sans"));
    oFont.setPixelSize(10);
    oFont.setBold(true);
    p.setFont(oFont);
    p.setPen(kInk);
    // The box is shifted by half a pixel, so the mark sits slightly below the circle's centre.
    p.drawText(QRectF(0.0, 0.5, s.width(), s.height()), Qt::AlignCenter, QStringLiteral("?"));
}

void drawAbout(QPainter& p, const QSize& s)
{
    strokeHelpCircle(p, s);
    const QPointF c = centreOf(s);
    p.setPen(Qt::NoPen);
    p.setBrush(kInk);
    // The dot spans -4.3 to -2.1 and the stem -0.9 to 3.9, which leaves a gap of 1.2 between them,
    // inside the circle's radius of 6.8.
    p.drawEllipse(c + QPointF(0.0, -3.2), 1.1, 1.1);
    p.setPen(QPen(kInk, 1.8, Qt::SolidLine, Qt::FlatCap));
    p.drawLine(c + QPointF(0.0, -0.9), c + QPointF(0.0, 3.9));
}

void drawBook(QPainter& p, const QSize&)
{
    // Two pages curving away from the spine.
    QPainterPath oLeft(QPointF(8.0, 4.5));
    oLeft.cubicTo(QPointF(6.0, 3.3), QPointF(3.5, 3.0), QPointF(1.5, 3.5));
    oLeft.lineTo(QPointF(1.5, 12.5));
    oLeft.cubicTo(QPointF(3.5, 12.0), QPointF(6.0, 12.3), QPointF(8.0, 13.5));
    oLeft.closeSubpath();
    // The left page mirrored about the spine at x = 8: each x is 16 minus its counterpart, as 14.5
    // is for 1.5. Change both pages together.
    QPainterPath oRight(QPointF(8.0, 4.5));
    oRight.cubicTo(QPointF(10.0, 3.3), QPointF(12.5, 3.0), QPointF(14.5, 3.5));
    oRight.lineTo(QPointF(14.5, 12.5));
    oRight.cubicTo(QPointF(12.5, 12.0), QPointF(10.0, 12.3), QPointF(8.0, 13.5));
    oRight.closeSubpath();
    p.setPen(strokePen(kInk, 1.2));
    p.setBrush(kPaper);
    p.drawPath(oLeft);
    p.drawPath(oRight);
    // The text lines come after the pages, whose fill would hide them, and are mirrored in the
    // same way.
    p.setPen(QPen(kBoxLine, 1.0, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(3.5, 6.5), QPointF(6.3, 7.0));
    p.drawLine(QPointF(3.5, 9.0), QPointF(6.3, 9.5));
    p.drawLine(QPointF(9.7, 7.0), QPointF(12.5, 6.5));
    p.drawLine(QPointF(9.7, 9.5), QPointF(12.5, 9.0));
}

void drawVesselDimensions(QPainter& p, const QSize&)
{
    // Hull from above, bow to the right, so port is the upper side. Everything stays
    // within y 5..155, the part the configuration page shows.
    const qreal dStern = 48.0, dBow = 232.0, dPort = 26.0, dStarboard = 90.0;
    // Off the middle in both directions, so the four distances differ: A is 82, B 102, C 20 and D
    // 44.
    const QPointF antenna(150.0, 46.0);
    const qreal dLengthLine = 118.0; // A and B, below the hull
    const qreal dBeamLine = 24.0;    // C and D, behind the stern
    const QColor oHullLine(0x4e, 0x63, 0x78);
    const QColor oDimInk(0x2f, 0x3e, 0x4d);
    const QColor oGuide(0x8a, 0x97, 0xa5);

    const qreal dMid = (dPort + dStarboard) / 2.0;
    QPainterPath oHull(QPointF(dStern + 6.0, dPort));
    oHull.lineTo(QPointF(165.0, dPort));
    // The first control point lies level with the port side, so the straight edge runs smoothly
    // into the bow. The next curve mirrors this one about dMid, which is 58.
    oHull.cubicTo(QPointF(200.0, dPort), QPointF(222.0, dMid - 18.0), QPointF(dBow, dMid));
    oHull.cubicTo(QPointF(222.0, dMid + 18.0), QPointF(200.0, dStarboard), QPointF(165.0, dStarboard));
    oHull.lineTo(QPointF(dStern + 6.0, dStarboard));
    // The control point is the square corner itself, which rounds the stern corner over 6 pixels.
    // The last such curve ends at the path's start and closes the hull.
    oHull.quadTo(QPointF(dStern, dStarboard), QPointF(dStern, dStarboard - 6.0));
    oHull.lineTo(QPointF(dStern, dPort + 6.0));
    oHull.quadTo(QPointF(dStern, dPort), QPointF(dStern + 6.0, dPort));
    p.setPen(QPen(oHullLine, 2.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(QColor(0xe4, 0xeb, 0xf2));
    p.drawPath(oHull);
    // Wheelhouse, the antenna on its roof.
    p.setPen(QPen(oHullLine, 1.0));
    p.setBrush(QColor(0xcb, 0xd6, 0xe1));
    p.drawRoundedRect(QRectF(120.0, dMid - 18.0, 46.0, 36.0), 4.0, 4.0);

    // Guides from the hull's ends and the antenna to the dimension lines.
    QPen oGuidePen(oGuide, 1.0, Qt::DashLine, Qt::FlatCap);
    // Dash lengths count in pen widths; at width 1 they are 3 pixels on and 3 off.
    oGuidePen.setDashPattern({3.0, 3.0});
    p.setPen(oGuidePen);
    // Guides begin 3 pixels off the hull, or 6 from the antenna's centre where its ring ends, and
    // run 6 past the dimension line.
    p.drawLine(QPointF(dStern, dStarboard + 3.0), QPointF(dStern, dLengthLine + 6.0));
    p.drawLine(QPointF(antenna.x(), antenna.y() + 6.0), QPointF(antenna.x(), dLengthLine + 6.0));
    p.drawLine(QPointF(dBow, dMid + 3.0), QPointF(dBow, dLengthLine + 6.0));
    p.drawLine(QPointF(dStern - 3.0, dPort), QPointF(dBeamLine - 6.0, dPort));
    p.drawLine(QPointF(antenna.x() - 6.0, antenna.y()), QPointF(dBeamLine - 6.0, antenna.y()));
    p.drawLine(QPointF(dStern - 3.0, dStarboard), QPointF(dBeamLine - 6.0, dStarboard));

    drawDimension(p, QPointF(antenna.x(), dLengthLine), QPointF(dBow, dLengthLine), oDimInk);
    drawDimension(p, QPointF(dStern, dLengthLine), QPointF(antenna.x(), dLengthLine), oDimInk);
    // The shortest dimension: of its 20 pixels the two heads take 13, leaving 7 of line between
    // them. Moving the antenna nearer to port would make the heads meet.
    drawDimension(p, QPointF(dBeamLine, antenna.y()), QPointF(dBeamLine, dPort), oDimInk);
    drawDimension(p, QPointF(dBeamLine, antenna.y()), QPointF(dBeamLine, dStarboard), oDimInk);

    drawLetter(p, QPointF((antenna.x() + dBow) / 2.0, dLengthLine + 16.0), QStringLiteral("A"), oDimInk);
    drawLetter(p, QPointF((dStern + antenna.x()) / 2.0, dLengthLine + 16.0), QStringLiteral("B"), oDimInk);
    // The letter's box reaches from x 1 to 21, just clear of the arrowheads, which extend 3 pixels
    // left of the line at 24.
    drawLetter(p, QPointF(dBeamLine - 13.0, (dPort + antenna.y()) / 2.0), QStringLiteral("C"), oDimInk);
    drawLetter(p, QPointF(dBeamLine - 13.0, (antenna.y() + dStarboard) / 2.0), QStringLiteral("D"), oDimInk);

    // The antenna: a red dot in a white ring.
    p.setPen(QPen(Qt::white, 2.0));
    p.setBrush(kAlarmRed);
    // Painted last so it lies on top of the wheelhouse and hull. The 2 pixel pen makes the ring
    // reach 6 from the centre.
    p.drawEllipse(antenna, 5.0, 5.0);
}

} // namespace ImageGen
