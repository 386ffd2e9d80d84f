#pragma once
// QtObjPalette: the style-sheet composer. Static operations only, no state.
//
// Sheet text is built by concatenation and never parsed: a declaration is the property, a
// colon, the value and a semicolon with no blank after the colon (a few fixed fragments such
// as "border: none;" keep theirs); a rule is the selector, " {", the declarations and "}";
// nothing stands between declarations or rules. Colours are "#" and six lower-case hex digits.

#include "widgets/WidgetStyle.h"

#include <QByteArray>
#include <QColor>
#include <QString>

class QAbstractButton;
class QLabel;
class QTabWidget;
class QWidget;

class QtObjPalette
{
public:
    QtObjPalette() = delete;

    // ---- Words of the enumerations (empty for a value without a word) ----
    static QByteArray getWgBorderStyleStr(WG_BORDER_EDGE_S eStyle);
    static QString getWgAligStyleStr(WG_ALIGNMENT_S eAlign);
    static QString getWgPositionStyleStr(WG_ALIGN_POSITION_S ePosition);
    static QString getWgBoxModelStyleStr(WG_BOX_MODEL_SIDE eSide);

    // ---- Declaration builders: a null part gives empty text ----
    static QString compColorStyleStr(const SWidgetColor* poColor, bool bAlpha = false);
    static QString compFontStyleStr(const WIDGET_FONT* poFont);
    static QString compBorderStyleStr(const WIDGET_BORDER* poBorder);
    static QString compBorderLineStyleStr(const WIDGET_BORDER_LINE* poLine);
    static QString compBorderRadiusStyleStr(const WIDGET_BORDER_RADIUS* poRadius);
    static QString compBorderSidesStyleStr(const WIDGET_BORDER_SIDES* poSides);
    static QString compGradientColorStyleStr(const SWidgetGradientColor* poGradient);
    static QString compImageStyleStr(const QString& strPath);
    static QString compBackgroundImageStyleStr(const QString& strPath, WG_ALIGNMENT_S eAlignFirst,
                                               WG_ALIGNMENT_S eAlignSecond);
    static QString compSizeStyleStr(const WIDGET_SIZE* poSize);
    static QString compPaddingStyleStr(const WIDGET_PADDING* poPadding);
    static QString compMarginStyleStr(const WIDGET_MARGIN* poMargin);
    static QString compPositionStyleStr(const WIDGET_POSITION* poPosition);
    static QString compMinHeightStyleStr(int iHeight);
    static QString compTextAlignStyleStr(WG_ALIGNMENT_S eAlign);
    static QString compOutlineLineStyleStr(const WIDGET_BORDER_LINE* poLine);
    static QString compOutlineStyleStr(const WIDGET_OUTLINE* poOutline);

    // One rule. With bDescendant false the selector is type, "#name", sub-control, state;
    // with it true "#name", a blank, type, sub-control, state. No "#" for an empty name.
    static QString compSelectorStyleSheet(const QString& strName, const QByteArray& strType,
                                          const QByteArray& strSubControl, const QByteArray& strState,
                                          bool bDescendant, const QString& strBody);

    // ---- Setters that act on a widget ----
    // The widget's object name; an unnamed widget first gets a generated one ("wgStyled_" and
    // its address in hex), so that a rule can select it alone.
    static QString ensureObjectName(QWidget* poWidget);
    static void setWidgetBackground(QWidget* poWidget, const QColor& oColor, bool bKeepAutoFill);
    static void setWidgetTransparent(QWidget* poWidget);
    static void setWidgetBtnIcon(QAbstractButton* poButton, const QString& strPath);
    static void setWidgetLblIcon(QLabel* poLabel, const QString& strPath);
    static void setWidgetBaseStyle(QWidget* poWidget, const WIDGET_STYLE& oStyle, STYLE_SHEET_COVER eCover);
    static void setWidgetColorStyle(QWidget* poWidget, const SWidgetColor& oColor, STYLE_SHEET_COVER eCover);
    static void setWidgetFontStyle(QWidget* poWidget, const WIDGET_FONT& oFont, STYLE_SHEET_COVER eCover);
    static void setWidgetBorderStyle(QWidget* poWidget, const WIDGET_BORDER& oBorder, STYLE_SHEET_COVER eCover);
    static void setWidgetGradientColorStyle(QWidget* poWidget, const SWidgetGradientColor& oGradient, STYLE_SHEET_COVER eCover);
    static void setWidgetTransparentStyle(QWidget* poWidget, STYLE_SHEET_COVER eCover);
    static void setLabelStyle(QWidget* poWidget, const WIDGET_LABEL& oLabel);
    static void setCheckBoxStyle(QWidget* poWidget, const WIDGET_CHECK_BOX& oCheckBox);
    static void setTabWidgetNoFrameStyle(QTabWidget* poTabWidget);
    static QString compTabWidgetNoFrameStyleSheet();

    // ---- Sheets of the program's own widgets (type selectors only, no object name) ----
    static QString getSelectorSwitchStyleSheet(const WIDGET_SELECTOR_SWITCH& oRecord);
    static QString compSelectorSwitchStyleSheet(const WIDGET_SELECTOR_SWITCH& oRecord);
    static QString getComboSuitStyleSheet(const WIDGET_COMBO_SUIT& oRecord);
    static QString compComboSuitStyleSheet(const WIDGET_COMBO_SUIT& oRecord);
    static QString getDropMenuBtnStyleSheet(const WIDGET_DROP_MENU_BTN& oRecord);
    static QString compDropMenuBtnStyleSheet(const WIDGET_DROP_MENU_BTN& oRecord);
    static QString getDropMenuItemStyleSheet(const WIDGET_DROP_MENU_ITEM& oRecord);
    static QString compDropMenuItemStyleSheet(const WIDGET_DROP_MENU_ITEM& oRecord);
    static QString getGlowLabelStyleSheet(const WIDGET_GLOW_LABEL& oRecord);
    static QString compGlowLabelStyleSheet(const WIDGET_GLOW_LABEL& oRecord);
    static QString getAffixesLabelStyleSheet(const WIDGET_AFFIXES_LABEL& oRecord);
    static QString compAffixesLabelStyleSheet(const WIDGET_AFFIXES_LABEL& oRecord);
    static QString getTaskBarStyleSheet(const WIDGET_TASK_BAR& oRecord);
    static QString compTaskBarStyleSheet(const WIDGET_TASK_BAR& oRecord);

    // ---- Sheets of buttons and labels ----
    static QString compLabelStyleSheet(const QString& strName, const WIDGET_LABEL& oRecord, bool bDescendant);
    static QString compRadioBtnStyleSheet(const QString& strName, const WIDGET_RADIO_BUTTON& oRecord, bool bDescendant);
    static QString compPushButtonStyleSheet(const QString& strName, const WIDGET_PUSH_BTN& oRecord, bool bDescendant);
    static QString compToolButtonStyleSheet(const QString& strName, const WIDGET_TOOL_BTN& oRecord, bool bDescendant);
    static QString compCheckBoxStyleSheet(const QString& strName, const WIDGET_CHECK_BOX& oRecord, bool bDescendant);
    static QString compGroupButtonStyleSheet(const WIDGET_GROUP_BTN& oRecord);

    // ---- Sheets of input widgets ----
    static QString compSpinBoxStyleSheet(const QString& strName, const WIDGET_SPIN_BOX& oRecord, bool bDescendant,
                                         bool bHideButtons);
    static QString compComboBoxStyleSheet(const QString& strName, const WIDGET_COMBO_BOX& oRecord, bool bDescendant);
    static QString compEditStyleSheet(const QString& strName, const WIDGET_EDIT& oRecord, bool bDescendant,
                                      const char* szType);
    static QString compLineEditStyleSheet(const QString& strName, const WIDGET_EDIT& oRecord, bool bDescendant);
    static QString compTextEditStyleSheet(const QString& strName, const WIDGET_EDIT& oRecord, bool bDescendant);
    static QString compSliderStyleSheet(const QString& strName, const WIDGET_SLIDER& oRecord, bool bDescendant);

    // ---- Sheets of views and containers ----
    static QString compTableViewStyleSheet(const QString& strName, const WIDGET_TABLE_VIEW& oRecord, bool bDescendant);
    static QString compHeaderViewStyleSheet(const QString& strName, const WIDGET_HEADER_VIEW& oRecord, bool bDescendant);
    static QString compTabWidgetStyleSheet(const QString& strName, const WIDGET_TAB_WIDGET& oRecord, bool bDescendant);
    static QString compGroupBoxStyleSheet(const QString& strName, const WIDGET_GROUP_BOX& oRecord, bool bDescendant);
    static QString compLineStyleSheet(const QString& strName, const SWidgetColor& oColor, bool bDescendant,
                                      WG_LINE_DIRECTION_S eDirection);

private:
    // Replaces the widget's sheet with that of a record setter: the body alone for
    // STYLE_SHEET_COVER_ALL, else one rule for the widget's object name (generated first when
    // the widget has none). A null widget is ignored.
    static void setCoverStyleSheet(QWidget* poWidget, const QString& strBody, STYLE_SHEET_COVER eCover);
};
