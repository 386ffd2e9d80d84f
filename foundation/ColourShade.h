#pragma once

#include <cstdint>

// One colour of the colour table: a base colour (0xRRGGBB) and four darker shades derived
// in HSV space. Every colour is kept as an RGBA word (0xRRGGBBAA), a 0xRRGGBB word and an
// output word in the selected colour space. A plain value, copied whole.

// Packed in a word with red in the lowest byte.
struct RGB_DATA
{
    uint8_t r = 0;
    uint8_t g = 0;
    uint8_t b = 0;
    uint8_t a = 0;
};

// Packed in a word with the hue in the lowest byte. The hue is in degrees of which only the
// low 8 bits are held (300 is held as 44); saturation 0..100 percent; value 0..255.
struct HSV_DATA
{
    uint8_t h = 0;
    uint8_t s = 0;
    uint8_t v = 0;
    uint8_t a = 0;
};

enum COLOR_SPACE : int
{
    COLOR_SPACE_RGB = 0,
    COLOR_SPACE_HSV = 1
};

// 0 the base colour, 1..4 the darker shades.
enum COLOR_BRILL_M : int
{
    COLOR_BRILL_BASE = 0,
    COLOR_BRILL_SHADE_1 = 1,
    COLOR_BRILL_SHADE_2 = 2,
    COLOR_BRILL_SHADE_3 = 3,
    COLOR_BRILL_SHADE_4 = 4
};

class CColor
{
public:
    static constexpr int COLOR_COUNT = 5;
    static constexpr int SHADE_STEP = 25; // value drop per shade

    CColor();
    explicit CColor(unsigned uHexValue);

    // Base colour, and with bShades the four shades (value lowered by 25 per step).
    CColor& setHex(unsigned uHexValue, bool bShades);
    // The five colours given directly.
    CColor& setHex(unsigned uHex0, unsigned uHex1, unsigned uHex2, unsigned uHex3, unsigned uHex4);
    // Refreshes the output word of the base colour, or of all five, in the space
    // (eSpace itself is not changed).
    void convertTo(COLOR_SPACE eTo, bool bAll);
    // Sets the alpha of all output words and rebuilds the RGBA words from them.
    void setAlpha(unsigned char ucAlpha);

    static RGB_DATA convtHex2RGB(unsigned uRgbaValue);
    static HSV_DATA convtHex2HSV(unsigned uRgbaValue);
    static unsigned convtRGB2Hex(const RGB_DATA& oRgb);
    static HSV_DATA convtRGB2HSV(const RGB_DATA& oRgb);
    static RGB_DATA convtHSV2RGB(const HSV_DATA& oHsv);

    static uint32_t packRGB(const RGB_DATA& oRgb);
    static RGB_DATA unpackRGB(uint32_t uWord);
    static uint32_t packHSV(const HSV_DATA& oHsv);
    static HSV_DATA unpackHSV(uint32_t uWord);

    // 0xRRGGBB of the current brilliance.
    unsigned getHex() const { return uHex[brillIndex()]; }
    // Red, green and blue of the current brilliance's output word (meaningful in RGB space).
    RGB_DATA getOutRGB() const { return unpackRGB(uOut[brillIndex()]); }
    // The current brilliance, held within 0..4.
    int brillIndex() const;

    COLOR_SPACE eSpace = COLOR_SPACE_RGB;
    uint32_t uOut[COLOR_COUNT] = {};
    uint32_t uRgba[COLOR_COUNT] = {};
    uint32_t uHex[COLOR_COUNT] = {};
    COLOR_BRILL_M eBrill = COLOR_BRILL_BASE;

private:
    void refreshOut(COLOR_SPACE eTo, int iIdx);
};
