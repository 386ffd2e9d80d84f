/*
 * Expands a constant list of packed RGB values into shaded entries when the table is constructed.
 * A change of brilliance rewrites only the shade index in each entry, and readers get copies, so
 * it shows from the next read on while colours already handed out stay as they were.
 */
#include "theme/LibraryColor.h"

#include "foundation/SysDebug.h"

#include <algorithm>

namespace {

const unsigned kBaseHex[RESOURCE_COLOR_COUNT] = {
    0xFF0000, 0xB22222, 0xFF0080, 0xDB7093, 0xFF8000, 0xFF7F50, 0xFFFF00, 0xFFD700, 0xFFDAB9, 0xDAA520,
    0x800080, 0xFF00FF, 0x6A5ACD, 0x483D8B, 0x0A246A, 0x008000, 0x00FF00, 0x556B2F, 0x0000FF, 0x00FFFF,
    0xB0C4DE, 0xA6CAF0, 0x1E90FF, 0x6495ED, 0x4169E1, 0x000080, 0x191970, 0xA52A2A, 0x800000, 0xFFFFFF,
    0xFFFBF0, 0x808080, 0x000000, 0x121212, 0x282828, 0x333333, 0x505050, 0x696969, 0xA9A9A9, 0xC0C0C0,
    0xECECEC,
};

// The enum is based on int and can hold negative values, so both ends are checked.
bool inTable(RESOURCE_COLOR_S eIndex)
{
    return eIndex >= 0 && eIndex < RESOURCE_COLOR_COUNT;
}

} // namespace

ResourceColor::ResourceColor()
{
    for (int i = 0; i < RESOURCE_COLOR_COUNT; ++i)
        aoColor[i].setHex(kBaseHex[i], true);
}

ResourceColor::~ResourceColor() = default;

void ResourceColor::setColorBrill(COLOR_BRILL_M eBrill)
{
    // Clamped as an int and cast back: -1 becomes 0, for example.
    const auto eHeld = static_cast<COLOR_BRILL_M>(std::clamp(static_cast<int>(eBrill), 0, CColor::COLOR_COUNT - 1));
    for (CColor& oColor : aoColor)
        oColor.eBrill = eHeld;
}

CColor ResourceColor::getColor(RESOURCE_COLOR_S eIndex) const
{
    if (!inTable(eIndex)) {
        // Logging is optional; the black entry is returned either way.
        if (sysLog()->getEnable())
            sysLog()->warning(__FUNCTION__, 0, "colour index %d outside the table", static_cast<int>(eIndex));
        return CColor().setHex(0x000000, true);
    }
    return aoColor[eIndex];
}

QColor ResourceColor::getQColor(RESOURCE_COLOR_S eIndex) const
{
    const RGB_DATA oRgb = getColor(eIndex).getOutRGB();
    return QColor(oRgb.r, oRgb.g, oRgb.b, 255);
}

// Reads the constant list, so the result doesn't follow the brilliance.
unsigned ResourceColor::baseHex(RESOURCE_COLOR_S eIndex)
{
    return inTable(eIndex) ? kBaseHex[eIndex] : 0x000000;
}

LibraryColor::~LibraryColor() = default;

void LibraryColor::setColorBrill(COLOR_BRILL_M eBrill)
{
    ResourceColor::setColorBrill(eBrill);
}
