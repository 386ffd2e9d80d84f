// Every composer whose sentence has a parser: a parsed record composed, checked, parsed back
// and composed again gives the same sentence and the same members (lossy fields aside).
#include <QtTest>

#include "ParseTestHelpers.h"
#include "sentence/AisMailboxes.h"
#include "sentence/EncapRecords.h"
#include "sentence/GlobalRecords.h"
#include "sentence/OutputPorts.h"
#include "sentence/LibraryReset.h"
#include "sentence/StationTable.h"

#include <cstring>
#include <string>
#include <vector>

using ParseTest::withChecksum;

namespace {

using ParseFunction = bool (*)(char*, I61162_Data_Structure*);
using ComposeFunction = bool (*)(char*, I61162_Data_Structure*);

// Parses `line` into `sentence`: through Parser, or with the formatter's own parser for the
// sentences the dispatcher lacks.
bool parseInto(const std::string& line, ParseFunction direct, I61162_Data_Structure* sentence)
{
    // Without a parser of its own the line goes through the dispatcher, and only result 0 counts
    // as success. A first fragment, which returns 4, would fail here, so splitAndReassemble calls
    // ParseTest::parse itself.
    if (!direct) {
        NoStation = 1;
        const int result = ParseTest::parse(line, sentence);
        return result == 0;
    }
    // The direct parsers do not go through the dispatcher, so the record is prepared here. Zeroing
    // it also supplies the terminator after the three formatter characters copied below.
    memset(sentence, 0, sizeof(*sentence));
    // The parsers take a writable char*, so they work on a copy and the caller's line stays
    // unchanged.
    char buffer[I62_LINE_BUFFER + 100];
    snprintf(buffer, sizeof(buffer), "%s", line.c_str());
    if (I62_Check_CheckSum(buffer) != 0)
        return false;
    // A composed LR3 is longer than the receive limit; without empty fields it needs no padding.
    if (!I62_PreParse(buffer) && (strstr(buffer, ",,") || strstr(buffer, ",*")))
        return false;
    // In "$CDDSI,..." the talker CD is at 1 and 2 and the formatter DSI at 3 to 5. compose() later
    // picks the composer by this formatter, so it must be set even though the parser is already
    // known.
    sentence->talker[0] = buffer[1];
    sentence->talker[1] = buffer[2];
    memcpy(sentence->formatter, buffer + 3, 3);
    return direct(buffer, sentence);
}

// The composers of the sentences the dispatcher lacks, which I62_Compose does not know either.
ComposeFunction directComposer(const char* formatter)
{
    const struct { const char* name; ComposeFunction compose; } table[] = {
        {"DSI", I62_FMT_DSI_Compose}, {"LRI", AIS_FMT_LRI_Compose}, {"LRF", AIS_FMT_LRF_Compose},
        {"LR1", AIS_FMT_LR1_Compose}, {"LR2", AIS_FMT_LR2_Compose}, {"LR3", AIS_FMT_LR3_Compose},
    };
    for (const auto& entry : table)
        if (strcmp(entry.name, formatter) == 0)
            return entry.compose;
    // Null is not an error: it tells compose() to use I62_Compose.
    return nullptr;
}

bool compose(char* buffer, I61162_Data_Structure* sentence)
{
    const ComposeFunction direct = directComposer(sentence->formatter);
    if (!direct)
        return I62_Compose(buffer, sentence);
    // The direct composers write only the body, so the checksum is added here to match what
    // I62_Compose delivers. If the composer fails, && skips that step and the failure is returned.
    return direct(buffer, sentence) && I62_Compose_CheckSum(buffer);
}

}  // namespace

class TestComposeRoundTrip : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        I62_ResetLibrary();
        MsgCodecInitial();
        AisMessageInitial();
        ShipInitial();
    }

    void roundTrip_data()
    {
        QTest::addColumn<QString>("body");
        // The parser's function pointer travels as an integer, a type Qt's test table can hold
        // without registration, and is cast back in roundTrip(). Zero stands for the dispatcher.
        QTest::addColumn<quintptr>("direct");
        QTest::addColumn<QString>("composedAs");  // the first composition; empty: the body itself
        auto row = [](const char* name, const char* body, ParseFunction direct = nullptr) {
            QTest::newRow(name) << QString(body) << quintptr(direct) << QString();
        };
        // A body whose first composition differs only in a lossy or reformatted field.
        auto lossy = [](const char* name, const char* body, const char* composedAs, ParseFunction direct = nullptr) {
            // composedAs is both the expected first composition and a fixed point: composing the
            // parsed result once more must give the same text again.
            QTest::newRow(name) << QString(body) << quintptr(direct) << QString(composedAs);
        };
        // Minutes of the latitude pass through single precision.
        lossy("RMC", "$GPRMC,123519.00,A,4807.03800,S,01131.00000,W,22.400,84.40,230394,3.10,W,A",
              "$GPRMC,123519.00,A,4807.03799,S,01131.00000,W,22.400,84.40,230394,3.10,W,A");
        // Absent values must come back as empty fields, not as zeros.
        row("RMC blanks", "$GPRMC,,V,,,,,,,,,,N");
        row("GBS", "$GPGBS,015509.00,-0.03,-0.19,0.22,19,0.00,-0.35,6.97");
        // The twelve satellite fields have gaps between them, so each number must keep its slot
        // and not move up.
        row("GSA", "$GPGSA,A,3,04,05,,09,12,,,24,,,,,2.50,1.30,2.10");
        // The zone hours are written "%02d", which gives a negative zone one digit.
        lossy("ZDA", "$GPZDA,201530.00,04,07,2002,-05,30", "$GPZDA,201530.00,04,07,2002,-5,30");
        row("ZDA blanks", "$GPZDA,201530.00,,,,,");
        row("HDT", "$HEHDT,123.4,T");
        row("HDT blank", "$HEHDT,,T");
        // The value has six decimals because the whole sentence is compared as text; "-3.5" would
        // not match.
        row("ROT", "$HEROT,-3.500000,A");
        row("VDM", "!AIVDM,1,1,,A,177KQJ5000G?tO`K>RA1wUbN0TKH,0");
        row("VDO", "!AIVDO,1,1,,B,15RTgt0PAso;90TKcjM8h6g208CQ,0");
        row("ABM", "!AIABM,1,1,0,123456789,2,12,8@,0");
        row("BBM", "!AIBBM,1,1,,0,8,8@,0");
        row("ABK", "$AIABK,123456789,B,6,1,3");
        row("ACK", "$AIACK,042");
        row("ALR", "$AIALR,123519.00,6,A,V,general failure");
        row("SSD", "$AISSD,CALL,NAME,10,20,3,4,0,AI");
        row("SSD blanks", "$AISSD,,,,,,,,AI");
        // The draught is written "%4.1f", with a leading blank.
        lossy("VSD", "$AIVSD,70,5.5,12,DEST,123000.00,04,07,3,1", "$AIVSD,70, 5.5,12,DEST,123000.00,04,07,3,1");
        row("ACA", "$AIACA,1,5000.0,N,00200.5,W,4900.0,S,00100.0,E,4,2087,0,2088,0,0,0,I,1,123519");
        row("ACS", "$AIACS,1,002300000,123519.00,04,07,2002");
        row("MID", "$PMID,123456789,");
        row("BDY", "$PBDY,123456789,text1,text2,1,0");
        row("TST", "$PTST,00123,05,c,Q,00016");
        row("FRQ", "$PFRQ,161975000,1,162025000,2");
        row("BTH", "$PBTH,001,002,003,004,005,006,text");
        row("DBG", "$PDBG,163,1,164,-2,,,,");
        // The same formatter inside the $PZEK envelope. The command letter comes before the
        // formatter here, and roundTrip() compares it through the command member.
        row("DBG in envelope", "$PZEK,C,DBG,163,1,,,,,,");
        row("MOB", "$PMOB,0A1B2C,1,0F,10,0102");
        row("MRK", "$PZEK,C,MRK,1,2,3,4,5,abc,6,");
        row("AAR", "$AIAAR,123456789,01,02,03,04,0005,6,7,08,09,0010,11,R");
        row("ACE", "$AIACE,123456789,1F,0003,4,5,6,text,1230450607,C");
        // The position is read in single precision.
        lossy("ACF", "$AIACF,123456789,3,4807.03800,N,01131.00000,E,1,0010,0020,0030,0040,5,06,1,R",
              "$AIACF,123456789,3,4807.03808,N,01131.00000,E,1,0010,0020,0030,0040,5,06,1,R");
        row("AFB", "$AIAFB,123456789,01,02,03,04,0005,6,R");
        row("AFC", "$AIAFC,123456789,ABCDEF");
        row("AID", "$AIAID,123456789,1,987654321,A,R");
        row("AKE", "$AIAKE,123456789,key2,key3,C");
        row("ARW", "$AIARW,123456789,1,02,03,004,0005,R");
        row("MCR", "$AIMCR,123456789,text,C");
        row("MPR", "$AIMPR,123456789,01,02,3,04,05,text,R");
        row("TSP", "$AITSP,123456789,2,3,123519.00,5,6,7,8,9,10,11,A,B");
        row("VER", "$AIVER,1,1,3,AB,VEN,UNIQUE,SERIAL,MODEL,1.0,2.0");
        // From here on the rows name their own parser. Each of these formatters also needs its
        // entry in directComposer(), or compose() would hand the record to I62_Compose, which does
        // not know it.
        row("DSI", "$CDDSI,1,1,0123456789,12,34,text6,56,text8,B", I62_FMT_DSI);
        row("LRI", "$AILRI,3,V,123456789,987654321,4807.0380,N,01131.0000,W,4700.0000,S,01000.0000,E", AIS_FMT_LRI);
        row("LRF", "$AILRF,3,123456789,NAME,ABC,2", AIS_FMT_LRF);
        row("LR1", "$AILR1,3,123456789,987654321,SHIP,CALL,9876543", AIS_FMT_LR1);
        row("LR2", "$AILR2,3,123456789,23031994,123519.00,4807.0380,N,01131.0000,W,45.0,T,12.5,N", AIS_FMT_LR2);
        // The six values are written "%f".
        lossy("LR3", "$AILR3,3,123456789,DEST,23031994,123519.00,1.5,2.0,3.0,4.0,5.0,6.0",
              "$AILR3,3,123456789,DEST,23031994,123519.00,1.500000,2.000000,3.000000,4.000000,5.000000,6.000000",
              AIS_FMT_LR3);
    }

    // Runs once for each row: parse, compose, compare with the expected text, then parse and
    // compose the result again.
    void roundTrip()
    {
        QFETCH(QString, body);
        QFETCH(quintptr, direct);
        QFETCH(QString, composedAs);
        const ParseFunction parser = reinterpret_cast<ParseFunction>(direct);
        I61162_Data_Structure first;
        QVERIFY(parseInto(withChecksum(body.toStdString()), parser, &first));

        char composed[I62_COMPOSE_BUFFER];
        QVERIFY(compose(composed, &first));
        QCOMPARE(int(I62_Check_CheckSum(composed)), 0);
        // Every member the composer writes comes back as the sentence it was parsed from.
        const QString expected = composedAs.isEmpty() ? body : composedAs;
        // withChecksum() computes the checksum over the expected text, so a lossy row is compared
        // with the checksum of its changed body, not that of the input.
        QCOMPARE(QString(composed), QString::fromStdString(withChecksum(expected.toStdString())));
        const size_t length = strlen(composed);
        // The length is tested first because it is unsigned: length - 2 would wrap round for a
        // shorter text.
        QVERIFY(length >= 2 && composed[length - 2] == '\r' && composed[length - 1] == '\n');

        I61162_Data_Structure second;
        // The composed text goes back in exactly as written, with its checksum and line end. It is
        // also the failure message, so a refused sentence can be read in the test log.
        QVERIFY2(parseInto(composed, parser, &second), composed);
        char again[I62_COMPOSE_BUFFER];
        QVERIFY(compose(again, &second));
        // Loss may happen only once. The RMC latitude goes from 4807.03800 to 4807.03799 in the
        // first composition and must stay there in the second.
        QCOMPARE(QString(again), QString(composed));
        QCOMPARE(QString(second.formatter), QString(first.formatter));
        QCOMPARE(int(second.command), int(first.command));
        // The formatter is MRK although the line starts with $PZEK, so it was taken from inside
        // the envelope. This record keeps the command letter in its own data too.
        if (std::string(first.formatter) == "MRK")
            QCOMPARE(second.data.mrk.command, 'C');
    }

    // Compares the numbers themselves, which the text comparison in roundTrip() does not do:
    // signs, date and time, and positions within a tolerance.
    void membersSurvive()
    {
        I61162_Data_Structure s;
        char buffer[I62_COMPOSE_BUFFER];
        QVERIFY(parseInto(withChecksum("$GPRMC,123519.00,A,4807.03800,S,01131.00000,W,22.400,84.40,230394,3.10,W,A"), nullptr, &s));
        // A copy is needed because s is the target of the second parse below.
        const I62_RMC rmc = s.data.rmc;
        QVERIFY(I62_Compose(buffer, &s));
        QVERIFY(parseInto(buffer, nullptr, &s));
        // The text carries five decimals of a minute, and one unit of the last is about 1.7e-7
        // degrees. The tolerance therefore admits the known single-precision loss but no larger
        // error.
        QVERIFY(qAbs(s.data.rmc.position.latitude - rmc.position.latitude) < 1e-6);
        QVERIFY(s.data.rmc.position.latitude < 0);
        QVERIFY(s.data.rmc.position.longitude < 0);
        QCOMPARE(s.data.rmc.date.year, rmc.date.year);
        QCOMPARE(int(s.data.rmc.utc.second), int(rmc.utc.second));

        // Small degrees test the padding: 8 degrees must be written as 08 and 1 degree as 001, or
        // the fixed-width degree digits would be misread. South and west together also cover both
        // negative signs.
        QVERIFY(parseInto(withChecksum("$AILR2,3,123456789,23031994,123519.00,0807.0380,S,00131.0000,W,45.0,T,12.5,N"), AIS_FMT_LR2, &s));
        const I62_DEGREE position = s.data.lr2.position;
        QVERIFY(AIS_FMT_LR2_Compose(buffer, &s));
        // The composer is called directly here, not through compose(), so the checksum has to be
        // added by hand. Otherwise parseInto() would refuse the line.
        QVERIFY(I62_Compose_CheckSum(buffer));
        QVERIFY(QString(buffer).contains("0807.0380,S,00131.0000,W"));
        QVERIFY(parseInto(buffer, AIS_FMT_LR2, &s));
        QVERIFY(qAbs(s.data.lr2.position.latitude - position.latitude) < 1e-6);
        QVERIFY(qAbs(s.data.lr2.position.longitude - position.longitude) < 1e-5);
    }

    void splitAndReassemble()
    {
        // A 424-bit message 5: split into VDM fragments that reassemble through Parser.
        AIS_raw_message raw{};
        Encapsulation_Sentence_Structure source{};
        strcpy(source.payload, "55P5TL01VIaAL@7WKO@mBplU@<PDhh000000001S;AJ::4A80?4i@E531@0000000000000");
        source.fillBits = 2;
        QVERIFY(I62_EncapSentenceDecode(&source, &raw));
        // 71 characters of six bits make 426 bits, and the 2 fill bits are taken off again.
        // Encoding below must arrive at the same 71 and 2.
        QCOMPARE(int(raw.bitCount), 424);
        raw.channel = 'A';

        Encapsulation_Sentence_Structure encoded{};
        QVERIFY(I62_EncapSentenceEncode(&encoded, &raw));
        QCOMPARE(int(strlen(encoded.payload)), 71);
        QCOMPARE(int(encoded.fillBits), 2);

        // The sink must be a plain function pointer, and only a lambda without captures converts
        // to one. A static vector can be used without capturing it, but it keeps its contents
        // between runs and so is cleared.
        static std::vector<std::string> lines;
        lines.clear();
        I62_SetDataOutportSink([](const char* text) { lines.emplace_back(text); });
        I61162_Data_Structure sentence{};
        QVERIFY(ComposeI62AisSentence(&sentence, "VDM", &raw));
        QCOMPARE(int(lines.size()), 2);
        I61162_Data_Structure parsed;
        NoStation = 1;
        // Result 4 reports a fragment accepted while the message is still incomplete; the last
        // fragment gives 0. The lines must be parsed in the order they were sent.
        QCOMPARE(ParseTest::parse(lines[0], &parsed), 4);
        QCOMPARE(ParseTest::parse(lines[1], &parsed), 0);
        QCOMPARE(int(RxAisRawMsgTuple.bitCount), 424);
        // 424 bits are exactly 53 bytes, so the comparison covers the whole message with no partly
        // used byte at the end.
        QCOMPARE(memcmp(RxAisRawMsgTuple.bits, raw.bits, 53), 0);
        // The reassembled message was also decoded, not just stored: its MMSI has reached the ship
        // table.
        QCOMPARE(int(ShipData[1].mmsi), 369190000);
    }
};

QTEST_APPLESS_MAIN(TestComposeRoundTrip)
#include "tst_compose_roundtrip.moc"
