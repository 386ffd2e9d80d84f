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
