// Records of the long-range, AIS, DSC, proprietary, AtoN and radar sentences: stores, their
// flags, the read-back twins and the radar target slots.
#include <QtTest>

#include "ParseTestHelpers.h"
#include "sentence/GlobalRecords.h"
#include "sentence/LibraryReset.h"
#include "sentence/SentenceRecords.h"

#include <climits>
#include <string>

using ParseTest::callParser;
using ParseTest::parseBody;

// Checks what becomes of a sentence after parsing: its values and flags go into the global record
// of its group, and a read-back function fills a fresh structure from that record. After parseBody
// the record is already up to date, while the long-range and DSC tests call a parser directly and
// then have to store by hand. The round-trip tests compose text from the parsed and from the
// read-back structure, so a field lost in the record shows up as a text difference. Radar targets
// go one step further, from the record into numbered slots through AddRadarInfo.
class TestParseRecords : public QObject {
    Q_OBJECT

private slots:
    // The records are global and keep their values between parses, so they are reset before each
    // function and data row. Without this the first AddRadarInfo call in radarTargets could find a
    // target left by the row before.
    void init() { I62_ResetLibrary(); }

    void ssdAndVsd()
    {
        I61162_Data_Structure s;
        // The name has 30 characters and the record keeps 20. The talker is stored as a number: GP
        // gives 1 here and GN gives 2 below.
        QCOMPARE(parseBody("$GPSSD,CALL," + std::string(30, 'N') + ",10,20,3,4,0,AI", &s), 0);
        QCOMPARE(EXTAISData.talkerCode, 1);
        QCOMPARE(QString(EXTAISData.ssdName), QString(20, 'N'));
        QVERIFY(EXTAISData.ssdNamePresent);
        QVERIFY(EXTAISData.ssdCallSignPresent);
        QVERIFY(EXTAISData.ssdDimensionsValid);
        QVERIFY(EXTAISData.ssdDteValid);
        // A later blank clears the flags it set.
        QCOMPARE(parseBody("$GNSSD,,,,,,,,", &s), 0);
        QCOMPARE(EXTAISData.talkerCode, 2);
        QVERIFY(!EXTAISData.ssdNamePresent);
        QVERIFY(!EXTAISData.ssdDimensionsValid);
        QVERIFY(!EXTAISData.ssdDteValid);

        // A value out of range is still stored, but its flag stays false: ship type 300 can be
        // read from the record while vsdShipTypeValid is false. The draught 25.6 is refused in the
        // same way, and the other fields keep their own flags.
        QCOMPARE(parseBody("$AIVSD,300,25.6,12,DEST,123000,04,07,3,0", &s), 0);
        QCOMPARE(int(EXTAISData.vsdShipType), 300);
        QVERIFY(!EXTAISData.vsdShipTypeValid);
        QVERIFY(!EXTAISData.vsdDraughtValid);
        QVERIFY(EXTAISData.vsdPersonsValid);
        QVERIFY(EXTAISData.vsdEtaValid);
        QVERIFY(EXTAISData.vsdNavStatusValid);
        // Ship type 70 is in range, so its flag turns true, while the blanks clear the person,
        // destination and ETA flags that the sentence before had set.
        QCOMPARE(parseBody("$AIVSD,70,,,,,,,,0", &s), 0);
        QVERIFY(EXTAISData.vsdShipTypeValid);
        QVERIFY(!EXTAISData.vsdDraughtValid);  // blank draught
        QVERIFY(!EXTAISData.vsdPersonsValid);
        QVERIFY(!EXTAISData.vsdDestinationPresent);
        QVERIFY(!EXTAISData.vsdEtaValid);
    }

    void acsOverwritesTheVsdEta()
    {
        I61162_Data_Structure s;
        // The two sentences are parsed in this order on purpose. Afterwards the time, day and
        // month hold the ACS values, 20 h on 21 November, and not the 12 h on 4 July that came
        // with VSD, so whoever needs the ETA must take it before an ACS arrives.
        QCOMPARE(parseBody("$AIVSD,70,5.5,12,DEST,123000,04,07,3,0", &s), 0);
        QCOMPARE(parseBody("$AIACS,1,002300000,201530.00,21,11,2002", &s), 0);
        QCOMPARE(int(EXTAISData.time.hour), 20);
        QCOMPARE(int(EXTAISData.day), 21);
        QCOMPARE(int(EXTAISData.month), 11);
        // The MMSI is kept as a number, so the leading zeros of 002300000 are gone.
        QCOMPARE(EXTAISData.mmsi, int64_t(2300000));
        QVERIFY(EXTAISData.acsNew);
    }

    void otherAisSentences()
    {
        I61162_Data_Structure s;
        QCOMPARE(parseBody("$AIABK,123456789,B,6,1,3", &s), 0);
        QCOMPARE(EXTAISData.mmsi, int64_t(123456789));
        QCOMPARE(EXTAISData.channel, 'B');
        // The message number is held as a float in this record, hence the 6.0f.
        QCOMPARE(EXTAISData.abkMessageId, 6.0f);
        QCOMPARE(parseBody("$AIACK,042", &s), 0);
        QVERIFY(EXTAISData.ackValid);
        // A blank alarm number is accepted by the parser but clears the flag that 042 had set.
        QCOMPARE(parseBody("$AIACK,", &s), 0);
        QVERIFY(!EXTAISData.ackValid);
        QCOMPARE(parseBody("$AIALR,123519.00,006,A,V,general failure", &s), 0);
        QCOMPARE(QString(EXTAISData.alr.description), QString("general failure"));
        QCOMPARE(parseBody("$AITXT,1,1,21,External DGNSS in use", &s), 0);
        QCOMPARE(QString(EXTAISData.txtText), QString("External DGNSS in use"));
        QCOMPARE(int(EXTAISData.txtId), 21);
        QCOMPARE(parseBody("!AIVDO,1,1,,,177KQJ5000G?tO`K>RA1wUbN0TKH,0", &s), 0);
        // A blank channel is marked differently by the two sentences: 'x' for VDO and 128 for VDM.
        QCOMPARE(EXTAISData.channel, 'x');
        QCOMPARE(parseBody("!AIVDM,1,1,,,177KQJ5000G?tO`K>RA1wUbN0TKH,0", &s), 0);
        // The cast to uint8_t is needed because plain char may be signed, and the marker 128 would
        // then compare as -128.
        QCOMPARE(int(uint8_t(EXTAISData.channel)), 128);
    }

    void proprietarySentences()
    {
        I61162_Data_Structure s;
        QCOMPARE(parseBody("$PMID,123456789,", &s), 0);
        QVERIFY(EXTPriData.midMmsi1Valid);
        QVERIFY(!EXTPriData.midMmsi2Valid);  // blank 999999999
        // The last field decides bdyValid: 1 sets it and 2 clears it again. The blank MMSI plays
        // no part in it.
        QCOMPARE(parseBody("$PBDY,,a,b,1,1", &s), 0);
        QVERIFY(EXTPriData.bdyValid);
        QCOMPARE(parseBody("$PBDY,,a,b,1,2", &s), 0);
        QVERIFY(!EXTPriData.bdyValid);
        // An item of 999 written out in the sentence counts as blank, since that is the marker the
        // parser uses. The second pair is therefore not valid although its value 2 is present.
        QCOMPARE(parseBody("$PDBG,163,1,999,2,,,,", &s), 0);
        QVERIFY(EXTPriData.dbgItemValid[0]);
        QVERIFY(!EXTPriData.dbgItemValid[1]);
        QVERIFY(!EXTPriData.dbgItemValid[2]);
        QCOMPARE(parseBody("$PTST,12345,1,a,Q,16", &s), 0);
        QVERIFY(EXTPriData.tstValue1Valid);
        QVERIFY(EXTPriData.tstLetter2Valid);
        QVERIFY(EXTPriData.tstValue3Valid);
        // The same sentence with blanks must turn the three flags off again, otherwise values from
        // the earlier TST would still pass as current.
        QCOMPARE(parseBody("$PTST,,,,,", &s), 0);
        QVERIFY(!EXTPriData.tstValue1Valid);
        QVERIFY(!EXTPriData.tstLetter2Valid);
        QVERIFY(!EXTPriData.tstValue3Valid);
        // The second set has a code, 11, but no frequency, and is not valid. A code alone does not
        // make a set.
        QCOMPARE(parseBody("$PFRQ,161975000,1,,11", &s), 0);
        QVERIFY(EXTPriData.frqSet1Valid);
        QVERIFY(!EXTPriData.frqSet2Valid);
        QCOMPARE(parseBody("$PMOB,0A1B2C,1,0F,10,0102", &s), 0);
        // The length counts bytes, not digits: 0102 gives two bytes, 1 and 2.
        QCOMPARE(int(EXTPriData.mobDataLength), 2);
        QCOMPARE(int(EXTPriData.mobData[1]), 2);
        QCOMPARE(parseBody("$PZEK,C,MRK,1,2,3,4,5,abc,6,", &s), 0);
        QVERIFY(EXTPriData.mrkNew);
        QCOMPARE(EXTPriData.mrk.command, 'C');

        // SensorInitial clears the valid flags and the command letter.
        QCOMPARE(parseBody("$PMID,123456789,", &s), 0);
        // The MID sentence was parsed again just before, so its flag is true and the checks below
        // show a real change. The DBG flag is still set from the sentence further up.
        SensorInitial();
        QVERIFY(!EXTPriData.midMmsi1Valid);
        QVERIFY(!EXTPriData.dbgItemValid[0]);
        // The mark for a new MRK is not one of the flags that get cleared; it outlives the call.
        QVERIFY(EXTPriData.mrkNew);
    }

    void proprietaryReadBack()
    {
        I61162_Data_Structure s;
        QCOMPARE(parseBody("$PDBG,163,1,164,2,,,,", &s), 0);
        I61162_Data_Structure back{};
        // The read-back functions choose the fields to fill by formatter, so it must be set before
        // the call. The rest of the structure may start as zero.
        strcpy(back.formatter, "DBG");
        I62_ReadPriData(&back, EXTPriData);
        QCOMPARE(int(back.data.dbg.items[1]), 164);
        // The fourth pair was blank. Its marker passes through the record unchanged, so a blank is
        // still a blank after reading back.
        QCOMPARE(back.data.dbg.values[3], int64_t(INT_MIN));
        QCOMPARE(parseBody("$PBDY,123456789,a,b,1,2", &s), 0);
        // The same structure is used again with another formatter; the new call fills the BDY
        // fields.
        strcpy(back.formatter, "BDY");
        I62_ReadPriData(&back, EXTPriData);
        QCOMPARE(QString(back.data.bdy.text2), QString("b"));
        QCOMPARE(back.data.bdy.mmsi, int64_t(123456789));
    }

    void aisReadBack()
    {
        I61162_Data_Structure s;
        QCOMPARE(parseBody("$AISSD,CALL,NAME,10,20,3,4,0,AI", &s), 0);
        I61162_Data_Structure back{};
        strcpy(back.formatter, "SSD");
        I62_ReadAISData(&back, EXTAISData);
        QCOMPARE(QString(back.data.ssd.name), QString("NAME"));
        QCOMPARE(int(back.data.ssd.b), 20);
        QCOMPARE(parseBody("$AIVSD,70,5.5,12,DEST,123000,04,07,3,0", &s), 0);
        strcpy(back.formatter, "VSD");
        I62_ReadAISData(&back, EXTAISData);
        QCOMPARE(QString(back.data.vsd.destination), QString("DEST"));
        // The ETA month is read from the record right after the VSD was stored, with no ACS in
        // between that would replace it.
        QCOMPARE(int(back.data.vsd.etaMonth), 7);
        // A formatter without a twin leaves the member unchanged.
        strcpy(back.formatter, "TXT");
        // The 77 is put in first so that an overwrite, even with zero, would be noticed.
        back.data.txt.textId = 77;
        I62_ReadAISData(&back, EXTAISData);
        QCOMPARE(int(back.data.txt.textId), 77);
    }

    void radarTargets_data()
    {
        QTest::addColumn<int>("target");
        QTest::addColumn<int>("filed");
        QTest::newRow("0") << 0 << 0;
        QTest::newRow("99") << 99 << 99;
        // Slots are used for target numbers 0 to 99 at least, and a number from 120 up is refused
        // with -1.
        QTest::newRow("120") << 120 << -1;
        QTest::newRow("200") << 200 << -1;
        // Cut to eight bits, 300 would become 44 and land in a slot that belongs to another
        // target. The expected -1 rules that out.
        QTest::newRow("300") << 300 << -1;
        QTest::newRow("-1") << -1 << -1;
    }

    void radarTargets()
    {
        QFETCH(int, target);
        QFETCH(int, filed);
        QCOMPARE(AddRadarInfo(), -1);  // nothing new yet; the slots are set up empty
        // An empty slot is recognised by 255 in its first byte. The AddRadarInfo call above puts
        // the slots in this state, so it has to come before this loop.
        for (const RADAR_TARGET_SLOT& slot : RadarInfo)
            QCOMPARE(int(slot.bytes[0]), 255);
        I61162_Data_Structure s;
        QCOMPARE(parseBody("$RATTM," + std::to_string(target) + ",1.2,45.0,T,10.0,90.0,T,0.5,3.0,N,TGT,T,,123519,A", &s), 0);
        QVERIFY(EXTRadarData.ttmNew);
        // The return value is the slot that was filled, and it equals the target number. It is -1
        // when nothing was filed, even though ttmNew shows that the sentence itself was stored.
        QCOMPARE(AddRadarInfo(), filed);
        // With -1 there is no slot to look at, and using it as an index would read outside the
        // array.
        if (filed >= 0) {
            QCOMPARE(int(RadarInfo[filed].ttm.targetNumber), target);
            QCOMPARE(QString(RadarInfo[filed].ttm.name), QString("TGT"));
        }
    }

    void osdAndRsd()
    {
        I61162_Data_Structure s;
        QCOMPARE(parseBody("$RAOSD,35.1,A,36.0,P,10.2,P,15.3,0.1,N", &s), 0);
        QVERIFY(EXTRadarData.osdNew);
        QCOMPARE(EXTRadarData.osd.course, 36.0f);
        QCOMPARE(parseBody("$RARSD,1,2,3,4,5,6,7,8,9,10,11,N,H", &s), 0);
        QVERIFY(EXTRadarData.rsdNew);
        // The eleven numbers go into the array in order, field n at index n-1, so the last one,
        // 11, is at index 10.
        QCOMPARE(EXTRadarData.rsd.values[10], 11.0f);
        QCOMPARE(EXTRadarData.rsd.displayRotation, 'H');
    }

    void longRangeAndDsc()
    {
        I61162_Data_Structure s{};
        // The parser is called directly here, so talker and formatter are filled in by hand. The
        // store function takes the talker code from the structure, GN giving 2, and the formatter
        // tells it which fields to copy.
        strcpy(s.talker, "GN");
        strcpy(s.formatter, "LR1");
        QVERIFY(callParser(AIS_FMT_LR1, "$GNLR1,3,123456789,987654321,SHIP NAME,CALL,9876543", &s));
        StoreLRngData(&s, &EXTLRngData);
        QCOMPARE(EXTLRngData.talkerCode, 2);
        QCOMPARE(QString(EXTLRngData.shipName), QString("SHIP NAME"));
        QCOMPARE(EXTLRngData.imoNumber, int64_t(9876543));
        I61162_Data_Structure back{};
        strcpy(back.formatter, "LR1");
        I62_ReadLRngData(&back, EXTLRngData);
        // LR1 carries two MMSI numbers. The requestor is the second one, and a mix-up of the two
        // would show here.
        QCOMPARE(back.data.lr1.requestorMmsi, int64_t(987654321));

        strcpy(s.formatter, "LR2");
        QVERIFY(callParser(AIS_FMT_LR2, "$GNLR2,3,123456789,23031994,123519,4807.038,N,01131.000,W,45.0,T,12.5,N", &s));
        StoreLRngData(&s, &EXTLRngData);
        QCOMPARE(int(EXTLRngData.year), 1994);
        // West is stored as a negative number: 01131.000 is 11 degrees 31 minutes, about -11.517.
        QVERIFY(EXTLRngData.longitude < -11.5f);

        // The structure is used again, so the formatter has to follow the sentence. A formatter
        // left at LR2 would not match the fields the DSI parser has just filled.
        strcpy(s.formatter, "DSI");
        QVERIFY(callParser(I62_FMT_DSI, "$CDDSI,1,1,123456789,12,34,text6,56,text8,B", &s));
        StoreDSCData(&s, &EXTDSCData);
        QCOMPARE(EXTDSCData.mmsi, int64_t(123456789));
        QCOMPARE(int(EXTDSCData.value), 56);
        strcpy(back.formatter, "DSI");
        I62_ReadDSCData(&back, EXTDSCData);
        QCOMPARE(QString(back.data.dsi.text6), QString("text6"));
        QCOMPARE(int(back.data.dsi.value5), 34);

        strcpy(s.formatter, "DSC");
        QVERIFY(callParser(I62_FMT_DSC, "$CDDSC,20,3380400790,00,21,26,1423108312,2019,,,S,E", &s));
        StoreDSCData(&s, &EXTDSCData);
        // The ten-digit address 3380400790 does not fit into a signed 32-bit integer, whose
        // largest value is 2147483647, hence the 64-bit field and the LL suffix.
        QCOMPARE(EXTDSCData.address, int64_t(3380400790LL));
        QCOMPARE(QString(EXTDSCData.positionOrChannel), QString("1423108312"));
        QCOMPARE(EXTDSCData.expansion, 'E');
    }

    // Each long-range sentence read back from the record composes to the same text as the
    // parsed one. The record keeps the time without hundredths and the LRI corners and LR2
    // position in single precision, so the rows use times of whole seconds and positions that
    // single precision keeps to four decimals of a minute.
    void longRangeReadBackComposesTheSame_data()
    {
        using ComposeFunction = bool (*)(char*, I61162_Data_Structure*);
        QTest::addColumn<QString>("body");
        // QFETCH needs types known to the Qt meta-type system. Function pointers are not, so they
        // travel through the table as integers and are cast back to the same type before the call.
        QTest::addColumn<quintptr>("parser");
        QTest::addColumn<quintptr>("composer");
        QTest::addColumn<QString>("composedAs");  // empty: the body itself
        auto row = [](const char* name, const char* body, bool (*parser)(char*, I61162_Data_Structure*),
                      ComposeFunction composer, const char* composedAs = "") {
            QTest::newRow(name) << QString(body) << quintptr(parser) << quintptr(composer) << QString(composedAs);
        };
        row("LRI", "$AILRI,3,V,123456789,987654321,4807.5000,N,01131.2500,W,4700.0000,S,01000.0000,E",
            AIS_FMT_LRI, AIS_FMT_LRI_Compose);
        row("LRF", "$AILRF,3,123456789,NAME,ABC,2", AIS_FMT_LRF, AIS_FMT_LRF_Compose);
        row("LR1", "$AILR1,3,123456789,987654321,SHIP,CALL,9876543", AIS_FMT_LR1, AIS_FMT_LR1_Compose);
        row("LR2", "$AILR2,3,123456789,23031994,123519.00,4807.5000,N,01131.2500,W,45.0,T,12.5,N", AIS_FMT_LR2,
            AIS_FMT_LR2_Compose);
        // LR3 prints its numbers with six decimals, so 1.5 comes back as 1.500000 and the expected
        // text has to be given separately.
        row("LR3", "$AILR3,3,123456789,DEST,23031994,123519.00,1.5,2,3,4,5,6", AIS_FMT_LR3, AIS_FMT_LR3_Compose,
            "$AILR3,3,123456789,DEST,23031994,123519.00,1.500000,2.000000,3.000000,4.000000,5.000000,6.000000");
    }

    void longRangeReadBackComposesTheSame()
    {
        using ComposeFunction = bool (*)(char*, I61162_Data_Structure*);
        QFETCH(QString, body);
        QFETCH(quintptr, parser);
        QFETCH(quintptr, composer);
        QFETCH(QString, composedAs);
        const std::string text = body.toStdString();
        I61162_Data_Structure parsed{};
        // The names are cut out of the sentence itself: after the start character come two letters
        // of talker and three of formatter, so $AILRI gives AI and LRI.
        I62_CopyText(parsed.talker, text.substr(1, 2).c_str());
        I62_CopyText(parsed.formatter, text.substr(3, 3).c_str());
        QVERIFY(callParser(reinterpret_cast<bool (*)(char*, I61162_Data_Structure*)>(parser), text, &parsed));
        StoreLRngData(&parsed, &EXTLRngData);

        I61162_Data_Structure back{};
        // The composer writes talker and formatter from the structure, so the copy must carry the
        // same names or the texts would differ for that reason alone.
        I62_CopyText(back.talker, parsed.talker);
        I62_CopyText(back.formatter, parsed.formatter);
        I62_ReadLRngData(&back, EXTLRngData);
        const ComposeFunction compose = reinterpret_cast<ComposeFunction>(composer);
        char fromParsed[I62_COMPOSE_BUFFER] = {};
        char fromRecord[I62_COMPOSE_BUFFER] = {};
        QVERIFY(compose(fromParsed, &parsed));
        QVERIFY(compose(fromRecord, &back));
        QCOMPARE(QString(fromRecord), QString(fromParsed));
        // Comparing the two texts with each other is not enough, as both could be wrong in the
        // same way. This ties them to the expected text, which has no checksum because the
        // composer of the single sentence is called directly.
        QCOMPARE(QString(fromParsed), composedAs.isEmpty() ? body : composedAs);
    }

    void atonStoreAndReadBack()
    {
        I61162_Data_Structure s;
        QCOMPARE(parseBody("$AIAID,123456789,1,987654321,A,R", &s), 0);
        QCOMPARE(EXTAtoNData.mmsi, int64_t(123456789));
        QCOMPARE(EXTAtoNData.lastField, 'R');
        I61162_Data_Structure back{};
        strcpy(back.formatter, "AID");
        I20_ReadAtoNData(&back, EXTAtoNData);
        QCOMPARE(back.data.aid.value3, int64_t(987654321));
        // The structure started as zero, so these bits come from the record. 0x1F is five set
        // bits, matching the five fields of the sentence, which are all filled.
        QCOMPARE(int(back.data.aid.present), 0x1F);
    }

    // Each sentence with a read-back twin, read back from its group's record through
    // I62_ReadData, composes to the same text as the parsed one.
    void readBackComposesTheSame_data()
    {
        QTest::addColumn<QString>("body");
        QTest::addColumn<int>("group");
        QTest::addColumn<QString>("readBackAs");  // empty: as the parsed sentence composes
        auto row = [](const char* name, const char* body, int group, const char* readBackAs = "") {
            QTest::newRow(name) << QString(body) << group << QString(readBackAs);
        };
        // The GPS record keeps neither the RMC variation nor the ZDA zone.
        row("RMC", "$GPRMC,123519.00,A,4807.03800,S,01131.00000,W,22.400,84.40,230394,3.10,W,A", I62_GROUP_GPS,
            "$GPRMC,123519.00,A,4807.03799,S,01131.00000,W,22.400,84.40,230394,0.00,,A");
        row("GBS", "$GPGBS,015509.00,-0.03,-0.19,0.22,19,0.00,-0.35,6.97", I62_GROUP_GPS);
        row("GSA", "$GPGSA,A,3,04,05,,09,12,,,24,,,,,2.50,1.30,2.10", I62_GROUP_GPS);
        // The zone -5,30 is not kept and reads back as 00,00.
        row("ZDA", "$GPZDA,201530.00,04,07,2002,-5,30", I62_GROUP_GPS, "$GPZDA,201530.00,04,07,2002,00,00");
        row("HDT", "$HEHDT,123.4,T", I62_GROUP_SENSOR);
        row("ROT", "$HEROT,-3.500000,A", I62_GROUP_SENSOR);
        row("SSD", "$AISSD,CALL,NAME,10,20,3,4,0,AI", I62_GROUP_AIS);
        row("VSD", "$AIVSD,70, 5.5,12,DEST,123000.00,04,07,3,1", I62_GROUP_AIS);
        row("ALR", "$AIALR,123519.00,6,A,V,general failure", I62_GROUP_AIS);
        row("ACK", "$AIACK,042", I62_GROUP_AIS);
        row("ACA", "$AIACA,1,5000.0,N,00200.5,W,4900.0,S,00100.0,E,4,2087,0,2088,0,0,0,I,1,123519", I62_GROUP_AIS);
        row("ACS", "$AIACS,1,002300000,123519.00,04,07,2002", I62_GROUP_AIS);
        row("MID", "$PMID,123456789,", I62_GROUP_PROPRIETARY);
        row("BDY", "$PBDY,123456789,text1,text2,1,0", I62_GROUP_PROPRIETARY);
        row("TST", "$PTST,00123,05,c,Q,00016", I62_GROUP_PROPRIETARY);
        row("FRQ", "$PFRQ,161975000,1,162025000,2", I62_GROUP_PROPRIETARY);
        row("BTH", "$PBTH,001,002,003,004,005,006,text", I62_GROUP_PROPRIETARY);
        row("DBG", "$PDBG,163,1,164,-2,,,,", I62_GROUP_PROPRIETARY);
        row("MOB", "$PMOB,0A1B2C,1,0F,10,0102", I62_GROUP_PROPRIETARY);
        // This sentence travels in an envelope with a command letter, which is why the test below
        // copies the command as well as the names.
        row("MRK", "$PZEK,C,MRK,1,2,3,4,5,abc,6,", I62_GROUP_PROPRIETARY);
        row("AAR", "$AIAAR,123456789,1,2,3,4,5,6,7,8,9,10,11,R", I62_GROUP_ATON);
        row("ACE", "$AIACE,123456789,1F,3,4,5,6,text,1230450607,C", I62_GROUP_ATON);
        row("ACF", "$AIACF,123456789,3,4807.038,S,01131.000,W,1,10,20,30,40,5,6,1,R", I62_GROUP_ATON);
        row("AFB", "$AIAFB,123456789,1,2,3,4,5,6,C", I62_GROUP_ATON);
        row("AFC", "$AIAFC,123456789,ABC", I62_GROUP_ATON);
        row("AID", "$AIAID,123456789,1,987654321,A,R", I62_GROUP_ATON);
        row("AKE", "$AIAKE,123456789,k2,k3,C", I62_GROUP_ATON);
        row("ARW", "$AIARW,123456789,1,2,3,4,5,R", I62_GROUP_ATON);
        row("MCR", "$AIMCR,123456789,text,C", I62_GROUP_ATON);
        row("MPR", "$AIMPR,123456789,1,2,3,4,5,text,R", I62_GROUP_ATON);
        row("TSP", "$AITSP,123456789,2,3,123519,5,6,7,8,9,10,11,A,B", I62_GROUP_ATON);
        row("VER", "$AIVER,1,1,3,AB,VENDOR12,UNIQUE,SERIAL,MODEL,1.0,2.0", I62_GROUP_ATON);
    }

    void readBackComposesTheSame()
    {
        QFETCH(QString, body);
        QFETCH(int, group);
        QFETCH(QString, readBackAs);
        I61162_Data_Structure parsed;
        QCOMPARE(parseBody(body.toStdString(), &parsed), 0);
        QCOMPARE(int(parsed.group), group);
        // VER is left out because it carries no MMSI. For the other sentences of this group the
        // check shows that the record was really written.
        if (group == I62_GROUP_ATON && body.mid(3, 3) != "VER")
            QCOMPARE(EXTAtoNData.mmsi, int64_t(123456789));

        I61162_Data_Structure back{};
        I62_CopyText(back.talker, parsed.talker);
        I62_CopyText(back.formatter, parsed.formatter);
        back.command = parsed.command;
        // The group is not copied into the structure, so the call has to find the record from the
        // names and the command.
        I62_ReadData(&back);
        char fromParsed[I62_COMPOSE_BUFFER] = {};
        char fromRecord[I62_COMPOSE_BUFFER] = {};
        QVERIFY(I62_Compose(fromParsed, &parsed));
        QVERIFY(I62_Compose(fromRecord, &back));
        // I62_Compose adds the checksum. A text given in the table has none, so it is added before
        // the comparison.
        if (readBackAs.isEmpty())
            QCOMPARE(QString(fromRecord), QString(fromParsed));
        else
            QCOMPARE(QString(fromRecord), QString::fromStdString(ParseTest::withChecksum(readBackAs.toStdString())));
    }
};

QTEST_APPLESS_MAIN(TestParseRecords)
#include "tst_parse_records.moc"
