// The configuration record: the system-data report reader, the "$PZEK,R,CFG," reply
// parser and the diagnostics counters.

#include "device/SensorConfig.h"
#include "sentence/FieldReaders.h"

#include <QtTest>

#include <cstring>
#include <memory>
#include <string>

namespace {

// A reply body finished with its checksum and CR LF, as the device sends it.
std::string withChecksum(const char* pBody)
{
    // The buffer starts zeroed and at most 248 of its 256 bytes are filled, so the body stays
    // NUL-terminated and at least 8 bytes remain. The checksum and line end need 6 with their NUL:
    // star, two hex digits, CR, LF, NUL.
    char cBuf[256] = {};
    std::strncpy(cBuf, pBody, sizeof(cBuf) - 8);
    // The checksum is composed in place in cBuf. The return then builds a std::string from it, so
    // the result outlives the local buffer.
    I62_Compose_CheckSum(cBuf);
    return cBuf;
}

// Lines go in order into one record, so a later line sees the state an earlier one left. The
// end-of-report result is dropped here. Tests that need another line end or that result call
// updateConfigData directly.
void feedReport(CSensorConfig& oConfig, const QStringList& lstLines)
{
    for (const QString& strLine : lstLines) {
        const QByteArray oLine = strLine.toLatin1() + "\r\n";
        oConfig.updateConfigData(oLine.constData());
    }
}

// Joins the status slots with blanks, slot 0 first, so that one string comparison covers the whole
// array. A slot that no reply has set shows as -1, which keeps it apart from a reported 0.
QString statusText(const CSensorConfig& oConfig)
{
    QStringList lst;
    for (int iSlot : oConfig.iStatus)
        lst << QString::number(iSlot);
    return lst.join(' ');
}

} // namespace

// Qt Test runs each private slot as a test, except that a slot ending in _data supplies the rows
// for the slot of the same name. Each test function builds its own records, and a data-driven one
// does so again for each row, so no state passes between them.
class TestSensorConfig : public QObject
{
    Q_OBJECT

private slots:
    void construction();
    void fullReport();
    void reportKeys_data();
    void reportKeys();
    void reportLineEnds_data();
    void reportLineEnds();
    void reportTextBounds();
    void reportEnd();
    void reportKeyPrecheck_data();
    void reportKeyPrecheck();
    void replies_data();
    void replies();
    void replyNeedsValidChecksum_data();
    void replyNeedsValidChecksum();
    void statusDigits_data();
    void statusDigits();
    void initialKeepsStatus();
    void rateCodes();
    void diagnosticsCounts();
};

void TestSensorConfig::construction()
{
    CSensorConfig oConfig;
    // The slots start at -1 and not 0, because 0 is a value that a reply can report.
    QCOMPARE(statusText(oConfig), QString("-1 -1 -1 -1 -1"));
    QCOMPARE(oConfig.iMmsi, 0);
    QVERIFY(!oConfig.bMmsiValid);
    QVERIFY(!oConfig.bAlrSentence);
    QCOMPARE(oConfig.cShipName[0], '\0');
}

void TestSensorConfig::fullReport()
{
    CSensorConfig oConfig;
    // The order of the GPS lines matters: [GPS_OnOff]=1 has to come before [GPS_RI]=2, since a
    // rate read while GPS is off is stored as 0.
    feedReport(oConfig, {
        "MMSI:(338123456)", "Name:(SEA SPRITE)", "Call Sign:(WDX1234)",
        "Ship Cargo Type:(37) A:(10) B:(4) C:(2) D:(2)", "S/N:(KV0012345)",
        "Firmware:V2.01.07", "DSC Monitor:(1)", "[FwVersion]=2.1.7", "[WiFiModule]=2",
        "[GPS_OnOff]=1", "[MultipleBaudRate]=1", "[GPS_RI]=2", "[GPS_NAV5_dynModel]=4"});
    QCOMPARE(oConfig.iMmsi, 338123456);
    QVERIFY(oConfig.bMmsiValid);
    QCOMPARE(QString(oConfig.cShipName), QString("SEA SPRITE"));
    QCOMPARE(QString(oConfig.cCallSign), QString("WDX1234"));
    // The ship type and the four dimensions come from a single line, the one with the cargo key.
    QCOMPARE(oConfig.iShipType, 37);
    QCOMPARE(oConfig.iDimA, 10);
    QCOMPARE(oConfig.iDimB, 4);
    QCOMPARE(oConfig.iDimC, 2);
    QCOMPARE(oConfig.iDimD, 2);
    QCOMPARE(QString(oConfig.cSerialNumber), QString("KV0012345"));
    QCOMPARE(QString(oConfig.cFirmware), QString("V2.01.07"));
    QCOMPARE(QString(oConfig.cDscMonitor), QString("1"));
    QCOMPARE(QString(oConfig.cFwVersion), QString("2.1.7"));
    QCOMPARE(oConfig.iWiFiModule, 2);
    // The one [GPS_OnOff]=1 line sets both flags.
    QVERIFY(oConfig.bGpsOn);
    QVERIFY(oConfig.bGpsOn2);
    QCOMPARE(oConfig.iMultipleBaudRate, 1);
    QCOMPARE(oConfig.iGpsReportInterval, 2);
    QCOMPARE(oConfig.iGpsNav5DynModel, 4);
    // The report has no part in the status slots. They are filled by the 8117 reply, so a full
    // report leaves them unset.
    QCOMPARE(statusText(oConfig), QString("-1 -1 -1 -1 -1"));
}

// Each row gives the lines to feed, the name of the value to look at and its expected text. The
// names are resolved by the if chain in reportKeys(), so a new name needs a branch there.
void TestSensorConfig::reportKeys_data()
{
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("expected");

    QTest::newRow("MMSI 0 is not valid") << QStringList{"MMSI:(0)"} << "mmsiValid" << "0";
    QTest::newRow("MMSI blank is not valid") << QStringList{"MMSI:()"} << "mmsiValid" << "0";
    QTest::newRow("MMSI set is valid") << QStringList{"MMSI:(211000111)"} << "mmsiValid" << "1";
    // Twenty nines do not fit in an int. The value stops at 2147483647, the largest 32-bit int,
    // and does not wrap round.
    QTest::newRow("MMSI long digit run saturates")
        << QStringList{"MMSI:(99999999999999999999)"} << "mmsi" << "2147483647";
    QTest::newRow("GPS off, then rate 5 gives 0")
        << QStringList{"[GPS_OnOff]=0", "[GPS_RI]=5"} << "gpsRate" << "0";
    QTest::newRow("GPS on, then rate 5 gives 5")
        << QStringList{"[GPS_OnOff]=1", "[GPS_RI]=5"} << "gpsRate" << "5";
    // Only the first line's 1 turns GPS on. The 2 that follows counts as off and clears what the 1
    // had set, so the flags do not simply test for non-zero.
    QTest::newRow("GPS 2 clears both flags")
        << QStringList{"[GPS_OnOff]=1", "[GPS_OnOff]=2"} << "gpsFlags" << "0 0";
    // The A to D marks are looked for only on a line that also holds the cargo type key. Here they
    // stand alone, so the dimensions keep their 0.
    QTest::newRow("dimensions only with the cargo key")
        << QStringList{"A:(10) B:(4) C:(2) D:(2)"} << "dims" << "0 0 0 0";
    // The name ends at the first closing parenthesis, so "BLUE (II))" gives "BLUE (II". The call
    // sign follows another rule: its closing parenthesis must be the one right before the line
    // end.
    QTest::newRow("name up to the first parenthesis")
        << QStringList{"Name:(BLUE (II))"} << "name" << "BLUE (II";
    QTest::newRow("call sign needs its CR LF right after the parenthesis")
        << QStringList{"Call Sign:(AB12) trailing"} << "callSign" << "";
    // The text is taken from directly after the colon, so the leading blank is part of the value.
    QTest::newRow("firmware keeps blanks") << QStringList{"Firmware: V 2.0 beta"} << "firmware" << " V 2.0 beta";
    QTest::newRow("number like atoi") << QStringList{"[WiFiModule]=2x"} << "wifi" << "2";
    // The second line has no digits and still overwrites the 2 with 0. An unreadable number is
    // stored as 0 and does not leave the old value standing.
    QTest::newRow("no digits reads 0") << QStringList{"[WiFiModule]=2", "[WiFiModule]=x"} << "wifi" << "0";
    QTest::newRow("key is case-sensitive") << QStringList{"[wifimodule]=2"} << "wifi" << "0";
}

// Brings the value named by the field column into text form, so that flags, numbers and strings
// share one comparison. Values made of several members are joined with blanks in the order the
// rows expect. Without a matching branch strActual stays empty.
void TestSensorConfig::reportKeys()
{
    QFETCH(QStringList, lines);
    QFETCH(QString, field);
    QFETCH(QString, expected);
    CSensorConfig oConfig;
    feedReport(oConfig, lines);
    QString strActual;
    if (field == "mmsiValid")
        strActual = QString::number(oConfig.bMmsiValid);
    else if (field == "mmsi")
        strActual = QString::number(oConfig.iMmsi);
    else if (field == "gpsRate")
        strActual = QString::number(oConfig.iGpsReportInterval);
    else if (field == "gpsFlags")
        strActual = QString("%1 %2").arg(oConfig.bGpsOn).arg(oConfig.bGpsOn2);
    else if (field == "dims")
        strActual = QString("%1 %2 %3 %4").arg(oConfig.iDimA).arg(oConfig.iDimB).arg(oConfig.iDimC).arg(oConfig.iDimD);
    else if (field == "name")
        strActual = oConfig.cShipName;
    else if (field == "callSign")
        strActual = oConfig.cCallSign;
    else if (field == "firmware")
        strActual = oConfig.cFirmware;
    else if (field == "wifi")
        strActual = QString::number(oConfig.iWiFiModule);
    QCOMPARE(strActual, expected);
}

void TestSensorConfig::reportLineEnds_data()
{
    // A line cut at its CR (the LF came in the next chunk) or ending in LF alone reads as
    // one that ends in CR LF.
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("expected");
    // Each body is combined with each of the three line ends below, which makes 18 rows. In "A)B)"
    // the inner parenthesis belongs to the call sign, because only the last one stands before the
    // line end.
    const struct {
        const char* pLine;
        const char* pField;
        const char* pValue;
    } aRows[] = {
        {"Call Sign:(DK7QX)", "callSign", "DK7QX"},
        {"S/N:(VS0004711)", "serial", "VS0004711"},
        {"Firmware:V3.02.01 SIM", "firmware", "V3.02.01 SIM"},
        {"[FwVersion]=3.2.1", "fwVersion", "3.2.1"},
        {"Name:(MORNING TIDE)", "name", "MORNING TIDE"},
        {"Call Sign:(A)B)", "callSign", "A)B"},
    };
    for (const auto& oRow : aRows)
        for (const char* pEnd : {"\r\n", "\r", "\n"}) {
            // CR and LF are spelled out in the row name, as the raw characters would be unreadable
            // in the test log and would break its lines.
            const QString strEnd = QString(pEnd).replace("\r", "CR").replace("\n", "LF");
            QTest::newRow(qPrintable(QString("%1 %2").arg(oRow.pLine, strEnd)))
                << QString(oRow.pLine) + pEnd << oRow.pField << oRow.pValue;
        }
}

void TestSensorConfig::reportLineEnds()
{
    QFETCH(QString, line);
    QFETCH(QString, field);
    QFETCH(QString, expected);
    CSensorConfig oConfig;
    // The line is passed on directly, because feedReport() would add a CR LF of its own and hide
    // the line end under test.
    oConfig.updateConfigData(line.toLatin1().constData());
    // The map holds the text fields under the names used in the rows. An unknown name yields an
    // empty string, which fails here because each row expects some text.
    const QMap<QString, QString> mFields{{"callSign", oConfig.cCallSign}, {"serial", oConfig.cSerialNumber},
                                         {"firmware", oConfig.cFirmware}, {"fwVersion", oConfig.cFwVersion},
                                         {"name", oConfig.cShipName}};
    QCOMPARE(mFields.value(field), expected);
}

void TestSensorConfig::reportTextBounds()
{
    // Values longer than their fields are cut to the field, NUL kept; nothing after
    // the field is touched (the sanitizers watch the copies).
    CSensorConfig oConfig;
    // 150 characters are more than any of the six fields can hold, so each copy has to be cut.
    const std::string strLong(150, 'X');
    feedReport(oConfig, {QString("Name:(%1)").arg(strLong.c_str()), QString("Call Sign:(%1)").arg(strLong.c_str()),
                         QString("S/N:(%1)").arg(strLong.c_str()), QString("Firmware:%1").arg(strLong.c_str()),
                         QString("DSC Monitor:(%1)").arg(strLong.c_str()), QString("[FwVersion]=%1").arg(strLong.c_str())});
    // A length of exactly sizeof - 1 shows two things at once: the field is filled as far as it
    // goes, and its last byte is still the NUL.
    QCOMPARE(std::strlen(oConfig.cShipName), sizeof(oConfig.cShipName) - 1);
    QCOMPARE(std::strlen(oConfig.cCallSign), sizeof(oConfig.cCallSign) - 1);
    QCOMPARE(std::strlen(oConfig.cSerialNumber), sizeof(oConfig.cSerialNumber) - 1);
    QCOMPARE(std::strlen(oConfig.cFirmware), sizeof(oConfig.cFirmware) - 1);
    QCOMPARE(std::strlen(oConfig.cDscMonitor), sizeof(oConfig.cDscMonitor) - 1);
    QCOMPARE(std::strlen(oConfig.cFwVersion), sizeof(oConfig.cFwVersion) - 1);

    // A shorter value replaces the field whole; a missing terminator empties the
    // cleared fields and keeps the others.
    feedReport(oConfig, {"Name:(AB)", "Firmware:V1"});
    QCOMPARE(QString(oConfig.cShipName), QString("AB"));
    QCOMPARE(QString(oConfig.cFirmware), QString("V1"));
    // Both lines go in without a line end, which is why feedReport() is not used. Name is cleared
    // before its end is looked for and so ends up empty, while Firmware is written only once its
    // end is found and keeps "V1".
    oConfig.updateConfigData("Name:(NOEND");
    oConfig.updateConfigData("Firmware:NOEND");
    QCOMPARE(QString(oConfig.cShipName), QString());
    QCOMPARE(QString(oConfig.cFirmware), QString("V1"));
}

// The return value tells the caller that the report is complete. It is true for a line that holds
// the end mark at any position, while the similar "[SYSTEM DATA]" and an ordinary key line give
// false.
void TestSensorConfig::reportEnd()
{
    CSensorConfig oConfig;
    QVERIFY(!oConfig.updateConfigData("MMSI:(1)\r\n"));
    QVERIFY(oConfig.updateConfigData("[SYSTEM DATA END]\r\n"));
    QVERIFY(oConfig.updateConfigData("x [SYSTEM DATA END] y\r\n"));
    QVERIFY(!oConfig.updateConfigData("[SYSTEM DATA]\r\n"));
}

void TestSensorConfig::reportKeyPrecheck_data()
{
    // The check reads a line 16 characters at a time, the last block overlapping the one
    // before: each mark is placed at every position of lines around the block sizes.
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<bool>("mayHold");
    const QList<QByteArray> aMarks{"(", "[", "Firmware:"};
    // The lengths cover lines shorter than a block, exactly one or two blocks, and one character
    // to either side. 9 is also the length of "Firmware:", which then fills the whole line.
    for (const int iLength : {1, 9, 15, 16, 17, 31, 32, 33, 47, 60}) {
        const QByteArray oPlain(iLength, 'x');
        QTest::newRow(qPrintable(QString("none in %1").arg(iLength))) << oPlain << false;
        for (const QByteArray& oMark : aMarks) {
            // A mark is placed only where it fits whole, so a line of length 1 gets just the two
            // brackets. With length 17, "Firmware:" goes to positions 0 to 8, and at 8 it runs
            // across the end of the first block.
            for (int iAt = 0; iAt + oMark.size() <= iLength; ++iAt) {
                QByteArray oLine = oPlain;
                // As many characters are replaced as are put in, so the line keeps the length
                // under test.
                oLine.replace(iAt, oMark.size(), oMark);
                QTest::newRow(qPrintable(QString("%1 at %2 of %3").arg(oMark.constData()).arg(iAt).arg(iLength)))
                    << oLine << true;
            }
        }
    }
    // An 'F' that starts no "Firmware:" is passed over, also when one follows later.
    QTest::newRow("F only") << QByteArray("!AIVDM,1,1,,A,F3FFFirmwareF,0*5C\r\n") << false;
    // The 16 filler characters fill the first block, so the word begins the second one and the
    // line ends where the colon should be. That must read as no key.
    QTest::newRow("Firmware cut") << QByteArray("xxxxxxxxxxxxxxxxFirmware") << false;
    // The real key comes directly after another 'F' and after a broken "Firm". A failed match may
    // therefore skip no more than the one 'F' it started from.
    QTest::newRow("F then Firmware") << QByteArray("FFxFirmxxxxxxxxxxxFFirmware:V1") << true;
    // An ordinary AIS sentence holds none of the marks, so the check can answer false for it.
    QTest::newRow("sentence") << QByteArray("!AIVDM,1,1,,B,13u?etPv2;0n:dDPwUM1U1Cb069D,0*23\r\n") << false;
}

void TestSensorConfig::reportKeyPrecheck()
{
    QFETCH(QByteArray, line);
    QFETCH(bool, mayHold);
    // Only the given characters are read: the line is copied to a buffer of its exact size.
    const std::unique_ptr<char[]> pExact(new char[line.size()]);
    // No NUL is copied either. A check that relied on one or read a full block past the end would
    // leave the allocation, where a memory checker can see it.
    std::memcpy(pExact.get(), line.constData(), static_cast<size_t>(line.size()));
    QCOMPARE(CSensorConfig::mayHoldReportKey(pExact.get(), static_cast<size_t>(line.size())), mayHold);
}

// The bodies are written without a checksum, which replies() adds. After "CFG" come the item
// number, a field number and a value. For item 8117 they are the slot digits, the value digits and
// the count n of positions.
void TestSensorConfig::replies_data()
{
    QTest::addColumn<QStringList>("bodies");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("expected");

    // The sense is inverted: a value of 0 switches the ALR flag on and 1 switches it off.
    QTest::newRow("108 value 0 sets ALR") << QStringList{"$PZEK,R,CFG,108,6,0,"} << "alr" << "1";
    QTest::newRow("108 value 1 clears ALR") << QStringList{"$PZEK,R,CFG,108,6,0,", "$PZEK,R,CFG,108,6,1,"} << "alr" << "0";
    // A blank value must not be read as the number 0, which would set the flag. The first reply
    // sets it so that the clearing can be seen.
    QTest::newRow("108 blank value clears ALR") << QStringList{"$PZEK,R,CFG,108,6,0,", "$PZEK,R,CFG,108,6,,"} << "alr" << "0";
    QTest::newRow("108 field 5 ignored") << QStringList{"$PZEK,R,CFG,108,5,0,"} << "alr" << "0";
    // Fields 10 and 11 are output and input of port 1, and 20 and 21 the same for port 2. The
    // codes 2, 5 and 6 stand for 38400, 9600 and 4800.
    QTest::newRow("183 all four ports")
        << QStringList{"$PZEK,R,CFG,183,10,2,", "$PZEK,R,CFG,183,11,2,", "$PZEK,R,CFG,183,20,5,", "$PZEK,R,CFG,183,21,6,"}
        << "bauds" << "38400 38400 9600 4800";
    QTest::newRow("183 field 11 code 4") << QStringList{"$PZEK,R,CFG,183,11,4,"} << "bauds" << "0 14400 0 0";
    // The rate codes run from 0 to 6. For a code outside them the rate field keeps its old value,
    // here 0, and does not take the -1 that rateOfCode() returns.
    QTest::newRow("183 code 7 ignored") << QStringList{"$PZEK,R,CFG,183,11,7,"} << "bauds" << "0 0 0 0";
    QTest::newRow("183 negative code ignored") << QStringList{"$PZEK,R,CFG,183,11,-1,"} << "bauds" << "0 0 0 0";
    QTest::newRow("183 other field ignored") << QStringList{"$PZEK,R,CFG,183,12,2,"} << "bauds" << "0 0 0 0";
    QTest::newRow("command letter C ignored") << QStringList{"$PZEK,C,CFG,108,6,0,"} << "alr" << "0";
    QTest::newRow("query letter Q ignored") << QStringList{"$PZEK,Q,CFG,108,6,0,"} << "alr" << "0";
    QTest::newRow("item 0 dropped") << QStringList{"$PZEK,R,CFG,0,6,0,"} << "alr" << "0";
    // The body has only five commas, so its value is not closed and the reply is passed over. The
    // 8117 bodies reach their sixth comma in front of n.
    QTest::newRow("without the sixth comma ignored") << QStringList{"$PZEK,R,CFG,108,6,0"} << "alr" << "0";
    // The digits are paired by position: slot 1 gets 1, and slots 2, 3 and 4 get 0. Slot 0 is not
    // named and stays at -1.
    QTest::newRow("8117 example") << QStringList{"$PZEK,R,CFG,8117,1234,1000,4"} << "status" << "-1 1 0 0 0";
    QTest::newRow("8117 items of the edge list")
        << QStringList{"$PZEK,R,CFG,8117,1234,1011,4"} << "status" << "-1 1 0 1 1";
    // 230 with 101 gives slot 2 the value 1, slot 3 the value 0 and slot 0 the value 1. Slots 1
    // and 4 are not named.
    QTest::newRow("8117 slot digits without a leading zero")
        << QStringList{"$PZEK,R,CFG,8117,230,101,3"} << "status" << "1 -1 1 0 -1";
    // The digits 5 and 9 lie outside the five slots 0 to 4, so nothing may be written for them.
    QTest::newRow("8117 slot 5 and above skipped")
        << QStringList{"$PZEK,R,CFG,8117,59,11,2"} << "status" << "-1 -1 -1 -1 -1";
    QTest::newRow("8117 empty text sets nothing") << QStringList{"$PZEK,R,CFG,8117,1234,1111,"} << "status" << "-1 -1 -1 -1 -1";
    QTest::newRow("8117 text with non-digits ignored")
        << QStringList{"$PZEK,R,CFG,8117,1234,1111,4x"} << "status" << "-1 -1 -1 -1 -1";
    QTest::newRow("8117 n above 10 ignored")
        << QStringList{"$PZEK,R,CFG,8117,1234,1111,11"} << "status" << "-1 -1 -1 -1 -1";
    // 4321000000 is above 4294967295, the largest unsigned 32-bit number. The first four digits
    // set slots 4 to 1 to 1, 0, 1 and 0, and the six zeros that follow set slot 0 to 0.
    QTest::newRow("8117 ten positions as 64-bit numbers")
        << QStringList{"$PZEK,R,CFG,8117,4321000000,1010000000,10"} << "status" << "0 0 1 0 1";
    QTest::newRow("8117 non-digit field ignored")
        << QStringList{"$PZEK,R,CFG,8117,12a4,1111,4"} << "status" << "-1 -1 -1 -1 -1";
    // The 24 digits exceed a 64-bit number. The reply is dropped as a whole, unlike the MMSI in
    // the report, which is held at its limit.
    QTest::newRow("8117 overlong digit run ignored")
        << QStringList{"$PZEK,R,CFG,8117,123456789012345678901234,1,4"} << "status" << "-1 -1 -1 -1 -1";
}

void TestSensorConfig::replies()
{
    QFETCH(QStringList, bodies);
    QFETCH(QString, field);
    QFETCH(QString, expected);
    CSensorConfig oConfig;
    for (const QString& strBody : bodies) {
        const std::string strLine = withChecksum(strBody.toLatin1().constData());
        // None of these replies, whether taken or ignored, returns true.
        QVERIFY(!oConfig.updateConfigDataForStd(strLine.c_str()));
    }
    QString strActual;
    // The flag and the slots are read directly, and the rates in the order port 1 out, port 1 in,
    // port 2 out, port 2 in, which the expected texts follow.
    if (field == "alr")
        strActual = QString::number(oConfig.bAlrSentence);
    else if (field == "bauds")
        strActual = QString("%1 %2 %3 %4").arg(oConfig.iNmea1OutBaud).arg(oConfig.iNmea1InBaud)
                        .arg(oConfig.iNmea2OutBaud).arg(oConfig.iNmea2InBaud);
    else if (field == "status")
        strActual = statusText(oConfig);
    QCOMPARE(strActual, expected);
}

// The bodies are based on the reply that sets the ALR flag, so a line wrongly accepted would show
// up as a set flag.
void TestSensorConfig::replyNeedsValidChecksum_data()
{
    QTest::addColumn<QString>("line");
    QTest::newRow("no checksum") << "$PZEK,R,CFG,108,6,0,\r\n";
    QTest::newRow("wrong checksum") << "$PZEK,R,CFG,108,6,0,*00\r\n";
    QTest::newRow("lower-case hex digit") << "$PZEK,R,CFG,108,6,0,*3a\r\n";
    QTest::newRow("not a reply head") << "$PZEK,X,CFG,108,6,0,*00\r\n";
    QTest::newRow("empty") << "";
}

void TestSensorConfig::replyNeedsValidChecksum()
{
    QFETCH(QString, line);
    CSensorConfig oConfig;
    const QByteArray oLine = line.toLatin1();
    oConfig.updateConfigDataForStd(oLine.constData());
    QVERIFY(!oConfig.bAlrSentence);
    // The reply checked: the same body with its checksum is taken.
    QVERIFY(!oConfig.updateConfigDataForStd(withChecksum("$PZEK,R,CFG,108,6,0,").c_str()));
    QVERIFY(oConfig.bAlrSentence);
    // The check leaves the line as it was.
    char cLine[] = "$PZEK,R,CFG,108,6,1,\r\n";
    oConfig.updateConfigDataForStd(cLine);
    QCOMPARE(QString(cLine), QString("$PZEK,R,CFG,108,6,1,\r\n"));
}

// The slot and value fields are fixed at 34 and 11, and only n changes. With n = 2 slots 3 and 4
// become 1. With n = 1 the whole 34 is taken as one slot number, which is out of range, so nothing
// is set.
void TestSensorConfig::statusDigits_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");
    QTest::newRow("n 1 reads the whole field as one slot") << "1" << "-1 -1 -1 -1 -1";
    QTest::newRow("n 2") << "2" << "-1 -1 -1 1 1";
    QTest::newRow("n 0") << "0" << "-1 -1 -1 -1 -1";
}

void TestSensorConfig::statusDigits()
{
    QFETCH(QString, text);
    QFETCH(QString, expected);
    CSensorConfig oConfig;
    oConfig.updateConfigDataForStd(withChecksum(QString("$PZEK,R,CFG,8117,34,11,%1").arg(text).toLatin1().constData()).c_str());
    QCOMPARE(statusText(oConfig), expected);
}

// initial() resets what the report and the 108 reply have filled in, but it leaves the status
// slots alone. The record is filled from both sources first, so that the reset and the kept part
// can be told apart.
void TestSensorConfig::initialKeepsStatus()
{
    CSensorConfig oConfig;
    feedReport(oConfig, {"MMSI:(338123456)", "Name:(SEA SPRITE)", "[GPS_OnOff]=1"});
    oConfig.updateConfigDataForStd(withChecksum("$PZEK,R,CFG,8117,1234,1000,4").c_str());
    oConfig.updateConfigDataForStd(withChecksum("$PZEK,R,CFG,108,6,0,").c_str());
    oConfig.initial();
    QCOMPARE(oConfig.iMmsi, 0);
    QVERIFY(!oConfig.bMmsiValid);
    QVERIFY(!oConfig.bAlrSentence);
    QVERIFY(!oConfig.bGpsOn);
    QCOMPARE(oConfig.cShipName[0], '\0');
    QCOMPARE(statusText(oConfig), QString("-1 1 0 0 0"));

    CSensorConfig oCopy;
    oCopy.assign(&oConfig);
    QVERIFY(oCopy.isSame(oConfig));
    QCOMPARE(statusText(oCopy), statusText(oConfig));
    QCOMPARE(QString(oCopy.cShipName), QString(oConfig.cShipName));
    // Slot 2 held 0 from the 8117 reply. Changing it makes isSame() report a difference, while
    // isSameDisplay() does not take the slots into account.
    oCopy.iStatus[2] = 1;
    QVERIFY(!oCopy.isSame(oConfig));
    QVERIFY(oCopy.isSameDisplay(oConfig));
}

void TestSensorConfig::rateCodes()
{
    // The index in this list is the device's rate code, so the order matters. Each pair is checked
    // in both directions, code to rate and rate to code.
    const int aRates[] = {115200, 57600, 38400, 19200, 14400, 9600, 4800};
    for (int i = 0; i < 7; ++i) {
        QCOMPARE(CSensorConfig::rateOfCode(i), aRates[i]);
        QCOMPARE(CSensorConfig::codeOfRate(aRates[i]), i);
    }
    // Both lookups answer -1 for something outside the list: 7 is the first code past its end, and
    // 2400 is a rate it does not have.
    QCOMPARE(CSensorConfig::rateOfCode(7), -1);
    QCOMPARE(CSensorConfig::codeOfRate(2400), -1);
}

// The first argument is false for a received message and true for a sent one. Index 0 counts
// channel 'A' and index 1 channel 'B'.
void TestSensorConfig::diagnosticsCounts()
{
    CDiagnostics oDiag;
    oDiag.updateRxTxStatistics(false, 'A');
    oDiag.updateRxTxStatistics(false, 'B');
    // The cast is needed because 128 does not fit where char is signed. There the counter sees a
    // negative value.
    oDiag.updateRxTxStatistics(false, static_cast<char>(128));   // blank channel
    oDiag.updateRxTxStatistics(false, '1');
    oDiag.updateRxTxStatistics(true, 'A');
    oDiag.updateRxTxStatistics(true, 'B');
    oDiag.updateRxTxStatistics(true, 'B');
    oDiag.updateRxTxStatistics(true, static_cast<char>(128));    // not counted
    QCOMPARE(oDiag.uRxCount[0], 1u);
    // The three are 'B', the blank channel and '1': on the receive side these go to index 1 along
    // with 'B'. On the send side the blank channel is left out, so only three of the four calls
    // count.
    QCOMPARE(oDiag.uRxCount[1], 3u);
    QCOMPARE(oDiag.uTxCount[0], 1u);
    QCOMPARE(oDiag.uTxCount[1], 2u);
    // The fix is set before the counters are cleared, to show that clearing zeroes the counts and
    // leaves the GPS state as it was.
    oDiag.setGpsFix(true);
    oDiag.clearTxRxDiagnostics();
    QCOMPARE(oDiag.uRxCount[1], 0u);
    QCOMPARE(oDiag.uTxCount[1], 0u);
    QVERIFY(oDiag.bGpsFix);
}

// Supplies a main() with a QCoreApplication and no GUI, so the test runs without a display. The
// moc file has to be included after it because the Q_OBJECT class is declared in this source file
// and not in a header.
QTEST_GUILESS_MAIN(TestSensorConfig)
#include "tst_sensorconfig.moc"
