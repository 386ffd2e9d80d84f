#pragma once

// Catches Qt's "Could not parse stylesheet" warnings. Qt drops a sheet it cannot parse as a
// whole and says so only in that warning, so a sheet test applies the sheet, polishes the
// widget and checks that none was caught:
//
//     StyleSheetWarnings oWarnings;
//     oWidget.setStyleSheet(strSheet);
//     oWidget.ensurePolished();
//     QVERIFY2(oWarnings.isEmpty(), qPrintable(oWarnings.text()));
//
// Create it inside a test function: QtTest installs its own message handler when the run
// starts, and a handler installed before that would never be called. Every message is still
// passed on to the handler that was there before. One at a time; header-only.

#include <QString>
#include <QStringList>
#include <QtGlobal>

class StyleSheetWarnings
{
public:
    StyleSheetWarnings()
    {
        Q_ASSERT(!s_poActive);
        s_poActive = this;
        m_pfnPrevious = qInstallMessageHandler(&StyleSheetWarnings::handle);
    }

    ~StyleSheetWarnings()
    {
        qInstallMessageHandler(m_pfnPrevious);
        s_poActive = nullptr;
    }

    StyleSheetWarnings(const StyleSheetWarnings&) = delete;
    StyleSheetWarnings& operator=(const StyleSheetWarnings&) = delete;

    void clear() { m_lstMessages.clear(); }
    bool isEmpty() const { return m_lstMessages.isEmpty(); }
    int count() const { return m_lstMessages.size(); }
    const QStringList& messages() const { return m_lstMessages; }
    QString text() const { return m_lstMessages.join(QLatin1Char('\n')); }

private:
    static void handle(QtMsgType eType, const QMessageLogContext& oContext, const QString& strMsg)
    {
        StyleSheetWarnings* poSelf = s_poActive;
        if (!poSelf)
            return;
        if (eType == QtWarningMsg && strMsg.contains(QLatin1String("Could not parse stylesheet")))
            poSelf->m_lstMessages << strMsg;
        if (poSelf->m_pfnPrevious)
            poSelf->m_pfnPrevious(eType, oContext, strMsg);
    }

    static inline StyleSheetWarnings* s_poActive = nullptr;
    QtMessageHandler m_pfnPrevious = nullptr;
    QStringList m_lstMessages;
};
