// Sheets of spin boxes, combo boxes, the edit family and sliders.

#include "widgets/QtObjPalette.h"

#include <cstring>

namespace {

// The weight 700 alone, which the combo box and the edits always carry.
WIDGET_FONT boldFont()
{
    // A pixel size of -1 leaves the size out, so a rule using this font changes the weight and
    // keeps the size the widget already has. The weight counts in hundreds: 7 stands for 700.
    WIDGET_FONT oFont;
    oFont.iPixelSize = -1;
    oFont.uiWeight = 7;
    return oFont;
}

WIDGET_POSITION arrowPosition()
{
    // Only the right side is set, to 3; the other sides keep their defaults. This is the resting
    // place of the arrow.
    WIDGET_POSITION oPosition;
    oPosition.iRight = 3;
    return oPosition;
}

WIDGET_POSITION pressedArrowPosition()
{
    // Sets the top side alone. It is meant to be combined with arrowPosition(), not to replace it,
    // as the two touch different sides.
    WIDGET_POSITION oPosition;
    oPosition.iTop = 1;
    return oPosition;
}

// The drop-down arrow rules shared by the combo box and the date edit.
QString compArrowRules(const QString& strName, const QByteArray& strType, bool bDescendant, const QString& strImage)
{
    // The position helpers take pointers, so both records are named locals that live until the
    // rules have been composed.
    const WIDGET_POSITION oArrow = arrowPosition();
    const WIDGET_POSITION oPressedArrow = pressedArrowPosition();
    QString strSheet;
    // The image is given under :enabled only, so these rules supply no arrow picture for a
    // disabled widget.
    strSheet += QtObjPalette::compSelectorStyleSheet(strName, strType, "::down-arrow", ":enabled", bDescendant,
                                                     QtObjPalette::compPositionStyleStr(&oArrow)
                                                         + QtObjPalette::compImageStyleStr(strImage));
    // The :on state holds while the popup is open. An enabled widget then matches both arrow
    // rules, and since they set different sides the offsets add up: right 3 from the first and top
    // 1 from this one, which nudges the arrow down.
    strSheet += QtObjPalette::compSelectorStyleSheet(strName, strType, "::down-arrow", ":on", bDescendant,
                                                     QtObjPalette::compPositionStyleStr(&oPressedArrow));
    // Removes the frame around the drop-down area, so only the arrow image marks it.
    strSheet += QtObjPalette::compSelectorStyleSheet(strName, strType, "::drop-down", QByteArray(), bDescendant,
                                                     QStringLiteral("border: none;"));
    return strSheet;
}

} // namespace

// Selects QAbstractSpinBox, so the sheet fits integer and floating point spin boxes alike, and
// also date and time edits, which share that base class. With bHideButtons the up and down buttons
// are reduced to zero width and the rest of the sheet stays the same.
QString QtObjPalette::compSpinBoxStyleSheet(const QString& strName, const WIDGET_SPIN_BOX& oRecord, bool bDescendant,
                                            bool bHideButtons)
{
    const QByteArray strType("QAbstractSpinBox");
    // The values fill the sides in the order the structure declares them, so reordering the fields
    // of WIDGET_PADDING would silently move the 5s to other sides.
    const WIDGET_PADDING oPadding = {5, -1, 5, -1};
    // The hover and pressed bodies are the same for both buttons, so each is composed once and
    // used twice below.
    const QString strHover = compColorStyleStr(oRecord.poButtonHoverColor);
    const QString strPressed = compColorStyleStr(oRecord.poButtonPressedColor);
    // Composes the whole body of one button. Hidden buttons get the width alone, without border,
    // size, image or position. That text has no closing semicolon, which is valid only as the last
    // declaration of a rule, so anything appended after it would need one first. The lambda
    // captures by reference and must not outlive this call.
    auto buttonBody = [&](const QString& strImage, const char* szPosition) -> QString {
        if (bHideButtons)
            return QStringLiteral("width:0");
        return compBorderStyleStr(oRecord.poBorder) + compSizeStyleStr(oRecord.poButtonSize) + compImageStyleStr(strImage)
               + QLatin1String(szPosition);
    };

    QString strSheet;
    strSheet += compSelectorStyleSheet(strName, strType, QByteArray(), QByteArray(), bDescendant,
                                       compColorStyleStr(oRecord.poColor) + compBorderStyleStr(oRecord.poBorder)
                                           + compPaddingStyleStr(&oPadding) + compFontStyleStr(oRecord.poFont));
    strSheet += compSelectorStyleSheet(strName, strType, "::enabled", QByteArray(), bDescendant,
                                       compColorStyleStr(oRecord.poColor));
    strSheet += compSelectorStyleSheet(strName, strType, "::disabled", QByteArray(), bDescendant,
                                       compColorStyleStr(oRecord.poDisabledColor));
    // The state rules come before the plain button rules further down, yet still win: a selector
    // with a state is more specific than the same selector without one, and specificity is weighed
    // before order.
    strSheet += compSelectorStyleSheet(strName, strType, "::up-button", ":hover", bDescendant, strHover);
    strSheet += compSelectorStyleSheet(strName, strType, "::down-button", ":hover", bDescendant, strHover);
    strSheet += compSelectorStyleSheet(strName, strType, "::up-button", ":pressed", bDescendant, strPressed);
    strSheet += compSelectorStyleSheet(strName, strType, "::down-button", ":pressed", bDescendant, strPressed);
    // The buttons are moved from Qt's usual stacked layout to opposite ends: up on the right, down
    // on the left.
    strSheet += compSelectorStyleSheet(strName, strType, "::up-button", QByteArray(), bDescendant,
                                       buttonBody(oRecord.strUpImage, "subcontrol-position: right;"));
    strSheet += compSelectorStyleSheet(strName, strType, "::down-button", QByteArray(), bDescendant,
                                       buttonBody(oRecord.strDownImage, "subcontrol-position: left;"));
    return strSheet;
}

// Styles two widgets in one sheet: the closed box with its arrow, and the item view that opens as
// its popup. The popup reuses the box's border and padding records, so changing either record
// changes both parts.
QString QtObjPalette::compComboBoxStyleSheet(const QString& strName, const WIDGET_COMBO_BOX& oRecord, bool bDescendant)
{
    const QByteArray strType("QComboBox");
    // A descendant selector passed in place of a type. It limits the view rules to the list inside
    // a combo box and leaves other item views alone.
    const QByteArray strViewType("QComboBox QAbstractItemView");
    const WIDGET_FONT oBold = boldFont();
    // The record keeps the item colour as a bare value while the helper expects a colour record,
    // so it is wrapped here with the other colours left at their defaults.
    SWidgetColor oItemColor;
    oItemColor.uiColor = oRecord.uiItemColor;
    // The border is optional, so its radius may be read only after the test. A null radius is
    // passed on and adds no radii to the items.
    const WIDGET_BORDER_RADIUS* poRadius = oRecord.poBorder ? oRecord.poBorder->poRadius : nullptr;

    QString strSheet;
    strSheet += compSelectorStyleSheet(strName, strType, QByteArray(), QByteArray(), bDescendant,
                                       compColorStyleStr(oRecord.poColor) + compBorderStyleStr(oRecord.poBorder)
                                           + compPaddingStyleStr(oRecord.poPadding) + compFontStyleStr(&oBold));
    strSheet += compSelectorStyleSheet(strName, strType, "::enabled", QByteArray(), bDescendant,
                                       compColorStyleStr(oRecord.poColor));
    strSheet += compSelectorStyleSheet(strName, strType, "::disabled", QByteArray(), bDescendant,
                                       compColorStyleStr(oRecord.poDisabledColor));
    strSheet += compArrowRules(strName, strType, bDescendant, oRecord.strArrowImage);
    strSheet += compSelectorStyleSheet(strName, strViewType, QByteArray(), QByteArray(), bDescendant,
                                       compGradientColorStyleStr(oRecord.poViewGradient)
                                           + compBorderStyleStr(oRecord.poBorder));
    // Items take only the corner radius from the border, not its line, so the frame is drawn
    // around the list and not around each entry. Qt gives ::item its own box, which is why padding
    // and minimum height are set here.
    strSheet += compSelectorStyleSheet(strName, strViewType, "::item", QByteArray(), bDescendant,
                                       compColorStyleStr(&oItemColor) + compBorderRadiusStyleStr(poRadius)
                                           + compPaddingStyleStr(oRecord.poPadding)
                                           + compMinHeightStyleStr(oRecord.iItemHeight));
    // The selected state changes colours only; radius, padding and height still come from the
    // plain item rule above.
    strSheet += compSelectorStyleSheet(strName, strViewType, "::item", ":selected", bDescendant,
                                       compColorStyleStr(oRecord.poSelectedColor));
    return strSheet;
}

// General sheet for the edit family, with the widget type supplied by the caller. Unlike the line
// and text edit variants below it forces the bold weight, adds a disabled rule and, for date
// edits, the arrow rules.
QString QtObjPalette::compEditStyleSheet(const QString& strName, const WIDGET_EDIT& oRecord, bool bDescendant,
                                         const char* szType)
{
    // A null type becomes an empty one, so the rule then depends on the object name alone.
    const QByteArray strType(szType ? szType : "");
    const WIDGET_FONT oBold = boldFont();
    // Read-only and disabled edits share one look, so changing poReadOnlyColor affects both.
    const QString strReadOnly = compColorStyleStr(oRecord.poReadOnlyColor);

    QString strSheet;
    strSheet += compSelectorStyleSheet(strName, strType, QByteArray(), QByteArray(), bDescendant,
                                       compColorStyleStr(oRecord.poColor) + compBorderStyleStr(oRecord.poBorder)
                                           + compPaddingStyleStr(oRecord.poPadding) + compFontStyleStr(&oBold));
    strSheet += compSelectorStyleSheet(strName, strType, "::read-only", QByteArray(), bDescendant, strReadOnly);
    strSheet += compSelectorStyleSheet(strName, strType, "::disabled", QByteArray(), bDescendant, strReadOnly);
    // The null test must come first, since strcmp must not receive a null pointer. The text is
    // compared, not the pointer, so an equal string from elsewhere also matches. Only the exact
    // name counts: QDateTimeEdit gets no arrow rules.
    if (szType && std::strcmp(szType, "QDateEdit") == 0)
        strSheet += compArrowRules(strName, strType, bDescendant, oRecord.strArrowImage);
    return strSheet;
}

namespace {

// Common part of the line and text edit sheets. It sets no font, so the widget keeps its own
// weight, and it leaves the record's arrow image unused.
QString compPlainEditRules(const QString& strName, const WIDGET_EDIT& oRecord, bool bDescendant,
                           const QByteArray& strType)
{
    QString strSheet;
    strSheet += QtObjPalette::compSelectorStyleSheet(strName, strType, QByteArray(), QByteArray(), bDescendant,
                                                     QtObjPalette::compColorStyleStr(oRecord.poColor)
                                                         + QtObjPalette::compBorderStyleStr(oRecord.poBorder)
                                                         + QtObjPalette::compPaddingStyleStr(oRecord.poPadding));
    strSheet += QtObjPalette::compSelectorStyleSheet(strName, strType, "::read-only", QByteArray(), bDescendant,
                                                     QtObjPalette::compColorStyleStr(oRecord.poReadOnlyColor));
    return strSheet;
}

} // namespace

QString QtObjPalette::compLineEditStyleSheet(const QString& strName, const WIDGET_EDIT& oRecord, bool bDescendant)
{
    return compPlainEditRules(strName, oRecord, bDescendant, "QLineEdit");
}

QString QtObjPalette::compTextEditStyleSheet(const QString& strName, const WIDGET_EDIT& oRecord, bool bDescendant)
{
    return compPlainEditRules(strName, oRecord, bDescendant, "QTextEdit");
}

// Builds the slider from its sub-controls: the groove, the pages on either side of the handle, and
// the handle itself. One radius record rounds all four, so they cannot be rounded separately.
QString QtObjPalette::compSliderStyleSheet(const QString& strName, const WIDGET_SLIDER& oRecord, bool bDescendant)
{
    const QByteArray strType("QSlider");
    // The part rules apply to horizontal sliders only. A vertical slider matches just the first
    // rule, which sets the overall size.
    const QByteArray strHorizontal(":horizontal");
    const QString strRadius = compBorderRadiusStyleStr(oRecord.poRadius);

    QString strSheet;
    strSheet += compSelectorStyleSheet(strName, strType, QByteArray(), QByteArray(), bDescendant,
                                       compSizeStyleStr(oRecord.poSize));
    strSheet += compSelectorStyleSheet(strName, strType, "::groove", strHorizontal, bDescendant,
                                       compSizeStyleStr(oRecord.poGrooveSize) + compBorderLineStyleStr(oRecord.poGrooveLine)
                                           + strRadius + compMarginStyleStr(oRecord.poGrooveMargin));
    // The page before the handle is painted with a gradient and the page after it with a flat
    // colour. Both use the same size and line, so the track keeps its thickness as the handle
    // moves.
    strSheet += compSelectorStyleSheet(strName, strType, "::sub-page", strHorizontal, bDescendant,
                                       compSizeStyleStr(oRecord.poPageSize) + compBorderLineStyleStr(oRecord.poPageLine)
                                           + strRadius + compGradientColorStyleStr(oRecord.poSubPageGradient));
    strSheet += compSelectorStyleSheet(strName, strType, "::add-page", strHorizontal, bDescendant,
                                       compSizeStyleStr(oRecord.poPageSize) + compColorStyleStr(oRecord.poAddPageColor)
                                           + compBorderLineStyleStr(oRecord.poPageLine) + strRadius);
    // Qt lays the handle out inside the groove, so its margin decides how far it is inset, or with
    // negative values how far it may stand out beyond the groove.
    strSheet += compSelectorStyleSheet(strName, strType, "::handle", strHorizontal, bDescendant,
                                       compSizeStyleStr(oRecord.poHandleSize) + compBorderLineStyleStr(oRecord.poHandleLine)
                                           + strRadius + compGradientColorStyleStr(oRecord.poHandleGradient)
                                           + compMarginStyleStr(oRecord.poHandleMargin));
    return strSheet;
}
