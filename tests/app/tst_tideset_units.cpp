// The window's pure pieces: the caret escaping and the "$PDBG" series of Program Device,
// the Wi-Fi input checks, and the Serial Data display's line cutting.
#include <QtTest>

#include <cstring>
#include <string>

#include "app/ProgramDeviceSentences.h"
#include "app/SerialLogLines.h"
#include "app/WiFiInputRule.h"

using namespace ProgramDevice;
using WiFiInputRule::SWiFiInput;

// QFETCH and addColumn pass values through Qt's meta-type system, which has to know this enum. The
// macro must stand at global scope, outside any namespace, with the full type name.
Q_DECLARE_METATYPE(WiFiInputRule::FAILURE)

namespace {

// The starting point for both "$PDBG" tests. Each test overwrites the fields its rows vary, and
// the first row of each table repeats these values.
CSensorConfig deviceDefaults()
{
    CSensorConfig oConfig;
    std::strcpy(oConfig.cDscMonitor, "1");
    oConfig.iGpsReportInterval = 2;
    oConfig.iGpsNav5DynModel = 4;
    oConfig.iNmea1OutBaud = 38400;
    oConfig.iNmea1InBaud = 38400;
    oConfig.iNmea2OutBaud = 9600;
    oConfig.iNmea2InBaud = 4800;
    return oConfig;
}

// The body with its checksum, computed here on its own: XOR of the bytes after '$'.
QByteArray WindowLike(const char* pBody)
{
    // The body must begin with '$', because the first byte is skipped unseen. Everything after it
    // counts, including the trailing comma. A small sum needs the padding: 0x0F is printed as "f"
    // and has to become "0F".
    unsigned char uSum = 0;
    for (const char* p = pBody + 1; *p; ++p)
        uSum ^= static_cast<unsigned char>(*p);
    return QByteArray(pBody) + '*' + QByteArray::number(uSum, 16).rightJustified(2, '0').toUpper() + "\r\n";
}

// Passes all the checks, so a test that replaces one field knows that any failure comes from that
// field.
SWiFiInput validInput()
{
    SWiFiInput oInput;
    oInput.strSsid = "NEWNET";
    oInput.strPassword = "abcdefgh";
    oInput.strChannel = "Auto Select";
    oInput.strIp = "192.168.4.1";
    oInput.strMask = "255.255.255.0";
    oInput.strPort = "3000";
    return oInput;
}

} // namespace

// Table-driven checks of functions that need no window, device or connection. The sentence tests
// build a body, pass it through withCheckSum() and compare the complete bytes, either with a
// literal or with WindowLike(), which works out the checksum separately so that an error in
// withCheckSum() cannot hide itself. The input tests spoil one field of a valid input. The line
// tests feed messages in order to one CSerialLogLines object, because it keeps unfinished text
// between calls.
class TstTidesetUnits : public QObject
{
    Q_OBJECT

private slots:
    void escaping_data();
    void escaping();
    void escapingNeedsThreeBytesPerCharacter();
    void gpsDscPairs_data();
    void gpsDscPairs();
    void ratePairs_data();
    void ratePairs();
    void sentenceBodies();
    void overlongBodyGivesNoSentence();
    void inputRule_data();
    void inputRule();
    void dottedAddress_data();
    void dottedAddress();
    void port_data();
    void port();
    void lineCutting_data();
    void lineCutting();
    void lineCuttingPerCommType();
    void resetForgetsUnfinishedLine();
};

// Each reserved character becomes '^' and its code as two uppercase hex digits, so a comma, 0x2C,
// becomes "^2C". The caret is reserved as well; otherwise a typed "^2C" would look the same as an
// escaped comma.
void TstTidesetUnits::escaping_data()
{
    QTest::addColumn<QByteArray>("src");
    QTest::addColumn<QByteArray>("expected");
    QTest::newRow("plain") << QByteArray("MORNING TIDE") << QByteArray("MORNING TIDE");
    QTest::newRow("empty") << QByteArray("") << QByteArray("");
    QTest::newRow("exclamation") << QByteArray("A!") << QByteArray("A^21");
    QTest::newRow("dollar") << QByteArray("$") << QByteArray("^24");
    QTest::newRow("asterisk") << QByteArray("*") << QByteArray("^2A");
    QTest::newRow("comma") << QByteArray(",") << QByteArray("^2C");
    QTest::newRow("backslash") << QByteArray("\\") << QByteArray("^5C");
    QTest::newRow("caret") << QByteArray("^") << QByteArray("^5E");
    QTest::newRow("tilde") << QByteArray("~") << QByteArray("^7E");
    QTest::newRow("CR") << QByteArray("A\rB") << QByteArray("A^0DB");
    QTest::newRow("LF") << QByteArray("A\nB") << QByteArray("A^0AB");
    QTest::newRow("name A,B^C") << QByteArray("A,B^C") << QByteArray("A^2CB^5EC");
    QTest::newRow("all nine") << QByteArray("!$*,\\^~\r\n") << QByteArray("^21^24^2A^2C^5C^5E^7E^0D^0A");
    // Bytes above 0x7F are not reserved and pass through unchanged. This row would expose a mix-up
    // over signed char.
    QTest::newRow("Latin-1 kept") << QByteArray("\xC4" "R") << QByteArray("\xC4" "R");
}

void TstTidesetUnits::escaping()
{
    QFETCH(QByteArray, src);
    QFETCH(QByteArray, expected);
    // Room for the worst case, three bytes per character plus the terminator. The 'x' filling
    // makes a missing terminator visible in rows whose result is shorter than the buffer.
    std::string strDst(static_cast<size_t>(src.size()) * 3 + 1, 'x');
    recomposeSentForReservedChar(&strDst[0], src.constData());
    QCOMPARE(QByteArray(strDst.c_str()), expected);
    // The std::string variant must give the same result as the one that writes into a caller's
    // buffer.
    QCOMPARE(QByteArray(escapedText(src.constData()).c_str()), expected);
}

void TstTidesetUnits::escapingNeedsThreeBytesPerCharacter()
{
    // 22 reserved characters (the longest ship's name) fill the documented room exactly.
    const std::string strSrc(22, ',');
    // 22 commas give 66 bytes, at indexes 0 to 65, and the terminator takes index 66. The four '#'
    // at 67 to 70 are guards that show any write past the end.
    std::string strDst(strSrc.size() * 3 + 1 + 4, '#');
    recomposeSentForReservedChar(&strDst[0], strSrc.c_str());
    QCOMPARE(std::strlen(strDst.c_str()), strSrc.size() * 3);
    QCOMPARE(strDst.substr(strSrc.size() * 3 + 1), std::string(4, '#'));
}

// Key 101 carries the DSC character, 50 is 0 when updates are on and 1 when they are off, 51 is
// the interval and 703 the mode. A value that is not offered leaves its field empty but keeps the
// key, so the pairs stay aligned. An unknown interval empties both 50 and 51.
void TstTidesetUnits::gpsDscPairs_data()
{
    QTest::addColumn<char>("dsc");
    QTest::addColumn<int>("interval");
    QTest::addColumn<int>("mode");
    QTest::addColumn<QByteArray>("sentence");
    QTest::newRow("device defaults") << '1' << 2 << 4 << QByteArray("$PDBG,101,1,50,0,51,2,703,4,*3F\r\n");
    // The checksum can be followed from the row above: '0' to '1' flips 0x01 and '2' to '0' flips
    // 0x02, so 3F becomes 3C.
    QTest::newRow("GPS update off") << '1' << 0 << 4 << QByteArray("$PDBG,101,1,50,1,51,0,703,4,*3C\r\n");
    QTest::newRow("5 s, sea level, DSC off") << '0' << 5 << 5 << (WindowLike("$PDBG,101,0,50,0,51,5,703,5,"));
    QTest::newRow("interval not offered") << '1' << 11 << 4 << (WindowLike("$PDBG,101,1,50,,51,,703,4,"));
    QTest::newRow("negative interval") << '1' << -1 << 4 << (WindowLike("$PDBG,101,1,50,,51,,703,4,"));
    QTest::newRow("mode neither 4 nor 5") << '1' << 2 << 0 << (WindowLike("$PDBG,101,1,50,0,51,2,703,,"));
}

void TstTidesetUnits::gpsDscPairs()
{
    QFETCH(char, dsc);
    QFETCH(int, interval);
    QFETCH(int, mode);
    QFETCH(QByteArray, sentence);
    CSensorConfig oConfig = deviceDefaults();
    // Replaces just the first character; the terminator from deviceDefaults() stays in place.
    oConfig.cDscMonitor[0] = dsc;
    oConfig.iGpsReportInterval = interval;
    oConfig.iGpsNav5DynModel = mode;
    QCOMPARE(QByteArray(withCheckSum(pdbgBody(ProgramDevice::gpsDscPairs(oConfig))).c_str()), sentence);
}

// Keys 42 and 40 are output and input of the first port, 39 and 38 those of the second. The codes
// run against the rates: 115200 is 0, 57600 is 1, 38400 is 2, 19200 is 3, 9600 is 5 and 4800 is 6.
// A rate without a code leaves the field empty.
void TstTidesetUnits::ratePairs_data()
{
    QTest::addColumn<int>("out1");
    QTest::addColumn<int>("in1");
    QTest::addColumn<int>("out2");
    QTest::addColumn<int>("in2");
    QTest::addColumn<QByteArray>("sentence");
    QTest::newRow("device defaults") << 38400 << 38400 << 9600 << 4800
                                     << QByteArray("$PDBG,42,2,40,2,39,5,38,6,*3D\r\n");
    QTest::newRow("mixed") << 38400 << 4800 << 9600 << 38400 << (WindowLike("$PDBG,42,2,40,6,39,5,38,2,"));
    // Code 0 is a real value and must be written as "0". Code that treats zero as "no rate" would
    // produce the empty field of the "no rate" row instead.
    QTest::newRow("115200 keeps code 0") << 115200 << 38400 << 9600 << 4800
                                         << QByteArray("$PDBG,42,0,40,2,39,5,38,6,*3F\r\n");
    QTest::newRow("57600 and 19200") << 57600 << 19200 << 9600 << 4800 << (WindowLike("$PDBG,42,1,40,3,39,5,38,6,"));
    // Removing the '2' (0x32) from the default sentence turns checksum 3D into 0F, which also
    // tests the leading zero.
    QTest::newRow("no rate") << 0 << 38400 << 9600 << 4800 << QByteArray("$PDBG,42,,40,2,39,5,38,6,*0F\r\n");
    QTest::newRow("odd rate") << 38400 << 38400 << 1200 << 4800 << (WindowLike("$PDBG,42,2,40,2,39,,38,6,"));
}

void TstTidesetUnits::ratePairs()
{
    QFETCH(int, out1);
    QFETCH(int, in1);
    QFETCH(int, out2);
    QFETCH(int, in2);
    QFETCH(QByteArray, sentence);
    CSensorConfig oConfig = deviceDefaults();
    oConfig.iNmea1OutBaud = out1;
    oConfig.iNmea1InBaud = in1;
    oConfig.iNmea2OutBaud = out2;
    oConfig.iNmea2InBaud = in2;
    QCOMPARE(QByteArray(withCheckSum(pdbgBody(ProgramDevice::ratePairs(oConfig))).c_str()), sentence);
}

void TstTidesetUnits::sentenceBodies()
{
    QCOMPARE(withCheckSum(ecssdBody("DK7QX", "MORNING TIDE", 8, 4, 2, 2)),
             std::string("$ECSSD,DK7QX,MORNING TIDE,8,4,2,2,,*1D\r\n"));
    // The name goes in unescaped and ecssdBody() escapes it. A raw comma would split the name and
    // shift the fields after it.
    QCOMPARE(withCheckSum(ecssdBody("DK7QX", "A,B^C", 8, 4, 2, 2)),
             std::string("$ECSSD,DK7QX,A^2CB^5EC,8,4,2,2,,*3E\r\n"));
    QCOMPARE(withCheckSum(pmidBody(211234560)), std::string("$PMID,211234560,*24\r\n"));
    QCOMPARE(withCheckSum(pmidBody(200000000)), std::string("$PMID,200000000,*22\r\n"));
    QCOMPARE(withCheckSum(pmidBody(799999999)), std::string("$PMID,799999999,*27\r\n"));
    QCOMPARE(withCheckSum(ecvsdBody(37)), std::string("$ECVSD,37,,,,,,,,*6F\r\n"));
    // The first argument selects 'C' (true) or 'Q' (false). Changing the last value from 0 to 1
    // flips one bit, so the checksum goes from 3A to 3B.
    QCOMPARE(withCheckSum(pzekBody(true, CFG_CONTENT_ALR, CFG_DEVICE_MODEL_ALR, 0)),
             std::string("$PZEK,C,CFG,108,6,0,*3A\r\n"));
    QCOMPARE(withCheckSum(pzekBody(true, CFG_CONTENT_ALR, CFG_DEVICE_MODEL_ALR, 1)),
             std::string("$PZEK,C,CFG,108,6,1,*3B\r\n"));
    // In this query the model and value fields stay empty; the 0 passed as value does not appear.
    QCOMPARE(withCheckSum(pzekBody(false, CFG_CONTENT_SYS_STATUS, CFG_DEVICE_MODEL_NONE, 0)),
             std::string("$PZEK,Q,CFG,8117,,,*18\r\n"));
    QCOMPARE(withCheckSum(ptstBody(16)), std::string("$PTST,,,,,16*28\r\n"));
}

void TstTidesetUnits::overlongBodyGivesNoSentence()
{
    // "*", two hex digits and CR LF add 5 bytes. A body of 250 gives 255, which still leaves room
    // for a terminator in 256 bytes. One more byte gives an empty string rather than a cut
    // sentence, so callers have to expect an empty result.
    QVERIFY(withCheckSum("$" + std::string(249, 'A')).size() == 256 - 1);
    QVERIFY(withCheckSum("$" + std::string(250, 'A')).empty());
}

void TstTidesetUnits::inputRule_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("value");
    QTest::addColumn<bool>("noPassword");
    QTest::addColumn<WiFiInputRule::FAILURE>("expected");
    using namespace WiFiInputRule;
    // An empty field name matches no branch in inputRule(), so the valid input is checked as it
    // stands.
    QTest::newRow("all valid") << "" << "" << false << NONE;
    QTest::newRow("None checked, no password") << "password" << "" << true << NONE;
    // With bNoPassword set, the password is not checked at all, not even for length.
    QTest::newRow("None checked, short password") << "password" << "abc" << true << NONE;
    QTest::newRow("SSID empty") << "ssid" << "" << false << NO_SSID;
    QTest::newRow("SSID 31") << "ssid" << QString(31, 'S') << false << NONE;
    // An SSID that is too long reports the same failure as an empty one; 31 characters is the
    // longest accepted.
    QTest::newRow("SSID 32") << "ssid" << QString(32, 'S') << false << NO_SSID;
    // An empty password has its own failure, separate from the wrong length given for 1 to 7 or
    // more than 63 characters.
    QTest::newRow("password empty") << "password" << "" << false << NO_PASSWORD;
    QTest::newRow("password 7") << "password" << "abcdefg" << false << BAD_PASSWORD_LENGTH;
    QTest::newRow("password abc") << "password" << "abc" << false << BAD_PASSWORD_LENGTH;
    QTest::newRow("password 8") << "password" << "abcdefgh" << false << NONE;
    QTest::newRow("password 63") << "password" << QString(63, 'p') << false << NONE;
    QTest::newRow("password 64") << "password" << QString(64, 'p') << false << BAD_PASSWORD_LENGTH;
    QTest::newRow("channel Auto Select") << "channel" << "Auto Select" << false << NONE;
    QTest::newRow("channel 11") << "channel" << "11" << false << NONE;
    QTest::newRow("channel 12") << "channel" << "12" << false << BAD_CHANNEL;
    QTest::newRow("IP 192.168.4.") << "ip" << "192.168.4." << false << BAD_IP;
    QTest::newRow("mask 256.0.0.0") << "mask" << "256.0.0.0" << false << BAD_MASK;
    QTest::newRow("port 2999") << "port" << "2999" << false << BAD_PORT;
    QTest::newRow("port empty") << "port" << "" << false << BAD_PORT;
}

void TstTidesetUnits::inputRule()
{
    QFETCH(QString, field);
    QFETCH(QString, value);
    QFETCH(bool, noPassword);
    QFETCH(WiFiInputRule::FAILURE, expected);
    SWiFiInput oInput = validInput();
    oInput.bNoPassword = noPassword;
    // A field name not listed here changes nothing, so a misspelt name in a row expecting NONE
    // would still pass. Add a branch for each new field. Rows spoil at most one field, so the
    // expected failure does not depend on the order of the checks.
    if (field == "ssid")
        oInput.strSsid = value;
    else if (field == "password")
        oInput.strPassword = value;
    else if (field == "channel")
        oInput.strChannel = value;
    else if (field == "ip")
        oInput.strIp = value;
    else if (field == "mask")
        oInput.strMask = value;
    else if (field == "port")
        oInput.strPort = value;
    QCOMPARE(WiFiInputRule::firstFailure(oInput), expected);
}

void TstTidesetUnits::dottedAddress_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("passes");
    QTest::newRow("192.168.4.1") << "192.168.4.1" << true;
    QTest::newRow("255.255.255.0") << "255.255.255.0" << true;
    QTest::newRow("0.0.0.0") << "0.0.0.0" << true;
    QTest::newRow("192.168.4.") << "192.168.4." << false;
    QTest::newRow("256.1.1.1") << "256.1.1.1" << false;
    QTest::newRow("1.2.3") << "1.2.3" << false;
    QTest::newRow("1.2.3.4.5") << "1.2.3.4.5" << false;
    QTest::newRow("empty") << "" << false;
    // The right number of dots is not enough; each of the four parts needs digits.
    QTest::newRow("...") << "..." << false;
    // Far beyond the range of an int, so a conversion that overflows must be rejected and not wrap
    // into 0 to 255.
    QTest::newRow("huge field") << "99999999999999999999.1.1.1" << false;
}

void TstTidesetUnits::dottedAddress()
{
    QFETCH(QString, text);
    QFETCH(bool, passes);
    QCOMPARE(WiFiInputRule::checkDottedAddress(text), passes);
}

// Both ends of the accepted range, 3000 to 65535, are tested together with their outer neighbours.
// Empty text and text without digits fail too.
void TstTidesetUnits::port_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("passes");
    QTest::newRow("2999") << "2999" << false;
    QTest::newRow("3000") << "3000" << true;
    QTest::newRow("65535") << "65535" << true;
    QTest::newRow("65536") << "65536" << false;
    QTest::newRow("empty") << "" << false;
    QTest::newRow("text") << "port" << false;
}

void TstTidesetUnits::port()
{
    QFETCH(QString, text);
    QFETCH(bool, passes);
    QCOMPARE(WiFiInputRule::checkPort(text), passes);
}

// Whatever the line end received, each shown line ends with a single '\n'. Each entry in "shown"
// belongs to the message at the same index, and an empty entry means that nothing is complete yet.
void TstTidesetUnits::lineCutting_data()
{
    QTest::addColumn<QStringList>("messages");
    QTest::addColumn<QStringList>("shown");   // what each message shows
    QTest::newRow("CR LF") << QStringList{"A\r\nB\r\n"} << QStringList{"A\nB\n"};
    QTest::newRow("LF only") << QStringList{"A\nB\n"} << QStringList{"A\nB\n"};
    // "B\r" ends the first message, and an LF might follow. B is therefore held until the 'C' of
    // the next message shows that the CR stood alone.
    QTest::newRow("CR only, held until the next message")
        << QStringList{"A\rB\r", "C\r\n"} << QStringList{"A\n", "B\nC\n"};
    // The LF completes the held CR. Taking the two as separate line ends would add an empty line.
    QTest::newRow("CR LF split between messages") << QStringList{"A\r", "\nB\r\n"} << QStringList{"", "A\nB\n"};
    QTest::newRow("line in three messages") << QStringList{"$GPG", "GA,1", "*5B\r\n"} << QStringList{"", "", "$GPGGA,1*5B\n"};
    QTest::newRow("tail kept") << QStringList{"A\r\nB", "C\r\n"} << QStringList{"A\n", "BC\n"};
    QTest::newRow("empty lines dropped") << QStringList{"\r\n\r\nA\r\n"} << QStringList{"A\n"};
    // The oversized text is forgotten, and the CR LF that follows ends what is left of it. Only B
    // is shown.
    QTest::newRow("over 4 KB dropped, next line shown")
        << QStringList{QString(5000, 'x'), "\r\nB\r\n"} << QStringList{"", "B\n"};
    // The limit counts the line end: 4094 characters plus CR LF make exactly 4096 bytes, which
    // still pass.
    QTest::newRow("4096 bytes shown") << QStringList{QString(4094, 'y') + "\r\n"}
                                      << QStringList{QString(4094, 'y') + "\n"};
}

void TstTidesetUnits::lineCutting()
{
    QFETCH(QStringList, messages);
    QFETCH(QStringList, shown);
    // One object for the whole row; a new one per message would lose the tail that the next
    // message completes.
    CSerialLogLines oLines;
    for (int i = 0; i < messages.size(); ++i)
        QCOMPARE(oLines.completeLines(1, messages.at(i)), shown.at(i));
}

// Unfinished text is kept separately for each comm type. "SER" waits under type 1 while type 2
// completes a line, and neither ends up in the other.
void TstTidesetUnits::lineCuttingPerCommType()
{
    CSerialLogLines oLines;
    QCOMPARE(oLines.completeLines(1, "SER"), QString());
    QCOMPARE(oLines.completeLines(2, "TCP\r\n"), QString("TCP\n"));
    QCOMPARE(oLines.completeLines(1, "IAL\r\n"), QString("SERIAL\n"));
}

// After reset(), text held from before must not be joined to the next line, which would give
// "OLDNEW".
void TstTidesetUnits::resetForgetsUnfinishedLine()
{
    CSerialLogLines oLines;
    QCOMPARE(oLines.completeLines(1, "OLD"), QString());
    oLines.reset();
    QCOMPARE(oLines.completeLines(1, "NEW\r\n"), QString("NEW\n"));
}

// These tests use no widgets, so a QCoreApplication is enough and no display is needed.
QTEST_GUILESS_MAIN(TstTidesetUnits)
#include "tst_tideset_units.moc"
