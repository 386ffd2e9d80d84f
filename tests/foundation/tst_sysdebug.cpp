// The debug log reads "./logger.log" once, when it is constructed. Each case therefore
// constructs its own SysDebug inside a fresh temporary working folder.
#include <QDir>
#include <QFile>
#include <QMutex>
#include <QRegularExpression>
#include <QStringList>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>

#include <ctime>
#include <memory>

#include "foundation/SysDebug.h"

namespace {

// Guards s_oCaptured, because a message handler runs in the thread that logs and
// twoThreadsGiveIntactLines() logs from two at once.
QMutex s_oCapturedLock;
QStringList s_oCaptured;

// Keeps debug messages of the default category, the ones the cases count, and drops everything
// else without printing it. Messages from Qt itself in other categories or levels therefore cannot
// upset the counts.
void captureHandler(QtMsgType eType, const QMessageLogContext& oContext, const QString& strMsg)
{
    if (eType != QtDebugMsg || qstrcmp(oContext.category, "default") != 0)
        return;
    QMutexLocker oLock(&s_oCapturedLock);
    s_oCaptured << strMsg;
}

QByteArray readFile(const QString& strPath)
{
    QFile oFile(strPath);
    if (!oFile.open(QIODevice::ReadOnly))
        return QByteArray();
    return oFile.readAll();
}

// Opened without text mode, so line ends reach the disk byte for byte. The file is closed on
// return, before the caller constructs the log that reads it.
void writeFile(const QString& strPath, const QByteArray& baContent)
{
    QFile oFile(strPath);
    QVERIFY(oFile.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(oFile.write(baContent), qint64(baContent.size()));
}

// Builds one expected column: pad("x", 50) is x and 49 spaces. A text longer than the width comes
// back uncut.
QByteArray pad(const QByteArray& baText, int iWidth)
{
    return baText.leftJustified(iWidth, ' ');
}

// Works in a temporary folder for the lifetime of the object.
class CScopedLogFolder
{
public:
    // The old folder is stored before the body changes to the new one. Create this object before
    // the SysDebug, because the log looks for its file in the working folder and locals are
    // destroyed in reverse order.
    CScopedLogFolder() : strOldCwd(QDir::currentPath())
    {
        QDir::setCurrent(oDir.path());
    }
    // The body runs before the members are destroyed, so the process has left the temporary folder
    // by the time oDir deletes it.
    ~CScopedLogFolder() { QDir::setCurrent(strOldCwd); }
    QString path(const char* pszName) const { return oDir.filePath(pszName); }

private:
    QTemporaryDir oDir;
    QString strOldCwd;
};

} // namespace

// A case sets up a folder, writes a header, lets a SysDebug log and then compares the file's
// bytes. Where the header lacks "FC", the log stands in an inner block so that its destruction
// closes the file before it is read.
class TestSysDebug : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void headerSwitch_data();
    void headerSwitch();
    void reopenPerWriteReachesFileAtOnce();
    void functionNameOfSixtyGetsTab();
    void levelLetters_data();
    void levelLetters();
    void percentInMessageIsLiteral();
    void longMessageIsCut();
    void binaryWriteKeepsLogOpen();
    void binaryWriteWithoutLogGoesToOwnFile();
    void logAppendsTextUnchanged();
    void twoThreadsGiveIntactLines();
    void callStackEntryAndExit();
    void stackExceptionLeavesTopWithItsLevel();
    void stackStateIgnoresOutOfRangeDepths();
    void delLogFileRemovesFile();

private:
    QtMessageHandler pOldHandler = nullptr;
};

void TestSysDebug::init()
{
    {
        // The inner block releases the lock before the handler is installed.
        QMutexLocker oLock(&s_oCapturedLock);
        s_oCaptured.clear();
    }
    // Returns the handler that was active until now, which cleanup() needs to restore normal
    // message output.
    pOldHandler = qInstallMessageHandler(captureHandler);
}

void TestSysDebug::cleanup()
{
    qInstallMessageHandler(pOldHandler);
}

void TestSysDebug::headerSwitch_data()
{
    QTest::addColumn<bool>("bWriteHeader");
    QTest::addColumn<QByteArray>("baHeader");
    QTest::addColumn<bool>("bEnabled");
    // The expected line of information("Open", 0, "port COM3"); "@" stands for the
    // 12-wide time column.
    QTest::addColumn<QByteArray>("baLine");

    const QByteArray baTime = "@";
    // The columns in the order they are written. The rows below and the other cases show the mask
    // bits in hex: 01 code, 02 time, 04 level, 08 and 10 two numbers, 20 function, 40 text.
    const QByteArray baAll = pad(" ", 2) + baTime + pad("I", 8) + pad("0", 8) + pad("0", 8)
                             + pad("Open", 60) + pad("port COM3", 50);

    QTest::newRow("no logger.log") << false << QByteArray() << false << QByteArray();
    // 7f is the sum of all seven column bits: 01 + 02 + 04 + 08 + 10 + 20 + 40.
    QTest::newRow("all columns") << true << QByteArray("record7f\n") << true << baAll;
    QTest::newRow("mask with 0x") << true << QByteArray("record0x7f\n") << true << baAll;
    QTest::newRow("function only, FC") << true << QByteArray("record20 FC\n") << true
                                       << pad("Open", 60);
    // Mask 40 alone would give just the text; with the option CF the function column appears as
    // well.
    QTest::newRow("text with CF") << true << QByteArray("record40 CF\n") << true
                                  << pad("Open", 60) + pad("port COM3", 50);
    // Letters right after "record" are the mask, not options.
    QTest::newRow("recordCF is a mask") << true << QByteArray("recordCF\n") << true
                                        << pad(" ", 2) + baTime + pad("I", 8) + pad("0", 8)
                                               + pad("port COM3", 50);
    // FC as a mask has the bits 04, 08, 10, 20 and 40 but neither 01 nor 02, so the code and time
    // columns are missing. CF above has 01, 02, 04, 08 and 40.
    QTest::newRow("recordFC is a mask") << true << QByteArray("recordFC\n") << true
                                        << pad("I", 8) + pad("0", 8) + pad("0", 8)
                                               + pad("Open", 60) + pad("port COM3", 50);
    // Without digits the mask selects no column, yet the log is enabled: a call still writes a
    // bare line end.
    QTest::newRow("no hex digits") << true << QByteArray("recordxyz\n") << true << QByteArray();
    QTest::newRow("header only") << true << QByteArray("record") << true << QByteArray();
    QTest::newRow("options on a later line ignored")
        << true << QByteArray("record20\nCF FC\n") << true << pad("Open", 60);
    // The header word is matched with its case, and the next row shows that five of its six
    // letters are not enough.
    QTest::newRow("bad header") << true << QByteArray("Record7f\n") << false << QByteArray();
    QTest::newRow("short header") << true << QByteArray("recor") << false << QByteArray();
    QTest::newRow("empty file") << true << QByteArray() << false << QByteArray();
}

void TestSysDebug::headerSwitch()
{
    QFETCH(bool, bWriteHeader);
    QFETCH(QByteArray, baHeader);
    QFETCH(bool, bEnabled);
    QFETCH(QByteArray, baLine);

    CScopedLogFolder oFolder;
    const QString strLog = oFolder.path("logger.log");
    if (bWriteHeader)
        writeFile(strLog, baHeader);

    // The two clock readings enclose the logging call, so the time column can be checked without
    // knowing its exact value.
    const qint64 llBefore = std::time(nullptr);
    {
        // The block ends the log's life and closes its file before the content is read back.
        SysDebug oLog;
        QCOMPARE(oLog.getEnable(), bEnabled);
        if (oLog.getEnable())
            oLog.information("Open", 0, "port COM3");
    }
    const qint64 llAfter = std::time(nullptr);

    if (!bWriteHeader) {
        // A missing file switches the log off, and the log must not create it.
        QVERIFY(!QFile::exists(strLog));
        return;
    }
    QByteArray baContent = readFile(strLog);
    // The log appends behind the header and leaves it in place; the header is then cut off so that
    // the logged part remains.
    QVERIFY(baContent.startsWith(baHeader));
    baContent.remove(0, baHeader.size());
    if (!bEnabled) {
        QVERIFY(baContent.isEmpty());
        QVERIFY(s_oCaptured.isEmpty());
        return;
    }

    QVERIFY2(baContent.endsWith("\r\n"), baContent.constData());
    baContent.chop(2);
    // The position of "@" is also the column's offset in the real line, since the columns before
    // it have their final width. It is 2 behind the code column and -1 when the mask has no time
    // bit.
    const int iTimeAt = baLine.indexOf('@');
    if (iTimeAt >= 0) {
        const QByteArray baTime = baContent.mid(iTimeAt, 12);
        // Ten digits, for example, are followed by two blanks to fill the 12 characters.
        QVERIFY2(QRegularExpression("^[0-9]+ *$").match(QString::fromLatin1(baTime)).hasMatch(),
                 baTime.constData());
        const qint64 llTime = baTime.trimmed().toLongLong();
        QVERIFY(llTime >= llBefore && llTime <= llAfter);
        // The checked time replaces the one-character mark, so the rest of the line can be
        // compared exactly.
        baLine.replace(iTimeAt, 1, baTime);
    }
    QCOMPARE(baContent, baLine);
    // The same line reaches the Qt debug output.
    QCOMPARE(s_oCaptured.size(), 1);
    QCOMPARE(s_oCaptured.first(), QString::fromLatin1(baLine));
}

void TestSysDebug::reopenPerWriteReachesFileAtOnce()
{
    CScopedLogFolder oFolder;
    writeFile(oFolder.path("logger.log"), "record40 FC\n");
    SysDebug oLog;
    oLog.information("f", 0, "first");
    // Closed after each line, so the line is on disk while the log still lives.
    QCOMPARE(readFile(oFolder.path("logger.log")), QByteArray("record40 FC\n") + pad("first", 50) + "\r\n");
    oLog.information("f", 0, "second");
    // The first line is still in the file, so just the end is compared.
    QVERIFY(readFile(oFolder.path("logger.log")).endsWith(pad("second", 50) + "\r\n"));
}

void TestSysDebug::functionNameOfSixtyGetsTab()
{
    CScopedLogFolder oFolder;
    writeFile(oFolder.path("logger.log"), "record60\n");
    // A name of 60 fills its column and leaves no blank before the text, so a tab is written as
    // the separator. A name of 59 still gets one blank of padding, and no tab.
    const QByteArray baSixty(60, 'f');
    const QByteArray baFiftyNine(59, 'g');
    {
        SysDebug oLog;
        oLog.information(baSixty.constData(), 0, "x");
        oLog.information(baFiftyNine.constData(), 0, "x");
    }
    const QByteArray baExpected = "record60\n" + baSixty + "\t" + pad("x", 50) + "\r\n"
                                  + baFiftyNine + " " + pad("x", 50) + "\r\n";
    QCOMPARE(readFile(oFolder.path("logger.log")), baExpected);
}

void TestSysDebug::levelLetters_data()
{
    QTest::addColumn<int>("iOperation");
    QTest::addColumn<QByteArray>("baExpected");
    // Code column (2) and level column (8).
    QTest::newRow("information") << 0 << pad(" ", 2) + pad("I", 8);
    // The code column stays blank for this level, as for most; error and test fill it, and test
    // shows D as its level.
    QTest::newRow("warning") << 1 << pad(" ", 2) + pad("W", 8);
    QTest::newRow("error") << 2 << pad("E", 2) + pad("E", 8);
    QTest::newRow("critical") << 3 << pad(" ", 2) + pad("C", 8);
    QTest::newRow("leave") << 4 << pad(" ", 2) + pad("L", 8);
    QTest::newRow("test") << 5 << pad("T", 2) + pad("D", 8);
}

void TestSysDebug::levelLetters()
{
    QFETCH(int, iOperation);
    QFETCH(QByteArray, baExpected);
    CScopedLogFolder oFolder;
    // Mask 05 is 01 + 04, the code and level columns.
    writeFile(oFolder.path("logger.log"), "record05\n");
    {
        SysDebug oLog;
        switch (iOperation) {
        case 0: oLog.information("f", 0, "m"); break;
        case 1: oLog.warning("f", 0, "m"); break;
        case 2: oLog.error("f", 0, "m"); break;
        case 3: oLog.critical("f", 0, "m"); break;
        case 4: oLog.leave("f", 0, "m"); break;
        default: oLog.test("f", 0, "m"); break;
        }
    }
    QCOMPARE(readFile(oFolder.path("logger.log")), "record05\n" + baExpected + "\r\n");
}

void TestSysDebug::percentInMessageIsLiteral()
{
    CScopedLogFolder oFolder;
    writeFile(oFolder.path("logger.log"), "record40\n");
    // These conversions would read arguments that do not exist if the finished message were used
    // as a format a second time, either for the file or for the Qt output.
    const char* pszTyped = "rate 100%s %d %n done";
    {
        SysDebug oLog;
        oLog.information("f", 0, "%s", pszTyped);
    }
    QCOMPARE(readFile(oFolder.path("logger.log")), "record40\n" + pad(pszTyped, 50) + "\r\n");
    QCOMPARE(s_oCaptured.size(), 1);
    // The Qt output gets the padded line without the line end.
    QCOMPARE(s_oCaptured.first(), QString::fromLatin1(pad(pszTyped, 50)));
}

void TestSysDebug::longMessageIsCut()
{
    CScopedLogFolder oFolder;
    writeFile(oFolder.path("logger.log"), "record40\n");
    // Of the 3000 characters the first 2047 are kept, and the line end must still follow the cut
    // text.
    const QByteArray baLong(3000, 'a');
    {
        SysDebug oLog;
        oLog.information("f", 0, "%s", baLong.constData());
    }
    QCOMPARE(readFile(oFolder.path("logger.log")), "record40\n" + QByteArray(2047, 'a') + "\r\n");
}

void TestSysDebug::binaryWriteKeepsLogOpen()
{
    CScopedLogFolder oFolder;
    writeFile(oFolder.path("logger.log"), "record40\n");
    {
        SysDebug oLog;
        oLog.information("f", 0, "before");
        // The bytes go into the open log, between the two text lines and in call order, with no
        // padding or line end added.
        oLog.logBin("\x01\x02", 2);
        oLog.logFileBinWrite("bin", 3);
        oLog.information("f", 0, "after");
    }
    // The literal is split after \x02 because a hex escape takes in every hex digit that follows,
    // and the b of "bin" is one.
    QCOMPARE(readFile(oFolder.path("logger.log")),
             "record40\n" + pad("before", 50) + "\r\n" + QByteArray("\x01\x02" "bin")
                 + pad("after", 50) + "\r\n");
    // The separate binary file is not created while the log holds its own file open.
    QVERIFY(!QFile::exists(oFolder.path("DebugLog.log")));
}

void TestSysDebug::binaryWriteWithoutLogGoesToOwnFile()
{
    CScopedLogFolder oFolder;
    // With "FC" no file is held open between lines.
    writeFile(oFolder.path("logger.log"), "record40 FC\n");
    SysDebug oLog;
    oLog.logBin("abc", 3);
    // Opened and closed for the call: on disk at once.
    QCOMPARE(readFile(oFolder.path("DebugLog.log")), QByteArray("abc"));
    // Both binary calls append to the same file, so the earlier bytes stay.
    oLog.logFileBinWrite("de", 2);
    QCOMPARE(readFile(oFolder.path("DebugLog.log")), QByteArray("abcde"));
    // Text lines still go to logger.log; the separate file takes the binary data.
    oLog.information("f", 0, "line");
    QCOMPARE(readFile(oFolder.path("logger.log")), "record40 FC\n" + pad("line", 50) + "\r\n");
    // A null pointer or a length of 0 writes nothing, whatever the other argument is.
    oLog.logBin(nullptr, 5);
    oLog.logBin("x", 0);
    QCOMPARE(readFile(oFolder.path("DebugLog.log")), QByteArray("abcde"));
}

void TestSysDebug::logAppendsTextUnchanged()
{
    CScopedLogFolder oFolder;
    writeFile(oFolder.path("logger.log"), "record40\n");
    {
        SysDebug oLog;
        // This call takes finished text: "%s" is not expanded, there are no columns and no line
        // end, so the next call continues on the same line. Nothing reaches the Qt output either.
        oLog.log("raw %s text");
        oLog.log("|more");
    }
    QCOMPARE(readFile(oFolder.path("logger.log")), QByteArray("record40\nraw %s text|more"));
    QVERIFY(s_oCaptured.isEmpty());
}

void TestSysDebug::twoThreadsGiveIntactLines()
{
    CScopedLogFolder oFolder;
    writeFile(oFolder.path("logger.log"), "record60\n");
    const int iPerThread = 400;
    {
        SysDebug oLog;
        // The log is captured by reference, so both threads must have finished before the block
        // ends and destroys it; the waits below see to that.
        auto writer = [&oLog, iPerThread](const char* pszName) {
            for (int i = 0; i < iPerThread; ++i)
                oLog.warning(pszName, 0, "message %d from %s", i, pszName);
        };
        std::unique_ptr<QThread> poA(QThread::create(writer, "alpha"));
        std::unique_ptr<QThread> poB(QThread::create(writer, "bravo"));
        poA->start();
        poB->start();
        QVERIFY(poA->wait(60000));
        QVERIFY(poB->wait(60000));
    }
    QByteArray baContent = readFile(oFolder.path("logger.log"));
    QVERIFY(baContent.startsWith("record60\n"));
    // "record60" and its line end are 9 bytes.
    baContent.remove(0, 9);
    QVERIFY(baContent.endsWith("\r\n"));
    baContent.chop(2);
    // Splitting at "\n" leaves a "\r" on each line but the last, whose line end was already cut
    // off; the loop therefore removes it only where it is present.
    const QList<QByteArray> oLines = baContent.split('\n');
    QCOMPARE(oLines.size(), 2 * iPerThread);
    // Holds the next expected number for each thread. Lines of the two threads may alternate in
    // any way, but within one thread they must run 0, 1, 2 and so on without a gap. A missing key
    // starts at 0.
    QHash<QByteArray, int> oNext;
    for (QByteArray baLine : oLines) {
        if (baLine.endsWith('\r'))
            baLine.chop(1);
        // Both thread names have five letters, so a fixed cut finds either one.
        const QByteArray baName = baLine.left(5);
        QVERIFY2(baName == "alpha" || baName == "bravo", baLine.constData());
        const int i = oNext[baName]++;
        const QByteArray baText = "message " + QByteArray::number(i) + " from " + baName;
        QCOMPARE(baLine, pad(baName, 60) + pad(baText, 50));
    }
    QCOMPARE(oNext.value("alpha"), iPerThread);
    QCOMPARE(oNext.value("bravo"), iPerThread);
}

void TestSysDebug::callStackEntryAndExit()
{
    CScopedLogFolder oFolder;
    // Level and function columns.
    writeFile(oFolder.path("logger.log"), "record24\n");
    {
        SysDebug oLog;
        // The first call with a name is the entry and pushes it; the call with the same name while
        // it is on top, further down, is the exit.
        oLog.stack("outer", 0, 2, "in");
        QCOMPARE(oLog.stackState(2), int(DEBUG_MSG_PUSH));
        // The name is not the one on top, so this is written as a line of level D and "outer"
        // stays on the stack for its own exit.
        oLog.stackException("other", 0, DEBUG_MSG_ERROR, "not on top");
        oLog.stack("outer", 0, 2, "out");
        QCOMPARE(oLog.stackState(2), int(DEBUG_MSG_POP));
        // Nothing on the stack: an exit with a level is only reported.
        oLog.stackException("", 0, DEBUG_MSG_WARNING, "empty");
    }
    const QByteArray baContent = readFile(oFolder.path("logger.log"));
    // The header line "record24" and its line end are the 9 bytes skipped here.
    const QList<QByteArray> oLines = baContent.mid(9).split('\n');
    QCOMPARE(oLines.size(), 5); // four lines and the empty rest
    QCOMPARE(oLines[0], pad("S", 8) + pad("outer", 60) + "\r");
    QCOMPARE(oLines[1], pad("D", 8) + pad("other", 60) + "\r");
    // The exit shows either the duration or, for a zero duration, the letter F.
    const QByteArray baExit = oLines[2].left(8).trimmed();
    QVERIFY2(baExit == "F" || baExit.toLongLong() > 0, baExit.constData());
    // The level column is left out because its content depends on how long the call took.
    QCOMPARE(oLines[2].mid(8), pad("outer", 60) + "\r");
    QCOMPARE(oLines[3], pad("D", 8) + pad("", 60) + "\r");
}

void TestSysDebug::stackExceptionLeavesTopWithItsLevel()
{
    CScopedLogFolder oFolder;
    // Level, depth and function columns.
    writeFile(oFolder.path("logger.log"), "record2c\n");
    {
        SysDebug oLog;
        // Depth -1 counts the call depth up by one instead of setting it.
        oLog.stack("inner", 0, -1, "in");
        // The name matches the top of the stack, so this acts as the exit of "inner". The call
        // depth went from 0 to 1 on entry, which is why the state is looked up at 1.
        oLog.stackException("inner", 0, DEBUG_MSG_ERROR, "failed");
        // The exit is recorded at the current call depth with the given level.
        QCOMPARE(oLog.stackState(1), int(DEBUG_MSG_ERROR));
    }
    const QList<QByteArray> oLines = readFile(oFolder.path("logger.log")).mid(9).split('\n');
    QCOMPARE(oLines.size(), 3);
    QCOMPARE(oLines[0], pad("S", 8) + pad("-1", 8) + pad("inner", 60) + "\r");
    // The line is the entry's record: its depth, and the letter E unless a duration shows.
    const QByteArray baExit = oLines[1].left(8).trimmed();
    QVERIFY2(baExit == "E" || baExit.toLongLong() > 0, baExit.constData());
    // The column repeats the -1 that was passed on entry, not the counted depth 1.
    QCOMPARE(oLines[1].mid(8), pad("-1", 8) + pad("inner", 60) + "\r");
}

void TestSysDebug::stackStateIgnoresOutOfRangeDepths()
{
    CScopedLogFolder oFolder;
    // With no logger.log in the folder the log is disabled, and the states must work all the same.
    SysDebug oLog;
    // Depth 17 is the highest one accepted. The calls with 18 and -1 must change nothing.
    oLog.StackState(17, DEBUG_MSG_ERROR);
    oLog.StackState(18, DEBUG_MSG_WARNING);
    oLog.StackState(-1, DEBUG_MSG_WARNING);
    // Had 18 been limited to 17, its warning would have replaced the error here; the loop below
    // shows that no lower depth was touched.
    QCOMPARE(oLog.stackState(17), int(DEBUG_MSG_ERROR));
    for (short s = 0; s < 17; ++s)
        QCOMPARE(oLog.stackState(s), 0);
}

void TestSysDebug::delLogFileRemovesFile()
{
    CScopedLogFolder oFolder;
    writeFile(oFolder.path("logger.log"), "record40\n");
    SysDebug oLog;
    QVERIFY(oLog.getEnable());
    // 0 stands for success. The second call finds no file and must return something else.
    QCOMPARE(oLog.delLogFile(), 0);
    QVERIFY(!QFile::exists(oFolder.path("logger.log")));
    QVERIFY(oLog.delLogFile() != 0);
    // Nothing is written through the closed file.
    oLog.information("f", 0, "after delete");
    // A later log line must not bring the deleted file back.
    QVERIFY(!QFile::exists(oFolder.path("logger.log")));
}

// The guiless form creates a QCoreApplication, so these cases need no display.
QTEST_GUILESS_MAIN(TestSysDebug)
#include "tst_sysdebug.moc"
