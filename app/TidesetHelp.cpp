// Translations, the title bar's About and Help, and the window's message boxes.

#include "Tideset.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QFileInfo>
#include <QTranslator>
#include <QUrl>

#include "app/CTidesetView.h"
#include "app/TranslationCatalogue.h"
#include "app/dialogs/CAboutForm.h"
#include "foundation/SysConfig.h"

void Tideset::switchLanguageType(int iLanguage)
{
    for (QTranslator* poTranslator : {pTranslator, pNoticeTranslator}) {
        if (poTranslator)
            QCoreApplication::removeTranslator(poTranslator);
    }
    if (!pTranslator)
        pTranslator = new QTranslator;
    if (!pNoticeTranslator)
        pNoticeTranslator = new QTranslator;

    TranslationCatalogue::initResources();
    // English is the only language: every value loads the English catalogues.
    const bool bLoaded = pTranslator->load(QString::fromLatin1(TranslationCatalogue::PROGRAM_PATH))
                         && pNoticeTranslator->load(QString::fromLatin1(TranslationCatalogue::NOTICE_PATH));
    if (iLanguage != 0 || !bLoaded) {
        pTranslator->load(QString::fromLatin1(TranslationCatalogue::PROGRAM_PATH));
        pNoticeTranslator->load(QString::fromLatin1(TranslationCatalogue::NOTICE_PATH));
    }
    QCoreApplication::installTranslator(pTranslator);
    QCoreApplication::installTranslator(pNoticeTranslator);
}

void Tideset::onAboutClick()
{
    // Returns at once; the dialog closes itself.
    pAboutForm->setWindowModality(Qt::ApplicationModal);
    pAboutForm->showForm();
}

void Tideset::onHelpClick()
{
    // A local file URL, so a folder name holding '#', '?' or '%' still names the file.
    const QString strManual = QStringLiteral("%1%2").arg(SysConfig::GetAppPath() + QStringLiteral("Help/"),
                                                          QStringLiteral("Manual_EN.pdf"));
    // Without a manual installed nothing is opened, and the window shows no message.
    if (!QFileInfo::exists(strManual))
        return;
    QDesktopServices::openUrl(QUrl::fromLocalFile(strManual));
}

void Tideset::showMsgBox(MSG_BOX_S eKind, QString strTitle, QString strText, int iButton0, int iButton1)
{
    if (pView)
        pView->showMsgBox(eKind, strTitle, strText, iButton0, iButton1);
}
