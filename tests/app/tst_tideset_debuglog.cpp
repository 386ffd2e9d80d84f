// The main window with the debug log on: its first line, and shutdown with an open link
// leaves no file but the log.

#include <QDir>
#include <QFile>
#include <QtTest>

#include "TestLog.h"
#include "foundation/SysConfig.h"
#include "WindowRig.h"
#include "app/CTidesetView.h"
#include "app/Tideset.h"
#include "app/forms/TidesetForm.h"
#include "device/CommSpacesManage.h"

class TestTidesetDebugLog : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void firstLineAndShutdown();

private:
    QString strAppFolder;
};

void TestTidesetDebugLog::initTestCase()
{
    QVERIFY(TestLog::enableInTempDir());
    strAppFolder = QDir::currentPath() + QStringLiteral("/appfolder/");
    QVERIFY(QDir().mkpath(strAppFolder));
    SysConfig::SetAppPathOverride(strAppFolder);
}

void TestTidesetDebugLog::firstLineAndShutdown()
{
    {
        CWindowRig rig(noWiFiOptions());
        QVERIFY(rig.start());
        const QStringList lstLines = TestLog::text().split(QStringLiteral("\n"), Qt::SkipEmptyParts);
        QVERIFY(lstLines.size() >= 2);
        QVERIFY2(lstLines[1].contains(QStringLiteral("Main Start")), qPrintable(lstLines[1]));
        QCOMPARE(TestLog::count(QStringLiteral("Main Start")), 1);
        QVERIFY(rig.connectAndIdentify());
        // Ending the worker early is harmless: the window and the facade end it again.
        rig.manage().end();
        QVERIFY(rig.manage().isEnded());
    }
    QStringList lstEntries = QDir::current().entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
    lstEntries.sort();
    QCOMPARE(lstEntries, (QStringList{QStringLiteral("appfolder"), QStringLiteral("logger.log")}));
    QVERIFY(QDir(strAppFolder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden).isEmpty());
}

QTEST_MAIN(TestTidesetDebugLog)
#include "tst_tideset_debuglog.moc"
