// Receive queues: line cutting, bounds, routing of received chunks and the CR LF helper.

#include "CommTestData.h"
#include "StubComm.h"

#include "comm/RawDataHandle.h"

#include <QSignalSpy>
#include <QtTest>

#include <string>

// Feeds received chunks to a stub link and checks what arrives in the queues of its
// CRawDataHandle. A chunk enters through rxPackageProc, which uses the link's routing and enable
// flag to choose the queue and the signal. Text for the sentence queue first passes a line buffer
// that keeps an unfinished line until a later chunk ends it. The tests then drain the queues or
// compare their counts, while the queue limits and the text helpers are tested on CRawDataHandle
// directly.
Q_DECLARE_METATYPE(QList<QByteArray>)

namespace {

} // namespace

// Each test makes its own link, handle or buffer as a local object, so nothing queued in one row
// can reach the next.
class TestReceiveQueues : public QObject
{
    Q_OBJECT

private slots:
    void lineCutting_data();
    void lineCutting();
    void nulKeepsWholeChunkInLogQueue();
    void queueBounds_data();
    void queueBounds();
    void lineBufferBounded();
    void emptyQueueLeavesArgument();
    void routing_data();
    void routing();
    void reComposeCRLF_data();
    void reComposeCRLF();
    void findSentenceStart();
};

// The chunks of a row are received one after the other on the same link. The lines are what must
// have been cut after the last chunk, and the tail is the number of bytes still waiting in the
// line buffer.
void TestReceiveQueues::lineCutting_data()
{
    QTest::addColumn<QList<QByteArray>>("chunks");
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<int>("tail");

    // Longer than a line may be: both rows that use it expect the whole line to vanish and the $OK
    // line after it to survive.
    const QByteArray oLong(5000, 'x');
    QTest::newRow("two CR LF lines") << QList<QByteArray>{"$A,1\r\n$B,2\r\n"} << QStringList{"$A,1\r\n", "$B,2\r\n"} << 0;
    QTest::newRow("LF lines") << QList<QByteArray>{"A\nB\n"} << QStringList{"A\n", "B\n"} << 0;
    // A CR at the end of a chunk waits for the next chunk: it may be the first half of CR LF.
    QTest::newRow("CR lines, the last one held") << QList<QByteArray>{"A\rB\r"} << QStringList{"A\r"} << 2;
    // The first LF ends A on its own. The CR belongs to the LF behind it, so B keeps both.
    QTest::newRow("LF then CR LF are two lines") << QList<QByteArray>{"A\nB\r\n"} << QStringList{"A\n", "B\r\n"} << 0;
    QTest::newRow("CR then CR LF are two lines") << QList<QByteArray>{"A\rB\r\n"} << QStringList{"A\r", "B\r\n"} << 0;
    // The first chunk leaves its line held with the CR at the end, and the LF that opens the
    // second chunk completes it. If the CR ended the line at once, the line would lose its LF.
    QTest::newRow("CR|LF split across chunks") << QList<QByteArray>{"$A,1\r", "\n$B,2\r\n"}
                                                << QStringList{"$A,1\r\n", "$B,2\r\n"} << 0;
    QTest::newRow("CR|LF split, LF alone") << QList<QByteArray>{"$A\r", "\n"} << QStringList{"$A\r\n"} << 0;
    // The first LF completes the held CR. The second one then ends an empty line, which is
    // dropped.
    QTest::newRow("only one LF belongs to the split CR") << QList<QByteArray>{"A\r", "\n\nB\n"}
                                                          << QStringList{"A\r\n", "B\n"} << 0;
    // The next character is B and not LF, so the held CR was the whole terminator and B starts a
    // new line.
    QTest::newRow("CR at end then other text") << QList<QByteArray>{"A\r", "B\n"} << QStringList{"A\r", "B\n"} << 0;
    QTest::newRow("unterminated tail stays") << QList<QByteArray>{"$A\r\n$B,"} << QStringList{"$A\r\n"} << 3;
    QTest::newRow("tail completed by next chunk") << QList<QByteArray>{"$A\r\n$B,", "2*00\r\n"}
                                                   << QStringList{"$A\r\n", "$B,2*00\r\n"} << 0;
    // The two leading CR LF pairs and the lone LF end empty lines and yield nothing. The last CR
    // is held in case an LF follows, which leaves a tail of 1.
    QTest::newRow("empty lines dropped") << QList<QByteArray>{"\r\n\r\nA\r\n\n\r"} << QStringList{"A\r\n"} << 1;
    // The link has to remember that the dropped line has not ended yet: yyy still belongs to it
    // and goes too, up to the CR LF. Otherwise yyy would come out as a line of its own.
    QTest::newRow("over-long line without terminator dropped to its end")
        << QList<QByteArray>{oLong, "yyy\r\n$OK\r\n"} << QStringList{"$OK\r\n"} << 0;
    QTest::newRow("over-long terminated line dropped") << QList<QByteArray>{oLong + "\r\n$OK\r\n"}
                                                         << QStringList{"$OK\r\n"} << 0;
    // The length 10 is passed because the constructor would otherwise stop at the NUL. Only "$A,"
    // enters the line buffer; junk and its CR LF are lost, so the second chunk completes the line
    // to "$A,1".
    QTest::newRow("NUL ends the chunk's text") << QList<QByteArray>{QByteArray("$A,\0junk\r\n", 10), "1\r\n"}
                                                << QStringList{"$A,1\r\n"} << 0;
}

void TestReceiveQueues::lineCutting()
{
    QFETCH(QList<QByteArray>, chunks);
    QFETCH(QStringList, lines);
    QFETCH(int, tail);

    StubComm oLink(COMM::RAWDATA_TYPE_SENTENCE);
    QSignalSpy oSpy(&oLink, &COMM::CServiceComm::signalRxSentence);
    for (const QByteArray& oChunk : chunks)
        oLink.rxPackageProc(oChunk, false);
    // The signal comes once per chunk, not once per line: two lines in one chunk give one signal,
    // and a chunk that completes no line still gives one.
    QCOMPARE(oSpy.count(), chunks.size());
    QCOMPARE(CommTest::DrainLines(oLink.getRawDataHandle()), lines);
    QCOMPARE(oLink.getRawDataHandle()->strBufSize(), tail);
}

// The log queue receives the chunk as it came, all 6 bytes with the NUL among them, while the line
// buffer takes only the 2 bytes before the NUL.
void TestReceiveQueues::nulKeepsWholeChunkInLogQueue()
{
    StubComm oLink(COMM::RAWDATA_TYPE_SENTENCE);
    const QByteArray oChunk("$A\0B\r\n", 6);
    oLink.rxPackageProc(oChunk, false);
    QByteArray oLogged;
    QVERIFY(oLink.getRawDataHandle()->queueNextLogMsg(&oLogged));
    QCOMPARE(oLogged, oChunk);
    QCOMPARE(oLink.getRawDataHandle()->strBufSize(), 2);
}

// The queue number is the case label in both switches of the test, so rows and labels must stay in
// step. The command queue has a lower limit than the others.
void TestReceiveQueues::queueBounds_data()
{
    QTest::addColumn<int>("queue");
    QTest::addColumn<int>("limit");
    QTest::newRow("log") << 0 << 1000;
    QTest::newRow("message") << 1 << 1000;
    QTest::newRow("sentence") << 2 << 1000;
    QTest::newRow("binary") << 3 << 1000;
    QTest::newRow("command") << 4 << 100;
}

void TestReceiveQueues::queueBounds()
{
    QFETCH(int, queue);
    QFETCH(int, limit);
    CRawDataHandle oHandle;
    // Each entry is its own running number, which lets the test tell afterwards which entry
    // survived.
    auto append = [&](int i) {
        const QByteArray oData = QByteArray::number(i);
        switch (queue) {
        case 0: oHandle.appendLogMsgToQ(oData); break;
        case 1: oHandle.appendMsgToQ(oData); break;
        case 2: oHandle.appendSentToQ(oData.toStdString()); break;
        case 3: oHandle.appendBinDataToQ(oData); break;
        default: oHandle.appendCmdDataToQ(oData); break;
        }
    };
    auto count = [&]() {
        switch (queue) {
        case 0: return oHandle.logMsgCount();
        case 1: return oHandle.messageCount();
        case 2: return oHandle.sentenceCount();
        case 3: return oHandle.binDataCount();
        default: return oHandle.cmdDataCount();
        }
    };
    // Filling up to the limit must lose nothing; only the entry after that triggers the emptying.
    for (int i = 0; i < limit; ++i)
        append(i);
    QCOMPARE(count(), limit);
    append(limit);  // one more: the queue is emptied, then holds the new entry
    QCOMPARE(count(), 1);
    // The entry left must read "1000", the newest one, which shows that the old entries were
    // discarded and not the new one.
    if (queue == 2) {
        std::string strLine;
        QVERIFY(oHandle.queueNextSentence(&strLine));
        QCOMPARE(QString::fromStdString(strLine), QString::number(limit));
    }
}

void TestReceiveQueues::lineBufferBounded()
{
    // A stream that never carries a terminator must not grow the buffer without bound.
    StubComm oLink(COMM::RAWDATA_TYPE_SENTENCE);
    // 100 chunks of 1000 bytes make 100000 bytes without a terminator. The bound is checked after
    // each chunk, so a brief overshoot between chunks would be noticed too.
    const QByteArray oChunk(1000, 'z');
    for (int i = 0; i < 100; ++i) {
        oLink.rxPackageProc(oChunk, false);
        QVERIFY(oLink.getRawDataHandle()->strBufSize() <= CRawDataHandle::LINE_BUF_LIMIT);
    }
    // Nobody drains the log queue on this link either: bounded as well.
    QVERIFY(oLink.getRawDataHandle()->logMsgCount() <= CRawDataHandle::QUEUE_LIMIT);
    // The leading CR LF ends the endless line, whose content is gone. The sentence behind it must
    // come out whole, so the link recovers by itself.
    oLink.rxPackageProc("\r\n$GPGGA,1\r\n", false);
    QCOMPARE(CommTest::DrainLines(oLink.getRawDataHandle()), QStringList{"$GPGGA,1\r\n"});
}

// On an empty queue the call returns false and leaves the caller's variable as it was. A caller
// must go by the return value, since the variable may still hold the previous entry.
void TestReceiveQueues::emptyQueueLeavesArgument()
{
    CRawDataHandle oHandle;
    std::string strLine = "unchanged";
    QVERIFY(!oHandle.queueNextSentence(&strLine));
    QCOMPARE(QString::fromStdString(strLine), QString("unchanged"));
    QByteArray oData("same");
    QVERIFY(!oHandle.queueNextMessage(&oData));
    QCOMPARE(oData, QByteArray("same"));
}

void TestReceiveQueues::routing_data()
{
    QTest::addColumn<int>("routing");
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<int>("messages");
    QTest::addColumn<int>("lines");
    QTest::addColumn<int>("binary");
    QTest::addColumn<int>("commands");
    QTest::addColumn<int>("logged");
    QTest::addColumn<QString>("signalName");

    // Routings 1 to 3 behave alike: one message, one log entry and the message signal, even though
    // the link is disabled.
    for (int iType = 1; iType <= 3; ++iType)
        QTest::addRow("routing %d", iType) << iType << false << 1 << 0 << 0 << 0 << 1 << "message";
    QTest::newRow("routing 4") << 4 << false << 0 << 1 << 0 << 0 << 1 << "sentence";
    // Routings 5 and 6 depend on the enable flag. Disabled, the chunk leaves no queue entry and no
    // signal; enabled, it is queued and signalled but not logged.
    QTest::newRow("routing 5 enabled") << 5 << true << 0 << 0 << 1 << 0 << 0 << "binary";
    QTest::newRow("routing 5 disabled") << 5 << false << 0 << 0 << 0 << 0 << 0 << "";
    QTest::newRow("routing 6 enabled") << 6 << true << 0 << 0 << 0 << 1 << 0 << "command";
    QTest::newRow("routing 6 disabled") << 6 << false << 0 << 0 << 0 << 0 << 0 << "";
    QTest::newRow("unknown routing") << 9 << true << 0 << 0 << 0 << 0 << 0 << "";
}

void TestReceiveQueues::routing()
{
    QFETCH(int, routing);
    QFETCH(bool, enabled);
    QFETCH(int, messages);
    QFETCH(int, lines);
    QFETCH(int, binary);
    QFETCH(int, commands);
    QFETCH(int, logged);
    QFETCH(QString, signalName);

    StubComm oLink(static_cast<COMM::RAWDATA_TYPE>(routing));
    oLink.setEnable(enabled);
    QSignalSpy oMsg(&oLink, &COMM::CServiceComm::signalRxMessage);
    QSignalSpy oSent(&oLink, &COMM::CServiceComm::signalRxSentence);
    QSignalSpy oBin(&oLink, &COMM::CServiceComm::signalRxBinData);
    QSignalSpy oCmd(&oLink, &COMM::CServiceComm::signalRxCmdData);
    const long long llBefore = oLink.getRxClock();
    // Without the pause both clock readings could be equal and the strict comparison further down
    // would fail.
    QTest::qWait(2);
    // A complete line, so that routing 4 has something to put into the sentence queue at once.
    oLink.rxPackageProc("$X,1\r\n", false);

    CRawDataHandle* poHandle = oLink.getRawDataHandle();
    QCOMPARE(poHandle->messageCount(), messages);
    QCOMPARE(poHandle->sentenceCount(), lines);
    QCOMPARE(poHandle->binDataCount(), binary);
    QCOMPARE(poHandle->cmdDataCount(), commands);
    QCOMPARE(poHandle->logMsgCount(), logged);
    QCOMPARE(oMsg.count(), signalName == "message" ? 1 : 0);
    QCOMPARE(oSent.count(), signalName == "sentence" ? 1 : 0);
    QCOMPARE(oBin.count(), signalName == "binary" ? 1 : 0);
    QCOMPARE(oCmd.count(), signalName == "command" ? 1 : 0);
    // The receive time is refreshed whatever the routing does with the chunk.
    QVERIFY(oLink.getRxClock() > llBefore);
    if (!oMsg.isEmpty()) {
        // The signal carries the link as a void pointer and its transport as a char, so a receiver
        // can tell which link has data. The stub counts as a serial link.
        QCOMPARE(oMsg.first().at(0).value<void*>(), static_cast<void*>(&oLink));
        QCOMPARE(oMsg.first().at(1).value<char>(), static_cast<char>(COMM::COMM_TYPE_SERIAL));
    }
}

void TestReceiveQueues::reComposeCRLF_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QByteArray>("expected");
    QTest::newRow("ends in LF") << QByteArray("$A,1\n") << QByteArray("$A,1\r\n");
    QTest::newRow("ends in CR") << QByteArray("$A,1\r") << QByteArray("$A,1\r\n");
    QTest::newRow("no terminator") << QByteArray("$A,1") << QByteArray("$A,1\r\n");
    QTest::newRow("has CR LF") << QByteArray("$A,1\r\n") << QByteArray("$A,1\r\n");
    // A CR LF anywhere counts as present, so nothing is added after the B.
    QTest::newRow("CR LF inside is left alone") << QByteArray("$A\r\nB") << QByteArray("$A\r\nB");
    QTest::newRow("empty") << QByteArray("") << QByteArray("\r\n");
    QTest::newRow("single LF") << QByteArray("\n") << QByteArray("\r\n");
}

void TestReceiveQueues::reComposeCRLF()
{
    QFETCH(QByteArray, text);
    QFETCH(QByteArray, expected);
    char cBuf[64];
    // The filler shows how far the helper writes. For the 4 bytes of "$A,1", CR, LF and NUL go to
    // indexes 4 to 6, and index 7 must still be Z.
    memset(cBuf, 'Z', sizeof(cBuf));
    memcpy(cBuf, text.constData(), static_cast<size_t>(text.size()));
    const int iLen = CRawDataHandle::reComposeCRLF(cBuf, text.size());
    QCOMPARE(QByteArray(cBuf, iLen), expected);
    // An unchanged length means that the text was left alone, and then no NUL is expected behind
    // it.
    if (iLen != text.size())
        QCOMPARE(cBuf[iLen], '\0');
    // Never more than the three bytes of room the caller gives.
    QCOMPARE(cBuf[text.size() + 3], 'Z');
}

void TestReceiveQueues::findSentenceStart()
{
    QCOMPARE(CRawDataHandle::findSentenceChartIndex("ab$c", '$'), 2);
    // With two start characters the later one is reported, 3 and not 0.
    QCOMPARE(CRawDataHandle::findSentenceChartIndex("$ab$c", '$'), 3);
    QCOMPARE(CRawDataHandle::findSentenceChartIndex("$abc", '$'), 0);
    QCOMPARE(CRawDataHandle::findSentenceChartIndex("abc", '$'), -1);
    QCOMPARE(CRawDataHandle::findI62Sentence("abc", 3), -1);
    // A start at index 0 with no other behind it gives the length of the text, 4, while a text
    // without any start gives -1.
    QCOMPARE(CRawDataHandle::findI62Sentence("$abc", 4), 4);
    // The start at index 0 is passed over. '!' counts as a start like '$', so the answer is 3 and
    // not the 5 of the last '$'.
    QCOMPARE(CRawDataHandle::findI62Sentence("$ab!c$d", 7), 3);
    QCOMPARE(CRawDataHandle::findI62Sentence("xx$ab", 5), 2);
}

QTEST_GUILESS_MAIN(TestReceiveQueues)
#include "tst_receivequeues.moc"
