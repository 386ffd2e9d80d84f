#include "sensor/TargetMetaData.h"

namespace SensorScope {
namespace Target {

CTargetMetaData::CTargetMetaData()
    : iModel(SENSOR_TARGET_NONE)
    , pAisData(nullptr)
    , pArpaData(nullptr)
{
}

CTargetMetaData::~CTargetMetaData()
{
    delete pAisData;
    delete pArpaData;
}

void CTargetMetaData::assignTargetModel(SENSOR_TARGET_TYPE eModel, bool bTargetColor, int iListener)
{
    iModel = eModel;
    if (eModel == SENSOR_TARGET_ARPA) {
        if (bTargetColor)
            setColor(COLOR_ARPA);
        if (!pArpaData)
            pArpaData = new CTargetArpaData;
    } else if (eModel == SENSOR_TARGET_AIS) {
        if (bTargetColor)
            setColor(COLOR_AIS);
        if (!pAisData)
            pAisData = new CTargetAisData;
        // The colouring flag also says the record belongs to another station (a VDM).
        updateAisData(bTargetColor, iListener);
    }
}

void CTargetMetaData::updateAisData(bool bTarget, int iListener)
{
    if (iModel != SENSOR_TARGET_AIS || !pAisData)
        return;
    updateTime();
    pAisData->updateData(bTarget, iListener);
}

Unit::SPointG2dD CTargetMetaData::getTargetPos() const
{
    Unit::SPointG2dD pos;
    pos.dLat = 91.0;
    pos.dLon = 181.0;
    const CSensorTargetBase* poData = targetData();
    if (poData) {
        pos.dLat = poData->dLatitude;
        pos.dLon = poData->dLongitude;
    }
    return pos;
}

int CTargetMetaData::getTargetOffsetCourseDeg() const
{
    if (iModel == SENSOR_TARGET_AIS && pAisData)
        return pAisData->getCourseDeg(false);
    return 0;
}

const CSensorTargetBase* CTargetMetaData::targetData() const
{
    if (iModel == SENSOR_TARGET_AIS)
        return pAisData;
    if (iModel == SENSOR_TARGET_ARPA)
        return pArpaData;
    return nullptr;
}

void CTargetMetaData::addTrackNode(NaviScope::SNaviNodeData& node)
{
    track.addNodes(1, static_cast<short>(track.size()));
    track.setNodeData(node, static_cast<short>(track.size() - 1));
}

void CTargetMetaData::recordTargetTrack()
{
    const CSensorTargetBase* poData = targetData();
    if (!poData)
        return;
    NaviScope::SNaviNodeData node;
    track.initNodeFeatures(&node.feature);
    node.ptPos.dLat = poData->dLatitude;
    node.ptPos.dLon = poData->dLongitude;
    node.feature.fSog = poData->fSog;
    node.feature.fCog = poData->fCog;
    if (iModel == SENSOR_TARGET_AIS && pAisData)
        node.feature.fHeading = pAisData->fHeading;
    addTrackNode(node);
}

void CTargetMetaData::doTargetsTrackLoseNode()
{
    const int iExcess = static_cast<int>(track.size()) - TRACK_MAX_NODES;
    for (int i = 0; i < iExcess; ++i)
        track.deleteItem(static_cast<short>(i));
}

} // namespace Target
} // namespace SensorScope
