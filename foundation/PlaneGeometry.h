#pragma once

#include "foundation/Units.h"

// Plane geometry: directions and distances, segments, view tests, point in polygon, and the
// longitude and latitude extents of lines.
namespace Algorithm {

struct POINT_INT { int x = 0; int y = 0; };
struct POINT_DOUBLE { double x = 0.0; double y = 0.0; };

// Direction from point 1 to point 2 from the +x axis toward +y, 0 up to 360; 0 when equal.
float Cal2PointsAngleTri(double dX1, double dY1, double dX2, double dY2);
// sqrt(dx^2 + dy^2) with the differences in single precision.
float Cal2PointsDistTri(double dX1, double dY1, double dX2, double dY2);
double DistanceOfPoints(const Unit::SPointC2dI* poA, const Unit::SPointC2dI* poB);
// |p - start| + |p - end| within the segment length plus or minus the tolerance.
bool PointIsOnSegment(const Unit::SPointC2dI* poP, const Unit::LINE_C2D_I* poLine, int iTolerance);
double Xmult(double dX1, double dY1, double dX2, double dY2, double dX0, double dY0);
double AreaTriangle(double dX1, double dY1, double dX2, double dY2, double dX0, double dY0);
// Screen origin of a symbol of the given length turned by the degree, about the view centre.
Unit::SPointC2dI CalPointCenterOrigen(const Unit::SPointC2dI& oSize, float fDegree, float fLength, float fScale,
                                      int iFactor);
Unit::SPointC2dI CalLineCenterOrigen(const Unit::SPointC2dI& oSize, float fDegree, float fLength, float fScale,
                                     int iFactor);

// Extents: range[0] is a running maximum, range[1] a running minimum.
void InitialNumValueLL(double* pdRange);
void CompareLatValue(double* pdRange, double dValue);
void CompareLonValuePN(double* pdPositive, double* pdNegative, bool* pbSeen, double dValue);
void GetLonValueCompareResult(double* pdOut, const double* pdPositive, const double* pdNegative, const bool* pbSeen,
                              char cMode);
// 0 unless the longitudes have opposite signs; -1 (-2, -3 directional) when the short way
// crosses 0 degrees; 1 (3, 2 directional) when it crosses 180 degrees.
int GetLonLineThMode(double dLon1, double dLon2, char cDirectional);
void CalLineCenterLL(double* pdOutLat, double* pdOutLon, double dLat1, double dLat2, double dLon1, double dLon2,
                     char cMode);

// Region of each end among nine around the view (9 inside), then CheckLineIn9SquareViewLL.
int CheckLineIn9SquareViewXY(const Unit::LINE_C2D_I& oLine, int iWidth, int iHeight);
// 0 both inside; 1 only the first; 2 only the second; -1 both in one outer row or column;
// 3 otherwise.
int CheckLineIn9SquareViewLL(const int* piRegions);
// Rectangles {min x, max x, min y, max y}: 0 r1 inside r2, 1 r2 inside r1, -1 disjoint, 2 else.
int CheckViewRectInteractionRollMap(const double* pdR1, const double* pdR2);

// Ray casting toward +x. PointInPolygon counts an edge end at the ray only when it is the
// edge's upper end; PtInPolygon uses half-open edges and skips horizontal ones.
bool PointInPolygon(const POINT_INT* poP, const POINT_INT* poPoly, int iCount, bool bOnEdge);
bool PointInPolygon(const POINT_DOUBLE* poP, const POINT_DOUBLE* poPoly, int iCount, bool bOnEdge);
bool PtInPolygon(const POINT_INT* poP, const POINT_INT* poPoly, int iCount, bool bOnEdge);
bool PtInPolygon(const POINT_DOUBLE* poP, const POINT_DOUBLE* poPoly, int iCount, bool bOnEdge);
// One edge: 1 p on an end or at the crossing, 0 the edge crosses the ray, -1 otherwise.
int PtInLine(const POINT_INT* poP, POINT_INT oA, POINT_INT oB);
int PtInLine(const POINT_DOUBLE* poP, POINT_DOUBLE oA, POINT_DOUBLE oB);

// Segments.
int dblcmp(double dValue);
double cross(const POINT_DOUBLE& oA, const POINT_DOUBLE& oB, const POINT_DOUBLE& oC);
int xycmp(double dValue, double dStart, double dEnd);
int betweencmp(const POINT_DOUBLE& oP, const POINT_DOUBLE& oStart, const POINT_DOUBLE& oEnd);
// 0 no meeting point; 1 a proper crossing; 2 an end of one lies on the other.
int segcross(POINT_DOUBLE* poOut, const POINT_DOUBLE& oA, const POINT_DOUBLE& oB, const POINT_DOUBLE& oC,
             const POINT_DOUBLE& oD);

} // namespace Algorithm
