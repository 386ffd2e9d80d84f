// The "!" road: fragment assembly, six-bit de-armour and real AIS lines through Parser into
// the station table.
#include <QtTest>

#include "ParseTestHelpers.h"
#include "sentence/AisMailboxes.h"
#include "sentence/CpaTcpa.h"
#include "sentence/EncapRecords.h"
#include "sentence/GlobalRecords.h"
#include "sentence/LibraryReset.h"
#include "sentence/OutputPorts.h"
#include "sentence/StationTable.h"

#include <cstring>
#include <string>
#include <vector>

using ParseTest::parse;
using ParseTest::withChecksum;

namespace {

// Drives whole "!" lines through Parser and checks what they leave in the library's global state.
// encap() builds a line, parse() returns its code, and a completed VDM or VDO is de-armoured and
// written to ShipData, entry 0 for the own ship and entry 1 for the other station. ABM and BBM
// lines go instead to the output sink, which appends to gOutput. Code 4 marks a fragment that is
// waiting or refused, 6 a payload with bad armour, and 7 a message type that is not known. Since
// slots, table and counters are global, init() resets them before each test.
std::vector<std::string> gOutput;
// The text is copied into a std::string, so a stored line stays valid even if the caller reuses
// its buffer.
void captureOutput(const char* text) { gOutput.emplace_back(text); }

// A VDM or VDO line with its checksum.
std::string encap(const char* formatter, int total, int number, const char* sequenceId, const char* channel,
                  const std::string& payload, int fill)
{
    // snprintf cuts a line over 159 characters without any error here. The longest payload in use
    // is 60 characters, which gives about 77 in all; enlarge the buffer before testing longer
    // ones.
    char body[160];
    snprintf(body, sizeof(body), "!AI%s,%d,%d,%s,%s,%s,%d", formatter, total, number, sequenceId, channel,
             payload.c_str(), fill);
    return withChecksum(body);
}

// As the device protocol does before each line: the own ship and one station in use.
void prepareTable()
{
    // Entries 2 and 3 are the sources for a fresh own ship and a fresh station. The copy wipes
    // what an earlier line decoded, so a later check on entry 1 proves that the last line filled
    // it. Fragments already collected survive this call, as twoPartMessage() shows.
    NoStation = 1;
    ShipData[0] = ShipData[2];
    ShipData[1] = ShipData[3];
}

// The first payload character holds the six bits of the message id: '1' is 1, '5' is 5 and 'B' is
// 18.
const std::string kMsg1A = "177KQJ5000G?tO`K>RA1wUbN0TKH";  // message 1, MMSI 477553000
const std::string kMsg1B = "15RTgt0PAso;90TKcjM8h6g208CQ";  // message 1, MMSI 371798000
// The two parts have 56 and 15 characters, 71 together. That gives 71 * 6 = 426 bits, less 2 fill
// bits = 424, the length of a complete message 5.
const std::string kMsg5Part1 = "55P5TL01VIaAL@7WKO@mBplU@<PDhh000000001S;AJ::4A80?4i@E53";
const std::string kMsg5Part2 = "1@0000000000000";            // message 5, MMSI 369190000, fill 2

}  // namespace

class TestParseAssembly : public QObject {
    Q_OBJECT

private slots:
    // QtTest runs this before each test function and each data row. Counters such as
    // EncapSentenCount are compared with absolute numbers, so they have to start from zero here,
    // and gOutput must be emptied because the sink only appends.
    void init()
    {
        I62_ResetLibrary();
        MsgCodecInitial();
        AisMessageInitial();
        AisBinMsgCodecInitial();
        ShipInitial();
        CpaInitial();
        gOutput.clear();
        I62_SetDataOutportSink(&captureOutput);
    }

    void decodeBitCount_data()
    {
        QTest::addColumn<int>("characters");
        QTest::addColumn<int>("fill");
        QTest::addColumn<int>("bits");
        QTest::newRow("28 fill 0") << 28 << 0 << 168;
        QTest::newRow("71 fill 2") << 71 << 2 << 424;
        // Fill runs from 0 to 5 because a character carries six bits, and six unused ones would
        // make the whole character needless. Ten characters give 60 bits less the fill.
        for (int fill = 0; fill <= 5; ++fill)
            QTest::newRow(qPrintable(QString("10 fill %1").arg(fill))) << 10 << fill << 60 - fill;
    }

    void decodeBitCount()
    {
        QFETCH(int, characters);
        QFETCH(int, fill);
        QFETCH(int, bits);
        // Zeroing the structure matters twice: the bytes after the memset end the payload string,
        // and the channel stays 0, which is checked below.
        Encapsulation_Sentence_Structure message{};
        // 'w' is the highest armour character and stands for 63, six one bits, so the first packed
        // byte must be 0xFF.
        memset(message.payload, 'w', characters);
        message.fillBits = uint8_t(fill);
        AIS_raw_message raw;
        QVERIFY(I62_EncapSentenceDecode(&message, &raw));
        QCOMPARE(int(raw.bitCount), bits);
        QCOMPARE(int(raw.bits[0]), 0xFF);
        QCOMPARE(int(raw.channel), 0);
    }

    void decodeBitLayout()
    {
        Encapsulation_Sentence_Structure message{};
        // The characters cover both ranges of the armour alphabet: '0' to 'W' give 0 to 39 (code
        // minus 48), and '`' to 'w' give 40 to 63 (code minus 56).
        strcpy(message.payload, "1W`w0");  // 1, 39, 40, 63, 0
        AIS_raw_message raw;
        QVERIFY(I62_EncapSentenceDecode(&message, &raw));
        // 000001 100111 101000 111111 000000
        QCOMPARE(int(raw.bits[0]), 0x06);
        // Bits are packed from the top of each byte: the last four bits of 39 (0111) and the first
        // four of 40 (1010) make 0x7A.
        QCOMPARE(int(raw.bits[1]), 0x7A);
        QCOMPARE(int(raw.bits[2]), 0x3F);
        // Five characters give 30 bits, so this byte holds six message bits. The two below them
        // must be zero as well.
        QCOMPARE(int(raw.bits[3]), 0x00);
        QVERIFY(!I62_EncapSentenceDecode(nullptr, &raw));
    }

    void badArmour_data()
    {
        QTest::addColumn<QString>("payload");
        // 'X' to '_' lie in the gap between the two armour ranges and 'x' lies just above the
        // upper one, so these rows test both edges, with the bad character in last, middle and
        // sole position.
        QTest::newRow("X at end") << "1234X";
        QTest::newRow("underscore") << "12_4";
        QTest::newRow("x lower") << "x";
    }

    void badArmour()
    {
        QFETCH(QString, payload);
        Encapsulation_Sentence_Structure message{};
        strcpy(message.payload, payload.toLatin1().constData());
        AIS_raw_message raw;
        QVERIFY(!I62_EncapSentenceDecode(&message, &raw));
        // Through Parser the same payload gives 6.
        prepareTable();
        I61162_Data_Structure s;
        QCOMPARE(parse(encap("VDM", 1, 1, "", "A", payload.toStdString(), 0), &s), 6);
    }

    void singleMessagesFillTheStation_data()
    {
        QTest::addColumn<QString>("formatter");
        QTest::addColumn<QString>("channel");
        QTest::addColumn<QString>("payload");
        QTest::addColumn<int>("entry");
        QTest::addColumn<int>("mmsi");
        QTest::addColumn<double>("latitude");
        QTest::addColumn<double>("longitude");
        QTest::newRow("VDM A") << "VDM" << "A" << QString::fromStdString(kMsg1A) << 1 << 477553000 << 47.58283 << -122.34583;
        QTest::newRow("VDM B") << "VDM" << "B" << QString::fromStdString(kMsg1B) << 1 << 371798000 << 48.38163 << -123.39538;
        QTest::newRow("own VDO") << "VDO" << "A" << QString::fromStdString(kMsg1B) << 0 << 371798000 << 48.38163 << -123.39538;
        // Class B position reports use message 18, and this row checks that they reach the same
        // latitude and longitude members as message 1.
        QTest::newRow("class B 18") << "VDM" << "B" << "B6CdCm0t3`tba35f@V9faHi7kP06" << 1 << 423302100 << 40.00528 << 53.01100;
    }

    void singleMessagesFillTheStation()
    {
        QFETCH(QString, formatter);
        QFETCH(QString, channel);
        QFETCH(QString, payload);
        QFETCH(int, entry);
        QFETCH(int, mmsi);
        QFETCH(double, latitude);
        QFETCH(double, longitude);
        prepareTable();
        I61162_Data_Structure s;
        QCOMPARE(parse(encap(formatter.toLatin1().constData(), 1, 1, "", channel.toLatin1().constData(),
                             payload.toStdString(), 0), &s), 0);
        QCOMPARE(int(ShipData[entry].mmsi), mmsi);
        // The expected degrees are rounded to five decimals, so an exact comparison would fail. A
        // thousandth of a degree still catches a wrong sign or scale.
        QVERIFY(qAbs(ShipData[entry].latitude - latitude) < 1e-3);
        QVERIFY(qAbs(ShipData[entry].longitude - longitude) < 1e-3);
        QCOMPARE(int(ShipData[entry].lastMessageId), payload.startsWith('B') ? 18 : 1);
        if (formatter == "VDM") {
            QCOMPARE(ShipData[entry].vdmCount, 1);
        } else {
            QCOMPARE(ShipData[entry].vdoCount, 1);
            // An own-ship VDO counts as a transmission on its channel, so A moves to 1 and B stays
            // at 0.
            QCOMPARE(ExtCount_TxChA, 1);
            QCOMPARE(ExtCount_TxChB, 0);
        }
    }

    void blankChannelCountsNothing()
    {
        prepareTable();
        I61162_Data_Structure s;
        QCOMPARE(parse(encap("VDO", 1, 1, "", "", kMsg1A, 0), &s), 0);
        QCOMPARE(ShipData[0].vdoCount, 0);
        QCOMPARE(ExtCount_TxChA + ExtCount_TxChB, 0);
        // The message is still decoded into entry 0. A blank channel holds back only the counters,
        // not the data.
        QCOMPARE(int(ShipData[0].lastMessageId), 1);
    }

    void twoPartMessage_data()
    {
        QTest::addColumn<QString>("channel");
        QTest::newRow("A") << "A";
        QTest::newRow("B") << "B";
    }

    void twoPartMessage()
    {
        QFETCH(QString, channel);
        const QByteArray ch = channel.toLatin1();
        I61162_Data_Structure s;
        prepareTable();
        QCOMPARE(parse(encap("VDM", 2, 1, "3", ch.constData(), kMsg5Part1, 0), &s), 4);
        // The table is reset between the parts, as it would be before each line. The message still
        // completes, so the waiting fragment must be kept outside ShipData.
        prepareTable();
        QCOMPARE(parse(encap("VDM", 2, 2, "3", ch.constData(), kMsg5Part2, 2), &s), 0);
        QCOMPARE(int(ShipData[1].mmsi), 369190000);
        // The name field has a fixed 20 characters in the message. The comparison with the short
        // text shows that its padding is removed.
        QCOMPARE(QString(ShipData[1].shipName), QString("MT.MITCHELL"));
        QCOMPARE(QString(ShipData[1].callSign), QString("WDA9674"));
        QCOMPARE(QString(ShipData[1].destination), QString("SEATTLE"));
        // 424 bits shows that both parts were joined and the fill of the last part was taken off
        // once.
        QCOMPARE(int(RxAisRawMsgTuple.bitCount), 424);
    }

    void interleavedMessagesStaySeparate()
    {
        // Two two-part messages of two stations, A1 B1 A2 B2, with their own sequential ids.
        const std::string part1b = kMsg5Part1;
        I61162_Data_Structure s;
        prepareTable();
        QCOMPARE(parse(encap("VDM", 2, 1, "1", "A", kMsg5Part1, 0), &s), 4);
        prepareTable();
        QCOMPARE(parse(encap("VDM", 2, 1, "2", "B", part1b, 0), &s), 4);
        prepareTable();
        QCOMPARE(parse(encap("VDM", 2, 2, "1", "A", kMsg5Part2, 2), &s), 0);
        QCOMPARE(int(ShipData[1].mmsi), 369190000);
        QCOMPARE(QString(ShipData[1].shipName), QString("MT.MITCHELL"));
        // Both messages carry the same payload, so entry 1 is wiped here. Otherwise the MMSI from
        // the first message would satisfy the check on the second.
        prepareTable();
        QCOMPARE(parse(encap("VDM", 2, 2, "2", "B", kMsg5Part2, 2), &s), 0);
        QCOMPARE(int(ShipData[1].mmsi), 369190000);
        QCOMPARE(int(RxAisRawMsgTuple.bitCount), 424);
    }

    void singleBetweenPartsDoesNotDisturb()
    {
        I61162_Data_Structure s;
        prepareTable();
        QCOMPARE(parse(encap("VDM", 2, 1, "0", "A", kMsg5Part1, 0), &s), 4);
        prepareTable();
        // The single line has a blank id and the waiting message has id 0. If a blank were treated
        // as 0, this line would overwrite the waiting part.
        QCOMPARE(parse(encap("VDM", 1, 1, "", "A", kMsg1A, 0), &s), 0);
        QCOMPARE(int(ShipData[1].mmsi), 477553000);
        prepareTable();
        QCOMPARE(parse(encap("VDM", 2, 2, "0", "A", kMsg5Part2, 2), &s), 0);
        QCOMPARE(int(ShipData[1].mmsi), 369190000);
    }

    void missingAndRepeatedFragments()
    {
        I61162_Data_Structure s;
        // The second part alone matches nothing: refused (4), nothing decoded.
        prepareTable();
        QCOMPARE(parse(encap("VDM", 2, 2, "5", "A", kMsg5Part2, 2), &s), 4);
        // MMSI 0 is what prepareTable() left, so the refused fragment wrote nothing to the
        // station.
        QCOMPARE(int(ShipData[1].mmsi), 0);
        // Fragment 1, fragment 1 again (restarts), then fragment 2 completes once.
        prepareTable();
        QCOMPARE(parse(encap("VDM", 2, 1, "5", "A", kMsg5Part1, 0), &s), 4);
        QCOMPARE(parse(encap("VDM", 2, 1, "5", "A", kMsg5Part1, 0), &s), 4);
        QCOMPARE(parse(encap("VDM", 2, 2, "5", "A", kMsg5Part2, 2), &s), 0);
        QCOMPARE(int(ShipData[1].mmsi), 369190000);
        // A repeated last part finds its slot released: refused.
        prepareTable();
        QCOMPARE(parse(encap("VDM", 2, 2, "5", "A", kMsg5Part2, 2), &s), 4);
        // Fragment 1 then 3 of 3 clears the slot; a following 2 of 3 is refused too.
        QCOMPARE(parse(encap("VDM", 3, 1, "6", "A", kMsg5Part1, 0), &s), 4);
        // Part 3 of 3 carries the last number, yet it does not complete the message: the parts
        // have to arrive in order without a gap.
        QCOMPARE(parse(encap("VDM", 3, 3, "6", "A", kMsg5Part2, 2), &s), 4);
        QCOMPARE(parse(encap("VDM", 3, 2, "6", "A", kMsg5Part2, 0), &s), 4);
        // Another channel does not continue the message.
        QCOMPARE(parse(encap("VDM", 2, 1, "7", "A", kMsg5Part1, 0), &s), 4);
        QCOMPARE(parse(encap("VDM", 2, 2, "7", "B", kMsg5Part2, 2), &s), 4);
    }

    void strayFragmentClearsOnlyItsOwnSlot()
    {
        I61162_Data_Structure s;
        prepareTable();
        QCOMPARE(parse(encap("VDM", 2, 1, "1", "A", kMsg5Part1, 0), &s), 4);
        // A second part of another sequential id with nothing in progress: refused.
        QCOMPARE(parse(encap("VDM", 2, 2, "2", "A", kMsg5Part2, 2), &s), 4);
        QCOMPARE(int(ShipData[1].mmsi), 0);
        // The message in progress on id 1 is untouched and completes.
        prepareTable();
        QCOMPARE(parse(encap("VDM", 2, 2, "1", "A", kMsg5Part2, 2), &s), 0);
        QCOMPARE(int(ShipData[1].mmsi), 369190000);
    }

    void payloadBoundedTo175()
    {
        I61162_Data_Structure s;
        const std::string sixty(60, '0');
        QCOMPARE(parse(encap("VDM", 3, 1, "4", "A", sixty, 0), &s), 4);
        QCOMPARE(parse(encap("VDM", 3, 2, "4", "A", sixty, 0), &s), 4);
        // Two parts reach 120 characters and fit. The third would make 180, above the limit of
        // 175, so the message is dropped although all its parts arrived in order.
        QCOMPARE(parse(encap("VDM", 3, 3, "4", "A", sixty, 0), &s), 4);  // 180 characters: refused
        // The second index is the sequential id 4 used above. Number 0 means the slot was
        // released, so a new message can start on that id.
        QCOMPARE(int(EncapSentenStore[2][4].number), 0);
    }

    void abmAndBbmGoToTheOutputPort()
    {
        I61162_Data_Structure s;
        const std::string abm = withChecksum("!AIABM,1,1,0,123456789,2,12,8@,0");
        QCOMPARE(parse(abm, &s), 0);
        // The line and the line end reach the sink as two separate calls, so a reader of gOutput
        // must expect two entries per sentence.
        QCOMPARE(int(gOutput.size()), 2);
        QCOMPARE(QString::fromStdString(gOutput[0]), QString::fromStdString(abm));
        QCOMPARE(QString::fromStdString(gOutput[1]), QString("\r\n"));
        QCOMPARE(EncapSentenCount, 1);
        // QVERIFY leaves the test function when it fails, which keeps the next line from reading
        // through a null pointer.
        QVERIFY(EncapSentenActive != nullptr);
        QCOMPARE(int(EncapSentenActive->messageId), 12);
        QCOMPARE(int(RxEncapTuple.messageId), 12);
        QVERIFY(I62_EncapSenten_CheckProcess());
        QCOMPARE(int(ShipData[1].mmsi), 0);  // never decoded into the station table

        // A line without checksum goes out as it was received, without the "*FF" of parsing.
        gOutput.clear();
        QCOMPARE(parse("!AIABM,1,1,1,123456789,2,12,8@,0\r\n", &s), 0);
        QCOMPARE(int(gOutput.size()), 2);
        QCOMPARE(QString::fromStdString(gOutput[0]), QString("!AIABM,1,1,1,123456789,2,12,8@,0\r\n"));

        // Assembly goes on after more than ten messages of a kind.
        for (int i = 0; i < 12; ++i) {
            // Each round sends a two-part BBM on the same id, giving 4 and then 0. The id can be
            // used again only because completion frees its slot.
            const std::string bbm = withChecksum("!AIBBM,2,1,1,0,8,04a9M>1@PU>0U>06185=08E99V1@E=4,0");
            QCOMPARE(parse(bbm, &s), 4);
            QCOMPARE(parse(withChecksum("!AIBBM,2,2,1,0,8,0,2"), &s), 0);
        }
        // The counter follows completed messages and not lines: two ABM plus twelve BBM make 14,
        // although the BBM took 24 lines.
        QCOMPARE(EncapSentenCount, 14);
    }

    void codeSevenForUnknownMessage()
    {
        prepareTable();
        // The armour is good and the line is complete, so the result is neither 6 nor 4. The
        // failure comes from the message id alone.
        I61162_Data_Structure s;
        // Message id 0 ('0' armours six zero bits).
        QCOMPARE(parse(encap("VDM", 1, 1, "", "A", std::string(28, '0'), 0), &s), 7);
    }

    void nonBangLineClearsTheLastMessage()
    {
        prepareTable();
        I61162_Data_Structure s;
        QCOMPARE(parse(encap("VDM", 1, 1, "", "A", kMsg1A, 0), &s), 0);
        QCOMPARE(int(RxEncapTuple.total), 1);
        QCOMPARE(parse(withChecksum("$HEHDT,1.0,T"), &s), 0);
        // total drops from 1 to 0 once a "$" line has been handled, so code that reads
        // RxEncapTuple later cannot take the earlier VDM for a new one.
        QCOMPARE(int(RxEncapTuple.total), 0);
    }
};

QTEST_APPLESS_MAIN(TestParseAssembly)
#include "tst_parse_assembly.moc"
