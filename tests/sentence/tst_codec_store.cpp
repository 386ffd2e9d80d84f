// Storing decoded AIS messages: station records, the choice of the station entry, the
// mailboxes of the messages without station data and the binary application identifier.
#include <QtTest>

#include "CodecTestSupport.h"
#include "sentence/AisMailboxes.h"
#include "sentence/AisMsgStore.h"
#include "sentence/GlobalRecords.h"
#include "sentence/I62Records.h"
#include "sentence/LibraryReset.h"
#include "sentence/SentenceDispatch.h"
#include "sentence/StationTable.h"

#include <cstring>
#include <memory>

using codectest::BitWriter;

namespace {

// An AIS payload in six-bit characters and the number of fill bits to drop at its end. The usable
// length is six bits for each character less fill: 28 characters with fill 0 are 168 bits.
struct Fixture {
    const char* payload;
    int fill;
};

const Fixture kMsg1{"15M:Ih051so?Vt@EWFs9tow4218l", 0};
const Fixture kMsg2{"2C9Kw?EP?w<tSF0l4Q@>4?wp0000", 0};
const Fixture kMsg3{"3>M;`h>s050h4;1dvFD3Q<PD0007", 0};
const Fixture kMsg4{"402E341vQWeeNPC>N0Md``700bbb", 0};
// 71 characters less 2 fill bits are 424 bits, the full length of message 5.
const Fixture kMsg5{"53`l7@42;=`10C7;?@0pu8@T>1=@580000000016?0N:<5`fNEDSm51DQ0C@00000000000", 2};
const Fixture kMsg6{"63`dUKqGBVL0043NcKsg", 0};
const Fixture kMsg8{"83`dVC@j2P420h@51PL8", 0};
const Fixture kMsg9{"91b55wmo2<wVlc0Lbep72500414A", 0};
const Fixture kMsg12{"<3`dUKmGBVL0=1I41IPB5<1IPijk", 0};
const Fixture kMsg14{">3`dUKi<59B04=@UHGt", 2};
const Fixture kMsg15{"?02E341GBVL0D6@H383`l7@0i;0", 2};
const Fixture kMsg18{"B52MJh00=6TLdd3cgq1=8uWUoP00", 0};
const Fixture kMsg19{"C52ulL@0Are2>0K:610L8F2PV:304T::l:0000000000BPP21130", 0};
const Fixture kMsg20{"D02E3406@f>4<Prfp0", 2};
const Fixture kMsg21{"E>jN6<777a:4@1Pa24W0V@1:Wdh@7L4h>fwT010@HSvj11F5<@", 0};
const Fixture kMsg22a{"F02E3422N2PJfU<p03`l7@0B0000", 0};
const Fixture kMsg23{"G02E3402F0tt03Q1oR600000I00", 2};
// Parts A and B carry the same MMSI as kMsg18, so stored one after another they meet in one
// station entry.
const Fixture kMsg24A{"H52MJh0h4AV0d00000000000000", 2};
const Fixture kMsg24B{"H52MJh4UCBD;HijG45ijkl0h3120", 0};
const Fixture kMsg25a{"I3`dUKuGBVL00@:g=sh", 4};
const Fixture kMsg25b{"I3`dUKlrm<cv", 0};
// Broadcast like kMsg25b but with binary flag 0, so its data does not begin with an application
// identifier.
const Fixture kMsg25u{"I3`dUKh10P<4", 0};
const Fixture kMsg26a{"J3`dUKuGBVL00@;sgBck@", 4};
const Fixture kMsg7{"75M:Ih0r;9Fv>RjGNh", 4};
const Fixture kMsg10{":5M:Ih00U@i0", 0};
const Fixture kMsg11{";5MwqgivW?ossJvJtQUugH102000", 0};
const Fixture kMsg13{"=5M:Ih0r;9Fu", 0};
const Fixture kMsg16{"@02E341GBVL0vP6C`l7@7l0j0", 2};
const Fixture kMsg17{"A02E3402`hu3P2E1Qhl@4SAFN9bt", 0};
const Fixture kMsg22b{"F02E3422N2P04kQrF07A3h020000", 0};
const Fixture kMsg26b{"J3`dUKhA8S=4FB=5", 0};

// If decoding fails the message is zeroed and not left uninitialised. Its id is then 0, which
// StoreAisMsg() refuses with -1, so a fixture that cannot be decoded shows up as a failed store.
UN_AIS_MESSAGE decoded(const Fixture& f)
{
    UN_AIS_MESSAGE m;
    if (!codectest::decodePayload(f.payload, f.fill, &m))
        std::memset(&m, 0, sizeof(m));
    return m;
}

// Returns the index of the station entry used, or -1. The arguments run own, channel, reserved,
// while StoreAisMsg() takes channel, reserved, own.
int store(const Fixture& f, bool own = false, int channel = 0, int reserved = 0)
{
    UN_AIS_MESSAGE m = decoded(f);
    return StoreAisMsg(&m, channel, reserved, own);
}

// A class A position report from `mmsi` with the given navigational status.
UN_AIS_MESSAGE positionFrom(uint32_t mmsi, int navStatus = 0)
{
    // The fields up to the heading and second take 143 bits and the last 25 are filled, which
    // makes the 168 bits of message 1. Positions are in 1/600000 degree, speed and course in
    // tenths: 1 degree east, 50 north, 5.0 knots, course 90.0.
    BitWriter w;
    w.u(6, 1).u(2, 0).u(30, mmsi).u(4, unsigned(navStatus)).u(8, 128).u(10, 50).u(1, 0)
        .s(28, 600000).s(27, 600000 * 50).u(12, 900).u(9, 90).u(6, 0).fill(4 + 1 + 1 + 19);
    const AIS_raw_message raw = w.raw();
    UN_AIS_MESSAGE m;
    AisMsgDecodeBits(raw.bits, raw.bitCount, &m);
    return m;
}

// QByteArray copies the bytes, so the result is a snapshot that later changes to the table do not
// reach. Comparing two of them covers every field of the entry at once.
QByteArray entryBytes(int index)
{
    return QByteArray(reinterpret_cast<const char*>(&ShipData[index]), sizeof(GENERIC_SHIP_DATA));
}

} // namespace

// Lets a data row hold a pointer to a fixture. The macro specialises a template of Qt and
// therefore has to stand outside the unnamed namespace; the fixtures are static, so the pointers
// outlive the rows.
Q_DECLARE_METATYPE(const Fixture*)

class TestCodecStore : public QObject {
    Q_OBJECT

private slots:
    // AisMessageInitial() alone would not separate the tests: it leaves
    // RxBinaryBroadcastMsg.newData standing, and broadcastBinaryMailbox() expects that flag to be
    // down at its start.
    void init()
    {
        I62_ResetLibrary();
        MsgCodecInitial();
        AisMessageInitial();
        AisBinMsgCodecInitial();
        ShipInitial();
    }

    // statusBits holds the position-fixing device from bit 0, the navigational status from bit 4,
    // accuracy in bit 8, RAIM in bit 9 and DTE in bit 10. So 0x4E0 is status 14 with DTE set, and
    // 0x507 is device 7 with accuracy and DTE set.
    void positionReports_data()
    {
        QTest::addColumn<const Fixture*>("fixture");
        QTest::addColumn<int>("stationClass");
        QTest::addColumn<uint>("mmsi");
        QTest::addColumn<int>("statusBits");
        QTest::addColumn<float>("lon");
        QTest::addColumn<float>("lat");
        QTest::addColumn<float>("sog");
        QTest::addColumn<float>("cog");
        QTest::addColumn<float>("heading");
        QTest::addColumn<float>("rot");
        // AIS sends 4.733 times the square root of the turn rate. A raw 20 gives back (20 / 4.733)
        // squared, about 17.86 degrees per minute.
        const float rot20 = float((20 / 4.733) * (20 / 4.733));
        QTest::newRow("1 class A") << &kMsg1 << 3 << 366123456u << 0x700 << float(-73451640 / 600000.0)
                                   << 37.7749f << 12.3f << 254.7f << 255.0f << rot20;
        // The values for "not available" are stored as sent, course 360 among them. The turn rate
        // has no such value in degrees per minute and becomes 9999.
        QTest::newRow("2 not available") << &kMsg2 << 3 << 211222333u << 0x450 << 181.0f << 91.0f << 102.3f
                                         << 360.0f << 511.0f << 9999.0f;
        // Squaring loses the sign of the raw turn rate, so it must be put back: a raw -20 gives
        // about -17.86.
        QTest::newRow("3 AIS-SART") << &kMsg3 << 5 << 970123456u << 0x4E0 << 10.5f << -33.25f << 0.5f << 90.0f
                                    << 511.0f << -rot20;
        // Message 4 has no course or heading, so 361 and 511 are what the new entry started with,
        // not received values.
        QTest::newRow("4 base station") << &kMsg4 << 0 << 2442000u << 0x507 << 4.2f << 51.9f << 0.0f << 361.0f
                                        << 511.0f << 0.0f;
        QTest::newRow("9 SAR aircraft") << &kMsg9 << 1 << 111232511u << 0x300 << -5.5f << 50.1f << 140.0f
                                        << 180.0f << 511.0f << 0.0f;
        // DTE stays set as in a new entry, because message 18 does not report it; message 19 does,
        // and its row has bit 10 clear.
        QTest::newRow("18 class B") << &kMsg18 << 4 << 338123456u << 0x600 << float(-47999400 / 600000.0)
                                    << 25.75f << 5.2f << 123.4f << 123.0f << 0.0f;
        QTest::newRow("19 class B extended") << &kMsg19 << 4 << 338654321u << 0x301 << 151.2f << -33.85f << 7.1f
                                             << 45.0f << 44.0f << 0.0f;
        QTest::newRow("21 AtoN") << &kMsg21 << 2 << 992446000u << 0x507 << 3.25f << 51.5f << 0.0f << 361.0f
                                 << 511.0f << 0.0f;
    }
    void positionReports()
    {
        QFETCH(const Fixture*, fixture);
        QFETCH(int, stationClass);
        QFETCH(uint, mmsi);
        QFETCH(int, statusBits);
        QFETCH(float, lon);
        QFETCH(float, lat);
        QFETCH(float, sog);
        QFETCH(float, cog);
        QFETCH(float, heading);
        QFETCH(float, rot);
        // Entry 0 belongs to the own ship, so the first station heard gets entry 1 and NoStation
        // becomes 2.
        QCOMPARE(store(*fixture), 1);
        const GENERIC_SHIP_DATA& s = ShipData[1];
        QCOMPARE(NoStation, 2);
        QCOMPARE(s.stationClass, stationClass);
        QCOMPARE(s.mmsi, uint64_t(mmsi));
        QCOMPARE(int(s.statusBits), statusBits);
        QVERIFY(codectest::sameFloat(s.longitude, lon));
        QVERIFY(codectest::sameFloat(s.latitude, lat));
        QVERIFY(codectest::sameFloat(s.sog, sog));
        QVERIFY(codectest::sameFloat(s.cog, cog));
        QVERIFY(s.heading == heading);
        QVERIFY(codectest::sameFloat(s.rateOfTurn, rot));
    }

    // Every message takes a station entry; the class follows the message kind, and kinds
    // without station data leave a new entry's class "empty".
    void everyMessageTakesAnEntry_data()
    {
        QTest::addColumn<const Fixture*>("fixture");
        QTest::addColumn<uint>("mmsi");
        QTest::addColumn<int>("stationClass");
        QTest::addColumn<int>("storedId");
        // The last number is what RxAisMsgId holds afterwards. It equals the message id except for
        // part B of message 24, which is reported as 124 so that a reader can tell it from part A.
        // Messages 16, 17, 20, 22 and 23 make their sender a base station, class 0, just as
        // message 4 does.
        const struct { const char* name; const Fixture* f; uint mmsi; int cls; int id; } rows[] = {
            {"1", &kMsg1, 366123456u, 3, 1}, {"2", &kMsg2, 211222333u, 3, 2}, {"3", &kMsg3, 970123456u, 5, 3},
            {"4", &kMsg4, 2442000u, 0, 4}, {"5", &kMsg5, 244123456u, 3, 5}, {"6", &kMsg6, 244000111u, 6, 6},
            {"7", &kMsg7, 366123456u, 6, 7}, {"8", &kMsg8, 244000333u, 6, 8}, {"9", &kMsg9, 111232511u, 1, 9},
            {"10", &kMsg10, 366123456u, 6, 10}, {"11", &kMsg11, 366999999u, 6, 11},
            {"12", &kMsg12, 244000111u, 6, 12}, {"13", &kMsg13, 366123456u, 6, 13},
            {"14", &kMsg14, 244000111u, 6, 14}, {"15", &kMsg15, 2442000u, 6, 15},
            {"16", &kMsg16, 2442000u, 0, 16}, {"17", &kMsg17, 2442000u, 0, 17},
            {"18", &kMsg18, 338123456u, 4, 18}, {"19", &kMsg19, 338654321u, 4, 19},
            {"20", &kMsg20, 2442000u, 0, 20}, {"21", &kMsg21, 992446000u, 2, 21},
            {"22 broadcast", &kMsg22b, 2442000u, 0, 22}, {"22 addressed", &kMsg22a, 2442000u, 0, 22},
            {"23", &kMsg23, 2442000u, 0, 23}, {"24A", &kMsg24A, 338123456u, 4, 24},
            {"24B", &kMsg24B, 338123456u, 4, 124}, {"25 addressed", &kMsg25a, 244000111u, 6, 25},
            {"25 broadcast", &kMsg25b, 244000111u, 6, 25}, {"26 addressed", &kMsg26a, 244000111u, 6, 26},
            {"26 broadcast", &kMsg26b, 244000111u, 6, 26}};
        for (const auto& r : rows)
            QTest::newRow(r.name) << r.f << r.mmsi << r.cls << r.id;
    }
    void everyMessageTakesAnEntry()
    {
        QFETCH(const Fixture*, fixture);
        QFETCH(uint, mmsi);
        QFETCH(int, stationClass);
        QFETCH(int, storedId);
        QCOMPARE(store(*fixture), 1);
        QCOMPARE(ShipData[1].mmsi, uint64_t(mmsi));
        QCOMPARE(ShipData[1].stationClass, stationClass);
        // RxAisShipId and RxAisMsgId tell the reader which entry the last message went to and what
        // kind it was.
        QCOMPARE(RxAisShipId, 1);
        QCOMPARE(RxAisMsgId, storedId);
        QCOMPARE(NoStation, 2);
        // Nothing of the own entry changed.
        QCOMPARE(ShipData[0].stationClass, 6);
        QCOMPARE(ShipData[0].mmsi, uint64_t(0));
    }

    // positionReports() allows for rounding through sameFloat(); here the values must be equal bit
    // for bit. Code that tests for 181.0f or 102.3f would otherwise take a missing value for a
    // real one.
    void sentinelsKeptExactly()
    {
        QCOMPARE(store(kMsg2), 1);
        QVERIFY(ShipData[1].longitude == 181.0f);
        QVERIFY(ShipData[1].latitude == 91.0f);
        QVERIFY(ShipData[1].sog == 102.3f);
        QVERIFY(ShipData[1].cog == 360.0f);
        QVERIFY(ShipData[1].heading == 511.0f);
    }

    // Message 5 has no position, yet it is enough to make the station class A, 3.
    void staticVoyageData()
    {
        QCOMPARE(store(kMsg5), 1);
        const GENERIC_SHIP_DATA& s = ShipData[1];
        QCOMPARE(s.stationClass, 3);
        QCOMPARE(QByteArray(s.shipName), QByteArray("NORDIC STAR"));
        QCOMPARE(QByteArray(s.callSign), QByteArray("PD1234"));
        QCOMPARE(QByteArray(s.destination), QByteArray("ROTTERDAM"));
        QCOMPARE(s.imoNumber, uint64_t(9123456));
        QCOMPARE(int(s.shipType), 70);
        QCOMPARE(int(s.dimBow), 120);
        QCOMPARE(int(s.dimStern), 30);
        QCOMPARE(int(s.dimPort), 10);
        QCOMPARE(int(s.dimStarboard), 12);
        QCOMPARE(int(s.etaMonth), 6);
        QCOMPARE(int(s.etaDay), 17);
        QCOMPARE(int(s.etaHour), 14);
        QCOMPARE(int(s.etaMinute), 30);
        QCOMPARE(int(s.aisVersion), 1);
        QVERIFY(codectest::sameFloat(s.draught, 8.5f));
        QCOMPARE(int(s.statusBits), 0x001); // EPFD GPS, DTE available
    }

    // Message 19 brings position and static data together. The position half is checked in
    // positionReports(), the static half here.
    void extendedClassB()
    {
        QCOMPARE(store(kMsg19), 1);
        const GENERIC_SHIP_DATA& s = ShipData[1];
        QCOMPARE(QByteArray(s.shipName), QByteArray("SEA BREEZE"));
        QCOMPARE(int(s.shipType), 37);
        QCOMPARE(int(s.dimBow), 8);
        QCOMPARE(int(s.dimStern), 4);
        QCOMPARE(int(s.dimPort), 2);
        QCOMPARE(int(s.dimStarboard), 2);
    }

    // The flags fill the byte upwards from bit 1 in the order given below, and bit 0 stays clear:
    // 0x02 + 0x08 + 0x10 + 0x20 = 0x3A.
    void classBFlags()
    {
        QCOMPARE(store(kMsg18), 1);
        // unit 1, display 0, DSC 1, band 1, message 22 1, assigned 0
        QCOMPARE(int(ShipData[1].classBFlags), 0x3A);
    }

    // The two parts arrive as separate messages and are joined by MMSI in one entry. Part B
    // carries no name, so the name from part A has to be there still after the second store.
    void staticDataReportParts()
    {
        QCOMPARE(store(kMsg24A), 1);
        QCOMPARE(RxAisMsgId, 24);
        QCOMPARE(QByteArray(ShipData[1].shipName), QByteArray("LADY K"));
        QCOMPARE(int(ShipData[1].msg24Part), 0);
        QCOMPARE(store(kMsg24B), 1);
        QCOMPARE(RxAisMsgId, 124);
        const GENERIC_SHIP_DATA& s = ShipData[1];
        QCOMPARE(s.stationClass, 4);
        // msg24Part names the part received last. It does not say that the other one is missing.
        QCOMPARE(int(s.msg24Part), 1);
        QCOMPARE(QByteArray(s.shipName), QByteArray("LADY K"));
        QCOMPARE(QByteArray(s.vendorId), QByteArray("SRTKX12"));
        QCOMPARE(QByteArray(s.callSign), QByteArray("WDE1234"));
        QCOMPARE(int(s.shipType), 37);
        QCOMPARE(int(s.dimBow), 6);
        QCOMPARE(int(s.dimStern), 3);
        QCOMPARE(int(s.dimPort), 1);
        QCOMPARE(int(s.dimStarboard), 2);
    }

    void aidToNavigation()
    {
        QCOMPARE(store(kMsg21), 1);
        const GENERIC_SHIP_DATA& s = ShipData[1];
        // The name fills all 20 characters, so no at sign ends it, and the trailing space is kept.
        // The extension can be appended directly: NORTH CARDINAL BUOY EXT1.
        QCOMPARE(QByteArray(s.shipName), QByteArray("NORTH CARDINAL BUOY "));
        // 1 + 28 + 64 = 93. The type takes the five bits from bit 1, which leaves bit 6 for the
        // virtual flag.
        QCOMPARE(int(s.atonBits), 1 | (14 << 1) | (1 << 6)); // off position, type 14, virtual
        QCOMPARE(int(s.atonStatus), 0x20);
        QCOMPARE(QByteArray(s.atonNameExtension), QByteArray("EXT1"));
        QCOMPARE(s.atonSpare, uint64_t(0));
        // The report also goes whole to its own mailbox, apart from what the station entry keeps.
        QCOMPARE(RxAtoNReportMsg.mmsi, 992446000u);
        QCOMPARE(QByteArray(RxAtoNReportMsg.nameExtension), QByteArray("EXT1"));
    }

    void searchAndRescueAltitude()
    {
        QCOMPARE(store(kMsg9), 1);
        QVERIFY(ShipData[1].altitude == 1500.0f);
    }

    // Class 5 needs both an MMSI beginning with 970 and status 14 or 15. With either one missing
    // the sender is an ordinary class A station, 3.
    void sartClass_data()
    {
        QTest::addColumn<uint>("mmsi");
        QTest::addColumn<int>("navStatus");
        QTest::addColumn<int>("stationClass");
        QTest::newRow("SART active") << 970000001u << 14 << 5;
        QTest::newRow("SART test") << 970999999u << 15 << 5;
        QTest::newRow("SART number under way") << 970123456u << 0 << 3;
        QTest::newRow("ship with status 14") << 244123456u << 14 << 3;
        QTest::newRow("just outside the range") << 971000000u << 14 << 3;
    }
    void sartClass()
    {
        QFETCH(uint, mmsi);
        QFETCH(int, navStatus);
        QFETCH(int, stationClass);
        UN_AIS_MESSAGE m = positionFrom(mmsi, navStatus);
        QCOMPARE(StoreAisMsg(&m, 0, 0, false), 1);
        QCOMPARE(ShipData[1].stationClass, stationClass);
    }

    // A station is found again by its MMSI, whatever the channel, and keeps its entry; an unknown
    // one is added at the end. Here that gives 1, 2 and then 1 again, with NoStation at 3.
    void entryChoice()
    {
        UN_AIS_MESSAGE a = positionFrom(244000001);
        UN_AIS_MESSAGE b = positionFrom(244000002);
        QCOMPARE(StoreAisMsg(&a, 0, 0, false), 1);
        QCOMPARE(StoreAisMsg(&b, 1, 0, false), 2);
        QCOMPARE(StoreAisMsg(&a, 0, 0, false), 1);
        QCOMPARE(NoStation, 3);
        QCOMPARE(RxAisShipId, 1);
        QCOMPARE(RxAisMsgId, 1);
        // The own VDO goes to entry 0, which takes its MMSI once.
        UN_AIS_MESSAGE own = positionFrom(211000000);
        QCOMPARE(StoreAisMsg(&own, 0, 0, true), 0);
        QCOMPARE(ShipData[0].mmsi, uint64_t(211000000));
        // A second own report with a different MMSI still lands in entry 0 but does not rename the
        // own ship.
        UN_AIS_MESSAGE other = positionFrom(211000999);
        QCOMPARE(StoreAisMsg(&other, 0, 0, true), 0);
        QCOMPARE(ShipData[0].mmsi, uint64_t(211000000));
        // A VDM from the own MMSI updates entry 0.
        QCOMPARE(StoreAisMsg(&own, 0, 0, false), 0);
        QCOMPARE(NoStation, 3);
    }

    // The first and last stamps come from the system UTC at the time of the store. The second
    // message moves lastTime to 10:21 while firstTime stays at 10:20.
    void stampsAndCounts()
    {
        SysUtcDate = UTC_DATE{2026, 3, 4};
        SysUtcTime = UTC_TIME{10, 20, 30, 0};
        UN_AIS_MESSAGE a = positionFrom(244000001);
        QCOMPARE(StoreAisMsg(&a, 0, 0, false), 1);
        // Set by hand after the first store to show that StoreAisMsg() does not touch this count;
        // raising it is not its task.
        ShipData[1].vdmCount = 5;
        SysUtcTime = UTC_TIME{10, 21, 0, 0};
        QCOMPARE(StoreAisMsg(&a, 0, 0, false), 1);
        QCOMPARE(ShipData[1].vdmCount, 5);
        QCOMPARE(int(ShipData[1].firstTime.minute), 20);
        QCOMPARE(int(ShipData[1].lastTime.minute), 21);
        QCOMPARE(int(ShipData[1].lastDate.day), 4);
        QVERIFY(ShipData[1].createdTime > 0);
    }

    // An entry taken for a new station starts clean: nothing of an earlier station shows.
    void newStationInheritsNothing()
    {
        // Message 5 fills name, destination, dimensions and type of entry 1. Cutting NoStation
        // back does not erase them, and the position report that follows brings none of them, so
        // whatever showed afterwards would be left over.
        QCOMPARE(store(kMsg5), 1);
        // As the device protocol does: the table is cut back to the own ship.
        NoStation = 1;
        UN_AIS_MESSAGE m = positionFrom(244999999);
        QCOMPARE(StoreAisMsg(&m, 0, 0, false), 1);
        QCOMPARE(QByteArray(ShipData[1].shipName), QByteArray());
        QCOMPARE(QByteArray(ShipData[1].destination), QByteArray());
        QCOMPARE(int(ShipData[1].dimBow), 0);
        QCOMPARE(int(ShipData[1].shipType), 0);
        QCOMPARE(ShipData[1].imoNumber, uint64_t(0));
    }

    // Once the table is full a new station takes the entry of the one heard longest ago, and
    // NoStation stays at its maximum.
    void fullTableReusesOldest()
    {
        for (int i = 1; i < I62_MAX_STATIONS; ++i) {
            // Entry 77 is stamped 11:17, as 77 % 60 is 17; the others lie between 12:00 and 12:59.
            // At 13:00 it is 103 minutes old and no other exceeds 60, so the choice is
            // unambiguous.
            SysUtcTime = UTC_TIME{uint8_t(i == 77 ? 11 : 12), uint8_t(i % 60), 0, 0};
            UN_AIS_MESSAGE m = positionFrom(200000000u + uint32_t(i));
            QCOMPARE(StoreAisMsg(&m, 0, 0, false), i);
        }
        QCOMPARE(NoStation, I62_MAX_STATIONS);
        // Entry 77 was heard an hour before the others.
        SysUtcTime = UTC_TIME{13, 0, 0, 0};
        UN_AIS_MESSAGE m = positionFrom(300000000u);
        QCOMPARE(StoreAisMsg(&m, 0, 0, false), 77);
        QCOMPARE(NoStation, I62_MAX_STATIONS);
        QCOMPARE(ShipData[77].mmsi, uint64_t(300000000u));
        QCOMPARE(int(ShipData[77].lastTime.hour), 13);
    }

    // Message 27 exists in AIS but is not stored by this codec; 63 is the largest id six bits can
    // hold.
    void refusedIds_data()
    {
        QTest::addColumn<int>("id");
        QTest::newRow("0") << 0;
        QTest::newRow("27") << 27;
        QTest::newRow("63") << 63;
    }
    void refusedIds()
    {
        QFETCH(int, id);
        QCOMPARE(store(kMsg1), 1);
        const QByteArray before = entryBytes(1);
        // Everything but the id is a good message 1 from a station already in the table, so the id
        // alone is the reason for refusing it. The entry must not change even in its stamps.
        UN_AIS_MESSAGE m = decoded(kMsg1);
        m.msgId = uint8_t(id);
        QCOMPARE(StoreAisMsg(&m, 0, 0, false), -1);
        QCOMPARE(StoreAisMsg(nullptr, 0, 0, false), -1);
        QCOMPARE(NoStation, 2);
        QCOMPARE(entryBytes(1), before);
    }

    // A short or undecodable message reaching Parser is dropped with 7 and wipes nothing.
    void undecodableWipesNothing_data()
    {
        QTest::addColumn<QByteArray>("body");
        // 25 characters less 2 fill bits are 148 bits. The RAIM flag would be the next one,
        // followed by 19 bits of radio status.
        QTest::newRow("message 1 without its RAIM flag") << QByteArray("AIVDM,1,1,,A,15M:Ih051so?Vt@EWFs9tow42,2");
        QTest::newRow("message id 0") << QByteArray("AIVDM,1,1,,A,05M:Ih051so?Vt@EWFs9tow4218l,0");
        QTest::newRow("message id 27") << QByteArray("AIVDM,1,1,,A,K5M:Ih051so?Vt@EWFs9tow4218l,0");
        QTest::newRow("message 5 cut to 168 bits") << QByteArray("AIVDM,1,1,,A,53`l7@42;=`10C7;?@0pu8@T>1=@5,0");
    }
    void undecodableWipesNothing()
    {
        QFETCH(QByteArray, body);
        QCOMPARE(store(kMsg1), 1);
        // Fills a mailbox beforehand, so the end of the test can show that a dropped sentence
        // leaves its flag and text alone too.
        QCOMPARE(store(kMsg12), 2);
        const QByteArray entry = entryBytes(1);
        const int stations = NoStation;
        char line[128];
        std::snprintf(line, sizeof(line), "!%s*00\r\n", body.constData());
        // The checksum is the exclusive or of all characters between the exclamation mark and the
        // asterisk, which is just what body holds. It must be right here, or the sentence could be
        // refused before its payload is decoded.
        unsigned checksum = 0;
        for (const char* p = body.constData(); *p; ++p)
            checksum ^= static_cast<unsigned char>(*p);
        std::snprintf(line, sizeof(line), "!%s*%02X\r\n", body.constData(), checksum);
        I61162_Data_Structure sentence{};
        QCOMPARE(Parser(line, &sentence), 7);
        QCOMPARE(NoStation, stations);
        QCOMPARE(entryBytes(1), entry);
        QVERIFY(RxSafetyAddressedMsg.newData);
        QCOMPARE(QByteArray(RxSafetyAddressedMsg.msg.text), QByteArray("MAYDAY RELAY 123"));
    }

    // A message 1 whose radio status is cut to 14 bits, as other decoders read it.
    void shortPositionReportStored()
    {
        // 28 characters less 5 fill bits are 163 bits. That is past the RAIM flag, so unlike the
        // 148-bit row of undecodableWipesNothing() this report is accepted.
        char line[] = "!AIVDM,1,1,,A,13aIkM@P00PJ@qPNL=e@0?wJ28JO,5*63\r\n\0\0\0";
        I61162_Data_Structure sentence{};
        QCOMPARE(Parser(line, &sentence), 0);
        QCOMPARE(NoStation, 2);
        const GENERIC_SHIP_DATA& s = ShipData[1];
        QCOMPARE(s.mmsi, uint64_t(244740981));
        QCOMPARE(s.stationClass, 3);
        QVERIFY(codectest::sameFloat(s.longitude, float(3442480 / 600000.0)));
        QVERIFY(codectest::sameFloat(s.latitude, float(31919541 / 600000.0)));
        QVERIFY(s.heading == 511.0f);
        // accuracy high, RAIM in use (the last bit the station keeps), DTE as a new entry has it
        QCOMPARE(int(s.statusBits), 0x700);
        // The bits that arrived keep their place at the top of the 19-bit field and the missing
        // ones read as 0: 0x434 shifted by 5 is 0x8680.
        QCOMPARE(Un_RxMsg.msg01.commState, 0x434u << 5);  // 14 bits sent, 5 missing
    }

    // Six-bit text ends at its first at sign, the six-bit "no character"; what follows it is
    // padding or garbage.
    void textEndsAtFirstAtSign_data()
    {
        QTest::addColumn<const Fixture*>("fixture");
        QTest::addColumn<int>("field");  // 0 name, 1 call sign, 2 destination
        QTest::newRow("5 name") << &kMsg5 << 0;
        QTest::newRow("5 call sign") << &kMsg5 << 1;
        QTest::newRow("5 destination") << &kMsg5 << 2;
        QTest::newRow("19 name") << &kMsg19 << 0;
        QTest::newRow("21 name") << &kMsg21 << 0;
        QTest::newRow("24A name") << &kMsg24A << 0;
        QTest::newRow("24B call sign") << &kMsg24B << 1;
    }
    // The text is replaced after decoding, in the message record itself, so it is StoreAisMsg()
    // that has to find the at sign, whatever the decoder does with text.
    void textEndsAtFirstAtSign()
    {
        QFETCH(const Fixture*, fixture);
        QFETCH(int, field);
        UN_AIS_MESSAGE m = decoded(*fixture);
        char* text = nullptr;
        size_t room = 0;
        // Remembers where the chosen text lies and how large its array is, so that the steps after
        // the switch are the same for every message.
        auto pick = [&](char* t, size_t n) { text = t; room = n; };
        switch (m.msgId) {
        case 5:
            if (field == 0) pick(m.msg05.shipName, sizeof(m.msg05.shipName));
            else if (field == 1) pick(m.msg05.callSign, sizeof(m.msg05.callSign));
            else pick(m.msg05.destination, sizeof(m.msg05.destination));
            break;
        case 19: pick(m.msg19.shipName, sizeof(m.msg19.shipName)); break;
        case 21: pick(m.msg21.name, sizeof(m.msg21.name)); break;
        // Message 24: field 0 takes the name of part A, any other the call sign of part B, as the
        // rows pair them.
        default:
            if (field == 0) pick(m.msg24A.shipName, sizeof(m.msg24A.shipName));
            else pick(m.msg24B.callSign, sizeof(m.msg24B.callSign));
            break;
        }
        QVERIFY(text);
        const char* garbage = field == 1 ? "AB@?X@@" : "IBC G BUOY@?????????";
        std::memset(text, 0, room);
        // At most room - 1 characters are copied, so the last byte keeps the zero from memset and
        // the text stays terminated.
        std::memcpy(text, garbage, std::min(room - 1, std::strlen(garbage)));
        QCOMPARE(StoreAisMsg(&m, 0, 0, false), 1);
        const GENERIC_SHIP_DATA& s = ShipData[1];
        const char* stored = field == 0 ? s.shipName : field == 1 ? s.callSign : s.destination;
        QCOMPARE(QByteArray(stored), QByteArray(field == 1 ? "AB" : "IBC G BUOY"));
        // A leading at sign leaves nothing.
        std::memset(text, '@', room - 1);
        // The X behind the leading at sign must not show either. As the message goes to the same
        // entry again, this also proves that an empty text replaces the stored one.
        text[1] = 'X';
        QCOMPARE(StoreAisMsg(&m, 0, 0, false), 1);
        QCOMPARE(QByteArray(field == 0 ? s.shipName : field == 1 ? s.callSign : s.destination), QByteArray());
    }

    void addressedBinaryMailbox()
    {
        store(kMsg6);
        QCOMPARE(RxBinaryAddressMsg.mmsi, 244000111u);
        QCOMPARE(RxBinaryAddressMsg.destMmsi, 366123456u);
        // The count includes the application identifier: 2 bytes for it and 4 of data, the first
        // of which is at index 2.
        QCOMPARE(int(RxBinaryAddressMsg.byteCount), 6);
        unsigned short appId = 0;
        // For messages 6 and 8 the first two bytes hold the identifier as an unsigned short in the
        // byte order of the machine, so it is copied out and not put together from bits.
        std::memcpy(&appId, RxBinaryAddressMsg.data, 2);
        QCOMPARE(appId, static_cast<unsigned short>(1 * 64 + 0));
        QCOMPARE(RxBinaryAddressMsg.data[2], uint8_t(0xDE));
    }

    void broadcastBinaryMailbox()
    {
        QVERIFY(!RxBinaryBroadcastMsg.newData);
        store(kMsg8);
        QVERIFY(RxBinaryBroadcastMsg.newData);
        QCOMPARE(int(RxBinaryBroadcastMsg.msg.byteCount), 10);
        unsigned short appId = 0;
        std::memcpy(&appId, RxBinaryBroadcastMsg.msg.data, 2);
        // 200 * 64 + 10 = 12810: the area code stands above the six bits of the function
        // identifier.
        QCOMPARE(appId, static_cast<unsigned short>(200 * 64 + 10));
        // Its flag survives the codec initialisation; the reader clears it.
        AisMessageInitial();
        QVERIFY(RxBinaryBroadcastMsg.newData);
    }

    // Addressed and broadcast safety texts have separate mailboxes, so storing message 14 leaves
    // the unread message 12 in place. AisMessageInitial() lowers both flags, unlike that of the
    // broadcast binary message.
    void safetyMailboxes()
    {
        store(kMsg12);
        store(kMsg14);
        QVERIFY(RxSafetyAddressedMsg.newData);
        QCOMPARE(RxSafetyAddressedMsg.msg.destMmsi, 366123456u);
        QCOMPARE(int(RxSafetyAddressedMsg.msg.sequence), 1);
        QCOMPARE(QByteArray(RxSafetyAddressedMsg.msg.text), QByteArray("MAYDAY RELAY 123"));
        QVERIFY(RxSafetyBroadcastMsg.newData);
        QCOMPARE(QByteArray(RxSafetyBroadcastMsg.msg.text), QByteArray("SART ACTIVE?"));
        AisMessageInitial();
        QVERIFY(!RxSafetyAddressedMsg.newData);
        QVERIFY(!RxSafetyBroadcastMsg.newData);
    }

    void managementMailboxes()
    {
        // Channel 1 and reserved 7 are handed through to the mailbox unchanged, beside the message
        // itself.
        store(kMsg15, false, 1, 7);
        QVERIFY(InterrogateMsg.newData);
        QCOMPARE(InterrogateMsg.channelIndex, 1);
        QCOMPARE(InterrogateMsg.reserved, 7);
        QCOMPARE(InterrogateMsg.msg.dest2Mmsi, 244123456u);
        QCOMPARE(int(InterrogateMsg.msg.slotOffset21), 300);
        store(kMsg20, false, 0, 3);
        QVERIFY(DataLinkManageMsg.newData);
        QCOMPARE(DataLinkManageMsg.channelIndex, 0);
        QCOMPARE(DataLinkManageMsg.reserved, 3);
        QCOMPARE(int(DataLinkManageMsg.msg.block[1].increment), 750);
        store(kMsg22a);
        QVERIFY(ChnlManageMsg.newData);
        QCOMPARE(ChnlManageMsg.msg.dest1Mmsi, 366123456u);
        QCOMPARE(ChnlManageMsg.msg.dest2Mmsi, 244123456u);
        // No message 23 has been stored yet. Its corners already read as not available and not as
        // 0, 0, which would be a real place.
        QVERIFY(GrpAssignCmdMsg.msg.longitude1 == 181.0f);
        QVERIFY(GrpAssignCmdMsg.msg.latitude2 == 91.0f);
        store(kMsg23);
        QVERIFY(GrpAssignCmdMsg.newData);
        QVERIFY(codectest::sameFloat(GrpAssignCmdMsg.msg.longitude1, 4.0f));
        QCOMPARE(int(GrpAssignCmdMsg.msg.interval), 9);
        // Has to come before AisMessageInitial(), which sets RxAisShipId to -1. The four messages
        // share one MMSI: the entry began as class 6 with message 15 and became a base station
        // with message 20.
        QCOMPARE(ShipData[RxAisShipId].stationClass, 0);
        AisMessageInitial();
        QVERIFY(!InterrogateMsg.newData);
        QVERIFY(!DataLinkManageMsg.newData);
        QVERIFY(!ChnlManageMsg.newData);
        QVERIFY(!GrpAssignCmdMsg.newData);
    }

    void slotBinaryMailboxes()
    {
        store(kMsg25a);
        QVERIFY(RxSingleSlotBinaryMsg.newData);
        QCOMPARE(RxSingleSlotBinaryMsg.msg.addressed.destMmsi, 366123456u);
        // The payload has 19 characters less 4 fill bits, 110 bits. The addressed header takes 70
        // of them and leaves 40.
        QCOMPARE(int(RxSingleSlotBinaryMsg.msg.addressed.bitCount), 40);
        store(kMsg26a);
        QVERIFY(RxMultipleSlotBinaryMsg.newData);
        // 21 characters less 4 fill bits are 122 bits; 70 for the header and 20 for the radio
        // status at the end leave 32.
        QCOMPARE(int(RxMultipleSlotBinaryMsg.msg.addressed.bitCount), 32);
        QCOMPARE(RxMultipleSlotBinaryMsg.msg.addressed.commState, 0x4ABCDu);
        AisMessageInitial();
        QVERIFY(!RxSingleSlotBinaryMsg.newData);
        QVERIFY(!RxMultipleSlotBinaryMsg.newData);
    }

    void broadcastSlotBinaryMailboxes()
    {
        store(kMsg25b);
        QVERIFY(RxSingleSlotBinaryMsg.newData);
        QCOMPARE(int(RxSingleSlotBinaryMsg.msg.broadcast.destIndicator), 0);
        QCOMPARE(int(RxSingleSlotBinaryMsg.msg.broadcast.bitCount), 32);
        // Here the identifier is the first part of a plain bit string, high bits first: 235 * 64 +
        // 20 is 0x3AD4, so the first byte is 0x3A on every machine. Messages 6 and 8 hold it
        // differently.
        QCOMPARE(RxSingleSlotBinaryMsg.msg.broadcast.data[0], uint8_t(0x3A));
        store(kMsg26b);
        QVERIFY(RxMultipleSlotBinaryMsg.newData);
        QCOMPARE(int(RxMultipleSlotBinaryMsg.msg.broadcast.bitCount), 36);
        // 36 bits are four full bytes and four bits more. These stand in the upper half of the
        // fifth byte, so 5 appears as 0x50.
        QCOMPARE(RxMultipleSlotBinaryMsg.msg.broadcast.data[4], uint8_t(0x50));
        QCOMPARE(int(RxMultipleSlotBinaryMsg.msg.broadcast.commSelector), 1);
        QCOMPARE(RxMultipleSlotBinaryMsg.msg.broadcast.commState, 0x12345u);
    }

    // Messages of the greatest length a sentence carries reach the mailboxes and the
    // station entry cut to their rooms (the slot messages fit theirs whole), texts still
    // terminated.
    void longestMessagesStored_data()
    {
        QTest::addColumn<int>("id");
        // For messages 25 and 26 a value other than 0 selects the addressed form; the remaining
        // rows leave it at 0.
        QTest::addColumn<int>("bit38");
        QTest::newRow("6") << 6 << 0;
        QTest::newRow("8") << 8 << 0;
        QTest::newRow("12") << 12 << 0;
        QTest::newRow("14") << 14 << 0;
        QTest::newRow("21") << 21 << 0;
        QTest::newRow("25 addressed") << 25 << 2;
        QTest::newRow("25 broadcast") << 25 << 0;
        QTest::newRow("26 addressed") << 26 << 2;
        QTest::newRow("26 broadcast") << 26 << 0;
    }
    void longestMessagesStored()
    {
        QFETCH(int, id);
        QFETCH(int, bit38);
        const AIS_raw_message raw = codectest::longestMessage(id, bit38).raw();
        // On the heap so ASan sees any overrun.
        const std::unique_ptr<UN_AIS_MESSAGE> m(new UN_AIS_MESSAGE);
        // The cast is needed because AisMessageUnpack() takes a pointer to a non-const message.
        QVERIFY(AisMessageUnpack(const_cast<AIS_raw_message*>(&raw), m.get()));
        QCOMPARE(StoreAisMsg(m.get(), 0, 0, false), 1);
        switch (id) {
        case 6:
            QCOMPARE(int(RxBinaryAddressMsg.byteCount), int(AIS_ROOM_MSG06_BINARY));
            break;
        case 8:
            QCOMPARE(int(RxBinaryBroadcastMsg.msg.byteCount), int(AIS_ROOM_MSG08_BINARY));
            break;
        case 12:
            // One place of the room goes to the terminating zero, hence the - 1 here and in the
            // other text checks.
            QCOMPARE(int(std::strlen(RxSafetyAddressedMsg.msg.text)), int(AIS_ROOM_MSG12_TEXT) - 1);
            break;
        case 14:
            QCOMPARE(int(std::strlen(RxSafetyBroadcastMsg.msg.text)), int(AIS_ROOM_MSG14_TEXT) - 1);
            break;
        case 21:
            QCOMPARE(int(std::strlen(RxAtoNReportMsg.nameExtension)), int(AIS_ROOM_MSG21_NAME_EXT) - 1);
            // The station entry has a room of its own for the extension, so its limit is checked
            // separately from that of the mailbox.
            QCOMPARE(int(std::strlen(ShipData[1].atonNameExtension)), int(sizeof(ShipData[1].atonNameExtension)) - 1);
            QCOMPARE(int(std::strlen(ShipData[1].shipName)), 20);
            break;
        case 25:
            // The data is what the header leaves of 1050 bits: 980 with 70 bits of addressed
            // header, 1010 with 40 of broadcast header.
            QCOMPARE(int(bit38 ? RxSingleSlotBinaryMsg.msg.addressed.bitCount : RxSingleSlotBinaryMsg.msg.broadcast.bitCount),
                     bit38 ? 1050 - 70 : 1050 - 40);
            break;
        case 26:
            // Message 26 gives up 20 bits more for the selector and the 19-bit radio status: 960
            // addressed, 990 broadcast.
            QCOMPARE(int(bit38 ? RxMultipleSlotBinaryMsg.msg.addressed.bitCount : RxMultipleSlotBinaryMsg.msg.broadcast.bitCount),
                     bit38 ? 1050 - 70 - 20 : 1050 - 40 - 20);
            break;
        }
    }

    void applicationIdentifier_data()
    {
        QTest::addColumn<const Fixture*>("fixture");
        QTest::addColumn<int>("result");
        QTest::addColumn<int>("dac");
        QTest::addColumn<int>("fi");
        QTest::newRow("6") << &kMsg6 << 0 << 1 << 0;
        QTest::newRow("8") << &kMsg8 << 0 << 200 << 10;
        QTest::newRow("25 addressed, binary flag 1") << &kMsg25a << 0 << 1 << 0;
        QTest::newRow("25 broadcast, binary flag 1") << &kMsg25b << 0 << 235 << 20;
        // Still a binary kind, so the result is 0, but with the binary flag down there is no
        // identifier to read and both numbers are 0.
        QTest::newRow("25 binary flag 0") << &kMsg25u << 0 << 0 << 0;
        // Message 26 is refused with 1 like a position report, although it carries binary data.
        QTest::newRow("26 not a binary kind") << &kMsg26a << 1 << 0 << 0;
        QTest::newRow("1") << &kMsg1 << 1 << 0 << 0;
    }
    void applicationIdentifier()
    {
        QFETCH(const Fixture*, fixture);
        QFETCH(int, result);
        QFETCH(int, dac);
        QFETCH(int, fi);
        // A value none of the rows expects. It shows both that a success writes the identifier and
        // that a refusal leaves it alone.
        RxBinMsgAppId = 0xFFFF;
        UN_AIS_MESSAGE m = decoded(*fixture);
        QCOMPARE(DecodeAisBinaryMessage(&m, 0), result);
        if (result == 0) {
            QCOMPARE(int(RxBinMsgAppId), dac * 64 + fi);
            // Neither number can be -1, so a match proves that GetAppIdentifier() wrote both.
            int gotDac = -1;
            int gotFi = -1;
            GetAppIdentifier(&m, &gotDac, &gotFi);
            QCOMPARE(gotDac, dac);
            QCOMPARE(gotFi, fi);
        } else {
            QCOMPARE(int(RxBinMsgAppId), 0xFFFF);
        }
        // A caller may leave out both results: null pointers are accepted for every message of the
        // table.
        GetAppIdentifier(&m, nullptr, nullptr);
    }

    // After AisMessageInitial() both indices are -1, so a reader must check RxAisShipId before
    // using it as an index into ShipData. The application identifier has its own initialisation,
    // which sets it to 0.
    void codecInitialisation()
    {
        store(kMsg1);
        QCOMPARE(RxAisShipId, 1);
        AisMessageInitial();
        QCOMPARE(RxAisShipId, -1);
        QCOMPARE(RxAisMsgId, -1);
        RxBinMsgAppId = 77;
        AisBinMsgCodecInitial();
        QCOMPARE(int(RxBinMsgAppId), 0);
    }
};

QTEST_APPLESS_MAIN(TestCodecStore)
#include "tst_codec_store.moc"
