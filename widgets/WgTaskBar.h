#pragma once
// A progress bar used as a stepper: a press in its left half lowers the value, one in its right
// half raises it, by a fine step within the edge zone at either end and a coarse step elsewhere.

#include <QProgressBar>

class WgTaskBar : public QProgressBar
{
    Q_OBJECT

public:
    explicit WgTaskBar(QWidget* poParent = nullptr);

    void setSpaceValue(short sFineStep, short sCoarseStep, short sEdgeZone);
    void setStyleSheetDefault();

    // The signed step a press at x gives on a bar of that width (the middle pixel lowers).
    static int stepAt(int iX, int iWidth, int iFineStep, int iCoarseStep, int iEdgeZone);

signals:
    void subClicked();
    void addClicked();

protected:
    // Steps within the range and signals even when the value is already at its end.
    void mousePressEvent(QMouseEvent* poEvent) override;

private:
    short m_sFineStep = 1;
    short m_sCoarseStep = 10;
    short m_sEdgeZone = 32;
};
