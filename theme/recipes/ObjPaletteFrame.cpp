// Recipes of the window frame: title-bar logo and title, the help and About buttons, the
// window controls, plain icon widgets and the page menu.

#include "theme/recipes/ObjPalette.h"
#include "theme/recipes/ObjPaletteSupport.h"
#include "theme/recipes/ThemeFont.h"
#include "widgets/QtObjPalette.h"

using namespace ObjPaletteSupport;

namespace {

// The title-bar function buttons: square corners, the picture, the same picture under the
// mouse, and a press that moves it down by one pixel.
QString compThemeFunSheet(int iThemeFun)
{
    const QString strPicture = centredPicture(imagePath(libraryImage()->getThemeFunPath(iThemeFun)));
    const WIDGET_BORDER_RADIUS oSquare = {-1, 0, 0, 0, 0};
    const WIDGET_PADDING oPressed = {-1, 1, -1, -1};
    return QStringLiteral("QToolButton {") + QtObjPalette::compBorderRadiusStyleStr(&oSquare) + strPicture
           + QStringLiteral("}")
           + QtObjPalette::compSelectorStyleSheet(QString(), "QToolButton", QByteArray(), ":hover", false, strPicture)
           + QStringLiteral("QToolButton:pressed {") + QtObjPalette::compPaddingStyleStr(&oPressed)
           + QStringLiteral("}");
}

// Entries of the ThemeFun pictures (0 is the plain help mark).
constexpr int THEME_FUN_ABOUT = 1;
constexpr int THEME_FUN_BOOK = 2;

} // namespace

void ObjPalette::setRedLabelStyle(QWidget* poWidget)
{
    installLabel(poWidget, COLOR_RED, nullptr);
}

void ObjPalette::setAboutIconStyle(QWidget* poWidget)
{
    install(poWidget, compThemeFunSheet(THEME_FUN_ABOUT));
}

void ObjPalette::setHelpIconStyle(QWidget* poWidget)
{
    // The manual's button shows the book.
    install(poWidget, compThemeFunSheet(THEME_FUN_BOOK));
}

void ObjPalette::setBorderTitleStyle(QWidget* poLogo, QWidget* poTitle)
{
    install(poLogo, QStringLiteral("border: none;"));
    WIDGET_FONT oFont = themeFont(14, 7);
    installLabel(poTitle, COLOR_GRAY_282828, &oFont);
}

void ObjPalette::setWidgetIconStyle(QWidget* poWidget, const QString& strPath)
{
    const SWidgetColor oNoColor;
    install(poWidget, QStringLiteral("QWidget {") + QtObjPalette::compColorStyleStr(&oNoColor) + centredPicture(strPath)
                          + QStringLiteral("border: none;") + QStringLiteral("}"));
}

void ObjPalette::setWinCtrlIconStyle(QWidget* poWidget, unsigned int uiBackground, ResourceImage::WG_WINCTRL_S eWhich)
{
    const LibraryImage* poImages = libraryImage();
    const QString strNormal = imagePath(poImages->getWinCtrlPath(0, eWhich, 0));
    const QString strHover = imagePath(poImages->getWinCtrlPath(0, eWhich, ResourceImage::STATE_HOVER));
    // One record for both rules: without a colour neither rule writes a background.
    SWidgetColor oColor;
    oColor.uiBackgroundColor = uiBackground;
    const QString strColor = QtObjPalette::compColorStyleStr(&oColor);
    install(poWidget, QStringLiteral("QWidget {") + strColor + centredPicture(strNormal) + QStringLiteral("border: none;")
                          + QStringLiteral("}") + QStringLiteral("QWidget:hover {") + strColor
                          + centredPicture(strHover) + QStringLiteral("}"));
}

void ObjPalette::setMainMenuStyle(QWidget* poWidget, const QString& strPath)
{
    install(poWidget, compMenuStyle(QString(), strPath));
}

QString ObjPalette::compMenuStyle(const QString& strName, const QString& strPath)
{
    const QByteArray strType("QToolButton");

    SWidgetColor oColor = {color(COLOR_DARK_GRAY)};
    // The stops stand as the menu has always had them, 0.5, 1.0, 0.5: Qt takes them in that order.
    const SWidgetGradientColor oGradient = verticalGradient(
        {{0.5f, color(COLOR_GRAY_505050)}, {1.0f, color(COLOR_BLACK)}, {0.5f, color(COLOR_GRAY_505050)}});
    const WIDGET_FONT oFont = themeFont(15, 9);
    const WIDGET_BORDER_LINE oLine = {1, WG_BORDER_EDGE_SOLID, color(COLOR_WHITE)};
    // The bottom edge keeps the white line.
    const WIDGET_BORDER_SIDES oSides = {1, 5, 1, -1, WG_BORDER_EDGE_SOLID, color(COLOR_GRAY)};
    const QString strNormal = QtObjPalette::compColorStyleStr(&oColor) + QtObjPalette::compGradientColorStyleStr(&oGradient)
                              + QtObjPalette::compFontStyleStr(&oFont) + QtObjPalette::compBorderLineStyleStr(&oLine)
                              + QtObjPalette::compBorderSidesStyleStr(&oSides);

    const SWidgetColor oCheckedColor = {color(COLOR_DARK_SLATE_BLUE), color(COLOR_WHITE)};
    const WIDGET_BORDER_SIDES oCheckedSides = {-1, 5, -1, -1, WG_BORDER_EDGE_SOLID, color(COLOR_DARK_SLATE_BLUE)};
    const QString strChecked =
        QtObjPalette::compColorStyleStr(&oCheckedColor) + QtObjPalette::compBorderSidesStyleStr(&oCheckedSides);

    QString strSheet = QtObjPalette::compSelectorStyleSheet(strName, strType, QByteArray(), QByteArray(), true, strNormal)
                       + QtObjPalette::compSelectorStyleSheet(strName, strType, QByteArray(), ":checked", true, strChecked);
    if (!strPath.isEmpty()) {
        strSheet += QtObjPalette::compSelectorStyleSheet(strName, strType, QByteArray(), QByteArray(), true,
                                                         centredPicture(strPath));
    }
    return strSheet;
}
