#pragma once
// A large coloured text with a soft coloured glow around its letters that signals a click.

#include "widgets/ObjGlowGraphEffect.h"
#include "widgets/WgLabel.h"

#include <QHBoxLayout>
#include <QWidget>

class WgGlowLabel : public QWidget
{
    Q_OBJECT

public:
    explicit WgGlowLabel(QWidget* poParent = nullptr);
    ~WgGlowLabel() override;

    // Radius in pixels, colour 0xRRGGBB, always opaque.
    void setGlowEffect(int iRadius, unsigned int uiColor);
    void setLabelText(const QString& strText);
    void setStyleSheetDefault();

    WgLabel* label() { return &m_oLabel; }
    const ObjGlowGraphEffect& effect() const { return m_oEffect; }

signals:
    void clicked();

protected:
    // A press beside the text; one on the text arrives through the label's own signal.
    void mousePressEvent(QMouseEvent* poEvent) override;

private slots:
    void onClicked();

private:
    // Held by value in this order, so they go in reverse: the effect first, which takes
    // itself off the label, then the layout, then the label.
    WgLabel m_oLabel;
    QHBoxLayout m_oLayout;
    ObjGlowGraphEffect m_oEffect;
};
