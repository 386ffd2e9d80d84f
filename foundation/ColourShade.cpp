/*
 * Keeps a colour in three parallel forms and derives darker shades from it by lowering the HSV
 * value while hue and saturation stay. Input goes into uRgba and uHex first, and refreshOut then
 * builds uOut from uRgba, so uRgba has to be current before an output word is refreshed. The RGBA
 * words hold red in the highest byte and the output words hold it in the lowest: 0x112233FF is
 * packed as 0xFF332211. Conversions to and from HSV go through helpers that work with the full hue
 * in degrees, and fractions are cut off, not rounded.
 */
#include "foundation/ColourShade.h"

#include <algorithm>

namespace {

// Hue in whole degrees 0..359, before it is cut to a byte for HSV_DATA.
struct SHsvFull
{
    int iHue = 0;
    int iSat = 0;   // percent
    int iValue = 0; // 0..255
};

// Black returns all zeros early, which also keeps iMax from being a zero divisor below. Greys have
// no hue and keep 0 for hue and saturation.
SHsvFull rgbToHsvFull(const RGB_DATA& oRgb)
{
    const int iMax = std::max({oRgb.r, oRgb.g, oRgb.b});
    const int iMin = std::min({oRgb.r, oRgb.g, oRgb.b});
    SHsvFull oHsv;
    if (iMax == 0)
        return oHsv;
    const double dDelta = iMax - iMin;
    double dHue = 0.0;
    // The largest channel picks a 120 degree range centred on 0, 120 or 240, and the difference of
    // the other two moves the hue within it. For 255, 0, 128 this gives about -30.1 degrees, which
    // wraps to 329.9 and is stored as 329.
    if (iMax != iMin) {
        if (oRgb.r == iMax)
            dHue = (oRgb.g - oRgb.b) / dDelta;
        else if (oRgb.g == iMax)
            dHue = (oRgb.b - oRgb.r) / dDelta + 2.0;
        else
            dHue = (oRgb.r - oRgb.g) / dDelta + 4.0;
        dHue *= 60.0;
        if (dHue < 0.0)
            dHue += 360.0;
    }
    oHsv.iHue = static_cast<int>(dHue);
    oHsv.iSat = static_cast<int>(dDelta / iMax * 100.0);
    oHsv.iValue = iMax;
    return oHsv;
}

// Cuts the fraction off and clamps, so a saturation above 100 percent, which makes p negative,
// ends at 0 instead of wrapping round.
uint8_t toByte(double dValue)
{
    return static_cast<uint8_t>(std::clamp(static_cast<int>(dValue), 0, 255));
}

// Splits the hue into 60 degree sectors; in each, one channel is at full value, one at the lowest
// and one in between. Hue 90, saturation 100, value 200 lies halfway through sector 1: q is 100, v
// is 200 and p is 0, giving 100, 200, 0. Alpha stays 0.
RGB_DATA hsvFullToRgb(int iHue, int iSatPercent, int iValue)
{
    RGB_DATA oRgb;
    const double dV = iValue;
    if (iSatPercent == 0) {
        oRgb.r = oRgb.g = oRgb.b = toByte(dV);
        return oRgb;
    }
    const double dS = iSatPercent / 100.0;
    const double dH = iHue / 60.0;
    const int iSector = static_cast<int>(dH);
    const double dFraction = dH - iSector;
    const uint8_t p = toByte(dV * (1.0 - dS));
    const uint8_t q = toByte(dV * (1.0 - dS * dFraction));
    const uint8_t t = toByte(dV * (1.0 - dS * (1.0 - dFraction)));
    const uint8_t v = toByte(dV);
    switch (iSector) {
    case 0: oRgb.r = v; oRgb.g = t; oRgb.b = p; break;
    case 1: oRgb.r = q; oRgb.g = v; oRgb.b = p; break;
    case 2: oRgb.r = p; oRgb.g = v; oRgb.b = t; break;
    case 3: oRgb.r = p; oRgb.g = q; oRgb.b = v; break;
    case 4: oRgb.r = t; oRgb.g = p; oRgb.b = v; break;
    // Sector 5, hues 300 to 359.
    default: oRgb.r = v; oRgb.g = p; oRgb.b = q; break;
    }
    return oRgb;
}

// The shift pushes out whatever stood above the 24 colour bits, and the alpha becomes opaque.
unsigned rgbaOfHex(unsigned uHexValue)
{
    return (uHexValue << 8) | 0xFFu;
}

unsigned hexOfRgb(const RGB_DATA& oRgb)
{
    return (unsigned(oRgb.r) << 16) | (unsigned(oRgb.g) << 8) | unsigned(oRgb.b);
}

// Output words hold their first byte (red or hue) in the lowest byte.
uint32_t packBytes(uint8_t uByte0, uint8_t uByte1, uint8_t uByte2, uint8_t uByte3)
{
    return uint32_t(uByte0) | (uint32_t(uByte1) << 8) | (uint32_t(uByte2) << 16) | (uint32_t(uByte3) << 24);
}

uint8_t byteOf(uint32_t uWord, int iByte)
{
    return static_cast<uint8_t>(uWord >> (8 * iByte));
}

} // namespace

CColor::CColor() = default;

// Fills only the base entry; the four shades stay zero until a setHex call writes them. Packing as
// RGB directly matches the initial eSpace.
CColor::CColor(unsigned uHexValue)
{
    uRgba[0] = rgbaOfHex(uHexValue);
    uHex[0] = uHexValue;
    uOut[0] = packRGB(convtHex2RGB(uRgba[0]));
}

// eBrill is a public field, so it is clamped here before it serves as an array index.
int CColor::brillIndex() const
{
    return std::clamp(static_cast<int>(eBrill), 0, COLOR_COUNT - 1);
}

// Alpha goes back to 0xFF in each entry written. Without bShades, entries 1 to 4 keep their former
// colours.
CColor& CColor::setHex(unsigned uHexValue, bool bShades)
{
    uRgba[0] = rgbaOfHex(uHexValue);
    uHex[0] = uHexValue;
    if (bShades) {
        // The shades keep the full hue: the byte of HSV_DATA cannot hold 256..359 degrees.
        const SHsvFull oBase = rgbToHsvFull(convtHex2RGB(uRgba[0]));
        int iValue = oBase.iValue;
        for (int k = 1; k < COLOR_COUNT; ++k) {
            // Stops at 0 instead of going negative: a base value of 60 gives 35, 10, 0, 0. For
            // 0xFF0000 the first shade has value 230 and becomes 0xE60000.
            iValue = iValue > SHADE_STEP ? iValue - SHADE_STEP : 0;
            const unsigned uShade = hexOfRgb(hsvFullToRgb(oBase.iHue, oBase.iSat, iValue));
            uRgba[k] = rgbaOfHex(uShade);
            uHex[k] = uShade;
        }
        uHex[0] = uHexValue & 0xFFFFFFu;
    }
    // Output words are made last, from the finished RGBA words, in the space eSpace names at this
    // moment; changing eSpace later does not convert them.
    const int iLast = bShades ? COLOR_COUNT : 1;
    for (int i = 0; i < iLast; ++i)
        refreshOut(eSpace, i);
    return *this;
}

CColor& CColor::setHex(unsigned uHex0, unsigned uHex1, unsigned uHex2, unsigned uHex3, unsigned uHex4)
{
    const unsigned auHex[COLOR_COUNT] = {uHex0, uHex1, uHex2, uHex3, uHex4};
    for (int i = 0; i < COLOR_COUNT; ++i) {
        uHex[i] = auHex[i];
        uRgba[i] = rgbaOfHex(auHex[i]);
        refreshOut(eSpace, i);
    }
    return *this;
}

void CColor::convertTo(COLOR_SPACE eTo, bool bAll)
{
    const int iLast = bAll ? COLOR_COUNT : 1;
    for (int i = 0; i < iLast; ++i)
        refreshOut(eTo, i);
}

// Starts from the RGBA word, not the old output word, so repeated switching between the spaces
// loses no precision. Alpha is carried over in both; another space value leaves the word as it is.
void CColor::refreshOut(COLOR_SPACE eTo, int iIdx)
{
    if (eTo == COLOR_SPACE_RGB)
        uOut[iIdx] = packRGB(convtHex2RGB(uRgba[iIdx]));
    else if (eTo == COLOR_SPACE_HSV)
        uOut[iIdx] = packHSV(convtHex2HSV(uRgba[iIdx]));
}

void CColor::setAlpha(unsigned char ucAlpha)
{
    // All five entries are changed, whatever eBrill selects; uHex carries no alpha and is left
    // alone.
    for (int i = 0; i < COLOR_COUNT; ++i) {
        RGB_DATA oRgb = unpackRGB(uOut[i]);
        oRgb.a = ucAlpha;
        uOut[i] = packRGB(oRgb);
        uRgba[i] = convtRGB2Hex(oRgb);
    }
}

RGB_DATA CColor::convtHex2RGB(unsigned uRgbaValue)
{
    RGB_DATA oRgb;
    oRgb.r = static_cast<uint8_t>(uRgbaValue >> 24);
    oRgb.g = static_cast<uint8_t>(uRgbaValue >> 16);
    oRgb.b = static_cast<uint8_t>(uRgbaValue >> 8);
    oRgb.a = static_cast<uint8_t>(uRgbaValue);
    return oRgb;
}

HSV_DATA CColor::convtHex2HSV(unsigned uRgbaValue)
{
    return convtRGB2HSV(convtHex2RGB(uRgbaValue));
}

unsigned CColor::convtRGB2Hex(const RGB_DATA& oRgb)
{
    // The channels are widened to unsigned before shifting, because a red of 128 or more shifted
    // by 24 would not fit a signed int.
    return (unsigned(oRgb.r) << 24) | (unsigned(oRgb.g) << 16) | (unsigned(oRgb.b) << 8) | oRgb.a;
}

HSV_DATA CColor::convtRGB2HSV(const RGB_DATA& oRgb)
{
    const SHsvFull oFull = rgbToHsvFull(oRgb);
    HSV_DATA oHsv;
    // A hue of 329 is held as 73, so hues from 256 up cannot be recovered from the byte.
    oHsv.h = static_cast<uint8_t>(oFull.iHue & 0xFF);
    oHsv.s = static_cast<uint8_t>(oFull.iSat);
    oHsv.v = static_cast<uint8_t>(oFull.iValue);
    oHsv.a = oRgb.a;
    return oHsv;
}

// The hue comes from a byte, so it is taken as 0 to 255 degrees. The alpha of the HSV input is not
// carried over.
RGB_DATA CColor::convtHSV2RGB(const HSV_DATA& oHsv)
{
    RGB_DATA oRgb = hsvFullToRgb(oHsv.h, oHsv.s, oHsv.v);
    oRgb.a = 0;
    return oRgb;
}

uint32_t CColor::packRGB(const RGB_DATA& oRgb)
{
    return packBytes(oRgb.r, oRgb.g, oRgb.b, oRgb.a);
}

RGB_DATA CColor::unpackRGB(uint32_t uWord)
{
    RGB_DATA oRgb;
    oRgb.r = byteOf(uWord, 0);
    oRgb.g = byteOf(uWord, 1);
    oRgb.b = byteOf(uWord, 2);
    oRgb.a = byteOf(uWord, 3);
    return oRgb;
}

uint32_t CColor::packHSV(const HSV_DATA& oHsv)
{
    return packBytes(oHsv.h, oHsv.s, oHsv.v, oHsv.a);
}

HSV_DATA CColor::unpackHSV(uint32_t uWord)
{
    HSV_DATA oHsv;
    oHsv.h = byteOf(uWord, 0);
    oHsv.s = byteOf(uWord, 1);
    oHsv.v = byteOf(uWord, 2);
    oHsv.a = byteOf(uWord, 3);
    return oHsv;
}
