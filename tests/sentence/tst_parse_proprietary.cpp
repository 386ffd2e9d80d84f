// Parsers of the maker's proprietary sentences.
#include <QtTest>

#include "ParseTestHelpers.h"
#include "sentence/LibraryReset.h"

#include <climits>
#include <string>

using ParseTest::parseBody;

// Feeds the proprietary sentences to the library through parseBody and checks the result code and
// the fields left in the caller's structure. Here 0 means accepted, while a wrong comma count or a
// bad hexadecimal field gives 8. The table-driven functions run once per row of the _data function
// that shares their name; the others check single fields, above all what a blank leaves behind. A
// blank often becomes a marker value, such as 999999999 for an MMSI, and the sentence still
// passes.
class TestParseProprietary : public QObject {
    Q_OBJECT

private slots:
    // QtTest calls init before each test function and before each data row, so no row depends on
    // what an earlier sentence left in the library.
    void init() { I62_ResetLibrary(); }

    void results_data()
    {
        QTest::addColumn<QString>("body");
        QTest::addColumn<int>("result");
        // The comma count must match exactly. MID takes two: three here and one further down both
        // give 8, and midAndDbgBlanks shows the form with two accepted.
        QTest::newRow("MID") << "$PMID,,," << 8;
        QTest::newRow("BDY") << "$PBDY,123456789,a,b,1,2" << 0;
        QTest::newRow("BDY 4 commas") << "$PBDY,123456789,a,b,1" << 8;
        QTest::newRow("TST") << "$PTST,,,,,16" << 0;
        QTest::newRow("FRQ") << "$PFRQ,161975000,1,162025000,2" << 0;
        QTest::newRow("FRQ 3 commas") << "$PFRQ,161975000,1,162025000" << 8;
        QTest::newRow("BTH") << "$PBTH,1,2,3,4,5,6,text" << 0;
        QTest::newRow("BTH 6 commas") << "$PBTH,1,2,3,4,5,6" << 8;
        // Blank fields pass as long as the count is right, here the seven commas of BTH.
        QTest::newRow("BTH blanks") << "$PBTH,,,,,,," << 0;
        QTest::newRow("GBP 8 commas") << "$PGBP,1,123519,4807.038,N,01131.000,E,1.5,2.5" << 8;
        QTest::newRow("GBP blanks") << "$PGBP,,,,,,,,," << 0;
        QTest::newRow("BDY blanks") << "$PBDY,,,,," << 0;
        QTest::newRow("FRQ blanks") << "$PFRQ,,,," << 0;
        QTest::newRow("TST 4 commas") << "$PTST,,,," << 8;
        QTest::newRow("MID 1 comma") << "$PMID," << 8;
        // DBG carries four pairs of item and value, hence eight commas even when three pairs are
        // blank.
        QTest::newRow("DBG") << "$PDBG,163,1,,,,,," << 0;
        QTest::newRow("DBG 7 commas") << "$PDBG,163,1,,,,," << 8;
        QTest::newRow("MOB") << "$PMOB,0A1B2C,1,0F,,0102" << 0;
        QTest::newRow("MOB lower case") << "$PMOB,0a1b2c,1,0F,,0102" << 8;
        QTest::newRow("MOB bad code") << "$PMOB,0A1B2C,1,0G,,0102" << 8;
        // Three digits do not make whole bytes, yet the sentence passes; mobFields shows that the
        // data length is then 0.
        QTest::newRow("MOB odd data") << "$PMOB,0A1B2C,1,0F,,010" << 0;
        QTest::newRow("GBP") << "$PGBP,1,123519,4807.038,N,01131.000,E,1.5,2.5,230394" << 0;
        QTest::newRow("MRK in envelope") << "$PZEK,C,MRK,1,2,3,4,5,abc,6," << 0;
        // The row name counts the commas after MRK: seven here, against eight in the accepted row
        // above, whose last field is blank. The envelope puts two more in front.
        QTest::newRow("MRK 7 commas") << "$PZEK,C,MRK,1,2,3,4,5,abc,6" << 8;
    }

    void results()
    {
        QFETCH(QString, body);
        QFETCH(int, result);
        I61162_Data_Structure s;
        QCOMPARE(parseBody(body.toStdString(), &s), result);
    }

    void midAndDbgBlanks()
    {
        I61162_Data_Structure s;
        QCOMPARE(parseBody("$PMID,,", &s), 0);
        // QCOMPARE wants the same type on both sides, hence the int64_t and int casts throughout.
        QCOMPARE(s.data.mid.mmsi, int64_t(999999999));
        QCOMPARE(s.data.mid.mmsi2, int64_t(999999999));
        QCOMPARE(int(s.group), int(I62_GROUP_PROPRIETARY));
        QCOMPARE(parseBody("$PDBG,163,1,,,,,,", &s), 0);
        QCOMPARE(int(s.data.dbg.items[0]), 163);
        QCOMPARE(s.data.dbg.values[0], int64_t(1));
        // Pair 0 was filled with 163 and 1. The three blank pairs must hold the markers 999 and
        // INT_MIN.
        for (int i = 1; i < 4; ++i) {
            QCOMPARE(int(s.data.dbg.items[i]), 999);
            QCOMPARE(s.data.dbg.values[i], int64_t(INT_MIN));
        }
    }

    void tstFrqBthBdy()
    {
        I61162_Data_Structure s;
        QCOMPARE(parseBody("$PTST,,,,,16", &s), 0);
        QCOMPARE(int(s.data.tst.value3), 16);
        // The marker of a blank differs from field to field: 99999 and 99 here, 128 for an FRQ
        // code, 256 for a BTH value, 9 for a BDY flag. A reader has to test for the one that
        // belongs to its field.
        QCOMPARE(s.data.tst.value1, int64_t(99999));
        QCOMPARE(int(s.data.tst.value2), 99);
        QCOMPARE(parseBody("$PFRQ,,,,", &s), 0);
        QCOMPARE(s.data.frq.frequency1, int64_t(999999999));
        QCOMPARE(int(s.data.frq.code2), 128);
        QCOMPARE(parseBody("$PBTH,1,,3,4,5,6,", &s), 0);
        QCOMPARE(int(s.data.bth.values[1]), 256);
        QCOMPARE(QString(s.data.bth.text), QString(""));
        // Text that is too long is cut, not refused: 30 characters go in and 20 are kept.
        QCOMPARE(parseBody("$PBDY,," + std::string(30, 'x') + ",,,", &s), 0);
        QCOMPARE(s.data.bdy.mmsi, int64_t(999999999));
        QCOMPARE(QString(s.data.bdy.text1), QString(20, 'x'));
        QCOMPARE(int(s.data.bdy.flag1), 9);
    }

    void mobFields_data()
    {
        QTest::addColumn<QString>("body");
        QTest::addColumn<int>("id0");
        QTest::addColumn<int>("code1");
        QTest::addColumn<int>("code2Valid");
        QTest::addColumn<int>("dataLength");
        QTest::newRow("full") << "$PMOB,0A1B2C,1,0F,10,0102" << 0x0A << 0x0F << 1 << 2;
        QTest::newRow("blank id and code") << "$PMOB,,1,,,0102" << 0 << 255 << 0 << 2;
        // The id takes six digits. With four the sentence still passes, but the first byte is 0,
        // as for a blank id.
        QTest::newRow("short id") << "$PMOB,0A1B,1,0F,,0102" << 0 << 0x0F << 0 << 2;
        QTest::newRow("odd data") << "$PMOB,0A1B2C,1,0F,,010" << 0x0A << 0x0F << 0 << 0;
        // Two digits make a byte, so 18 digits give 9. The next row would give 10 and expects 0:
        // data that is too long is dropped whole, not cut.
        QTest::newRow("18 digits") << "$PMOB,0A1B2C,1,0F,,010203040506070809" << 0x0A << 0x0F << 0 << 9;
        QTest::newRow("20 digits") << "$PMOB,0A1B2C,1,0F,,01020304050607080910" << 0x0A << 0x0F << 0 << 0;
        // Bad digits in the data just empty it, whereas a bad code such as 0G fails the whole
        // sentence.
        QTest::newRow("invalid data") << "$PMOB,0A1B2C,1,0F,,01zz" << 0x0A << 0x0F << 0 << 0;
    }

    void mobFields()
    {
        QFETCH(QString, body);
        QFETCH(int, id0);
        QFETCH(int, code1);
        QFETCH(int, code2Valid);
        QFETCH(int, dataLength);
        I61162_Data_Structure s;
        QCOMPARE(parseBody(body.toStdString(), &s), 0);
        QCOMPARE(int(s.data.mob.id[0]), id0);
        QCOMPARE(int(s.data.mob.code1), code1);
        QCOMPARE(int(s.data.mob.code2Valid), code2Valid);
        QCOMPARE(int(s.data.mob.dataLength), dataLength);
    }

    void mrkAndGbp()
    {
        I61162_Data_Structure s;
        QCOMPARE(parseBody("$PZEK,C,MRK,1,2,3,4,5,abc,6,", &s), 0);
        // The command letter stands in the envelope before MRK and is stored twice, in the
        // structure and in the MRK data.
        QCOMPARE(s.command, 'C');
        QCOMPARE(s.data.mrk.command, 'C');
        QCOMPARE(int(s.data.mrk.digit), 1);
        QCOMPARE(int(s.data.mrk.value1), 2);
        QCOMPARE(s.data.mrk.latitude, int64_t(4));
        QCOMPARE(QString(s.data.mrk.text), QString("abc"));
        QCOMPARE(int(s.data.mrk.value3), 6);
        QCOMPARE(parseBody("$PZEK,Q,MRK,,,,,,,,", &s), 0);
        QCOMPARE(int(s.data.mrk.digit), 128);
        QCOMPARE(int(s.data.mrk.value1), -1);
        QCOMPARE(s.data.mrk.longitude, int64_t(INT_MIN));
        QCOMPARE(parseBody("$PGBP,,123519,4807.038,N,01131.000,E,,2.5,230394", &s), 0);
        QCOMPARE(int(s.data.gbp.id), -1);
        QCOMPARE(s.data.gbp.value1, -100000.0f);
        // The date field is read as day, month, year, so 230394 gives day 23.
        QCOMPARE(int(s.data.gbp.date.day), 23);
    }
};

QTEST_APPLESS_MAIN(TestParseProprietary)
#include "tst_parse_proprietary.moc"
