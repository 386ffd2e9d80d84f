// Recipes of the pages: framed panels, the Home page's title buttons and links, the GPS
// panels, the vessel drawing, the Other Vessels tables and the label recipes.

#include "theme/recipes/ObjPalette.h"
#include "theme/recipes/ObjPaletteSupport.h"
#include "theme/recipes/ThemeFont.h"
#include "widgets/QtObjPalette.h"

using namespace ObjPaletteSupport;

namespace {

// The table background of the black tone; not an entry of the colour table.
constexpr uint32_t TABLE_BACKGROUND_BLACK = 0x404040;

// Shared by the label recipes below, which differ only in colour, size and weight. The colour is
// read now, so a label must have its recipe applied again to pick up a changed colour table.
void installThemeLabel(QWidget* poWidget, RESOURCE_COLOR_S eText, int16_t iPixelSize, uint32_t uiWeight)
{
    WIDGET_FONT oFont = themeFont(iPixelSize, uiWeight);
    installLabel(poWidget, eText, &oFont);
}

// Returns a bare declaration without selector or braces, so it can stand inside a rule's body or
// be joined to other bare declarations. The colours left at their defaults write nothing.
QString backgroundOnly(RESOURCE_COLOR_S eBackground)
{
    SWidgetColor oColor;
    oColor.uiBackgroundColor = color(eBackground);
    return QtObjPalette::compColorStyleStr(&oColor);
}

// The framed panels select themselves by name, so the frame does not spread to the widgets
// inside. An unnamed panel gets a generated name: an empty selector would make Qt drop the
// whole sheet. strState is a pseudo-state after the name, such as ":hover".
QString compPanelRule(const QString& strName, const QByteArray& strState, const QString& strBody)
{
    // The type stays empty, so the name alone selects the panel, whatever its widget class.
    return QtObjPalette::compSelectorStyleSheet(strName, QByteArray(), QByteArray(), strState, false, strBody);
}

// The frame is the same for all panels, a 2-pixel line with radius 5; only the background varies.
// Callers pass a name from ensureObjectName, so it is not empty.
QString compFramedPanelRule(const QString& strName, RESOURCE_COLOR_S eBackground)
{
    const WIDGET_BORDER_LINE oLine = {2, WG_BORDER_EDGE_SOLID, color(COLOR_SKY_BLUE)};
    const WIDGET_BORDER_RADIUS oRadius = {5, -1, -1, -1, -1};
    return compPanelRule(strName, QByteArray(),
                         backgroundOnly(eBackground) + QtObjPalette::compBorderLineStyleStr(&oLine)
                             + QtObjPalette::compBorderRadiusStyleStr(&oRadius));
}

// A panel that changes its background under the mouse.
void installHoverPanel(QWidget* poWidget, RESOURCE_COLOR_S eBackground, RESOURCE_COLOR_S eHover)
{
    // Checked here because install, which ignores null, is not used: the name has to be fetched
    // from the widget before the sheet can be composed.
    if (!poWidget)
        return;
    const QString strName = QtObjPalette::ensureObjectName(poWidget);
    // Both rules go into one sheet, since a second setStyleSheet would replace the first. The
    // hover rule names only the background; line and radius still come from the framed rule, which
    // also matches under the mouse.
    poWidget->setStyleSheet(compFramedPanelRule(strName, eBackground)
                            + compPanelRule(strName, ":hover", backgroundOnly(eHover)));
}

} // namespace

void ObjPalette::setGroupStyle(QWidget* poWidget, bool bHover)
{
    // With hover the panel rests on COLOR_GRAY_ECECEC and turns cream under the mouse; without it
    // the panel is cream all the time. The first branch leaves the null check to
    // installHoverPanel.
    if (bHover) {
        installHoverPanel(poWidget, COLOR_GRAY_ECECEC, COLOR_CREAM);
    } else if (poWidget) {
        poWidget->setStyleSheet(compFramedPanelRule(QtObjPalette::ensureObjectName(poWidget), COLOR_CREAM));
    }
}

void ObjPalette::setHomeSatelliteGroupStyle(QWidget* poWidget)
{
    installHoverPanel(poWidget, COLOR_GRAY_282828, COLOR_GRAY_505050);
}

void ObjPalette::setSatelliteStatusStyle(QWidget* poWidget)
{
    if (!poWidget)
        return;
    SWidgetColor oLabelColor = {color(COLOR_WHITE)};
    const WIDGET_FONT oLabelFont = themeFont(14, 4);
    // The label rule reaches every label inside the panel.
    const QString strLabels =
        QtObjPalette::compSelectorStyleSheet(QString(), "QLabel", QByteArray(), QByteArray(), true,
                                             QtObjPalette::compColorStyleStr(&oLabelColor)
                                                 + QtObjPalette::compFontStyleStr(&oLabelFont));
    // The panel rule matches by name and does not style the labels, hence the separate label rule
    // in the same sheet.
    poWidget->setStyleSheet(compFramedPanelRule(QtObjPalette::ensureObjectName(poWidget), COLOR_GRAY_282828)
                            + strLabels);
}

void ObjPalette::setHomeTitleStyle(QWidget* poWidget)
{
    const SWidgetColor oColor = {color(COLOR_WHITE)};
    const SWidgetGradientColor oGradient = verticalGradient(
        {{0.0f, color(COLOR_DIM_GRAY)}, {0.5f, color(COLOR_BLACK)}, {1.0f, color(COLOR_DIM_GRAY)}});
    const WIDGET_BORDER_LINE oLine = {1, WG_BORDER_EDGE_SOLID, color(COLOR_SILVER)};
    // Only the bottom-right corner is rounded, towards the panel's content.
    const WIDGET_BORDER_RADIUS oRadius = {-1, 0, 0, 20, 0};
    // No right edge: the button joins the panel there.
    const WIDGET_BORDER_SIDES oSides = {-1, -1, 0, -1, WG_VALUE_NONE, 0};
    const WIDGET_FONT oFont = themeFont(14, 7);
    const WIDGET_BORDER_LINE oNoOutline = {0, WG_BORDER_EDGE_NONE, WG_COLOR_NONE};

    // The checked rule lists only what changes: text, background and a line of width 0. Font,
    // corner and outline carry over from the normal rule, which matches a checked button too.
    const SWidgetColor oCheckedColor = {color(COLOR_BLACK), color(COLOR_CREAM)};
    const WIDGET_BORDER_LINE oCheckedLine = {0, WG_BORDER_EDGE_SOLID, color(COLOR_SILVER)};

    // The order inside the rule counts, because a later declaration wins: the line sets all four
    // edges, then the sides take the right one away. Swapped, the line would bring the right edge
    // back.
    install(poWidget,
            QStringLiteral("QPushButton {") + QtObjPalette::compColorStyleStr(&oColor)
                + QtObjPalette::compGradientColorStyleStr(&oGradient) + QtObjPalette::compBorderLineStyleStr(&oLine)
                + QtObjPalette::compBorderRadiusStyleStr(&oRadius) + QtObjPalette::compBorderSidesStyleStr(&oSides)
                + QtObjPalette::compFontStyleStr(&oFont) + QtObjPalette::compOutlineLineStyleStr(&oNoOutline)
                + QStringLiteral("}")
                + QtObjPalette::compSelectorStyleSheet(QString(), "QPushButton", QByteArray(), ":checked", false,
                                                       QtObjPalette::compColorStyleStr(&oCheckedColor)
                                                           + QtObjPalette::compBorderLineStyleStr(&oCheckedLine)));
}

void ObjPalette::setHomeMoreLabelStyle(QWidget* poWidget)
{
    installThemeLabel(poWidget, COLOR_DODGER_BLUE, 14, 7);
}

void ObjPalette::setAdvencedCfgMoreLabelStyle(QWidget* poWidget)
{
    installThemeLabel(poWidget, COLOR_CYAN, 14, 7);
}

void ObjPalette::setConfigVslDimStyle(QWidget* poWidget)
{
    install(poWidget, centredPicture(imagePath(libraryImage()->getVesselPath())));
}

void ObjPalette::setNormalTitleStyle(QWidget* poWidget)
{
    installThemeLabel(poWidget, COLOR_BLACK, 14, 7);
}

void ObjPalette::setBoldTextStyle(QWidget* poWidget, bool bBlack)
{
    // The weight is the same 7 as in setNormalTitleStyle; what differs is the size, 16 instead of
    // 14, and the choice of white text.
    installThemeLabel(poWidget, bBlack ? COLOR_BLACK : COLOR_WHITE, 16, 7);
}

void ObjPalette::setSatelliteMapStyle(QWidget* poWidget)
{
    // Bare declarations without a selector, which Qt applies to the widget and to its children as
    // well.
    install(poWidget, QStringLiteral("border: none;") + backgroundOnly(COLOR_GRAY_282828));
}

void ObjPalette::setOtherVesselStyle(QWidget* poWidget, const QString& strName, WG_COLOR_TONE_S eTone)
{
    SWidgetColor oTableColor = {color(COLOR_BLACK), color(COLOR_WHITE), WG_COLOR_NONE, WG_COLOR_NONE,
                                color(COLOR_GRAY_ECECEC)};
    WIDGET_BORDER_LINE oTableLine = {1, WG_BORDER_EDGE_SOLID, color(COLOR_BLACK)};
    WIDGET_BORDER_RADIUS oTableRadius = {0, -1, -1, -1, -1};
    // Holds the address of oTableLine, not a copy, so the width set to 0 for the black tone below
    // still reaches the table.
    WIDGET_BORDER oTableBorder = {&oTableLine, &oTableRadius};
    WIDGET_SIZE oSectionSize = {0, 24};
    SWidgetColor oSectionColor = {color(COLOR_BLACK), color(COLOR_CREAM)};
    // Only this tone is tested; gray and navy, for example, get the white look.
    if (eTone == WG_COLOR_TONE_BLACK) {
        oTableColor.uiColor = color(COLOR_WHITE);
        // A fixed value, so unlike the colours around it this background does not follow the
        // colour table.
        oTableColor.uiBackgroundColor = TABLE_BACKGROUND_BLACK;
        oTableColor.uiAlternateBackgroundColor = color(COLOR_GRAY_505050);
        oTableLine.iWidth = 0;
        oSectionColor = {color(COLOR_WHITE), color(COLOR_BLACK)};
    }

    const LibraryImage* poImages = libraryImage();
    const WIDGET_TABLE_VIEW oTable = {&oTableColor, nullptr, &oTableBorder};
    const WIDGET_HEADER_VIEW oHeader = {&oSectionSize, &oSectionColor, imagePath(poImages->getHeaderViewPath(0, 0)),
                                        imagePath(poImages->getHeaderViewPath(0, 1))};
    // Table and header rules are joined into one sheet because installing them one after the other
    // would keep only the header's. The true asks for descendant rules, which style the tables
    // inside the widget.
    install(poWidget, QtObjPalette::compTableViewStyleSheet(strName, oTable, true)
                          + QtObjPalette::compHeaderViewStyleSheet(strName, oHeader, true));
}

void ObjPalette::setConntStatusLabelStyle(QWidget* poWidget, bool bAlert)
{
    // Each call replaces the whole sheet, so calling again with the other bAlert value switches
    // between red and black with nothing to undo.
    installThemeLabel(poWidget, bAlert ? COLOR_RED : COLOR_BLACK, 14, 4);
}

void ObjPalette::setAboutSoftwareNameLabelStyle(QWidget* poWidget)
{
    installThemeLabel(poWidget, COLOR_BLACK, 16, 7);
}

void ObjPalette::setAboutSoftwareVersionLabelStyle(QWidget* poWidget)
{
    // Smaller and with a lower weight than the software name: 12 and 4 against 16 and 7.
    installThemeLabel(poWidget, COLOR_BLACK, 12, 4);
}

void ObjPalette::setReportStatusStyle(QWidget* poWidget)
{
    // The report-status pictures are set as pixmaps; the widget keeps its sheet.
    Q_UNUSED(poWidget);
}
