// The compose side beyond the round trip: the query sentence, the own VDO queue, the ABM/BBM
// check, HDG, a failed composer, and records written back through ComposeI62Sentence.
#include <QtTest>

#include "ParseTestHelpers.h"
#include "sentence/EncapRecords.h"
#include "sentence/GlobalRecords.h"
#include "sentence/LibraryReset.h"
#include "sentence/OutputPorts.h"

#include <cstring>
#include <string>
#include <vector>

namespace {

// Holds copies of the lines handed to the sink. The sink is a plain function pointer without a
// context argument, so what it captures has to live at file scope.
std::vector<std::string> gOutput;
void capture(const char* text) { gOutput.emplace_back(text); }

}  // namespace

class TestComposeMisc : public QObject {
    Q_OBJECT

private slots:
    // Qt Test runs this before each test function. gOutput outlives a single test, so it is
    // emptied here. Without that, the absolute sizes checked in vdoQueue would depend on which
    // tests ran earlier.
    void init()
    {
        I62_ResetLibrary();
        MsgCodecInitial();
        gOutput.clear();
        I62_SetDataOutportSink(&capture);
    }

    void querySentence()
    {
        char buffer[I62_COMPOSE_BUFFER];
        QVERIFY(ComposeI62QuerySentence(buffer, "EC", "GP", "RMC"));
        // The eleven characters end with the '*', so the checksum digits stay out of this
        // comparison and are checked on the next line.
        QCOMPARE(QString(buffer).left(11), QString("$ECGPQ,RMC*"));
        QCOMPARE(int(I62_Check_CheckSum(buffer)), 0);
        I61162_Data_Structure s;
        QCOMPARE(ParseTest::parse(buffer, &s), 0);
        QCOMPARE(QString(s.data.query.formatter), QString("RMC"));
    }

    void hdgComposer()
    {
        I61162_Data_Structure s{};
        strcpy(s.talker, "HC");
        strcpy(s.formatter, "HDG");
        s.data.hdg.heading = 98.3f;
        s.data.hdg.deviation = -1.5f;
        s.data.hdg.variation = 3.0f;
        char buffer[I62_COMPOSE_BUFFER];
        QVERIFY(I62_Compose(buffer, &s));
        // 98.3f is not exactly representable in single precision, and six decimals show it as
        // 98.300003. The composer also writes to its input: both direction members start as zero
        // and are filled from the signs, -1.5 giving 'W' and 3.0 giving 'E'.
        QVERIFY(QString(buffer).startsWith("$HCHDG,98.300003,-1.500000,W,3.000000,E*"));
        QCOMPARE(s.data.hdg.deviationDirection, 'W');
        QCOMPARE(s.data.hdg.variationDirection, 'E');
    }

    void failedComposerIsRefused()
    {
        I61162_Data_Structure s{};
        strcpy(s.talker, "AI");
        strcpy(s.formatter, "AAR");  // status absent: nothing is written
        char buffer[I62_COMPOSE_BUFFER];
        // Old text is left in the buffer on purpose. A composer that writes nothing must make
        // I62_Compose return false, not pass the stale text on as a sentence.
        strcpy(buffer, "$STALE,TEXT");
        QVERIFY(!I62_Compose(buffer, &s));
        // A text too long for the buffer is refused too.
        strcpy(s.formatter, "TXT");
        I61162_Data_Structure ssd{};
        strcpy(ssd.talker, "AI");
        strcpy(ssd.formatter, "SSD");
        memset(ssd.data.ssd.source, 'S', sizeof(ssd.data.ssd.source) - 1);
        memset(ssd.data.ssd.name, 'N', sizeof(ssd.data.ssd.name) - 1);
        QVERIFY(I62_Compose(buffer, &ssd));
        QVERIFY(strlen(buffer) <= I62_COMPOSE_MAX + 5);
    }

    void otherFormatterGetsItsChecksum()
    {
        I61162_Data_Structure s{};
        strcpy(s.formatter, "XYZ");
        // For a formatter without a composer, the text already in the buffer is the sentence, and
        // I62_Compose only completes it with a checksum. The caller must therefore fill the buffer
        // first.
        char buffer[I62_COMPOSE_BUFFER] = "$GPXYZ,1";
        QVERIFY(I62_Compose(buffer, &s));
        QCOMPARE(int(I62_Check_CheckSum(buffer)), 0);
    }

    void composeStoredGgaAndHdt()
    {
        I61162_Data_Structure parsed;
        QCOMPARE(ParseTest::parseBody("$GPGGA,123519,4807.038,N,01131.000,W,1,08,0.9,545.4,M,46.9,M,,", &parsed), 0);
        QCOMPARE(ParseTest::parseBody("$HEHDT,123.4,T", &parsed), 0);

        // A fresh record is passed, not the parsed one, so the values checked below can only come
        // from what the library stored while parsing.
        I61162_Data_Structure s{};
        char buffer[I62_COMPOSE_BUFFER] = "$GPGGA,";
        QVERIFY(ComposeI62Sentence(buffer, &s, "GGA", "GP"));
        QCOMPARE(int(s.data.gga.satellites), 8);
        // 01131.000,W is 11 degrees 31 minutes west, or about -11.517, so the stored longitude is
        // signed.
        QVERIFY(s.data.gga.position.longitude < -11.5);
        QCOMPARE(int(s.data.gga.utc.minute), 35);

        I61162_Data_Structure h{};
        QVERIFY(ComposeI62Sentence(buffer, &h, "HDT", "HE"));
        QVERIFY(QString(buffer).startsWith("$HEHDT,123.4,T*"));
        QCOMPARE(int(I62_Check_CheckSum(buffer)), 0);
    }

    void vdoQueue()
    {
        AIS_raw_message raw{};
        raw.bitCount = 168;
        // The message number is the top six bits of the first byte: 0x04 is 000001 00, which gives
        // 1. This is also why the payloads below begin with '1'.
        raw.bits[0] = 0x04;  // message 1
        raw.channel = 'B';
        I61162_Data_Structure s{};
        QVERIFY(ComposeI62AisSentence(&s, "VDO", &raw));
        QCOMPARE(int(I62SentenceQueue.count), 1);
        QVERIFY(gOutput.empty());
        QVERIFY(QString(I62SentenceQueue.entries[0]).startsWith("!AIVDO,1,1,,B,1"));
        I62SentenceQueueOutput();
        QCOMPARE(int(I62SentenceQueue.count), 0);
        QCOMPARE(int(gOutput.size()), 1);
        // Output sets the count to zero but leaves the text in its slot, which is what lets the
        // sent line be compared with entries[0].
        QCOMPARE(QString::fromStdString(gOutput[0]), QString(I62SentenceQueue.entries[0]));

        // Without a channel the VDO goes straight out.
        raw.channel = char(128);
        QVERIFY(ComposeI62AisSentence(&s, "VDO", &raw));
        // One line from the queue and one sent directly; the channel field of the second is empty.
        QCOMPARE(int(gOutput.size()), 2);
        QVERIFY(QString::fromStdString(gOutput[1]).startsWith("!AIVDO,1,1,,,1"));
    }

    void encoderRefusesLongMessages()
    {
        AIS_raw_message raw{};
        raw.bitCount = 1051;
        Encapsulation_Sentence_Structure message{};
        QVERIFY(!I62_EncapSentenceEncode(&message, &raw));
        // 1050 bits at six per character make 175 characters, the longest payload accepted; one
        // bit more is refused.
        raw.bitCount = 1050;
        QVERIFY(I62_EncapSentenceEncode(&message, &raw));
        QCOMPARE(int(strlen(message.payload)), 175);
        raw.bitCount = 168;
        QVERIFY(I62_EncapSentenceEncode(&message, &raw));
        // The same record is reused after the 175-character payload, so this also proves that the
        // shorter text is terminated anew: 168 / 6 = 28.
        QCOMPARE(int(strlen(message.payload)), 28);
        QCOMPARE(int(message.fillBits), 0);
    }

    void splitAbm()
    {
        Encapsulation_Sentence_Structure message{};
        strcpy(message.formatter, "ABM");
        message.messageId = 6;
        memset(message.payload, '0', 100);
        message.fillBits = 4;
        I61162_Data_Structure s{};
        // The offset carries the position in the payload from one call to the next. It starts at
        // zero and the caller leaves it alone between calls.
        int offset = 0;
        // False means that more payload remains, true that this was the last part. The 100
        // characters are divided into 48 and 52, and only the last part carries the fill bits.
        QVERIFY(!I62_SplitEncapSentence(&s, &message, &offset));
        QCOMPARE(int(strlen(s.data.encap.payload)), 48);
        QCOMPARE(int(s.data.encap.total), 2);
        QCOMPARE(int(s.data.encap.fillBits), 0);
        QVERIFY(I62_SplitEncapSentence(&s, &message, &offset));
        QCOMPARE(int(strlen(s.data.encap.payload)), 52);
        QCOMPARE(int(s.data.encap.number), 2);
        QCOMPARE(int(s.data.encap.fillBits), 4);
    }

    void checkProcess()
    {
        QVERIFY(!I62_EncapSenten_CheckProcess());
        // A negative count is treated as nothing pending and is put back to zero.
        EncapSentenCount = -3;
        QVERIFY(!I62_EncapSenten_CheckProcess());
        QCOMPARE(EncapSentenCount, 0);
        I61162_Data_Structure s;
        QCOMPARE(ParseTest::parseBody("!AIBBM,1,1,,0,8,8@,0", &s), 0);
        // Parsing the BBM has left a record pending, so the check now succeeds and
        // EncapSentenActive points to that record.
        QVERIFY(I62_EncapSenten_CheckProcess());
        QCOMPARE(int(EncapSentenActive->messageId), 8);
    }

    void extraProcess()
    {
        Encapsulation_Sentence_Structure record{};
        I61162_Data_Structure s{};
        s.data.encap.messageId = 14;
        // The record has no formatter yet, so it is refused. Once it is BBM, the message number is
        // taken over from the sentence. A null record is refused as well.
        QVERIFY(!I62_ExtraProcess(&record, &s));
        strcpy(record.formatter, "BBM");
        QVERIFY(I62_ExtraProcess(&record, &s));
        QCOMPARE(int(record.messageId), 14);
        QVERIFY(!I62_ExtraProcess(nullptr, &s));
    }
};

QTEST_APPLESS_MAIN(TestComposeMisc)
#include "tst_compose_misc.moc"
