#pragma once
// One sample constellation for the review pictures of the SNR chart and the sky plot, so both
// show the same sky. The last satellite has an SNR but no place yet (elevation and azimuth -1,
// as the GPS snapshot gives for a blank field): the chart draws its bar, the plot hides it.

namespace SampleConstellation {

struct Satellite {
    int iId;
    int iElevation;
    int iAzimuth;
    int iSnr;
    bool bUsed;
};

constexpr Satellite kSatellites[] = {
    {2, 62, 35, 45, true},  {5, 30, 120, 38, true}, {7, 12, 200, 24, false}, {12, 75, 290, 41, true},
    {15, 5, 330, 9, false}, {20, 40, 250, 27, true}, {25, 20, 80, 33, false}, {29, -1, -1, 22, false},
};
constexpr int kCount = int(sizeof(kSatellites) / sizeof(kSatellites[0]));
constexpr int kUnplacedIndex = kCount - 1;

} // namespace SampleConstellation
