/*
 * Fills a station record from the sentence library's tables. setAisData picks the own or target
 * entry, copies the fields that belong to the last message number, and finishes with motion and
 * position through setLatLonChecking. Details that depend on the station class live in a union, so
 * prepareClassPart clears the matching member before first use and again when the class changes.
 * setGpsData and setCompassData write the same position, motion and heading fields from the
 * library's navigation records, so the latest fill wins.
 */
#include "sensor/AisData.h"

#include <cmath>
#include <cstring>

#include "foundation/TimeText.h"
#include "sentence/GlobalRecords.h"

namespace SensorScope {

const float CAisData::HEADING_NONE = 511.0f;

namespace {

// Indexes into ShipData.
enum { ENTRY_OWN = 0, ENTRY_TARGET = 1 };

// Copies at most uMax characters of a library text (which may lack its terminator) and
// always terminates.
void copyText(char* pcTo, const char* pcFrom, size_t uMax)
{
    size_t uLen = 0;
    while (uLen < uMax && pcFrom[uLen] != '\0') {
        pcTo[uLen] = pcFrom[uLen];
        ++uLen;
    }
    // The target needs uMax + 1 bytes: a seven-character call sign fills positions 0 to 6 of
    // cCallSign and the terminator goes to 7.
    pcTo[uLen] = '\0';
}

bool knownClass(int iClass)
{
    // AIS_TYPE_NONE is the exclusive upper end, so its value has to stay above those of the real
    // classes.
    return iClass >= AIS_TYPE_BASE && iClass < AIS_TYPE_NONE;
}

float heldSog(float fSog)
{
    // 102.3 knots is the AIS value for speed not available; a negative input is mapped to it.
    return fSog < 0.0f ? 102.3f : fSog;
}

float heldCog(float fCog)
{
    // 360 is likewise the AIS value for course not available.
    return fCog < 0.0f ? 360.0f : fCog;
}

} // namespace

time_t ComputeAisEta(int iMonth, int iDay, int iHour, int iMinute, time_t tNow)
{
    if (iMonth <= 0 || iMonth > 12 || iDay <= 0 || iDay > 31 || iHour < 0 || iHour >= 24 || iMinute < 0
        || iMinute >= 60)
        return 0;
    const int iYear = Portal::Time::GetCurYear(tNow);
    time_t tEta = Portal::Time::ConvterYMDHMS2TimeT(iYear, iMonth, iDay, iHour, iMinute, 0, 0.0f);
    // The message carries no year, so this year is tried first. In December, an ETA of 5 January
    // lands eleven months back and is rebuilt with the next year.
    if (tEta < tNow)
        tEta = Portal::Time::ConvterYMDHMS2TimeT(iYear + 1, iMonth, iDay, iHour, iMinute, 0, 0.0f);
    return tEta;
}

CAisData::CAisData()
{
    // Clears the whole union once, because resetAisFields does not touch it.
    memset(&classData, 0, sizeof(classData));
    resetAisFields();
}

void CAisData::resetAisFields()
{
    iStationClass = AIS_TYPE_NONE;
    bPosOk = false;
    tFirstData = 0;
    cLastMsgId = 0;
    cEpfs = 0;
    cNavStatus = 0;
    bPosAccuracy = false;
    bRaim = false;
    // In AIS a set DTE flag means not available, which is also its default.
    bDte = true;
    fHeading = HEADING_NONE;
    cCallSign[0] = '\0';
    cShipType = 0;
    dimension = AIS_REF_POINT_DIMENSION();
    // Makes the next setAisData clear the class part, so leftovers in the union are not carried
    // into a new station.
    bDataInit = false;
}

void CAisData::initAisData()
{
    // Leaves the base class fields such as position and name as they are; resetData clears those
    // too.
    resetAisFields();
}

void CAisData::resetData()
{
    resetBaseData();
    resetAisFields();
}

bool CAisData::iniAisTypeData(STATION_CLASS_TYPE iClass)
{
    // Clears just the member of the given class. Classes without a part of their own fall to
    // default and still return true.
    switch (iClass) {
    case AIS_TYPE_SAR:
        memset(&classData.sar, 0, sizeof(classData.sar));
        break;
    case AIS_TYPE_ATON:
        memset(&classData.aton, 0, sizeof(classData.aton));
        break;
    case AIS_TYPE_CLASS_A:
        memset(&classData.classA, 0, sizeof(classData.classA));
        break;
    case AIS_TYPE_CLASS_B:
        memset(&classData.classB, 0, sizeof(classData.classB));
        break;
    case AIS_TYPE_SART:
        classData.sart.iSartMode = 0;
        break;
    case AIS_TYPE_NONE:
        return false;
    default:
        break;
    }
    return true;
}

void CAisData::prepareClassPart(STATION_CLASS_TYPE iClass)
{
    // bDataInit stays as it was, so a later message with a real class can still prepare the part.
    if (iClass == AIS_TYPE_NONE)
        return;
    iniAisTypeData(iClass);
    bDataInit = true;
    // Set again on a class change, so the time counts from the first data under the current class.
    tFirstData = time(nullptr);
}

void CAisData::setAisData(bool bTarget, bool bWithPos)
{
    const GENERIC_SHIP_DATA& e = ShipData[bTarget ? ENTRY_TARGET : ENTRY_OWN];
    const int iClass = e.stationClass;
    // Runs before the message filter below, so a message that is then dropped can still set
    // tFirstData.
    if (!bDataInit)
        prepareClassPart(iClass);

    cLastMsgId = e.lastMessageId;
    uId = static_cast<unsigned int>(e.mmsi);

    // Example: status 0x1F1 gives EPFS 1, navigation status 15, accuracy set, RAIM and DTE clear.
    const unsigned uStatus = e.statusBits;
    const unsigned char ucEpfs = uStatus & 0xF;
    const unsigned char ucNavStatus = (uStatus >> 4) & 0xF;
    const bool bAccuracy = (uStatus >> 8) & 0x1;
    const bool bRaimFlag = (uStatus >> 9) & 0x1;
    const bool bDteFlag = (uStatus >> 10) & 0x1;

    const int iMsg = cLastMsgId;
    const bool bTakesClass = (iMsg >= 1 && iMsg <= 5) || iMsg == 9 || (iMsg >= 16 && iMsg <= 24);
    if (!bTakesClass)
        return;
    // A station that turns up with another class must not read the class part of the old
    // one as its own.
    if (bDataInit && knownClass(iClass) && knownClass(iStationClass) && iClass != iStationClass)
        prepareClassPart(iClass);
    // Stored after the comparison above, which needs the previous class.
    iStationClass = iClass;

    bool bPos = false;
    bool bMotion = false;
    // Fields that a message does not carry keep their values from earlier messages. bPos and
    // bMotion record what the common code at the end may take.
    switch (iMsg) {
    case 1:
    case 2:
    case 3:
        cNavStatus = ucNavStatus;
        // Other status values leave the mode as it was.
        if (iClass == AIS_TYPE_SART) {
            if (ucNavStatus == 15)
                classData.sart.iSartMode = 2;
            else if (ucNavStatus == 14)
                classData.sart.iSartMode = 1;
        } else if (iClass == AIS_TYPE_CLASS_A) {
            // The class test matters: these bytes hold fAltitude in a SAR record.
            classData.classA.fRot = e.rateOfTurn;
        }
        bPosAccuracy = bAccuracy;
        bRaim = bRaimFlag;
        fHeading = e.heading;
        bPos = bMotion = true;
        break;
    case 4:
        cEpfs = ucEpfs;
        bPosAccuracy = bAccuracy;
        bRaim = bRaimFlag;
        bPos = true;
        break;
    case 5:
        cEpfs = ucEpfs;
        cShipType = e.shipType;
        bDte = bDteFlag;
        copyText(cName, e.shipName, NAME_LEN);
        copyText(cCallSign, e.callSign, CALL_SIGN_LEN);
        dimension.fA = e.dimBow;
        dimension.fB = e.dimStern;
        dimension.fC = e.dimPort;
        dimension.fD = e.dimStarboard;
        if (iClass == AIS_TYPE_CLASS_A) {
            AIS_CLASS_A_DATA& a = classData.classA;
            a.iImo = static_cast<int>(e.imoNumber);
            a.tEta = ComputeAisEta(e.etaMonth, e.etaDay, e.etaHour, e.etaMinute, time(nullptr));
            a.cAisVersion = e.aisVersion;
            a.fDraught = e.draught;
            copyText(a.cDestination, e.destination, AIS_CLASS_A_DATA::DESTINATION_LEN);
        }
        break;
    case 9:
        bPosAccuracy = bAccuracy;
        bRaim = bRaimFlag;
        bDte = bDteFlag;
        if (iClass == AIS_TYPE_SAR)
            classData.sar.fAltitude = e.altitude;
        bPos = bMotion = true;
        break;
    case 18:
        bPosAccuracy = bAccuracy;
        bRaim = bRaimFlag;
        fHeading = e.heading;
        if (iClass == AIS_TYPE_CLASS_B) {
            AIS_CLASS_B_DATA& b = classData.classB;
            // Example: flags 0x0A have bits 1 and 3 set, so bClassBUnit and bDsc become true and
            // the other four false.
            b.bAssignedMode = e.classBFlags & 0x01;
            b.bClassBUnit = e.classBFlags & 0x02;
            b.bDisplay = e.classBFlags & 0x04;
            b.bDsc = e.classBFlags & 0x08;
            b.bBand = e.classBFlags & 0x10;
            b.bMsg22 = e.classBFlags & 0x20;
        }
        bPos = bMotion = true;
        break;
    case 19:
        bPosAccuracy = bAccuracy;
        bRaim = bRaimFlag;
        fHeading = e.heading;
        cEpfs = ucEpfs;
        cShipType = e.shipType;
        bDte = bDteFlag;
        copyText(cName, e.shipName, NAME_LEN);
        dimension.fA = e.dimBow;
        dimension.fB = e.dimStern;
        dimension.fC = e.dimPort;
        dimension.fD = e.dimStarboard;
        bPos = bMotion = true;
        break;
    case 21:
        bPosAccuracy = bAccuracy;
        bRaim = bRaimFlag;
        copyText(cName, e.shipName, NAME_LEN);
        cEpfs = ucEpfs;
        dimension.fA = e.dimBow;
        dimension.fB = e.dimStern;
        dimension.fC = e.dimPort;
        dimension.fD = e.dimStarboard;
        if (iClass == AIS_TYPE_ATON) {
            AIS_ATON_DATA& t = classData.aton;
            // Example: bits 0xC3 give off position, type 1, virtual and assigned.
            t.bOffPosition = e.atonBits & 0x01;
            t.cAtonType = (e.atonBits >> 1) & 0x1F;
            t.bVirtual = (e.atonBits >> 6) & 0x01;
            t.bAssigned = (e.atonBits >> 7) & 0x01;
            t.cAtonStatus = e.atonStatus;
            copyText(t.cNameExt, e.atonNameExtension, AIS_ATON_DATA::NAME_EXT_LEN);
        }
        bPos = true;
        break;
    case 24:
        // The static data arrives in two parts. Each part writes its own fields, so they may come
        // in either order.
        if (e.msg24Part != 0) {
            copyText(cCallSign, e.callSign, CALL_SIGN_LEN);
            cShipType = e.shipType;
            dimension.fA = e.dimBow;
            dimension.fB = e.dimStern;
            dimension.fC = e.dimPort;
            dimension.fD = e.dimStarboard;
            if (iClass == AIS_TYPE_CLASS_B)
                copyText(classData.classB.cVendorId, e.vendorId, AIS_CLASS_B_DATA::VENDOR_LEN);
        } else {
            copyText(cName, e.shipName, NAME_LEN);
        }
        break;
    default: // 16, 17, 20, 22, 23: the class only
        break;
    }

    // Without bWithPos the fields stored above, heading included, stay updated; position, speed
    // and course do not change.
    if (!bWithPos || !bPos)
        return;
    // Messages 4 and 21 carry no motion, so speed and course keep their values.
    if (bMotion) {
        fSog = heldSog(e.sog);
        fCog = heldCog(e.cog);
    }
    setLatLonChecking(e.latitude, e.longitude);
}

void CAisData::setLatLonChecking(double dLat, double dLon)
{
    // NaN fails these comparisons too. A rejected position replaces the old one with 91 / 181, so
    // no stale position remains.
    if (std::fabs(dLat) < 91.0 && std::fabs(dLon) < 181.0) {
        dLatitude = dLat;
        dLongitude = dLon;
        bPosOk = true;
    } else {
        dLatitude = 91.0;
        dLongitude = 181.0;
        bPosOk = false;
    }
}

void CAisData::setGpsData()
{
    const GPS_Data& rec = GpsData[CurGpsPort < I62_GPS_PORTS ? CurGpsPort : 0];
    // Without a valid position, speed and course are left alone as well.
    if (!rec.positionValid)
        return;
    setLatLonChecking(rec.latitude, rec.longitude);
    fSog = heldSog(rec.sogKnots);
    if (rec.courseValid)
        fCog = heldCog(rec.cogTrue);
}

void CAisData::setCompassData()
{
    // True heading is preferred. A magnetic heading is stored without correction for variation,
    // and with neither valid the old heading stays.
    if (EXTGnssData.headingTrueValid)
        fHeading = EXTGnssData.headingTrue;
    else if (EXTGnssData.headingMagneticValid)
        fHeading = EXTGnssData.headingMagnetic;
}

bool CAisData::assignData(const CAisData* poFrom)
{
    if (!poFrom)
        return false;
    // Assigning a record to itself skips the copy but counts as success.
    if (poFrom != this)
        *this = *poFrom;
    return true;
}

} // namespace SensorScope
