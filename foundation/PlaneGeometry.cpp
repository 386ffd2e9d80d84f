/*
 * Answers geometric questions about points, segments, rectangles and polygons, and gathers
 * longitude and latitude extents. The functions keep no state; running extents live in arrays
 * owned by the caller, which must be initialised before values are compared into them. The integer
 * and double polygon tests share templates, with small overloads supplying the comparison and
 * crossing rules for each point type. Segment intersection is built from signed areas whose signs
 * are taken with a tolerance.
 */
#include "foundation/PlaneGeometry.h"

#include <algorithm>
#include <cmath>

#include "foundation/NewMath.h"

namespace Algorithm {

namespace {

using Portal::Math::RAD_TO_DEG;
constexpr double POLY_EPS = 1e-8;

// Numbers the regions 1 2 3 for y below 0, 4 9 5 for the middle row and 6 7 8 beyond the height.
// Points exactly on the border count as inside, so x equal to iWidth is still region 9 in the
// middle row.
int regionOf(const Unit::SPointC2dI& oPt, int iWidth, int iHeight)
{
    const int iRow = oPt.iY < 0 ? 0 : (oPt.iY > iHeight ? 2 : 1);
    if (oPt.iX < 0)
        return iRow == 0 ? 1 : (iRow == 2 ? 6 : 4);
    if (oPt.iX > iWidth)
        return iRow == 0 ? 3 : (iRow == 2 ? 8 : 5);
    return iRow == 0 ? 2 : (iRow == 2 ? 7 : 9);
}

// True when both regions belong to the same set of three, which CheckLineIn9SquareViewLL uses for
// an outer row or column.
bool bothIn(int r1, int r2, int a, int b, int c)
{
    auto in = [&](int r) { return r == a || r == b || r == c; };
    return in(r1) && in(r2);
}

// Integer and double points share the ray tests through these.
bool sameY(int a, int b) { return a == b; }
bool sameY(double a, double b) { return std::fabs(a - b) < POLY_EPS; }
bool sameX(long long a, long long b) { return a == b; }
bool sameX(double a, double b) { return std::fabs(a - b) < POLY_EPS; }
bool samePoint(const POINT_INT& a, const POINT_INT& b) { return a.x == b.x && a.y == b.y; }
bool samePoint(const POINT_DOUBLE& a, const POINT_DOUBLE& b) { return sameX(a.x, b.x) && sameY(a.y, b.y); }

// Crossing x of the ray at p.y with a non-horizontal edge.
long long crossingX(const POINT_INT& p, const POINT_INT& a, const POINT_INT& b)
{
    // Integer division drops the fraction: for the edge (0, 0) to (1, 3) at y 2 this gives 0,
    // while crossingXDouble gives about 0.67. The operands are widened first so that coordinate
    // differences do not overflow int.
    return a.x + (static_cast<long long>(p.y) - a.y) * (static_cast<long long>(b.x) - a.x)
                     / (static_cast<long long>(b.y) - a.y);
}
double crossingX(const POINT_DOUBLE& p, const POINT_DOUBLE& a, const POINT_DOUBLE& b)
{
    return a.x + (p.y - a.y) * (b.x - a.x) / (b.y - a.y);
}
double crossingXDouble(const POINT_INT& p, const POINT_INT& a, const POINT_INT& b)
{
    return a.x + (double(p.y) - a.y) * (double(b.x) - a.x) / (double(b.y) - a.y);
}
double crossingXDouble(const POINT_DOUBLE& p, const POINT_DOUBLE& a, const POINT_DOUBLE& b)
{
    return crossingX(p, a, b);
}

// An odd number of edges crossed to the right of the point means inside. Where the ray passes
// through a vertex, a boundary going on through it counts once, a vertex that is the upper end of
// both edges counts twice and one that is the lower end of both counts zero times, so parity
// holds.
template <typename P>
bool pointInPolygonClosed(const P* poP, const P* poPoly, int iCount, bool bOnEdge)
{
    if (!poP || !poPoly || iCount < 3)
        return false;
    const P& p = *poP;
    int iCrossings = 0;
    for (int i = 0; i < iCount; ++i) {
        const P& a = poPoly[i];
        const P& b = poPoly[(i + 1) % iCount];
        const auto minY = std::min(a.y, b.y);
        const auto maxY = std::max(a.y, b.y);
        // A horizontal edge has no single crossing and would divide by zero in crossingX, so it
        // can only settle whether the point lies on it.
        if (sameY(a.y, b.y)) {
            if (sameY(p.y, a.y) && p.x >= std::min(a.x, b.x) && p.x <= std::max(a.x, b.x))
                return bOnEdge;
            continue;
        }
        // Both ends are included so that a point on a vertex still reaches the on-edge test; the
        // count below then leaves out the lower end.
        const bool bInY = (p.y > minY || sameY(p.y, minY)) && (p.y < maxY || sameY(p.y, maxY));
        if (!bInY)
            continue;
        const auto xc = crossingX(p, a, b);
        if (sameX(xc, p.x))
            return bOnEdge;
        // An end on the ray counts only as the edge's upper end.
        if (xc > p.x && !sameY(p.y, minY))
            ++iCrossings;
    }
    return (iCrossings % 2) == 1;
}

// Half-open edges; bVertexSkips: a vertex hit without bOnEdge skips the edge rather than
// answering false.
template <typename P>
bool pointInPolygonHalfOpen(const P* poP, const P* poPoly, int iCount, bool bOnEdge, bool bVertexSkips)
{
    // Two points are accepted here: the same edge is then visited in both directions and its
    // crossings cancel out.
    if (!poP || !poPoly || iCount <= 0)
        return false;
    const P& p = *poP;
    int iCrossings = 0;
    for (int i = 0; i < iCount; ++i) {
        const P& a = poPoly[i];
        const P& b = poPoly[(i + 1) % iCount];
        if (samePoint(p, a) || samePoint(p, b)) {
            if (bOnEdge || !bVertexSkips)
                return bOnEdge;
            continue;
        }
        // A point inside a horizontal edge is decided by the other edges, whatever bOnEdge says.
        // In a square from 0 to 10, (5, 0) counts one crossing and is inside, while (5, 10) counts
        // none.
        if (sameY(a.y, b.y))
            continue;
        const auto minY = std::min(a.y, b.y);
        const auto maxY = std::max(a.y, b.y);
        // The lower end belongs to the edge and the upper end does not, so a vertex between a
        // falling and a rising edge is counted once.
        if (!(p.y >= minY && p.y < maxY))
            continue;
        const double xc = crossingXDouble(p, a, b);
        if (sameX(xc, double(p.x))) {
            if (bOnEdge || !bVertexSkips)
                return bOnEdge;
            continue;
        }
        if (xc > p.x)
            ++iCrossings;
    }
    return (iCrossings % 2) == 1;
}

// Applies the edge rules of pointInPolygonHalfOpen to a single edge. A crossing to the left of the
// point gives -1, just like no crossing at all.
template <typename P>
int ptInLine(const P* poP, const P& a, const P& b)
{
    if (!poP)
        return -1;
    const P& p = *poP;
    if (samePoint(p, a) || samePoint(p, b))
        return 1;
    if (sameY(a.y, b.y))
        return -1;
    if (!(p.y >= std::min(a.y, b.y) && p.y < std::max(a.y, b.y)))
        return -1;
    const double xc = crossingXDouble(p, a, b);
    if (sameX(xc, double(p.x)))
        return 1;
    return xc > p.x ? 0 : -1;
}

// Sine and cosine of a symbol's turn and its half length k in whole pixels.
struct SSymbolTurn
{
    double s = 0.0;
    double c = 1.0;
    double k = 0.0;
};

SSymbolTurn symbolTurn(float fDegree, float fLength, float fScale, int iFactor)
{
    float fSin = 0.0f, fCos = 1.0f;
    Portal::Math::NewMath::calSinCosTheta(&fSin, &fCos, fDegree);
    SSymbolTurn oTurn;
    oTurn.s = fSin;
    oTurn.c = fCos;
    // The half length is cut to whole pixels before it is turned: factor 1, length 25 and scale 1
    // give 12, not 12.5.
    oTurn.k = Portal::Math::TruncToInt(double(iFactor) * fLength * fScale * 0.5);
    return oTurn;
}

// The view centre minus the truncated offsets, computed so that no int overflows.
Unit::SPointC2dI centreMinus(const Unit::SPointC2dI& oSize, double dOffsetX, double dOffsetY)
{
    using Portal::Math::TruncToInt;
    Unit::SPointC2dI oOut;
    // The offset is truncated before the subtraction, which matters for fractions: width 101 and
    // offset 7.9 give 50 - 7 = 43, whereas truncating 42.1 afterwards would give 42.
    oOut.iX = TruncToInt(double(oSize.iX / 2) - TruncToInt(dOffsetX));
    oOut.iY = TruncToInt(double(oSize.iY / 2) - TruncToInt(dOffsetY));
    return oOut;
}

} // namespace

float Cal2PointsAngleTri(double dX1, double dY1, double dX2, double dY2)
{
    const double dx = dX2 - dX1;
    const double dy = dY2 - dY1;
    const double d = std::sqrt(dx * dx + dy * dy);
    // Coincident points would divide by zero, and infinite or NaN input has no direction; both
    // give 0.
    if (d == 0.0 || !std::isfinite(d))
        return 0.0f;
    // Rounding may push the ratio slightly past 1, where acos returns NaN, so it is clamped.
    double dAngle = std::acos(std::clamp(dx / d, -1.0, 1.0)) * RAD_TO_DEG;
    // acos only covers 0 to 180, so the sign of dy picks the half plane: straight toward -y gives
    // 90, then -90, then 270.
    if (dy < 0.0)
        dAngle = -dAngle;
    if (dAngle < 0.0)
        dAngle += 360.0;
    return static_cast<float>(dAngle);
}

float Cal2PointsDistTri(double dX1, double dY1, double dX2, double dY2)
{
    const float dx = static_cast<float>(dX2 - dX1);
    const float dy = static_cast<float>(dY2 - dY1);
    return std::sqrt(dx * dx + dy * dy);
}

double DistanceOfPoints(const Unit::SPointC2dI* poA, const Unit::SPointC2dI* poB)
{
    // A null point gives the same 0 as two equal points, so callers cannot tell the cases apart.
    if (!poA || !poB)
        return 0.0;
    return std::hypot(double(poA->iX) - poB->iX, double(poA->iY) - poB->iY);
}

// The tolerance applies to the sum of the two distances, not to the distance from the line. For
// (0, 0) to (10, 0) the point (5, 3) has the sum 11.66, so tolerance 1 rejects it and 2 accepts
// it.
bool PointIsOnSegment(const Unit::SPointC2dI* poP, const Unit::LINE_C2D_I* poLine, int iTolerance)
{
    if (!poP || !poLine)
        return false;
    const double dLength = DistanceOfPoints(&poLine->ptStart, &poLine->ptEnd);
    const double dSum = DistanceOfPoints(poP, &poLine->ptStart) + DistanceOfPoints(poP, &poLine->ptEnd);
    return dSum >= dLength - iTolerance && dSum <= dLength + iTolerance;
}

// Twice the signed area of the triangle, seen from point 0: (1, 0) and (0, 1) about the origin
// give 1, and swapping them gives -1.
double Xmult(double dX1, double dY1, double dX2, double dY2, double dX0, double dY0)
{
    return (dX1 - dX0) * (dY2 - dY0) - (dX2 - dX0) * (dY1 - dY0);
}

double AreaTriangle(double dX1, double dY1, double dX2, double dY2, double dX0, double dY0)
{
    return std::fabs(Xmult(dX1, dY1, dX2, dY2, dX0, dY0)) / 2.0;
}

// Unturned, with half length 20 and a 200 by 100 view, the offsets are 20 and -5, so the origin is
// (80, 55).
Unit::SPointC2dI CalPointCenterOrigen(const Unit::SPointC2dI& oSize, float fDegree, float fLength, float fScale,
                                      int iFactor)
{
    const SSymbolTurn oTurn = symbolTurn(fDegree, fLength, fScale, iFactor);
    return centreMinus(oSize, 5.0 * oTurn.s + oTurn.k * oTurn.c, oTurn.k * oTurn.s - 5.0 * oTurn.c);
}

// Differs from CalPointCenterOrigen in the sideways offset, 16 pixels to the other side: the same
// example gives (80, 34).
Unit::SPointC2dI CalLineCenterOrigen(const Unit::SPointC2dI& oSize, float fDegree, float fLength, float fScale,
                                     int iFactor)
{
    const SSymbolTurn oTurn = symbolTurn(fDegree, fLength, fScale, iFactor);
    return centreMinus(oSize, oTurn.k * oTurn.c - 16.0 * oTurn.s, 16.0 * oTurn.c + oTurn.k * oTurn.s);
}

// The bounds start reversed and outside the valid degrees, so the first value compared replaces
// both: after 12 the range is 12 and 12.
void InitialNumValueLL(double* pdRange)
{
    pdRange[0] = -181.0;
    pdRange[1] = 181.0;
}

void CompareLatValue(double* pdRange, double dValue)
{
    pdRange[0] = std::max(pdRange[0], dValue);
    pdRange[1] = std::min(pdRange[1], dValue);
}

// Keeps separate extents for the two signs, each needing InitialNumValueLL first. Zero goes to the
// negative side.
void CompareLonValuePN(double* pdPositive, double* pdNegative, bool* pbSeen, double dValue)
{
    if (dValue > 0.0) {
        CompareLatValue(pdPositive, dValue);
        pbSeen[0] = true;
    } else {
        CompareLatValue(pdNegative, dValue);
        pbSeen[1] = true;
    }
}

void GetLonValueCompareResult(double* pdOut, const double* pdPositive, const double* pdNegative, const bool* pbSeen,
                              char cMode)
{
    // Without a 180 degree crossing the result is the largest and the smallest longitude, falling
    // back to the other sign when one was not seen.
    if (cMode <= 0) {
        pdOut[0] = pbSeen[0] ? pdPositive[0] : pdNegative[0];
        pdOut[1] = pbSeen[1] ? pdNegative[1] : pdPositive[1];
    } else {
        // Across 180 degrees the ends are the smallest positive and the largest negative value,
        // such as 170 and -170. pbSeen is not read here, so both signs must have occurred;
        // otherwise the starting 181 or -181 comes out.
        pdOut[0] = pdPositive[1];
        pdOut[1] = pdNegative[0];
    }
}

int GetLonLineThMode(double dLon1, double dLon2, char cDirectional)
{
    const bool bOpposite = (dLon1 > 0.0 && dLon2 < 0.0) || (dLon1 < 0.0 && dLon2 > 0.0);
    if (!bOpposite)
        return 0;
    // 10 and -20 leave 330 the other way round, so the short way crosses 0; 170 and -170 leave 20,
    // so it crosses 180. Exactly 180 apart, as 90 and -90, counts as crossing 180.
    if (360.0 - std::fabs(dLon1 - dLon2) > 180.0)
        return cDirectional ? (dLon1 < dLon2 ? -2 : -3) : -1;
    return cDirectional ? (dLon1 < dLon2 ? 3 : 2) : 1;
}

void CalLineCenterLL(double* pdOutLat, double* pdOutLon, double dLat1, double dLat2, double dLon1, double dLon2,
                     char cMode)
{
    *pdOutLat = dLat1 + (dLat2 - dLat1) / 2.0;
    double dSpan = dLon2 - dLon1;
    // A positive mode matches the crossing of 180 in GetLonLineThMode. From 170 to -170 the span
    // becomes 20 and the centre 180. The result is not wrapped: 175 to -165 gives 185.
    if (cMode > 0)
        dSpan += 360.0;
    *pdOutLon = dLon1 + dSpan / 2.0;
}

int CheckLineIn9SquareViewXY(const Unit::LINE_C2D_I& oLine, int iWidth, int iHeight)
{
    const int aiRegions[2] = {regionOf(oLine.ptStart, iWidth, iHeight), regionOf(oLine.ptEnd, iWidth, iHeight)};
    return CheckLineIn9SquareViewLL(aiRegions);
}

int CheckLineIn9SquareViewLL(const int* piRegions)
{
    const int r1 = piRegions[0];
    const int r2 = piRegions[1];
    if (r1 == 9 && r2 == 9)
        return 0;
    if (r1 == 9)
        return 1;
    if (r2 == 9)
        return 2;
    // With both ends beyond the same side, the line cannot enter the view. Other pairs, such as 2
    // and 4, may still only pass a corner, so 3 means possible rather than certain contact.
    if (bothIn(r1, r2, 1, 2, 3) || bothIn(r1, r2, 6, 7, 8) || bothIn(r1, r2, 1, 4, 6) || bothIn(r1, r2, 3, 5, 8))
        return -1;
    return 3;
}

int CheckViewRectInteractionRollMap(const double* pdR1, const double* pdR2)
{
    // Containment is strict, so equal rectangles, or ones sharing a side, fall through to 2.
    if (pdR1[0] > pdR2[0] && pdR1[1] < pdR2[1] && pdR1[2] > pdR2[2] && pdR1[3] < pdR2[3])
        return 0;
    if (pdR2[0] > pdR1[0] && pdR2[1] < pdR1[1] && pdR2[2] > pdR1[2] && pdR2[3] < pdR1[3])
        return 1;
    // Rectangles that merely touch are not disjoint, because these comparisons are strict too.
    if (pdR1[1] < pdR2[0] || pdR2[1] < pdR1[0] || pdR2[2] > pdR1[3] || pdR1[2] > pdR2[3])
        return -1;
    return 2;
}

bool PointInPolygon(const POINT_INT* poP, const POINT_INT* poPoly, int iCount, bool bOnEdge)
{
    return pointInPolygonClosed(poP, poPoly, iCount, bOnEdge);
}

bool PointInPolygon(const POINT_DOUBLE* poP, const POINT_DOUBLE* poPoly, int iCount, bool bOnEdge)
{
    return pointInPolygonClosed(poP, poPoly, iCount, bOnEdge);
}

bool PtInPolygon(const POINT_INT* poP, const POINT_INT* poPoly, int iCount, bool bOnEdge)
{
    // The integer form skips an edge that is hit when bOnEdge is false, while the double form
    // below returns false at once; with bOnEdge true both return true.
    return pointInPolygonHalfOpen(poP, poPoly, iCount, bOnEdge, true);
}

bool PtInPolygon(const POINT_DOUBLE* poP, const POINT_DOUBLE* poPoly, int iCount, bool bOnEdge)
{
    return pointInPolygonHalfOpen(poP, poPoly, iCount, bOnEdge, false);
}

int PtInLine(const POINT_INT* poP, POINT_INT oA, POINT_INT oB)
{
    return ptInLine(poP, oA, oB);
}

int PtInLine(const POINT_DOUBLE* poP, POINT_DOUBLE oA, POINT_DOUBLE oB)
{
    return ptInLine(poP, oA, oB);
}

// Gives the sign of a value, treating anything closer to zero than 1e-10 as zero.
int dblcmp(double dValue)
{
    if (std::fabs(dValue) < 1e-10)
        return 0;
    return dValue > 0.0 ? 1 : -1;
}

double cross(const POINT_DOUBLE& oA, const POINT_DOUBLE& oB, const POINT_DOUBLE& oC)
{
    return (oB.x - oA.x) * (oC.y - oA.y) - (oC.x - oA.x) * (oB.y - oA.y);
}

// The product is -1 between the two ends, 0 at an end and 1 outside, whichever end is larger.
int xycmp(double dValue, double dStart, double dEnd)
{
    return dblcmp(dValue - dStart) * dblcmp(dValue - dEnd);
}

int betweencmp(const POINT_DOUBLE& oP, const POINT_DOUBLE& oStart, const POINT_DOUBLE& oEnd)
{
    // Compares along the longer axis, since a near-vertical segment has almost no x range. It says
    // nothing about distance from the line, so segcross checks collinearity first.
    if (std::fabs(oStart.x - oEnd.x) > std::fabs(oStart.y - oEnd.y))
        return xycmp(oP.x, oStart.x, oEnd.x);
    return xycmp(oP.y, oStart.y, oEnd.y);
}

int segcross(POINT_DOUBLE* poOut, const POINT_DOUBLE& oA, const POINT_DOUBLE& oB, const POINT_DOUBLE& oC,
             const POINT_DOUBLE& oD)
{
    auto equal = [](const POINT_DOUBLE& p, const POINT_DOUBLE& q) {
        return dblcmp(p.x - q.x) == 0 && dblcmp(p.y - q.y) == 0;
    };
    // A segment without length has no direction for the side tests, so it never meets anything
    // here.
    if (!poOut || equal(oA, oB) || equal(oC, oD))
        return 0;
    const double s1 = cross(oA, oB, oC);
    const double s2 = cross(oA, oB, oD);
    const int d1 = dblcmp(s1);
    const int d2 = dblcmp(s2);
    const int d3 = dblcmp(cross(oC, oD, oA));
    const int d4 = dblcmp(cross(oC, oD, oB));
    // Each segment must have its ends strictly on opposite sides of the other; this also makes s2
    // - s1 non-zero for the division.
    if (d1 * d2 < 0 && d3 * d4 < 0) {
        // Weights C and D by their signed areas. For (0, 0) to (10, 0) and (2, 2) to (8, -4), s1
        // is 20 and s2 is -40, giving (4, 0).
        poOut->x = (oC.x * s2 - oD.x * s1) / (s2 - s1);
        poOut->y = (oC.y * s2 - oD.y * s1) / (s2 - s1);
        return 1;
    }
    // The ends are tried in the order C, D, A, B and the first match wins. Overlapping collinear
    // segments therefore report one end only: (0, 0) to (10, 0) with (5, 0) to (15, 0) gives (5,
    // 0).
    if (d1 == 0 && betweencmp(oC, oA, oB) <= 0) {
        *poOut = oC;
        return 2;
    }
    if (d2 == 0 && betweencmp(oD, oA, oB) <= 0) {
        *poOut = oD;
        return 2;
    }
    if (d3 == 0 && betweencmp(oA, oC, oD) <= 0) {
        *poOut = oA;
        return 2;
    }
    if (d4 == 0 && betweencmp(oB, oC, oD) <= 0) {
        *poOut = oB;
        return 2;
    }
    // poOut is left unchanged when there is no meeting point.
    return 0;
}

} // namespace Algorithm
