/*
 * Keeps the own station and a table of AIS targets by MMSI, and derives range, bearing, CPA and
 * TCPA from them. Fills create or update records; separate passes then compute pivot points,
 * measure values, track points and removals. Measuring reads the pivots of ownVsl and of the
 * targets, so updateOwnVslData and the pivot pass should run after a fill and before
 * updateAllTargetMeasureValue. One mutex guards the shared state: the public entry points take it,
 * while helpers such as clearAllTargets and dropOldestTargets rely on the caller holding it.
 */
#include "sensor/SensorInfo.h"

#include <cmath>

#include <QMutexLocker>

#include "foundation/PortalClock.h"
#include "foundation/SysDebug.h"
#include "sentence/CpaTcpa.h"

namespace SensorScope {
namespace Target {

namespace {

// AIS reports an unknown position as latitude 91 and longitude 181, so both fail here; NaN fails
// too.
bool validPos(double dLat, double dLon)
{
    return std::fabs(dLat) < 91.0 && std::fabs(dLon) < 181.0;
}

// Course 360 and speed 102.3 are the AIS codes for not available, and a negative value means
// blank.
bool motionKnown(const CSensorTargetBase& data)
{
    return data.fCog >= 0.0f && data.fCog < 360.0f && data.fSog >= 0.0f && data.fSog < 102.3f;
}

// Uses the pivot, not the reported antenna position, so that CPA refers to the same points as
// range and bearing.
SHIP_INFO_TO_CPA cpaInfo(const Unit::SPointG2dD& pivot, const CSensorTargetBase& data)
{
    SHIP_INFO_TO_CPA info;
    info.latitude = static_cast<float>(pivot.dLat);
    info.longitude = static_cast<float>(pivot.dLon);
    info.sog = data.fSog;
    info.cog = data.fCog;
    return info;
}

// Range and CPA use -1 and bearings 361, values no real measurement has. TCPA has no such mark:
// its 0 means nothing unless CPA is valid.
void setNotMeasured(CSensorTargetBase* poData)
{
    poData->fRange = -1.0f;
    poData->fBearing = 361.0f;
    poData->fBearing2 = 361.0f;
    poData->fCpa = -1.0f;
    poData->fTcpa = 0.0f;
}

} // namespace

CSensorInfo::CSensorInfo(CAbstractSensorService* poService)
    : pService(poService)
    , pOwnStation(nullptr)
    , fXte(-1.0f)
    , fSteerBearing(360.0f)
    , fSteerRange(-1.0f)
    , tTimeToGo(-1)
    , tEta(-1)
    , tTimeToGoExt(-1)
    , tEtaExt(-1)
    , pHeldTarget(nullptr)
    , iSourceMask(0)
    , iTargetCap(DEFAULT_TARGET_CAP)
    , llCapLoggedMs(-1)
    , bPassOrderStale(false)
{
    // Listener 0 reads nothing of the sentence library.
    ownVsl.assignTargetModel(SENSOR_TARGET_AIS, false, SENSOR_I62_LISTENER_NONE);
}

// The own station and the target records are owned here and deleted; the service is only borrowed.
CSensorInfo::~CSensorInfo()
{
    pService = nullptr;
    pHeldTarget = nullptr;
    delete pOwnStation;
    pOwnStation = nullptr;
    QMutexLocker locker(&mutex);
    clearAllTargets();
}

void CSensorInfo::initial()
{
    QMutexLocker locker(&mutex);
    iSourceMask = 0;
}

// Null is allowed: the pivot and measure steps check the pointer before they call the service.
void CSensorInfo::setSensorService(CAbstractSensorService* poService)
{
    QMutexLocker locker(&mutex);
    pService = poService;
}

// Forgets sources, targets and own data, but carries the last valid own position over. It is read
// before resetData and written back afterwards.
void CSensorInfo::reset()
{
    // One hold of the mutex: a fill from the worker lands wholly before or wholly after it.
    QMutexLocker locker(&mutex);
    iSourceMask = 0;
    clearAllTargets();
    if (!pOwnStation || !pOwnStation->pAisData)
        return;
    CTargetAisData* poOwn = pOwnStation->pAisData;
    const double dLat = poOwn->dLatitude;
    const double dLon = poOwn->dLongitude;
    poOwn->resetData();
    if (ownVsl.pAisData)
        ownVsl.pAisData->resetData();
    // The last valid position stays known; it is no longer reported valid.
    if (validPos(dLat, dLon)) {
        poOwn->dLatitude = dLat;
        poOwn->dLongitude = dLon;
    }
    poOwn->bPosOk = false;
}

// Takes no lock; reset and the destructor call it with the mutex held.
void CSensorInfo::clearAllTargets()
{
    pHeldTarget = nullptr;
    for (TargetMap::value_type& entry : targets)
        delete entry.second;
    targets.clear();
    // The list holds the pointers just deleted, so it has to be emptied as well. An empty list
    // matches an empty map, so it needs no stale mark.
    passOrder.clear();
}

// Maps a listener code to the source it proves present. Codes such as VDM and GSV give 0 and leave
// the mask unchanged.
int CSensorInfo::sourceBitOf(int iListener)
{
    switch (iListener) {
    case SENSOR_I62_LISTENER_HDT:
    case SENSOR_I62_LISTENER_HDM:
        return SENSOR_SOURCE_HEADING;
    case SENSOR_I62_LISTENER_GSA:
    case SENSOR_I62_LISTENER_GBS_ZDA:
    case SENSOR_I62_LISTENER_POSITION:
        return SENSOR_SOURCE_GPS;
    case SENSOR_I62_LISTENER_VDO:
    case SENSOR_I62_LISTENER_VDO_NO_POS:
        return SENSOR_SOURCE_AIS;
    case SENSOR_I62_LISTENER_RADAR:
        return SENSOR_SOURCE_ARPA;
    default:
        return 0;
    }
}

// The first fill creates the own record, later ones update it in place. Bits only add up in the
// mask until initial or reset clears it.
void CSensorInfo::fillAisOwnData(int iI62Listener)
{
    QMutexLocker locker(&mutex);
    iSourceMask |= sourceBitOf(iI62Listener);
    if (pOwnStation) {
        pOwnStation->updateAisData(false, iI62Listener);
        return;
    }
    pOwnStation = new CTargetMetaData;
    pOwnStation->assignTargetModel(SENSOR_TARGET_AIS, false, iI62Listener);
}

// A known station is updated even when the table is full; only a new one can push out others.
void CSensorInfo::fillAisTargetData(unsigned int uTargetMmsi)
{
    QMutexLocker locker(&mutex);
    TargetMap::iterator it = targets.find(uTargetMmsi);
    if (it != targets.end()) {
        it->second->updateAisData(true, SENSOR_I62_LISTENER_VDM);
        return;
    }
    if (static_cast<int>(targets.size()) >= iTargetCap) {
        const unsigned int uFirstDropped = dropOldestTargets();
        const qint64 llNow = Portal::Time::Clock();
        // -1 means nothing was logged yet. The limit of 60000 ms keeps a full table in busy waters
        // from writing a line for every new station.
        if (llCapLoggedMs < 0 || llNow - llCapLoggedMs >= 60000) {
            llCapLoggedMs = llNow;
            if (sysLog()->getEnable())
                sysLog()->warning("fillAisTargetData", 0,
                                  "%d stations held: MMSI %u replaces MMSI %u, the oldest report "
                                  "(logged once a minute)", iTargetCap, uTargetMmsi, uFirstDropped);
        }
    }
    CTargetMetaData* poRecord = new CTargetMetaData;
    poRecord->assignTargetModel(SENSOR_TARGET_AIS, true, SENSOR_I62_LISTENER_VDM);
    targets.emplace(uTargetMmsi, poRecord);
    // The map changed, so the list must be rebuilt before its next use.
    bPassOrderStale = true;
}

// Drops records until there is room for one more, and returns the MMSI of the first. With a cap of
// 3 and 5 held, three go and two stay, so the caller's insert reaches 3 again. More than one goes
// only after the cap was lowered.
unsigned int CSensorInfo::dropOldestTargets()
{
    unsigned int uFirst = 0;
    bool bFirst = true;
    while (!targets.empty() && static_cast<int>(targets.size()) >= iTargetCap) {
        // Ties go to the lowest MMSI, the first in map order.
        TargetMap::iterator itOldest = targets.begin();
        for (TargetMap::iterator it = targets.begin(); it != targets.end(); ++it)
            if (it->second->tLastReport < itOldest->second->tLastReport)
                itOldest = it;
        if (bFirst)
            uFirst = itOldest->first;
        bFirst = false;
        // The held target is a plain pointer into the table and must be let go before its record
        // is deleted.
        if (pHeldTarget == itOldest->second)
            pHeldTarget = nullptr;
        delete itOldest->second;
        targets.erase(itOldest);
        bPassOrderStale = true;
    }
    return uFirst;
}

// The cap is at least 1. Lowering it removes nothing at once; the surplus goes when the next new
// station arrives.
void CSensorInfo::setTargetCap(int iCap)
{
    QMutexLocker locker(&mutex);
    iTargetCap = iCap < 1 ? 1 : iCap;
}

int CSensorInfo::getTargetCap() const
{
    QMutexLocker locker(&mutex);
    return iTargetCap;
}

// Copies the latest own report into ownVsl and updates its pivot. Screen points and outline belong
// to ownVsl, so they are saved first and put back, whatever the update does to them.
void CSensorInfo::updateOwnVslData()
{
    QMutexLocker locker(&mutex);
    if (!pOwnStation || !pOwnStation->pAisData || !ownVsl.pAisData)
        return;
    Unit::SPointC2dI ptScreen[CTargetNavi::SCREEN_COUNT];
    Unit::SPointC2dI ptScreenPivot[CTargetNavi::SCREEN_COUNT];
    for (int i = 0; i < CTargetNavi::SCREEN_COUNT; ++i) {
        ptScreen[i] = ownVsl.ptScreen[i];
        ptScreenPivot[i] = ownVsl.ptScreenPivot[i];
    }
    const STargetOutlineParameter outline = ownVsl.outline;

    ownVsl.pAisData->assignData(pOwnStation->pAisData);
    ownVsl.tLastReport = pOwnStation->tLastReport;
    updateTargetPivotData(&ownVsl, TARGET_SOURCE_OWN);

    for (int i = 0; i < CTargetNavi::SCREEN_COUNT; ++i) {
        ownVsl.ptScreen[i] = ptScreen[i];
        ownVsl.ptScreenPivot[i] = ptScreenPivot[i];
    }
    ownVsl.outline = outline;
}

// The parameter hides the member of the same name: the caller's mask, not the detected sources,
// decides what is recomputed.
void CSensorInfo::calTargetSourcePivotScreenPoint(int iSourceMask)
{
    QMutexLocker locker(&mutex);
    if ((iSourceMask & SENSOR_SOURCE_GPS) && pOwnStation)
        updateTargetPivotData(pOwnStation, TARGET_SOURCE_OWN);
    if (iSourceMask & TARGET_SOURCE_AIS) {
        for (const STargetSlot& slot : targetsInOrder())
            updateTargetPivotData(slot.poRecord, TARGET_SOURCE_AIS);
    }
}

// Flat copy of the map in MMSI order, rebuilt only after records were added or removed. The caller
// must hold the mutex, since the entries point to records owned by the map.
const CSensorInfo::TargetList& CSensorInfo::targetsInOrder()
{
    if (bPassOrderStale) {
        passOrder.clear();
        passOrder.reserve(targets.size());
        for (const TargetMap::value_type& entry : targets)
            passOrder.push_back(STargetSlot{entry.first, entry.second});
        bPassOrderStale = false;
    }
    return passOrder;
}

void CSensorInfo::updateTargetPivotData(CTargetMetaData* poRecord, int iSource)
{
    // Without an outline the reported position is used directly and no dimensions are needed.
    if (!poRecord->outline.bOutline) {
        poRecord->cancelOutline(poRecord->getTargetPos());
        return;
    }
    // Starts with all distances at 0 and stays so for ARPA targets, or AIS ones without data. An
    // unknown source leaves the record unchanged.
    AIS_REF_POINT_DIMENSION dim;
    if (iSource == TARGET_SOURCE_OWN)
        dim = ownVslSetting.base.dimension;
    else if (iSource == TARGET_SOURCE_AIS && poRecord->pAisData)
        dim = poRecord->pAisData->dimension;
    else if (iSource != TARGET_SOURCE_ARPA && iSource != TARGET_SOURCE_AIS)
        return;
    poRecord->updatePivotPos(dim, poRecord->getTargetOffsetCourseDeg(), poRecord->getTargetPos());
    if (pService)
        pService->calTargetNaviPivotScreenPoint(poRecord);
}

void CSensorInfo::updateAllTargetMeasureValue()
{
    QMutexLocker locker(&mutex);
    for (const STargetSlot& slot : targetsInOrder()) {
        CTargetMetaData* poRecord = slot.poRecord;
        CSensorTargetBase* poData = nullptr;
        if (poRecord->iModel == SENSOR_TARGET_AIS)
            poData = poRecord->pAisData;
        else if (poRecord->iModel == SENSOR_TARGET_ARPA)
            poData = poRecord->pArpaData;
        if (poData)
            updateMeasureValue(&ownVsl, poRecord, poData);
    }
}

// Writes the results into poData, with fixed marks for whatever can't be computed, so no value of
// an earlier pass survives.
void CSensorInfo::updateMeasureValue(CTargetMetaData* poOwn, CTargetMetaData* poTarget, CSensorTargetBase* poData)
{
    const CSensorTargetBase* poOwnData = poOwn->targetData();
    if (!poOwnData || !validPos(poOwnData->dLatitude, poOwnData->dLongitude)
        || !validPos(poData->dLatitude, poData->dLongitude)) {
        setNotMeasured(poData);
        return;
    }
    Unit::SVectorValueF vector;
    // Preset to not measured, so a missing service leads to the same result as a failed
    // measurement.
    vector.fRange = -1.0f;
    vector.fBearing = 361.0f;
    vector.fBearing2 = 361.0f;
    if (pService)
        pService->calMeasureValue(&vector, poTarget, &poOwn->ptPivot, &poTarget->ptPivot);
    if (vector.fRange >= 0.0f) {
        poData->fRange = vector.fRange;
        poData->fBearing = vector.fBearing;
        poData->fBearing2 = vector.fBearing2;
    } else {
        poData->fRange = -1.0f;
        poData->fBearing = 361.0f;
        poData->fBearing2 = 361.0f;
    }

    // Cleared before the motion check, because the early return must not leave an old CPA behind.
    poData->fCpa = -1.0f;
    poData->fTcpa = 0.0f;
    if (!motionKnown(*poOwnData) || !motionKnown(*poData))
        return;
    float fCpa = -1.0f;
    float fTcpa = 0.0f;
    cpa_distance_time(cpaInfo(poOwn->ptPivot, *poOwnData), cpaInfo(poTarget->ptPivot, *poData), &fCpa, &fTcpa);
    // Accepts only finite results with a CPA of 0 or more. TCPA may be negative, when the closest
    // approach is past.
    if (std::isfinite(fCpa) && std::isfinite(fTcpa) && fCpa >= 0.0f) {
        poData->fCpa = fCpa;
        poData->fTcpa = fTcpa;
    }
}

void CSensorInfo::detectNewExtSensor(SENSOR_SOURCE eSource)
{
    QMutexLocker locker(&mutex);
    iSourceMask |= eSource;
}

// Lets each record age its track and removes those then marked for deletion.
void CSensorInfo::doAisTargetsInspection()
{
    QMutexLocker locker(&mutex);
    for (TargetMap::iterator it = targets.begin(); it != targets.end();) {
        CTargetMetaData* poRecord = it->second;
        poRecord->doTargetsTrackLoseNode();
        if (poRecord->naviStatus.bDelete) {
            if (pHeldTarget == poRecord)
                pHeldTarget = nullptr;
            delete poRecord;
            // erase returns the next entry, which is why the loop header has no increment.
            it = targets.erase(it);
            bPassOrderStale = true;
        } else {
            ++it;
        }
    }
}

// Lost targets and those without a valid position get no new track point, so a track holds no
// made-up positions.
void CSensorInfo::recordTargetTrack()
{
    QMutexLocker locker(&mutex);
    for (TargetMap::value_type& entry : targets) {
        CTargetMetaData* poRecord = entry.second;
        const CSensorTargetBase* poData = poRecord->targetData();
        if (!poRecord->naviStatus.bLost && poData && validPos(poData->dLatitude, poData->dLongitude))
            poRecord->recordTargetTrack();
    }
}

} // namespace Target
} // namespace SensorScope
