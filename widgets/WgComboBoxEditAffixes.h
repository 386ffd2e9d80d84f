#pragma once
// A combo box of preset values whose last item stands for a value of the user's own: choosing
// it makes the box editable, fills the edit with the stored custom text under a validator and
// a placeholder, and shows a prefix and a postfix label inside the edit.

#include <QByteArray>
#include <QComboBox>
#include <QPointer>
#include <QRegExp>
#include <QSizePolicy>
#include <QString>

class QLabel;
class QLineEdit;
class QRegExpValidator;

class WgComboBoxEditAffixes : public QComboBox
{
    Q_OBJECT

public:
    explicit WgComboBoxEditAffixes(QWidget* poParent = nullptr);
    ~WgComboBoxEditAffixes() override;

    // Stores the text; with bApply also selects the last item and shows the text in the edit.
    void setCustomText(const QString& strText, bool bApply);
    // Selects the item whose user data equals the text, silently; otherwise shows it as custom text.
    void setText(const char* pcText);
    void setEditRule(const QRegExp& oRule);
    void setPlaceholder(const QString& strText) { m_strPlaceholder = strText; }
    void setPrefixValue(const char* pcText) { m_strPrefix = pcText; }
    void setPostfixValue(const char* pcText) { m_strPostfix = pcText; }
    void updateAffixesDisp();
    void setSizePolicyAndParent(QWidget* poParent, QSizePolicy::Policy eHorizontal, QSizePolicy::Policy eVertical,
                                int iHorizontalStretch, int iVerticalStretch);
    void setStyleSheetDefault();

    QString customText() const { return m_strCustomText; }
    QLabel* prefixLabel() const { return m_poPrefixLabel; }
    QLabel* postfixLabel() const { return m_poPostfixLabel; }

private slots:
    void onIndexChanged(int iIdx);
    void onSelected(int iIdx);

private:
    // With no items the index -1 counts as the last, as for setText without items.
    bool isLastIndex(int iIdx) const { return iIdx == count() - 1; }

    // Guarded: the combo box replaces its line edit each time it stops and starts being
    // editable, and the labels go with the edit they were made on.
    QPointer<QLineEdit> m_poLineEdit;
    QPointer<QLabel> m_poPrefixLabel;
    QPointer<QLabel> m_poPostfixLabel;
    QRegExpValidator* m_poValidator = nullptr;  // owned
    QString m_strCustomText;
    QString m_strPlaceholder;
    QByteArray m_strPrefix;   // Latin-1
    QByteArray m_strPostfix;  // Latin-1
};
