// The simulated transponder seen from the port, byte for byte, the way the configurator
// will see it.
#include "AisCheckDecoder.h"
#include "SimPortClient.h"

#include "tools/simtransponder/SimAisEncoder.h"
#include "tools/simtransponder/SimAisTraffic.h"
#include "tools/simtransponder/SimNmeaText.h"
#include "tools/simtransponder/SimTransponder.h"

#include <QSerialPort>
#include <QtTest>

#include <algorithm>
#include <csignal>
#include <map>
#include <memory>

using namespace Sim;

namespace {
bool StartsWith(const std::string& s, const char* p) { return s.rfind(p, 0) == 0; }

int Commas(const std::string& s) { return static_cast<int>(std::count(s.begin(), s.end(), ',')); }

std::string Body(const std::string& strLine) { return StripChecksum(strLine); }

std::vector<std::string> WithPrefix(const std::vector<std::string>& v, const char* p)
{
    std::vector<std::string> vOut;
    for (const std::string& s : v)
        if (StartsWith(s, p)) vOut.push_back(s);
    return vOut;
}

bool Contains(const std::vector<std::string>& v, const std::string& strText)
{
    for (const std::string& s : v)
        if (s.find(strText) != std::string::npos) return true;
    return false;
}

// The length a line would have once every empty field holds one blank.
size_t PaddedLength(const std::string& strLine)
{
    std::string strText = strLine;
    while (!strText.empty() && (strText.back() == '\n' || strText.back() == '\r')) strText.pop_back();
    // For '$X,,1,*00' the nine characters become eleven: one blank between the first two commas
    // and one before the '*'. A comma that ends the text is not counted.
    size_t uLen = strText.size();
    for (size_t i = 0; i + 1 < strText.size(); ++i)
        if (strText[i] == ',' && (strText[i + 1] == ',' || strText[i + 1] == '*')) ++uLen;
    return uLen;
}

// Measured between the moments the reads returned, not the writes; a must be the earlier chunk, or
// the result is negative.
long long MsBetween(const SReadChunk& a, const SReadChunk& b)
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(b.tWhen - a.tWhen).count();
}
} // namespace

// Typical slots start a simulator in poSim, exchange bytes with it over the pty and compare them
// with literal text or with the simulator's own state, log and counters. startSim covers the usual
// case; a slot that needs a QSerialPort, a symbolic link or a port left unopened sets poSim up
// itself. QVERIFY and QCOMPARE return only from the function they stand in, so when a check in a
// helper fails, the calling slot still runs on.
class TstSimTransponder : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<CSimTransponder> poSim;
    CSimPortClient oPort;

    // The simulator starts first, since the port to open is the one it creates. The drain then
    // takes 50 ms and removes whatever was already sent, including half a line, so that earlier
    // output is not taken for an answer.
    void startSim(const SSimOptions& oOptions)
    {
        poSim.reset(new CSimTransponder(oOptions));
        std::string strError;
        QVERIFY2(poSim->start(&strError), strError.c_str());
        QVERIFY(oPort.open(poSim->portPath()));
        oPort.drain(50);
    }

    // readUntil returns as soon as the slice with the end marker is read, and its list then ends
    // with that line. With the marker suppressed, the call takes the full 1500 ms and returns
    // whatever lines arrived.
    std::vector<std::string> report()
    {
        oPort.sendSentence("$PTST,,,,,16");
        return oPort.readUntil("[SYSTEM DATA END]", 1500);
    }

    // The whole answer must come in one read and nothing else with it, so a stream sentence
    // arriving in between would fail the check as well.
    void enterWiFi()
    {
        oPort.send("$PDBG,163,1,,,,,,*14\r\n");
        const std::vector<SReadChunk> v = oPort.readChunksUntilIdle(400, 150);
        QCOMPARE(v.size(), size_t(1));
        QCOMPARE(v[0].strData, std::string("+ok\r\n"));
    }

    // Commands end in a bare LF, and the answer is returned as separate reads, because the Wi-Fi
    // slots check how it was split as well as what it says.
    std::vector<SReadChunk> at(const std::string& strCmd, int iMs = 400)
    {
        oPort.send(strCmd + "\n");
        return oPort.readChunksUntilIdle(iMs, 250);
    }

private slots:
    // QtTest runs this after every slot and data row, failed ones included. The client lets go of
    // the port before the simulator is destroyed.
    void cleanup()
    {
        oPort.close();
        poSim.reset();
    }

    void lineBaudRateIsTheRateThePortWasOpenedAt_data()
    {
        QTest::addColumn<int>("iBaud");
        QTest::newRow("1200") << 1200;
        QTest::newRow("9600") << 9600;
        QTest::newRow("38400") << 38400;
        QTest::newRow("115200") << 115200;
    }

    void lineBaudRateIsTheRateThePortWasOpenedAt()
    {
        QFETCH(int, iBaud);
        // CSimPortClient never sets a speed, so this slot uses QSerialPort and does without
        // startSim; the simulator has to learn the rate from the port settings alone.
        poSim.reset(new CSimTransponder(QuietSimOptions()));
        std::string strError;
        QVERIFY2(poSim->start(&strError), strError.c_str());
        QSerialPort oSerial(QString::fromStdString(poSim->portPath()));
        oSerial.setBaudRate(iBaud);
        QVERIFY(oSerial.open(QIODevice::ReadWrite));
        QCOMPARE(poSim->lineBaudRate(), iBaud);
        oSerial.close();
        poSim->unplug();
        QCOMPARE(poSim->lineBaudRate(), 0);
    }

    void sentencesCarryTheExpectedChecksums_data()
    {
        QTest::addColumn<QString>("body");
        QTest::addColumn<QString>("sentence");
        QTest::newRow("8117 query") << "$PZEK,Q,CFG,8117,,," << "$PZEK,Q,CFG,8117,,,*18";
        QTest::newRow("108 query") << "$PZEK,Q,CFG,108,,," << "$PZEK,Q,CFG,108,,,*2E";
        QTest::newRow("183 query") << "$PZEK,Q,CFG,183,,," << "$PZEK,Q,CFG,183,,,*2D";
        QTest::newRow("port test") << "$PTST,,,,,16" << "$PTST,,,,,16*28";
        // On and off differ only in the last digit, '0' (0x30) against '1' (0x31), so the XOR
        // differs only in its lowest bit: 3A and 3B.
        QTest::newRow("ALR on") << "$PZEK,C,CFG,108,6,0," << "$PZEK,C,CFG,108,6,0,*3A";
        QTest::newRow("ALR off") << "$PZEK,C,CFG,108,6,1," << "$PZEK,C,CFG,108,6,1,*3B";
        QTest::newRow("status reply") << "$PZEK,R,CFG,8117,1234,1000,4" << "$PZEK,R,CFG,8117,1234,1000,4*2A";
        QTest::newRow("Wi-Fi on") << "$PDBG,163,1,,,,,," << "$PDBG,163,1,,,,,,*14";
        QTest::newRow("Wi-Fi off") << "$PDBG,163,0,,,,,," << "$PDBG,163,0,,,,,,*15";
        QTest::newRow("no-fix GSA") << "$GPGSA,A,1,,,,,,,,,,,,,,," << "$GPGSA,A,1,,,,,,,,,,,,,,,*1E";
    }
    void sentencesCarryTheExpectedChecksums()
    {
        QFETCH(QString, body);
        QFETCH(QString, sentence);
        QCOMPARE(QString::fromStdString(FinishSentence(body.toStdString())), sentence + "\r\n");
        QVERIFY(HasValidChecksum(sentence.toStdString()));
        // Overwrites the last checksum digit with '0'. No row has a checksum ending in 0; one that
        // did would stay valid here and fail the slot.
        QVERIFY(!HasValidChecksum(sentence.toStdString().substr(0, sentence.size() - 1) + "0"));
    }

    void repliesToConfigurationQueries_data()
    {
        QTest::addColumn<QString>("query");
        QTest::addColumn<QStringList>("replies");
        QTest::newRow("8117") << "$PZEK,Q,CFG,8117,,," << QStringList{"$PZEK,R,CFG,8117,1234,1000,4*2A\r\n"};
        QTest::newRow("108") << "$PZEK,Q,CFG,108,,," << QStringList{"$PZEK,R,CFG,108,6,0,*2B\r\n"};
        QTest::newRow("183") << "$PZEK,Q,CFG,183,,,"
                             << QStringList{"$PZEK,R,CFG,183,10,2,*1D\r\n", "$PZEK,R,CFG,183,11,2,*1C\r\n",
                                            "$PZEK,R,CFG,183,20,5,*19\r\n", "$PZEK,R,CFG,183,21,6,*1B\r\n"};
        QTest::newRow("unknown item") << "$PZEK,Q,CFG,999,,," << QStringList{};
    }
    void repliesToConfigurationQueries()
    {
        QFETCH(QString, query);
        QFETCH(QStringList, replies);
        startSim(QuietSimOptions());
        oPort.sendSentence(query.toStdString());
        QStringList got;
        // Everything that arrives within 400 ms is compared, so an extra or reordered line fails
        // as surely as a missing one.
        for (const std::string& s : oPort.readLines(400)) got << QString::fromStdString(s);
        QCOMPARE(got, replies);
        for (const std::string& s : poSim->receivedLines()) QVERIFY(s.size() > 2);
    }

    void reportHoldsEveryKeyInOrder_data()
    {
        QTest::addColumn<bool>("hasMmsi");
        QTest::addColumn<bool>("hasWiFi");
        QTest::newRow("programmed, Wi-Fi") << true << true;
        QTest::newRow("no MMSI") << false << true;
        QTest::newRow("no Wi-Fi module") << true << false;
    }
    void reportHoldsEveryKeyInOrder()
    {
        QFETCH(bool, hasMmsi);
        QFETCH(bool, hasWiFi);
        SSimOptions o = QuietSimOptions();
        if (!hasMmsi) o.oDevice.uMmsi = 0;
        if (!hasWiFi) o.oDevice.iWiFiModule = 0;
        startSim(o);
        const auto tStart = std::chrono::steady_clock::now();
        const std::vector<std::string> v = report();
        QVERIFY(std::chrono::steady_clock::now() - tStart < std::chrono::seconds(1));
        QVERIFY(!v.empty());
        QCOMPARE(v.back(), std::string("[SYSTEM DATA END]\r\n"));
        const std::vector<std::string> vKeys = {"MMSI:(", "Name:(", "Call Sign:(", "Ship Cargo Type:(", "S/N:(",
                                                "Firmware:", "DSC Monitor:(", "[FwVersion]=", "[WiFiModule]=",
                                                "[GPS_OnOff]=", "[MultipleBaudRate]=", "[GPS_RI]=",
                                                "[GPS_NAV5_dynModel]=", "[SYSTEM DATA END]"};
        size_t uKey = 0;
        for (const std::string& s : v) {
            QVERIFY2(s.size() >= 2 && s.substr(s.size() - 2) == "\r\n", s.c_str());
            // The report is plain text on a port that also carries sentences and Wi-Fi answers, so
            // no line of it may begin like either of them.
            QVERIFY(!StartsWith(s, "$") && !StartsWith(s, "!") && !StartsWith(s, "+ok") && !StartsWith(s, "+err") &&
                    !StartsWith(s, ">+"));
            // uKey moves on only when a line starts with the next key in the list. Other lines may
            // stand between, but a key that is missing or out of order stops the count there, and
            // the comparison after the loop fails.
            if (uKey < vKeys.size() && StartsWith(s, vKeys[uKey].c_str())) ++uKey;
        }
        QCOMPARE(uKey, vKeys.size());
        QVERIFY(Contains(v, hasMmsi ? "MMSI:(211555001)\r\n" : "MMSI:()\r\n"));
        QVERIFY(Contains(v, hasWiFi ? "[WiFiModule]=2\r\n" : "[WiFiModule]=0\r\n"));
        QVERIFY(Contains(v, "Call Sign:(DK7QX)\r\n"));
        QVERIFY(Contains(v, "Ship Cargo Type:(37) A:(8) B:(4) C:(2) D:(2)\r\n"));
        QVERIFY(Contains(v, "S/N:(VS0004711)\r\n"));
        // Every full query gets the whole report again.
        QVERIFY(Contains(report(), "[SYSTEM DATA END]"));
        QCOMPARE(poSim->reportsSent(), 2);
    }

    void programDeviceChangesTheNextAnswers_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("query");
        QTest::addColumn<QStringList>("expected");
        // Characters with a meaning in the sentence travel as '^' and two hex digits: ^2C is a
        // comma, so DL^2C42 comes back as DL,42, and ^5E is the '^' itself. The four sizes 12, 3,
        // 4, 1 become A, B, C and D.
        QTest::newRow("static data, escaped") << "$ECSSD,DL^2C42,SEA ^5EWOLF^21 ^2A^24^7E^5C,12,3,4,1,,"
                                              << "$PTST,,,,,16"
                                              << QStringList{"Call Sign:(DL,42)\r\n", "Name:(SEA ^WOLF! *$~\\)\r\n",
                                                             "Ship Cargo Type:(37) A:(12) B:(3) C:(4) D:(1)\r\n"};
        QTest::newRow("empty name") << "$ECSSD,,,0,0,0,0,," << "$PTST,,,,,16"
                                    << QStringList{"Call Sign:()\r\n", "Name:()\r\n"};
        QTest::newRow("voyage data") << "$ECVSD,52,,,,,,,," << "$PTST,,,,,16" << QStringList{"Ship Cargo Type:(52)"};
        // Numbers and values alternate: 101,0 turns the GPS off, 51,0 sets GPS_RI and 703,5 sets
        // GPS_NAV5_dynModel. 50 works in reverse, since 50,1 gives DSC Monitor 0.
        QTest::newRow("GPS off, DSC off") << "$PDBG,101,0,50,1,51,0,703,5," << "$PTST,,,,,16"
                                          << QStringList{"DSC Monitor:(0)\r\n", "[GPS_OnOff]=0\r\n", "[GPS_RI]=0\r\n",
                                                         "[GPS_NAV5_dynModel]=5\r\n"};
        QTest::newRow("GPS rate") << "$PDBG,101,1,50,0,51,5,703,4," << "$PTST,,,,,16"
                                  << QStringList{"[GPS_OnOff]=1\r\n", "[GPS_RI]=5\r\n"};
        // 42 and 40 set the codes reported for items 10 and 11; 39 and 38 set those for 20 and 21.
        // The expected texts stop before the checksum, since Contains looks for a part of a line.
        QTest::newRow("baud codes") << "$PDBG,42,5,40,6,39,2,38,2," << "$PZEK,Q,CFG,183,,,"
                                    << QStringList{"$PZEK,R,CFG,183,10,5,", "$PZEK,R,CFG,183,11,6,",
                                                   "$PZEK,R,CFG,183,20,2,", "$PZEK,R,CFG,183,21,2,"};
        QTest::newRow("ALR off") << "$PZEK,C,CFG,108,6,1," << "$PZEK,Q,CFG,108,,," << QStringList{"$PZEK,R,CFG,108,6,1,*2A"};
        // The simulator starts with an MMSI here, so the new one must not replace it;
        // mmsiIsAcceptedOnlyWhileUnset covers the other case.
        QTest::newRow("MMSI kept once programmed") << "$PMID,244123456," << "$PTST,,,,,16"
                                                   << QStringList{"MMSI:(211555001)\r\n"};
    }
    void programDeviceChangesTheNextAnswers()
    {
        QFETCH(QString, command);
        QFETCH(QString, query);
        QFETCH(QStringList, expected);
        startSim(QuietSimOptions());
        oPort.sendSentence(command.toStdString());
        // Leaves the simulator time to take the command in before it is asked about the result.
        QThread::msleep(150);
        oPort.sendSentence(query.toStdString());
        const std::vector<std::string> v = oPort.readLines(600);
        for (const QString& e : expected) QVERIFY2(Contains(v, e.toStdString()), qPrintable(e));
    }

    void mmsiIsAcceptedOnlyWhileUnset()
    {
        SSimOptions o = QuietSimOptions();
        o.oDevice.uMmsi = 0;
        startSim(o);
        oPort.sendSentence("$PMID,244123456,");
        QThread::msleep(120);
        // The first number was accepted because the MMSI was 0; now that one is stored, the second
        // must be ignored.
        oPort.sendSentence("$PMID,244999999,");
        QThread::msleep(120);
        QVERIFY(Contains(report(), "MMSI:(244123456)\r\n"));
        QCOMPARE(poSim->deviceState().uMmsi, 244123456u);
    }

    void brokenSentencesChangeNothing_data()
    {
        QTest::addColumn<QString>("line");
        QTest::newRow("bad checksum") << "$ECVSD,52,,,,,,,,*00\r\n";
        QTest::newRow("lower-case checksum") << "$ECVSD,60,,,,,,,,*6e\r\n";
        QTest::newRow("no checksum") << "$ECVSD,52,,,,,,,,\r\n";
        QTest::newRow("typed text") << "hello device\r\n";
    }
    void brokenSentencesChangeNothing()
    {
        QFETCH(QString, line);
        startSim(QuietSimOptions());
        // send() rather than sendSentence(), which would add a valid checksum to the broken line.
        oPort.send(line.toStdString());
        QThread::msleep(150);
        QVERIFY(Contains(report(), "Ship Cargo Type:(37)"));
        // Ignored input is still logged, first in the list and with the ending it was sent with.
        QCOMPARE(poSim->receivedLines().front(), line.toStdString());
    }

    void logsEveryLineWithItsEnding()
    {
        startSim(QuietSimOptions());
        // Mixes CR LF with bare LF, sentences with typed text and a Wi-Fi command outside Wi-Fi
        // mode, and ends with an empty line: each has to appear as its own entry, ending included.
        const std::vector<std::string> vSent = {"$PZEK,Q,CFG,8117,,,*18\r\n", "AT+VER\n", "typed\r\n", "$PDBG,163,0,,,,,,*15\n",
                                                "\r\n"};
        std::string strAll;
        for (const std::string& s : vSent) strAll += s;
        oPort.send(strAll.substr(0, 7)); // a line may arrive split over two writes
        QThread::msleep(50);
        oPort.send(strAll.substr(7));
        QVERIFY(poSim->waitForReceived("$PDBG,163,0", 1000));
        // The wait above can return on the fourth line already; the empty line behind it may come
        // a moment later, so the count is polled.
        QTRY_COMPARE(poSim->receivedLines().size(), vSent.size());
        QCOMPARE(poSim->receivedLines(), vSent);
        poSim->clearReceived();
        QCOMPARE(poSim->receivedCount(), size_t(0));
    }

    void endlessInputKeepsItsLogBounded()
    {
        // Twelve megabytes without a line feed: the transponder cuts them into long lines,
        // keeps only a bounded log of them and still answers what follows.
        startSim(QuietSimOptions());
        // 12u << 20 is 12,582,912 bytes, above the 8 MiB allowed below, so a log that kept
        // everything would fail.
        oPort.send(std::string(12u << 20, 'x'));
        oPort.send("\r\n");
        oPort.sendSentence("$PZEK,Q,CFG,108,,,");
        // The query is answered only after the whole flood before it has been read, hence the long
        // limit.
        QVERIFY(Contains(oPort.readUntil("$PZEK,R,CFG,108", 20000), "$PZEK,R,CFG,108,6,0,*2B"));
        size_t uLogged = 0;
        for (const std::string& s : poSim->receivedLines()) uLogged += s.size();
        QVERIFY2(uLogged <= (8u << 20), qPrintable(QString::number(uLogged)));
        QVERIFY(uLogged >= (4u << 20));
    }

    void faultKnobsBreakTheReplies_data()
    {
        QTest::addColumn<int>("knob");
        QTest::addColumn<QString>("expected");
        QTest::newRow("bad checksum") << 0 << "$PZEK,R,CFG,108,6,0,*2A\r\n";
        QTest::newRow("no checksum") << 1 << "$PZEK,R,CFG,108,6,0,\r\n";
        QTest::newRow("no sixth comma") << 2 << "$PZEK,R,CFG,108,6,0*";
        QTest::newRow("8117 non-digit") << 3 << "$PZEK,R,CFG,8117,1234,1000,4x*";
        QTest::newRow("8117 count above 10") << 4 << "$PZEK,R,CFG,8117,1234,1000,12*";
    }
    void faultKnobsBreakTheReplies()
    {
        QFETCH(int, knob);
        QFETCH(QString, expected);
        SSimOptions o = QuietSimOptions();
        SSimFaults& f = o.oFaults;
        f.bBadReplyChecksum = knob == 0;
        f.bNoReplyChecksum = knob == 1;
        f.bNoSixthComma = knob == 2;
        f.bBad8117Text = knob == 3;
        f.bHuge8117Count = knob == 4;
        startSim(o);
        // Knobs 3 and 4 are looked for in the 8117 status reply, so they need that query; the
        // others are shown on 108.
        oPort.sendSentence(knob >= 3 ? "$PZEK,Q,CFG,8117,,," : "$PZEK,Q,CFG,108,,,");
        const std::vector<std::string> v = oPort.readLines(400);
        QCOMPARE(v.size(), size_t(1));
        QVERIFY2(StartsWith(v[0], expected.toStdString().c_str()), v[0].c_str());
        // Without the comma after the last value, '$PZEK,R,CFG,108,6,0' holds five.
        if (knob == 2) QCOMPARE(Commas(v[0]), 5);
    }

    void reportFaults()
    {
        SSimOptions o = QuietSimOptions();
        o.oFaults.bNoReportEnd = true;
        startSim(o);
        std::vector<std::string> v = report();
        QVERIFY(Contains(v, "[GPS_NAV5_dynModel]=4"));
        QVERIFY(!Contains(v, "[SYSTEM DATA END]"));

        SSimFaults f;
        f.iReportDelayMs = 2300;
        // Replaces the whole set of faults, which also brings the end marker back.
        poSim->setFaults(f);
        oPort.sendSentence("$PTST,,,,,16");
        // 2000 of the 2300 ms pass in silence; the report is then due about 300 ms into the next
        // wait.
        QVERIFY(oPort.readLines(2000).empty());
        QVERIFY(Contains(oPort.readUntil("[SYSTEM DATA END]", 1500), "[SYSTEM DATA END]"));
    }

    void statusFollowsTheModel()
    {
        startSim(QuietSimOptions());
        SSimDeviceState s = poSim->deviceState();
        // Entries 1 to 4 are the four digits after 1234: 1000 turns into 0011, with entry 2 left
        // at 0.
        s.iStatus[1] = 0;
        s.iStatus[3] = 1;
        s.iStatus[4] = 1;
        poSim->setDeviceState(s);
        oPort.sendSentence("$PZEK,Q,CFG,8117,,,");
        const std::vector<std::string> v = oPort.readLines(400);
        QCOMPARE(v.size(), size_t(1));
        QCOMPARE(Body(v[0]), std::string("$PZEK,R,CFG,8117,1234,0011,4"));
        QVERIFY(HasValidChecksum(v[0].substr(0, v[0].size() - 2)));
    }

    void gnssCycleKeepsTheSentenceRules()
    {
        SSimOptions o = QuietSimOptions();
        o.bGnss = true;
        startSim(o);
        // 2600 ms covers at least two of the one-second cycles, which the position and gap checks
        // at the end need.
        const std::vector<SReadChunk> vChunks = oPort.readChunks(2600);
        QVERIFY(vChunks.size() >= 2);
        std::string strAll;
        for (const SReadChunk& c : vChunks) strAll += c.strData;
        QVERIFY(strAll.find('\0') == std::string::npos);
        // Commas allowed per sentence type. A GSV has three before its satellites and four for
        // each: one satellite gives 7, four give 19. GLL, RMC and VTG may come with or without
        // their last fields.
        const std::map<std::string, std::vector<int>> mCommas = {
            {"GGA", {14}}, {"GLL", {6, 7}}, {"RMC", {11, 12, 13}}, {"GSA", {17}}, {"GSV", {7, 11, 15, 19}},
            {"VTG", {8, 9}}, {"ZDA", {6}}, {"HDT", {2}}};
        std::vector<std::string> vGga;
        CSimPortClient oCut;
        size_t uStart = 0, uEnd;
        // Cuts the joined text instead of the chunks, so a line spread over two reads is checked
        // whole; a tail without LF is left out.
        while ((uEnd = strAll.find('\n', uStart)) != std::string::npos) {
            const std::string strLine = strAll.substr(uStart, uEnd + 1 - uStart);
            uStart = uEnd + 1;
            QVERIFY2(strLine.size() >= 2 && strLine[strLine.size() - 2] == '\r', strLine.c_str());
            QVERIFY2(HasValidChecksum(strLine.substr(0, strLine.size() - 2)), strLine.c_str());
            QVERIFY2(PaddedLength(strLine) <= 98, strLine.c_str());
            const std::string strType = strLine.substr(3, 3);
            auto it = mCommas.find(strType);
            QVERIFY2(it != mCommas.end(), strLine.c_str());
            const int iCommas = Commas(strLine);
            QVERIFY2(std::find(it->second.begin(), it->second.end(), iCommas) != it->second.end(), strLine.c_str());
            if (strType == "GGA") vGga.push_back(strLine);
            if (strType == "RMC") QVERIFY(strLine.find(",A,") != std::string::npos);
        }
        QVERIFY(vGga.size() >= 2);
        QVERIFY2(vGga[0].substr(17, 30) != vGga[1].substr(17, 30), "the own position moves");
        if (vChunks.size() >= 2) {
            // A gap near one second between the first two reads shows that each cycle goes out in
            // one burst, not sentence by sentence.
            const long long llGap = MsBetween(vChunks[0], vChunks[1]);
            QVERIFY2(llGap > 700 && llGap < 1300, qPrintable(QString::number(llGap)));
        }
    }

    void gnssFaultKnobs_data()
    {
        QTest::addColumn<int>("knob");
        QTest::newRow("blank HDOP") << 0;
        QTest::newRow("30 satellites") << 1;
        QTest::newRow("long line") << 2;
    }
    void gnssFaultKnobs()
    {
        QFETCH(int, knob);
        SSimOptions o = QuietSimOptions();
        o.bGnss = true;
        o.oFaults.bBlankHdopGsa = knob == 0;
        o.oFaults.bGsv30 = knob == 1;
        o.oFaults.bLongLineNoStar = knob == 2;
        startSim(o);
        const std::vector<std::string> v = oPort.readUntil("$HEHDT", 1500);
        if (knob == 0) QVERIFY(Contains(v, "$GPGSA,A,1,,,,,,,,,,,,,,,*1E\r\n"));
        if (knob == 1) {
            const std::vector<std::string> vGsv = WithPrefix(v, "$GPGSV");
            // Four satellites fit in a sentence, so 30 need eight: seven full ones and one with
            // two.
            QCOMPARE(vGsv.size(), size_t(8));
            QVERIFY(StartsWith(vGsv[0], "$GPGSV,8,1,30,"));
        }
        if (knob == 2) {
            // Read separately, since the long line need not have come before the HEHDT that ended
            // the first read.
            const std::vector<std::string> vLong = WithPrefix(oPort.readUntil("$PSIMX", 1500), "$PSIMX");
            QCOMPARE(vLong.size(), size_t(1));
            QCOMPARE(vLong[0].size(), size_t(200));
            QVERIFY(vLong[0].find('*') == std::string::npos);
        }
    }

    void checkDecoderReadsKnownSentences()
    {
        // Reference sentences from a third party, read with the test's own decoder.
        const CAisCheckDecoder o1("15M:Ih001Vo<6S0L<NE1hQHt0000");
        QCOMPARE(o1.u(0, 6), 1u);
        QCOMPARE(o1.u(8, 30), 366123456u);
        // Speed and course come in tenths, so 102 is 10.2 knots and the 450 below is 45.0 degrees.
        QCOMPARE(o1.u(50, 10), 102u);
        QVERIFY(qAbs(o1.lon(61) - -123.185333) < 1e-4);
        QVERIFY(qAbs(o1.lat(89) - 49.274167) < 1e-4);
        QCOMPARE(o1.u(116, 12), 450u);
        QCOMPARE(o1.u(128, 9), 44u);
        const CAisCheckDecoder o18("B39>K;h0@Mk6FD73;Bj`kwg5h000");
        QCOMPARE(o18.u(0, 6), 18u);
        QCOMPARE(o18.u(8, 30), 211000111u);
        QCOMPARE(o18.u(46, 10), 65u);
        QCOMPARE(o18.u(112, 12), 2700u);
        // 71 characters make 426 bits; the 2 fill bits come off the end, leaving the 424 of
        // message 5.
        const CAisCheckDecoder o5("55M:Ih02;=`1LAS7;?A<D61=18U@D000000000166@D884ofN?UPCPkmEQDP00000000000", 2);
        QCOMPARE(o5.bits(), 424);
        QCOMPARE(o5.u(8, 30), 366123456u);
        QCOMPARE(o5.text(70, 7), std::string("WDX1234"));
        QCOMPARE(o5.text(112, 20), std::string("SEA SPRITE"));
        QCOMPARE(o5.u(232, 8), 70u);
    }

    void encoderReproducesAKnownMessage()
    {
        SSimAisStatic o;
        o.uMmsi = 211000111;
        o.strName = "BLUE HERON";
        const std::vector<std::string> v = AisSentences(EncodeMsg24A(o), false, 'B', 0);
        QCOMPARE(v.size(), size_t(1));
        QCOMPARE(v[0], std::string("!AIVDM,1,1,,B,H39>K;h8iDF0PE8tp00000000000,0*3B\r\n"));
    }

    void encoderFieldsDecodeBack()
    {
        SSimAisPosition p;
        p.uMmsi = 244123456;
        // A southern latitude is negative, so the field's sign bit is exercised: -33.8915 * 600000
        // = -20334900.
        p.dLat = -33.8915;
        p.dLon = 151.2767;
        p.dSog = 14.3;
        p.dCog = 359.9;
        p.iHeading = 358;
        p.iSecond = 42;
        // '!AIVDM,1,1,,A,' is 14 characters long, and the 28 behind it carry the 168 bits of
        // message 1.
        const CAisCheckDecoder o1(Sim::AisSentences(EncodeMsg1(p), false, 'A', 0)[0].substr(14, 28));
        QCOMPARE(o1.u(8, 30), 244123456u);
        QVERIFY(qAbs(o1.lat(89) - p.dLat) < 1e-5);
        QVERIFY(qAbs(o1.lon(61) - p.dLon) < 1e-5);
        QCOMPARE(o1.u(50, 10), 143u);
        QCOMPARE(o1.u(116, 12), 3599u);
        QCOMPARE(o1.u(128, 9), 358u);
        QCOMPARE(o1.u(137, 6), 42u);
        // The position was given no rate of turn, and -128 is how the AIS standard says there is
        // none.
        QCOMPARE(o1.s(42, 8), -128);

        SSimAisStatic s;
        s.uMmsi = 244123456;
        s.strName = "WAVE RUNNER";
        s.strCallSign = "PD1234";
        s.iShipType = 36;
        s.iDimA = 9;
        s.iDimB = 3;
        s.iDimC = 2;
        s.iDimD = 1;
        const std::vector<std::string> v5 = AisSentences(EncodeMsg5(s), false, 'B', 7);
        QCOMPARE(v5.size(), size_t(2));
        QVERIFY(StartsWith(v5[0], "!AIVDM,2,1,7,B,"));
        QVERIFY(StartsWith(v5[1], "!AIVDM,2,2,7,B,"));
        const std::string p1 = SplitFields(v5[0])[5], p2 = SplitFields(v5[1])[5];
        // 424 bits need 71 characters of six bits each, which leaves the 2 fill bits announced in
        // the last sentence.
        QCOMPARE(p1.size() + p2.size(), size_t(71));
        // Body removes the checksum first; otherwise the last field would read '2*' and two more
        // digits.
        QCOMPARE(SplitFields(Body(v5[1]))[6], std::string("2"));
        // The payloads are joined before decoding because a field may straddle the cut between the
        // sentences.
        const CAisCheckDecoder o5(p1 + p2, 2);
        QCOMPARE(o5.text(70, 7), s.strCallSign);
        QCOMPARE(o5.text(112, 20), s.strName);
        QCOMPARE(o5.u(232, 8), 36u);
        QCOMPARE(o5.u(240, 9), 9u);
        QCOMPARE(o5.u(264, 6), 1u);

        // Message 24 comes in two parts told apart by the two bits at 38; 1 marks part B, which
        // carries type, call sign and sizes.
        const CAisCheckDecoder oB(SplitFields(AisSentences(EncodeMsg24B(s), true, 'A', 0)[0])[5]);
        QCOMPARE(oB.u(38, 2), 1u);
        QCOMPARE(oB.u(40, 8), 36u);
        QCOMPARE(oB.text(90, 7), s.strCallSign);
        QCOMPARE(oB.u(132, 9), 9u);
    }

    void aisStreamDecodesToTheModel()
    {
        SSimOptions o = QuietSimOptions();
        o.bAisTargets = true;
        o.iTargetPeriodMs = 900;
        o.iOwnVdoPeriodMs = 700;
        startSim(o);
        // Built from the same start position as the simulator, so its targets serve as the
        // expected values, looked up by MMSI.
        const CSimAisTraffic oExpected(o.dOwnLat, o.dOwnLon);
        std::map<unsigned, const SSimTarget*> mTargets;
        for (const SSimTarget& t : oExpected.targets()) mTargets[t.oStatic.uMmsi] = &t;

        const std::vector<std::string> v = oPort.readLines(3200);
        std::map<unsigned, int> mPositions;
        int iOwn = 0, iStatic = 0;
        std::string strPending;
        for (const std::string& strLine : v) {
            QVERIFY2(HasValidChecksum(strLine.substr(0, strLine.size() - 2)), strLine.c_str());
            QCOMPARE(Commas(strLine), 6);
            const std::vector<std::string> f = SplitFields(Body(strLine));
            QVERIFY(f[0] == "!AIVDM" || f[0] == "!AIVDO");
            QVERIFY(f[4] == "A" || f[4] == "B");
            QVERIFY(!f[6].empty() && f[6][0] >= '0' && f[6][0] <= '5');
            QVERIFY(f[5].size() <= (f[3].empty() ? 62u : 63u));
            // There is one buffer for all messages, so the sentences of a message must follow each
            // other directly, or the joined payload is wrong.
            strPending += f[5];
            if (f[1] != f[2]) continue;
            // The fill count comes from the last sentence, since the padding sits at the end of
            // the joined payload.
            const CAisCheckDecoder d(strPending, std::atoi(f[6].c_str()));
            strPending.clear();
            const unsigned uType = d.u(0, 6), uMmsi = d.u(8, 30);
            if (f[0] == "!AIVDO") {
                QCOMPARE(uType, 18u);
                QCOMPARE(uMmsi, 211555001u);
                // Message 18 keeps latitude and longitude at bits 85 and 57, four earlier than
                // message 1 with 89 and 61.
                QVERIFY(qAbs(d.lat(85) - o.dOwnLat) < 0.01);
                QVERIFY(qAbs(d.lon(57) - o.dOwnLon) < 0.01);
                ++iOwn;
                continue;
            }
            QVERIFY2(mTargets.count(uMmsi), qPrintable(QString::number(uMmsi)));
            const SSimTarget& t = *mTargets[uMmsi];
            if (uType == 1 || uType == 18) {
                QCOMPARE(uType, t.bClassB ? 18u : 1u);
                const double dLat = uType == 1 ? d.lat(89) : d.lat(85);
                QVERIFY(qAbs(dLat - t.dLat) < 0.01);
                ++mPositions[uMmsi];
            } else if (uType == 5) {
                QCOMPARE(d.bits(), 424);
                QCOMPARE(d.text(112, 20), t.oStatic.strName);
                QCOMPARE(d.text(70, 7), t.oStatic.strCallSign);
                QCOMPARE(d.u(232, 8), static_cast<uint32_t>(t.oStatic.iShipType));
                ++iStatic;
            } else {
                QCOMPARE(uType, 24u);
                QVERIFY(t.bClassB);
                // Part A carries the name and part B the call sign, so the two bits decide which
                // text is compared.
                if (d.u(38, 2) == 0) QCOMPARE(d.text(40, 20), t.oStatic.strName);
                else QCOMPARE(d.text(90, 7), t.oStatic.strCallSign);
                ++iStatic;
            }
        }
        QVERIFY(iOwn >= 3);
        QCOMPARE(mPositions.size(), mTargets.size());
        QVERIFY(iStatic >= 2);
    }

    void wifiQueryAnswersInOneWrite_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("answer");
        // A query is answered with '>' and the command, then '+ok=' and the value. Refusals come
        // as a bare '+err' without the echo, as in the last row.
        QTest::newRow("WLANEN") << "AT+WLANEN" << ">AT+WLANEN\r\n+ok=1\r\n";
        QTest::newRow("OPMODE") << "AT+OPMODE" << ">AT+OPMODE\r\n+ok=0\r\n";
        QTest::newRow("APSSID") << "AT+APSSID" << ">AT+APSSID\r\n+ok=SIMAIS-0001\r\n";
        QTest::newRow("SECMODE") << "AT+SECMODE" << ">AT+SECMODE\r\n+ok=NONE\r\n";
        QTest::newRow("PSK") << "AT+PSK" << ">AT+PSK\r\n+ok=2,tide4321harbour\r\n";
        QTest::newRow("SYSIPSET") << "AT+SYSIPSET" << ">AT+SYSIPSET\r\n+ok=192.168.4.1,255.255.255.0\r\n";
        QTest::newRow("TCPPORT") << "AT+TCPPORT" << ">AT+TCPPORT\r\n+ok=2000\r\n";
        QTest::newRow("APCHAN") << "AT+APCHAN" << ">AT+APCHAN\r\n+ok=0\r\n";
        QTest::newRow("VER") << "AT+VER" << ">AT+VER\r\n+ok=WM-1.0.3-SIM\r\n";
        QTest::newRow("unknown") << "AT+STA" << "+err\r\n";
    }
    void wifiQueryAnswersInOneWrite()
    {
        QFETCH(QString, command);
        QFETCH(QString, answer);
        startSim(QuietSimOptions());
        enterWiFi();
        const std::vector<SReadChunk> v = at(command.toStdString());
        QCOMPARE(v.size(), size_t(1));
        QCOMPARE(QString::fromStdString(v[0].strData), answer);
    }

    void wifiModeSilencesTheStream()
    {
        SSimOptions o = QuietSimOptions();
        o.bGnss = true;
        o.bAisTargets = true;
        o.iOwnVdoPeriodMs = 500;
        startSim(o);
        // Proves the stream was running; without this the silence checked next would mean nothing.
        QVERIFY(!oPort.readChunks(1100).empty());
        enterWiFi();
        QVERIFY(poSim->inWiFiMode());
        QVERIFY2(oPort.readChunks(1300).empty(), "no output in Wi-Fi mode until a command arrives");

        SSimFaults f;
        f.bNmeaInWiFi = true;
        poSim->setFaults(f);
        QVERIFY(!oPort.readChunks(1100).empty());
    }

    void wifiSettingsWaitForApply()
    {
        startSim(QuietSimOptions());
        enterWiFi();
        const std::vector<std::string> vSetup = {"AT+APSSID=HARBOUR NET", "AT+APCHAN=6", "AT+SYSIPSET=10.0.0.1,255.0.0.0",
                                                 "AT+TCPPORT=4001", "AT+SECMODE=WPA2-PSK", "AT+PSK=2,salty-dog-99"};
        for (const std::string& strCmd : vSetup) {
            const std::vector<SReadChunk> v = at(strCmd, 300);
            QCOMPARE(v.size(), size_t(1));
            // Setting a value returns the echo and a plain '+ok', without the value that a query
            // would add.
            QCOMPARE(v[0].strData, ">" + strCmd + "\r\n+ok\r\n");
        }
        // New values are only pending at this point: the active settings keep the old name until
        // an apply command.
        QCOMPARE(poSim->wifiSettings().strSsid, std::string("SIMAIS-0001"));
        QCOMPARE(poSim->wifiPendingSettings().strSsid, std::string("HARBOUR NET"));
        const std::vector<SReadChunk> vApply = at("AT+WAPPLY", 500);
        // WAPPLY is answered in two writes, the echo first and '+ok' at least 100 ms later, so a
        // reader must not take the echo alone for the full answer.
        QCOMPARE(vApply.size(), size_t(2));
        QCOMPARE(vApply[0].strData, std::string(">AT+WAPPLY\r\n"));
        QCOMPARE(vApply[1].strData, std::string("+ok\r\n"));
        QVERIFY(MsBetween(vApply[0], vApply[1]) >= 100);
        const SSimWiFiSettings s = poSim->wifiSettings();
        QCOMPARE(s.strSsid, std::string("HARBOUR NET"));
        QCOMPARE(s.iChannel, 6);
        QCOMPARE(s.strIp, std::string("10.0.0.1"));
        QCOMPARE(s.strMask, std::string("255.0.0.0"));
        QCOMPARE(s.iTcpPort, 4001);
        QCOMPARE(s.strSecMode, std::string("WPA2-PSK"));
        QCOMPARE(s.strKey, std::string("salty-dog-99"));
        QVERIFY(poSim->inWiFiMode()); // a re-query follows without leaving
        QCOMPARE(at("AT+APSSID")[0].strData, std::string(">AT+APSSID\r\n+ok=HARBOUR NET\r\n"));

        for (const char* pCmd : {"AT+WLANEN=0", "AT+DHCPCEN=0", "AT+DHCPDEN=0"})
            QCOMPARE(at(pCmd, 300)[0].strData, ">" + std::string(pCmd) + "\r\n+ok\r\n");
        QCOMPARE(at("AT+SYSAPPLY", 500).size(), size_t(2));
        QVERIFY(!poSim->wifiSettings().bWlanEnable);
        QVERIFY(!poSim->wifiSettings().bDhcpServer);
    }

    void wifiFactoryReset()
    {
        startSim(QuietSimOptions());
        SSimWiFiSettings s = poSim->wifiSettings();
        s.strSsid = "CHANGED";
        s.iTcpPort = 9;
        poSim->setWiFiSettings(s);
        enterWiFi();
        QCOMPARE(at("AT+FACTDEF", 300)[0].strData, std::string(">AT+FACTDEF\r\n+ok\r\n"));
        const std::vector<SReadChunk> v = at("AT+APPLY", 500);
        QCOMPARE(v.size(), size_t(2));
        // Here echo and '+ok' share one write, unlike WAPPLY; the second chunk is a free-text
        // notice.
        QCOMPARE(v[0].strData, std::string(">AT+APPLY\r\n+ok\r\n"));
        QVERIFY(v[1].strData.find("entering learning state") != std::string::npos);
        // The notice must not begin like an answer or a sentence, or a reader could take it for
        // one.
        for (const char* p : {"+ok", "+err", ">AT+", "$", "!"}) QVERIFY(!StartsWith(v[1].strData, p));
        QVERIFY(MsBetween(v[0], v[1]) >= 100);
        QCOMPARE(poSim->wifiSettings().strSsid, std::string("SIMAIS-0001"));
        QCOMPARE(poSim->wifiSettings().iTcpPort, 2000);
    }

    void wifiRefusals_data()
    {
        QTest::addColumn<QString>("command");
        QTest::newRow("SSID too long") << "AT+APSSID=" + QString(32, 'S');
        QTest::newRow("empty SSID") << "AT+APSSID=";
        QTest::newRow("bad address") << "AT+SYSIPSET=10.0.0.300,255.0.0.0";
        QTest::newRow("mask missing") << "AT+SYSIPSET=10.0.0.1";
        QTest::newRow("port not a number") << "AT+TCPPORT=http";
        QTest::newRow("unknown security") << "AT+SECMODE=WEP";
        QTest::newRow("key too long") << "AT+PSK=2," + QString(64, 'k');
        // A key containing '+ok' would make the echoed command look like an answer.
        QTest::newRow("key with answer marker") << "AT+PSK=2,ab+okcd";
        QTest::newRow("opmode out of range") << "AT+OPMODE=7";
        QTest::newRow("unknown command") << "AT+SCAN";
    }
    void wifiRefusals()
    {
        QFETCH(QString, command);
        startSim(QuietSimOptions());
        enterWiFi();
        const std::vector<SReadChunk> v = at(command.toStdString(), 300);
        QCOMPARE(v.size(), size_t(1));
        QCOMPARE(v[0].strData, std::string("+err\r\n"));
        // A refused value leaves nothing behind, which the pending name shows for the SSID rows.
        QCOMPARE(poSim->wifiPendingSettings().strSsid, std::string("SIMAIS-0001"));
    }

    void wifiAnswerFaultKnobs()
    {
        SSimOptions o = QuietSimOptions();
        o.oFaults.bSplitQueryAnswer = true;
        o.oFaults.bMergeApplyAnswer = true;
        // The entry names a command and applies both to setting and to querying it, as the two PSK
        // checks below show.
        o.oFaults.setErrCommands = {"AT+PSK"};
        startSim(o);
        enterWiFi();
        std::vector<SReadChunk> v = at("AT+VER", 500);
        // Split, the echo is a chunk of its own; merged, the two parts of the apply answer arrive
        // as one. Both are the opposite of the normal behaviour.
        QCOMPARE(v.size(), size_t(2));
        QCOMPARE(v[0].strData, std::string(">AT+VER\r\n"));
        QCOMPARE(v[1].strData, std::string("+ok=WM-1.0.3-SIM\r\n"));
        v = at("AT+WAPPLY", 500);
        QCOMPARE(v.size(), size_t(1));
        QCOMPARE(v[0].strData, std::string(">AT+WAPPLY\r\n+ok\r\n"));
        QCOMPARE(at("AT+PSK=2,abcdefgh", 300)[0].strData, std::string("+err\r\n"));
        QCOMPARE(at("AT+PSK", 300)[0].strData, std::string("+err\r\n"));

        SSimFaults f;
        f.setErrCommands = {"*"};
        poSim->setFaults(f);
        QCOMPARE(at("AT+WLANEN", 300)[0].strData, std::string("+err\r\n"));
    }

    void wifiIgnoresOtherInputAndLeaves()
    {
        SSimOptions o = QuietSimOptions();
        o.bGnss = true;
        startSim(o);
        enterWiFi();
        oPort.send("$PZEK,Q,CFG,8117,,,*18\r\n");
        oPort.send("hello\n");
        // Neither a valid sentence nor typed text gets an answer in Wi-Fi mode, and the GNSS
        // stream stays off.
        QVERIFY(oPort.readChunks(400).empty());
        oPort.send("$PDBG,163,0,,,,,,*15\n");
        const std::vector<SReadChunk> v = oPort.readChunks(600);
        QVERIFY(v.size() >= 2);
        // The exit is reported in one write before the stream resumes, and its '[WIFI] ' prefix
        // sets it apart from a command's answer.
        QCOMPARE(v[0].strData, std::string("[WIFI] >AT+EXIT\r\n[WIFI] +ok\r\n"));
        QVERIFY(StartsWith(v[1].strData, "$"));
        QVERIFY(!poSim->inWiFiMode());
        oPort.drain(50);
        oPort.sendSentence("$PZEK,Q,CFG,108,,,");
        QVERIFY(Contains(oPort.readUntil("$PZEK,R", 500), "$PZEK,R,CFG,108,6,0,*2B"));
        // The enter is answered again, in either mode.
        oPort.send("$PDBG,163,1,,,,,,*14\r\n");
        QVERIFY(Contains(oPort.readUntil("+ok", 500), "+ok\r\n"));
        // enterWiFi() was the first enter and the one just sent the second; leaving does not reset
        // the count.
        QCOMPARE(poSim->wifiEnters(), 2);
    }

    void wifiJobFaults()
    {
        SSimOptions o = QuietSimOptions();
        // Under this fault both the enter and the command after it go unanswered.
        o.oFaults.bSilentAfterEnter = true;
        startSim(o);
        oPort.send("$PDBG,163,1,,,,,,*14\r\n");
        QVERIFY(oPort.readChunks(300).empty());
        QVERIFY(at("AT+VER", 300).empty());

        SSimFaults f;
        f.bDollarLineInWiFi = true;
        poSim->setFaults(f);
        // setFaults has ended the silence, so a second enter is answered normally and begins a new
        // job.
        enterWiFi();
        std::vector<SReadChunk> v = at("AT+VER", 700);
        // The answer comes first and the stray sentence as a chunk of its own.
        QCOMPARE(v.size(), size_t(2));
        QVERIFY(StartsWith(v[1].strData, "$GPGGA,"));
        QCOMPARE(at("AT+OPMODE", 500).size(), size_t(1)); // once per job
    }

    void unreadOutputIsNotHoarded()
    {
        SSimOptions o = QuietSimOptions();
        o.bGnss = true;
        // startSim would open the port at once; here it has to stay unread while the simulator
        // runs.
        poSim.reset(new CSimTransponder(o));
        QVERIFY(poSim->start());
        QThread::msleep(3300);
        QVERIFY(oPort.open(poSim->portPath()));
        const std::vector<std::string> v = WithPrefix(oPort.readLines(150), "$GPGGA");
        // In 3300 ms about three cycles pass, so at most two GGA lines means that unread output
        // was dropped, not queued.
        QVERIFY2(v.size() <= 2, qPrintable(QString::number(v.size())));
    }

    void slowReaderGetsTheWholeWrite()
    {
        // Far more than the pty takes at once: the rest must follow, in order.
        startSim(QuietSimOptions());
        std::string strBig;
        // Counting from 100000 keeps the numbers six digits long, so each sentence has 79 bytes
        // and the whole text 316000.
        for (int i = 0; i < 4000; ++i) strBig += WithChecksum("$PSIMY," + std::to_string(100000 + i) + "," + std::string(60, 'Y'));
        poSim->sendRaw(strBig);
        std::string strRead;
        // Reads by byte count, so the slot ends as soon as all has arrived and the 15 seconds only
        // apply to a failure.
        for (const SReadChunk& o : oPort.readBytes(strBig.size(), 15000)) strRead += o.strData;
        QCOMPARE(strRead.size(), strBig.size());
        QVERIFY(strRead == strBig);
    }

    void splitWrites_data()
    {
        QTest::addColumn<bool>("bytewise");
        QTest::newRow("bytewise") << true;
        QTest::newRow("split between CR and LF") << false;
    }
    void splitWrites()
    {
        QFETCH(bool, bytewise);
        SSimOptions o = QuietSimOptions();
        o.bBytewise = bytewise;
        o.bSplitCrLf = !bytewise;
        startSim(o);
        std::string strText;
        for (int i = 0; i < 30; ++i) strText += WithChecksum("$PSIMZ," + std::to_string(i));
        poSim->sendRaw(strText);
        const std::vector<SReadChunk> v = oPort.readBytes(strText.size(), 5000);
        std::string strRead;
        int iEndsInCr = 0;
        for (const SReadChunk& c : v) {
            strRead += c.strData;
            // A chunk ending in CR shows that its LF came in a later read.
            if (!c.strData.empty() && c.strData.back() == '\r') ++iEndsInCr;
        }
        QVERIFY(strRead == strText);
        // The pieces come a moment apart, so the reader sees more than one of them.
        QVERIFY2(v.size() > 1, qPrintable(QString::number(v.size())));
        if (!bytewise) QVERIFY(iEndsInCr > 0);
    }

    void splitOptionsOnTheCommandLine()
    {
        SSimOptions o;
        std::string strMessage;
        bool bHelp = false;
        const char* aArgs[] = {"velta-sim", "--bytewise", "--split-crlf"};
        QVERIFY(ParseSimArguments(3, const_cast<char**>(aArgs), &o, &strMessage, &bHelp));
        QVERIFY(o.bBytewise && o.bSplitCrLf);
        QVERIFY(SimHelpText().find("--bytewise") != std::string::npos);
        QVERIFY(SimHelpText().find("--split-crlf") != std::string::npos);
    }

    void hangUpIsSeenAsAReadErrorAndTheLinkMoves()
    {
        SSimOptions o = QuietSimOptions();
        o.strLinkPath = QDir::currentPath().toStdString() + "/ttyVELTA";
        poSim.reset(new CSimTransponder(o));
        QVERIFY(poSim->start());
        const std::string strFirst = poSim->slavePath();
        QCOMPARE(QFileInfo(QString::fromStdString(o.strLinkPath)).symLinkTarget().toStdString(), strFirst);

        // Qt 5.15 reads the hang-up of a pty as end of file: a read error, not a resource
        // error, repeated for as long as the port stays open.
        qRegisterMetaType<QSerialPort::SerialPortError>();
        // Opened through the link, which resolves to the first pty; the port stays tied to that
        // one after the link has moved.
        QSerialPort oSerial(QString::fromStdString(o.strLinkPath));
        QVERIFY(oSerial.open(QIODevice::ReadWrite));
        QSignalSpy oErrors(&oSerial, &QSerialPort::errorOccurred);
        std::string strError;
        QVERIFY2(poSim->hangUpAndReplug(&strError), strError.c_str());
        // QSerialPort notices the hang-up in the event loop, which QTRY keeps running; a plain
        // sleep would not show it.
        QTRY_VERIFY_WITH_TIMEOUT(oSerial.error() != QSerialPort::NoError, 2000);
        QVERIFY2(oSerial.error() == QSerialPort::ReadError || oSerial.error() == QSerialPort::ResourceError,
                 qPrintable(oSerial.errorString()));
        QTest::qWait(200);
        qInfo() << "hang-up seen as" << oSerial.error() << "signalled" << oErrors.count() << "times in 200 ms";
        QVERIFY(poSim->slavePath() != strFirst);
        QCOMPARE(QFileInfo(QString::fromStdString(o.strLinkPath)).symLinkTarget().toStdString(), poSim->slavePath());
        oSerial.close();

        QVERIFY(oPort.open(o.strLinkPath));
        oPort.sendSentence("$PZEK,Q,CFG,108,,,");
        QVERIFY(Contains(oPort.readLines(400), "$PZEK,R,CFG,108,6,0,*2B"));
        oPort.close();

        poSim->unplug();
        QVERIFY(!poSim->isPlugged());
        QVERIFY(!QFileInfo::exists(QString::fromStdString(o.strLinkPath)));
        QVERIFY(!oPort.open(o.strLinkPath));
        QVERIFY(poSim->replug());
        QVERIFY(oPort.open(o.strLinkPath));
        oPort.sendSentence("$PZEK,Q,CFG,108,,,");
        QVERIFY(Contains(oPort.readLines(400), "$PZEK,R,CFG,108,6,0,*2B"));
        oPort.close();
        poSim.reset();
        // isSymLink() also finds a link whose target is gone, which exists() would report as
        // missing.
        QVERIFY(!QFileInfo(QString::fromStdString(o.strLinkPath)).isSymLink());
    }

    void plugCyclesLeaveNoDescriptorBehind()
    {
        SSimOptions o = QuietSimOptions();
        o.strLinkPath = QDir::currentPath().toStdString() + "/ttyVELTA";
        poSim.reset(new CSimTransponder(o));
        QVERIFY(poSim->start());
        // Counts the entries of /proc/self/fd, so it works on Linux. Reading the directory opens a
        // descriptor itself, but in both counts alike.
        const auto openDescriptors = [] {
            return QDir("/proc/self/fd").entryList(QDir::AllEntries | QDir::NoDotAndDotDot).size();
        };
        // Taken with the pty already open, so the loop has to end in the same plugged state to
        // match.
        const int iBefore = openDescriptors();
        for (int i = 0; i < 20; ++i) {
            poSim->unplug();
            QVERIFY(poSim->replug());
            QVERIFY(poSim->replug()); // already plugged in: nothing new is opened
            QVERIFY(poSim->hangUpAndReplug());
        }
        QCOMPARE(openDescriptors(), iBefore);
        poSim->stop();
        QCOMPARE(openDescriptors(), iBefore - 2); // the master and the kept slave
    }

    void unplugHangsUpEvenWithAChildProcessRunning()
    {
        // A child started while the pty is open must not inherit its ends: a copy of the
        // master in the child would keep the port alive after the unplug.
        startSim(QuietSimOptions());
        QProcess oChild;
        oChild.start("sleep", {"30"});
        QVERIFY(oChild.waitForStarted());
        poSim->unplug();
        // The child sleeps for 30 seconds, so a hang-up within 3 cannot be due to its exit. The
        // result is checked after the child is gone, because a failed QVERIFY returns at once.
        const bool bHungUp = oPort.waitForHangUp(3000);
        oChild.kill();
        oChild.waitForFinished();
        QVERIFY(bHungUp);
    }

    void programPrintsItsPortAndStops()
    {
        // The program at VELTA_SIM_PATH runs as a separate process, so arguments, exit codes,
        // signals and log output are tested as a user would meet them.
        QProcess oHelp;
        oHelp.start(VELTA_SIM_PATH, {"--help"});
        QVERIFY(oHelp.waitForFinished(3000));
        QCOMPARE(oHelp.exitCode(), 0);
        QVERIFY(oHelp.readAllStandardOutput().contains("--link"));

        QProcess oBad;
        oBad.start(VELTA_SIM_PATH, {"--mmsi", "abc"});
        QVERIFY(oBad.waitForFinished(3000));
        QCOMPARE(oBad.exitCode(), 2);

        const QString strLink = QDir::currentPath() + "/ttySIM";
        QProcess oSim;
        oSim.start(VELTA_SIM_PATH, {"--link", strLink, "--no-gnss", "--no-targets", "--own-vdo-ms", "0"});
        QVERIFY(oSim.waitForReadyRead(3000));
        // The first line on standard output is the path to open. Waiting for it also makes sure
        // the link is there before the port is opened.
        QCOMPARE(QString::fromUtf8(oSim.readLine()).trimmed(), strLink);
        QVERIFY(oPort.open(strLink.toStdString()));
        oPort.sendSentence("$PZEK,Q,CFG,8117,,,");
        QVERIFY(Contains(oPort.readLines(500), "$PZEK,R,CFG,8117,1234,1000,4*2A"));
        oPort.close();
        // Unplug and re-plug by signal.
        ::kill(static_cast<pid_t>(oSim.processId()), SIGUSR1);
        // Signals are handled some time after kill() returns, so the link is polled rather than
        // checked once.
        QTRY_VERIFY_WITH_TIMEOUT(!QFileInfo(strLink).isSymLink(), 2000);
        ::kill(static_cast<pid_t>(oSim.processId()), SIGUSR2);
        QTRY_VERIFY_WITH_TIMEOUT(QFileInfo(strLink).isSymLink(), 2000);
        QVERIFY(oPort.open(strLink.toStdString()));
        oPort.sendSentence("$PZEK,Q,CFG,108,,,");
        QVERIFY(Contains(oPort.readLines(500), "$PZEK,R,CFG,108,6,0,*2B"));
        oPort.close();
        // terminate() sends SIGTERM; exit code 0 shows that the program caught it and shut down in
        // order, which also removes the link.
        oSim.terminate();
        QVERIFY(oSim.waitForFinished(3000));
        QCOMPARE(oSim.exitCode(), 0);
        // The log writes line endings as visible escapes, so the text looked for has backslashes,
        // not control characters.
        QVERIFY(oSim.readAllStandardError().contains("rx $PZEK,Q,CFG,8117,,,*18\\r\\n"));
        QVERIFY(!QFileInfo(strLink).isSymLink());
    }
};

// No GUI application is needed, but QProcess and QSerialPort rely on the event dispatcher of the
// QCoreApplication created here.
QTEST_GUILESS_MAIN(TstSimTransponder)
#include "tst_simtransponder.moc"
