/*
 * Groups the settings for the own vessel and for the targets into small structs with defaults,
 * held by one class for each side. A setter replaces one whole group, so a caller changing a
 * single value has to pass the others along too.
 */
#pragma once

#include "sensor/SensorCodes.h"

namespace SensorScope {
namespace Target {

struct SOwnVslBaseSet
{
    bool bFlag1 = true;
    bool bFlag2 = false;
    float fValue1 = 15.0f;
    float fValue2 = 10.0f;
    // Filled in the member order of AIS_REF_POINT_DIMENSION, so reordering that struct would
    // change these defaults.
    AIS_REF_POINT_DIMENSION dimension = {50.0f, 50.0f, 15.0f, 15.0f, 0};
};

struct SOwnVslSymStyleSet
{
    bool bFlags[4] = {true, true, true, true};
    bool bFlag5 = true;
    unsigned char ucValue1 = 0;
    unsigned char ucValue2 = 6;
};

struct SOwnVslGuardRangeSet
{
    bool bEnable = false;
    float fGuardRange = 0.3f;   // NM
};

class COwnVslSetting
{
public:
    void setBase(const SOwnVslBaseSet& set) { base = set; }
    void setSymStyle(const SOwnVslSymStyleSet& set) { symStyle = set; }
    void setGuardRange(const SOwnVslGuardRangeSet& set) { guardRange = set; }

    SOwnVslBaseSet base;
    SOwnVslSymStyleSet symStyle;
    SOwnVslGuardRangeSet guardRange;
};

struct STargetTypeShowSet
{
    bool bShow[8] = {true, true, true, true, true, true, true, true};
};

struct STargetSymStyleSet
{
    unsigned char ucValues[4] = {0, 1, 1, 6};   // the first is the targets' outline flag
};

// As limits for updateTargetLostDelFlag, these defaults make a target lost from 301 s and due for
// deletion from 601 s.
struct STargetTimeOutSet
{
    int iLostTime = 300;     // s
    int iDeleteTime = 600;   // s
};

struct STargetActiveSet
{
    int iValue = 10;
    bool bAllActive = false;
};

// Both limits are exclusive in updateDangerFlag: a CPA of 0.2 NM with a TCPA of 4 minutes is
// dangerous, a CPA of exactly 0.25 NM is not.
struct STargetCpaSet
{
    float fCpaLimit = 0.25f;  // NM
    float fTcpaLimit = 5.0f;  // minutes
};

class CTargetSetting
{
public:
    void setTypeDisp(const STargetTypeShowSet& set) { typeShow = set; }
    void setSymStyle(const STargetSymStyleSet& set) { symStyle = set; }
    void setTimeOut(const STargetTimeOutSet& set) { timeOut = set; }
    void setActive(const STargetActiveSet& set) { active = set; }
    void setCPA(const STargetCpaSet& set) { cpa = set; }

    STargetTypeShowSet typeShow;
    STargetSymStyleSet symStyle;
    STargetTimeOutSet timeOut;
    STargetActiveSet active;
    unsigned char ucValue = 5;
    STargetCpaSet cpa;
};

} // namespace Target
} // namespace SensorScope
