/*
 * Computes distances, bearings and destination points on the WGS-84 ellipsoid by Vincenty's
 * iterations, next to simpler sphere and plane measures. vincentyInverse feeds the distance and
 * bearing routines through Cal2PointsDistBearingVincenty, while CalDestPointVincenty solves the
 * opposite task; both directions share seriesAB and deltaSigma. Argument order differs between
 * routines, some taking latitude first and others longitude, and distances are in nautical miles,
 * metres or kilometres, so check each signature before calling. Nothing is stored between calls.
 */
#include "foundation/Geodesy.h"

#include <algorithm>
#include <cmath>

#include "foundation/NewMath.h"

namespace Algorithm {

namespace {

using Portal::Math::DEG_TO_RAD;
using Portal::Math::RAD_TO_DEG;
constexpr double METRES_PER_NM = 1852.0;
constexpr double PI = 3.14159265358979323846;

// WGS-84.
constexpr double WGS_F = 0.0033528106647474805;
// This and the four constants after it follow from the same ellipsoid and must change together: 1
// - f, f / 16, the polar semi-axis b in metres, then a^2 - b^2 and b^2 in square metres.
constexpr double WGS_ONE_MINUS_F = 0.9966471893352525;
constexpr double WGS_F_16 = 0.00020955066654671753;
constexpr double WGS_B = 6356752.3142;
constexpr double WGS_A2_MINUS_B2 = 272331606681.9453;
constexpr double WGS_B2 = 40408299984087.055;

constexpr int VINCENTY_MAX_ITERATIONS = 100;
// In radians; on the earth's surface this is a few micrometres.
constexpr double VINCENTY_LIMIT = 1e-12;

struct SInverseResult
{
    // Starts false, so an early return reports "not available" without further work.
    bool bAvailable = false;
    double dMetres = 0.0;
    double dBearingDeg = 0.0;
};

// A and B of the series in u^2.
void seriesAB(double dCos2Alpha, double* pdA, double* pdB)
{
    // Runs from 0 for a path along the equator, where A is 1 and B is 0, to about 0.0067 for one
    // along a meridian.
    const double u2 = dCos2Alpha * WGS_A2_MINUS_B2 / WGS_B2;
    *pdA = 1.0 + u2 / 16384.0 * (4096.0 + u2 * (-768.0 + u2 * (320.0 - 175.0 * u2)));
    *pdB = u2 / 1024.0 * (256.0 + u2 * (-128.0 + u2 * (74.0 - 47.0 * u2)));
}

// The amount by which the arc on the auxiliary sphere is corrected for the flattening, in radians;
// it is 0 when B is 0.
double deltaSigma(double dB, double dSinSigma, double dCosSigma, double dCos2SigmaM)
{
    const double c2 = dCos2SigmaM * dCos2SigmaM;
    return dB * dSinSigma
           * (dCos2SigmaM
              + dB / 4.0
                    * (dCosSigma * (2.0 * c2 - 1.0)
                       - dB / 6.0 * dCos2SigmaM * (4.0 * dSinSigma * dSinSigma - 3.0) * (4.0 * c2 - 3.0)));
}

SInverseResult vincentyInverse(double dLat1, double dLon1, double dLat2, double dLon2)
{
    SInverseResult oResult;
    if (!std::isfinite(dLat1) || !std::isfinite(dLon1) || !std::isfinite(dLat2) || !std::isfinite(dLon2))
        return oResult;

    // Reduced latitudes move both points onto an auxiliary sphere, where spherical trigonometry
    // holds.
    const double U1 = std::atan(WGS_ONE_MINUS_F * std::tan(dLat1 * DEG_TO_RAD));
    const double U2 = std::atan(WGS_ONE_MINUS_F * std::tan(dLat2 * DEG_TO_RAD));
    const double L = (dLon2 - dLon1) * DEG_TO_RAD;
    const double sinU1 = std::sin(U1), cosU1 = std::cos(U1);
    const double sinU2 = std::sin(U2), cosU2 = std::cos(U2);

    // The first guess takes the longitude difference as it is on the ellipsoid. It needs no
    // wrapping at 180 degrees, because lambda enters the geometry only through its sine and
    // cosine.
    double lambda = L;
    for (int i = 0; i < VINCENTY_MAX_ITERATIONS; ++i) {
        const double sinLambda = std::sin(lambda);
        const double cosLambda = std::cos(lambda);
        const double t1 = cosU2 * sinLambda;
        const double t2 = cosU1 * sinU2 - sinU1 * cosU2 * cosLambda;
        const double sinSigma = std::sqrt(t1 * t1 + t2 * t2);
        // Must precede the division by sinSigma below. Distance and bearing keep their defaults of
        // 0.
        if (sinSigma == 0.0) {
            // Coincident points.
            oResult.bAvailable = true;
            return oResult;
        }
        const double cosSigma = sinU1 * sinU2 + cosU1 * cosU2 * cosLambda;
        // atan2 stays accurate for tiny arcs and for those beyond 90 degrees, where asin would be
        // ambiguous.
        const double sigma = std::atan2(sinSigma, cosSigma);
        const double sinAlpha = cosU1 * cosU2 * sinLambda / sinSigma;
        const double cos2Alpha = 1.0 - sinAlpha * sinAlpha;
        // On the equator cos^2 alpha is 0 and the term is taken as 0.
        const double cos2SigmaM = cos2Alpha != 0.0 ? cosSigma - 2.0 * sinU1 * sinU2 / cos2Alpha : 0.0;
        const double C = WGS_F_16 * cos2Alpha * (4.0 + WGS_F * (4.0 - 3.0 * cos2Alpha));
        const double lambdaNext =
            L + (1.0 - C) * WGS_F * sinAlpha
                    * (sigma + C * sinSigma * (cos2SigmaM + C * cosSigma * (2.0 * cos2SigmaM * cos2SigmaM - 1.0)));
        // A NaN would fail the convergence test each time and use up the remaining rounds.
        if (!std::isfinite(lambdaNext))
            return oResult;
        if (std::fabs(lambdaNext - lambda) <= VINCENTY_LIMIT) {
            double A = 0.0, B = 0.0;
            seriesAB(cos2Alpha, &A, &B);
            oResult.dMetres = WGS_B * A * (sigma - deltaSigma(B, sinSigma, cosSigma, cos2SigmaM));
            // t1 is the eastward and t2 the northward part at point 1, so the angle runs clockwise
            // from north: due east has t2 = 0 and gives 90. West comes out negative.
            oResult.dBearingDeg = std::atan2(t1, t2) * RAD_TO_DEG;
            oResult.bAvailable = std::isfinite(oResult.dMetres) && std::isfinite(oResult.dBearingDeg);
            return oResult;
        }
        lambda = lambdaNext;
    }
    // Reached when the rounds run out; bAvailable is still false.
    return oResult;
}

double wrappedLongitudeDelta(double dLon1, double dLon2)
{
    // fmod leaves a value between -360 and 360, so one correction is enough: from 179 to -179 the
    // difference is -358, which becomes 2.
    double d = std::fmod(dLon2 - dLon1, 360.0);
    if (d > 180.0)
        d -= 360.0;
    else if (d <= -180.0)
        d += 360.0;
    return d;
}

// The flat-earth distance in km of the sentence library (its numbers must match), kept here
// so that the foundation depends on no other library.
double flatEarthDistanceKm(float fLon1, float fLat1, float fLon2, float fLat2)
{
    constexpr double DEG_PER_RAD_FLAT = 57.295780181884766;
    constexpr double KM_PER_DEGREE_FLAT = 111.08956;
    if (fLon1 == fLon2 && fLat1 == fLat2)
        return 0.0;
    const double dlon = wrappedLongitudeDelta(fLon1, fLon2);
    const double dlat = double(fLat2) - double(fLat1);
    // The cosine of the middle latitude shrinks the longitude difference: at 60 degrees one degree
    // of longitude counts half.
    const double m = std::cos((double(fLat1) + dlat / 2.0) / DEG_PER_RAD_FLAT);
    // The small shift keeps the divisor off zero for two points on the same latitude.
    const double dlatShifted = dlat + 0.000001;
    // Dividing the latitude leg by the cosine of the course gives the hypotenuse. One degree of
    // longitude at latitude 60 yields about 55.5 km.
    const double d = KM_PER_DEGREE_FLAT * dlatShifted / std::cos(std::atan((dlon + 0.000001) / dlatShifted * m));
    return static_cast<float>(std::fabs(d));
}

} // namespace

bool Cal2PointsDistBearingVincenty(double dLat1, double dLon1, double dLat2, double dLon2, float& fDistNm,
                                   float& fBearing)
{
    const SInverseResult oResult = vincentyInverse(dLat1, dLon1, dLat2, dLon2);
    if (!oResult.bAvailable) {
        fDistNm = VINCENTY_NOT_AVAILABLE;
        fBearing = VINCENTY_NOT_AVAILABLE;
        return false;
    }
    fDistNm = static_cast<float>(oResult.dMetres / METRES_PER_NM);
    float fDeg = static_cast<float>(oResult.dBearingDeg);
    // West arrives as -90 and becomes 270.
    if (fDeg < 0.0f)
        fDeg += 360.0f;
    // A bearing just below 0 may round up to 360 in single precision.
    fBearing = fDeg >= 360.0f ? 0.0f : fDeg;
    return true;
}

float Cal2PointsDistVincenty(double dLat1, double dLon1, double dLat2, double dLon2)
{
    float fDistNm = 0.0f, fBearing = 0.0f;
    // The returned flag can be ignored, since a failure has already put -1 into both outputs.
    Cal2PointsDistBearingVincenty(dLat1, dLon1, dLat2, dLon2, fDistNm, fBearing);
    return fDistNm;
}

float Cal2PointsBearingVincenty(double dLat1, double dLon1, double dLat2, double dLon2)
{
    float fDistNm = 0.0f, fBearing = 0.0f;
    Cal2PointsDistBearingVincenty(dLat1, dLon1, dLat2, dLon2, fDistNm, fBearing);
    return fBearing;
}

bool CalDestPointVincenty(double* pdOutLon, double* pdOutLat, double dLon1, double dLat1, float fDistance,
                          float fBearing)
{
    if (!pdOutLon || !pdOutLat || !std::isfinite(dLon1) || !std::isfinite(dLat1) || !std::isfinite(fDistance)
        || !std::isfinite(fBearing))
        return false;
    const double alpha1 = fBearing * DEG_TO_RAD;
    const double sinAlpha1 = std::sin(alpha1), cosAlpha1 = std::cos(alpha1);
    const double U1 = std::atan(WGS_ONE_MINUS_F * std::tan(dLat1 * DEG_TO_RAD));
    const double sinU1 = std::sin(U1), cosU1 = std::cos(U1);
    // The arc on the auxiliary sphere from the equator to the start point, from which the midpoint
    // term below is measured.
    const double sigma1 = std::atan2(std::tan(U1), cosAlpha1);
    const double sinAlpha = cosU1 * sinAlpha1;
    const double cos2Alpha = 1.0 - sinAlpha * sinAlpha;
    double A = 0.0, B = 0.0;
    seriesAB(cos2Alpha, &A, &B);

    // The first guess for the arc has no correction yet; fDistance is in metres, as WGS_B is.
    double sigma = fDistance / (WGS_B * A);
    // Far from an ordinary first guess, so that the loop is entered.
    double sigmaPrev = 2.0 * PI;
    double cos2SigmaM = std::cos(2.0 * sigma1 + sigma);
    int iIterations = 0;
    while (std::fabs(sigma - sigmaPrev) > VINCENTY_LIMIT) {
        if (++iIterations > VINCENTY_MAX_ITERATIONS)
            return false;
        cos2SigmaM = std::cos(2.0 * sigma1 + sigma);
        const double dSigma = deltaSigma(B, std::sin(sigma), std::cos(sigma), cos2SigmaM);
        sigmaPrev = sigma;
        // The correction is added to the uncorrected arc each time; adding it to the previous
        // sigma would pile the corrections up.
        sigma = fDistance / (WGS_B * A) + dSigma;
    }
    const double sinSigma = std::sin(sigma), cosSigma = std::cos(sigma);
    const double tmp = sinU1 * sinSigma - cosU1 * cosSigma * cosAlpha1;
    const double lat2 = std::atan2(sinU1 * cosSigma + cosU1 * sinSigma * cosAlpha1,
                                   WGS_ONE_MINUS_F * std::sqrt(sinAlpha * sinAlpha + tmp * tmp));
    const double lambda = std::atan2(sinSigma * sinAlpha1, cosU1 * cosSigma - sinU1 * sinSigma * cosAlpha1);
    const double C = WGS_F_16 * cos2Alpha * (4.0 + WGS_F * (4.0 - 3.0 * cos2Alpha));
    // Turns the sphere's longitude difference into the ellipsoid's by subtracting the term that
    // vincentyInverse adds.
    const double L = lambda
                     - (1.0 - C) * WGS_F * sinAlpha
                           * (sigma + C * sinSigma * (cos2SigmaM + C * cosSigma * (2.0 * cos2SigmaM * cos2SigmaM - 1.0)));
    // Brings the longitude into -180 to 180. The extra full turn within 3 PI keeps fmod's argument
    // positive for a normal start: 179 + 2 + 540 = 721 leaves 1, and 1 - 180 is -179.
    const double lon2 = std::fmod(dLon1 * DEG_TO_RAD + L + 3.0 * PI, 2.0 * PI) - PI;
    // Both values are checked before either is written, so a failure leaves the outputs untouched.
    if (!std::isfinite(lat2) || !std::isfinite(lon2))
        return false;
    *pdOutLat = lat2 * RAD_TO_DEG;
    *pdOutLon = lon2 * RAD_TO_DEG;
    return true;
}

double Poit2LineNearCrossDistLL(double* pdOutX, double* pdOutY, double dX1, double dY1, double dX2, double dY2,
                                double dPx, double dPy)
{
    const double m = std::hypot(dX2 - dX1, dY2 - dY1);
    if (m == 0.0)
        return 0.0;
    const double d1 = std::hypot(dPx - dX1, dPy - dY1);
    const double d2 = std::hypot(dPx - dX2, dPy - dY2);
    // The cross product is twice the triangle's area; divided by the base it gives the height of P
    // over the line.
    const double r = std::fabs((dX1 - dPx) * (dY2 - dPy) - (dX2 - dPx) * (dY1 - dPy)) / m;
    // Pythagoras gives the distance from each end to the foot of the perpendicular. Rounding can
    // make the difference slightly negative, which then counts as 0.
    const double r1 = d1 * d1 - r * r;
    const double r2 = d2 * d2 - r * r;
    const double u1 = r1 > 0.0 ? std::sqrt(r1) : 0.0;
    const double u2 = r2 > 0.0 ? std::sqrt(r2) : 0.0;
    // The foot lies on the segment only if neither end is farther from it than the segment's
    // length. For (0,0)-(10,0) and P = (3,4) the distances are 3 and 7, so the foot is (3,0) and
    // the result 4. P = (13,4) gives 13 and falls through to the nearer end, at distance 5.
    if (u1 <= m && u2 <= m) {
        if (pdOutX)
            *pdOutX = dX1 + (dX2 - dX1) * u1 / m;
        if (pdOutY)
            *pdOutY = dY1 + (dY2 - dY1) * u1 / m;
        return r;
    }
    const bool bSecond = d1 > d2;
    if (pdOutX)
        *pdOutX = bSecond ? dX2 : dX1;
    if (pdOutY)
        *pdOutY = bSecond ? dY2 : dY1;
    return bSecond ? d2 : d1;
}

double Cal2PointsDistanceGoogle(double dLon1, double dLat1, double dLon2, double dLat2)
{
    constexpr double EARTH_RADIUS_KM = 6378.137;
    const double rLat1 = dLat1 * DEG_TO_RAD;
    const double rLat2 = dLat2 * DEG_TO_RAD;
    const double sLat = std::sin((rLat2 - rLat1) / 2.0);
    const double sLon = std::sin((dLon2 - dLon1) * DEG_TO_RAD / 2.0);
    const double h = sLat * sLat + std::cos(rLat1) * std::cos(rLat2) * sLon * sLon;
    // Rounding can lift h just above 1 for opposite points, where asin would return NaN.
    return 2.0 * std::asin(std::sqrt(std::clamp(h, 0.0, 1.0))) * EARTH_RADIUS_KM;
}

void CalLonLatScaleEllip(double dLon, double dLat, double* pdOutLonScale, double* pdOutLatScale, double dSpan)
{
    constexpr double KM_PER_NM = 1.852;
    if (!(dSpan > 0.0))
        dSpan = 1.0;
    // Only the start is held at the limit, so the span moves and keeps its length: latitude -90
    // with span 1 measures -90 to -89.
    const double a = std::max(-180.0, dLon - dSpan / 2.0);
    const double b = std::max(-90.0, dLat - dSpan / 2.0);
    // Kilometres become nautical miles, then miles per degree: about 30 at latitude 60, against
    // about 60 for latitude.
    if (pdOutLonScale)
        *pdOutLonScale = flatEarthDistanceKm(float(a), float(dLat), float(a + dSpan), float(dLat)) / KM_PER_NM / dSpan;
    if (pdOutLatScale)
        *pdOutLatScale = flatEarthDistanceKm(float(dLon), float(b), float(dLon), float(b + dSpan)) / KM_PER_NM / dSpan;
}

} // namespace Algorithm
