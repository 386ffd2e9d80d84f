/*
 * Switches between a fixed list and an editable field as the current index reaches or leaves the
 * last item. Both slots lead to setCustomText(), which prepares the line edit and then has
 * updateAffixesDisp() place the labels. Code that selects an item itself blocks signals, so the
 * index slot does not run in the middle of it. The setters for rule, placeholder and affixes just
 * store their values until then.
 */
#include "widgets/WgComboBoxEditAffixes.h"

#include "widgets/AffixesLabel.h"

#include <QLabel>
#include <QLineEdit>
#include <QRegExpValidator>
#include <cstring>

namespace {
// Room the postfix leaves for the drop-down arrow.
constexpr int kArrowRoom = 31;
}

WgComboBoxEditAffixes::WgComboBoxEditAffixes(QWidget* poParent)
    : QComboBox(poParent)
{
    connect(this, qOverload<int>(&QComboBox::currentIndexChanged), this, &WgComboBoxEditAffixes::onIndexChanged);
    // currentIndexChanged stays silent when the current item is chosen again, whereas activated
    // still fires; the second slot covers that case.
    connect(this, qOverload<int>(&QComboBox::activated), this, &WgComboBoxEditAffixes::onSelected);
    setStyleSheetDefault();
}

WgComboBoxEditAffixes::~WgComboBoxEditAffixes()
{
    // The validator is created without a parent, so nothing else deletes it.
    delete m_poValidator;
}

void WgComboBoxEditAffixes::onIndexChanged(int iIdx)
{
    const bool bCustom = isLastIndex(iIdx);
    setEditable(bCustom);
    if (bCustom)
        setCustomText(m_strCustomText, true);
}

void WgComboBoxEditAffixes::onSelected(int iIdx)
{
    // Puts the stored text back after the user chose the last item anew.
    if (isLastIndex(iIdx) && isEditable())
        setCustomText(m_strCustomText, true);
}

void WgComboBoxEditAffixes::setCustomText(const QString& strText, bool bApply)
{
    m_strCustomText = strText;
    if (!bApply)
        return;
    // Must come first, because lineEdit() returns null while the box is not editable.
    setEditable(true);
    const bool bWasBlocked = blockSignals(true);
    setCurrentIndex(count() - 1);
    setCompleter(nullptr);
    lineEdit()->setValidator(m_poValidator);
    lineEdit()->setPlaceholderText(m_strPlaceholder);
    // Has to follow setCurrentIndex(), which puts the item's own text into the edit.
    setEditText(m_strCustomText);
    blockSignals(bWasBlocked);
    updateAffixesDisp();
}

void WgComboBoxEditAffixes::setText(const char* pcText)
{
    if (count() == 0) {
        setCustomText(QString::fromLocal8Bit(pcText), true);
        return;
    }
    bool bMatched = false;
    for (int i = 0; i < count(); ++i) {
        // Compares local 8-bit bytes, so pcText must not be null. With duplicate user data the
        // first item wins.
        if (std::strcmp(itemData(i, Qt::UserRole).toString().toLocal8Bit().constData(), pcText) == 0) {
            const bool bWasBlocked = blockSignals(true);
            setCurrentIndex(i);
            blockSignals(bWasBlocked);
            bMatched = true;
            break;
        }
    }
    setEditable(!bMatched);
    // After a match an existing custom text is kept; an empty one takes the matched value, which
    // the edit then offers when the last item is chosen.
    if (!bMatched)
        setCustomText(QString::fromLocal8Bit(pcText), true);
    else if (m_strCustomText.isEmpty())
        m_strCustomText = QString::fromLocal8Bit(pcText);
}

void WgComboBoxEditAffixes::setEditRule(const QRegExp& oRule)
{
    delete m_poValidator;
    m_poValidator = new QRegExpValidator(oRule, nullptr);
}

void WgComboBoxEditAffixes::updateAffixesDisp()
{
    QLineEdit* poEdit = lineEdit();
    if (!isEditable() || !poEdit)
        return;
    // Labels made on an earlier line edit cannot serve the new one, so they are dropped and made
    // afresh below.
    if (m_poLineEdit != poEdit) {
        m_poPrefixLabel = nullptr;
        m_poPostfixLabel = nullptr;
        m_poLineEdit = poEdit;
    }
    if (!m_poPrefixLabel && !m_strPrefix.isEmpty()) {
        m_poPrefixLabel = new QLabel(poEdit);
        m_poPrefixLabel->show();
    }
    if (!m_poPostfixLabel && !m_strPostfix.isEmpty()) {
        m_poPostfixLabel = new QLabel(poEdit);
        m_poPostfixLabel->show();
    }
    if (m_poPrefixLabel) {
        m_poPrefixLabel->move(0, AffixesLabel::fit(m_poPrefixLabel, m_strPrefix, height()));
        // The prefix width becomes the left text margin, so typed text starts behind the label.
        poEdit->setTextMargins(m_poPrefixLabel->width(), 0, 0, 0);
    }
    if (m_poPostfixLabel) {
        const int iTop = AffixesLabel::fit(m_poPostfixLabel, m_strPostfix, height());
        // In a box 200 wide, a postfix 30 wide starts at 200 - 30 - 31 = 139.
        m_poPostfixLabel->move(width() - m_poPostfixLabel->width() - kArrowRoom, iTop);
    }
}

void WgComboBoxEditAffixes::setSizePolicyAndParent(QWidget* poParent, QSizePolicy::Policy eHorizontal,
                                                   QSizePolicy::Policy eVertical, int iHorizontalStretch,
                                                   int iVerticalStretch)
{
    // Qt hides a widget when its parent changes, so a visible box has to be shown again
    // afterwards.
    setParent(poParent);
    setSizePolicy(AffixesLabel::sizePolicy(eHorizontal, eVertical, iHorizontalStretch, iVerticalStretch));
}

void WgComboBoxEditAffixes::setStyleSheetDefault()
{
    setStyleSheet(AffixesLabel::defaultStyleSheet());
}
