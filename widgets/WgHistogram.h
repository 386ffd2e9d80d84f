#pragma once
// The bar chart of satellite signal-to-noise ratios: one bar per satellite with its number
// under it, the value written into the top of each bar of 10 or more, a value scale with five
// ticks at the left, and the axis titles. It repaints only when its owner asks.

#include "theme/LibraryColor.h"

#include <QColor>
#include <QList>
#include <QRect>
#include <QString>
#include <QWidget>

class QPainter;
class QPaintDevice;

struct SHistogramItem {
    QString strName;   // label under the bar
    double dValue = 0.0;
    QColor oColor;     // fill and outline
    QRect oRect;       // written by every paint; the value and name passes read it
};

// The chart's own copy of the colour table, with the two colours it draws in.
class CHistogramColor : public ResourceColor
{
public:
    CHistogramColor();
    ~CHistogramColor() override;

    void setColorBrill(COLOR_BRILL_M eBrill) override;

    QColor m_oAxisColor;  // axes, ticks, scale labels and titles
    QColor m_oTextColor;  // the values written into the bars

private:
    void updateColors();
};

class WgHistogram : public QWidget
{
    Q_OBJECT

public:
    // The scale's top before any setMaxValue.
    static constexpr double kDefaultMaxValue = 50.0;

    explicit WgHistogram(QWidget* poParent = nullptr);
    ~WgHistogram() override;

    // None of these repaints; the owner does after changing the bars.
    void setMaxValue(unsigned int uiMax) { m_dMaxValue = uiMax; }
    void clear() { m_oItems.clear(); }
    // Replaces the bar at iIndex when there is one, else appends (a negative index too).
    void addItem(const QString& strName, double dValue, const QColor& oColor, int iIndex);
    void switchColorBrill(COLOR_BRILL_M eBrill) { m_oHistogramColor.setColorBrill(eBrill); }

    double maxValue() const { return m_dMaxValue; }
    const QList<SHistogramItem>& items() const { return m_oItems; }
    const CHistogramColor& colors() const { return m_oHistogramColor; }

    // Draws the whole chart at the device's size.
    void paint(QPaintDevice* poDevice);

    // ---- Layout, in device pixels, shared by paint and the tests ----
    // Bar width: (W - 50) / (2n - 1), at most 64 and never below 0.
    static int barWidth(int iWidth, int iCount);
    // Bar i of n; height 0 when the maximum is 0 or below.
    static QRect barRect(int iWidth, int iHeight, double dMax, int iCount, int iIndex, double dValue);
    // The 16 x 16 box of a bar's value: its top no lower than H - 48, centred on the bar.
    static QRect valueRect(int iHeight, const QRect& oBar);
    // The 16 x 16 box of a bar's name, right under the baseline.
    static QRect nameRect(int iHeight, const QRect& oBar);
    // Tick i (0 at the top) of five.
    static int tickY(int iHeight, int iTick);
    static QRect tickLabelRect(int iHeight, int iTick);
    static QRect zeroLabelRect(int iHeight);
    // General format, up to six significant digits: 45, 37.5.
    static QString valueText(double dValue);

protected:
    void paintEvent(QPaintEvent* poEvent) override;

private:
    void drawPillars(QPaintDevice* poDevice, QPainter& oPainter);
    void drawText(QPaintDevice* poDevice, QPainter& oPainter);
    void drawAxis(QPaintDevice* poDevice, QPainter& oPainter);
    void drawXScale(QPaintDevice* poDevice, QPainter& oPainter);
    void drawYScale(QPaintDevice* poDevice, QPainter& oPainter);
    bool hasScale() const { return m_dMaxValue > 0.0; }

    double m_dMaxValue = kDefaultMaxValue;
    QList<SHistogramItem> m_oItems;
    CHistogramColor m_oHistogramColor;
};
