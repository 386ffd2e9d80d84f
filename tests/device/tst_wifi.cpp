// The Wi-Fi module's answers: the line rules, the chunk cutting of CWiFiConfig in every
// split, the leave of raw mode, and the key masker.

#include "device/KXWiFi.h"
#include "device/WiFiConfig.h"
#include "device/WiFiKeyMasker.h"
#include "device/WiFiLogMasker.h"
#include "TestLog.h"
#include "comm/LineCutter.h"

#include <QtTest>

#include <cstring>
#include <string>
#include <vector>

using namespace WiFiScope;

namespace {

// Holds no comma, while kNewKey below does, so the two together show that a key is masked and read
// past a comma and not cut there.
const char* const kKey = "sea12345";
const char* const kNewKey = "newKey,99";

// The module's writes for a query, a setup with a key, the two applies and a factory
// reset, in order, as the simulated module sends them.
std::vector<std::string> moduleWrites()
{
    // The order counts: queryDataReady() keeps the first nine entries, which end with the
    // AT+APCHAN answer, so a new query has to go in with that number in mind. An entry may hold an
    // echo together with its answer, or only one of them, as with the two applies.
    return {
        "+ok\r\n",
        ">AT+WLANEN\r\n+ok=1\r\n", ">AT+OPMODE\r\n+ok=1\r\n", ">AT+APSSID\r\n+ok=AIS-0001\r\n",
        ">AT+SECMODE\r\n+ok=WPA2-PSK\r\n", std::string(">AT+PSK\r\n+ok=2,") + kKey + "\r\n",
        ">AT+SYSIPSET\r\n+ok=192.168.4.1,255.255.255.0\r\n", ">AT+TCPPORT\r\n+ok=2000\r\n",
        ">AT+APCHAN\r\n+ok=6\r\n", ">AT+VER\r\n+ok=WM-1.0.3\r\n",
        std::string(">AT+PSK=2,") + kNewKey + "\r\n+ok\r\n",
        ">AT+WAPPLY\r\n", "+ok\r\n",
        ">AT+SYSAPPLY\r\n", "+ok\r\n",
        ">AT+FACTDEF\r\n+ok\r\n", ">AT+APPLY\r\n+ok\r\n", "[WIFI] entering learning state\r\n",
    };
}

// Puts the writes end to end with nothing between them, so the merged text has the same bytes as
// the separate chunks.
std::string joined(const std::vector<std::string>& lst)
{
    std::string str;
    for (const std::string& s : lst)
        str += s;
    return str;
}

// What a run of rxChunk() calls gave, added up over the chunks, so that results of different
// chunkings can be compared with each other.
struct SFeedResult {
    std::string strLog;
    bool bLeave = false;
    std::string strRest;
};

SFeedResult feed(CWiFiConfig& oConfig, const std::vector<std::string>& lstChunks)
{
    // The configuration belongs to the caller and keeps its state, so a second feed() on the same
    // object goes on where the first one stopped. Only this result starts empty.
    SFeedResult oOut;
    for (const std::string& strChunk : lstChunks) {
        const CWiFiConfig::SChunkResult oRes = oConfig.rxChunk(strChunk.data(), static_cast<int>(strChunk.size()));
        oOut.strLog += oRes.strLogText;
        // Once a chunk has asked to leave raw mode the answer stays true; a later chunk without
        // that request must not take it back.
        oOut.bLeave = oOut.bLeave || oRes.bLeaveRaw;
        oOut.strRest += oRes.strRest;
    }
    return oOut;
}

// Every way of cutting the stream that matters: as written, merged, byte by byte, and
// into two at each position.
std::vector<std::pair<std::string, std::vector<std::string>>> chunkings(const std::vector<std::string>& lstWrites)
{
    // For a text of n bytes this gives n + 2 cases: three fixed ones and n - 1 splits. The name in
    // each pair is what a failing check prints.
    std::vector<std::pair<std::string, std::vector<std::string>>> lst;
    const std::string strAll = joined(lstWrites);
    lst.push_back({"as written", lstWrites});
    lst.push_back({"merged", {strAll}});
    std::vector<std::string> lstBytes;
    for (char c : strAll)
        lstBytes.push_back(std::string(1, c));
    lst.push_back({"byte by byte", lstBytes});
    // Starts at 1 and stops before the size, so neither half is empty. An empty chunk is the
    // link's quiet mark and would test something else. "A\r\n" gives the splits at 1 and at 2.
    for (size_t u = 1; u < strAll.size(); ++u)
        lst.push_back({"split at " + std::to_string(u), {strAll.substr(0, u), strAll.substr(u)}});
    return lst;
}

} // namespace

// QtTest runs the private slots as tests, and a slot ending in _data fills the table for the slot
// of the same name, which then runs once per row. Most tests build their own CWiFiConfig or
// masker, so chunks fed in one do not reach the next; the log file and CKXWiFi::lastAnswer() are
// shared.
class TestWiFi : public QObject
{
    Q_OBJECT

private slots:
    // QtTest calls this before the tests and skips them all if it fails. staLinkEchoIsNotSta()
    // reads its result from this log, so the log has to be on by then.
    void initTestCase() { QVERIFY(TestLog::enableInTempDir()); }
    void answersInEveryChunking();
    void errForgetsEcho();
    void ackBeforeAnyEchoSetsNothing();
    void echoAndAnswerOnOneLine_data();
    void echoAndAnswerOnOneLine();
    void leaveRawMode_data();
    void leaveRawMode();
    void resetCutterForgetsTail();
    void overlongTailDropped();
    void valuesCutToTheirFields();
    void keyWithCommasReadWhole();
    void shorterSsidReplacesWhole();
    void cmdProcMessages();
    void responseParser();
    void checkCfgModeEnable_data();
    void checkCfgModeEnable();
    void masker_data();
    void masker();
    void maskStreamInEveryChunking_data();
    void maskStreamInEveryChunking();
    void maskStreamOverlongLine();
    void findCommandWholeName_data();
    void findCommandWholeName();
    void staLinkEchoIsNotSta();
    void queryDataReady();
    void quietMarkEndsTheHeldCr();
    void sameLinesOnEveryRoad_data();
    void sameLinesOnEveryRoad();
};

void TestWiFi::answersInEveryChunking()
{
    const std::vector<std::string> lstWrites = moduleWrites();
    // Masking the whole text in one go gives the reference that the log of each chunking must
    // equal. The four checks after it guard the reference itself, since a key left in it would
    // otherwise be accepted in the logs too.
    const std::string strExpectedLog = CWiFiKeyMasker::maskText(joined(lstWrites));
    QVERIFY(strExpectedLog.find(kKey) == std::string::npos);
    QVERIFY(strExpectedLog.find("newKey") == std::string::npos);
    QVERIFY(strExpectedLog.find("+ok=2,***") != std::string::npos);
    QVERIFY(strExpectedLog.find("AT+PSK=2,***") != std::string::npos);

    for (const auto& oCase : chunkings(lstWrites)) {
        CWiFiConfig oConfig;
        const SFeedResult oRes = feed(oConfig, oCase.second);
        const QByteArray oName = QByteArray::fromStdString(oCase.first);
        QVERIFY2(!oRes.bLeave, oName.constData());
        // No flush is needed for the log to be complete: the writes end with CR LF, so no open
        // line is held back at the end.
        QVERIFY2(oRes.strLog == strExpectedLog, oName.constData());

        const SWiFiData oData = oConfig.copyWiFiData();
        const SWiFiRespStatus oStatus = oConfig.copyRespStatus();
        QVERIFY2(oConfig.isQueryDataReady(), oName.constData());
        QVERIFY(oData.bWlanEnable);
        QCOMPARE(oData.iOpMode, 1);
        QCOMPARE(QString(oData.sAp.cSsid), QString("AIS-0001"));
        QCOMPARE(QString(oData.sAp.cSecMode), QString("WPA2-PSK"));
        // Still the key from the query answer "+ok=2,sea12345". The later echo of AT+PSK= with the
        // new key, followed by a bare "+ok", does not change the stored value.
        QCOMPARE(QString(oData.sAp.cKey), QString(kKey));
        QCOMPARE(QString(oData.sAp.cIp), QString("192.168.4.1"));
        QCOMPARE(QString(oData.sAp.cMask), QString("255.255.255.0"));
        QCOMPARE(oData.sAp.iTcpPort, 2000);
        QCOMPARE(oData.sAp.iChannel, 6);
        QCOMPARE(QString(oData.cVersion), QString("WM-1.0.3"));
        QVERIFY(oStatus.bApplied[WIFI_AT_WAPPLY]);
        QVERIFY(oStatus.bApplied[WIFI_AT_SYSAPPLY]);
        // The stream has two causes for this flag, the "+ok" after AT+APPLY and the learning state
        // line; cmdProcMessages() tests the second one alone.
        QVERIFY(oStatus.bApplied[WIFI_AT_APPLY]);
        // AT+FACTDEF is in the stream with a bare "+ok" and still sets neither flag. The other
        // commands in this list do not occur in the writes, so a flag set here would mean that an
        // answer went to the wrong command.
        for (int i : {WIFI_AT_SYSIP, WIFI_AT_STA, WIFI_AT_SCAN, WIFI_AT_STALINK, WIFI_AT_DHCPDEN,
                      WIFI_AT_DHCPCEN, WIFI_AT_FACTDEF})
            QVERIFY(!oStatus.bAnswered[i] && !oStatus.bApplied[i]);
        // The setup command got a bare "+ok" as well, but that is no apply: only the answered
        // flag, from the earlier query, may be set for the key.
        QVERIFY(!oStatus.bApplied[WIFI_AT_PSK]);
    }
}

void TestWiFi::errForgetsEcho()
{
    CWiFiConfig oConfig;
    // The "+err" uses up the remembered echo, so the "+ok" after it has no command left to
    // confirm. If the echo stayed, a refused apply would be reported as done.
    feed(oConfig, {">AT+WAPPLY\r\n", "+err\r\n", "+ok\r\n"});
    QVERIFY(!oConfig.copyRespStatus().bApplied[WIFI_AT_WAPPLY]);
    // The same rule for an answer with a value: "late" must reach neither the flag nor the SSID
    // field, which stays empty.
    feed(oConfig, {">AT+APSSID\r\n", "+err\r\n", "+ok=late\r\n"});
    QVERIFY(!oConfig.copyRespStatus().bAnswered[WIFI_AT_APSSID]);
    QCOMPARE(oConfig.copyWiFiData().sAp.cSsid[0], '\0');
}

void TestWiFi::ackBeforeAnyEchoSetsNothing()
{
    CWiFiConfig oConfig;
    // Both answer forms, bare and with a value, arrive on a fresh object. With no echo to tie them
    // to, they have to be ignored and not booked on the first command of the table.
    feed(oConfig, {"+ok\r\n", "+ok=5\r\n"});
    const SWiFiRespStatus oStatus = oConfig.copyRespStatus();
    for (int i = 0; i < WIFI_AT_CMD_COUNT; ++i)
        QVERIFY(!oStatus.bAnswered[i] && !oStatus.bApplied[i]);
}

void TestWiFi::echoAndAnswerOnOneLine_data()
{
    // The columns hold the index of the one command expected to be answered or applied. -1 stands
    // for none, as it equals no index in the loop of the test.
    QTest::addColumn<QString>("chunk");
    QTest::addColumn<int>("answered");
    QTest::addColumn<int>("applied");
    // No line end parts the echo from its answer here, so the command name has to stop at the
    // second '+' and the rest be read as "+ok=2001".
    QTest::newRow("query answer") << ">AT+TCPPORT+ok=2001\r\n" << int(WIFI_AT_TCPPORT) << -1;
    QTest::newRow("apply acknowledged") << ">AT+WAPPLY+ok\r\n" << -1 << int(WIFI_AT_WAPPLY);
    QTest::newRow("answer form with a leading mark") << ">AT+TCPPORT\r\n>+ok=2001\r\n" << int(WIFI_AT_TCPPORT) << -1;
    // With a lone CR as line end the parser must not wait for an LF that does not come; the last
    // line here ends the whole input.
    QTest::newRow("lone CR line ends") << ">AT+TCPPORT\r+ok=2001\r" << int(WIFI_AT_TCPPORT) << -1;
    QTest::newRow("LF line ends") << ">AT+SYSAPPLY\n+ok\n" << -1 << int(WIFI_AT_SYSAPPLY);
}

void TestWiFi::echoAndAnswerOnOneLine()
{
    QFETCH(QString, chunk);
    QFETCH(int, answered);
    QFETCH(int, applied);
    CWiFiConfig oConfig;
    feed(oConfig, {chunk.toStdString()});
    const SWiFiRespStatus oStatus = oConfig.copyRespStatus();
    // Runs over the whole table and not just the expected command, so an answer that also sets the
    // flag of some other command fails the row.
    for (int i = 0; i < WIFI_AT_CMD_COUNT; ++i) {
        QCOMPARE(oStatus.bAnswered[i], i == answered);
        QCOMPARE(oStatus.bApplied[i], i == applied);
    }
    if (answered == WIFI_AT_TCPPORT)
        QCOMPARE(oConfig.copyWiFiData().sAp.iTcpPort, 2001);
}

void TestWiFi::leaveRawMode_data()
{
    // Two things end raw mode: the [WIFI] lines with the AT+EXIT echo and its "+ok" directly after
    // each other, or the start of a sentence. "rest" is the text from there on, which is handed
    // back for the sentence parser and must lose no byte.
    QTest::addColumn<QStringList>("chunks");
    QTest::addColumn<bool>("leave");
    QTest::addColumn<QString>("rest");
    QTest::newRow("exit answer in one chunk") << QStringList{"[WIFI] >AT+EXIT\r\n[WIFI] +ok\r\n"} << true << "";
    QTest::newRow("exit answer on two chunks") << QStringList{"[WIFI] >AT+EXIT\r\n", "[WIFI] +ok\r\n"} << true << "";
    QTest::newRow("exit answer split inside a line")
        << QStringList{"[WIFI] >AT+EX", "IT\r\n[WIFI] +", "ok\r\n"} << true << "";
    // The unfinished "$GPG" belongs to the rest too. Kept back here, its sentence would lose its
    // beginning when the following bytes go another way.
    QTest::newRow("exit answer then sentences")
        << QStringList{"[WIFI] >AT+EXIT\r\n[WIFI] +ok\r\n$GPZDA,1\r\n$GPG"} << true << "$GPZDA,1\r\n$GPG";
    // The "+ok=1" between the two lines breaks the pair, so the later "[WIFI] +ok" no longer
    // counts as the exit answer.
    QTest::newRow("exit lines not consecutive")
        << QStringList{"[WIFI] >AT+EXIT\r\n", "+ok=1\r\n", "[WIFI] +ok\r\n"} << false << "";
    QTest::newRow("only the exit echo") << QStringList{"[WIFI] >AT+EXIT\r\n"} << false << "";
    QTest::newRow("a sentence ends raw mode")
        << QStringList{"+ok\r\n$GPGGA,1\r\n!AIVDM,2\r\n"} << true << "$GPGGA,1\r\n!AIVDM,2\r\n";
    // The sentence begins at the end of the first chunk. Whichever call hands it over, the rests
    // added up must give "$GPGGA,1" once and whole, followed by the next line.
    QTest::newRow("a sentence split over chunks")
        << QStringList{"+ok\r\n$GPG", "GA,1\r\nnext\r\n"} << true << "$GPGGA,1\r\nnext\r\n";
    QTest::newRow("answers only") << QStringList{">AT+VER\r\n+ok=1\r\n"} << false << "";
}

void TestWiFi::leaveRawMode()
{
    QFETCH(QStringList, chunks);
    QFETCH(bool, leave);
    QFETCH(QString, rest);
    CWiFiConfig oConfig;
    std::vector<std::string> lst;
    for (const QString& s : chunks)
        lst.push_back(s.toStdString());
    // feed() joins the rests of the chunks, so the table says what comes out in total and not
    // after which chunk.
    const SFeedResult oRes = feed(oConfig, lst);
    QCOMPARE(oRes.bLeave, leave);
    QCOMPARE(QString::fromStdString(oRes.strRest), rest);
}

void TestWiFi::resetCutterForgetsTail()
{
    CWiFiConfig oConfig;
    feed(oConfig, {">AT+VER\r\n+ok=WM-"});
    // Drops the open line "+ok=WM-". Without this the "2.0" of the next feed would complete it to
    // "+ok=WM-2.0" and answer the AT+VER echo before it.
    oConfig.resetCutter();
    feed(oConfig, {"2.0\r\n"});
    QVERIFY(!oConfig.copyRespStatus().bAnswered[WIFI_AT_VER]);
    // An echo remembered before the switch answers nothing after it.
    feed(oConfig, {">AT+VER\r\n"});
    oConfig.resetCutter();
    feed(oConfig, {"+ok=2.0\r\n"});
    QVERIFY(!oConfig.copyRespStatus().bAnswered[WIFI_AT_VER]);
}

void TestWiFi::overlongTailDropped()
{
    CWiFiConfig oConfig;
    // Fed twice, this makes one line of 10000 characters without an end. The echo in the third
    // chunk still belongs to that line, so "+ok=3" finds no echo and AT+VER stays unanswered.
    const std::string strJunk(5000, 'x');
    const SFeedResult oRes = feed(oConfig, {strJunk, strJunk, ">AT+VER\r\n+ok=3\r\n"});
    // The junk is shown up to where its tail overflowed, the rest of its line is hidden,
    // and none of it (the echo at its end neither) is parsed.
    QVERIFY(oRes.strLog.size() < strJunk.size() + 100);
    QVERIFY(!oConfig.copyRespStatus().bAnswered[WIFI_AT_VER]);
    // A NUL ends the chunk's text.
    std::string strNul(">AT+OPMODE\r\n+ok=2\r\n");
    // Added by itself because a std::string built from a literal ends at the first zero byte.
    // size() counts it, so rxChunk() is given the full length with a NUL in the middle, and the
    // answer before the NUL must still be read.
    strNul.push_back('\0');
    strNul += ">AT+VER\r\n+ok=9\r\n";
    feed(oConfig, {strNul});
    QCOMPARE(oConfig.copyWiFiData().iOpMode, 2);
}

void TestWiFi::valuesCutToTheirFields()
{
    CWiFiConfig oConfig;
    // Longer than any of the text fields it is sent to. Each must end up holding its size minus
    // one characters, which leaves the last byte for the terminating zero.
    const std::string strLong(200, 'S');
    feed(oConfig, {">AT+APSSID\r\n+ok=" + strLong + "\r\n", ">AT+PSK\r\n+ok=2," + strLong + "\r\n",
                   ">AT+SYSIPSET\r\n+ok=" + strLong + "," + strLong + "\r\n", ">AT+VER\r\n+ok=" + strLong + "\r\n",
                   ">AT+SECMODE\r\n+ok=" + strLong + "\r\n", ">AT+TCPPORT\r\n+ok=99999999999999\r\n"});
    const SWiFiData oData = oConfig.copyWiFiData();
    QCOMPARE(std::strlen(oData.sAp.cSsid), sizeof(oData.sAp.cSsid) - 1);
    QCOMPARE(std::strlen(oData.sAp.cKey), sizeof(oData.sAp.cKey) - 1);
    QCOMPARE(std::strlen(oData.sAp.cIp), sizeof(oData.sAp.cIp) - 1);
    QCOMPARE(std::strlen(oData.sAp.cMask), sizeof(oData.sAp.cMask) - 1);
    QCOMPARE(std::strlen(oData.cVersion), sizeof(oData.cVersion) - 1);
    QCOMPARE(std::strlen(oData.sAp.cSecMode), sizeof(oData.sAp.cSecMode) - 1);
    // The value sent does not fit an int and must stop at the largest one, 2147483647, and not
    // wrap to some other number that looks like a port.
    QCOMPARE(oData.sAp.iTcpPort, 2147483647);
}

void TestWiFi::keyWithCommasReadWhole()
{
    CWiFiConfig oConfig;
    // Only the first comma separates: "2,se,cr,et" is the number 2 and the key "se,cr,et".
    feed(oConfig, {">AT+PSK\r\n+ok=2,se,cr,et\r\n"});
    QCOMPARE(QString(oConfig.copyWiFiData().sAp.cKey), QString("se,cr,et"));
    // An answer without a comma has no key. The field must then become empty, as the key of the
    // earlier answer would otherwise look like the current one.
    feed(oConfig, {">AT+PSK\r\n+ok=2\r\n"});
    QCOMPARE(QString(oConfig.copyWiFiData().sAp.cKey), QString());
}

void TestWiFi::shorterSsidReplacesWhole()
{
    CWiFiConfig oConfig;
    // The second name has to end the field after its own two characters; copied over the first
    // without a terminator it would read "ABNGNAME123".
    feed(oConfig, {">AT+APSSID\r\n+ok=LONGNAME123\r\n", ">AT+APSSID\r\n+ok=AB\r\n"});
    QCOMPARE(QString(oConfig.copyWiFiData().sAp.cSsid), QString("AB"));
    // Clears the values but not the flags: the SSID is empty while its answered flag is still set,
    // until clearRespStatus() takes that away. A caller that wants a fresh query needs both.
    oConfig.clearApData();
    QCOMPARE(oConfig.copyWiFiData().sAp.cSsid[0], '\0');
    QVERIFY(oConfig.copyRespStatus().bAnswered[WIFI_AT_APSSID]);
    oConfig.clearRespStatus();
    QVERIFY(!oConfig.copyRespStatus().bAnswered[WIFI_AT_APSSID]);
}

void TestWiFi::cmdProcMessages()
{
    SWiFiData oData;
    SWiFiRespStatus oStatus;
    // This state lives outside the objects of a test and outlasts a call, so what an earlier test
    // left in it is cleared before the first message.
    CKXWiFi::lastAnswer().clear();
    CKXWiFi::WiFiCmdProc(">AT+WAPPLY\r\n", &oData, &oStatus);
    // The echo came in the call before, so the command has to be remembered between calls for this
    // bare "+ok" to mean AT+WAPPLY.
    CKXWiFi::WiFiCmdProc("+ok\r\n", &oData, &oStatus);
    QVERIFY(oStatus.bApplied[WIFI_AT_WAPPLY]);
    CKXWiFi::WiFiCmdProc(">AT+SYSAPPLY\r\n", &oData, &oStatus);
    CKXWiFi::WiFiCmdProc("+err\r\n", &oData, &oStatus);
    CKXWiFi::WiFiCmdProc("+ok\r\n", &oData, &oStatus);
    QVERIFY(!oStatus.bApplied[WIFI_AT_SYSAPPLY]);
    // This line alone sets the flag of AT+APPLY; no echo of that command was passed in this test.
    CKXWiFi::WiFiCmdProc("[WIFI] entering learning state\r\n", &oData, &oStatus);
    QVERIFY(oStatus.bApplied[WIFI_AT_APPLY]);
    // The value 0 is an answer like any other: the flag tells that it came, the field what it
    // says. Reading only the field could not tell "off" from "not yet answered".
    CKXWiFi::WiFiCmdProc(">AT+WLANEN\r\n+ok=0\r\n", &oData, &oStatus);
    QVERIFY(!oData.bWlanEnable);
    QVERIFY(oStatus.bAnswered[WIFI_AT_WLANEN]);
    // Nothing is checked afterwards; the test passes if the call returns on a null message.
    CKXWiFi::WiFiCmdProc(nullptr, &oData, &oStatus);
}

void TestWiFi::responseParser()
{
    SWiFiData oData;
    SWiFiRespStatus oStatus;
    // The address ends at the first comma and the mask at the second, so "extra" goes into
    // neither. The flag check for SYSIP below makes sure that the shorter name is not matched
    // inside SYSIPSET.
    CKXWiFi::ResponseATPaser(">AT+SYSIPSET\r\n+ok=10.0.0.1,255.0.0.0,extra\r\n", &oData, &oStatus);
    QCOMPARE(QString(oData.sAp.cIp), QString("10.0.0.1"));
    QCOMPARE(QString(oData.sAp.cMask), QString("255.0.0.0"));
    QVERIFY(oStatus.bAnswered[WIFI_AT_SYSIPSET]);
    QVERIFY(!oStatus.bAnswered[WIFI_AT_SYSIP]);

    CKXWiFi::ResponseATPaser("AT+VER\r\n+ok=1\r\n", &oData, &oStatus);   // no leading '>'
    QVERIFY(!oStatus.bAnswered[WIFI_AT_VER]);
    CKXWiFi::ResponseATPaser(">AT+SCAN\r\n+ok=1\r\n", &oData, &oStatus);   // not a query of ours
    QVERIFY(!oStatus.bAnswered[WIFI_AT_SCAN]);
    // A value naming another command does not redirect the answer.
    CKXWiFi::ResponseATPaser(">AT+APSSID\r\n+ok=AT+SYSIPSET\r\n", &oData, &oStatus);
    QCOMPARE(QString(oData.sAp.cSsid), QString("AT+SYSIPSET"));
    QCOMPARE(QString(oData.sAp.cIp), QString("10.0.0.1"));

    char cMsg[32];
    // The size 4 includes the terminating zero, so of "123456" after the mark only "123" fits. A
    // text without the mark gives false.
    QVERIFY(CKXWiFi::delimDataRead(cMsg, 4, "a=+ok=123456\r\n", "+ok="));
    QCOMPARE(QString(cMsg), QString("123"));
    QVERIFY(!CKXWiFi::delimDataRead(cMsg, 4, "nothing", "+ok="));
    int iOut = 0;
    QVERIFY(CKXWiFi::intDataRead(&iOut, "=", "x=42"));
    QCOMPARE(iOut, 42);
    // Two limits apply, the buffer size 3 and the count 10, and the smaller one wins: two
    // characters and the zero give "ab". A negative count is refused.
    QVERIFY(CKXWiFi::charDataRead(cMsg, 3, "=", 10, "x=abcdef"));
    QCOMPARE(QString(cMsg), QString("ab"));
    QVERIFY(!CKXWiFi::charDataRead(cMsg, 3, "=", -1, "x=abcdef"));
    char cZeros[] = "ab\r\ncd";
    // The CR and LF at index 2 and 3 become zeros, so the text reads "ab", while the 'c' at index
    // 4 behind them is left alone.
    CKXWiFi::fillZeros(cZeros);
    QCOMPARE(QString(cZeros), QString("ab"));
    QCOMPARE(cZeros[4], 'c');
}

void TestWiFi::checkCfgModeEnable_data()
{
    // An answer has to start the line, with at most a '>' before it; "+ok" further inside, as in
    // "x+ok", does not count.
    QTest::addColumn<QString>("line");
    QTest::addColumn<bool>("answer");
    QTest::newRow("+ok") << "+ok\r\n" << true;
    QTest::newRow("+err") << "+err\r\n" << true;
    QTest::newRow(">+ok") << ">+ok\r\n" << true;
    QTest::newRow(">+err") << ">+err\r\n" << true;
    QTest::newRow("+ok=") << "+ok=1\r\n" << true;
    QTest::newRow("echo") << ">AT+VER\r\n" << false;
    QTest::newRow("sentence") << "$GPGGA\r\n" << false;
    QTest::newRow("ok inside") << "x+ok\r\n" << false;
    QTest::newRow("empty") << "" << false;
}

void TestWiFi::checkCfgModeEnable()
{
    QFETCH(QString, line);
    QFETCH(bool, answer);
    // The temporary byte array lives until the end of this full expression, so the pointer stays
    // valid during the call.
    QCOMPARE(CKXWiFi::CheckCfgModeEnable(line.toLatin1().constData()), answer);
}

void TestWiFi::masker_data()
{
    QTest::addColumn<QString>("line");
    // An answer line does not name its command, so the caller has to tell the masker whether it
    // belongs to the key query. "+ok=2,secret" is masked because of this flag, not because of its
    // text.
    QTest::addColumn<bool>("answersPsk");
    QTest::addColumn<QString>("masked");
    QTest::newRow("command") << "AT+PSK=2,secret\n" << false << "AT+PSK=2,***\n";
    QTest::newRow("echo") << ">AT+PSK=2,secret\r\n" << false << ">AT+PSK=2,***\r\n";
    // The mask runs to the end of the line and not to the next comma, or "cret" would stay
    // readable.
    QTest::newRow("key with comma") << "AT+PSK=2,se,cret" << false << "AT+PSK=2,***";
    // Without a comma there is no telling number from key, so the whole parameter is hidden.
    QTest::newRow("no number") << "AT+PSK=secret\r\n" << false << "AT+PSK=***\r\n";
    QTest::newRow("query is not masked") << "AT+PSK\n" << false << "AT+PSK\n";
    QTest::newRow("answer of the psk query") << "+ok=2,secret\r\n" << true << "+ok=2,***\r\n";
    QTest::newRow("answer of another query") << "+ok=AIS-0001\r\n" << false << "+ok=AIS-0001\r\n";
    // The flag is false here, yet the echo on the same line already names the command, which is
    // enough to mask the answer after it.
    QTest::newRow("echo and answer on one line") << ">AT+PSK+ok=2,secret\r\n" << false << ">AT+PSK+ok=2,***\r\n";
    QTest::newRow("empty key") << "AT+PSK=2,\r\n" << false << "AT+PSK=2,\r\n";
    QTest::newRow("other commands") << "AT+APSSID=net\n" << false << "AT+APSSID=net\n";
}

void TestWiFi::masker()
{
    QFETCH(QString, line);
    QFETCH(bool, answersPsk);
    QFETCH(QString, masked);
    QCOMPARE(QString::fromStdString(CWiFiKeyMasker::maskLine(line.toStdString(), answersPsk)), masked);
}

void TestWiFi::maskStreamInEveryChunking_data()
{
    QTest::addColumn<QString>("text");
    // Ends without a line end, so the last piece may come out only with flush(). The sentences
    // around the commands must pass unchanged.
    QTest::newRow("echo and answer") << "$GPZDA,1\r\n>AT+PSK=2,secret\r\n+ok\r\n>AT+PSK\r\n+ok=2,secret\r\n$GPGGB";
    QTest::newRow("command text") << "AT+PSK=2,secret\nAT+PSK=secret\n$GPZDB,2";
    QTest::newRow("answer form with a mark") << ">AT+PSK\r\n>+ok=2,secret\r\n";
}

void TestWiFi::maskStreamInEveryChunking()
{
    QFETCH(QString, text);
    const std::string strText = text.toStdString();
    const std::string strExpected = CWiFiKeyMasker::maskText(strText);
    QVERIFY(strExpected.find("secret") == std::string::npos);
    std::vector<std::vector<std::string>> lstCuts;
    lstCuts.push_back({strText});
    std::vector<std::string> lstBytes;
    for (char c : strText)
        lstBytes.push_back(std::string(1, c));
    lstCuts.push_back(lstBytes);
    for (size_t u = 1; u < strText.size(); ++u)
        lstCuts.push_back({strText.substr(0, u), strText.substr(u)});
    for (const std::vector<std::string>& lst : lstCuts) {
        // A new masker for each cut, since it carries held text and a seen AT+PSK echo from one
        // chunk to the next.
        CWiFiLogMasker oStream;
        std::string strOut;
        for (const std::string& strChunk : lst) {
            const std::string strPart = oStream.feed(strChunk);
            // No shown part ever holds a piece of the key.
            QVERIFY2(strPart.find("cret") == std::string::npos && strPart.find("secr") == std::string::npos,
                     strPart.c_str());
            strOut += strPart;
        }
        strOut += oStream.flush();
        // Also catches what the search for "secr" and "cret" is too coarse for: a shown "se" would
        // be left over in the joined text and make it differ from the reference.
        QCOMPARE(QString::fromStdString(strOut), QString::fromStdString(strExpected));
    }
}

void TestWiFi::maskStreamOverlongLine()
{
    // A line too long to be held back whole, with the key at its end, cut anywhere.
    const std::string strText = std::string(CWiFiLogMasker::kMaxTail - 4, 'x') + "AT+PSK=2,secret\r\nnext\r\n";
    // The filler and "AT+P" together are kMaxTail characters long, so that limit falls inside the
    // command name, before the key. The masker still has to know the command when the key comes.
    for (size_t u = 1; u < strText.size(); ++u) {
        CWiFiLogMasker oStream;
        std::string strOut;
        for (const std::string& strChunk : {strText.substr(0, u), strText.substr(u)}) {
            const std::string strPart = oStream.feed(strChunk);
            QVERIFY2(strPart.find("cret") == std::string::npos && strPart.find("secr") == std::string::npos,
                     qPrintable(QString("split at %1: %2").arg(u).arg(QString::fromStdString(strPart))));
            strOut += strPart;
        }
        // How much of the long line is shown is left open, so only the end is compared: the line
        // after it must come out whole. The size is tested first because size() - 6 would wrap on
        // a shorter text.
        QVERIFY2(strOut.size() >= 6 && strOut.compare(strOut.size() - 6, 6, "next\r\n") == 0,
                 qPrintable(QString("split at %1").arg(u)));
    }
}

void TestWiFi::findCommandWholeName_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("command");
    // SYSIPSET and SYSIP, the three names ending in APPLY, and STALINK and STA contain one
    // another, so a plain search for a name would find the wrong one. A match needs the whole name
    // after "AT+".
    QTest::newRow("SYSIPSET") << ">AT+SYSIPSET" << int(WIFI_AT_SYSIPSET);
    QTest::newRow("SYSIP") << ">AT+SYSIP" << int(WIFI_AT_SYSIP);
    QTest::newRow("WAPPLY") << ">AT+WAPPLY" << int(WIFI_AT_WAPPLY);
    QTest::newRow("APPLY") << ">AT+APPLY" << int(WIFI_AT_APPLY);
    QTest::newRow("SYSAPPLY") << ">AT+SYSAPPLY" << int(WIFI_AT_SYSAPPLY);
    QTest::newRow("STA") << ">AT+STA\r\n" << int(WIFI_AT_STA);
    QTest::newRow("STALINK echo") << ">AT+STALINK\r\n" << int(WIFI_AT_STALINK);
    QTest::newRow("STALINK with parameter") << "AT+STALINK=1" << int(WIFI_AT_STALINK);
    QTest::newRow("echo and answer on one line") << ">AT+STALINK+ok=1" << int(WIFI_AT_STALINK);
    QTest::newRow("relayed echo") << "[WIFI] >AT+PSK" << int(WIFI_AT_PSK);
    // The first command decides; "AT+VER" is part of the key here and must not be taken for the
    // command.
    QTest::newRow("key in the parameter") << "AT+PSK=2,AT+VER" << int(WIFI_AT_PSK);
    // Begins with the known name SYSIP but goes on, so it is unknown and not SYSIP.
    QTest::newRow("longer unknown name") << ">AT+SYSIPX" << -1;
    QTest::newRow("unknown") << ">AT+NOPE" << -1;
    QTest::newRow("exit") << "[WIFI] >AT+EXIT" << -1;
}

void TestWiFi::findCommandWholeName()
{
    QFETCH(QString, text);
    QFETCH(int, command);
    QCOMPARE(CKXWiFi::findCommand(text.toStdString()), command);
    QCOMPARE(QString::fromStdString(WiFiATCmdTable.strRespOk), QString("+ok"));
    QCOMPARE(QString::fromStdString(WiFiATCmdTable.strRespErr), QString("+err"));
}

void TestWiFi::staLinkEchoIsNotSta()
{
    // The echo of AT+STALINK resynchronises on STALINK: the unanswered AT+STA before it is
    // dropped, so a bare "+err" after the STALINK answer is logged with the next command.
    CWiFiConfig oConfig;
    // Queues three commands as sent. The STALINK echo and its "+ok" use up the second, which
    // leaves AT+VER as the one that the stray "+err" is put down to.
    for (const char* pCmd : {"AT+STA", "AT+STALINK", "AT+VER"})
        oConfig.notePendingCommand(pCmd);
    feed(oConfig, {">AT+STALINK\r\n+ok\r\n", "+err\r\n"});
    QCOMPARE(TestLog::count("+err answers AT+VER"), 1);
    QCOMPARE(TestLog::count("+err answers AT+STALINK"), 0);
}

void TestWiFi::queryDataReady()
{
    CWiFiConfig oConfig;
    std::vector<std::string> lst = moduleWrites();
    // Cuts off everything from index 9 on, the VER answer and the setup and apply writes, so one
    // missing answer is enough to keep the data from being ready.
    lst.resize(9);   // the answers of VER missing
    feed(oConfig, lst);
    QVERIFY(!oConfig.isQueryDataReady());
    feed(oConfig, {">AT+VER\r\n+ok=x\r\n"});
    QVERIFY(oConfig.isQueryDataReady());
}

namespace {

// The texts of the lines a text holds, cut by the one cutter.
QStringList lineTexts(const std::vector<std::string>& lstChunks, bool bFinish)
{
    COMM::CLineCutter oCutter;
    for (const std::string& s : lstChunks)
        oCutter.append(s);
    if (bFinish)
        oCutter.finish();
    QStringList lst;
    std::string strLine;
    // A line comes with its line end, which is cut off here. If it has none, find_first_of() gives
    // npos and substr() keeps the whole line.
    while (oCutter.nextLine(&strLine))
        lst << QString::fromStdString(strLine.substr(0, strLine.find_first_of("\r\n")));
    return lst;
}

} // namespace

void TestWiFi::sameLinesOnEveryRoad_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("lines");
    QTest::newRow("mixed line ends") << "A\r\nB\nC\rD\r\n" << QStringList{"A", "B", "C", "D"};
    // Empty lines are not handed out, so a run of line ends counts as one. That is also why the
    // split in the test skips empty parts.
    QTest::newRow("empty lines") << "\r\nA\r\n\r\n\nB\n\n" << QStringList{"A", "B"};
    QTest::newRow("CR before CR LF") << "A\r\r\nB\r\n" << QStringList{"A", "B"};
    QTest::newRow("answers") << ">AT+VER\r\n+ok=1\r\n[WIFI] >AT+EXIT\r\n"
                             << QStringList{">AT+VER", "+ok=1", "[WIFI] >AT+EXIT"};
}

// The same chunkings fed to every user of the cutter give the same lines: the cutter itself,
// the masking state's lines for the parser and its log text, and the masker of whole texts.
void TestWiFi::sameLinesOnEveryRoad()
{
    QFETCH(QString, text);
    QFETCH(QStringList, lines);
    const std::string strText = text.toStdString();
    QCOMPARE(QString::fromStdString(CWiFiKeyMasker::maskText(strText)).split(QRegularExpression("[\r\n]+"),
                                                                               Qt::SkipEmptyParts),
             lines);
    std::vector<std::vector<std::string>> lstCuts{{strText}};
    std::vector<std::string> lstBytes;
    for (char c : strText)
        lstBytes.push_back(std::string(1, c));
    lstCuts.push_back(lstBytes);
    for (size_t u = 1; u < strText.size(); ++u)
        lstCuts.push_back({strText.substr(0, u), strText.substr(u)});
    for (const std::vector<std::string>& lstChunks : lstCuts) {
        QCOMPARE(lineTexts(lstChunks, true), lines);
        CWiFiLogMasker oMasker;
        QStringList lstHanded;
        std::string strLog;
        // The callback for a pending key query is left empty, as no row has a key in it. The
        // lambda gets the lines meant for the parser, while the return value is the log text; both
        // have to give the same lines.
        for (const std::string& strChunk : lstChunks)
            strLog += oMasker.feed(strChunk, CWiFiLogMasker::PskPendingFn(), [&](const std::string& strLine) {
                lstHanded << QString::fromStdString(strLine.substr(0, strLine.find_first_of("\r\n")));
            });
        strLog += oMasker.flush();
        QCOMPARE(lstHanded, lines);
        // The log text is cut again by the same cutter, which shows that masking and holding back
        // have neither joined nor torn lines.
        QCOMPARE(lineTexts({strLog}, true), lines);
    }
}

void TestWiFi::quietMarkEndsTheHeldCr()
{
    // A module that ends its lines with a lone CR: the answer is parsed as soon as it came,
    // its log text (it may hold a key) follows with the link's quiet mark, an empty chunk.
    CWiFiConfig oConfig;
    SFeedResult oRes = feed(oConfig, {">AT+PSK\r+ok=2,sea12345\r"});
    QCOMPARE(QString(oConfig.copyWiFiData().sAp.cKey), QString("sea12345"));
    // The second line is parsed but not yet shown: its CR ended the chunk, and an LF belonging to
    // it could still follow.
    QCOMPARE(QString::fromStdString(oRes.strLog), QString(">AT+PSK\r"));
    const CWiFiConfig::SChunkResult oQuiet = oConfig.rxChunk("", 0);
    QCOMPARE(QString::fromStdString(oQuiet.strLogText), QString("+ok=2,***\r"));
    // A late LF adds nothing, and the answer is not parsed twice.
    oConfig.clearRespStatus();
    // The flags were cleared just before, so a second parse of the answer would show up as a newly
    // set one.
    oRes = feed(oConfig, {"\n"});
    QCOMPARE(QString::fromStdString(oRes.strLog), QString());
    QVERIFY(!oConfig.copyRespStatus().bAnswered[WIFI_AT_PSK]);
    // The same on the line road.
    CWiFiConfig oLines;
    // This object has seen no echo of AT+PSK, and the answer is still expected masked. The first
    // call shows nothing, the empty chunk then releases the line.
    QCOMPARE(QString::fromStdString(oLines.lineChunkLogText("+ok=2,sea12345\r")), QString());
    QCOMPARE(QString::fromStdString(oLines.lineChunkLogText("")), QString("+ok=2,***\r"));
}

// Runs the tests with a QCoreApplication, so no display is needed. The moc file is included below
// because the Q_OBJECT class is defined in this source file.
QTEST_GUILESS_MAIN(TestWiFi)
#include "tst_wifi.moc"
