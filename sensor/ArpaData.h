#pragma once

#include "sensor/SensorTargetBase.h"

namespace SensorScope {

// A radar (ARPA) target. Nothing in this system fills one; kept for the model-2 records.
class CArpaData : public CSensorTargetBase
{
public:
    CArpaData() { initArpaData(); }

    void initArpaData();
    void resetData() { initArpaData(); }
    bool assignData(const CArpaData* poFrom);
    void setAcquisitionType(char cType);

    char cStatus[3];
    unsigned char ucSpare[2];
    int iReserved;
    int iAcquisitionType;   // 0 auto, 1 manual, 3 reported, -1 unknown
};

namespace Target {
class CTargetArpaData : public SensorScope::CArpaData
{
};
} // namespace Target

} // namespace SensorScope
