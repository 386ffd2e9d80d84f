/*
 * Lays two child labels over the edit field. AffixesLabel fits each label to its text and the
 * edit's height and returns the top position; the horizontal place is worked out here from the
 * sizes at the time of the call.
 */
#include "widgets/WgLineEditAffixes.h"

#include "widgets/AffixesLabel.h"

#include <QLabel>

namespace {
constexpr int kPrefixLeft = 8;
constexpr int kPostfixRightGap = 6;
}

WgLineEditAffixes::WgLineEditAffixes(QWidget* poParent)
    : QLineEdit(poParent),
      m_poPrefixLabel(new QLabel(this)),
      m_poPostfixLabel(new QLabel(this))
{
    setStyleSheetDefault();
}

WgLineEditAffixes::~WgLineEditAffixes() = default;

void WgLineEditAffixes::updatePrefixDisp(const char* pcText)
{
    const int iTop = AffixesLabel::fit(m_poPrefixLabel, QByteArray(pcText ? pcText : ""), height());
    m_poPrefixLabel->move(kPrefixLeft, iTop);
    // Typed text is pushed right by the prefix's width, so this must follow the fit that sets that
    // width.
    setTextMargins(m_poPrefixLabel->width(), 0, 0, 0);
}

void WgLineEditAffixes::updatePostfixDisp(const char* pcText)
{
    const int iTop = AffixesLabel::fit(m_poPostfixLabel, QByteArray(pcText ? pcText : ""), height());
    // Right-aligned: an edit 200 wide with a label of 30 puts it at 164.
    m_poPostfixLabel->move(width() - m_poPostfixLabel->width() - kPostfixRightGap, iTop);
}

void WgLineEditAffixes::setSizePolicyAndParent(QWidget* poParent, QSizePolicy::Policy eHorizontal,
                                               QSizePolicy::Policy eVertical, int iHorizontalStretch,
                                               int iVerticalStretch)
{
    // A change of parent hides a widget in Qt, so it has to be shown again afterwards.
    setParent(poParent);
    setSizePolicy(AffixesLabel::sizePolicy(eHorizontal, eVertical, iHorizontalStretch, iVerticalStretch));
}

void WgLineEditAffixes::setStyleSheetDefault()
{
    setStyleSheet(AffixesLabel::defaultStyleSheet());
}
