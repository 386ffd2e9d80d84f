/*
 * Holds one target's data by source: the model code selects an AIS or an ARPA block, and the state
 * in the base class is updated from the selected one. assignTargetModel or assignData has to
 * create the block before the updates that read it. The record can then derive its pivot and its
 * lost, danger and turn states, and add track nodes. Without a block these steps do nothing or
 * work with a placeholder.
 */
#include "sensor/TargetMetaData.h"

#include <cmath>

namespace SensorScope {
namespace Target {

CTargetMetaData::CTargetMetaData()
    : iModel(SENSOR_TARGET_NONE)
    , pAisData(nullptr)
    , pArpaData(nullptr)
{
}

// The record owns both blocks, whichever model is current; the class deletes copying, so no second
// record frees them.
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
        // A block from an earlier call is reused, and a change of model leaves the other one
        // allocated. targetData therefore goes by iModel, not by which pointer is set.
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
    // Outside the range CTargetNavi accepts, so updatePivotPos treats a record without data as
    // having no position to shift.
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

// Can be null even with a model set, since setTargetModel changes the code without creating a
// block.
const CSensorTargetBase* CTargetMetaData::targetData() const
{
    if (iModel == SENSOR_TARGET_AIS)
        return pAisData;
    if (iModel == SENSOR_TARGET_ARPA)
        return pArpaData;
    return nullptr;
}

void CTargetMetaData::updatePos(const AIS_REF_POINT_DIMENSION& dim)
{
    updatePivotPos(dim, getTargetOffsetCourseDeg(), getTargetPos());
}

bool CTargetMetaData::assignData(const CTargetMetaData& from)
{
    if (&from == this)
        return true;
    assignNavi(from);
    iModel = from.iModel;
    if (from.pAisData) {
        if (!pAisData)
            pAisData = new CTargetAisData;
        *pAisData = *from.pAisData;
    }
    if (from.pArpaData) {
        if (!pArpaData)
            pArpaData = new CTargetArpaData;
        *pArpaData = *from.pArpaData;
    }
    return true;
}

void CTargetMetaData::initMember()
{
    delete pAisData;
    delete pArpaData;
    pAisData = nullptr;
    pArpaData = nullptr;
    iModel = SENSOR_TARGET_NONE;
}

void CTargetMetaData::updateTargetLostDelFlag(int iLostTime, int iDeleteTime)
{
    if (iModel != SENSOR_TARGET_AIS || !pAisData)
        return;
    const long long llAge = static_cast<long long>(time(nullptr) - tLastReport);
    // With limits of 300 and 600 s, an age of 300 is still current, 301 is lost and 601 is also
    // marked for deletion. A record never stamped has tLastReport 0 and so counts as lost.
    if (llAge > iLostTime) {
        pAisData->setPosOk(false);
        naviStatus.bLost = true;
        naviStatus.bDelete = llAge > iDeleteTime;
    } else {
        // Worked out again from the coordinates, so a report after a loss restores the flag only
        // if the position is in range.
        pAisData->setPosOk(std::fabs(pAisData->dLatitude) < 91.0 && std::fabs(pAisData->dLongitude) < 181.0);
        naviStatus.bLost = false;
        naviStatus.bDelete = false;
    }
}

void CTargetMetaData::updateTargetDangerFlag(float fCpaLimit, float fTcpaLimit, int iSnooze)
{
    const CSensorTargetBase* poData = targetData();
    if (poData)
        updateDangerFlag(poData->fCpa, poData->fTcpa, fCpaLimit, fTcpaLimit, iSnooze);
}

void CTargetMetaData::updateRotFlag()
{
    if (iModel != SENSOR_TARGET_AIS || !pAisData || pAisData->iStationClass != AIS_TYPE_CLASS_A)
        return;
    const float fRot = pAisData->classData.classA.fRot;
    // Zero, values from 9999 up, infinities and NaN give no direction; otherwise the sign decides,
    // so -5 is port.
    if (fRot == 0.0f || fRot >= 9999.0f || !std::isfinite(fRot))
        naviStatus.iRotDirection = TARGET_ROT_NONE;
    else
        naviStatus.iRotDirection = fRot > 0.0f ? TARGET_ROT_STARBOARD : TARGET_ROT_PORT;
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
    // Has to run before the fields are set, or its defaults could overwrite them; an ARPA node
    // keeps the heading it gets here.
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
