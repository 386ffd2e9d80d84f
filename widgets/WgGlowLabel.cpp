/*
 * Wraps a label in a widget and lays a glow effect over it. Clicks reported by the label and
 * presses on the surrounding widget both leave as the same clicked() signal.
 */
#include "widgets/WgGlowLabel.h"

#include "widgets/QtObjPalette.h"

WgGlowLabel::WgGlowLabel(QWidget* poParent)
    : QWidget(poParent),
      m_oLabel(nullptr),
      m_oEffect(nullptr)
{
    m_oLayout.addWidget(&m_oLabel);
    m_oLayout.setContentsMargins(0, 0, 0, 0);
    setLayout(&m_oLayout);
    connect(&m_oLabel, &WgLabel::signalClicked, this, &WgGlowLabel::onClicked);
    setGlowEffect(16, 0xFF0000);
    setStyleSheetDefault();
}

WgGlowLabel::~WgGlowLabel() = default;

void WgGlowLabel::setGlowEffect(int iRadius, unsigned int uiColor)
{
    m_oEffect.setRadius(iRadius);
    // Setting the top byte makes the colour opaque: 0xFF0000 becomes 0xFFFF0000.
    m_oEffect.setGlowColor(QColor::fromRgb(uiColor | 0xFF000000u));
    m_oLabel.setGraphicsEffect(&m_oEffect);
}

void WgGlowLabel::setLabelText(const QString& strText)
{
    m_oLabel.setText(strText);
}

void WgGlowLabel::setStyleSheetDefault()
{
    SWidgetColor oColor = {0xFFFF00};
    WIDGET_FONT oFont = {20, 9, "arial"};
    WIDGET_PADDING oPadding = {10, -1, 10, -1};
    WIDGET_GLOW_LABEL oRecord = {&oColor, &oFont, &oPadding};
    setStyleSheet(QtObjPalette::getGlowLabelStyleSheet(oRecord));
}

// The event is not handed to QWidget, which would ignore it, so the press stops here and does not
// travel to the parent.
void WgGlowLabel::mousePressEvent(QMouseEvent* poEvent)
{
    Q_UNUSED(poEvent);
    emit clicked();
}

void WgGlowLabel::onClicked()
{
    emit clicked();
}
