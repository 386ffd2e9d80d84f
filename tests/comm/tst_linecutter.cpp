// The line cutter: the same lines whatever the chunking, the held CR and its release,
// the bound of an unfinished line, and the sentence road that uses it.

#include "StubComm.h"

#include "comm/LineCutter.h"

#include <QSignalSpy>
#include <QtTest>

#include <string>

namespace {

// nextLine() returns false once no finished line is left, so afterwards the cutter holds at most
// an unfinished tail. The tests call this after each append to take lines as a reader would.
QStringList TakeLines(COMM::CLineCutter& oCutter)
{
    QStringList lstLines;
    std::string strLine;
    while (oCutter.nextLine(&strLine))
        lstLines << QString::fromStdString(strLine);
    return lstLines;
}

// Every way the tests split a text: whole, byte by byte, and in two at every position.
QList<QList<QByteArray>> Chunkings(const QByteArray& oText)
{
    // A text of n bytes gives n + 1 chunkings: one whole, one bytewise, and n - 1 splits in two.
    // The 12 bytes of "$A,1\r\n$B,2\r\n" give 13.
    QList<QList<QByteArray>> lstAll;
    lstAll << QList<QByteArray>{oText};
    QList<QByteArray> lstBytes;
    for (int i = 0; i < oText.size(); ++i)
        lstBytes << oText.mid(i, 1);
    lstAll << lstBytes;
    // The split runs from 1 to size - 1, so neither half is empty. One of these splits falls
    // between a CR and its LF, the place where the cutter must wait before it can judge the end.
    for (int i = 1; i < oText.size(); ++i)
        lstAll << QList<QByteArray>{oText.left(i), oText.mid(i)};
    return lstAll;
}

// Percent encoding makes line ends visible in a failure message: the chunks "A\r" and "\nB" show
// as A%0D|%0AB. A bar inside the data would show as %7C, so a plain bar can only be a chunk
// border.
QString Show(const QList<QByteArray>& lstChunks)
{
    QStringList lstShown;
    for (const QByteArray& oChunk : lstChunks)
        lstShown << QString::fromLatin1(oChunk.toPercentEncoding());
    return lstShown.join('|');
}

// The bound counts the text without its line end: "12345678\r\n" is kept although it has 10 bytes,
// while nine characters are too many.
constexpr size_t kSmallMax = 8;

} // namespace

class TestLineCutter : public QObject
{
    Q_OBJECT

private slots:
    void sameLinesWhateverTheChunking_data();
    void sameLinesWhateverTheChunking();
    void heldCrRelease_data();
    void heldCrRelease();
    void finishEndsTheTail();
    void takeRestGivesTheUntakenText();
    void sentenceRoadHoldsAndReleasesCr();
    void sentenceRoadBytewise();
    void messageRoadMarksQuietAfterCr_data();
    void messageRoadMarksQuietAfterCr();
};

void TestLineCutter::sameLinesWhateverTheChunking_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QStringList>("lines");
    // The tail and holdsCr columns describe what the cutter keeps after the last chunk, once the
    // finished lines have been taken.
    QTest::addColumn<QByteArray>("tail");
    QTest::addColumn<bool>("holdsCr");

    QTest::newRow("CR LF lines") << QByteArray("$A,1\r\n$B,2\r\n") << QStringList{"$A,1\r\n", "$B,2\r\n"}
                                 << QByteArray() << false;
    QTest::newRow("LF lines") << QByteArray("A\nB\n") << QStringList{"A\n", "B\n"} << QByteArray() << false;
    // Whichever of CR and LF comes first ends the line, and a CR directly followed by LF counts as
    // one end. Searching for LF first would wrongly return "C\rD\r\n" as a single line.
    QTest::newRow("earliest terminator wins") << QByteArray("A\nB\r\nC\rD\r\n")
                                              << QStringList{"A\n", "B\r\n", "C\r", "D\r\n"} << QByteArray() << false;
    // With nothing after the last CR, the cutter can't tell a lone CR from the first half of CR
    // LF. So "B\r" stays in the tail, CR included, and is not given out as a line.
    QTest::newRow("trailing CR held") << QByteArray("A\r\nB\r") << QStringList{"A\r\n"} << QByteArray("B\r") << true;
    QTest::newRow("lone CR before text") << QByteArray("A\rB\n") << QStringList{"A\r", "B\n"} << QByteArray() << false;
    // The LF has already ended "A", so the CR after it ends an empty line, which is dropped. Only
    // the order CR LF is a pair.
    QTest::newRow("LF CR is two ends") << QByteArray("A\n\rB\r\n") << QStringList{"A\n", "B\r\n"} << QByteArray()
                                       << false;
    // Four empty lines come before "A" (CR LF, LF, a lone CR, CR LF) and two after it; none of the
    // six reaches the caller.
    QTest::newRow("empty lines dropped") << QByteArray("\r\n\n\r\r\nA\r\n\n\n") << QStringList{"A\r\n"}
                                         << QByteArray() << false;
    QTest::newRow("unterminated tail waits") << QByteArray("$A\r\n$B,") << QStringList{"$A\r\n"} << QByteArray("$B,")
                                             << false;
    QTest::newRow("line of the bound kept") << QByteArray("12345678\r\nX\r\n") << QStringList{"12345678\r\n", "X\r\n"}
                                            << QByteArray() << false;
    QTest::newRow("over-long line dropped to its end")
        << QByteArray("123456789abc\r\n$OK\r\n") << QStringList{"$OK\r\n"} << QByteArray() << false;
    // Dropping stops at the first line end after the over-long text. "$OK\r" then starts with a
    // clean count and is held like any text that ends in CR.
    QTest::newRow("over-long tail dropped, next line kept")
        << QByteArray("123456789abcdefghij\n$OK\r") << QStringList{} << QByteArray("$OK\r") << true;
    // Nine characters are one over the bound, so the tail is already empty although no line end
    // has come yet.
    QTest::newRow("over-long tail still open") << QByteArray("A\n123456789") << QStringList{"A\n"} << QByteArray()
                                               << false;
}

void TestLineCutter::sameLinesWhateverTheChunking()
{
    QFETCH(QByteArray, text);
    QFETCH(QStringList, lines);
    QFETCH(QByteArray, tail);
    QFETCH(bool, holdsCr);

    for (const QList<QByteArray>& lstChunks : Chunkings(text)) {
        // A fresh cutter for each chunking, so that no tail, held CR or half-dropped line carries
        // over from the one before.
        COMM::CLineCutter oCutter(kSmallMax);
        QStringList lstGot;
        for (const QByteArray& oChunk : lstChunks) {
            oCutter.append(oChunk.constData(), static_cast<size_t>(oChunk.size()));
            lstGot << TakeLines(oCutter);
        }
        const QString strWhere = Show(lstChunks);
        // The lines are joined before they are encoded, so in this message the border between two
        // lines shows as %7C.
        QVERIFY2(lstGot == lines, qPrintable(strWhere + " gave " + lstGot.join("|").toLatin1().toPercentEncoding()));
        // Right lines alone are not enough: a cutter that kept a wrong tail or a stale CR would
        // only spoil the text that comes next, so both are compared as well.
        QVERIFY2(QByteArray::fromStdString(oCutter.tail()) == tail, qPrintable(strWhere));
        QVERIFY2(oCutter.holdsCr() == holdsCr, qPrintable(strWhere));
    }
}

void TestLineCutter::heldCrRelease_data()
{
    QTest::addColumn<QList<QByteArray>>("chunks");
    QTest::addColumn<long long>("quietMs");     // time between the chunks, for the quiet flush
    QTest::addColumn<QStringList>("lines");

    // A CR line ends once the stream is quiet; an LF that comes later begins an empty line.
    QTest::newRow("quiet, then LF") << QList<QByteArray>{"A\r", "\nB\r\n"} << 60LL << QStringList{"A\r", "B\r\n"};
    QTest::newRow("quiet, then text") << QList<QByteArray>{"A\r", "B\r\n"} << 60LL << QStringList{"A\r", "B\r\n"};
    // After 10 ms the CR is still held, so the LF that opens the second chunk completes it and the
    // line comes out as "A\r\n".
    QTest::newRow("not quiet long enough") << QList<QByteArray>{"A\r", "\nB\r\n"} << 10LL
                                           << QStringList{"A\r\n", "B\r\n"};
    // The limit is inclusive: a gap of exactly kCrQuietMs releases the CR. The LF that follows
    // then ends an empty line and yields nothing.
    QTest::newRow("exactly the quiet time") << QList<QByteArray>{"A\r", "\n"} << COMM::CLineCutter::kCrQuietMs
                                            << QStringList{"A\r"};
}

void TestLineCutter::heldCrRelease()
{
    QFETCH(QList<QByteArray>, chunks);
    QFETCH(long long, quietMs);
    QFETCH(QStringList, lines);

    COMM::CLineCutter oCutter;
    QStringList lstGot;
    long long llNow = 1000;
    for (const QByteArray& oChunk : chunks) {
        // The flush must come before the append, or an LF at the start of the new chunk would join
        // the held CR. In the first row "A\r" arrives at 1000; at 1060 the flush frees it, and
        // only then is "\nB\r\n" added.
        oCutter.flushHeldCrIfQuiet(llNow);
        lstGot << TakeLines(oCutter);
        oCutter.append(oChunk.constData(), static_cast<size_t>(oChunk.size()), llNow);
        lstGot << TakeLines(oCutter);
        llNow += quietMs;
    }
    QCOMPARE(lstGot, lines);

    // The explicit flush needs no clock.
    COMM::CLineCutter oPlain;
    // The return value tells whether a held CR was released, so an empty cutter gives false.
    QVERIFY(!oPlain.flushHeldCr());
    oPlain.append("$X\r");
    QVERIFY(!oPlain.hasLine());
    QVERIFY(oPlain.flushHeldCr());
    QCOMPARE(TakeLines(oPlain), QStringList{"$X\r"});
    QVERIFY(!oPlain.holdsCr());
}

void TestLineCutter::finishEndsTheTail()
{
    COMM::CLineCutter oCutter;
    oCutter.append("A\r\nB");
    // finish() turns the unfinished tail into a line just as it stands: "B" comes out with no line
    // end added.
    oCutter.finish();
    QCOMPARE(TakeLines(oCutter), (QStringList{"A\r\n", "B"}));
    // The cutter can be used again after finish(). Here the tail ends in a held CR, which is given
    // out with its line.
    oCutter.append("C\r");
    oCutter.finish();
    QCOMPARE(TakeLines(oCutter), QStringList{"C\r"});
    // With nothing left over, a further finish() must not produce an empty line.
    oCutter.finish();
    QVERIFY(!oCutter.hasLine());
}

void TestLineCutter::takeRestGivesTheUntakenText()
{
    COMM::CLineCutter oCutter;
    oCutter.append("A\r\n\r\nB\nC,");
    std::string strFirst;
    QVERIFY(oCutter.nextLine(&strFirst));
    QCOMPARE(QString::fromStdString(strFirst), QString("A\r\n"));
    // The rest is the finished lines not yet taken plus the tail, in order and with their line
    // ends. The empty line after "A" is missing from it, as empty lines are dropped here too.
    QCOMPARE(QString::fromStdString(oCutter.takeRest()), QString("B\nC,"));
    QVERIFY(!oCutter.hasLine());
    QVERIFY(oCutter.tail().empty());
    // A held CR is part of the rest, and forgotten with it.
    oCutter.append("D\r");
    QCOMPARE(QString::fromStdString(oCutter.takeRest()), QString("D\r"));
    QVERIFY(!oCutter.holdsCr());
    // Had the CR of "D" still been remembered, this LF would have been taken as its second half.
    // As it is, the LF ends an empty line, and "E\n" is the one line left.
    oCutter.append("\nE\n");
    QCOMPARE(TakeLines(oCutter), QStringList{"E\n"});
}

void TestLineCutter::sentenceRoadHoldsAndReleasesCr()
{
    // A device that ends its lines in CR only: the last line arrives once the link is quiet,
    // raised by the transmit tick, with no further chunk.
    StubComm oLink(COMM::RAWDATA_TYPE_SENTENCE);
    QSignalSpy oSpy(&oLink, &COMM::CServiceComm::signalRxSentence);
    oLink.llNow = 5000;
    // The first CR is followed by "$" and so ends its line at once; the second is the last byte of
    // the chunk and is held.
    oLink.rxPackageProc("$A,1\r$B,2\r", false);
    QCOMPARE(CommTest::DrainLines(&oLink), QStringList{"$A,1\r"});
    QCOMPARE(oSpy.count(), 1);
    // One millisecond short of the quiet time the tick must not release the line; at the exact
    // time, two lines below, it must.
    oLink.tickAt(5000 + COMM::CLineCutter::kCrQuietMs - 1);
    QCOMPARE(oSpy.count(), 1);
    oLink.tickAt(5000 + COMM::CLineCutter::kCrQuietMs);
    QCOMPARE(oSpy.count(), 2);
    QCOMPARE(CommTest::DrainLines(&oLink), QStringList{"$B,2\r"});
    // Nothing more is held: no further signal.
    oLink.tickAt(9000);
    QCOMPARE(oSpy.count(), 2);
    // The LF that comes late begins an empty line and is dropped.
    oLink.rxPackageProc("\n$C,3\r\n", false);
    QCOMPARE(CommTest::DrainLines(&oLink), QStringList{"$C,3\r\n"});
}

void TestLineCutter::sentenceRoadBytewise()
{
    StubComm oLink(COMM::RAWDATA_TYPE_SENTENCE);
    const QByteArray oText("$GPGGA,1*00\r\n!AIVDM,2*00\r\n$ECSSD,CALL*00\r\n");
    // Each CR arrives in a chunk of its own and is held until the LF comes with the next. No tick
    // runs in between, so no quiet time can cut a pair apart.
    for (int i = 0; i < oText.size(); ++i)
        oLink.rxPackageProc(oText.mid(i, 1), false);
    QCOMPARE(CommTest::DrainLines(&oLink),
             (QStringList{"$GPGGA,1*00\r\n", "!AIVDM,2*00\r\n", "$ECSSD,CALL*00\r\n"}));
}

void TestLineCutter::messageRoadMarksQuietAfterCr_data()
{
    QTest::addColumn<QList<QByteArray>>("chunks");
    QTest::addColumn<bool>("marked");
    QTest::newRow("ends in CR") << QList<QByteArray>{"+ok\r"} << true;
    QTest::newRow("ends in CR LF") << QList<QByteArray>{"+ok\r\n"} << false;
    // The last chunk decides: "\n" does not end in CR, so the mark expected after "+ok\r" is
    // called off.
    QTest::newRow("CR, then more") << QList<QByteArray>{"+ok\r", "\n"} << false;
    QTest::newRow("text, then CR") << QList<QByteArray>{"+ok", "\r"} << true;
}

void TestLineCutter::messageRoadMarksQuietAfterCr()
{
    // The Wi-Fi answers are cut above this layer: the quiet time after a chunk that ended
    // in CR is an empty entry in the message queue, announced once.
    QFETCH(QList<QByteArray>, chunks);
    QFETCH(bool, marked);
    StubComm oLink(COMM::RAWDATA_TYPE_WIFI_MESSAGE);
    QSignalSpy oSpy(&oLink, &COMM::CServiceComm::signalRxMessage);
    oLink.llNow = 5000;
    for (const QByteArray& oChunk : chunks)
        oLink.rxPackageProc(oChunk, false);
    oLink.tickAt(5000 + COMM::CLineCutter::kCrQuietMs - 1);
    // Unlike sentences, messages are not cut: each chunk is queued as it came, with one signal of
    // its own. Before the quiet time has passed, the count is therefore the number of chunks.
    QCOMPARE(oSpy.count(), chunks.size());
    oLink.tickAt(5000 + COMM::CLineCutter::kCrQuietMs);
    oLink.tickAt(9000);
    QCOMPARE(oSpy.count(), chunks.size() + (marked ? 1 : 0));
    QList<QByteArray> lstQueued;
    QByteArray oEntry;
    while (oLink.getRawDataHandle()->queueNextMessage(&oEntry))
        lstQueued << oEntry;
    QList<QByteArray> lstExpected = chunks;
    if (marked)
        lstExpected << QByteArray();
    // The empty entry must stand behind the chunks, since it tells the reader that the CR before
    // it was followed by silence.
    QCOMPARE(lstQueued, lstExpected);
}

// Runs the slots under a QCoreApplication, without a display. The moc file is included below
// because the Q_OBJECT class is defined in this .cpp.
QTEST_GUILESS_MAIN(TestLineCutter)
#include "tst_linecutter.moc"
