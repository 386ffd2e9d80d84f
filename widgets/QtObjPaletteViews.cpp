// Sheets of table and header views, tab widgets, group boxes and line frames.

#include "widgets/QtObjPalette.h"

// Joins the colour, font and border fragments into one rule body. The sub-control and state
// arguments stay empty, so the rule addresses the view itself and not a part of it.
QString QtObjPalette::compTableViewStyleSheet(const QString& strName, const WIDGET_TABLE_VIEW& oRecord, bool bDescendant)
{
    return compSelectorStyleSheet(strName, "QTableView", QByteArray(), QByteArray(), bDescendant,
                                  compColorStyleStr(oRecord.poColor) + compFontStyleStr(oRecord.poFont)
                                      + compBorderStyleStr(oRecord.poBorder));
}

// Builds three separate rules and appends them, since a Qt style sheet addresses the header's
// cells and its two sort arrows as different sub-controls. The arrows take an image and nothing
// else.
QString QtObjPalette::compHeaderViewStyleSheet(const QString& strName, const WIDGET_HEADER_VIEW& oRecord,
                                               bool bDescendant)
{
    const QByteArray strType("QHeaderView");
    QString strSheet;
    strSheet += compSelectorStyleSheet(strName, strType, "::section", QByteArray(), bDescendant,
                                       compSizeStyleStr(oRecord.poSectionSize) + compColorStyleStr(oRecord.poColor));
    strSheet += compSelectorStyleSheet(strName, strType, "::up-arrow", QByteArray(), bDescendant,
                                       compImageStyleStr(oRecord.strUpArrowImage));
    strSheet += compSelectorStyleSheet(strName, strType, "::down-arrow", QByteArray(), bDescendant,
                                       compImageStyleStr(oRecord.strDownArrowImage));
    return strSheet;
}

QString QtObjPalette::compTabWidgetStyleSheet(const QString& strName, const WIDGET_TAB_WIDGET& oRecord, bool bDescendant)
{
    // Without a tab part the tab rules are still written, with empty bodies.
    const WIDGET_TAB oNoTab;
    // Binding a reference to either the caller's part or the local empty one lets the rules below
    // read oTab without a null test. The empty part must stay a local of this function, because
    // oTab may refer to it until the return.
    const WIDGET_TAB& oTab = oRecord.poTab ? *oRecord.poTab : oNoTab;
    QString strSheet;
    strSheet += compSelectorStyleSheet(strName, "QTabWidget", "::pane", QByteArray(), bDescendant,
                                       compBorderSidesStyleStr(oRecord.poPaneSides));
    // The pane is a sub-control of QTabWidget, but the tabs belong to the QTabBar inside it, hence
    // the change of type name.
    strSheet += compSelectorStyleSheet(strName, "QTabBar", "::tab", QByteArray(), bDescendant,
                                       compSizeStyleStr(oTab.poSize) + compFontStyleStr(oTab.poFont)
                                           + compColorStyleStr(oTab.poColor) + compBorderSidesStyleStr(oTab.poSides));
    // Size and font are left out here: a selected tab also matches the plain ::tab rule above and
    // takes them from there, while the :selected rule overrides colour and sides.
    strSheet += compSelectorStyleSheet(strName, "QTabBar", "::tab", ":selected", bDescendant,
                                       compColorStyleStr(oTab.poSelectedColor)
                                           + compBorderSidesStyleStr(oTab.poSelectedSides));
    return strSheet;
}

QString QtObjPalette::compGroupBoxStyleSheet(const QString& strName, const WIDGET_GROUP_BOX& oRecord, bool bDescendant)
{
    const QByteArray strType("QGroupBox");
    // A record without a border yields null for both parts, which go on to the fragment helpers as
    // they are.
    const WIDGET_BORDER_LINE* poLine = oRecord.poBorder ? oRecord.poBorder->poLine : nullptr;
    const WIDGET_BORDER_RADIUS* poRadius = oRecord.poBorder ? oRecord.poBorder->poRadius : nullptr;
    // The title repeats the box's body.
    const QString strBody = compColorStyleStr(oRecord.poColor) + compBorderLineStyleStr(poLine)
                            + compBorderRadiusStyleStr(poRadius) + compMarginStyleStr(oRecord.poMargin);
    return compSelectorStyleSheet(strName, strType, QByteArray(), QByteArray(), bDescendant, strBody)
           + compSelectorStyleSheet(strName, strType, "::title", QByteArray(), bDescendant, strBody);
}

QString QtObjPalette::compLineStyleSheet(const QString& strName, const SWidgetColor& oColor, bool bDescendant,
                                         WG_LINE_DIRECTION_S eDirection)
{
    // An attribute selector on the frame shape: the rule holds only while the frame is that line.
    QByteArray strShape;
    // In Qt, 4 is the value of QFrame::HLine and 5 that of QFrame::VLine. With another direction
    // strShape stays empty, so the rule is not tied to a frame shape.
    if (eDirection == WG_LINE_DIRECTION_HORIZONTAL)
        strShape = "[frameShape=\"4\"] ";
    else if (eDirection == WG_LINE_DIRECTION_VERTICAL)
        strShape = "[frameShape=\"5\"] ";
    return compSelectorStyleSheet(strName, "QFrame", strShape, QByteArray(), bDescendant, compColorStyleStr(&oColor));
}
