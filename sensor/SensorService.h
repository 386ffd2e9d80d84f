/*
 * Separates the target store from whatever measures and draws for it, through an abstract
 * interface and one concrete service. The store hands over its records by pointer, and an
 * implementation can write results into them or into the caller's vector. In the concrete service
 * only the range and bearing computation does real work: the drawing and screen point calls are
 * empty and the checks answer false.
 */
#pragma once

#include "foundation/Units.h"
#include "sensor/SensorCodes.h"
#include "sensor/TargetNavi.h"

namespace SensorScope {

// Forward declarations are enough because these types appear below only as pointers, which keeps
// their full headers out of this one.
class CSensorTargetBase;
namespace Target {
class CTargetMetaData;
class CTargetAis;
class COwnVslSetting;
class CTargetSetting;
} // namespace Target

// What the target store needs from the side that measures and draws.
class CAbstractSensorService
{
public:
    // Virtual, so that a service deleted through a pointer to this interface is destroyed
    // completely.
    virtual ~CAbstractSensorService() = default;

    // The store's status pass reads this once and hands the same value to each target's danger
    // check.
    virtual short getAlarmSnoozeTime() = 0;
    virtual Target::STargetOutlineParameter getTargetOutlineParam(AIS_REF_POINT_DIMENSION& dim, bool bFlag) = 0;
    virtual void calTargetNaviPivotScreenPoint(Target::CTargetNavi* poNavi) = 0;
    // The store passes one record in two roles: its AIS data as poData and the record itself as
    // poNavi.
    virtual void calTargetNaviScreenPoint(CSensorTargetBase* poData, Target::CTargetNavi* poNavi) = 0;
    virtual void calTargetTrackScreenPoint(Target::CTargetMetaData* poRecord) = 0;
    // The points are not const, so a caller that must keep its own values passes copies.
    virtual void calMeasureValue(Unit::SVectorValueF* poVector, Target::CTargetMetaData* poRecord,
                                 Unit::SPointG2dD* poFrom, Unit::SPointG2dD* poTo) = 0;
    virtual void drawOwnVslSymbol(char cScreen, bool bFlag, Target::CTargetAis* poOwn, int iValue,
                                  Target::COwnVslSetting* poSetting) = 0;
    virtual void drawAisSymbol(char cScreen, bool bFlag, Target::CTargetMetaData* poRecord, int iValue,
                               Target::CTargetSetting* poSetting) = 0;
    virtual void drawArpaSymbol(char cScreen, bool bFlag, Target::CTargetMetaData* poRecord, int iValue,
                                Target::CTargetSetting* poSetting) = 0;
    virtual void drawTargetTrack(char cScreen, int iValue, Target::CTargetMetaData* poRecord) = 0;
    virtual bool checkTargetOutline(const AIS_REF_POINT_DIMENSION& dim) const = 0;
    virtual bool checkTargetInScreen(char cScreen, Unit::SSizePtI* poSize) const = 0;
    virtual bool checkPointInScreen(char cScreen, Unit::SPointC2dI* poPt) const = 0;
};

} // namespace SensorScope

// The one service of this system: it measures; it draws nothing and has no screens.
class CSensorService : public SensorScope::CAbstractSensorService
{
public:
    // Zero is also the value the store falls back to when it has no service.
    short getAlarmSnoozeTime() override { return 0; }
    // The dimension is ignored, so every target gets the default outline.
    SensorScope::Target::STargetOutlineParameter getTargetOutlineParam(SensorScope::AIS_REF_POINT_DIMENSION&, bool) override
    {
        return SensorScope::Target::STargetOutlineParameter();
    }
    void calTargetNaviPivotScreenPoint(SensorScope::Target::CTargetNavi*) override {}
    void calTargetNaviScreenPoint(SensorScope::CSensorTargetBase*, SensorScope::Target::CTargetNavi*) override {}
    void calTargetTrackScreenPoint(SensorScope::Target::CTargetMetaData*) override {}
    // Range (NM) and bearing (degrees, 0..360) from poFrom to poTo by Vincenty; a failed
    // computation leaves (-1, 361, 361).
    void calMeasureValue(Unit::SVectorValueF* poVector, SensorScope::Target::CTargetMetaData* poRecord,
                         Unit::SPointG2dD* poFrom, Unit::SPointG2dD* poTo) override;
    void drawOwnVslSymbol(char, bool, SensorScope::Target::CTargetAis*, int, SensorScope::Target::COwnVslSetting*) override {}
    void drawAisSymbol(char, bool, SensorScope::Target::CTargetMetaData*, int, SensorScope::Target::CTargetSetting*) override {}
    void drawArpaSymbol(char, bool, SensorScope::Target::CTargetMetaData*, int, SensorScope::Target::CTargetSetting*) override {}
    void drawTargetTrack(char, int, SensorScope::Target::CTargetMetaData*) override {}
    bool checkTargetOutline(const SensorScope::AIS_REF_POINT_DIMENSION&) const override { return false; }
    bool checkTargetInScreen(char, Unit::SSizePtI*) const override { return false; }
    bool checkPointInScreen(char, Unit::SPointC2dI*) const override { return false; }
    // Not part of the interface, so it can be called only through the concrete type.
    bool checkTargetOwnScreenSync(char, Unit::SPointC2dI) const { return false; }
};
