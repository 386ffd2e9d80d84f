// AIS station data: station table entries as the device layer prepares them, then the fills.

#include <QtTest>

#include <cmath>
#include <cstring>
#include <ctime>
#include <mutex>

#include "SensorTestSupport.h"
#include "StationFixture.h"
#include "foundation/TimeText.h"
#include "sensor/TargetAisData.h"
#include "sentence/StationTable.h"

using SensorScope::CAisData;
using SensorScope::Target::CTargetAisData;

namespace {

// Indexes into ShipData for the two live entries. They are crossed with the decode entries: OWN
// (0) is copied from entry 3 and TARGET (1) from entry 2.
enum { OWN = 0, TARGET = 1 };

void blankEntry(GENERIC_SHIP_DATA& e)
{
    e = SensorTest::blankStation();
}

// Packs the status word: uEpfs from bit 0, uNav from bit 4, then accuracy, RAIM and DTE in bits 8,
// 9 and 10. Nothing is masked, so both numbers must stay within 0 to 15; a uNav of 16 would set
// the accuracy bit. For example 1, 5, true, true, false gives 0x001 + 0x050 + 0x100 + 0x200 =
// 0x351.
void setStatus(GENERIC_SHIP_DATA& e, unsigned uEpfs, unsigned uNav, bool bAcc, bool bRaim, bool bDte)
{
    e.statusBits = static_cast<uint16_t>(uEpfs | (uNav << 4) | (bAcc ? 0x100 : 0) | (bRaim ? 0x200 : 0)
                                         | (bDte ? 0x400 : 0));
}

void setDims(GENERIC_SHIP_DATA& e, int iA, int iB, int iC, int iD)
{
    e.dimBow = iA;
    e.dimStern = iB;
    e.dimPort = iC;
    e.dimStarboard = iD;
}

// A decoded message written to entry 2 (VDM) or 3 (VDO) and copied over entries 0 and 1, as
// the device layer prepares the table before each sentence.
void prepareTable(const GENERIC_SHIP_DATA& target, const GENERIC_SHIP_DATA& own)
{
    NoStation = 1;
    ShipData[2] = target;
    ShipData[3] = own;
    // Entries 2 and 3 must be filled before these copies, otherwise the live entries would take
    // over what an earlier fill left there.
    ShipData[TARGET] = ShipData[2];
    ShipData[OWN] = ShipData[3];
}

// Base entry that most tests alter in one or two fields. It starts from the blank station, so a
// field not set here keeps its blank value.
GENERIC_SHIP_DATA classAPosition(unsigned uMmsi)
{
    GENERIC_SHIP_DATA e;
    memset(&e, 0, sizeof(e));
    blankEntry(e);
    e.stationClass = SensorScope::AIS_TYPE_CLASS_A;
    e.mmsi = uMmsi;
    e.lastMessageId = 1;
    setStatus(e, 1, 5, true, true, false);
    // Both coordinates are exact in binary, so the float entry can be compared with the double
    // fields without a tolerance. A value such as 51.3f would already differ from 51.3 after
    // widening.
    e.latitude = 51.5f;
    e.longitude = -0.25f;
    e.sog = 12.5f;
    e.cog = 270.0f;
    e.heading = 268.0f;
    e.rateOfTurn = 4.5f;
    return e;
}

} // namespace

// The tests write station entries into the library's global tables, fill a data object from them
// and compare its fields. Target fills mostly go through fillTarget and setAisData, while the own
// station and parser tests call updateData with a listener code. The tables are shared, so code
// that touches them holds the library lock.
class TestStationData : public QObject
{
    Q_OBJECT

private:
    // Puts the entry in the target slot and a blank one in the own slot, then fills data from the
    // target side. It takes the library lock itself, and a std::mutex is not recursive, so a
    // caller must not already hold it. The object is passed by reference, so repeated calls build
    // on what earlier fills left in it.
    static void fillTarget(CAisData& data, const GENERIC_SHIP_DATA& e, bool bWithPos = true)
    {
        std::lock_guard<std::mutex> lock(I62_LibraryLock());
        GENERIC_SHIP_DATA own;
        memset(&own, 0, sizeof(own));
        blankEntry(own);
        prepareTable(e, own);
        data.setAisData(true, bWithPos);
    }

private slots:
    // Qt Test calls init before each test function and each data row, so no test sees table
    // contents left by another.
    void init() { SensorTest::resetLibrary(); }

    // Most start values lie outside the valid range, so an unfilled field can be told from a real
    // reading: uId has ten digits where an MMSI has nine, heading is 511, bearing is 361, and
    // range and CPA are -1, because 0 would be a real distance.
    void initialValues()
    {
        const CTargetAisData data;
        QCOMPARE(data.uId, 1000000000u);
        QCOMPARE(data.iStationClass, int(SensorScope::AIS_TYPE_NONE));
        QCOMPARE(data.fHeading, 511.0f);
        QCOMPARE(data.fRange, -1.0f);
        QCOMPARE(data.fBearing, 361.0f);
        QCOMPARE(data.fCpa, -1.0f);
        QCOMPARE(data.fTcpa, 0.0f);
        QVERIFY(data.bDte);
        QCOMPARE(data.ptScreen[3].iX, 999999999);
    }

    void classAPositionReport()
    {
        CAisData data;
        fillTarget(data, classAPosition(244123456));
        QVERIFY(data.bDataInit);
        QVERIFY(data.tFirstData > 0);
        QCOMPARE(data.uId, 244123456u);
        QCOMPARE(data.iStationClass, int(SensorScope::AIS_TYPE_CLASS_A));
        // Status 5 comes out of bits 4 and up of the packed word 0x351; the accuracy and RAIM
        // flags checked below come from the same word.
        QCOMPARE(int(data.cNavStatus), 5);
        QCOMPARE(data.classData.classA.fRot, 4.5f);
        QCOMPARE(data.fHeading, 268.0f);
        QCOMPARE(data.fSog, 12.5f);
        QCOMPARE(data.fCog, 270.0f);
        QCOMPARE(data.dLatitude, 51.5);
        QCOMPARE(data.dLongitude, -0.25);
        QVERIFY(data.bPosOk);
        QVERIFY(data.bPosAccuracy);
        QVERIFY(data.bRaim);
    }

    // Negative speed and course become the AIS "not available" values, 102.3 knots and 360
    // degrees, instead of being passed on.
    void negativeMotionAndMissingPosition()
    {
        GENERIC_SHIP_DATA e = classAPosition(1);
        e.sog = -1.0f;
        e.cog = -5.0f;
        // Only the latitude is made unavailable. The longitude of -0.25 is still valid in the
        // entry, yet both coordinates must come out as 91 and 181, because half a position is of
        // no use.
        e.latitude = 91.0f;
        CAisData data;
        fillTarget(data, e);
        QCOMPARE(data.fSog, 102.3f);
        QCOMPARE(data.fCog, 360.0f);
        QCOMPARE(data.dLatitude, 91.0);
        QCOMPARE(data.dLongitude, 181.0);
        QVERIFY(!data.bPosOk);
    }

    void staticDataKeepsPosition()
    {
        GENERIC_SHIP_DATA e = classAPosition(2);
        // Message 5 carries static and voyage data but no position.
        e.lastMessageId = 5;
        strcpy(e.shipName, "NORTHERN STAR");
        strcpy(e.callSign, "MABC123");
        strcpy(e.destination, "ROTTERDAM");
        e.shipType = 70;
        e.imoNumber = 9074729;
        e.draught = 7.5f;
        e.aisVersion = 1;
        setDims(e, 100, 20, 10, 12);
        e.etaMonth = 12;
        e.etaDay = 31;
        e.etaHour = 23;
        e.etaMinute = 30;
        CAisData data;
        fillTarget(data, e);
        QCOMPARE(QString(data.cName), QString("NORTHERN STAR"));
        QCOMPARE(QString(data.cCallSign), QString("MABC123"));
        QCOMPARE(QString(data.classData.classA.cDestination), QString("ROTTERDAM"));
        QCOMPARE(int(data.cShipType), 70);
        QCOMPARE(data.classData.classA.iImo, 9074729);
        QCOMPARE(data.classData.classA.fDraught, 7.5f);
        QCOMPARE(data.dimension.fA, 100.0f);
        QCOMPARE(data.dimension.fB, 20.0f);
        QCOMPARE(data.dimension.fC, 10.0f);
        QCOMPARE(data.dimension.fD, 12.0f);
        // An AIS ETA has no year, so the check is only that the result lies ahead of the current
        // time, not that it equals a fixed date.
        QVERIFY(data.classData.classA.tEta > time(nullptr));
        // The entry still holds 51.5 and -0.25 from classAPosition. The object must ignore them
        // for this message and keep its own position, here still the unset 91 and 181.
        QCOMPARE(data.dLatitude, 91.0);
        QCOMPARE(data.dLongitude, 181.0);
    }

    void unterminatedNameStaysBounded()
    {
        GENERIC_SHIP_DATA e = classAPosition(3);
        e.lastMessageId = 5;
        // The arrays are filled to the last byte and hold no terminator. The copy has to stop at
        // the AIS field lengths, 20 characters for the name and 7 for the call sign, and add its
        // own terminator; without one, strlen below would read past the field.
        memset(e.shipName, 'X', sizeof(e.shipName));
        memset(e.callSign, 'Y', sizeof(e.callSign));
        CAisData data;
        fillTarget(data, e);
        QCOMPARE(int(strlen(data.cName)), 20);
        QCOMPARE(int(strlen(data.cCallSign)), 7);
    }

    // Each rejected row has exactly one field out of range, so a failing row points at the check
    // concerned. Month 0, day 0, hour 24 and minute 60 are the AIS codes for "not available".
    void eta_data()
    {
        QTest::addColumn<int>("month");
        QTest::addColumn<int>("day");
        QTest::addColumn<int>("hour");
        QTest::addColumn<int>("minute");
        QTest::addColumn<bool>("available");
        QTest::newRow("month 0") << 0 << 10 << 12 << 0 << false;
        QTest::newRow("month 13") << 13 << 10 << 12 << 0 << false;
        QTest::newRow("day 0") << 5 << 0 << 12 << 0 << false;
        QTest::newRow("hour 24") << 5 << 10 << 24 << 0 << false;
        QTest::newRow("minute 60") << 5 << 10 << 12 << 60 << false;
        QTest::newRow("valid") << 5 << 10 << 12 << 0 << true;
    }

    void eta()
    {
        QFETCH(int, month);
        QFETCH(int, day);
        QFETCH(int, hour);
        QFETCH(int, minute);
        QFETCH(bool, available);
        const time_t tNow = time(nullptr);
        const time_t tEta = SensorScope::ComputeAisEta(month, day, hour, minute, tNow);
        if (!available) {
            // Zero stands for "no ETA", so callers can test for it without a separate flag.
            QCOMPARE(long(tEta), 0L);
            return;
        }
        QVERIFY(tEta >= tNow);
        // The next occurrence of a date is at most one leap year away. If 10 May 12:00 has just
        // passed, the result is that moment next year, 365 or 366 days on.
        QVERIFY(tEta - tNow <= 366L * 86400);
        // The result is split as UTC, so the test gives the same answer in any time zone of the
        // machine.
        struct tm parts;
        gmtime_r(&tEta, &parts);
        QCOMPARE(parts.tm_mon + 1, month);
        QCOMPARE(parts.tm_mday, day);
        QCOMPARE(parts.tm_hour, hour);
    }

    void etaRollsIntoNextYear()
    {
        // 2 March 2026, 12:00 UTC: an ETA of 1 January lies in 2027.
        const time_t tNow = 1772452800;
        // The fixed current time makes the year predictable. 1 January 08:00 is two months past on
        // 2 March, so the year goes up by one, while 1 June below is still ahead and stays in
        // 2026.
        const time_t tEta = SensorScope::ComputeAisEta(1, 1, 8, 0, tNow);
        struct tm parts;
        gmtime_r(&tEta, &parts);
        QCOMPARE(parts.tm_year + 1900, 2027);
        QCOMPARE(parts.tm_mon, 0);
        QCOMPARE(parts.tm_mday, 1);
        QCOMPARE(parts.tm_hour, 8);
        // Later the same year stays in it.
        const time_t tLater = SensorScope::ComputeAisEta(6, 1, 8, 0, tNow);
        gmtime_r(&tLater, &parts);
        QCOMPARE(parts.tm_year + 1900, 2026);
    }

    // One object is carried through messages 18, 24 and 19 in turn, as a class B station sends its
    // data in pieces. Each step checks the fields that its message brings.
    void classBReports()
    {
        GENERIC_SHIP_DATA e = classAPosition(4);
        e.stationClass = SensorScope::AIS_TYPE_CLASS_B;
        e.lastMessageId = 18;
        // 0x2A is binary 101010, so three flags are set. The bit for assigned mode is clear, which
        // shows that the flags are read separately.
        e.classBFlags = 0x2A; // class B unit, DSC, message 22
        CAisData data;
        fillTarget(data, e);
        QVERIFY(data.classData.classB.bClassBUnit);
        QVERIFY(data.classData.classB.bDsc);
        QVERIFY(data.classData.classB.bMsg22);
        QVERIFY(!data.classData.classB.bAssignedMode);
        QCOMPARE(data.fSog, 12.5f);

        e.lastMessageId = 24;
        // Message 24 comes in two parts. Part 0 brings the name; part 1, filled further down,
        // brings call sign, vendor id, ship type and dimensions.
        e.msg24Part = 0;
        strcpy(e.shipName, "SEA BREEZE");
        fillTarget(data, e);
        QCOMPARE(QString(data.cName), QString("SEA BREEZE"));

        e.msg24Part = 1;
        strcpy(e.callSign, "2ABC4");
        strcpy(e.vendorId, "VELTA01");
        e.shipType = 37;
        setDims(e, 8, 4, 2, 2);
        fillTarget(data, e);
        QCOMPARE(QString(data.cCallSign), QString("2ABC4"));
        QCOMPARE(QString(data.classData.classB.cVendorId), QString("VELTA01"));
        QCOMPARE(int(data.cShipType), 37);
        QCOMPARE(data.dimension.fA, 8.0f);

        // Message 19 carries position and name together, so both are checked after a single fill.
        // The heading changes from 268 to 90 so that a leftover value would be noticed.
        e.lastMessageId = 19;
        strcpy(e.shipName, "SEA BREEZE II");
        e.heading = 90.0f;
        fillTarget(data, e);
        QCOMPARE(QString(data.cName), QString("SEA BREEZE II"));
        QCOMPARE(data.fHeading, 90.0f);
        QVERIFY(data.bPosOk);
    }

    void atonReport()
    {
        GENERIC_SHIP_DATA e = classAPosition(993456789);
        e.stationClass = SensorScope::AIS_TYPE_ATON;
        e.lastMessageId = 21;
        strcpy(e.shipName, "EAST CARDINAL");
        strcpy(e.atonNameExtension, "BUOY 7");
        // The type sits between the flags, starting at bit 1: 0x01 + 0x14 + 0x40 = 0x55. A wrong
        // shift would disturb the type or the flags on either side, and the clear assigned bit is
        // checked as well.
        e.atonBits = 0x01 | (10 << 1) | 0x40; // off position, type 10, virtual
        e.atonStatus = 0x05;
        CAisData data;
        fillTarget(data, e);
        QVERIFY(data.classData.aton.bOffPosition);
        QCOMPARE(int(data.classData.aton.cAtonType), 10);
        QVERIFY(data.classData.aton.bVirtual);
        QVERIFY(!data.classData.aton.bAssigned);
        QCOMPARE(int(data.classData.aton.cAtonStatus), 5);
        QCOMPARE(QString(data.classData.aton.cNameExt), QString("BUOY 7"));
        QVERIFY(data.bPosOk);
    }

    void sarAircraftReport()
    {
        GENERIC_SHIP_DATA e = classAPosition(111232511);
        e.stationClass = SensorScope::AIS_TYPE_SAR;
        e.lastMessageId = 9;
        e.altitude = 1500.0f;
        // Gives 0x600, RAIM and DTE without accuracy. It is the one entry here that sets the DTE
        // bit.
        setStatus(e, 0, 0, false, true, true);
        CAisData data;
        fillTarget(data, e);
        QCOMPARE(data.classData.sar.fAltitude, 1500.0f);
        QVERIFY(data.bRaim);
        QVERIFY(data.bDte);
        QCOMPARE(data.fSog, 12.5f);
        QVERIFY(data.bPosOk);
    }

    // The SART mode follows from the navigational status: 14 gives mode 1 and 15 gives mode 2.
    // Both fills use the same object, so the mode must also change on a later report.
    void sartActiveAndTest()
    {
        GENERIC_SHIP_DATA e = classAPosition(970123456);
        e.stationClass = SensorScope::AIS_TYPE_SART;
        setStatus(e, 0, 14, false, false, false);
        CAisData data;
        fillTarget(data, e);
        QCOMPARE(data.classData.sart.iSartMode, 1);
        setStatus(e, 0, 15, false, false, false);
        fillTarget(data, e);
        QCOMPARE(data.classData.sart.iSartMode, 2);
    }

    // The entry has a valid position but no station class. The fill must then leave bDataInit
    // false and tFirstData at 0, unlike the same entry with a class in classAPositionReport.
    void emptyClassLeavesClassPartUnprepared()
    {
        GENERIC_SHIP_DATA e = classAPosition(5);
        e.stationClass = SensorScope::AIS_TYPE_NONE;
        CAisData data;
        fillTarget(data, e);
        QVERIFY(!data.bDataInit);
        QCOMPARE(long(data.tFirstData), 0L);
    }

    void stationChangingClassStartsAFreshClassPart()
    {
        GENERIC_SHIP_DATA e = classAPosition(6);
        e.stationClass = SensorScope::AIS_TYPE_CLASS_B;
        e.lastMessageId = 24;
        e.msg24Part = 1;
        // Leaves text in the class B part before the station turns into class A. Message 1 carries
        // neither IMO number nor ETA, so the zeros expected below can only come from a freshly
        // prepared class part.
        strcpy(e.vendorId, "ABCDEFG");
        CAisData data;
        fillTarget(data, e);
        e.stationClass = SensorScope::AIS_TYPE_CLASS_A;
        e.lastMessageId = 1;
        e.rateOfTurn = 0.0f;
        fillTarget(data, e);
        QCOMPARE(data.iStationClass, int(SensorScope::AIS_TYPE_CLASS_A));
        QCOMPARE(data.classData.classA.iImo, 0);
        QCOMPARE(data.classData.classA.tEta, time_t(0));
    }

    void ownStationByListener()
    {
        CTargetAisData own;
        {
            // The inner block releases the lock before the function takes it again further down;
            // locking it twice in one thread would hang.
            std::lock_guard<std::mutex> lock(I62_LibraryLock());
            GENERIC_SHIP_DATA target;
            memset(&target, 0, sizeof(target));
            blankEntry(target);
            // The target entry is blank and only the own entry has an MMSI, so a match on uId
            // proves that passing false reads the own side.
            prepareTable(target, classAPosition(211000001));
            own.updateData(false, SensorScope::SENSOR_I62_LISTENER_VDO);
        }
        QCOMPARE(own.uId, 211000001u);
        QCOMPARE(own.dLatitude, 51.5);

        GPS_Data& gps = GpsData[CurGpsPort];
        std::lock_guard<std::mutex> lock(I62_LibraryLock());
        // 33: everything but position, SOG and COG.
        ShipData[OWN].latitude = 10.0f;
        ShipData[OWN].sog = 1.0f;
        ShipData[OWN].heading = 45.0f;
        // The entry now holds latitude 10, SOG 1 and heading 45, but only the heading may reach
        // the object; the position and speed stay as the full report left them.
        own.updateData(false, SensorScope::SENSOR_I62_LISTENER_VDO_NO_POS);
        QCOMPARE(own.dLatitude, 51.5);
        QCOMPARE(own.fSog, 12.5f);
        QCOMPARE(own.fHeading, 45.0f);

        // 4 and 12 take the GPS position only while it is valid.
        gps.positionValid = false;
        gps.latitude = 20.0;
        gps.longitude = 30.0;
        own.updateData(false, SensorScope::SENSOR_I62_LISTENER_POSITION);
        QCOMPARE(own.dLatitude, 51.5);
        gps.positionValid = true;
        gps.sogKnots = 6.0f;
        // Speed and course are taken separately: with the course invalid, SOG becomes 6 while COG
        // stays at the 270 from the AIS report, until courseValid is set below.
        gps.courseValid = false;
        own.updateData(false, SensorScope::SENSOR_I62_LISTENER_GSA);
        QCOMPARE(own.dLatitude, 20.0);
        QCOMPARE(own.dLongitude, 30.0);
        QCOMPARE(own.fSog, 6.0f);
        QCOMPARE(own.fCog, 270.0f);
        gps.courseValid = true;
        gps.cogTrue = 15.0f;
        own.updateData(false, SensorScope::SENSOR_I62_LISTENER_POSITION);
        QCOMPARE(own.fCog, 15.0f);

        // 1 and 2 take the heading, true before magnetic.
        EXTGnssData.headingTrueValid = true;
        EXTGnssData.headingTrue = 100.0f;
        EXTGnssData.headingMagneticValid = true;
        EXTGnssData.headingMagnetic = 97.0f;
        // The validity flags decide, not the listener code. An HDM event gives the true heading of
        // 100 while that is valid, and an HDT event gives the magnetic 97 once only that is left.
        own.updateData(false, SensorScope::SENSOR_I62_LISTENER_HDM);
        QCOMPARE(own.fHeading, 100.0f);
        EXTGnssData.headingTrueValid = false;
        own.updateData(false, SensorScope::SENSOR_I62_LISTENER_HDT);
        QCOMPARE(own.fHeading, 97.0f);
        EXTGnssData.headingMagneticValid = false;
        // With neither heading valid, the new 50 must be ignored and the last good heading of 97
        // stays.
        EXTGnssData.headingMagnetic = 50.0f;
        own.updateData(false, SensorScope::SENSOR_I62_LISTENER_HDT);
        QCOMPARE(own.fHeading, 97.0f);

        // Other codes change nothing.
        own.updateData(false, SensorScope::SENSOR_I62_LISTENER_GSV);
        own.updateData(false, SensorScope::SENSOR_I62_LISTENER_RADAR);
        QCOMPARE(own.dLatitude, 20.0);
    }

    // The "not available" values, heading 511 and COG 360, give 0. The other rows fit adding 0.5
    // and rounding down: -2.5 gives -2, -2.6 gives -3 and 179.5 gives 180. Heading 359.6 gives 360
    // and is not wrapped to 0.
    void courseDeg_data()
    {
        QTest::addColumn<bool>("cog");
        QTest::addColumn<float>("value");
        QTest::addColumn<int>("expected");
        QTest::newRow("heading 511") << false << 511.0f << 0;
        QTest::newRow("heading 359.6") << false << 359.6f << 360;
        QTest::newRow("heading 10.4") << false << 10.4f << 10;
        QTest::newRow("heading -2.5") << false << -2.5f << -2;
        QTest::newRow("heading -2.6") << false << -2.6f << -3;
        QTest::newRow("cog 360") << true << 360.0f << 0;
        QTest::newRow("cog 179.5") << true << 179.5f << 180;
    }

    void courseDeg()
    {
        QFETCH(bool, cog);
        QFETCH(float, value);
        QFETCH(int, expected);
        CTargetAisData data;
        if (cog)
            data.fCog = value;
        else
            data.fHeading = value;
        QCOMPARE(int(data.getCourseDeg(cog)), expected);
    }

    // The category is normally the tens digit of the ship type, so 45 gives 4 and 84 gives 8.
    // Types below 10 and from 100 up give 0, while 15, 38 and 56 fall into category 9, although 37
    // and 58 beside them keep their tens digit.
    void vesselType_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("category");
        QTest::newRow("5") << 5 << 0;
        QTest::newRow("100") << 100 << 0;
        QTest::newRow("15") << 15 << 9;
        QTest::newRow("37") << 37 << 3;
        QTest::newRow("38") << 38 << 9;
        QTest::newRow("45") << 45 << 4;
        QTest::newRow("56") << 56 << 9;
        QTest::newRow("58") << 58 << 5;
        QTest::newRow("69") << 69 << 6;
        QTest::newRow("70") << 70 << 7;
        QTest::newRow("84") << 84 << 8;
        QTest::newRow("99") << 99 << 9;
    }

    void vesselType()
    {
        QFETCH(int, type);
        QFETCH(int, category);
        CTargetAisData data;
        data.cShipType = static_cast<unsigned char>(type);
        QCOMPARE(data.getVesselType(), category);
    }

    // Real lines through the library, with the table prepared before each sentence as the
    // device layer does it.
    void realSentencesThroughParser()
    {
        // Held for the whole test, because parsing and reading the table must not be interleaved
        // with other users. For that reason fillTarget cannot be called here.
        std::lock_guard<std::mutex> lock(I62_LibraryLock());
        ShipInitial();
        auto parse = [](const char* pcLine) {
            NoStation = 1;
            ShipData[0] = ShipData[2];
            ShipData[1] = ShipData[3];
            return SensorTest::parseLine(pcLine);
        };
        QCOMPARE(parse("!AIVDM,1,1,,B,177KQJ5000G?tO`K>RA1wUbN0TKH,0*5C"), 0);
        CTargetAisData target;
        target.updateData(true, SensorScope::SENSOR_I62_LISTENER_VDM);
        QCOMPARE(target.uId, 477553000u);
        QCOMPARE(target.iStationClass, int(SensorScope::AIS_TYPE_CLASS_A));
        QCOMPARE(int(target.cLastMsgId), 1);
        QCOMPARE(int(target.cNavStatus), 5);
        // A tolerance is needed because the expected values are rounded to five decimals and the
        // table holds coordinates as float. The sum for longitude checks that west comes out
        // negative.
        QVERIFY(std::fabs(target.dLatitude - 47.58283) < 1e-4);
        QVERIFY(std::fabs(target.dLongitude + 122.34583) < 1e-4);
        QCOMPARE(target.fCog, 51.0f);
        QCOMPARE(target.fHeading, 181.0f);
        QVERIFY(target.bPosOk);

        // The first of two fragments completes no message, so the result is not 0. The second must
        // follow directly, and only then is the station's data ready to read.
        QVERIFY(parse("!AIVDM,2,1,1,A,55?MbV02;H;s<HtKR20EHE:0@T4@Dn2222222216L961O5Gf0NSQEp6ClRp8,0*1C") != 0);
        QCOMPARE(parse("!AIVDM,2,2,1,A,88888888880,2*25"), 0);
        CTargetAisData ship;
        ship.updateData(true, SensorScope::SENSOR_I62_LISTENER_VDM);
        QCOMPARE(ship.uId, 351759000u);
        QCOMPARE(QString(ship.cName).trimmed(), QString("EVER DIADEM")); // blanks kept as received
        QCOMPARE(QString(ship.cCallSign).trimmed(), QString("3FOF8"));
        QCOMPARE(QString(ship.classData.classA.cDestination).trimmed(), QString("NEW YORK"));
        QCOMPARE(ship.classData.classA.iImo, 9134270);
        QCOMPARE(int(ship.cShipType), 70);
        QCOMPARE(ship.dimension.fA, 225.0f);
        QCOMPARE(ship.dimension.fB, 70.0f);
        QCOMPARE(ship.dimension.fC, 1.0f);
        QCOMPARE(ship.dimension.fD, 31.0f);
        QVERIFY(std::fabs(ship.classData.classA.fDraught - 12.2f) < 1e-4);
        struct tm parts;
        const time_t tEta = ship.classData.classA.tEta;
        gmtime_r(&tEta, &parts);
        // The year is left out of the comparison, because it depends on the day the test runs.
        QCOMPARE(parts.tm_mon + 1, 5);
        QCOMPARE(parts.tm_mday, 15);
        QCOMPARE(parts.tm_hour, 14);
        QCOMPARE(ship.dLatitude, 91.0); // static data carry no position

        // The own station's report as VDO lands in entry 0.
        QCOMPARE(parse("!AIVDO,1,1,,B,177KQJ5000G?tO`K>RA1wUbN0TKH,0"), 0);
        CTargetAisData own;
        // The payload is the same as in the first VDM line, so the same MMSI is expected, now on
        // the own side. The line has no checksum field and still parses with result 0.
        own.updateData(false, SensorScope::SENSOR_I62_LISTENER_VDO);
        QCOMPARE(own.uId, 477553000u);
        QVERIFY(own.bPosOk);
    }

    // A reset restores the common fields but leaves the class part alone, so the rate of turn of
    // 4.5 is still there. Code reading the class part has to go by bDataInit, not by the values in
    // it.
    void resetKeepsClassPartButClearsFields()
    {
        CAisData data;
        fillTarget(data, classAPosition(7));
        data.resetData();
        QCOMPARE(data.uId, 1000000000u);
        QCOMPARE(data.dLatitude, 91.0);
        QVERIFY(!data.bDataInit);
        QCOMPARE(data.classData.classA.fRot, 4.5f);
    }
};

// Runs the tests with a QCoreApplication, so no display is needed. The moc output is included
// below because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_GUILESS_MAIN(TestStationData)
#include "tst_station_data.moc"
