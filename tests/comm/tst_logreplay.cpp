// Replay of recorded files through the log transport, driven by calling its tick.

#include "TestLog.h"

#include "comm/LogListener.h"
#include "foundation/SysDebug.h"

#include <QFile>
#include <QtTest>

#include <cstdint>
#include <memory>
#include <string>

namespace {

// Binary records in the test's own format: length, routing and time stamp as 32-bit
// integers, then the payload.
class RecordReader : public COMM::CAbstractLogListenerService
{
public:
    // Returns false at the end of the file and also on a header cut short, as fread then delivers
    // fewer than three integers. The values are passed on unchecked; the tests below rely on the
    // listener to judge length, type and stamp.
    bool readRecordHeader(FILE* pFile, int& iLength, int& iRawType, int& iStamp) override
    {
        int32_t aiHead[3];
        if (fread(aiHead, sizeof(int32_t), 3, pFile) != 3)
            return false;
        iLength = aiHead[0];
        iRawType = aiHead[1];
        iStamp = aiHead[2];
        return true;
    }
};

// The length is written as given and not taken from the payload, so the caller must keep the two
// in step. record(4, type, "$Y,1") gives 16 bytes: 12 of header and 4 of payload, in the machine's
// own byte order, as the reader expects them.
QByteArray record(int iLength, int iType, const QByteArray& oPayload, int32_t iStamp = 0)
{
    int32_t aiHead[3] = {iLength, iType, iStamp};
    return QByteArray(reinterpret_cast<const char*>(aiHead), sizeof(aiHead)) + oPayload;
}

std::string writeFile(const QString& strName, const QByteArray& oContent)
{
    QFile oFile(strName);
    // Opened without the Text flag, so the CR LF pairs and binary records reach the disk unchanged
    // on every platform.
    oFile.open(QIODevice::WriteOnly);
    oFile.write(oContent);
    oFile.close();
    // The name is returned as it was given, so that a test can write a file and pass its path to
    // setNewSetting() in one expression.
    return strName.toStdString();
}

std::unique_ptr<COMM::CLogListener> makeListener(COMM::SENSOR_DEVICE_T eSensor)
{
    const COMM::RAWDATA_TYPE eType =
        COMM::GetRawDataTypeBasisSensor(eSensor, COMM::COMM_TYPE_LOG, COMM::SOCKET_TYPE_INVALID);
    auto poListener = std::make_unique<COMM::CLogListener>(
        COMM::BuildConntSetting(eSensor, L"I62Log", COMM::PRIMARY_POS_DEV_NONE, false),
        COMM::BuildLogConfig(COMM::LOG_MODE_REPLAY), eType);
    // A disabled listener opens no file on its tick, so without this call the tests would see
    // nothing played.
    poListener->setEnable(true);
    return poListener;
}

// Takes the lines inside the receive signal, as the device protocol does: a stop at the end
// of the data empties the queues afterwards.
class LineCollector
{
public:
    // The lambda stores into this object while poLink is the context of the connection. The link's
    // end cuts the connection, but the collector's end does not, so the link must not signal after
    // the collector is gone.
    explicit LineCollector(COMM::CServiceComm* poLink)
    {
        QObject::connect(poLink, &COMM::CServiceComm::signalRxSentence, poLink, [this, poLink]() {
            std::string strLine;
            // One signal can stand for several sentences, so the queue is read until it is empty.
            while (poLink->getRawDataHandle()->queueNextSentence(&strLine))
                lstLines << QString::fromStdString(strLine);
        }, Qt::DirectConnection);
    }
    // Hands over the lines since the last call and forgets them, which lets a test check tick by
    // tick.
    QStringList take()
    {
        QStringList lstOut = lstLines;
        lstLines.clear();
        return lstOut;
    }

private:
    QStringList lstLines;
};

// Opens the file through the pending settings and starts playing.
void startText(COMM::CLogListener* poListener, const std::string& strPath, char cPower)
{
    // setNewSetting() only leaves the settings for the next tick, which opens the file. A text
    // file then stands at stop until replayLog() is called, whereas the binary tests below see
    // play begin with the tick itself.
    poListener->setNewSetting(strPath, cPower, COMM::CLogListener::DEFAULT_INTERVAL_MS, 0.0f);
    poListener->onReplayTimer();
    QVERIFY(poListener->isFileOpen());
    QCOMPARE(poListener->getOperation(), COMM::LOG_REPLAY_STOP);
    poListener->replayLog();
    QCOMPARE(poListener->getOperation(), COMM::LOG_REPLAY_PLAY);
}

} // namespace

class TestLogReplay : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void textOneLinePerTickThenStop();
    void textLoopRewinds();
    void textPowerReadsMoreLines();
    void textLongLineInChunks();
    void textLastLineWithoutNewline();
    void textLastLineOfAnyLength_data();
    void textLastLineOfAnyLength();
    void missingFileOpensNothing();
    void disabledLinkDoesNothing();
    void binaryThroughReader();
    void binaryOversizedRecordRefused();
    void binaryTimeStamps();
    void recordTypes_data();
    void recordTypes();
    void binaryZeroSpeedPauses();
    void binaryTinySpeedStepsEveryTick();
    void binaryWithoutReaderPauses();
    void extensionType_data();
    void extensionType();

private:
    const QByteArray oThreeLines = "$GPGGA,1\r\n$GPRMC,2\r\n$GPVTG,3\r\n";
};

// Qt Test runs this once before the other slots. The log must be on, as later tests count its
// lines to see whether a record was refused or skipped.
void TestLogReplay::initTestCase()
{
    QVERIFY(TestLog::enableInTempDir());
    QVERIFY(sysLog()->getEnable());
}

void TestLogReplay::textOneLinePerTickThenStop()
{
    auto poListener = makeListener(COMM::SENSOR_DEVICE_I62_LOG);
    LineCollector oLines(poListener.get());
    startText(poListener.get(), writeFile("three.txt", oThreeLines), 0);
    // With a power of 0 a tick reads one line, so three ticks use up the file. The listener is
    // still playing after the third; the end is noticed on the fourth.
    for (const char* pLine : {"$GPGGA,1\r\n", "$GPRMC,2\r\n", "$GPVTG,3\r\n"}) {
        poListener->onReplayTimer();
        QCOMPARE(oLines.take(), QStringList{pLine});
    }
    // The collector has already emptied the sentence queue, so an entry is put in by hand. Without
    // it the zero count below would hold even if the stop cleared nothing.
    poListener->getRawDataHandle()->appendSentToQ("left over");
    poListener->onReplayTimer();
    QCOMPARE(poListener->getOperation(), COMM::LOG_REPLAY_STOP);
    QCOMPARE(poListener->getRawDataHandle()->sentenceCount(), 0);
    QCOMPARE(poListener->getRawDataHandle()->logMsgCount(), 0);
    // The stop asked for the file to be closed; the next tick does it.
    poListener->onReplayTimer();
    QVERIFY(!poListener->isFileOpen());
}

void TestLogReplay::textLoopRewinds()
{
    auto poListener = makeListener(COMM::SENSOR_DEVICE_I62_LOG);
    LineCollector oLines(poListener.get());
    startText(poListener.get(), writeFile("loop.txt", oThreeLines), 0);
    poListener->setReplayLoop(true);
    QStringList lstLines;
    // Four ticks for three lines: the fourth must already bring the first line again, so the
    // rewind costs no empty tick.
    for (int i = 0; i < 4; ++i) {
        poListener->onReplayTimer();
        lstLines << oLines.take();
    }
    QCOMPARE(lstLines, (QStringList{"$GPGGA,1\r\n", "$GPRMC,2\r\n", "$GPVTG,3\r\n", "$GPGGA,1\r\n"}));
    QCOMPARE(poListener->getOperation(), COMM::LOG_REPLAY_PLAY);
}

void TestLogReplay::textPowerReadsMoreLines()
{
    QByteArray oFive;
    for (int i = 0; i < 5; ++i)
        oFive += "$GPZDA," + QByteArray::number(i) + "\r\n";
    auto poListener = makeListener(COMM::SENSOR_DEVICE_I62_LOG);
    LineCollector oLines(poListener.get());
    startText(poListener.get(), writeFile("five.txt", oFive), 2);
    QCOMPARE(static_cast<int>(poListener->currentPower()), 2);
    poListener->onReplayTimer();
    // A power of 2 reads four lines in one tick. The second tick finds only the fifth and delivers
    // it alone.
    QCOMPARE(oLines.take().size(), 4);
    poListener->onReplayTimer();
    QCOMPARE(oLines.take(), QStringList{"$GPZDA,4\r\n"});
}

void TestLogReplay::textLongLineInChunks()
{
    // The line has 150 characters and CR LF, 152 bytes in all. The first tick reads 99 of them,
    // the second the other 53, and only then is there a line end to cut at.
    const QByteArray oLine = "$" + QByteArray(149, 'L') + "\r\n";
    auto poListener = makeListener(COMM::SENSOR_DEVICE_I62_LOG);
    LineCollector oLines(poListener.get());
    startText(poListener.get(), writeFile("long.txt", oLine), 0);
    poListener->onReplayTimer();
    QCOMPARE(oLines.take(), QStringList());   // only the first 99 characters so far
    poListener->onReplayTimer();
    QCOMPARE(oLines.take(), QStringList{QString::fromLatin1(oLine)});
}

void TestLogReplay::textLastLineWithoutNewline()
{
    auto poListener = makeListener(COMM::SENSOR_DEVICE_I62_LOG);
    LineCollector oLines(poListener.get());
    startText(poListener.get(), writeFile("tail.txt", "$GPGGA,1\r\n$GPRMC,2"), 0);
    QStringList lstLines;
    for (int i = 0; i < 2; ++i) {
        poListener->onReplayTimer();
        lstLines << oLines.take();
    }
    // The last line has no line end in the file, yet it is delivered on its own tick with CR LF
    // added, so the receiver sees a complete sentence.
    QCOMPARE(lstLines, (QStringList{"$GPGGA,1\r\n", "$GPRMC,2\r\n"}));
    poListener->onReplayTimer();
    QCOMPARE(poListener->getOperation(), COMM::LOG_REPLAY_STOP);
}

void TestLogReplay::textLastLineOfAnyLength_data()
{
    QTest::addColumn<int>("length");
    // The text area reads 99 characters at a time: lengths at and around its multiples.
    for (int iLength : {1, 98, 99, 100, 198, 500})
        QTest::addRow("%d", iLength) << iLength;
}

void TestLogReplay::textLastLineOfAnyLength()
{
    QFETCH(int, length);
    // The length includes the "$", so the row with 1 is a "$" alone.
    const QByteArray oLast = "$" + QByteArray(length - 1, 'T');
    auto poListener = makeListener(COMM::SENSOR_DEVICE_I62_LOG);
    LineCollector oLines(poListener.get());
    startText(poListener.get(), writeFile(QString("last-%1.txt").arg(length), "$GPGGA,1\r\n" + oLast), 0);
    QStringList lstLines;
    // The limit of 20 only keeps a listener that won't stop from hanging the test. The longest row
    // needs far fewer: 500 characters take six reads of at most 99, besides the first line and the
    // tick that finds the end.
    for (int i = 0; i < 20 && poListener->getOperation() == COMM::LOG_REPLAY_PLAY; ++i) {
        poListener->onReplayTimer();
        lstLines << oLines.take();
    }
    QCOMPARE(poListener->getOperation(), COMM::LOG_REPLAY_STOP);
    // At 99 and 198 characters the text fills its reads exactly, and only the end of the file
    // shows that the line is over. It must still come once, whole and with CR LF, not lost or
    // split.
    QCOMPARE(lstLines, (QStringList{"$GPGGA,1\r\n", QString::fromLatin1(oLast + "\r\n")}));
}

void TestLogReplay::missingFileOpensNothing()
{
    auto poListener = makeListener(COMM::SENSOR_DEVICE_I62_LOG);
    // The same missing file is tried both ways: by a direct call, which reports the failure, and
    // through the pending settings, where only the state after the tick can show it.
    QVERIFY(!poListener->openFile("no-such-file.txt"));
    poListener->setNewSetting("no-such-file.txt", 0, 200, 0.0f);
    poListener->onReplayTimer();
    QVERIFY(!poListener->isFileOpen());
    QCOMPARE(QString::fromStdString(poListener->currentFilePath()), QString());
    // The operation stays at off; a text file that did open would have moved it to stop.
    QCOMPARE(poListener->getOperation(), COMM::LOG_REPLAY_OFF);
}

void TestLogReplay::disabledLinkDoesNothing()
{
    auto poListener = makeListener(COMM::SENSOR_DEVICE_I62_LOG);
    // Takes back what makeListener() enabled. The file does exist, so the disabled link is the one
    // reason for it to stay closed.
    poListener->setEnable(false);
    poListener->setNewSetting(writeFile("off.txt", oThreeLines), 0, 200, 0.0f);
    poListener->onReplayTimer();
    QVERIFY(!poListener->isFileOpen());
}

void TestLogReplay::binaryThroughReader()
{
    RecordReader oReader;
    const QByteArray oContent = record(4, COMM::RAWDATA_TYPE_MESSAGE, "\x01\x02\x03\x04") +
                                record(3, COMM::RAWDATA_TYPE_MESSAGE, "\x05\x06\x07");
    auto poListener = makeListener(COMM::SENSOR_DEVICE_BINARY);
    QCOMPARE(poListener->getOperation(), COMM::LOG_REPLAY_PAUSE);
    // The reader has to be in place before the tick that opens the file: without one the listener
    // stays paused, as binaryWithoutReaderPauses() shows.
    poListener->setService(&oReader);
    poListener->setNewSetting(writeFile("records.bin", oContent), 1, 200, 1.0f);
    // This single tick opens the file, switches from pause to play and delivers the first record.
    poListener->onReplayTimer();
    QCOMPARE(poListener->getOperation(), COMM::LOG_REPLAY_PLAY);
    CRawDataHandle* poHandle = poListener->getRawDataHandle();
    QCOMPARE(poHandle->messageCount(), 1);
    QTest::qSleep(3);
    poListener->onReplayTimer();
    QCOMPARE(poHandle->messageCount(), 2);
    QByteArray oData;
    QVERIFY(poHandle->queueNextMessage(&oData));
    // The queue holds the bare payload: the 12 header bytes are gone, and no line end is added as
    // it would be for a sentence.
    QCOMPARE(oData, QByteArray("\x01\x02\x03\x04"));
    QVERIFY(poHandle->queueNextMessage(&oData));
    QCOMPARE(oData, QByteArray("\x05\x06\x07"));
}

void TestLogReplay::binaryOversizedRecordRefused()
{
    RecordReader oReader;
    // The payload is really as long as the header says, so the file is complete and the length
    // limit alone can refuse the record.
    const QByteArray oContent = record(COMM::CLogListener::MAX_RECORD + 1, COMM::RAWDATA_TYPE_BINARY,
                                       QByteArray(COMM::CLogListener::MAX_RECORD + 1, 'x'));
    auto poListener = makeListener(COMM::SENSOR_DEVICE_BINARY);
    poListener->setService(&oReader);
    // The log keeps what earlier tests wrote, so the check compares the growth of the count and
    // not its value.
    const int iWarnings = TestLog::count("record of");
    poListener->setNewSetting(writeFile("big.bin", oContent), 1, 200, 1.0f);
    poListener->onReplayTimer();
    QCOMPARE(poListener->getRawDataHandle()->binDataCount(), 0);
    // An oversized record is not stepped over: the replay falls back to pause after one warning.
    QCOMPARE(poListener->getOperation(), COMM::LOG_REPLAY_PAUSE);
    QCOMPARE(TestLog::count("record of"), iWarnings + 1);
}

void TestLogReplay::binaryTimeStamps()
{
    // Records carry their own routing and time stamps; stamps from a file can be anything.
    RecordReader oReader;
    // From INT32_MIN to INT32_MAX the gap is 4294967295, too large for a 32-bit int, and the next
    // stamps go backwards, from INT32_MAX to 1 and from 1 to 0. Neither may stall the replay or
    // lose a record.
    const QByteArray oContent = record(1, COMM::RAWDATA_TYPE_MESSAGE, "a", INT32_MIN) +
                                record(1, COMM::RAWDATA_TYPE_MESSAGE, "b", INT32_MAX) +
                                record(1, COMM::RAWDATA_TYPE_MESSAGE, "c", 1) +
                                record(2, COMM::RAWDATA_TYPE_SENTENCE, "$X", 0) +
                                record(1, COMM::RAWDATA_TYPE_MESSAGE, "d", 1);
    auto poListener = makeListener(COMM::SENSOR_DEVICE_BINARY);
    LineCollector oLines(poListener.get());
    poListener->setService(&oReader);
    poListener->setNewSetting(writeFile("stamps.bin", oContent), 1, 200, 1.0f);
    poListener->onReplayTimer();
    QVERIFY(poListener->getRawDataHandle()->messageCount() >= 1);
    // How many records a tick delivers is left open here, so the loop goes on until the fourth
    // message, for at most four more ticks. Stopping there also keeps the file from starting again
    // and spoiling the exact counts.
    for (int i = 0; i < 4 && poListener->getRawDataHandle()->messageCount() < 4; ++i) {
        QTest::qSleep(3);
        poListener->onReplayTimer();
    }
    QCOMPARE(poListener->getRawDataHandle()->messageCount(), 4);
    // The sentence among the messages takes its own route, through the signal to the collector,
    // and gets the CR LF its payload lacks.
    QCOMPARE(oLines.take(), QStringList{"$X\r\n"});
}

void TestLogReplay::recordTypes_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<bool>("delivered");
    // -1 and 99 stand for types a damaged file might hold. The expected result is worked out from
    // the enum names, so it stays right if their numbers change.
    for (int iType : {-1, 0, 1, 2, 3, 4, 5, 6, 99})
        QTest::addRow("type %d", iType) << iType
                                        << (iType == COMM::RAWDATA_TYPE_SENTENCE || iType == COMM::RAWDATA_TYPE_MESSAGE);
}

void TestLogReplay::recordTypes()
{
    QFETCH(int, type);
    QFETCH(bool, delivered);
    // Only sentences and messages reach anyone; any other record is skipped with one log
    // line, and the routing stays as the records that were delivered set it.
    RecordReader oReader;
    // Two records of the tested type, then a sentence. The third shows that the replay goes on
    // after a skip and that the type before it has not bent the routing.
    const QByteArray oContent = record(4, type, "$Y,1") + record(4, type, "$Y,2") +
                                record(4, COMM::RAWDATA_TYPE_SENTENCE, "$Z,3");
    auto poListener = makeListener(COMM::SENSOR_DEVICE_BINARY);
    LineCollector oLines(poListener.get());
    poListener->setService(&oReader);
    const int iBefore = TestLog::count("skipped (only sentences and messages)");
    poListener->setNewSetting(writeFile(QString("types-%1.bin").arg(type), oContent), 1, 200, 1.0f);
    poListener->onReplayTimer();
    for (int i = 0; i < 3; ++i) {
        QTest::qSleep(3);
        poListener->onReplayTimer();
    }
    CRawDataHandle* poHandle = poListener->getRawDataHandle();
    QStringList lstLines = oLines.take();
    lstLines.removeDuplicates();   // the file rewinds at its end
    const int iMessages = poHandle->messageCount();
    QCOMPARE(poHandle->binDataCount(), 0);
    QCOMPARE(poHandle->cmdDataCount(), 0);
    // Two records are skipped, and again after a rewind, yet the log grows by a single line; a
    // long file of foreign records can't flood it.
    QCOMPARE(TestLog::count("skipped (only sentences and messages)") - iBefore, delivered ? 0 : 1);
    if (type == COMM::RAWDATA_TYPE_SENTENCE)
        QCOMPARE(lstLines, (QStringList{"$Y,1\r\n", "$Y,2\r\n", "$Z,3\r\n"}));
    else
        QCOMPARE(lstLines, QStringList{"$Z,3\r\n"});
    // Only whether messages came is compared, as their number depends on how often the file was
    // rewound.
    QCOMPARE(iMessages > 0, type == COMM::RAWDATA_TYPE_MESSAGE);
}

void TestLogReplay::binaryZeroSpeedPauses()
{
    RecordReader oReader;
    auto poListener = makeListener(COMM::SENSOR_DEVICE_BINARY);
    poListener->setService(&oReader);
    // A speed of 0 leaves the listener paused even with a reader and a readable file, and the
    // record stays undelivered.
    poListener->setNewSetting(writeFile("zero.bin", record(1, 5, "z")), 1, 200, 0.0f);
    poListener->onReplayTimer();
    QCOMPARE(poListener->getOperation(), COMM::LOG_REPLAY_PAUSE);
    QCOMPARE(poListener->getRawDataHandle()->binDataCount(), 0);
}

void TestLogReplay::binaryTinySpeedStepsEveryTick()
{
    RecordReader oReader;
    const QByteArray oContent = record(1, COMM::RAWDATA_TYPE_MESSAGE, "a") + record(1, COMM::RAWDATA_TYPE_MESSAGE, "b");
    auto poListener = makeListener(COMM::SENSOR_DEVICE_BINARY);
    poListener->setService(&oReader);
    // A speed of 1e-30 is tiny but above zero, so the replay plays. There is no sleep between the
    // two ticks, and still each must deliver one record.
    poListener->setNewSetting(writeFile("tiny.bin", oContent), 1, 200, 1e-30f);
    poListener->onReplayTimer();
    CRawDataHandle* poHandle = poListener->getRawDataHandle();
    QCOMPARE(poHandle->messageCount(), 1);
    poListener->onReplayTimer();
    QCOMPARE(poHandle->messageCount(), 2);
    QCOMPARE(poListener->getOperation(), COMM::LOG_REPLAY_PLAY);
}

void TestLogReplay::binaryWithoutReaderPauses()
{
    auto poListener = makeListener(COMM::SENSOR_DEVICE_BINARY);
    // No setService() call here: the listener has no way to read a record header and must pause
    // instead of playing.
    poListener->setNewSetting(writeFile("noreader.bin", record(1, 5, "z")), 1, 200, 1.0f);
    poListener->onReplayTimer();
    QCOMPARE(poListener->getOperation(), COMM::LOG_REPLAY_PAUSE);
}

void TestLogReplay::extensionType_data()
{
    QTest::addColumn<QString>("ext");
    QTest::addColumn<int>("type");
    QTest::newRow("txt") << "txt" << 1;
    QTest::newRow("TXT") << "TXT" << 1;
    QTest::newRow("log") << "log" << 2;
    QTest::newRow("LOG") << "LOG" << 2;
    // The extension matches in all lower or all upper case; the mixed form gives 0, the same as an
    // empty or unknown one.
    QTest::newRow("Log") << "Log" << 0;
    QTest::newRow("empty") << "" << 0;
}

void TestLogReplay::extensionType()
{
    QFETCH(QString, ext);
    QFETCH(int, type);
    QCOMPARE(COMM::CLogListener::convtExtensonType(ext.toStdString()), type);
}

QTEST_GUILESS_MAIN(TestLogReplay)
#include "tst_logreplay.moc"
