// The simulator's stream read by the configurator's own sentence library: each side checks
// the other's reading of the sentence and AIS message layouts.
#include "SimPortClient.h"

#include "sentence/AisMailboxes.h"
#include "sentence/GlobalRecords.h"
#include "sentence/LibraryReset.h"
#include "sentence/SentenceDispatch.h"
#include "sentence/StationTable.h"

#include "tools/simtransponder/SimAisTraffic.h"
#include "tools/simtransponder/SimTransponder.h"

#include <QtTest>

#include <cstring>
#include <map>
#include <memory>

namespace {
// As the device handler does before each line: one station, entries 0 and 1 blank.
int ParseLine(const std::string& strLine, I61162_Data_Structure* poSentence)
{
    // The library reports through globals, so entries 0 and 1 are overwritten before each line;
    // otherwise a check could pass on values left by the previous one. This also happens between
    // the fragments of one message.
    NoStation = 1;
    ShipData[0] = ShipData[2];
    ShipData[1] = ShipData[3];
    // Parser takes a writable char pointer, so it gets a copy, with eight zero bytes behind the
    // text as terminator.
    std::vector<char> vBuf(strLine.size() + 8, '\0');
    std::memcpy(vBuf.data(), strLine.data(), strLine.size());
    std::memset(poSentence, 0, sizeof(*poSentence));
    return Parser(vBuf.data(), poSentence);
}
} // namespace

// Each slot runs a simulator for a fixed time, collects its lines and passes them to ParseLine one
// by one in order of arrival.
class TstSimAgainstLibrary : public QObject {
    Q_OBJECT

private:
    // Failing to start or open gives an empty list. Callers therefore demand a minimum number of
    // lines or messages, or a dead simulator would pass.
    std::vector<std::string> stream(const Sim::SSimOptions& oOptions, int iMs)
    {
        Sim::CSimTransponder oSim(oOptions);
        if (!oSim.start()) return {};
        CSimPortClient oPort;
        if (!oPort.open(oSim.portPath())) return {};
        return oPort.readLines(iMs);
    }

private slots:
    // QtTest runs this before every slot and data row, so each one starts from a freshly set up
    // library.
    void init()
    {
        I62_ResetLibrary();
        MsgCodecInitial();
        AisMessageInitial();
        AisBinMsgCodecInitial();
        ShipInitial();
    }

    void gnssSentencesParse_data()
    {
        QTest::addColumn<int>("knob");
        QTest::newRow("normal") << 0;
        QTest::newRow("blank HDOP") << 1;
        QTest::newRow("30 satellites") << 2;
    }
    void gnssSentencesParse()
    {
        QFETCH(int, knob);
        Sim::SSimOptions o;
        o.bAisTargets = false;
        o.iOwnVdoPeriodMs = 0;
        o.oFaults.bBlankHdopGsa = knob == 1;
        o.oFaults.bGsv30 = knob == 2;
        // 1300 ms spans a full cycle, which comes about once a second.
        const std::vector<std::string> v = stream(o, 1300);
        QVERIFY(v.size() >= 8);
        I61162_Data_Structure s;
        for (const std::string& strLine : v)
            QVERIFY2(ParseLine(strLine, &s) == I62_PARSE_OK, strLine.c_str());
    }

    void longLineIsRefused()
    {
        Sim::SSimOptions o;
        o.bAisTargets = false;
        o.iOwnVdoPeriodMs = 0;
        o.oFaults.bLongLineNoStar = true;
        int iLong = 0;
        I61162_Data_Structure s;
        for (const std::string& strLine : stream(o, 1300))
            if (strLine.rfind("$PSIMX", 0) == 0) {
                ++iLong;
                // The line is meant to be refused, so any result but OK will do.
                QVERIFY(ParseLine(strLine, &s) != I62_PARSE_OK);
            }
        QVERIFY(iLong >= 1);
    }

    void aisMessagesDecodeToTheModel()
    {
        Sim::SSimOptions o;
        o.bGnss = false;
        o.iTargetPeriodMs = 900;
        o.iOwnVdoPeriodMs = 700;
        const Sim::CSimAisTraffic oExpected(o.dOwnLat, o.dOwnLon);
        // Holds addresses, not copies, so oExpected must stay in scope as long as the map is used.
        std::map<uint64_t, const Sim::SSimTarget*> mTargets;
        for (const Sim::SSimTarget& t : oExpected.targets()) mTargets[t.oStatic.uMmsi] = &t;

        int iOwn = 0, iNames = 0;
        std::map<uint64_t, int> mPositions;
        I61162_Data_Structure s;
        for (const std::string& strLine : stream(o, 3300)) {
            const int iResult = ParseLine(strLine, &s);
            // A message sent in two sentences has nothing to compare until its last one is parsed.
            if (iResult == I62_PARSE_FRAGMENT_STORED) continue;
            QVERIFY2(iResult == I62_PARSE_OK, qPrintable(QString::number(iResult) + " " + strLine.c_str()));
            if (strLine.rfind("!AIVDO", 0) == 0) {
                QCOMPARE(ShipData[0].mmsi, uint64_t(o.oDevice.uMmsi));
                // The own position moves while the simulator runs; 0.01 degree of latitude, about
                // 1.1 km, leaves room for that.
                QVERIFY(qAbs(ShipData[0].latitude - o.dOwnLat) < 0.01);
                QVERIFY(qAbs(ShipData[0].longitude - o.dOwnLon) < 0.01);
                ++iOwn;
                continue;
            }
            const GENERIC_SHIP_DATA& d = ShipData[1];
            QVERIFY2(mTargets.count(d.mmsi), qPrintable(QString::number(d.mmsi)));
            const Sim::SSimTarget& t = *mTargets[d.mmsi];
            if (d.lastMessageId == 1 || d.lastMessageId == 18) {
                QCOMPARE(int(d.lastMessageId), t.bClassB ? 18 : 1);
                QVERIFY(qAbs(d.latitude - t.dLat) < 0.01);
                QVERIFY(qAbs(d.longitude - t.dLon) < 0.01);
                // Speed is sent in steps of 0.1 knot, so a difference just above one step is
                // accepted.
                QVERIFY(qAbs(d.sog - t.dSog) < 0.11);
                ++mPositions[d.mmsi];
            } else if (d.lastMessageId == 5) {
                QCOMPARE(QString(d.shipName).trimmed(), QString::fromStdString(t.oStatic.strName));
                QCOMPARE(QString(d.callSign).trimmed(), QString::fromStdString(t.oStatic.strCallSign));
                QCOMPARE(int(d.shipType), t.oStatic.iShipType);
                QCOMPARE(int(d.dimBow), t.oStatic.iDimA);
                ++iNames;
            } else {
                QCOMPARE(int(d.lastMessageId), 24);
            }
        }
        QVERIFY(iOwn >= 3);
        // operator[] adds a key only for a target whose position matched, so equal sizes mean
        // every target reported at least once.
        QCOMPARE(mPositions.size(), mTargets.size());
        QVERIFY(iNames >= 1);
    }
};

QTEST_GUILESS_MAIN(TstSimAgainstLibrary)
#include "tst_simagainstlibrary.moc"
