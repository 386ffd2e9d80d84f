#pragma once

#include <map>
#include <vector>

#include <QMutex>

#include "sensor/SensorService.h"
#include "sensor/TargetMetaData.h"
#include "sensor/TargetSettings.h"
#include "sensor/TargetTypes.h"

namespace SensorScope {
namespace Target {

// The store of the vessels known: the own AIS station, the own vessel derived from it every
// second, and every other station heard, keyed by MMSI.
//
// Locking. Order: link mutex, then the sentence library's lock, then this store's mutex;
// nothing takes another lock while holding the store's mutex.
// - fillAisOwnData / fillAisTargetData read the library's station table and GPS records:
//   the caller (worker thread) holds the library lock; they take the store's mutex.
// - reset, the per-second pass (updateOwnVslData, calTargetSourcePivotScreenPoint,
//   updateAllTargetMeasureValue) and readers of getTargets (the table update) take only the
//   store's mutex (GUI thread). Call none of them while holding the store's mutex.
class CSensorInfo
{
public:
    typedef std::map<unsigned int, CTargetMetaData*> TargetMap;
    // One target of the map, as the per-second pass and the table walk them.
    struct STargetSlot
    {
        unsigned int uMmsi;
        CTargetMetaData* poRecord;
    };
    typedef std::vector<STargetSlot> TargetList;

    explicit CSensorInfo(CAbstractSensorService* poService);
    ~CSensorInfo();
    CSensorInfo(const CSensorInfo&) = delete;
    CSensorInfo& operator=(const CSensorInfo&) = delete;

    void initial();
    void reset();
    void setSensorService(CAbstractSensorService* poService);

    void fillAisOwnData(int iI62Listener);
    // A new MMSI while the store holds its cap of stations replaces the station with the
    // oldest report, so a long session or a sender inventing MMSIs cannot grow the store and
    // the per-second pass without bound.
    void fillAisTargetData(unsigned int uTargetMmsi);

    static constexpr int DEFAULT_TARGET_CAP = 2000;
    // At least 1. Lowering it below the stations held trims the store at the next new MMSI.
    void setTargetCap(int iCap);
    int getTargetCap() const;

    void updateOwnVslData();
    void calTargetSourcePivotScreenPoint(int iSourceMask);
    void updateAllTargetMeasureValue();

    // Display, steering and alarm operations (nothing in this system calls them); each takes
    // the store's mutex itself unless noted.
    void detectNewExtSensor(SENSOR_SOURCE eSource);
    void doAisTargetsInspection();
    void recordTargetTrack();
    void setOwnVslPos(double dLat, double dLon);
    void setOwnAisPos(double dLat, double dLon);
    // Caller holds the mutex (it passes records of the store).
    bool getTargetDimension(AIS_REF_POINT_DIMENSION& dim, const CTargetMetaData* poRecord, int iSource) const;
    void updateTargetPivotPos(CTargetMetaData* poRecord, CTargetNavi* poNavi, int iSource);
    int getHorderTargeStyle();
    void updateHolderTarget(CTargetMetaData* poRecord, time_t tTime);
    // Finds a target by MMSI (1000000000 = any) or by a screen point inside its symbol box
    // (999999999 = no point); the target found becomes the held one.
    bool queryTargetAis(char cScreen, int iX, int iY, unsigned int uMmsi);
    bool checkTargetExist(unsigned int uMmsi);
    void updateNaviSteeringInfo(const Unit::SPointG2dD* poFrom, const Unit::SPointG2dD& to, float fExtraRange);
    void updateAllTargetNaviStatusFlag(int iValue);
    void calTargetSourceOutlineFactor(int iSourceMask);
    void calTargetSourceScreenPoint(int iSourceMask);
    void calAllTargetTrackScreenPoint();
    // Caller holds the mutex (it passes records of the store).
    void calTargetScreenPoint(CTargetMetaData* poRecord);
    void calTargetScreenPoint(CSensorTargetBase* poData, CTargetNavi* poNavi);
    void calTargetPivotScreenPoint(CTargetMetaData* poRecord);
    float getXte() const { return fXte; }
    float getSteerRange() const { return fSteerRange; }
    float getSteerBearing() const { return fSteerBearing; }
    long long getTimeToGo() const { return tTimeToGo; }
    long long getTimeToGoExt() const { return tTimeToGoExt; }
    const CTargetMetaData* getHeldTarget() const { return pHeldTarget; }

    // Radar targets are never filled in this system: these do nothing.
    void resetSeekInfo() {}
    bool updateSeekData(Unit::SPointCG2dID&) { return false; }
    void doOwnVslLost() {}
    void doArpaTargetsInspection() {}
    void updateArpaMeasureValue() {}
    void updateAllArpaNaviStatusFlag(int) {}
    void acquireRadarTarget() {}
    bool queryTargetArpa(char, int, int) { return false; }

    QMutex* getMutex() { return &mutex; }
    // The MMSI map; read it only while holding getMutex().
    const TargetMap& getTargets() const { return targets; }
    // The same targets in map order in one array, which walks faster than the map's nodes;
    // call it only while holding getMutex() (it is rebuilt after a station came or went).
    const TargetList& targetsInOrder();
    // The own-ship records; read them only while holding getMutex().
    const CTargetMetaData* getOwnStation() const { return pOwnStation; }
    const CTargetMetaData& getOwnVsl() const { return ownVsl; }
    int getSourceMask() const { return iSourceMask; }

    COwnVslSetting ownVslSetting;
    CTargetSetting targetSetting;

private:
    // The caller holds the mutex.
    void clearAllTargets();
    // Makes room for one more station under the cap; returns the first MMSI dropped.
    unsigned int dropOldestTargets();
    void updateTargetPivotData(CTargetMetaData* poRecord, int iSource);
    void updateMeasureValue(CTargetMetaData* poOwn, CTargetMetaData* poTarget, CSensorTargetBase* poData);
    static int sourceBitOf(int iListener);
    void updateAllAisNaviStatusFlag(int iSnooze);
    void updateTargetOutlineParameter(CTargetMetaData* poRecord, bool bFlag, int iSource);
    void storeOwnPos(CTargetMetaData* poRecord, double dLat, double dLon);

    mutable QMutex mutex;
    CAbstractSensorService* pService;
    CTargetMetaData* pOwnStation;
    CTargetMetaData ownVsl;
    TargetMap targets;
    float fXte;
    float fSteerBearing;
    float fSteerRange;
    long long tTimeToGo;
    long long tEta;
    long long tTimeToGoExt;
    long long tEtaExt;
    CTargetMetaData* pHeldTarget;
    int iSourceMask;
    int iTargetCap;
    qint64 llCapLoggedMs;  // Portal::Time::Clock() of the last replacement logged; -1 never
    // targetsInOrder's array.
    TargetList passOrder;
    bool bPassOrderStale;
};

} // namespace Target
} // namespace SensorScope
