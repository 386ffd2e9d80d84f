#pragma once
// An on/off switch: a narrow switch button and a caption in a row. A click on either toggles
// it; the two change places so that the button slides to the other end, and the switch takes
// the sheet of its new state.

#include "widgets/WidgetStyle.h"

#include <QFrame>
#include <QString>

class QHBoxLayout;
class QPushButton;
class WgLabel;

enum SELECTOR_SWITCH_SIDE : int {
    SELECTOR_SWITCH_SIDE_LEFT = 0,
    SELECTOR_SWITCH_SIDE_RIGHT = 1,
};

class WgSelectorSwitch : public QFrame
{
    Q_OBJECT

public:
    explicit WgSelectorSwitch(QWidget* poParent = nullptr);
    ~WgSelectorSwitch() override;

    // Flips the state when bToggle, places the parts, applies the sheet of the state, and
    // signals when bNotify.
    void setSwitch(bool bToggle, bool bNotify);
    // Goes to the wanted state without signalling; parts and sheet are refreshed anyway.
    void setActive(bool bActive);
    bool isActive() const { return m_bActive; }

    void setSwitchStyleScript(bool bOn, WIDGET_SELECTOR_SWITCH& oRecord);
    void setSwitchStyleScriptDefault(bool bOn);
    void setOnStyleScript(const QString& strScript) { m_strOnStyleScript = strScript; }
    void setOffStyleScript(const QString& strScript) { m_strOffStyleScript = strScript; }
    void clearStyleScript();

    void setCaption(const QString& strText);
    void setSwitchBtnText(const QString& strText);
    void setSwitchBtnVisible(bool bVisible);
    // Where the switch button sits while off; shows at the next switch, setActive or click.
    void setSwitchBtnSide(SELECTOR_SWITCH_SIDE eSide) { m_eSwitchBtnSide = eSide; }

    QPushButton* switchButton() const { return m_poSwitchBtn; }
    WgLabel* caption() const { return m_poCaption; }
    QString onStyleScript() const { return m_strOnStyleScript; }
    QString offStyleScript() const { return m_strOffStyleScript; }

signals:
    void signalClick();

public slots:
    void onTrigger();

private:
    void switchBtnLayout();

    QHBoxLayout* m_poLayout = nullptr;
    QPushButton* m_poSwitchBtn = nullptr;
    WgLabel* m_poCaption = nullptr;
    QString m_strOnStyleScript;
    QString m_strOffStyleScript;
    bool m_bActive = false;
    SELECTOR_SWITCH_SIDE m_eSwitchBtnSide = SELECTOR_SWITCH_SIDE_LEFT;
};
