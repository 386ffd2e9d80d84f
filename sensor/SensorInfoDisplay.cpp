// The target store's display, steering and alarm operations. Nothing in this system calls
// them; they keep the store usable by a chart display.

#include "sensor/SensorInfo.h"

#include <cmath>

#include <QMutexLocker>

#include "foundation/Geodesy.h"

namespace SensorScope {
namespace Target {

namespace {

const unsigned int ANY_MMSI = 1000000000u;
const int NO_POINT = 999999999;
// Compared with >=, so a last report at second 1000 still counts as present at 1040 and as lost at
// 1041.
const int OWN_LOST_SECONDS = 41;

// The strict bounds reject the "none" values 91 and 181 themselves, and a NaN fails both
// comparisons, so one test covers unset and unusable positions.
bool validPos(double dLat, double dLon)
{
    return std::fabs(dLat) < 91.0 && std::fabs(dLon) < 181.0;
}

// The box is half open: with iX 10 and iWidth 5 the columns 10 to 14 hit and 15 does not, so
// touching boxes share no pixel and an empty box is never hit. The screen number is checked first
// because it indexes rcSymbol.
bool insideSymbol(const CTargetNavi& navi, char cScreen, int iX, int iY)
{
    if (cScreen < 0 || cScreen >= CTargetNavi::SCREEN_COUNT)
        return false;
    const SRectSymbol& rc = navi.rcSymbol[static_cast<int>(cScreen)];
    return iX >= rc.iX && iX < rc.iX + rc.iWidth && iY >= rc.iY && iY < rc.iY + rc.iHeight;
}

} // namespace

// Common part of the two position setters, which hold the mutex around it. A missing record or one
// without AIS data is skipped silently.
void CSensorInfo::storeOwnPos(CTargetMetaData* poRecord, double dLat, double dLon)
{
    if (!poRecord || !poRecord->pAisData)
        return;
    CTargetAisData& data = *poRecord->pAisData;
    // One bad coordinate discards both: latitude 10 with longitude 200 is stored as 91 and 181, so
    // no half-valid position remains.
    data.dLatitude = validPos(dLat, dLon) ? dLat : 91.0;
    data.dLongitude = validPos(dLat, dLon) ? dLon : 181.0;
    // The pivot is refreshed once the new coordinates are in place. The own vessel's configured
    // dimension is used even when the record is the own AIS station.
    poRecord->updatePivotPos(ownVslSetting.base.dimension, poRecord->getTargetOffsetCourseDeg(),
                             poRecord->getTargetPos());
}

void CSensorInfo::setOwnVslPos(double dLat, double dLon)
{
    QMutexLocker locker(&mutex);
    storeOwnPos(&ownVsl, dLat, dLon);
}

void CSensorInfo::setOwnAisPos(double dLat, double dLon)
{
    QMutexLocker locker(&mutex);
    storeOwnPos(pOwnStation, dLat, dLon);
}

// A target without AIS data still succeeds, with a default dimension. Only an unknown source
// returns false, and then dim is left as it was.
bool CSensorInfo::getTargetDimension(AIS_REF_POINT_DIMENSION& dim, const CTargetMetaData* poRecord, int iSource) const
{
    switch (iSource) {
    case TARGET_SOURCE_OWN:
        dim = ownVslSetting.base.dimension;
        return true;
    case TARGET_SOURCE_AIS:
        dim = (poRecord && poRecord->pAisData) ? poRecord->pAisData->dimension : AIS_REF_POINT_DIMENSION();
        return true;
    case TARGET_SOURCE_ARPA:
        dim = AIS_REF_POINT_DIMENSION();
        return true;
    default:
        return false;
    }
}

// The record supplies the heading and position while poNavi receives the pivot, so the two
// arguments may be different objects.
void CSensorInfo::updateTargetPivotPos(CTargetMetaData* poRecord, CTargetNavi* poNavi, int iSource)
{
    AIS_REF_POINT_DIMENSION dim;
    if (!poRecord || !poNavi || !getTargetDimension(dim, poRecord, iSource))
        return;
    poNavi->updatePivotPos(dim, poRecord->getTargetOffsetCourseDeg(), poRecord->getTargetPos());
}

// Packs two values into one int: the source in the low 16 bits and the station class above them. A
// source value of 2 with class 1 gives 0x10002, or 65538. Zero means that no usable target is
// held.
int CSensorInfo::getHorderTargeStyle()
{
    QMutexLocker locker(&mutex);
    if (!pHeldTarget)
        return 0;
    if (pHeldTarget->iModel == SENSOR_TARGET_ARPA)
        return SENSOR_SOURCE_ARPA;
    if (pHeldTarget->iModel != SENSOR_TARGET_AIS || !pHeldTarget->pAisData)
        return 0;
    // The own vessel can be fed by several sources at once, so it reports the store's whole mask;
    // another station reports the AIS bit alone.
    const int iLow = pHeldTarget == &ownVsl ? iSourceMask : SENSOR_SOURCE_AIS;
    return (iLow & 0xFFFF) | (pHeldTarget->pAisData->iStationClass << 16);
}

// The pointer is stored as given, without a lookup in the map and without taking ownership. Null
// releases the held target.
void CSensorInfo::updateHolderTarget(CTargetMetaData* poRecord, time_t tTime)
{
    QMutexLocker locker(&mutex);
    if (poRecord)
        poRecord->naviStatus.tActivated = tTime;
    pHeldTarget = poRecord;
}

// A given MMSI takes precedence and the screen point is then ignored. A search that finds nothing
// leaves the previously held target in place.
bool CSensorInfo::queryTargetAis(char cScreen, int iX, int iY, unsigned int uMmsi)
{
    QMutexLocker locker(&mutex);
    CTargetMetaData* poFound = nullptr;
    if (uMmsi != ANY_MMSI) {
        TargetMap::iterator it = targets.find(uMmsi);
        if (it != targets.end())
            poFound = it->second;
    } else if (iX != NO_POINT && iY != NO_POINT) {
        // The map runs in ascending MMSI order, so where symbols overlap the lowest MMSI wins.
        for (TargetMap::value_type& entry : targets) {
            if (insideSymbol(*entry.second, cScreen, iX, iY)) {
                poFound = entry.second;
                break;
            }
        }
    }
    if (!poFound)
        return false;
    pHeldTarget = poFound;
    poFound->naviStatus.tActivated = time(nullptr);
    return true;
}

bool CSensorInfo::checkTargetExist(unsigned int uMmsi)
{
    QMutexLocker locker(&mutex);
    return targets.count(uMmsi) != 0;
}

// Measures from the own vessel's pivot to the point steered for, then derives the cross-track
// distance and the times to go. The leg start poFrom is optional and serves the cross-track
// distance alone.
void CSensorInfo::updateNaviSteeringInfo(const Unit::SPointG2dD* poFrom, const Unit::SPointG2dD& to, float fExtraRange)
{
    QMutexLocker locker(&mutex);
    const CSensorTargetBase* poOwn = ownVsl.targetData();
    if (!poOwn || !validPos(ownVsl.ptPivot.dLat, ownVsl.ptPivot.dLon) || !validPos(to.dLat, to.dLon))
        return;
    Unit::SVectorValueF vector;
    // Preset to the "none" values, so that without a service the range and bearing published below
    // read as unavailable.
    vector.fRange = -1.0f;
    vector.fBearing = 361.0f;
    vector.fBearing2 = 361.0f;
    // The service takes its points through non-const pointers, so it works on copies and cannot
    // alter the stored pivot.
    Unit::SPointG2dD from = ownVsl.ptPivot;
    Unit::SPointG2dD target = to;
    if (pService)
        pService->calMeasureValue(&vector, &ownVsl, &from, &target);
    fSteerRange = vector.fRange;
    fSteerBearing = vector.fBearing2;
    // Stays at -1 when there is no valid leg start, since a leg needs both ends.
    fXte = -1.0f;
    if (poFrom && validPos(poFrom->dLat, poFrom->dLon)) {
        double dNearLon = from.dLon;
        double dNearLat = from.dLat;
        Algorithm::Poit2LineNearCrossDistLL(&dNearLon, &dNearLat, poFrom->dLon, poFrom->dLat, to.dLon, to.dLat,
                                            from.dLon, from.dLat);
        // This is the distance to the nearest point found for the leg, so it does not tell on
        // which side of the leg the vessel is.
        fXte = Algorithm::Cal2PointsDistVincenty(from.dLat, from.dLon, dNearLat, dNearLon);
    }
    // Without a known speed or range there is no time to go.
    if (!(poOwn->fSog > 0.0f && poOwn->fSog < 102.3f) || fSteerRange < 0.0f)
        return;
    const time_t tNow = time(nullptr);
    // Nautical miles over knots give hours, and 3600 turns them into seconds: 5 NM at 10 knots is
    // 1800 s. With 2 NM of extra range the extended time below is 2520 s.
    tTimeToGo = static_cast<long long>(fSteerRange / poOwn->fSog * 3600.0f);
    tEta = tNow + tTimeToGo;
    tTimeToGoExt = static_cast<long long>((fSteerRange + fExtraRange) / poOwn->fSog * 3600.0f);
    tEtaExt = tNow + tTimeToGoExt;
}

void CSensorInfo::updateAllTargetNaviStatusFlag(int /*iValue*/)
{
    // Read before the mutex is taken, so this call to the service runs outside the lock.
    const int iSnooze = pService ? pService->getAlarmSnoozeTime() : 0;
    QMutexLocker locker(&mutex);
    // A zero time means the own vessel has not reported yet, and its lost flag is then left alone.
    if (ownVsl.tLastReport > 0) {
        const bool bLost = time(nullptr) - ownVsl.tLastReport >= OWN_LOST_SECONDS;
        ownVsl.naviStatus.bLost = bLost;
        if (pOwnStation)
            pOwnStation->naviStatus.bLost = bLost;
        // Loss also withdraws the position of both own records. When reports return, this pass
        // clears bLost but does not set the position flag again.
        if (bLost) {
            if (ownVsl.pAisData)
                ownVsl.pAisData->setPosOk(false);
            if (pOwnStation && pOwnStation->pAisData)
                pOwnStation->pAisData->setPosOk(false);
        }
    }
    updateAllAisNaviStatusFlag(iSnooze);
}

// The caller holds the mutex, as the loop walks the map and writes to its records.
void CSensorInfo::updateAllAisNaviStatusFlag(int iSnooze)
{
    const time_t tNow = time(nullptr);
    for (TargetMap::value_type& entry : targets) {
        CTargetMetaData* poRecord = entry.second;
        // The held target, or every target under the all-active setting, gets a new activation
        // time on each pass, before its flags are evaluated.
        if (poRecord == pHeldTarget || targetSetting.active.bAllActive)
            poRecord->naviStatus.tActivated = tNow;
        poRecord->updateTargetLostDelFlag(targetSetting.timeOut.iLostTime, targetSetting.timeOut.iDeleteTime);
        poRecord->updateTargetDangerFlag(targetSetting.cpa.fCpaLimit, targetSetting.cpa.fTcpaLimit, iSnooze);
        poRecord->updateRotFlag();
    }
}

// A record that cannot have an outline is reset to the default one, so an earlier outline does not
// linger.
void CSensorInfo::updateTargetOutlineParameter(CTargetMetaData* poRecord, bool bFlag, int iSource)
{
    AIS_REF_POINT_DIMENSION dim;
    // The last test also fills dim for the service call below, so it has to run before that call.
    if (!poRecord || poRecord->iModel != SENSOR_TARGET_AIS || !pService || !getTargetDimension(dim, poRecord, iSource)) {
        if (poRecord)
            poRecord->outline = STargetOutlineParameter();
        return;
    }
    poRecord->outline = pService->getTargetOutlineParam(dim, bFlag);
}

void CSensorInfo::calTargetSourceOutlineFactor(int iSourceMask)
{
    QMutexLocker locker(&mutex);
    if (iSourceMask & SENSOR_SOURCE_GPS)
        updateTargetOutlineParameter(&ownVsl, ownVslSetting.symStyle.bFlags[0], TARGET_SOURCE_OWN);
    if (iSourceMask & TARGET_SOURCE_AIS) {
        for (TargetMap::value_type& entry : targets)
            updateTargetOutlineParameter(entry.second, targetSetting.symStyle.ucValues[0] & 0x1, TARGET_SOURCE_AIS);
    }
}

void CSensorInfo::calTargetSourceScreenPoint(int iSourceMask)
{
    QMutexLocker locker(&mutex);
    if (!pService)
        return;
    if ((iSourceMask & SENSOR_SOURCE_GPS) && ownVsl.pAisData)
        pService->calTargetNaviScreenPoint(ownVsl.pAisData, &ownVsl);
    if (iSourceMask & TARGET_SOURCE_AIS) {
        for (TargetMap::value_type& entry : targets) {
            if (entry.second->pAisData)
                pService->calTargetNaviScreenPoint(entry.second->pAisData, entry.second);
        }
    }
}

void CSensorInfo::calAllTargetTrackScreenPoint()
{
    QMutexLocker locker(&mutex);
    if (!pService)
        return;
    for (TargetMap::value_type& entry : targets)
        pService->calTargetTrackScreenPoint(entry.second);
}

// Chooses the data that matches the record's model. Another model leaves the pointer null, which
// the overload below ignores.
void CSensorInfo::calTargetScreenPoint(CTargetMetaData* poRecord)
{
    if (!poRecord)
        return;
    CSensorTargetBase* poData = nullptr;
    if (poRecord->iModel == SENSOR_TARGET_AIS)
        poData = poRecord->pAisData;
    else if (poRecord->iModel == SENSOR_TARGET_ARPA)
        poData = poRecord->pArpaData;
    calTargetScreenPoint(poData, poRecord);
}

void CSensorInfo::calTargetScreenPoint(CSensorTargetBase* poData, CTargetNavi* poNavi)
{
    if (pService && poData && poNavi)
        pService->calTargetNaviScreenPoint(poData, poNavi);
}

void CSensorInfo::calTargetPivotScreenPoint(CTargetMetaData* poRecord)
{
    if (pService && poRecord)
        pService->calTargetNaviPivotScreenPoint(poRecord);
}

} // namespace Target
} // namespace SensorScope
