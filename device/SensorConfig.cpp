/*
 * Keeps the device's configuration, which arrives piece by piece in two forms. updateConfigData
 * searches a text report line for labelled keys and stores the values found;
 * updateConfigDataForStd takes a checksummed reply sentence, splits it with getCFGCommandData and
 * stores it through applyCFGCommandData. Both write into the same record, so a value stays until a
 * later line replaces it or a clear resets it. CDiagnostics separately counts sent and received
 * messages per channel.
 */
#include "device/SensorConfig.h"

#include "device/DeviceNumber.h"
#include "device/FieldCopy.h"
#include "sentence/ByteScan.h"
#include "sentence/FieldReaders.h"
#include "foundation/SysDebug.h"

#include <climits>
#include <cstdint>
#include <cstring>

using DeviceText::copyField;

namespace {

const char* const kReplyHead = "$PZEK,R,CFG,";
// The index is the device's rate code: 0 is 115200, 5 is 9600. rateOfCode and codeOfRate use the
// length 7 as a literal, so change them together with the table.
const int kRates[] = {115200, 57600, 38400, 19200, 14400, 9600, 4800};

// How a report value ends. A line may end in CR LF, LF or a lone CR (a CR at the end of
// a received chunk ends its line when the LF is late), so "the line end" is the first CR
// or LF, never the pair.
enum class EValueEnd {
    Paren,            // the first ')'
    ParenAtLineEnd,   // the first ')' right before the line end
    LineEnd,          // the line end
};

// Returns null when the value is not closed as asked, and readText then copies nothing.
const char* findValueEnd(const char* pValue, EValueEnd eEnd)
{
    switch (eEnd) {
    case EValueEnd::Paren:
        return std::strchr(pValue, ')');
    case EValueEnd::ParenAtLineEnd:
        // Lets a value hold ')' itself: in "S/N:(A(1)2)\r\n" the first ')' is followed by '2' and
        // skipped, so the value is "A(1)2". A ')' at the very end of the text, with no CR or LF,
        // does not count.
        for (const char* p = std::strchr(pValue, ')'); p; p = std::strchr(p + 1, ')'))
            if (p[1] == '\r' || p[1] == '\n')
                return p;
        return nullptr;
    case EValueEnd::LineEnd:
        break;
    }
    // A line without its ending may be incomplete, so it yields no value.
    const char* pEnd = pValue + std::strcspn(pValue, "\r\n");
    return *pEnd ? pEnd : nullptr;
}

// The text after pKey up to its end, into the field. bClear: the field is emptied as
// soon as the key is found, so that an unreadable value leaves it empty.
template <size_t N>
void readText(const char* pLine, const char* pKey, EValueEnd eEnd, char (&cField)[N], bool bClear)
{
    const char* pFound = std::strstr(pLine, pKey);
    if (!pFound)
        return;
    if (bClear)
        std::memset(cField, 0, N);
    const char* pValue = pFound + std::strlen(pKey);
    const char* pEnd = findValueEnd(pValue, eEnd);
    if (pEnd)
        copyField(cField, pValue, pEnd);
}

// Without the key, pOut keeps its value; with the key but no digits after it, pOut becomes 0.
bool readNumber(const char* pLine, const char* pKey, int* pOut)
{
    const char* pFound = std::strstr(pLine, pKey);
    if (!pFound)
        return false;
    *pOut = DeviceNumber::toIntClamped(pFound + std::strlen(pKey));
    return true;
}

// A run of at most 19 digits as a 64-bit number.
bool readDigits(const char* pFrom, const char* pTo, uint64_t* pOut)
{
    *pOut = 0;
    if (pFrom == pTo)
        return true;   // blank reads as 0
    // Nineteen digits are at most 9999999999999999999, which fits 64 bits; twenty might not.
    if (!DeviceNumber::isDigits(pFrom, pTo) || pTo - pFrom > 19)
        return false;
    for (const char* p = pFrom; p < pTo; ++p)
        *pOut = *pOut * 10 + static_cast<uint64_t>(*p - '0');
    return true;
}

} // namespace

CSensorConfig::CSensorConfig()
{
    clearFields();
    // -1 marks a position that no reply has filled; applyStatusDigits never writes a negative
    // value.
    for (int& iSlot : iStatus)
        iSlot = -1;
}

void CSensorConfig::clearFields()
{
    bAlrSentence = false;
    bMmsiValid = false;
    iMmsi = 0;
    std::memset(cShipName, 0, sizeof(cShipName));
    std::memset(cCallSign, 0, sizeof(cCallSign));
    iShipType = 0;
    iDimA = iDimB = iDimC = iDimD = 0;
    std::memset(cSerialNumber, 0, sizeof(cSerialNumber));
    std::memset(cFirmware, 0, sizeof(cFirmware));
    bGpsOn = false;
    std::memset(cDscMonitor, 0, sizeof(cDscMonitor));
    iNmea1OutBaud = iNmea1InBaud = iNmea2OutBaud = iNmea2InBaud = 0;
    std::memset(cFwVersion, 0, sizeof(cFwVersion));
    iWiFiModule = 0;
    iMultipleBaudRate = 0;
    iGpsReportInterval = 0;
    iGpsNav5DynModel = 0;
    bGpsOn2 = false;
}

// Leaves iStatus alone: the status positions survive this reset.
void CSensorConfig::initial()
{
    clearFields();
}

void CSensorConfig::assign(const CSensorConfig* poOther)
{
    // Copies the whole record, iStatus included; null or the object itself changes nothing.
    if (poOther && poOther != this)
        *this = *poOther;
}

// Leaves out bMmsiValid and iStatus, which isSame adds. Whole text fields can be compared because
// copyField zeroes their tails; otherwise "AB" written over "ABCD" would differ from a fresh "AB".
bool CSensorConfig::isSameDisplay(const CSensorConfig& o) const
{
    return iMmsi == o.iMmsi && std::memcmp(cShipName, o.cShipName, sizeof(cShipName)) == 0
        && std::memcmp(cCallSign, o.cCallSign, sizeof(cCallSign)) == 0 && iShipType == o.iShipType
        && iDimA == o.iDimA && iDimB == o.iDimB && iDimC == o.iDimC && iDimD == o.iDimD
        && std::memcmp(cSerialNumber, o.cSerialNumber, sizeof(cSerialNumber)) == 0
        && std::memcmp(cFirmware, o.cFirmware, sizeof(cFirmware)) == 0 && bGpsOn == o.bGpsOn
        && std::memcmp(cDscMonitor, o.cDscMonitor, sizeof(cDscMonitor)) == 0
        && std::memcmp(cFwVersion, o.cFwVersion, sizeof(cFwVersion)) == 0 && iWiFiModule == o.iWiFiModule
        && iMultipleBaudRate == o.iMultipleBaudRate && iGpsReportInterval == o.iGpsReportInterval
        && iGpsNav5DynModel == o.iGpsNav5DynModel && bGpsOn2 == o.bGpsOn2
        && iNmea1OutBaud == o.iNmea1OutBaud && iNmea1InBaud == o.iNmea1InBaud
        && iNmea2OutBaud == o.iNmea2OutBaud && iNmea2InBaud == o.iNmea2InBaud
        && bAlrSentence == o.bAlrSentence;
}

bool CSensorConfig::isSame(const CSensorConfig& o) const
{
    return isSameDisplay(o) && bMmsiValid == o.bMmsiValid
        && std::memcmp(iStatus, o.iStatus, sizeof(iStatus)) == 0;
}

int CSensorConfig::rateOfCode(int iCode)
{
    return (iCode >= 0 && iCode < 7) ? kRates[iCode] : -1;
}

int CSensorConfig::codeOfRate(int iBaud)
{
    for (int i = 0; i < 7; ++i)
        if (kRates[i] == iBaud)
            return i;
    return -1;
}

// A cheap filter before the many searches of updateConfigData. It works because each key read
// there holds '(' or '[', except "Firmware:". A new key with neither must be added here, or its
// lines are skipped. True only means that a search is worthwhile.
bool CSensorConfig::mayHoldReportKey(const char* pLine, size_t uLen)
{
    // Payloads rarely hold an 'F': most lines are read once, a block at a time.
    for (size_t i = I62Scan::firstOfThree(pLine, 0, uLen, '(', '[', 'F'); i < uLen;
         i = I62Scan::firstOfThree(pLine, i + 1, uLen, '(', '[', 'F')) {
        // The length test comes first so that the comparison never reads past the line.
        if (pLine[i] != 'F' || (uLen - i >= 9 && std::memcmp(pLine + i, "Firmware:", 9) == 0))
            return true;
    }
    return false;
}

// True only for the line with the end mark. Other lines return false even when they changed
// fields, so the result is no sign of a change.
bool CSensorConfig::updateConfigData(const char* pLine)
{
    if (!pLine || !mayHoldReportKey(pLine, std::strlen(pLine)))
        return false;
    // A reported MMSI of 0 is stored but marks the number as not valid.
    if (readNumber(pLine, "MMSI:(", &iMmsi))
        bMmsiValid = (iMmsi != 0);
    readText(pLine, "Name:(", EValueEnd::Paren, cShipName, true);
    readText(pLine, "Call Sign:(", EValueEnd::ParenAtLineEnd, cCallSign, true);
    // "A:(" to "D:(" are too short to be searched for in every line, so they are read only next to
    // the cargo type.
    if (std::strstr(pLine, "Ship Cargo Type")) {
        readNumber(pLine, "Ship Cargo Type:(", &iShipType);
        readNumber(pLine, "A:(", &iDimA);
        readNumber(pLine, "B:(", &iDimB);
        readNumber(pLine, "C:(", &iDimC);
        readNumber(pLine, "D:(", &iDimD);
    }
    readText(pLine, "S/N:(", EValueEnd::ParenAtLineEnd, cSerialNumber, true);
    // With bClear false, a value whose end is missing leaves the earlier text in place instead of
    // emptying it.
    readText(pLine, "Firmware:", EValueEnd::LineEnd, cFirmware, false);
    readText(pLine, "DSC Monitor:(", EValueEnd::Paren, cDscMonitor, false);
    readText(pLine, "[FwVersion]=", EValueEnd::LineEnd, cFwVersion, false);
    readNumber(pLine, "[WiFiModule]=", &iWiFiModule);
    int iGps = 0;
    if (readNumber(pLine, "[GPS_OnOff]=", &iGps))
        bGpsOn = bGpsOn2 = (iGps == 1);
    readNumber(pLine, "[MultipleBaudRate]=", &iMultipleBaudRate);
    int iRate = 0;
    // Must stay after the [GPS_OnOff] read, as it uses bGpsOn: with GPS off, an interval of 5 is
    // stored as 0.
    if (readNumber(pLine, "[GPS_RI]=", &iRate))
        iGpsReportInterval = bGpsOn ? iRate : 0;
    readNumber(pLine, "[GPS_NAV5_dynModel]=", &iGpsNav5DynModel);
    return std::strstr(pLine, "[SYSTEM DATA END]") != nullptr;
}

CFG_CMD_S CSensorConfig::getCFGCommandData(const char* pLine)
{
    CFG_CMD_S oCmd;
    // Stands for a blank value field. It is no rate code, and it differs from the 0 that switches
    // bAlrSentence on.
    oCmd.iValue = 255;
    if (!pLine)
        return CFG_CMD_S();
    const char* pStar = std::strchr(pLine, '*');
    const char* pStop = pStar ? pStar : pLine + std::strlen(pLine);
    // Field starts: after each of the first six commas before the '*'.
    const char* pField[7] = {pLine};
    // "$PZEK,R,CFG,3,1,5,txt*hh" gives item 3, field 1, value 5 and text "txt". Commas after the
    // sixth belong to the text.
    int iCommas = 0;
    for (const char* p = pLine; p < pStop && iCommas < 6; ++p)
        if (*p == ',')
            pField[++iCommas] = p + 1;
    if (iCommas < 6 || pField[1][0] != 'R')
        return CFG_CMD_S();
    // The end is the comma before the next field, so this holds for fields 0 to 5 only.
    auto fieldEnd = [&](int i) { return pField[i + 1] - 1; };
    if (pField[3] != fieldEnd(3))
        oCmd.iItem = DeviceNumber::toIntClamped(pField[3], fieldEnd(3));
    if (pField[4] != fieldEnd(4))
        oCmd.iField = DeviceNumber::toIntClamped(pField[4], fieldEnd(4));
    if (pField[5] != fieldEnd(5))
        oCmd.iValue = DeviceNumber::toIntClamped(pField[5], fieldEnd(5));
    // The int forms above are clamped, which would spoil the digits of a status reply, so the same
    // two fields are also read in 64 bits.
    oCmd.bDigitsValid = readDigits(pField[4], fieldEnd(4), &oCmd.ullField)
        && readDigits(pField[5], fieldEnd(5), &oCmd.ullValue);
    copyField(oCmd.cText, pField[6], pStop);
    return oCmd;
}

// Returns false on every path, so the result does not tell whether a reply was applied. Item 0 is
// taken as nothing to apply.
bool CSensorConfig::updateConfigDataForStd(const char* pLine)
{
    if (!pLine || !std::strstr(pLine, kReplyHead) || I62_Check_CheckSum(pLine) != 0)
        return false;
    const CFG_CMD_S oCmd = getCFGCommandData(pLine);
    if (oCmd.iItem == 0)
        return false;
    applyCFGCommandData(oCmd);
    return false;
}

void CSensorConfig::applyStatusDigits(const CFG_CMD_S& oCmd)
{
    const size_t uTextLen = std::strlen(oCmd.cText);
    if (uTextLen == 0)
        return;
    if (!DeviceNumber::isDigits(oCmd.cText, oCmd.cText + uTextLen) || !oCmd.bDigitsValid) {
        if (sysLog()->getEnable())
            sysLog()->warning("applyCFGCommandData", 0, "status reply ignored: not digits");
        return;
    }
    // The text is the number of positions; each digit of the field names a slot and the digit at
    // the same place in the value is its status. Text "3", field 124 and value 105 give slots 1, 2
    // and 4 the statuses 1, 0 and 5.
    const int iCount = DeviceNumber::toIntClamped(oCmd.cText);
    // The count sets how often ullDiv is multiplied by ten; kMaxStatusDigits must not exceed 20,
    // since 10 to the 19th is the last power that fits.
    if (iCount > kMaxStatusDigits) {
        if (sysLog()->getEnable())
            sysLog()->warning("applyCFGCommandData", 0, "status reply ignored: %d positions", iCount);
        return;
    }
    uint64_t ullField = oCmd.ullField;
    uint64_t ullValue = oCmd.ullValue;
    uint64_t ullDiv = 1;
    for (int k = 1; k < iCount; ++k)
        ullDiv *= 10;
    for (int k = iCount - 1; k >= 0; --k) {
        const uint64_t ullSlot = ullField / ullDiv;
        const uint64_t ullStatus = ullValue / ullDiv;
        // If there are more digits than positions, the first quotient takes the surplus: count 1
        // with field 57 gives slot 57. Hence the range test on the slot and the clamp on the
        // status.
        if (ullSlot < static_cast<uint64_t>(kStatusSlots))
            iStatus[ullSlot] = ullStatus > static_cast<uint64_t>(INT_MAX) ? INT_MAX : static_cast<int>(ullStatus);
        ullField %= ullDiv;
        ullValue %= ullDiv;
        ullDiv /= 10;
    }
}

void CSensorConfig::applyCFGCommandData(const CFG_CMD_S& oCmd)
{
    switch (oCmd.iItem) {
    case CFG_CONTENT_ALR:
        // Value 0 means on; anything else, a blank value included, means off.
        if (oCmd.iField == CFG_DEVICE_MODEL_ALR)
            bAlrSentence = (oCmd.iValue == 0);
        break;
    case CFG_CONTENT_BAUD_RATE: {
        const int iRate = rateOfCode(oCmd.iValue);
        // An unknown code leaves all four rates as they are.
        if (iRate < 0)
            break;
        switch (oCmd.iField) {
        case CFG_DEVICE_MODEL_NMEA1_OUT: iNmea1OutBaud = iRate; break;
        case CFG_DEVICE_MODEL_NMEA1_IN: iNmea1InBaud = iRate; break;
        case CFG_DEVICE_MODEL_NMEA2_OUT: iNmea2OutBaud = iRate; break;
        case CFG_DEVICE_MODEL_NMEA2_IN: iNmea2InBaud = iRate; break;
        default: break;
        }
        break;
    }
    case CFG_CONTENT_SYS_STATUS:
        applyStatusDigits(oCmd);
        break;
    default:
        break;
    }
}

void CDiagnostics::clearTxRxDiagnostics()
{
    uRxCount[0] = uRxCount[1] = 0;
    uTxCount[0] = uTxCount[1] = 0;
}

void CDiagnostics::updateRxTxStatistics(bool bTx, char cChannel)
{
    if (bTx) {
        if (cChannel == 'A')
            ++uTxCount[0];
        else if (cChannel == 'B')
            ++uTxCount[1];
        return;
    }
    // Anything but 'A' counts as the second channel when received, whereas a sent message on
    // neither 'A' nor 'B' is not counted.
    ++uRxCount[cChannel == 'A' ? 0 : 1];
}
