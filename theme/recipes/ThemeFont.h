#pragma once
// The theme's font family, held once for every recipe.

#include "widgets/WidgetStyle.h"

#include <cstdint>

inline constexpr char THEME_FONT_FAMILY[] = "Arial";

// A font of the theme: pixel size and weight index (the weight written is 100 times the index).
inline WIDGET_FONT themeFont(int16_t iPixelSize, uint32_t uiWeight)
{
    WIDGET_FONT oFont;
    oFont.iPixelSize = iPixelSize;
    oFont.uiWeight = uiWeight;
    oFont.strFamily = THEME_FONT_FAMILY;
    return oFont;
}
