// Tone composers of tab widgets, push buttons, the selector switch, the corner shape, labels,
// lines and radio buttons. Each fills its records with the white values, lets the row of its
// tone table change what that tone changes, and returns the composer's text.

#include "theme/recipes/ObjPalette.h"
#include "theme/recipes/ObjPaletteSupport.h"
#include "theme/recipes/ThemeFont.h"
#include "widgets/QtObjPalette.h"

using namespace ObjPaletteSupport;

namespace {

// For the composers where a tone changes one colour only.
struct SOneColorTone {
    // A set of toneBit values, so one row can serve several tones. The first push button row does
    // this for black and gray.
    unsigned uTones;
    int iColor;
};

// The text colours of labels and radio buttons.
const SOneColorTone kLabelTones[] = {
    {toneBit(WG_COLOR_TONE_BLACK), COLOR_WHITE},
    {toneBit(WG_COLOR_TONE_GRAY), COLOR_GRAY_333333},
};

const SOneColorTone kRadioBtnTones[] = {
    {toneBit(WG_COLOR_TONE_BLACK), COLOR_WHITE},
};

// A line has no colour in the white tone: its rule stays empty.
struct SLineTone {
    // Tones this row serves, one bit each.
    unsigned uTones;
    // Goes to the line's uiColor, while iBackground goes to uiBackgroundColor. KEEP in either
    // leaves that half as it was, which here means unset.
    int iText;
    int iBackground;
};

// Each row sets one half only: navy the background, gray the text colour. The white theme takes
// its vertical lines from the navy row.
const SLineTone kLineTones[] = {
    {toneBit(WG_COLOR_TONE_NAVY), KEEP, COLOR_MIDNIGHT_BLUE},
    {toneBit(WG_COLOR_TONE_GRAY), COLOR_GRAY, KEEP},
};

// bPlain: no gradient, and pressed and checked rules without colours.
struct SPushButtonTone {
    unsigned uTones;
    int iText;
    int iBackground;
    int iGradientTop;
    // Replaces gradient stop 1, the one at 1.0; iGradientTop replaces stop 0. In a plain row
    // neither shows, because the gradient is dropped.
    int iGradientBottom;
    int iFrame;
    // This and iCheckedBackground change the background only; the white text of both states stays
    // for all tones.
    int iPressedBackground;
    int iCheckedBackground;
    bool bPlain;
};

// Black and gray get the same button: both gradient stops are black, so the face is even, and the
// frame keeps its dark gray. In the two plain rows KEEP for the gradient and for the pressed and
// checked backgrounds makes no difference, as those records are left out.
const SPushButtonTone kPushButtonTones[] = {
    // text, background; gradient 0.0 / 1.0; frame; pressed / checked background; plain
    {toneBit(WG_COLOR_TONE_BLACK) | toneBit(WG_COLOR_TONE_GRAY),
     COLOR_WHITE, COLOR_BLACK, COLOR_BLACK, COLOR_BLACK, KEEP, KEEP, KEEP, false},
    {toneBit(WG_COLOR_TONE_CREAM),
     KEEP, COLOR_CREAM, KEEP, KEEP, KEEP, KEEP, KEEP, true},
    {toneBit(WG_COLOR_TONE_BLUE),
     COLOR_WHITE, COLOR_ROYAL_BLUE, KEEP, KEEP, COLOR_SKY_BLUE, KEEP, KEEP, true},
    {toneBit(WG_COLOR_TONE_NAVY),
     COLOR_WHITE, COLOR_MIDNIGHT_BLUE, COLOR_DODGER_BLUE, COLOR_MIDNIGHT_BLUE, KEEP, COLOR_DODGER_BLUE, COLOR_BLUE, false},
};

// The knob's background on the switch's on sheet.
const SOneColorTone kSelectorSwitchOnKnobTones[] = {
    {toneBit(WG_COLOR_TONE_SILVER), COLOR_DIM_GRAY},
};

// The white band has no plain background, only its gradient.
struct SCornerShapeTone {
    unsigned uTones;
    int iText;
    int iBackground;
    int iGradientTop;
    int iGradientBottom;
};

// A tone without a row keeps white text on the gradient from dim gray to gray. Silver is the one
// row that changes the text colour.
const SCornerShapeTone kCornerShapeTones[] = {
    // text, background; gradient 0.0 / 1.0
    {toneBit(WG_COLOR_TONE_BLACK), KEEP, COLOR_BLACK, COLOR_GRAY_282828, COLOR_BLACK},
    {toneBit(WG_COLOR_TONE_SILVER), COLOR_BLACK, COLOR_SILVER, COLOR_DARK_GRAY, COLOR_SILVER},
    {toneBit(WG_COLOR_TONE_GRAY), KEEP, COLOR_GRAY, COLOR_GRAY, COLOR_GRAY_505050},
    {toneBit(WG_COLOR_TONE_NAVY), KEEP, COLOR_NAVY, COLOR_MIDNIGHT_BLUE, COLOR_NAVY},
};

// The text colour of a one-colour record: white value, then the tone's change.
SWidgetColor toneText(RESOURCE_COLOR_S eWhite, const SOneColorTone* poTone)
{
    // Only the text colour is filled in; the background stays unset.
    SWidgetColor oColor;
    oColor.uiColor = color(eWhite);
    // poTone is null when the tone has no row, and the white value then stands.
    if (poTone)
        apply(oColor.uiColor, poTone->iColor);
    return oColor;
}

} // namespace

QString ObjPalette::compTabWidgetColorToneStyle(const QString& strName, WG_COLOR_TONE_S eTone, bool bDescendant,
                                                const WIDGET_SIZE& oTabSize)
{
    // The tone has no effect: every tone gives the same tab sheet.
    Q_UNUSED(eTone);
    WIDGET_BORDER_SIDES oPaneSides = {1, -1, 1, 1, WG_BORDER_EDGE_SOLID, color(COLOR_GRAY)};
    WIDGET_BORDER_SIDES oTabSides = {1, 5, 1, -1, WG_BORDER_EDGE_SOLID, color(COLOR_GRAY)};
    WIDGET_BORDER_SIDES oSelectedSides = {-1, 5, -1, -1, WG_BORDER_EDGE_SOLID, color(COLOR_DARK_SLATE_BLUE)};
    SWidgetColor oTabColor = {color(COLOR_BLACK), color(COLOR_SILVER)};
    SWidgetColor oSelectedColor = {color(COLOR_DARK_SLATE_BLUE), color(COLOR_CREAM)};
    WIDGET_FONT oFont = themeFont(15, 9);
    WIDGET_SIZE oSize = oTabSize;

    // The records hold addresses of the locals above, so those must live until the composer has
    // returned its text. The text is a QString of its own, and nothing points back here
    // afterwards.
    WIDGET_TAB oTab = {&oSize, &oFont, &oTabColor, &oSelectedColor, &oTabSides, &oSelectedSides};
    const WIDGET_TAB_WIDGET oRecord = {&oPaneSides, &oTab};
    return QtObjPalette::compTabWidgetStyleSheet(strName, oRecord, bDescendant);
}

// Links all records first and applies the tone afterwards. That works because oRecord holds
// addresses: a later change to oColor or oLine reaches the composer without touching oRecord
// again.
QString ObjPalette::compPushButtonColorToneStyle(const QString& strName, WG_COLOR_TONE_S eTone, bool bDescendant,
                                                 int iRadius)
{
    SWidgetColor oColor = {color(COLOR_BLACK), color(COLOR_WHITE)};
    SWidgetColor oPressedColor = {color(COLOR_WHITE), color(COLOR_GRAY_282828)};
    // A copy, not an alias, so the two states can part. Navy turns the pressed background dodger
    // blue and the checked one blue.
    SWidgetColor oCheckedColor = oPressedColor;
    SWidgetGradientColor oGradient = verticalGradient({{0.0f, color(COLOR_WHITE)}, {1.0f, color(COLOR_GRAY)}});
    WIDGET_BORDER_LINE oLine = {1, WG_BORDER_EDGE_SOLID, color(COLOR_DARK_GRAY)};
    WIDGET_BORDER_RADIUS oRadius = {iRadius, -1, -1, -1, -1};
    WIDGET_BORDER oBorder = {&oLine, &oRadius};
    WIDGET_FONT oFont = themeFont(12, 7);
    WIDGET_PUSH_BTN oRecord = {&oColor, &oPressedColor, &oCheckedColor, &oFont, &oGradient, &oBorder, nullptr};

    // For navy the text becomes white, the background midnight blue and the gradient dodger blue
    // to midnight blue, while KEEP leaves the frame dark gray. A tone without a row skips the
    // block and gives the white button.
    if (const SPushButtonTone* poTone = findTone(kPushButtonTones, eTone)) {
        apply(oColor.uiColor, poTone->iText);
        apply(oColor.uiBackgroundColor, poTone->iBackground);
        // The indices follow the order of the stops given to verticalGradient above: 0 is the stop
        // at 0.0, 1 the stop at 1.0.
        apply(oGradient.uiStopColor[0], poTone->iGradientTop);
        apply(oGradient.uiStopColor[1], poTone->iGradientBottom);
        apply(oLine.uiColor, poTone->iFrame);
        apply(oPressedColor.uiBackgroundColor, poTone->iPressedBackground);
        apply(oCheckedColor.uiBackgroundColor, poTone->iCheckedBackground);
        // Null pointers take these parts out of the record. This overrides whatever was applied to
        // them just before, so a plain row's face comes from oColor alone.
        if (poTone->bPlain) {
            oRecord.poGradient = nullptr;
            oRecord.poPressedColor = nullptr;
            oRecord.poCheckedColor = nullptr;
        }
    }
    return QtObjPalette::compPushButtonStyleSheet(strName, oRecord, bDescendant);
}

QString ObjPalette::compSelectorSwitchColorToneStyle(const QString& strName, WG_COLOR_TONE_S eTone, bool bOn)
{
    // The composer called below takes no name, so the sheet does not depend on strName.
    Q_UNUSED(strName);
    SWidgetColor oFrameColor = {color(COLOR_BLACK), color(COLOR_DARK_GRAY)};
    SWidgetColor oDisabledColor = {color(COLOR_GRAY), color(COLOR_CREAM)};
    WIDGET_BORDER_LINE oLine = {1, WG_BORDER_EDGE_SOLID, 0x000000};
    WIDGET_BORDER_RADIUS oRadius = {3, -1, -1, -1, -1};
    WIDGET_BORDER oBorder = {&oLine, &oRadius};
    // The switch's own sheets use the lower-case family; so does this one.
    WIDGET_FONT oFont = {-1, 7, "arial"};
    SWidgetColor oKnobColor = {color(COLOR_WHITE), color(COLOR_GRAY_333333)};

    // The tone counts only when the switch is on; the off sheet is the same for all tones.
    if (bOn) {
        oFrameColor = {color(COLOR_BLUE), color(COLOR_WHITE)};
        // Set before the lookup, so it is the value a tone without a row ends up with. Black gives
        // a dodger blue knob, silver a dim gray one.
        oKnobColor.uiBackgroundColor = color(COLOR_DODGER_BLUE);
        if (const SOneColorTone* poTone = findTone(kSelectorSwitchOnKnobTones, eTone))
            apply(oKnobColor.uiBackgroundColor, poTone->iColor);
    }
    const WIDGET_SELECTOR_SWITCH oRecord = {&oFrameColor, &oDisabledColor, &oBorder, &oFont, &oKnobColor};
    return QtObjPalette::compSelectorSwitchStyleSheet(oRecord);
}

// Builds two rules by hand from style fragments: one for the band, one for the labels on it.
QString ObjPalette::compCornerShapeColorToneStyle(const QString& strName, WG_COLOR_TONE_S eTone, bool bFramed,
                                                  bool bBold)
{
    // The background is left unset here, and only a row of the table fills it.
    SWidgetColor oColor = {color(COLOR_WHITE)};
    SWidgetGradientColor oGradient = verticalGradient({{0.0f, color(COLOR_DIM_GRAY)}, {1.0f, color(COLOR_GRAY)}});
    if (const SCornerShapeTone* poTone = findTone(kCornerShapeTones, eTone)) {
        apply(oColor.uiColor, poTone->iText);
        apply(oColor.uiBackgroundColor, poTone->iBackground);
        apply(oGradient.uiStopColor[0], poTone->iGradientTop);
        apply(oGradient.uiStopColor[1], poTone->iGradientBottom);
    }
    const WIDGET_BORDER_LINE oFrame = {1, WG_BORDER_EDGE_SOLID, color(COLOR_SILVER)};
    const WIDGET_BORDER_RADIUS oRadius = {5, -1, -1, -1, -1};
    // Weight index 7 is written as 700 and 4 as 400, so the bold title is also one pixel larger:
    // 13 against 12.
    const WIDGET_FONT oFont = bBold ? themeFont(13, 7) : themeFont(12, 4);
    const WIDGET_MARGIN oLabelMargin = {10, 0, 0, 0};

    // An unframed band still gets a border declaration, so both cases state their border outright.
    const QString strBand = QtObjPalette::compColorStyleStr(&oColor) + QtObjPalette::compGradientColorStyleStr(&oGradient)
                            + (bFramed ? QtObjPalette::compBorderLineStyleStr(&oFrame) : QStringLiteral("border: none;"))
                            + QtObjPalette::compBorderRadiusStyleStr(&oRadius) + QtObjPalette::compFontStyleStr(&oFont);
    const QString strLabel = QStringLiteral("background-color:transparent;") + QStringLiteral("border: none;")
                             + QtObjPalette::compMarginStyleStr(&oLabelMargin);
    // A QLabel is a QWidget too, so the band's rule also matches the labels. The two selectors are
    // built alike, and among equally specific rules Qt lets the later one win. The label rule must
    // therefore stay second, or the band's border would return on each label.
    return QtObjPalette::compSelectorStyleSheet(strName, "QWidget", QByteArray(), QByteArray(), true, strBand)
           + QtObjPalette::compSelectorStyleSheet(strName, "QLabel", QByteArray(), QByteArray(), true, strLabel);
}

QString ObjPalette::compLabelColorToneStyle(const QString& strName, WG_COLOR_TONE_S eTone, bool bDescendant)
{
    // Black gives white text, gray gives the dark gray 333333, and other tones stay black.
    SWidgetColor oColor = toneText(COLOR_BLACK, findTone(kLabelTones, eTone));
    const WIDGET_LABEL oRecord = {&oColor, nullptr};
    return QtObjPalette::compLabelStyleSheet(strName, oRecord, bDescendant);
}

QString ObjPalette::compLineColorToneStyle(const QString& strName, WG_COLOR_TONE_S eTone, bool bDescendant,
                                           WG_LINE_DIRECTION_S eDirection)
{
    // Starts empty instead of with white values, so a tone without a row passes on no colour at
    // all.
    SWidgetColor oColor;
    if (const SLineTone* poTone = findTone(kLineTones, eTone)) {
        apply(oColor.uiColor, poTone->iText);
        apply(oColor.uiBackgroundColor, poTone->iBackground);
    }
    return QtObjPalette::compLineStyleSheet(strName, oColor, bDescendant, eDirection);
}

QString ObjPalette::compRadioBtnColorToneStyle(const QString& strName, WG_COLOR_TONE_S eTone, bool bDescendant)
{
    // Only the black tone changes the text, to white; the font is the same for all tones.
    SWidgetColor oColor = toneText(COLOR_BLACK, findTone(kRadioBtnTones, eTone));
    WIDGET_FONT oFont = themeFont(14, 4);
    const WIDGET_RADIO_BUTTON oRecord = {&oColor, &oFont};
    return QtObjPalette::compRadioBtnStyleSheet(strName, oRecord, bDescendant);
}
