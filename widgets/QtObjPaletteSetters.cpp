// Setters of the composer that act on a widget: palette, attributes, icons and record sheets.
// Each sheet is built whole and replaces whatever sheet the widget had.

#include "widgets/QtObjPalette.h"

#include <QAbstractButton>
#include <QIcon>
#include <QLabel>
#include <QPalette>
#include <QPixmap>
#include <QTabWidget>
#include <QWidget>

// A rule needs a name: without one the selector would be empty (" {...}", which Qt rejects
// as a whole) or a bare type that also reaches the children. The widget's address keeps the
// name unique among living widgets without any state in the composer.
QString QtObjPalette::ensureObjectName(QWidget* poWidget)
{
    // An existing name is kept, since other code may look the widget up by it. A generated name is
    // the address in hexadecimal: a widget at 0x7f10 becomes "wgStyled_7f10". It stays on the
    // widget, so later calls find and reuse it.
    if (poWidget->objectName().isEmpty()) {
        poWidget->setObjectName(QStringLiteral("wgStyled_%1")
                                    .arg(reinterpret_cast<quintptr>(poWidget), 0, 16));
    }
    return poWidget->objectName();
}

// Common path of the setters that take a cover value. The body must be bare declarations without a
// selector, because the selector is chosen here. As the sheet is replaced, a colour set first and
// a font set second do not add up: only the font remains. Use setWidgetBaseStyle to set several
// parts at once.
void QtObjPalette::setCoverStyleSheet(QWidget* poWidget, const QString& strBody, STYLE_SHEET_COVER eCover)
{
    if (!poWidget)
        return;
    // Declarations without a selector reach the widget and all its children, so no name is needed
    // and none is assigned.
    if (eCover == STYLE_SHEET_COVER_ALL) {
        poWidget->setStyleSheet(strBody);
        return;
    }
    // The sheet is tied to the object name, so renaming the widget afterwards detaches it.
    // STYLE_SHEET_COVER_SELF stops at the widget; other values reaching this point include its
    // descendants.
    poWidget->setStyleSheet(compSelectorStyleSheet(ensureObjectName(poWidget), QByteArray(), QByteArray(),
                                                   QByteArray(), eCover != STYLE_SHEET_COVER_SELF, strBody));
}

void QtObjPalette::setWidgetBackground(QWidget* poWidget, const QColor& oColor, bool bKeepAutoFill)
{
    if (!poWidget)
        return;
    // Works on a copy of the palette, so the other roles keep their values. The brush is set for
    // all colour groups, so the background stays the same when the widget is inactive or disabled.
    QPalette oPalette = poWidget->palette();
    oPalette.setBrush(QPalette::All, QPalette::Window, QBrush(oColor, Qt::SolidPattern));
    poWidget->setPalette(oPalette);
    // A child widget paints its Window brush only with auto fill on. With bKeepAutoFill the flag
    // is left as it was, so the new colour may stay invisible until the caller turns it on.
    if (!bKeepAutoFill)
        poWidget->setAutoFillBackground(true);
}

void QtObjPalette::setWidgetTransparent(QWidget* poWidget)
{
    if (!poWidget)
        return;
    poWidget->setAttribute(Qt::WA_TranslucentBackground);
    poWidget->setAutoFillBackground(true);
    poWidget->setAttribute(Qt::WA_NoSystemBackground);
}

void QtObjPalette::setWidgetBtnIcon(QAbstractButton* poButton, const QString& strPath)
{
    if (!poButton)
        return;
    // The icon size is taken from the image, so it is shown at its own size instead of the style's
    // default. If the file cannot be loaded the pixmap is null and the size becomes 0 by 0.
    const QPixmap oPixmap(strPath);
    poButton->setIcon(QIcon(oPixmap));
    poButton->setIconSize(oPixmap.size());
}

void QtObjPalette::setWidgetLblIcon(QLabel* poLabel, const QString& strPath)
{
    if (!poLabel)
        return;
    // Setting a pixmap replaces any text the label showed. The resize must follow it, because
    // adjustSize works from the current content.
    poLabel->setPixmap(QPixmap(strPath));
    poLabel->adjustSize();
}

void QtObjPalette::setWidgetBaseStyle(QWidget* poWidget, const WIDGET_STYLE& oStyle, STYLE_SHEET_COVER eCover)
{
    // Colour, font and border go into one body, since separate setter calls would each overwrite
    // the previous sheet.
    const QString strBody =
        compColorStyleStr(oStyle.poColor) + compFontStyleStr(oStyle.poFont) + compBorderStyleStr(oStyle.poBorder);
    setCoverStyleSheet(poWidget, strBody, eCover);
}

void QtObjPalette::setWidgetColorStyle(QWidget* poWidget, const SWidgetColor& oColor, STYLE_SHEET_COVER eCover)
{
    setCoverStyleSheet(poWidget, compColorStyleStr(&oColor), eCover);
}

void QtObjPalette::setWidgetFontStyle(QWidget* poWidget, const WIDGET_FONT& oFont, STYLE_SHEET_COVER eCover)
{
    setCoverStyleSheet(poWidget, compFontStyleStr(&oFont), eCover);
}

void QtObjPalette::setWidgetBorderStyle(QWidget* poWidget, const WIDGET_BORDER& oBorder, STYLE_SHEET_COVER eCover)
{
    setCoverStyleSheet(poWidget, compBorderStyleStr(&oBorder), eCover);
}

void QtObjPalette::setWidgetGradientColorStyle(QWidget* poWidget, const SWidgetGradientColor& oGradient,
                                               STYLE_SHEET_COVER eCover)
{
    setCoverStyleSheet(poWidget, compGradientColorStyleStr(&oGradient), eCover);
}

void QtObjPalette::setWidgetTransparentStyle(QWidget* poWidget, STYLE_SHEET_COVER eCover)
{
    const QString strBody = QStringLiteral("border: none;") + QStringLiteral("background-color: transparent;");
    setCoverStyleSheet(poWidget, strBody, eCover);
}

void QtObjPalette::setLabelStyle(QWidget* poWidget, const WIDGET_LABEL& oLabel)
{
    if (!poWidget)
        return;
    // Sets bare declarations, so the label's children are covered too and no object name is
    // assigned. compLabelStyleSheet is the variant bound to a name.
    poWidget->setStyleSheet(compColorStyleStr(oLabel.poColor) + compFontStyleStr(oLabel.poFont));
}

void QtObjPalette::setCheckBoxStyle(QWidget* poWidget, const WIDGET_CHECK_BOX& oCheckBox)
{
    if (!poWidget)
        return;
    QString strSheet;
    // Selects by type, so check boxes inside the widget are styled as well. Only colours and
    // indicator images are written; font, outline and the disabled colour are handled by
    // compCheckBoxStyleSheet.
    strSheet += QLatin1String("QCheckBox {") + compColorStyleStr(oCheckBox.poColor) + QLatin1Char('}');
    strSheet += QLatin1String("QCheckBox::indicator:checked {") + compColorStyleStr(oCheckBox.poCheckedColor)
                + compImageStyleStr(oCheckBox.strCheckedImage) + QLatin1Char('}');
    strSheet += QLatin1String("QCheckBox::indicator:unchecked {") + compColorStyleStr(oCheckBox.poUncheckedColor)
                + compImageStyleStr(oCheckBox.strUncheckedImage) + QLatin1Char('}');
    poWidget->setStyleSheet(strSheet);
}

QString QtObjPalette::compTabWidgetNoFrameStyleSheet()
{
    // Drops the frame around the pages and shrinks the tabs to zero height, which hides the tab
    // bar without removing it. The pages remain, so code can still switch between them through the
    // current index.
    return QStringLiteral("QTabWidget::pane {") + QStringLiteral("border: none;") + QStringLiteral("}")
           + QStringLiteral("QTabBar::tab {") + QStringLiteral("height: 0px; top: 0px; border: 0px")
           + QStringLiteral("}");
}

void QtObjPalette::setTabWidgetNoFrameStyle(QTabWidget* poTabWidget)
{
    if (!poTabWidget)
        return;
    poTabWidget->setStyleSheet(compTabWidgetNoFrameStyleSheet());
}
