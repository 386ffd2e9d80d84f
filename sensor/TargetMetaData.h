#pragma once

#include "foundation/Units.h"
#include "sensor/ArpaData.h"
#include "sensor/NaviItem.h"
#include "sensor/TargetAisData.h"
#include "sensor/TargetNavi.h"

namespace SensorScope {
namespace Target {

// One vessel of the target store: navigation state first, then its data by model.
class CTargetMetaData : public CTargetNavi
{
public:
    enum { TRACK_MAX_NODES = 721 };
    static const unsigned int COLOR_AIS = 0x4C87E3;
    static const unsigned int COLOR_ARPA = 0x40AAA5;

    CTargetMetaData();
    ~CTargetMetaData();
    CTargetMetaData(const CTargetMetaData&) = delete;
    CTargetMetaData& operator=(const CTargetMetaData&) = delete;

    // Reads the library's records (through the AIS data): inside the library lock.
    void assignTargetModel(SENSOR_TARGET_TYPE eModel, bool bTargetColor, int iListener);
    void updateAisData(bool bTarget, int iListener);

    Unit::SPointG2dD getTargetPos() const;
    int getTargetOffsetCourseDeg() const;
    const CSensorTargetBase* targetData() const;

    void updatePos(const AIS_REF_POINT_DIMENSION& dim);
    // Copies the other record's data and navigation state (not its track).
    bool assignData(const CTargetMetaData& from);
    void setTargetModel(SENSOR_TARGET_TYPE eModel) { iModel = eModel; }
    // Back to a record without data (the data it held are freed).
    void initMember();

    // Lost after iLostTime s without a report (position then not valid), to be deleted after
    // iDeleteTime s; AIS records only.
    void updateTargetLostDelFlag(int iLostTime, int iDeleteTime);
    void updateTargetDangerFlag(float fCpaLimit, float fTcpaLimit, int iSnooze);
    void updateRotFlag();

    void addTrackNode(NaviScope::SNaviNodeData& node);
    void recordTargetTrack();
    void doTargetsTrackLoseNode();

    int iModel;
    CTargetAisData* pAisData;
    CTargetArpaData* pArpaData;
    NaviScope::CTrackItem track;
};

} // namespace Target
} // namespace SensorScope
