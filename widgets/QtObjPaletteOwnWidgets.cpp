// Default sheets of the program's own widgets. They select by type only, so they style every
// widget of that type inside the widget that receives them.

#include "widgets/QtObjPalette.h"

// Composes default sheets for composite widgets whose inner parts are standard Qt ones. Each
// public get method simply forwards its record to the matching comp method, which joins the
// declaration helpers' output into rules. Nothing is cached or applied here, so a changed record
// takes effect only when the sheet is composed and set again. Because most rules name a type and
// no object, the receiving widget's inner parts need no object names. The drop menu button is the
// exception and returns bare declarations.
QString QtObjPalette::getSelectorSwitchStyleSheet(const WIDGET_SELECTOR_SWITCH& oRecord)
{
    return compSelectorSwitchStyleSheet(oRecord);
}

QString QtObjPalette::compSelectorSwitchStyleSheet(const WIDGET_SELECTOR_SWITCH& oRecord)
{
    const WIDGET_PADDING oLabelPadding;  // all sides unset: adds nothing
    // A small gap that keeps the knob off the edge of the surrounding frame.
    const WIDGET_MARGIN oKnobMargin = {2, 1, 2, 1};
    // Without a border the knob simply gets no radii.
    const WIDGET_BORDER_RADIUS* poRadius = oRecord.poBorder ? oRecord.poBorder->poRadius : nullptr;

    QString strSheet;
    strSheet += QLatin1String("QFrame {") + compColorStyleStr(oRecord.poSwitchColor) + compBorderStyleStr(oRecord.poBorder)
                + QLatin1Char('}');
    strSheet += QLatin1String("QFrame::disabled {") + compColorStyleStr(oRecord.poDisabledColor) + QLatin1Char('}');
    // QLabel derives from QFrame, and Qt type selectors match subclasses, so the QFrame rule above
    // also reaches the labels. Their border has to be switched off here, and this rule must stay
    // after that one: both weigh the same, so the later wins.
    strSheet += QLatin1String("QLabel {") + compFontStyleStr(oRecord.poFont) + QLatin1String("border: none;")
                + compPaddingStyleStr(&oLabelPadding) + QLatin1Char('}');
    // The knob borrows the corner radius of the outer border, so both are rounded alike, but not
    // the border line itself.
    strSheet += QLatin1String("QPushButton {") + compFontStyleStr(oRecord.poFont) + compColorStyleStr(oRecord.poKnobColor)
                + compBorderRadiusStyleStr(poRadius) + compMarginStyleStr(&oKnobMargin) + QLatin1Char('}');
    return strSheet;
}

QString QtObjPalette::getComboSuitStyleSheet(const WIDGET_COMBO_SUIT& oRecord)
{
    return compComboSuitStyleSheet(oRecord);
}

QString QtObjPalette::compComboSuitStyleSheet(const WIDGET_COMBO_SUIT& oRecord)
{
    const QString strNoName;
    const QByteArray strView("QAbstractItemView");
    QString strSheet;
    // Clears the view's own background, frame and focus outline, so what lies behind shows
    // through. With show-decoration-selected the highlight covers the whole row and not just the
    // item's text.
    strSheet += compSelectorStyleSheet(strNoName, strView, QByteArray(), QByteArray(), false,
                                       QStringLiteral("background-color: transparent;") + QStringLiteral("border: none;")
                                           + QStringLiteral("outline: none;")
                                           + QStringLiteral("show-decoration-selected: 1;"));
    // Hover comes before selected on purpose. A selected item under the pointer matches both rules
    // with equal weight, and the later one keeps it looking selected.
    strSheet += compSelectorStyleSheet(strNoName, strView, "::item", ":hover", false,
                                       compColorStyleStr(oRecord.poHoverColor));
    strSheet += compSelectorStyleSheet(strNoName, strView, "::item", ":selected", false,
                                       compColorStyleStr(oRecord.poSelectedColor));
    // Removes the branch lines and expand arrows that a tree view would draw beside its items.
    strSheet += compSelectorStyleSheet(strNoName, strView, "::branch", QByteArray(), false,
                                       QStringLiteral("border-image: none;") + QStringLiteral("image: none;"));
    return strSheet;
}

QString QtObjPalette::getDropMenuBtnStyleSheet(const WIDGET_DROP_MENU_BTN& oRecord)
{
    return compDropMenuBtnStyleSheet(oRecord);
}

// Returns declarations without a selector or braces. They apply to the widget that receives them
// and to its children. Qt does not accept such text mixed with full rules, so wrap it in a
// selector before adding any state rule.
QString QtObjPalette::compDropMenuBtnStyleSheet(const WIDGET_DROP_MENU_BTN& oRecord)
{
    // Only the left side is set, to 3; the other sides stay unset and add nothing.
    WIDGET_PADDING oPadding;
    oPadding.iLeft = 3;
    return compColorStyleStr(oRecord.poColor) + compGradientColorStyleStr(oRecord.poGradient)
           + compBorderStyleStr(oRecord.poBorder) + compOutlineStyleStr(oRecord.poOutline)
           + compBackgroundImageStyleStr(oRecord.strImage, WG_ALIGNMENT_CENTER, WG_ALIGNMENT_CENTER)
           + compPaddingStyleStr(&oPadding);
}

QString QtObjPalette::getDropMenuItemStyleSheet(const WIDGET_DROP_MENU_ITEM& oRecord)
{
    return compDropMenuItemStyleSheet(oRecord);
}

QString QtObjPalette::compDropMenuItemStyleSheet(const WIDGET_DROP_MENU_ITEM& oRecord)
{
    QString strSheet;
    strSheet += QLatin1String("QPushButton {") + compColorStyleStr(oRecord.poColor) + compFontStyleStr(oRecord.poFont)
                + compBorderLineStyleStr(oRecord.poLine) + QLatin1Char('}');
    strSheet += QLatin1String("QPushButton:checked {") + compColorStyleStr(oRecord.poCheckedColor) + QLatin1Char('}');
    strSheet += QLatin1String("QPushButton:hover {") + compColorStyleStr(oRecord.poHoverColor) + QLatin1Char('}');
    // A checked item under the pointer matches all four rules. Without this one, :checked and
    // :hover would weigh the same and the later hover colour would hide the checked state. Naming
    // both states makes this selector more specific, so it wins wherever it stands.
    strSheet += QLatin1String("QPushButton:hover:checked {") + compColorStyleStr(oRecord.poHoverCheckedColor)
                + QLatin1Char('}');
    return strSheet;
}

QString QtObjPalette::getGlowLabelStyleSheet(const WIDGET_GLOW_LABEL& oRecord)
{
    return compGlowLabelStyleSheet(oRecord);
}

// Differs from the affixes label sheet only in also applying the record's padding.
QString QtObjPalette::compGlowLabelStyleSheet(const WIDGET_GLOW_LABEL& oRecord)
{
    return QLatin1String("QLabel {") + compColorStyleStr(oRecord.poColor) + compFontStyleStr(oRecord.poFont)
           + compPaddingStyleStr(oRecord.poPadding) + QLatin1Char('}');
}

QString QtObjPalette::getAffixesLabelStyleSheet(const WIDGET_AFFIXES_LABEL& oRecord)
{
    return compAffixesLabelStyleSheet(oRecord);
}

QString QtObjPalette::compAffixesLabelStyleSheet(const WIDGET_AFFIXES_LABEL& oRecord)
{
    return QLatin1String("QLabel {") + compColorStyleStr(oRecord.poColor) + compFontStyleStr(oRecord.poFont)
           + QLatin1Char('}');
}

QString QtObjPalette::getTaskBarStyleSheet(const WIDGET_TASK_BAR& oRecord)
{
    return compTaskBarStyleSheet(oRecord);
}

QString QtObjPalette::compTaskBarStyleSheet(const WIDGET_TASK_BAR& oRecord)
{
    QString strSheet;
    // The alignment places the percentage text. The cast is unchecked, so iTextAlign must hold a
    // WG_ALIGNMENT_S value.
    strSheet += QLatin1String("QProgressBar {") + compColorStyleStr(oRecord.poColor) + compBorderStyleStr(oRecord.poBorder)
                + compTextAlignStyleStr(static_cast<WG_ALIGNMENT_S>(oRecord.iTextAlign)) + QLatin1Char('}');
    // The chunk is the filled part of the bar; the rule above paints the empty track behind it.
    strSheet += QLatin1String("QProgressBar::chunk {") + compGradientColorStyleStr(oRecord.poChunkGradient)
                + QLatin1Char('}');
    return strSheet;
}
