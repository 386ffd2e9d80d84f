// Tone composers of the input widgets: spin boxes, combo boxes, check boxes and the edits.
// As the other tone composers: white values, the tone's row of changes, the composer's text.

#include "theme/recipes/ObjPalette.h"
#include "theme/recipes/ObjPaletteSupport.h"
#include "theme/recipes/ThemeFont.h"
#include "widgets/QtObjPalette.h"

using namespace ObjPaletteSupport;

namespace {

// iText also sets the selection text.
struct SSpinBoxTone {
    // The row's tones as a bit set built with toneBit. findTone returns the first row that
    // contains the tone's bit, so a tone entered in two rows gets the values of the upper one
    // only.
    unsigned uTones;
    int iText;
    int iHoverBackground;
    int iPressedBackground;
};

// Tones without a row keep the white values. The row also gives the hover and pressed states a
// background, which the white look leaves unset.
const SSpinBoxTone kSpinBoxTones[] = {
    {toneBit(WG_COLOR_TONE_GRAY), COLOR_BLACK, COLOR_WHITE, COLOR_GRAY},
};

struct SComboBoxTone {
    unsigned uTones;
    // The columns are int rather than RESOURCE_COLOR_S so that a row can hold KEEP (-1) beside the
    // colour entries.
    int iItemText;
    int iText;
    int iBackground;
    // This and the next column replace stops 0 and 1 of the popup gradient, so they rely on the
    // order in which the composer lists its stops.
    int iPopupTop;
    int iPopupBottom;
    int iFrame;
};

// Black (1u << 1 = 2) and gray (1u << 3 = 8) share the set 10, so either tone finds the first row.
const SComboBoxTone kComboBoxTones[] = {
    // item text; text, background; popup gradient 0.0 / 1.0; frame
    {toneBit(WG_COLOR_TONE_BLACK) | toneBit(WG_COLOR_TONE_GRAY),
     COLOR_WHITE, COLOR_WHITE, COLOR_GRAY_282828, COLOR_DIM_GRAY, COLOR_GRAY_333333, COLOR_DARK_GRAY},
    {toneBit(WG_COLOR_TONE_CREAM), KEEP, KEEP, COLOR_CREAM, KEEP, KEEP, KEEP},
};

struct SCheckBoxTone {
    unsigned uTones;
    int iText;
    int iDisabledIndicator;
};

const SCheckBoxTone kCheckBoxTones[] = {
    {toneBit(WG_COLOR_TONE_BLACK) | toneBit(WG_COLOR_TONE_GRAY), COLOR_WHITE, COLOR_GRAY_505050},
};

struct SEditTone {
    unsigned uTones;
    int iBackground;
};

// The cream tone uses the same entry as the read-only background, so under it a read-only edit
// differs from an editable one by its text colour alone.
const SEditTone kEditTones[] = {
    {toneBit(WG_COLOR_TONE_CREAM), COLOR_CREAM},
};

} // namespace

// Starts from the white records, lets the tone's row overwrite single colours, then hands
// everything to the sheet composer. Frame, font, button size and disabled colours are the same for
// every tone. The colours are read during this call, so the returned text does not follow later
// changes of the colour table.
QString ObjPalette::compSpinBoxColorToneStyle(const QString& strName, WG_COLOR_TONE_S eTone, bool bDescendant,
                                              bool bHideButtons)
{
    SWidgetColor oColor = {color(COLOR_GRAY_282828), color(COLOR_WHITE), color(COLOR_GRAY_282828), color(COLOR_WHITE)};
    SWidgetColor oDisabledColor = {color(COLOR_GRAY_505050), color(COLOR_GRAY_282828)};
    // Hover and pressed start with a text colour only; WG_COLOR_NONE leaves the background unset
    // until a tone row fills it.
    SWidgetColor oHoverColor = {WG_COLOR_NONE, color(COLOR_GRAY_282828)};
    SWidgetColor oPressedColor = {WG_COLOR_NONE, color(COLOR_BLACK)};
    if (const SSpinBoxTone* poTone = findTone(kSpinBoxTones, eTone)) {
        // Both text colours are written together, so selected text keeps the colour of the rest.
        apply(oColor.uiColor, poTone->iText);
        apply(oColor.uiSelectionColor, poTone->iText);
        apply(oHoverColor.uiBackgroundColor, poTone->iHoverBackground);
        apply(oPressedColor.uiBackgroundColor, poTone->iPressedBackground);
    }
    WIDGET_BORDER_LINE oLine = {1, WG_BORDER_EDGE_SOLID, color(COLOR_DARK_GRAY)};
    // The first value is the radius of all corners; -1 leaves the single corners unset.
    WIDGET_BORDER_RADIUS oRadius = {5, -1, -1, -1, -1};
    WIDGET_BORDER oBorder = {&oLine, &oRadius};
    WIDGET_FONT oFont = themeFont(14, 7);
    WIDGET_SIZE oButtonSize = {26, 26};

    const LibraryImage* poImages = libraryImage();
    // The record points at the locals above, so they must live until the composer returns. The
    // text it returns is independent of them. The two pictures go in the order Add, Sub.
    const WIDGET_SPIN_BOX oRecord = {&oColor,
                                     &oDisabledColor,
                                     &oHoverColor,
                                     &oPressedColor,
                                     &oBorder,
                                     &oFont,
                                     &oButtonSize,
                                     imagePath(poImages->getSpinBoxPath(0, 0)),
                                     imagePath(poImages->getSpinBoxPath(0, 1))};
    return QtObjPalette::compSpinBoxStyleSheet(strName, oRecord, bDescendant, bHideButtons);
}

QString ObjPalette::compComboBoxColorToneStyle(const QString& strName, WG_COLOR_TONE_S eTone, bool bDescendant,
                                               int iBorderWidth)
{
    uint32_t uiItemColor = color(COLOR_BLACK);
    SWidgetColor oColor = {color(COLOR_BLACK), color(COLOR_WHITE)};
    SWidgetColor oSelectedColor = {color(COLOR_WHITE), color(COLOR_CORNFLOWER_BLUE)};
    SWidgetColor oDisabledColor = {color(COLOR_GRAY_505050), color(COLOR_CREAM)};
    // Exactly these two stops, top first: the tone row below writes stop colours 0 and 1 by index.
    SWidgetGradientColor oPopup = verticalGradient({{0.0f, color(COLOR_SILVER)}, {1.0f, color(COLOR_WHITE)}});
    WIDGET_BORDER_LINE oLine = {iBorderWidth, WG_BORDER_EDGE_SOLID, color(COLOR_GRAY_282828)};
    // For the black tone this gives white text on COLOR_GRAY_282828, a popup running from
    // COLOR_DIM_GRAY to COLOR_GRAY_333333 and a COLOR_DARK_GRAY frame. Cream changes the
    // background alone, as its other columns say KEEP. The selected and disabled colours stay the
    // same in every tone.
    if (const SComboBoxTone* poTone = findTone(kComboBoxTones, eTone)) {
        apply(uiItemColor, poTone->iItemText);
        apply(oColor.uiColor, poTone->iText);
        apply(oColor.uiBackgroundColor, poTone->iBackground);
        apply(oPopup.uiStopColor[0], poTone->iPopupTop);
        apply(oPopup.uiStopColor[1], poTone->iPopupBottom);
        // The tone changes the frame's colour only; its width is the caller's iBorderWidth as
        // passed.
        apply(oLine.uiColor, poTone->iFrame);
    }
    WIDGET_BORDER_RADIUS oRadius = {5, -1, -1, -1, -1};
    WIDGET_BORDER oBorder = {&oLine, &oRadius};
    WIDGET_PADDING oPadding;  // all sides unset: writes nothing

    const WIDGET_COMBO_BOX oRecord = {40,
                                      uiItemColor,
                                      &oColor,
                                      &oSelectedColor,
                                      &oDisabledColor,
                                      &oPopup,
                                      &oBorder,
                                      &oPadding,
                                      imagePath(libraryImage()->getComboBoxPath(0, 0))};
    return QtObjPalette::compComboBoxStyleSheet(strName, oRecord, bDescendant);
}

QString ObjPalette::compCheckBoxColorToneStyle(const QString& strName, WG_COLOR_TONE_S eTone, bool bDescendant)
{
    SWidgetColor oColor = {color(COLOR_BLACK)};
    SWidgetColor oCheckedColor = {WG_COLOR_NONE, color(COLOR_WHITE)};
    // Both states have the same background, so only the pictures tell checked from unchecked. No
    // tone changes them.
    SWidgetColor oUncheckedColor = oCheckedColor;
    SWidgetColor oDisabledColor = {WG_COLOR_NONE, color(COLOR_CREAM)};
    if (const SCheckBoxTone* poTone = findTone(kCheckBoxTones, eTone)) {
        apply(oColor.uiColor, poTone->iText);
        apply(oDisabledColor.uiBackgroundColor, poTone->iDisabledIndicator);
    }
    // No focus outline: width 0, no colour.
    WIDGET_BORDER_LINE oOutlineLine = {0, WG_BORDER_EDGE_NONE, WG_COLOR_NONE};
    WIDGET_OUTLINE oOutline = {&oOutlineLine};

    const LibraryImage* poImages = libraryImage();
    // The picture order matters: index 0 is the checked picture and index 1 the unchecked one,
    // both from style 0.
    const WIDGET_CHECK_BOX oRecord = {&oColor,
                                      &oCheckedColor,
                                      &oUncheckedColor,
                                      &oDisabledColor,
                                      nullptr,
                                      &oOutline,
                                      imagePath(poImages->getCheckBoxPath(0, 0)),
                                      imagePath(poImages->getCheckBoxPath(0, 1))};
    return QtObjPalette::compCheckBoxStyleSheet(strName, oRecord, bDescendant);
}

QString ObjPalette::compEditColorToneStyle(const QString& strName, WG_COLOR_TONE_S eTone, bool bDescendant,
                                           const char* szType)
{
    SWidgetColor oColor = {color(COLOR_BLACK), color(COLOR_WHITE)};
    // Only the background depends on the tone. Black or gray finds no row here, so such an edit
    // looks like the white one.
    if (const SEditTone* poTone = findTone(kEditTones, eTone))
        apply(oColor.uiBackgroundColor, poTone->iBackground);
    // Read-only and disabled look the same.
    SWidgetColor oReadOnlyColor = {color(COLOR_GRAY_505050), color(COLOR_CREAM)};
    WIDGET_BORDER_LINE oLine = {1, WG_BORDER_EDGE_SOLID, color(COLOR_GRAY_282828)};
    WIDGET_BORDER_RADIUS oRadius = {5, -1, -1, -1, -1};
    WIDGET_BORDER oBorder = {&oLine, &oRadius};
    // Eight pixels on the first side; -1 leaves the other three unwritten.
    WIDGET_PADDING oPadding = {8, -1, -1, -1};

    // The picture is handed over for every szType; the composer decides by the type whether its
    // rules use it.
    const WIDGET_EDIT oRecord = {&oColor,         &oReadOnlyColor, nullptr, &oBorder,
                                 &oPadding,       imagePath(libraryImage()->getEditPath(0, 0))};
    return QtObjPalette::compEditStyleSheet(strName, oRecord, bDescendant, szType);
}
