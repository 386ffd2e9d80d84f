#pragma once

// Geodesy on the WGS-84 ellipsoid. Angles in degrees; distances in nautical miles unless
// stated.
namespace Algorithm {

// Returned by the Vincenty routines when no distance or bearing can be given.
constexpr float VINCENTY_NOT_AVAILABLE = -1.0f;

// Vincenty inverse: distance in nautical miles; 0 for coincident points; -1 when the
// iteration does not converge (nearly antipodal points) or the input is not a number.
float Cal2PointsDistVincenty(double dLat1, double dLon1, double dLat2, double dLon2);
// Initial bearing from point 1 to point 2, 0 up to 360; 0 for coincident points; -1 as above.
float Cal2PointsBearingVincenty(double dLat1, double dLon1, double dLat2, double dLon2);
// Both of the above from one inverse solution, for callers that need both (it costs about
// as much as either one alone): the same values, -1 in both when not available. Returns
// whether they are available.
bool Cal2PointsDistBearingVincenty(double dLat1, double dLon1, double dLat2, double dLon2, float& fDistNm,
                                   float& fBearing);
// Vincenty direct: the point fDistance metres away from (lat1, lon1) on the initial bearing.
// Returns false and leaves the outputs unchanged when the iteration does not converge.
bool CalDestPointVincenty(double* pdOutLon, double* pdOutLat, double dLon1, double dLat1, float fDistance,
                          float fBearing);
// Plane distance from P to the segment P1-P2 and the nearest point of it. For P1 = P2 returns
// 0 and writes nothing.
double Poit2LineNearCrossDistLL(double* pdOutX, double* pdOutY, double dX1, double dY1, double dX2, double dY2,
                                double dPx, double dPy);

// Haversine distance in km on a sphere of radius 6378.137 km.
double Cal2PointsDistanceGoogle(double dLon1, double dLat1, double dLon2, double dLat2);
// Nautical miles per degree of longitude and of latitude around a point, by the flat-earth
// distance over dSpan degrees (a span that is not positive reads as 1).
void CalLonLatScaleEllip(double dLon, double dLat, double* pdOutLonScale, double* pdOutLatScale, double dSpan);

} // namespace Algorithm
