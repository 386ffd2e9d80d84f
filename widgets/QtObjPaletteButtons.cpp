// Sheets of labels, radio buttons, push and tool buttons, check boxes and button groups.

#include "widgets/QtObjPalette.h"

// Builds Qt style sheet text for labels and the button family from plain records. Helpers turn
// each part of a record into declarations, and compSelectorStyleSheet wraps them into one rule for
// a given object name, type, sub-control and state. A sheet is the concatenation of such rules, so
// their order matters where two rules match the same widget and set the same property. The
// functions keep no state and touch no widget: the caller applies the returned text. The group
// button sheet differs in taking no name and selecting by type alone.
QString QtObjPalette::compLabelStyleSheet(const QString& strName, const WIDGET_LABEL& oRecord, bool bDescendant)
{
    return compSelectorStyleSheet(strName, "QLabel", QByteArray(), QByteArray(), bDescendant,
                                  compColorStyleStr(oRecord.poColor) + compFontStyleStr(oRecord.poFont));
}

QString QtObjPalette::compRadioBtnStyleSheet(const QString& strName, const WIDGET_RADIO_BUTTON& oRecord,
                                             bool bDescendant)
{
    return compSelectorStyleSheet(strName, "QRadioButton", QByteArray(), QByteArray(), bDescendant,
                                  compColorStyleStr(oRecord.poColor) + compFontStyleStr(oRecord.poFont));
}

// Joins three rules: the resting look, then the pressed and checked ones. The two state rules
// carry colours only, so they add no border or gradient of their own.
QString QtObjPalette::compPushButtonStyleSheet(const QString& strName, const WIDGET_PUSH_BTN& oRecord, bool bDescendant)
{
    const QByteArray strType("QPushButton");
    // The focus outline is always switched off, whatever the record's outline holds.
    const WIDGET_BORDER_LINE oNoOutline = {0, WG_BORDER_EDGE_NONE, WG_COLOR_NONE};
    QString strSheet;
    // The gradient text follows the colour text on purpose: where both set the same property, the
    // later declaration in a rule wins.
    strSheet += compSelectorStyleSheet(strName, strType, QByteArray(), QByteArray(), bDescendant,
                                       compColorStyleStr(oRecord.poColor) + compGradientColorStyleStr(oRecord.poGradient)
                                           + compBorderStyleStr(oRecord.poBorder)
                                           + compOutlineLineStyleStr(&oNoOutline));
    strSheet += compSelectorStyleSheet(strName, strType, "::pressed", QByteArray(), bDescendant,
                                       compColorStyleStr(oRecord.poPressedColor));
    strSheet += compSelectorStyleSheet(strName, strType, "::checked", QByteArray(), bDescendant,
                                       compColorStyleStr(oRecord.poCheckedColor));
    return strSheet;
}

QString QtObjPalette::compToolButtonStyleSheet(const QString& strName, const WIDGET_TOOL_BTN& oRecord, bool bDescendant)
{
    const QByteArray strType("QToolButton");
    // Without state colours the checked border has no colour and the disabled rule is empty.
    const SToolBtnStateColor oNoState;
    // The reference binds either to the record's colours or to the local fallback, so the code
    // below reads oState without testing the pointer again.
    const SToolBtnStateColor& oState = oRecord.poStateColor ? *oRecord.poStateColor : oNoState;

    // Only the top side is set. The other three keep their unset default, so the pressed rule
    // contributes a top padding of 1 and nothing for the remaining sides.
    WIDGET_PADDING oPressedPadding;
    oPressedPadding.iTop = 1;
    const WIDGET_BORDER_LINE oCheckedLine = {1, WG_BORDER_EDGE_SOLID, oState.uiCheckedBorder};
    // The radius is written as an explicit 0 rather than left out. Otherwise a radius from the
    // base rule's border would carry over to the checked frame; with 0 its corners are square.
    WIDGET_BORDER_RADIUS oCheckedRadius;
    oCheckedRadius.iRadius = 0;
    SWidgetColor oDisabledColor;
    oDisabledColor.uiBackgroundColor = oState.uiDisabledBackground;

    QString strSheet;
    strSheet += compSelectorStyleSheet(
        strName, strType, QByteArray(), QByteArray(), bDescendant,
        compColorStyleStr(oRecord.poColor) + compGradientColorStyleStr(oRecord.poGradient)
            + compBorderStyleStr(oRecord.poBorder)
            + compBackgroundImageStyleStr(oRecord.strImage, WG_ALIGNMENT_CENTER, WG_ALIGNMENT_CENTER));
    strSheet += compSelectorStyleSheet(strName, strType, "::pressed", QByteArray(), bDescendant,
                                       compPaddingStyleStr(&oPressedPadding));
    strSheet += compSelectorStyleSheet(strName, strType, "::checked", QByteArray(), bDescendant,
                                       compBorderLineStyleStr(&oCheckedLine) + compBorderRadiusStyleStr(&oCheckedRadius));
    strSheet += compSelectorStyleSheet(strName, strType, "::disabled", QByteArray(), bDescendant,
                                       compColorStyleStr(&oDisabledColor));
    return strSheet;
}

// The box's own colour, font and outline go into the first rule, while the colours and images of
// the tick mark go to the ::indicator sub-control, one rule per state.
QString QtObjPalette::compCheckBoxStyleSheet(const QString& strName, const WIDGET_CHECK_BOX& oRecord, bool bDescendant)
{
    const QByteArray strType("QCheckBox");
    QString strSheet;
    strSheet += compSelectorStyleSheet(strName, strType, QByteArray(), QByteArray(), bDescendant,
                                       compColorStyleStr(oRecord.poColor) + compFontStyleStr(oRecord.poFont)
                                           + compOutlineStyleStr(oRecord.poOutline));
    strSheet += compSelectorStyleSheet(strName, strType, "::indicator", ":checked", bDescendant,
                                       compColorStyleStr(oRecord.poCheckedColor)
                                           + compImageStyleStr(oRecord.strCheckedImage));
    strSheet += compSelectorStyleSheet(strName, strType, "::indicator", ":unchecked", bDescendant,
                                       compColorStyleStr(oRecord.poUncheckedColor)
                                           + compImageStyleStr(oRecord.strUncheckedImage));
    // This rule must stay last. A disabled box that is checked matches both this rule and the
    // :checked one with equal weight, so the later colours win. The image still comes from the
    // :checked rule, because this one sets colours only.
    strSheet += compSelectorStyleSheet(strName, strType, "::indicator", ":disabled", bDescendant,
                                       compColorStyleStr(oRecord.poDisabledColor));
    return strSheet;
}

// Takes no object name: QAbstractButton is the base class of Qt's buttons and a type selector also
// matches subclasses, so one sheet on a container styles push, tool and radio buttons inside it
// alike.
QString QtObjPalette::compGroupButtonStyleSheet(const WIDGET_GROUP_BTN& oRecord)
{
    QString strSheet;
    strSheet += QLatin1String("QAbstractButton {") + compColorStyleStr(oRecord.poColor)
                + compGradientColorStyleStr(oRecord.poGradient) + compBorderStyleStr(oRecord.poBorder)
                + compFontStyleStr(oRecord.poFont) + QLatin1Char('}');
    // The alignment is stored in the record as a plain number. The cast does not check its range,
    // so the record has to hold a valid WG_ALIGNMENT_S value.
    strSheet += QLatin1String("QAbstractButton::checked {") + compColorStyleStr(oRecord.poCheckedColor)
                + compBorderStyleStr(oRecord.poCheckedBorder) + compFontStyleStr(oRecord.poCheckedFont)
                + compTextAlignStyleStr(static_cast<WG_ALIGNMENT_S>(oRecord.iCheckedAlign)) + QLatin1Char('}');
    return strSheet;
}
