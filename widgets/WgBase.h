#pragma once
// The common part of the frameless surfaces: background colour, window opacity, a rounded
// border with the window cut to the same shape, and a fade in or out. A mix-in that serves
// one host widget; the host owns everything it creates.

#include <QColor>
#include <QRegion>

class QGridLayout;
class QPropertyAnimation;
class QWidget;

class WgBase
{
public:
    // Leaves the host hidden with a grey filled background; with bGrid the host gets a grid layout.
    WgBase(QWidget* poHost, int iCornerRadius, bool bGrid);
    WgBase(const WgBase&) = delete;
    WgBase& operator=(const WgBase&) = delete;

    void setBackgroundColor(const QColor& oColor);
    // Takes effect at the next paint.
    void setBorderCornerRadius(int iRadius) { m_iBorderCornerRadius = iRadius; }
    // The host's window opacity; only a top-level window shows it.
    void setBackgroundAlpha(float fAlpha);
    void setBackgroundTranslucent(bool bTranslucent);

    // The rounded rectangle one pixel inside the host.
    QRegion getRegion() const;
    // Cuts the host to getRegion().
    void updateMask();
    // Rebuilds the mask, then fills the rounded rectangle with the background colour.
    void paintBorder();
    // Fades the window opacity in (0 to 1) or out (1 to 0); neither shows nor hides the host.
    void showAnimation(bool bShow);

    QColor backgroundColor() const { return m_oBackgroundColor; }
    int borderCornerRadius() const { return m_iBorderCornerRadius; }
    QGridLayout* gridLayout() const { return m_poGridLayout; }
    QPropertyAnimation* animation() const { return m_poAnimation; }

protected:
    QWidget* m_poHost = nullptr;
    QGridLayout* m_poGridLayout = nullptr;
    QColor m_oBackgroundColor;
    int m_iBorderCornerRadius = 0;
    QPropertyAnimation* m_poAnimation = nullptr;
};
