/*
 * Declares stateless formatters that turn sensor values into screen texts. A call writes into
 * pcBuf, which must not be null; nothing is allocated or remembered, so calls may come in any
 * order. Formatters that take an AIS type use it to tell a field the station doesn't have from one
 * whose value is missing. The two content getters differ from the rest: they pad their text to a
 * fixed width and also return a table row.
 */
#pragma once

#include "foundation/Units.h"
#include "foundation/DateTimeText.h"
#include "sensor/AisData.h"
#include "sensor/SensorCodes.h"

namespace NaviScope {

// Display texts of AIS and GPS values, written NUL-terminated into the caller's buffer.
// "N/A": the field does not apply to the station's AIS type; "--": it applies but no value
// is available. The degree sign is UTF-8 (C2 B0).
// Buffers of MAX_TEXT bytes hold every text; the longest fixed text is 40 characters, a
// padded ship type or cargo text 28, a name with its extension 34.
class NaviStrConvt
{
public:
    // MAX_TEXT counts the terminator, so 63 characters fit. TYPE_TEXT_WIDTH equals the width
    // written into the formats of the two content getters.
    enum { MAX_TEXT = 64, TYPE_TEXT_WIDTH = 28 };

    static void formatStrAisType(char* pcBuf, SensorScope::AIS_TYPE eType, Unit::FORMAT_S eForm);
    // Valid from 0 to below 360; bWithSign adds the degree sign.
    static void formatStrCOG(char* pcBuf, SensorScope::AIS_TYPE eType, float fCog, bool bWithSign);
    static void formatStrSOG(char* pcBuf, SensorScope::AIS_TYPE eType, float fSog, Unit::SPEED_UNIT eUnit,
                             bool bWithUnit);
    // Takes no station type, so its only fallback is "--".
    static void formatStrHDOP(char* pcBuf, float fHdop);

    static void formatStrIMO(char* pcBuf, SensorScope::AIS_TYPE eType, const SensorScope::AIS_CLASS_A_DATA& data);
    static void formatStrCallSign(char* pcBuf, SensorScope::AIS_TYPE eType, const char* pcText);
    static void formatStrVslType(char* pcBuf, unsigned char ucShipType, SensorScope::AIS_TYPE eType);
    static void formatStrCargo(char* pcBuf, unsigned char ucShipType, SensorScope::AIS_TYPE eType);
    static void formatStrDestination(char* pcBuf, SensorScope::AIS_TYPE eType,
                                     const SensorScope::AIS_CLASS_A_DATA& data);
    static void formatStrETA(char* pcBuf, SensorScope::AIS_TYPE eType, const SensorScope::AIS_CLASS_A_DATA& data,
                             Portal::QDt::TIME_ZONE eZone);
    static void formatStrDraught(char* pcBuf, SensorScope::AIS_TYPE eType, const SensorScope::AIS_CLASS_A_DATA& data);
    static void formatStrDimension(char* pcBuf, SensorScope::AIS_TYPE eType,
                                   const SensorScope::AIS_REF_POINT_DIMENSION& dim);
    static void formatStrLength(char* pcBuf, SensorScope::AIS_TYPE eType,
                                const SensorScope::AIS_REF_POINT_DIMENSION& dim);
    // Beam is C plus D, length is A plus B, both in whole metres.
    static void formatStrBeam(char* pcBuf, SensorScope::AIS_TYPE eType,
                              const SensorScope::AIS_REF_POINT_DIMENSION& dim);
    static void formatStrEPFS(char* pcBuf, unsigned char ucEpfs);
    static void formatStrLastReport(char* pcBuf, long long tTime, Portal::QDt::TIME_ZONE eZone);
    static void formatStrNavSta(char* pcBuf, SensorScope::AIS_TYPE eType, unsigned char ucStatus);
    // Unlike formatStrCOG, brings a heading just outside 0 to 360 back into the circle instead of
    // rejecting it.
    static void formatStrHeading(char* pcBuf, float fHeading, bool bWithSign);
    static void formatStrROT(char* pcBuf, SensorScope::AIS_TYPE eType, const SensorScope::AIS_CLASS_A_DATA& data);
    // CPA and TCPA each take both values, because one is shown only if the other is valid too.
    static void formatStrCPA(char* pcBuf, float fCpa, float fTcpa);
    static void formatStrTCPA(char* pcBuf, float fCpa, float fTcpa);
    static void formatStrPosAccu(char* pcBuf, unsigned char ucAccuracy);
    static void formatStrSartMode(char* pcBuf, const SensorScope::AIS_SART_DATA& data);
    static void formatStrAtonRealVirtual(char* pcBuf, const SensorScope::AIS_ATON_DATA& data);
    static void formatStrAtonType(char* pcBuf, const SensorScope::AIS_ATON_DATA& data);
    static void formatStrAtonStatus(char* pcBuf, const SensorScope::AIS_ATON_DATA& data);
    static void formatStrAtonLightStatus(char* pcBuf, const SensorScope::AIS_ATON_DATA& data);
    static void formatStrAtonRACONStatus(char* pcBuf, const SensorScope::AIS_ATON_DATA& data);
    // Either part may be null or lack a terminator; it is then empty or ends at its field length.
    static void formatStrAtonName(char* pcBuf, const char* pcName, const char* pcExt);
    static void formatStrArpaStatus(char* pcBuf, char cStatus);
    static void formatStrXTE(char* pcBuf, float fXte, Unit::DIST_UNIT eUnit, bool bWithUnit);

    // Returns the row of the type's text, not the AIS code, and 0 for an undefined type.
    static int getShipTypeContent(char* pcBuf, unsigned char ucType);
    // Returns 0 to 4 for a known cargo and 0 for an unknown one.
    static int getCargoTypeContent(char* pcBuf, unsigned char ucType);
};

} // namespace NaviScope
