#pragma once
// A line edit with a fixed prefix label at its left and a postfix label at its right, inside
// the edit field (for example a unit after a number).

#include <QLineEdit>
#include <QSizePolicy>

class QLabel;

class WgLineEditAffixes : public QLineEdit
{
    Q_OBJECT

public:
    explicit WgLineEditAffixes(QWidget* poParent = nullptr);
    ~WgLineEditAffixes() override;

    // Latin-1 texts; null reads as empty. The label keeps its place when the edit is resized.
    void updatePrefixDisp(const char* pcText);
    void updatePostfixDisp(const char* pcText);
    void setSizePolicyAndParent(QWidget* poParent, QSizePolicy::Policy eHorizontal, QSizePolicy::Policy eVertical,
                                int iHorizontalStretch, int iVerticalStretch);
    void setStyleSheetDefault();

    QLabel* prefixLabel() const { return m_poPrefixLabel; }
    QLabel* postfixLabel() const { return m_poPostfixLabel; }

private:
    QLabel* m_poPrefixLabel = nullptr;   // child of the edit
    QLabel* m_poPostfixLabel = nullptr;  // child of the edit
};
