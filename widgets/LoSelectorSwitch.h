#pragma once
// A horizontal layout on its parent that holds one selector switch.

#include <QHBoxLayout>

class WgSelectorSwitch;

class LoSelectorSwitch : public QHBoxLayout
{
    Q_OBJECT

public:
    explicit LoSelectorSwitch(QWidget* poParent);

    WgSelectorSwitch* selectorSwitch() const { return pSelectorSwitch; }

private:
    WgSelectorSwitch* pSelectorSwitch = nullptr;  // a Qt child of the parent widget
};
