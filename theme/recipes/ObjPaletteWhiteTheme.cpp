// The white theme, the base look of every form, and the setters that install one tone
// composer's sheet on one widget.

#include "theme/recipes/ObjPalette.h"
#include "theme/recipes/ObjPaletteSupport.h"
#include "widgets/CStyledItemDelegate.h"
#include "widgets/QtObjPalette.h"

#include <QAbstractItemView>
#include <QComboBox>

using namespace ObjPaletteSupport;

namespace {

// The combo boxes only refer to the delegate. QComboBox::setItemDelegate would delete the
// delegate it replaces, which may be another caller's member, so it goes onto the view, which
// deletes nothing; the combo box's own default delegate stays a child of its view.
void shareDelegate(QWidget* poForm, CStyledItemDelegate& oDelegate)
{
    const QList<QComboBox*> lstComboBoxes = poForm->findChildren<QComboBox*>();
    for (QComboBox* poComboBox : lstComboBoxes) {
        if (poComboBox->itemDelegate() != &oDelegate)
            poComboBox->view()->setItemDelegate(&oDelegate);
    }
}

} // namespace

void ObjPalette::setWhiteThemeWgsStyle(QWidget* poForm, CStyledItemDelegate& oDelegate)
{
    if (!poForm)
        return;
    shareDelegate(poForm, oDelegate);

    SWidgetColor oColor;
    oColor.uiBackgroundColor = color(COLOR_WHITE);
    const WIDGET_BORDER_LINE oFrame = {2, WG_BORDER_EDGE_SOLID, 0x808080};
    // The form's rule selects it by name; an unnamed form gets one, or the rule would have an
    // empty selector and Qt would drop the whole sheet.
    const QString strFormRule = QtObjPalette::compSelectorStyleSheet(
        QtObjPalette::ensureObjectName(poForm), QByteArray(), QByteArray(), QByteArray(), false,
        QtObjPalette::compColorStyleStr(&oColor) + QtObjPalette::compBorderLineStyleStr(&oFrame));
    poForm->setStyleSheet(strFormRule + compWhiteThemeWgsStyle());
}

QString ObjPalette::compWhiteThemeWgsStyle()
{
    const QString strAll;
    const bool bPlain = false;
    QString strSheet;
    strSheet += compLabelColorToneStyle(strAll, WG_COLOR_TONE_WHITE, bPlain);
    strSheet += compPushButtonColorToneStyle(strAll, WG_COLOR_TONE_WHITE, bPlain, 5);
    strSheet += compSpinBoxColorToneStyle(strAll, WG_COLOR_TONE_WHITE, bPlain, false);
    strSheet += compComboBoxColorToneStyle(strAll, WG_COLOR_TONE_WHITE, bPlain, 1);
    strSheet += compCheckBoxColorToneStyle(strAll, WG_COLOR_TONE_WHITE, bPlain);
    // Only vertical lines: horizontal ones keep their default look.
    strSheet += compLineColorToneStyle(strAll, WG_COLOR_TONE_NAVY, bPlain, WG_LINE_DIRECTION_VERTICAL);
    for (const char* szType : {"QLineEdit", "QTextEdit", "QDateEdit", "QTimeEdit"})
        strSheet += compEditColorToneStyle(strAll, WG_COLOR_TONE_WHITE, bPlain, szType);
    strSheet += compRadioBtnColorToneStyle(strAll, WG_COLOR_TONE_BLACK, bPlain);
    return strSheet;
}

void ObjPalette::setMainWidgetWhiteStyle(QWidget* poWidget)
{
    const WIDGET_SIZE oTabSize = {150, 30};
    install(poWidget, compTabWidgetColorToneStyle(QString(), WG_COLOR_TONE_WHITE, false, oTabSize)
                          + compPushButtonColorToneStyle(QString(), WG_COLOR_TONE_NAVY, true, 5));
}

void ObjPalette::setTextEditWhiteStyle(QWidget* poWidget)
{
    install(poWidget, compEditColorToneStyle(QString(), WG_COLOR_TONE_WHITE, false, "QTextEdit"));
}

void ObjPalette::setCornerTitleColorToneStyle(QWidget* poWidget, const QString& strName, WG_COLOR_TONE_S eTone)
{
    install(poWidget, compCornerShapeColorToneStyle(strName, eTone, false, true));
}

void ObjPalette::setPushBtnColorToneStyle(QWidget* poWidget, const QString& strName, WG_COLOR_TONE_S eTone)
{
    install(poWidget, compPushButtonColorToneStyle(strName, eTone, true, 5));
}

void ObjPalette::setSelectorSwitchColorToneStyle(QWidget* poWidget, const QString& strName, WG_COLOR_TONE_S eTone,
                                                 bool bOn)
{
    install(poWidget, compSelectorSwitchColorToneStyle(strName, eTone, bOn));
}
