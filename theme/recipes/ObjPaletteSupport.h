#pragma once
// What the recipe files share: colours read from the colour table, per-tone tables and the
// one way a recipe installs its sheet. Not part of the recipes' interface.

#include "theme/LibraryColor.h"
#include "theme/LibraryImage.h"
#include "theme/recipes/ObjPalette.h"
#include "widgets/QtObjPalette.h"

#include <QString>
#include <QWidget>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <string>

namespace ObjPaletteSupport {

// 0xRRGGBB of the entry's current shade, read at the time of the call.
inline uint32_t color(RESOURCE_COLOR_S eEntry)
{
    return libraryColor()->getHex(eEntry);
}

// "This tone keeps the white value" in a column of a tone table.
constexpr int KEEP = -1;

// Writes the entry of a tone-table column into the record's colour, unless it says KEEP.
inline void apply(uint32_t& uiTarget, int iEntry)
{
    if (iEntry != KEEP)
        uiTarget = color(static_cast<RESOURCE_COLOR_S>(iEntry));
}

// A set of tones, for the rows that several tones share.
constexpr unsigned toneBit(WG_COLOR_TONE_S eTone)
{
    return (eTone >= WG_COLOR_TONE_WHITE && eTone <= WG_COLOR_TONE_NAVY) ? 1u << eTone : 0u;
}

// The row of a tone table (rows carry their tone set in uTones) for the tone, or null when
// the tone keeps every white value.
template <class Row, std::size_t N>
const Row* findTone(const Row (&aRows)[N], WG_COLOR_TONE_S eTone)
{
    const unsigned uBit = toneBit(eTone);
    for (const Row& oRow : aRows) {
        if (oRow.uTones & uBit)
            return &oRow;
    }
    return nullptr;
}

struct SGradientStop {
    float fPos;
    uint32_t uiColor;
};

// A gradient from top (0, 0) to bottom (0, 1) with the stops in the order given (at most four).
inline SWidgetGradientColor verticalGradient(std::initializer_list<SGradientStop> lstStops)
{
    SWidgetGradientColor oGradient;
    oGradient.fY2 = 1.0f;
    for (const SGradientStop& oStop : lstStops) {
        if (oGradient.iStopCount == WG_GRADIENT_MAX_STOPS)
            break;
        oGradient.fStopPos[oGradient.iStopCount] = oStop.fPos;
        oGradient.uiStopColor[oGradient.iStopCount] = oStop.uiColor;
        ++oGradient.iStopCount;
    }
    return oGradient;
}

// A picture path of the image library as the composer takes it.
inline QString imagePath(const std::string& strPath)
{
    return QString::fromStdString(strPath);
}

// A picture centred both ways, drawn once; nothing for an empty path.
inline QString centredPicture(const QString& strPath)
{
    return QtObjPalette::compBackgroundImageStyleStr(strPath, WG_ALIGNMENT_CENTER, WG_ALIGNMENT_CENTER);
}

// Bare label declarations: the text colour, then the font (none for a null font).
inline void installLabel(QWidget* poWidget, RESOURCE_COLOR_S eText, WIDGET_FONT* poFont)
{
    SWidgetColor oColor;
    oColor.uiColor = color(eText);
    QtObjPalette::setLabelStyle(poWidget, WIDGET_LABEL{&oColor, poFont});
}

inline void install(QWidget* poWidget, const QString& strSheet)
{
    if (poWidget)
        poWidget->setStyleSheet(strSheet);
}

} // namespace ObjPaletteSupport
