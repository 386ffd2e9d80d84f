#pragma once
// The sentences of "Program Device", composed as text: the caret escaping of the two free
// texts, the two "$PDBG" item/value series taken from a configuration record, and the
// finishing checksum. Plain functions, so the exact bytes can be checked without a device.

#include <string>

#include "device/SensorConfig.h"

namespace ProgramDevice {

// Room for one sentence, its checksum and CR LF included.
constexpr int kSentenceBuffer = 256;
// A pair value that is left empty: the device keeps its own setting for that item.
constexpr int kNoValue = -1;

// Items of the two "$PDBG" sentences.
enum PDBG_ITEM : int {
    PDBG_ITEM_DSC_MONITOR = 101,
    PDBG_ITEM_GPS_REPORT_OFF = 50,
    PDBG_ITEM_GPS_REPORT_INTERVAL = 51,
    PDBG_ITEM_GPS_MODE = 703,
    PDBG_ITEM_NMEA1_OUT = 42,
    PDBG_ITEM_NMEA1_IN = 40,
    PDBG_ITEM_NMEA2_OUT = 39,
    PDBG_ITEM_NMEA2_IN = 38,
};

// Longest GPS report interval the page offers (0 = off).
constexpr int kGpsIntervalMax = 10;

// Writes src into dst with the nine characters that a field may not carry (! $ * , \ ^ ~
// and CR, LF) as a caret and two upper-case hex digits. dst holds three characters for
// every character of src and one more.
void recomposeSentForReservedChar(char* dst, const char* src);
std::string escapedText(const char* src);

// DSC monitoring, GPS report on/off and interval, GPS mode (items 101, 50, 51, 703).
// An interval the page does not offer, or a mode other than 4 and 5, leaves its values
// empty.
DBG_CMD_PARAM gpsDscPairs(const CSensorConfig& oConfig);
// The device codes of the four NMEA port rates (items 42, 40, 39, 38); a rate without a
// code leaves its value empty.
DBG_CMD_PARAM ratePairs(const CSensorConfig& oConfig);

// Sentence bodies, without checksum.
std::string pdbgBody(const DBG_CMD_PARAM& oPairs);
std::string ecssdBody(const char* pCallSign, const char* pShipName, int iDimA, int iDimB, int iDimC, int iDimD);
std::string pmidBody(int iMmsi);
std::string ecvsdBody(int iShipType);
// bCommand: "$PZEK,C,CFG," else "$PZEK,Q,CFG,"; a field of CFG_DEVICE_MODEL_NONE gives ",,".
std::string pzekBody(bool bCommand, CFG_CONTENT eItem, CFG_DEVICE_MODEL eField, int iValue);
std::string ptstBody(unsigned short usValue);

// The body with "*hh" CR LF appended; empty when the body does not fit the buffer.
std::string withCheckSum(const std::string& strBody);

} // namespace ProgramDevice
