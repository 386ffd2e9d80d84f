#pragma once
// A graphics effect that draws a blurred, coloured glow around its source.

#include <QColor>
#include <QGraphicsEffect>

class ObjGlowGraphEffect : public QGraphicsEffect
{
    Q_OBJECT

public:
    explicit ObjGlowGraphEffect(QObject* poParent = nullptr);

    void setRadius(int iRadius);
    int radius() const { return iRadius; }
    void setGlowColor(const QColor& oColor);
    QColor color() const { return glowColor; }

    // The source's rectangle grown by the radius on every side, so the glow is never cut.
    QRectF boundingRectFor(const QRectF& oRect) const override;

protected:
    void draw(QPainter* poPainter) override;
    void sourceChanged(ChangeFlags eFlags) override;

private:
    int iRadius = 0;
    QColor glowColor = QColor(255, 255, 255, 255);
};
