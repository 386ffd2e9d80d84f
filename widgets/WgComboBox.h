#pragma once
// A combo box that signals just before its list pops up, so its owner can refill the list.

#include <QComboBox>

class WgComboBox : public QComboBox
{
    Q_OBJECT

public:
    explicit WgComboBox(QWidget* poParent = nullptr);

    // Signals first; receivers on this thread have finished before the list opens.
    void showPopup() override;

signals:
    void signalShowPopup();
};
