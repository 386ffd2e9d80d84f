// Small geodesy of the sentence library: great-circle and flat-earth distances, scales of
// nautical miles per degree and bearings. Longitude differences are taken the short way
// round (into (-180, 180]), so points either side of the antimeridian are near.
#pragma once

constexpr double GEO_KM_PER_DEGREE_GC = 111.12;
constexpr double GEO_KM_PER_DEGREE_FLAT = 111.08956;
constexpr double GEO_KM_PER_NM = 1.852;
constexpr double GEO_PI = 3.141592654;
constexpr double GEO_DEG_PER_RAD = 57.29577950560105;

// Longitude difference lon2 - lon1 brought into (-180, 180].
double GeoLongitudeDelta(double lon1, double lon2);

// Compass bearing (0..360) of a leg `x` east and `y` north.
double GeoBearingFromLegs(double x, double y);

// Great-circle arc in degrees between two points; the acos argument is clamped to [-1, 1].
double GeoArcDegrees(double lon1, double lat1, double lon2, double lat2);

// Nautical miles per degree of longitude and of latitude around (lon, lat), measured over
// `span` degrees (callers pass 1).
void CalLonLatScale(float lon, float lat, float* lonScale, float* latScale, float span);

// Great-circle distance in km.
float Cal2PointsDistanceGC(float lon1, float lat1, float lon2, float lat2);
// Flat-earth distance in km.
float Cal2PointsDistanceEllip(float lon1, float lat1, float lon2, float lat2);

// Bearing in degrees from point 1 to point 2, from great-circle legs (CalBearing) or
// flat-earth legs (Cal2PointBearing); 0 for equal points.
float CalBearing(float lon1, float lat1, float lon2, float lat2);
float Cal2PointBearing(float lon1, float lat1, float lon2, float lat2);
