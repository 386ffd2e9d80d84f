// Runs with HOME set to a temporary folder (the test wrapper does it); each case points HOME
// at a fresh sub-folder of its own.
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtTest>

#include "foundation/SysConfig.h"
#include "foundation/SysDebug.h"

namespace {

// A failed QVERIFY returns from the function it stands in, so a failure here is recorded but the
// calling case still runs on.
void makePlainFile(const QString& strPath)
{
    // The parent folders come first because opening a QFile for writing does not create them. The
    // call also succeeds when they already exist.
    QVERIFY(QDir().mkpath(QFileInfo(strPath).path()));
    QFile oFile(strPath);
    QVERIFY(oFile.open(QIODevice::WriteOnly));
    oFile.write("not a folder");
}

// A file that cannot be opened reads as empty, so a comparison with a non-empty text fails for a
// missing file too.
QByteArray readFile(const QString& strPath)
{
    QFile oFile(strPath);
    return oFile.open(QIODevice::ReadOnly) ? oFile.readAll() : QByteArray();
}

} // namespace

// QtTest runs the private slots in the order they are declared, with init() and cleanup() around
// each case. The singleton case must stay first, because it needs the process's first use of
// SysConfig; the later cases build their own objects or call static methods.
class TestSysConfig : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void firstUseCreatesDataFolderAndLogs();
    void secondConstructionLogsAgain();
    void blockedDataFolderFallsBackToDocuments();
    void blockedDocumentsLeavesPathEmpty();
    void checkAndMakeDir();
    void userDataPathCreatesOnlyTheFolder();
    void userDataPathBlockedFolderIsEmpty();
    void appPaths();
    void screenGetters();

private:
    // Ends in a slash so that callers can append a relative path. It follows strHome and so
    // differs from case to case.
    QString docs() const { return strHome + "/Documents/"; }

    QByteArray baOldHome;
    QString strLogPath;
    // Held by pointer so that each case can get a new folder; destroying the object deletes the
    // folder with its content.
    std::unique_ptr<QTemporaryDir> poHome;
    QString strHome;
};

void TestSysConfig::initTestCase()
{
    // The log's file is opened and closed for each line so that it can be read back here.
    strLogPath = QDir::current().absoluteFilePath("logger.log");
    QFile oLog(strLogPath);
    QVERIFY(oLog.open(QIODevice::WriteOnly | QIODevice::Truncate));
    // The header must be on disk before the SysDebug singleton is first fetched below, since the
    // log looks at it when it is constructed. Mask 60 gives lines with a function column and a
    // text column.
    oLog.write("record60 FC\n");
    oLog.close();
    QVERIFY(Pattern::Singleton<SysDebug>::instance()->getEnable());
    baOldHome = qgetenv("HOME");
}

void TestSysConfig::init()
{
    poHome.reset(new QTemporaryDir);
    QVERIFY(poHome->isValid());
    strHome = poHome->path();
    qputenv("HOME", strHome.toLocal8Bit());
    // Cutting the file back to its header removes the previous case's lines, so a case can compare
    // the whole content. The log object itself lives on through all cases.
    QFile oLog(strLogPath);
    QVERIFY(oLog.open(QIODevice::WriteOnly | QIODevice::Truncate));
    oLog.write("record60 FC\n");
}

void TestSysConfig::cleanup()
{
    // HOME is put back before the folder goes, so it does not name a deleted folder in between.
    qputenv("HOME", baOldHome);
    poHome.reset();
}

void TestSysConfig::firstUseCreatesDataFolderAndLogs()
{
    const QString strExpected = docs() + "KELV/Harbex/";
    QVERIFY(!QFileInfo(strExpected).exists());
    // The first instance() call constructs the object, and the constructor is what creates the
    // folder; the check above proves that it was absent until then.
    SysConfig* poConfig = Pattern::Singleton<SysConfig>::instance();
    QVERIFY(QFileInfo(strExpected).isDir());
    QCOMPARE(poConfig->GetSystemDocPath(), strExpected);
    QCOMPARE(SysConfig::GetSysDocPath(), docs());
    // leftJustified() pads but does not cut. The label takes 21 characters, so a path of more than
    // 29 makes the text longer than 50 and it is then expected whole, without padding.
    const QByteArray baLine = QByteArray("SetSystemDocPath").leftJustified(60, ' ')
                              + QByteArray("System document path:" + strExpected.toUtf8()).leftJustified(50, ' ')
                              + "\r\n";
    QCOMPARE(readFile(strLogPath), "record60 FC\n" + baLine);
}

void TestSysConfig::secondConstructionLogsAgain()
{
    const QString strExpected = docs() + "KELV/Harbex/";
    // The folder exists beforehand here, which shows that the log line does not depend on creating
    // it. Each of the two constructions adds one identical line.
    QVERIFY(QDir().mkpath(strExpected));
    SysConfig oConfig;
    QCOMPARE(oConfig.GetSystemDocPath(), strExpected);
    SysConfig oAgain;
    QCOMPARE(oAgain.GetSystemDocPath(), strExpected);
    const QByteArray baLine = QByteArray("SetSystemDocPath").leftJustified(60, ' ')
                              + QByteArray("System document path:" + strExpected.toUtf8()).leftJustified(50, ' ')
                              + "\r\n";
    QCOMPARE(readFile(strLogPath), "record60 FC\n" + baLine + baLine);
}

void TestSysConfig::blockedDataFolderFallsBackToDocuments()
{
    // Tests run as root, so a plain file in the folder's place is what makes creation fail.
    makePlainFile(docs() + "KELV");
    // The static lookup and the constructor must agree on the fallback. makePlainFile() has
    // already created Documents as the parent of the blocking file.
    QCOMPARE(SysConfig::GetUserDocPath("KELV/Harbex/"), docs());
    SysConfig oConfig;
    QCOMPARE(oConfig.GetSystemDocPath(), docs());
    QVERIFY(QFileInfo(docs()).isDir());
}

void TestSysConfig::blockedDocumentsLeavesPathEmpty()
{
    // The block sits one level higher than in the previous case, so the fallback folder cannot be
    // used either.
    makePlainFile(strHome + "/Documents");
    SysConfig oConfig;
    QVERIFY(oConfig.GetSystemDocPath().isEmpty());
    // No line is logged when no folder was accepted.
    QCOMPARE(readFile(strLogPath), QByteArray("record60 FC\n"));
    QVERIFY(!oConfig.SetSystemDocPath(QString()));
}

void TestSysConfig::checkAndMakeDir()
{
    const QString strDeep = strHome + "/a/b/c";
    QVERIFY(SysConfig::CheckAndMakeDir(strDeep));
    QVERIFY(QFileInfo(strDeep).isDir());
    // An existing folder counts as success, so the call can be repeated.
    QVERIFY(SysConfig::CheckAndMakeDir(strDeep));
    makePlainFile(strHome + "/file");
    // An existing plain file is refused as the folder itself, and in the next check also as a
    // parent on the way to it.
    QVERIFY(!SysConfig::CheckAndMakeDir(strHome + "/file"));
    QVERIFY(!SysConfig::CheckAndMakeDir(strHome + "/file/below"));
    QVERIFY(!SysConfig::CheckAndMakeDir(QString()));
}

void TestSysConfig::userDataPathCreatesOnlyTheFolder()
{
    const QString strPath = SysConfig::GetUserDataPath("KELV/Data/", "track.dat");
    QCOMPARE(strPath, docs() + "KELV/Data/track.dat");
    QVERIFY(QFileInfo(docs() + "KELV/Data/").isDir());
    QVERIFY(!QFileInfo(strPath).exists());
    // An existing file of that name is simply its path.
    makePlainFile(strPath);
    QCOMPARE(SysConfig::GetUserDataPath("KELV/Data/", "track.dat"), strPath);
}

void TestSysConfig::userDataPathBlockedFolderIsEmpty()
{
    makePlainFile(docs() + "KELV");
    // Unlike GetUserDocPath(), this call does not fall back to Documents; a blocked folder yields
    // an empty path.
    QVERIFY(SysConfig::GetUserDataPath("KELV/Data/", "track.dat").isEmpty());
}

void TestSysConfig::appPaths()
{
    // applicationDirPath() has no trailing slash, while the paths compared below carry one.
    const QString strApp = QCoreApplication::applicationDirPath() + "/";
    QCOMPARE(SysConfig::GetAppPath(), strApp);
    QCOMPARE(SysConfig::GetProfileIniUrl(), strApp + "profile.ini");
    QCOMPARE(SysConfig::GetConfigIniUrl(), docs() + "KELV/Harbex/config.ini");

    // The test override moves profile.ini with it, and an empty text restores the default.
    SysConfig::SetAppPathOverride(QDir::currentPath());
    // The override was given without a trailing slash, and the getter still returns one.
    QCOMPARE(SysConfig::GetAppPath(), QDir::currentPath() + "/");
    QCOMPARE(SysConfig::GetProfileIniUrl(), QDir::currentPath() + "/profile.ini");
    // The override is set through a static call and would otherwise carry over into later cases.
    SysConfig::SetAppPathOverride(QString());
    QCOMPARE(SysConfig::GetAppPath(), strApp);
}

void TestSysConfig::screenGetters()
{
    // The offscreen platform provides one screen.
    QVERIFY(!SysConfig::GetMainFormSize().isEmpty());
    QVERIFY(!SysConfig::GetScreenResolution().isEmpty());
}

QTEST_MAIN(TestSysConfig)
#include "tst_sysconfig.moc"
