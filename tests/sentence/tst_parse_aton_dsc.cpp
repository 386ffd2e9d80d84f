// Parsers of the AtoN station sentences and of the DSC and long-range sentences.
#include <QtTest>

#include "ParseTestHelpers.h"
#include "sentence/LibraryReset.h"

#include <string>

using ParseTest::callParser;
using ParseTest::parseBody;

// Checks the AtoN station sentences and the DSC and long-range sentences by two routes. The AtoN
// bodies go through parseBody, which gives 0 or 8, and atonPresence() then reads the members and
// the "present" mask that tells a blank field from a zero. The DSC and long-range parsers are not
// reached by that route, so their tests pass the function itself to callParser and look at its
// bool and the filled fields.
class TestParseAtonDsc : public QObject {
    Q_OBJECT

private slots:
    void init() { I62_ResetLibrary(); }

    void atonResults_data()
    {
        QTest::addColumn<QString>("body");
        QTest::addColumn<int>("result");
        QTest::newRow("AAR R") << "$AIAAR,123456789,1,2,3,4,5,6,7,8,9,10,11,R" << 0;
        // Only the last letter differs from the row above, so this 8 comes from the check of that
        // letter and not from the comma count. 'R' and 'C' are both accepted in these tables.
        QTest::newRow("AAR X") << "$AIAAR,123456789,1,2,3,4,5,6,7,8,9,10,11,X" << 8;
        QTest::newRow("AFB 8 commas") << "$AIAFB,123456789,1,2,3,4,5,6,C" << 0;
        QTest::newRow("AFB 7 commas") << "$AIAFB,123456789,1,2,3,4,5,C" << 8;
        QTest::newRow("ACE") << "$AIACE,123456789,1F,3,4,5,6,text,1230450607,C" << 0;
        // The second field is read as hexadecimal, so 1F passes and the 'g' makes the sentence
        // fail.
        QTest::newRow("ACE bad hex") << "$AIACE,123456789,1g,3,4,5,6,text,1230450607,C" << 8;
        QTest::newRow("ACF") << "$AIACF,123456789,3,4807.038,N,01131.000,E,1,10,20,30,40,5,6,1,R" << 0;
        QTest::newRow("AFC") << "$AIAFC,123456789,ABC" << 0;
        QTest::newRow("AID") << "$AIAID,123456789,1,987654321,A,R" << 0;
        QTest::newRow("AKE") << "$AIAKE,123456789,k2,k3,C" << 0;
        QTest::newRow("ARW") << "$AIARW,123456789,1,2,3,4,5,R" << 0;
        QTest::newRow("MCR") << "$AIMCR,123456789,text,C" << 0;
        // A text of 34 characters makes the whole MCR fail. It is not shortened, unlike the texts
        // of VER in atonPresence().
        QTest::newRow("MCR field of 34") << "$AIMCR,123456789," + QString(34, 'm') + ",C" << 8;
        QTest::newRow("MPR") << "$AIMPR,123456789,1,2,3,4,5,text,R" << 0;
        QTest::newRow("TSP") << "$AITSP,123456789,2,3,123519,5,6,7,8,9,10,11,A,B" << 0;
        QTest::newRow("VER") << "$AIVER,1,1,3,AB,VENDOR12,UNIQUE,SERIAL,MODEL,1.0,2.0" << 0;
        QTest::newRow("VER 9 commas") << "$AIVER,1,1,3,AB,VENDOR12,UNIQUE,SERIAL,MODEL,1.0" << 8;
    }

    void atonResults()
    {
        QFETCH(QString, body);
        QFETCH(int, result);
        I61162_Data_Structure s;
        QCOMPARE(parseBody(body.toStdString(), &s), result);
    }

    void atonPresence()
    {
        I61162_Data_Structure s;
        QCOMPARE(parseBody("$AIAAR,123456789,1,,3,4,5,6,7,8,9,10,11,R", &s), 0);
        // Bit numbers count the fields from 0 at the MMSI: bit 12 is the final 'R', and bit 2 is
        // the blank field. Member names count from 1, so value3 belongs to bit 2.
        QVERIFY(s.data.aar.present & (1u << 12));
        QVERIFY(s.data.aar.present & (1u << 1));
        QVERIFY(!(s.data.aar.present & (1u << 2)));
        QCOMPARE(int(s.data.aar.value2), 1);
        // A blank field leaves 0 in its member, the same as a received 0. Only the present bit
        // tells them apart.
        QCOMPARE(int(s.data.aar.value3), 0);
        QCOMPARE(int(s.data.aar.value4), 3);
        QCOMPARE(int(s.group), int(I62_GROUP_ATON));

        QCOMPARE(parseBody("$AIACE,123456789,1F,3,4,5,6,text,123045,C", &s), 0);
        // The dimension field has six digits here and not ten. The sentence is still accepted, but
        // bit 7 stays clear and the dimension is left at zero.
        QVERIFY(!(s.data.ace.present & (1u << 7)));
        QCOMPARE(int(s.data.ace.dimension.a), 0);
        QCOMPARE(int(s.data.ace.value2), 0x1F);
        QCOMPARE(parseBody("$AIACE,123456789,1F,3,4,5,6,text,1230450607,C", &s), 0);
        QVERIFY(s.data.ace.present & (1u << 7));
        // The ten digits are cut by position into 3, 3, 2 and 2: 1230450607 becomes 123, 045, 06
        // and 07.
        QCOMPARE(int(s.data.ace.dimension.a), 123);
        QCOMPARE(int(s.data.ace.dimension.b), 45);
        QCOMPARE(int(s.data.ace.dimension.c), 6);
        QCOMPARE(int(s.data.ace.dimension.d), 7);

        QCOMPARE(parseBody("$AIACF,123456789,3,,N,01131.000,E,1,10,20,30,40,5,6,1,R", &s), 0);
        // A blank latitude does not fail the sentence; it clears bit 2. Test that bit before using
        // the position.
        QVERIFY(!(s.data.acf.present & (1u << 2)));
        QCOMPARE(parseBody("$AIACF,123456789,3,4807.038,S,01131.000,W,1,10,20,30,40,5,6,1,R", &s), 0);
        QVERIFY(s.data.acf.present & (1u << 2));
        // 4807.038 S is -(48 + 7.038 / 60), about -48.117, and 01131.000 W is about -11.517, so
        // the bounds check the sign and the whole degrees.
        QVERIFY(s.data.acf.position.latitude < -48.0);
        QVERIFY(s.data.acf.position.longitude < -11.0);
        QCOMPARE(int(s.data.acf.value11), 40);
        QVERIFY(s.data.acf.present & (1u << 11));

        QCOMPARE(parseBody("$AIVER,1,1,3,ABC,VENDOR12,UNIQUE,SERIAL,MODEL,1.0,2.0", &s), 0);
        // VENDOR12 is cut to five characters and the device type ABC to its first two, and the
        // sentence still passes.
        QCOMPARE(QString(s.data.ver.vendorId), QString("VENDO"));
        QCOMPARE(s.data.ver.deviceType[0], 'A');
        QCOMPARE(s.data.ver.deviceType[1], 'B');
        QCOMPARE(QString(s.data.ver.hardwareRevision), QString("2.0"));
        // All ten fields are filled, so bits 0 to 9 are set, which is 0x3FF.
        QCOMPARE(int(s.data.ver.present), 0x3FF);

        QCOMPARE(parseBody("$AITSP,123456789,2,3,123519,5,6,7,8,9,10,11,A,B", &s), 0);
        QCOMPARE(int(s.data.tsp.utc.minute), 35);
        QCOMPARE(s.data.tsp.value13, 'B');
        QCOMPARE(parseBody("$AIMPR,123456789,1,2,3,4,5,,R", &s), 0);
        QCOMPARE(QString(s.data.mpr.text7), QString(""));
        QVERIFY(!(s.data.mpr.present & (1u << 6)));
    }

    void dscAndLongRange_data()
    {
        QTest::addColumn<QString>("body");
        // A data column needs a type known to the Qt meta-type system. The function pointer
        // therefore travels as an integer, and dscAndLongRange() casts it back to the same
        // signature before the call.
        QTest::addColumn<quintptr>("parser");
        QTest::addColumn<bool>("ok");
        using P = bool (*)(char*, I61162_Data_Structure*);
        auto row = [](const char* name, const char* body, P parser, bool ok) {
            QTest::newRow(name) << QString(body) << quintptr(parser) << ok;
        };
        row("DSC", "$CDDSC,20,3380400790,00,21,26,1423108312,2019,,,S,E", I62_FMT_DSC, true);
        row("DSC 10 commas", "$CDDSC,20,3380400790,00,21,26,1423108312,2019,,,S", I62_FMT_DSC, false);
        row("DSE", "$CDDSE,1,1,A,3380400790,00,45894494", I62_FMT_DSE, true);
        row("DSE 5 commas", "$CDDSE,1,1,A,3380400790,00", I62_FMT_DSE, false);
        row("DSI", "$CDDSI,1,1,123456789,12,34,text6,56,text8,B", I62_FMT_DSI, true);
        row("DSR", "$CDDSR,1,1,123456789,12,text5,B", I62_FMT_DSR, true);
        // One comma too many is refused as well, so DSR does not just ask for a minimum count.
        row("DSR 7 commas", "$CDDSR,1,1,123456789,12,text5,B,", I62_FMT_DSR, false);
        row("LRI", "$AILRI,3,V,123456789,987654321,4807.038,N,01131.000,W,4700.0,S,01000.0,E", AIS_FMT_LRI, true);
        row("LRF", "$AILRF,3,123456789,NAME,ABC,2", AIS_FMT_LRF, true);
        row("LR1", "$AILR1,3,123456789,987654321,SHIP,CALL,9876543", AIS_FMT_LR1, true);
        row("LR2", "$AILR2,3,123456789,23031994,123519,4807.038,N,01131.000,W,45.0,T,12.5,N", AIS_FMT_LR2, true);
        row("LR3", "$AILR3,3,123456789,DEST,23031994,123519,1.5,2,3,4,5,6", AIS_FMT_LR3, true);
        // LR3 needs 11 commas, and this row leaves out the last field.
        row("LR3 10 commas", "$AILR3,3,123456789,DEST,23031994,123519,1.5,2,3,4,5", AIS_FMT_LR3, false);
    }

    void dscAndLongRange()
    {
        QFETCH(QString, body);
        QFETCH(quintptr, parser);
        QFETCH(bool, ok);
        // The structure is zeroed because the parser is called directly here, and the rows
        // expecting false may leave it partly filled.
        I61162_Data_Structure s{};
        QCOMPARE(callParser(reinterpret_cast<bool (*)(char*, I61162_Data_Structure*)>(parser), body.toStdString(), &s), ok);
        // Through Parser these formatters have no entry: 8.
        QCOMPARE(parseBody(body.toStdString(), &s), 8);
    }

    void longRangeFields()
    {
        I61162_Data_Structure s{};
        QVERIFY(callParser(AIS_FMT_LRI, "$AILRI,3,V,123456789,987654321,4807.038,N,01131.000,W,4700.0,S,01000.0,E", &s));
        QCOMPARE(int(s.data.lri.sequenceNumber), 3);
        QCOMPARE(s.data.lri.controlFlag, 'V');
        // LRI carries two MMSIs in a row, and the second is the destination. Using different
        // numbers makes a swap visible.
        QCOMPARE(s.data.lri.destinationMmsi, int64_t(987654321));
        QVERIFY(s.data.lri.northEast.longitude < -11.0);
        QVERIFY(qAbs(s.data.lri.southWest.latitude + 47.0) < 1e-6);
        QVERIFY(callParser(AIS_FMT_LR3, "$AILR3,3,123456789,DEST,23031994,123519,1.5,2,3,4,5,6", &s));
        QCOMPARE(QString(s.data.lr3.destination), QString("DEST"));
        // The date is written as day, month and four-digit year, so 23031994 gives 1994.
        QCOMPARE(int(s.data.lr3.etaDate.year), 1994);
        QCOMPARE(s.data.lr3.draught, 1.5f);
        // persons is the eleventh and last field of LR3 and is held as a float, as is the draught.
        QCOMPARE(s.data.lr3.persons, 6.0f);
        QVERIFY(callParser(I62_FMT_DSC, "$CDDSC,20,3380400790,00,21,26,1423108312,2019,,,S,E", &s));
        QCOMPARE(int(s.data.dsc.formatSpecifier), 20);
        // The seventh field is kept as text, because it can hold a time or a telephone number.
        QCOMPARE(QString(s.data.dsc.timeOrTelephone), QString("2019"));
        // Two blank fields come before the 'S', so this check shows that empty fields still hold
        // their place in the count.
        QCOMPARE(s.data.dsc.acknowledgement, 'S');
    }
};

QTEST_APPLESS_MAIN(TestParseAtonDsc)
#include "tst_parse_aton_dsc.moc"
