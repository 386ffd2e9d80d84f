/*
 * Opens a separate top-level panel of item buttons and closes it on a second click, a focus loss
 * or a press elsewhere. A click signals signalMenuUpdate before the panel is sized and shown, so
 * direct receivers can still change the items. Item clicks pass through the signal mapper, which
 * turns the button into an index for onMenuItemClick(). While the panel is open an
 * application-wide event filter is installed; menuDrop() and menuCollect() switch it on and off.
 */
#include "widgets/WgDropMenu.h"

#include "widgets/QtObjPalette.h"
#include "widgets/WgBox.h"

#include <QApplication>
#include <QButtonGroup>
#include <QApplicationStateChangeEvent>
#include <QSignalMapper>
#include <QVBoxLayout>

WgDropMenu::WgDropMenu(int iItemCount, int iItemWidth, int iItemHeight, QWidget* poParent)
    : QPushButton(poParent),
      m_iMenuItemCount(iItemCount)
{
    // A top-level panel of its own, so it can stand outside the button's window.
    m_poMenuPanel = new WgBox(nullptr, 0, 1.0, false);
    m_poMenuPanel->setWindowFlags(m_poMenuPanel->windowFlags() | Qt::ToolTip);
    setCursor(Qt::PointingHandCursor);
    initial(iItemCount, iItemWidth, iItemHeight);
    connect(this, &QPushButton::clicked, this, &WgDropMenu::onClick);
    connect(m_poMenuPanel, &WgBox::signalFocusOut, this, &WgDropMenu::onMenuFocusOut);
    setStyleSheetDefault();
}

WgDropMenu::~WgDropMenu()
{
    disconnect();
    // The filter comes off first because it asks the panel whether it is visible. The panel has no
    // parent and is deleted here; its layout, item buttons and button group are its children and
    // go with it.
    watchApplication(false);
    delete m_poMenuPanel;
}

void WgDropMenu::initial(int iItemCount, int iItemWidth, int iItemHeight)
{
    auto* poLayout = new QVBoxLayout(m_poMenuPanel);
    poLayout->setContentsMargins(1, 1, 1, 1);
    poLayout->setSpacing(0);
    m_poButtonGroup = new QButtonGroup(m_poMenuPanel);

    // One button at a time, so the panel deletes each of them on its own.
    for (int i = 0; i < iItemCount; ++i) {
        auto* poItem = new QPushButton();
        poItem->setObjectName(QStringLiteral("menu%1").arg(i));
        if (iItemWidth != 0)
            poItem->setFixedWidth(iItemWidth);
        if (iItemHeight != 0)
            poItem->setFixedHeight(iItemHeight);
        m_poMenuItems.append(poItem);
    }

    m_poSignalMapper = new QSignalMapper(this);
    connect(m_poSignalMapper, &QSignalMapper::mappedInt, this, &WgDropMenu::onMenuItemClick);

    for (int i = 0; i < m_poMenuItems.size(); ++i) {
        QPushButton* poItem = m_poMenuItems[i];
        connect(poItem, &QPushButton::clicked, m_poSignalMapper, qOverload<>(&QSignalMapper::map));
        // The mapped number equals the position in m_poMenuItems: the third button maps to 2 and
        // is named menu2.
        m_poSignalMapper->setMapping(poItem, i);
        poItem->setParent(m_poMenuPanel);
        poItem->setCheckable(true);
        poItem->setCursor(Qt::PointingHandCursor);
        // A button group is exclusive by default, so checking one item unchecks the previous one.
        m_poButtonGroup->addButton(poItem);
        poLayout->addWidget(poItem);
    }
}

void WgDropMenu::setStyleSheetDefault()
{
    SWidgetColor oBtnColor = {0xFFFFFF, 0x000000};
    SWidgetGradientColor oGradient;
    oGradient.fY2 = 1.0f;
    oGradient.iStopCount = 2;
    oGradient.fStopPos[0] = 0.0f;
    oGradient.uiStopColor[0] = 0x808080;
    oGradient.fStopPos[1] = 1.0f;
    oGradient.uiStopColor[1] = 0x505050;
    WIDGET_BORDER_LINE oLine = {1, WG_BORDER_EDGE_SOLID, 0xA9A9A9};
    WIDGET_BORDER_RADIUS oRadius = {0, -1, -1, -1, -1};
    WIDGET_BORDER oBorder = {&oLine, &oRadius};
    WIDGET_BORDER_LINE oOutlineLine = {0, 0, WG_COLOR_NONE};
    WIDGET_OUTLINE oOutline = {&oOutlineLine};
    // The records hold addresses of locals, so the style text must be built before this function
    // returns.
    WIDGET_DROP_MENU_BTN oBtn = {&oBtnColor, &oGradient, &oBorder, &oOutline, QString()};
    setStyleSheet(QtObjPalette::getDropMenuBtnStyleSheet(oBtn));

    SWidgetColor oNormal = {0x282828, 0xC0C0C0};
    SWidgetColor oChecked = {0xFFFFFF, 0x808080};
    SWidgetColor oHover = {0xFFFFFF, 0x6495ED};
    SWidgetColor oHoverChecked = {0xFFFFFF, 0x6495ED};
    WIDGET_FONT oFont = {12, 7, "arial"};
    WIDGET_BORDER_LINE oItemLine = {0, WG_BORDER_EDGE_SOLID, 0x505050};
    WIDGET_DROP_MENU_ITEM oItem = {&oNormal, &oChecked, &oHover, &oHoverChecked, &oFont, &oItemLine};
    // The panel is a window without a parent and does not inherit the button's sheet. Set on the
    // panel, the item sheet reaches the item buttons as its children.
    m_poMenuPanel->setStyleSheet(QtObjPalette::getDropMenuItemStyleSheet(oItem));
}

void WgDropMenu::onClick()
{
    if (isMenuDrop()) {
        menuCollect();
        return;
    }
    emit signalMenuUpdate();
    menuDrop();
}

void WgDropMenu::menuDrop()
{
    // The height is needed for the position, so sizing comes before the move. With the button's
    // corner at (300, 500) and a panel 120 high, the panel goes to (299, 380) and ends at the
    // button's top edge.
    m_poMenuPanel->adjustSize();
    const QPoint oCorner = mapToGlobal(QPoint(0, 0));
    m_poMenuPanel->move(oCorner.x() - 1, oCorner.y() - m_poMenuPanel->height());
    m_poMenuPanel->show();
    m_poMenuPanel->setFocus(Qt::OtherFocusReason);
    // Watching starts after show(), since the filter switches itself off when it sees an event
    // while the panel is hidden.
    watchApplication(true);
}

void WgDropMenu::menuCollect()
{
    // Calling this with the panel already closed changes nothing, which event() relies on.
    watchApplication(false);
    m_poMenuPanel->hide();
}

bool WgDropMenu::isMenuDrop() const
{
    return m_poMenuPanel->isVisible();
}

void WgDropMenu::onMenuFocusOut()
{
    if (isMenuDrop())
        menuCollect();
}

void WgDropMenu::onMenuItemClick(int iIndex)
{
    if (iIndex < 0 || iIndex >= m_poMenuItems.size())
        return;
    // The item is checked and its text copied before the signal, so receivers find the button up
    // to date.
    setMenuItem(iIndex);
    emit signalMenuItemClick(iIndex);
}

void WgDropMenu::setMenuItem(int iIndex)
{
    QPushButton* poItem = menuItem(iIndex);
    if (!poItem)
        return;
    setText(poItem->text());
    // setChecked() does not emit clicked, so the mapper is not triggered from here.
    poItem->setChecked(true);
}

void WgDropMenu::refresh()
{
    // Changes the size alone; the position is worked out again at the next menuDrop().
    m_poMenuPanel->adjustSize();
}

void WgDropMenu::visibleAllMenuItem()
{
    for (QPushButton* poItem : qAsConst(m_poMenuItems))
        poItem->setVisible(true);
}

// Hidden items take no room in the layout, so the panel shrinks at the next adjustSize().
void WgDropMenu::hideAllMenuItem()
{
    for (QPushButton* poItem : qAsConst(m_poMenuItems))
        poItem->setVisible(false);
}

QPushButton* WgDropMenu::menuItem(int iIndex) const
{
    return (iIndex >= 0 && iIndex < m_poMenuItems.size()) ? m_poMenuItems[iIndex] : nullptr;
}

bool WgDropMenu::event(QEvent* poEvent)
{
    // The panel is a window of its own and would stay on screen when the button disappears.
    if (poEvent->type() == QEvent::Hide || poEvent->type() == QEvent::Close)
        menuCollect();
    return QWidget::event(poEvent);
}

bool WgDropMenu::isInsideMenu(const QWidget* poWidget) const
{
    // isAncestorOf() does not count the widget itself, hence the separate test. The button counts
    // as inside so that a press on it leaves the panel open and the following click closes it;
    // otherwise that click would open it again.
    return poWidget == this || isAncestorOf(poWidget) || poWidget->window() == m_poMenuPanel;
}

bool WgDropMenu::eventFilter(QObject* poWatched, QEvent* poEvent)
{
    // An application filter also sees objects that are not widgets, so the type is tested before
    // the cast.
    const bool bOutsidePress = poEvent->type() == QEvent::MouseButtonPress && poWatched->isWidgetType()
                               && !isInsideMenu(static_cast<QWidget*>(poWatched));
    const bool bInactive = poEvent->type() == QEvent::ApplicationStateChange
                           && static_cast<QApplicationStateChangeEvent*>(poEvent)->applicationState()
                                  != Qt::ApplicationActive;
    if (!isMenuDrop())
        watchApplication(false);  // hidden some other way: stop watching
    else if (bOutsidePress || bInactive)
        onMenuFocusOut();
    // The event is watched, not consumed: a press that closes the panel still reaches its target.
    return QPushButton::eventFilter(poWatched, poEvent);
}

void WgDropMenu::watchApplication(bool bWatch)
{
    // The flag keeps installing and removing in pairs. Without an application object nothing is
    // done and the flag keeps its value.
    if (bWatch == m_bWatchingApplication || !qApp)
        return;
    if (bWatch)
        qApp->installEventFilter(this);
    else
        qApp->removeEventFilter(this);
    m_bWatchingApplication = bWatch;
}
