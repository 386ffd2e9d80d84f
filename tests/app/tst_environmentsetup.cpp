// The profile settings: what "profile.ini" texts read as, and the plain text readers.
#include <QDir>
#include <QFile>
#include <QSettings>
#include <QtTest>

#include "app/EnvironmentSetup.h"

// Feeds small profile texts through QSettings into CEnvironmentSetup and compares the two settings
// that come out, then calls the free text readers with texts that hold or lack their pattern. Most
// profile tests go through readFile, which writes the text to the working directory and reads it
// back as INI. The missing-file test builds the same chain by hand, since its file must not exist.
class TestEnvironmentSetup : public QObject
{
    Q_OBJECT

private slots:
    void missingFileGivesDefaults();
    void readsProfile_data();
    void readsProfile();
    void readingNeverWrites();
    void textReaders();
    void charReaderStaysInBounds_data();
    void charReaderStaysInBounds();
};

namespace {

// Each read gets a file of its own: QSettings caches a file's content by its path.
SEnvSetting readFile(const QByteArray& content, const QString& strName)
{
    const QString strPath = QDir::currentPath() + "/" + strName;
    QFile file(strPath);
    // QVERIFY returns without a value and cannot be used in a function that returns one, so a
    // failed write ends the program with qFatal.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        qFatal("cannot write %s", qPrintable(strPath));
    file.write(content);
    // Closing flushes the text to disk before QSettings reads the same path.
    file.close();
    QSettings settings(strPath, QSettings::IniFormat);
    CEnvironmentSetup setup;
    setup.readProfileIni(&settings);
    return setup.setting();
}

} // namespace

void TestEnvironmentSetup::missingFileGivesDefaults()
{
    const QString strPath = QDir::currentPath() + "/absent/profile.ini";
    QSettings settings(strPath, QSettings::IniFormat);
    CEnvironmentSetup setup;
    setup.readProfileIni(&settings);
    QCOMPARE(setup.setting().bDebugMode, false);
    QCOMPARE(setup.setting().iDefaultBaudRate, 2);
    QVERIFY(!QFile::exists(strPath));
}

void TestEnvironmentSetup::readsProfile_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<bool>("debugMode");
    QTest::addColumn<int>("rateIndex");

    QTest::newRow("both set") << QByteArray("[Env_Setting]\nDebugMode=true\nDefaultBaudRate=4\n") << true << 4;
    // A row that sets one key expects the default for the other: rate index 2 here, debug mode off
    // in the rate rows.
    QTest::newRow("debug 1") << QByteArray("[Env_Setting]\nDebugMode=1\n") << true << 2;
    QTest::newRow("debug yes") << QByteArray("[Env_Setting]\nDebugMode=yes\n") << true << 2;
    QTest::newRow("debug 0") << QByteArray("[Env_Setting]\nDebugMode=0\n") << false << 2;
    // The debug rows follow QVariant's rule for strings: empty, "0" and "false" in any letter case
    // are false, any other text is true.
    QTest::newRow("debug False") << QByteArray("[Env_Setting]\nDebugMode=False\n") << false << 2;
    QTest::newRow("debug empty") << QByteArray("[Env_Setting]\nDebugMode=\n") << false << 2;
    QTest::newRow("rate 7") << QByteArray("[Env_Setting]\nDefaultBaudRate=7\n") << false << 7;
    QTest::newRow("rate 0") << QByteArray("[Env_Setting]\nDefaultBaudRate=0\n") << false << 0;
    // Indexes 0 to 7 are kept. One step outside on either side, 8 or -1, gives the default 2.
    QTest::newRow("rate 8") << QByteArray("[Env_Setting]\nDefaultBaudRate=8\n") << false << 2;
    QTest::newRow("rate -1") << QByteArray("[Env_Setting]\nDefaultBaudRate=-1\n") << false << 2;
    // Text that is no number converts to 0, which is inside the range, so the result is 0 and not
    // the default 2.
    QTest::newRow("rate abc") << QByteArray("[Env_Setting]\nDefaultBaudRate=abc\n") << false << 0;
    QTest::newRow("other group") << QByteArray("[Other]\nDebugMode=true\nDefaultBaudRate=4\n") << false << 2;
}

void TestEnvironmentSetup::readsProfile()
{
    QFETCH(QByteArray, content);
    // The row's tag becomes the file name, for example "rate 7.ini". Tags must therefore differ
    // from each other and be valid in a file name.
    const SEnvSetting setting = readFile(content, QString("%1.ini").arg(QTest::currentDataTag()));
    QTEST(setting.bDebugMode, "debugMode");
    QTEST(setting.iDefaultBaudRate, "rateIndex");
}

void TestEnvironmentSetup::readingNeverWrites()
{
    const QByteArray content("[Env_Setting]\nDebugMode=yes\nDefaultBaudRate=abc\n");
    // QSettings writes pending changes when it is destroyed, which has happened once readFile
    // returns. The values "yes" and "abc" read as true and 0, so storing them back would change
    // the bytes compared below.
    readFile(content, "profile.ini");
    QFile file(QDir::currentPath() + "/profile.ini");
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), content);
}

void TestEnvironmentSetup::textReaders()
{
    float fValue = 0;
    QVERIFY(floatDataRead(&fValue, "V=", "a V=2.5 b"));
    QCOMPARE(fValue, 2.5f);
    QVERIFY(!floatDataRead(&fValue, "W=", "a V=2.5 b"));

    int iValue = 0;
    // The number ends at the first character that is no digit: "42x" gives 42.
    QVERIFY(intDataRead(&iValue, "N:", "N:42x"));
    QCOMPARE(iValue, 42);

    // The start value is loaded before the call, so a case can show that the reader leaves it
    // alone: "maybe" keeps true as true and false as false.
    struct BoolCase { const char* text; bool start; bool expected; };
    const BoolCase cases[] = {
        {"S=ON", false, true}, {"S=1", false, true}, {"S=OFF", true, false},
        {"S=0", true, false}, {"S=maybe", true, true}, {"S=maybe", false, false},
        // Only nine characters after the pattern count.
        {"S=         1", false, false},
    };
    for (const BoolCase& c : cases) {
        bool bValue = c.start;
        // The result tells that the pattern was found, not that the text after it was understood;
        // it is true for "maybe" as well.
        QVERIFY2(boolDataRead(&bValue, "S=", c.text), c.text);
        QVERIFY2(bValue == c.expected, c.text);
    }
    bool bValue = true;
    // Without the pattern the reader returns false and keeps the old value, although the text
    // holds an OFF.
    QVERIFY(!boolDataRead(&bValue, "T=", "S=OFF"));
    QVERIFY(bValue);
}

void TestEnvironmentSetup::charReaderStaysInBounds_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<int>("length");
    QTest::addColumn<bool>("found");
    QTest::addColumn<QByteArray>("copied");

    QTest::newRow("exact") << QByteArray("ID:ABCDEF") << 3 << true << QByteArray("ABC");
    QTest::newRow("fewer remain") << QByteArray("ID:AB") << 6 << true << QByteArray("AB");
    // The destination has 8 bytes and one goes to the terminator, so of the 16 characters asked
    // for 7 arrive: "0123456".
    QTest::newRow("longer than dst") << QByteArray("ID:0123456789ABCDEF") << 16 << true << QByteArray("0123456");
    // A negative length counts as not found even though "ID:" is in the text, and nothing is
    // copied.
    QTest::newRow("negative") << QByteArray("ID:AB") << -1 << false << QByteArray("");
    QTest::newRow("absent") << QByteArray("XX:AB") << 2 << false << QByteArray("");
}

void TestEnvironmentSetup::charReaderStaysInBounds()
{
    QFETCH(QByteArray, text);
    QFETCH(int, length);
    // Zero-filled, so a call that copies nothing leaves an empty string for the comparison.
    char cDst[8] = {};
    QTEST(charDataRead(cDst, sizeof(cDst), "ID:", length, text.constData()), "found");
    QTEST(QByteArray(cDst), "copied");
}

QTEST_MAIN(TestEnvironmentSetup)
#include "tst_environmentsetup.moc"
