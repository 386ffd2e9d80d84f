/*
 * Resets and copies radar target records and maps acquisition letters to codes, with initArpaData
 * serving both construction and reset.
 */
#include "sensor/ArpaData.h"

namespace SensorScope {

void CArpaData::initArpaData()
{
    resetBaseData();
    cStatus[0] = 'T';
    cStatus[1] = 'T';
    cStatus[2] = 'N';
    ucSpare[0] = ucSpare[1] = 0;
    iReserved = 0;
    iAcquisitionType = -1;
}

bool CArpaData::assignData(const CArpaData* poFrom)
{
    if (!poFrom)
        return false;
    if (poFrom != this)
        *this = *poFrom;
    return true;
}

void CArpaData::setAcquisitionType(char cType)
{
    // An unknown letter replaces an earlier type with -1; code 2 is not produced here.
    switch (cType) {
    case 'A': iAcquisitionType = 0; break;
    case 'M': iAcquisitionType = 1; break;
    case 'R': iAcquisitionType = 3; break;
    default: iAcquisitionType = -1; break;
    }
}

} // namespace SensorScope
