/*
 * Keeps an on/off state and shows it through the order of two widgets and one of two stored style
 * sheets. Clicks on either part arrive at onTrigger, and setActive serves program code; both end
 * in setSwitch, which alone changes the state and refreshes the view. Style setters only store
 * text, so a new sheet shows at the next setSwitch.
 */
#include "widgets/WgSelectorSwitch.h"

#include "widgets/QtObjPalette.h"
#include "widgets/WgLabel.h"

#include <QHBoxLayout>
#include <QPushButton>

WgSelectorSwitch::WgSelectorSwitch(QWidget* poParent)
    : QFrame(poParent)
{
    m_poLayout = new QHBoxLayout();
    m_poSwitchBtn = new QPushButton();
    m_poCaption = new WgLabel();

    // Both sheets must exist before the setSwitch call at the end applies the off one.
    setSwitchStyleScriptDefault(true);
    setSwitchStyleScriptDefault(false);

    connect(m_poSwitchBtn, &QPushButton::clicked, this, &WgSelectorSwitch::onTrigger);
    connect(m_poCaption, &WgLabel::signalClicked, this, &WgSelectorSwitch::onTrigger);

    setContentsMargins(0, 0, 0, 0);
    m_poLayout->setContentsMargins(0, 0, 0, 0);
    m_poLayout->setSpacing(0);

    m_poSwitchBtn->setFixedWidth(18);
    m_poSwitchBtn->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
    m_poSwitchBtn->setCursor(Qt::PointingHandCursor);

    m_poCaption->setAlignment(Qt::AlignCenter);
    m_poCaption->setContentsMargins(6, 0, 6, 0);
    m_poCaption->setCursor(Qt::PointingHandCursor);

    // Installs the row, which makes the two parts children of the switch.
    setSwitch(false, false);
}

WgSelectorSwitch::~WgSelectorSwitch()
{
    // Deleting a child removes it from its parent and its row, so the base destructor finds
    // nothing left to delete twice.
    delete m_poCaption;
    delete m_poSwitchBtn;
    delete m_poLayout;
}

void WgSelectorSwitch::setSwitch(bool bToggle, bool bNotify)
{
    if (bToggle)
        m_bActive = !m_bActive;
    switchBtnLayout();
    // Applied even without a flip, which is how a replaced or cleared sheet takes effect.
    setStyleSheet(m_bActive ? m_strOnStyleScript : m_strOffStyleScript);
    // True only on the first call, from the constructor; afterwards the row is already installed.
    if (layout() != m_poLayout)
        setLayout(m_poLayout);
    // Comes last, so a connected slot reads the new state and finds the view already updated.
    if (bNotify)
        emit signalClick();
}

void WgSelectorSwitch::onTrigger()
{
    setSwitch(true, true);
}

void WgSelectorSwitch::setActive(bool bActive)
{
    setSwitch(bActive != m_bActive, false);
}

void WgSelectorSwitch::switchBtnLayout()
{
    // Adding a widget that is already in the row moves it to the end.
    auto placeInOrder = [this](QWidget* poFirst, QWidget* poSecond) {
        // removeWidget only takes the widget out of the row; it stays a child of the switch and is
        // not deleted.
        m_poLayout->removeWidget(poFirst);
        m_poLayout->addWidget(poFirst);
        m_poLayout->removeWidget(poSecond);
        m_poLayout->addWidget(poSecond);
    };
    // The button leads when it sits on the left while off, or on the right while on.
    bool bButtonFirst = false;
    if (m_eSwitchBtnSide == SELECTOR_SWITCH_SIDE_LEFT)
        bButtonFirst = !m_bActive;
    else if (m_eSwitchBtnSide == SELECTOR_SWITCH_SIDE_RIGHT)
        bButtonFirst = m_bActive;
    else
        return;
    if (bButtonFirst)
        placeInOrder(m_poSwitchBtn, m_poCaption);
    else
        placeInOrder(m_poCaption, m_poSwitchBtn);
}

void WgSelectorSwitch::setSwitchStyleScript(bool bOn, WIDGET_SELECTOR_SWITCH& oRecord)
{
    // The record is turned into text right here, so its parts need to live only for this call.
    const QString strSheet = QtObjPalette::getSelectorSwitchStyleSheet(oRecord);
    if (bOn)
        m_strOnStyleScript = strSheet;
    else
        m_strOffStyleScript = strSheet;
}

void WgSelectorSwitch::setSwitchStyleScriptDefault(bool bOn)
{
    // Text colour first, then background: blue on white when on, black on grey when off.
    SWidgetColor oFrameColor = bOn ? SWidgetColor{0x0000FF, 0xFFFFFF} : SWidgetColor{0x000000, 0xA9A9A9};
    SWidgetColor oDisabledColor = {0x808080, 0xFFFBF0};
    WIDGET_BORDER_LINE oLine = {1, WG_BORDER_EDGE_SOLID, 0x000000};
    // One radius of 3 for all corners; the -1 entries leave out the single-corner properties.
    WIDGET_BORDER_RADIUS oRadius = {3, -1, -1, -1, -1};
    WIDGET_BORDER oBorder = {&oLine, &oRadius};
    // The -1 leaves the pixel size out, and weight 7 stands for 700.
    WIDGET_FONT oFont = {-1, 7, "arial"};
    SWidgetColor oKnobColor = bOn ? SWidgetColor{0xFFFFFF, 0x1E90FF} : SWidgetColor{0xFFFFFF, 0x333333};
    WIDGET_SELECTOR_SWITCH oRecord = {&oFrameColor, &oDisabledColor, &oBorder, &oFont, &oKnobColor};
    setSwitchStyleScript(bOn, oRecord);
}

void WgSelectorSwitch::clearStyleScript()
{
    m_strOnStyleScript.clear();
    m_strOffStyleScript.clear();
}

void WgSelectorSwitch::setCaption(const QString& strText)
{
    m_poCaption->setText(strText);
}

void WgSelectorSwitch::setSwitchBtnText(const QString& strText)
{
    m_poSwitchBtn->setText(strText);
}

void WgSelectorSwitch::setSwitchBtnVisible(bool bVisible)
{
    // A hidden button leaves the caption to do the toggling.
    m_poSwitchBtn->setVisible(bVisible);
}
