// Parsers of the AIS and transponder sentences: comma counts, blanks and checks.
#include <QtTest>

#include "ParseTestHelpers.h"
#include "sentence/LibraryReset.h"

#include <string>

using ParseTest::parseBody;

// Feeds AIS and transponder sentences to the parsers and checks the result code and the decoded
// fields. The data-driven test runs each body through parseBody and compares the code: 0 for
// accepted, 4 for a fragment whose message is not complete, 8 for a refused sentence. The field
// tests then read the filled I61162_Data_Structure, above all the out-of-range values that stand
// for blank fields. Where the result code would hide the parser's own answer or the sentence
// cannot reach it, ParseTest::callParser runs one parser directly and returns its bool.
class TestParseAis : public QObject {
    Q_OBJECT

private slots:
    // QtTest calls this before each test function and before each data row, so a fragment left
    // waiting by one row (result 4) cannot join a later one.
    void init() { I62_ResetLibrary(); }

    void results_data()
    {
        QTest::addColumn<QString>("body");
        QTest::addColumn<int>("result");
        // 28 armoured characters carry 28 * 6 = 168 bits. The content is all zero bits, which
        // tst_parse_assembly.cpp shows to give 7 once the line has parsed, so an 8 in these rows
        // comes from the sentence check and not from the message decoder.
        const QString p28(28, '0');
        QTest::newRow("VDM fill blank") << "!AIVDM,1,1,,A," + p28 + "," << 8;
        QTest::newRow("VDM fill 6") << "!AIVDM,1,1,,A," + p28 + ",6" << 8;
        QTest::newRow("VDM 5 commas") << "!AIVDM,1,1,,A," + p28 << 8;
        QTest::newRow("VDM total 10") << "!AIVDM,10,1,3,A," + p28 + ",0" << 8;
        QTest::newRow("VDM sequence 10") << "!AIVDM,2,1,10,A," + p28 + ",0" << 8;
        // The longest accepted payload depends on the sequential id: with an id 63 characters
        // pass, while with a blank id 63 are refused and 62 pass. The accepted rows give 4 because
        // they are part 1 of 2.
        QTest::newRow("VDM 63 with id") << "!AIVDM,2,1,3,A," + QString(63, '0') + ",0" << 4;
        QTest::newRow("VDM 63 without id") << "!AIVDM,2,1,,A," + QString(63, '0') + ",0" << 8;
        QTest::newRow("VDM 62 without id") << "!AIVDM,2,1,,A," + QString(62, '0') + ",0" << 4;
        // This row and the next differ only in the message id, so the id alone decides: ABM
        // refuses 8 and takes 12. The BBM row further down does accept message 8.
        QTest::newRow("ABM message 8") << "!AIABM,1,1,0,123456789,2,8,8@,0" << 8;
        QTest::newRow("ABM message 12") << "!AIABM,1,1,0,123456789,2,12,8@,0" << 0;
        QTest::newRow("ABM blank sequence") << "!AIABM,1,1,,123456789,2,12,8@,0" << 8;
        QTest::newRow("ABM sequence 4") << "!AIABM,1,1,4,123456789,2,12,8@,0" << 8;
        QTest::newRow("ABM channel blank") << "!AIABM,1,1,0,123456789,,12,8@,0" << 8;
        QTest::newRow("ABM channel 4") << "!AIABM,1,1,0,123456789,4,12,8@,0" << 8;
        QTest::newRow("ABM total 0") << "!AIABM,0,1,0,123456789,2,12,8@,0" << 8;
        QTest::newRow("ABM MMSI too long") << "!AIABM,1,1,0,1234567890,2,12,8@,0" << 8;
        QTest::newRow("BBM") << "!AIBBM,1,1,,0,8,8@,0" << 0;
        QTest::newRow("BBM fill 6") << "!AIBBM,1,1,,0,8,8@,6" << 8;
        QTest::newRow("TXT") << "$AITXT,1,1,21,External DGNSS in use" << 0;
        // Ids 0 and 100 sit just outside the range 1 to 99. A blank id is a different case: it is
        // accepted and stored as 128, see txtText().
        QTest::newRow("TXT id 0") << "$AITXT,1,1,0,text" << 8;
        QTest::newRow("TXT id 100") << "$AITXT,1,1,100,text" << 8;
        QTest::newRow("ABK") << "$AIABK,123456789,A,6,1,0" << 0;
        QTest::newRow("ABK 4 commas") << "$AIABK,123456789,A,6,1" << 8;
        QTest::newRow("ACK") << "$AIACK,42" << 0;
        QTest::newRow("ACK 2 commas") << "$AIACK,42," << 8;
        QTest::newRow("ALR") << "$AIALR,123519.00,006,A,V,AIS: general failure" << 0;
        QTest::newRow("ALR 4 commas") << "$AIALR,123519.00,006,A,V" << 8;
        // Five commas with nothing between them pass, while the row above with four commas and
        // good values fails. The parser counts the separators and lets the fields be empty; the
        // ACS, ABK and Smg rows show the same.
        QTest::newRow("ALR blanks") << "$AIALR,,,,," << 0;
        QTest::newRow("TXT 3 commas") << "$AITXT,1,1,21" << 8;
        QTest::newRow("ACS 5 commas") << "$AIACS,1,002300000,123519.00,04,07" << 8;
        QTest::newRow("ACS blanks") << "$AIACS,,,,,," << 0;
        QTest::newRow("ABK blanks") << "$AIABK,,,,," << 0;
        QTest::newRow("Smg 1 comma") << "$AISmg,some text" << 8;
        QTest::newRow("Smg blanks") << "$AISmg,," << 0;
        // A full ACA has 19 commas. The next row drops just the last field, leaving 18, and is
        // refused although the fields that remain are good.
        QTest::newRow("ACA") << "$AIACA,1,5000.0,N,00200.0,E,4900.0,N,00100.0,E,4,2087,0,2088,0,0,0,I,1,123519" << 0;
        QTest::newRow("ACA 18 commas") << "$AIACA,1,5000.0,N,00200.0,E,4900.0,N,00100.0,E,4,2087,0,2088,0,0,0,I,1" << 8;
        QTest::newRow("ACS") << "$AIACS,1,002300000,123519.00,04,07,2002" << 0;
        QTest::newRow("SSD") << "$AISSD,CALL,NAME,10,20,3,4,0,AI" << 0;
        QTest::newRow("SSD 7 commas") << "$AISSD,CALL,NAME,10,20,3,4,0" << 8;
        QTest::newRow("VSD") << "$AIVSD,70,5.5,12,DEST,123000,04,07,0,0" << 0;
        QTest::newRow("VSD 8 commas") << "$AIVSD,70,5.5,12,DEST,123000,04,07,0" << 8;
        // An address field ending in 'Q' reads as a query, so AIQ never reaches its parser here.
        QTest::newRow("AIQ reads as a query") << "$AIAIQ,Smg,5" << 8;
        QTest::newRow("Smg") << "$AISmg,some text,5" << 0;
    }

    void results()
    {
        QFETCH(QString, body);
        QFETCH(int, result);
        I61162_Data_Structure s;
        QCOMPARE(parseBody(body.toStdString(), &s), result);
    }

    void vdmFields()
    {
        I61162_Data_Structure s;
        QCOMPARE(parseBody("!AIVDM,1,1,,A,177KQJ5000G?tO`K>RA1wUbN0TKH,0", &s), 0);
        // A blank sequential id is stored as 128, which no accepted id can equal because 10 is
        // already refused. Code reading sequenceId must test for 128 before using it as a number
        // or an index.
        QCOMPARE(int(s.data.encap.sequenceId), 128);
        QCOMPARE(s.data.encap.channel, 'A');
        QCOMPARE(QString(s.data.encap.payload), QString("177KQJ5000G?tO`K>RA1wUbN0TKH"));
        QCOMPARE(int(s.startChar), int('!'));
        QCOMPARE(int(s.group), int(I62_GROUP_AIS));
        // Total 0 passes the parser (only values above 9 fail).
        QVERIFY(ParseTest::callParser(AIS_FMT_VDM, "!AIVDM,0,1,,B,177KQJ5000G?tO`K>RA1wUbN0TKH,0", &s));
        QCOMPARE(parseBody("!AIVDO,1,1,,,177KQJ5000G?tO`K>RA1wUbN0TKH,0", &s), 0);
        // A blank channel is also stored as 128. The member is a char, which may be signed and
        // then reads as -128, so the test goes through uint8_t before comparing.
        QCOMPARE(int(uint8_t(s.data.encap.channel)), 128);
    }

    void abmFields()
    {
        I61162_Data_Structure s;
        // This is part 1 of 2, so a result code would speak about the assembly. Calling the parser
        // directly checks the fields alone.
        QVERIFY(ParseTest::callParser(AIS_FMT_ABM, "!AIABM,2,1,3,987654321,2,6,8@,0", &s));
        QCOMPARE(int(s.data.encap.total), 2);
        QCOMPARE(int(s.data.encap.sequenceId), 3);
        QCOMPARE(s.data.encap.destination, int64_t(987654321));
        // ABM keeps the channel as the number 2, not as the character '2' (50), whereas VDM keeps
        // the letter 'A' in the same member. Readers have to know which formatter filled the
        // structure.
        QCOMPARE(int(s.data.encap.channel), 2);
        QCOMPARE(int(s.data.encap.messageId), 6);
    }

    void txtText_data()
    {
        QTest::addColumn<int>("length");
        QTest::addColumn<int>("kept");
        QTest::newRow("62 kept whole") << 62 << 62;
        // The cut is not at the acceptance limit: 62 characters are kept whole, but a longer text
        // is shortened to 61, so 70 characters end up shorter than 62 do.
        QTest::newRow("70 keeps 61") << 70 << 61;
    }

    void txtText()
    {
        QFETCH(int, length);
        QFETCH(int, kept);
        I61162_Data_Structure s;
        const std::string text(length, 'T');
        QVERIFY(ParseTest::callParser(I62_FMT_TXT, "$AITXT,1,1,21," + text, &s));
        QCOMPARE(int(strlen(s.data.txt.text)), kept);
        QVERIFY(ParseTest::callParser(I62_FMT_TXT, "$AITXT,1,1,,x", &s));
        QCOMPARE(int(s.data.txt.textId), 128);
    }

    void ssdFields()
    {
        I61162_Data_Structure s;
        // Eight commas and no values is the shortest SSD accepted, and each member then takes its
        // "not given" value.
        QCOMPARE(parseBody("$AISSD,,,,,,,,", &s), 0);
        QCOMPARE(QString(s.data.ssd.callSign), QString(""));
        QCOMPARE(QString(s.data.ssd.name), QString(""));
        // The numeric blanks lie one above a bit-field limit: 512 follows the 9-bit maximum 511,
        // and 64 follows the 6-bit maximum 63. Zero stays free as a real dimension.
        QCOMPARE(int(s.data.ssd.a), 512);
        QCOMPARE(int(s.data.ssd.b), 512);
        QCOMPARE(int(s.data.ssd.c), 64);
        QCOMPARE(int(s.data.ssd.d), 64);
        QCOMPARE(int(s.data.ssd.dte), 2);
        // A blank source becomes one space and not an empty string, unlike the name and call sign.
        QCOMPARE(QString(s.data.ssd.source), QString(" "));
        // A 30-character name and a long call sign are cut to their fields.
        QCOMPARE(parseBody("$AISSD,CALLSIGN123," + std::string(30, 'N') + ",10,20,3,4,0,AI", &s), 0);
        // The name keeps 21 of its 30 characters and the call sign 7 of its 11, and the sentence
        // is still accepted with 0.
        QCOMPARE(QString(s.data.ssd.name), QString(21, 'N'));
        QCOMPARE(QString(s.data.ssd.callSign), QString("CALLSIG"));
        QCOMPARE(int(s.data.ssd.a), 10);
        QCOMPARE(QString(s.data.ssd.source), QString("AI"));
        // Numbers too large or negative for their member are held at its largest value, so
        // they stay out of range downstream instead of wrapping to a plausible one.
        QCOMPARE(parseBody("$AISSD,CALL,NAME,70000,20,300,-1,0,AI", &s), 0);
        // With plain wrapping 70000 would read as 70000 - 65536 = 4464 and 300 as 300 - 256 = 44.
        QCOMPARE(int(s.data.ssd.a), 65535);
        QCOMPARE(int(s.data.ssd.c), 255);
        QCOMPARE(int(s.data.ssd.d), 255);
    }

    void vsdFields()
    {
        I61162_Data_Structure s;
        QCOMPARE(parseBody("$AIVSD,,,,,,,,,0", &s), 0);
        // 256 stands for a blank type, so the member has to be wider than a byte. With 8 bits it
        // would wrap to 0 and look like a given type.
        QCOMPARE(int(s.data.vsd.shipType), 256);
        QCOMPARE(s.data.vsd.draught, -100000.0f);
        QCOMPARE(int(s.data.vsd.persons), 8192);
        QCOMPARE(QString(s.data.vsd.destination), QString(""));
        // Blank time and date parts use the first impossible value: hour 24, day 32, month 13.
        QCOMPARE(int(s.data.vsd.etaTime.hour), 24);
        QCOMPARE(int(s.data.vsd.etaDay), 32);
        QCOMPARE(int(s.data.vsd.etaMonth), 13);
        QCOMPARE(int(s.data.vsd.navStatus), 128);
        // An out-of-range type keeps its full value.
        QCOMPARE(parseBody("$AIVSD,300,5.5,12,DEST,123000,04,07,0,0", &s), 0);
        QCOMPARE(int(s.data.vsd.shipType), 300);
        QCOMPARE(s.data.vsd.draught, 5.5f);
        QCOMPARE(int(s.data.vsd.etaTime.hour), 12);
    }

    void otherFields()
    {
        I61162_Data_Structure s;
        QCOMPARE(parseBody("$AIABK,123456789,B,6,1,3", &s), 0);
        QCOMPARE(s.data.abk.mmsi, int64_t(123456789));
        QCOMPARE(s.data.abk.channel, 'B');
        QCOMPARE(int(s.data.abk.ackType), 3);
        QCOMPARE(parseBody("$AIACK,", &s), 0);
        // A blank alarm id reads as 1000, the first number that does not fit in three digits.
        QCOMPARE(int(s.data.ack.alarmId), 1000);
        QCOMPARE(parseBody("$AIALR,123519.00,006,A,V,AIS: general failure", &s), 0);
        QCOMPARE(int(s.data.alr.alarmNumber), 6);
        QCOMPARE(s.data.alr.condition, 'A');
        QCOMPARE(QString(s.data.alr.description), QString("AIS: general failure"));
        QCOMPARE(parseBody("$AIACA,1,5000.0,N,00200.0,W,4900.0,S,00100.0,E,4,2087,1,2088,2,3,4,I,1,123519", &s), 0);
        QVERIFY(qAbs(s.data.aca.northEast.latitude - 50.0) < 1e-9);
        // 00200.0 is 2 degrees 00.0 minutes, and W makes it negative, so adding 2.0 must give
        // about zero. The S latitude below is checked the same way.
        QVERIFY(qAbs(s.data.aca.northEast.longitude + 2.0) < 1e-6);
        QVERIFY(qAbs(s.data.aca.southWest.latitude + 49.0) < 1e-9);
        QCOMPARE(int(s.data.aca.channelA), 2087);
        QCOMPARE(int(s.data.aca.bandwidthB), 2);
        QCOMPARE(int(s.data.aca.powerLevel), 4);
        QCOMPARE(s.data.aca.source, 'I');
        QCOMPARE(int(s.data.aca.inUseTime.minute), 35);
        QCOMPARE(parseBody("$AIACS,1,002300000,123519.00,04,07,2002", &s), 0);
        // Leading zeros do not change the base: 002300000 is read as decimal 2300000.
        QCOMPARE(s.data.acs.mmsi, int64_t(2300000));
        QCOMPARE(int(s.data.acs.year), 2002);
        QVERIFY(ParseTest::callParser(I62_FMT_AIQ, "$AIAIQ,Smg,5", &s));
        QCOMPARE(int(s.data.aiq.value), 5);
        QVERIFY(!ParseTest::callParser(I62_FMT_AIQ, "$AIAIQ,SMG,5", &s));  // case-sensitive
        QVERIFY(ParseTest::callParser(AIS_FMT_AIR, "$AIAIR,123456789,5.1,A,3.2,B,987654321,19.0,C", &s));
        // The second MMSI is the sixth field, after two pairs of message number and subsection, so
        // this check would catch a slip in the field order.
        QCOMPARE(s.data.air.mmsi2, int64_t(987654321));
        QCOMPARE(s.data.air.subsection3, 'C');
    }
};

// The tests need no event loop, so this main creates no application object.
QTEST_APPLESS_MAIN(TestParseAis)
#include "tst_parse_ais.moc"
