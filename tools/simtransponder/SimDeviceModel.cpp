/*
 * Plays the device's side of its configuration dialogue: commands change oState, and the reply and
 * report functions describe that state as text. applyCommand picks the handler by the first field,
 * and its result tells the caller whether the command was accepted. The const functions only read
 * oState, so a query after a command shows its effect. The SSimFaults switches distort the
 * outgoing text alone and never touch the state.
 */
#include "SimDeviceModel.h"

#include "SimNmeaText.h"

#include <cstdlib>

namespace Sim {

namespace {
// Used both to cut incoming values and to limit them in the system report, so the two agree.
constexpr size_t kNameChars = 22, kCallSignChars = 8;

// atoi reads up to the first non-digit and gives 0 if there is none: "12x" is 12 and "" is 0.
// Where that would hide a malformed value, IsNumber is asked first.
int Number(const std::string& strText) { return std::atoi(strText.c_str()); }

// Accepts digits only, so an empty text, a sign or a space is refused.
bool IsNumber(const std::string& strText)
{
    if (strText.empty()) return false;
    for (char c : strText)
        if (c < '0' || c > '9') return false;
    return true;
}

// A report text may not hold ')' nor a line break: it would end the value early.
std::string ReportText(const std::string& strText, size_t uMax)
{
    // uMax counts the characters kept, not those read: "a)bcd" with a limit of 3 gives "abc".
    std::string strOut;
    for (char c : strText)
        if (c != ')' && c != '\r' && c != '\n' && strOut.size() < uMax) strOut += c;
    return strOut;
}
} // namespace

std::string CSimDeviceModel::finishReply(const std::string& strBody, const SSimFaults& oFaults) const
{
    std::string strText = strBody;
    if (oFaults.bNoSixthComma) {
        // In the replies built here the last comma is the sixth. It is taken out before the
        // sentence is finished, so this fault stays separate from a bad checksum.
        const size_t uLast = strText.rfind(',');
        if (uLast != std::string::npos) strText.erase(uLast, 1);
    }
    // Tested first, so a missing checksum wins when both checksum faults are set.
    if (oFaults.bNoReplyChecksum) return strText + "\r\n";
    return oFaults.bBadReplyChecksum ? FinishSentenceBadChecksum(strText) : FinishSentence(strText);
}

std::string CSimDeviceModel::statusReply(const SSimFaults& oFaults) const
{
    std::string strSlots = "1234", strValues;
    // Slots are numbered from 1, so iStatus[0] is not reported. Any nonzero status becomes '1':
    // with slots 1 and 3 set the values read "1010".
    for (int i = 1; i <= 4; ++i) strValues += static_cast<char>('0' + (oState.iStatus[i] ? 1 : 0));
    std::string strCount = "4";
    if (oFaults.bBad8117Text) strCount = "4x";
    // Set after the other count fault, so "12" wins when both are on.
    if (oFaults.bHuge8117Count) strCount = "12";
    return "$PZEK,R,CFG,8117," + strSlots + "," + strValues + "," + strCount;
}

// Returns one finished sentence per reply, and an empty list for an item it doesn't know.
std::vector<std::string> CSimDeviceModel::configReplies(int iItem, const SSimFaults& oFaults) const
{
    std::vector<std::string> vOut;
    switch (iItem) {
    case 8117:
        vOut.push_back(finishReply(statusReply(oFaults), oFaults));
        break;
    case 108:
        // The value is inverted: 0 means on, 1 means off. applyCommand reads it the same way.
        vOut.push_back(finishReply(std::string("$PZEK,R,CFG,108,6,") + (oState.bAlrOn ? "0" : "1") + ",", oFaults));
        break;
    case 183: {
        // These field numbers run parallel to iBaudCode: field 10 reports index 0, which debug
        // item 42 sets, and 11, 20 and 21 report what items 40, 39 and 38 set.
        const int iFields[4] = {10, 11, 20, 21};
        for (int i = 0; i < 4; ++i)
            vOut.push_back(finishReply("$PZEK,R,CFG,183," + std::to_string(iFields[i]) + "," +
                                           std::to_string(oState.iBaudCode[i]) + ",", oFaults));
        break;
    }
    default:
        break;
    }
    return vOut;
}

std::vector<std::string> CSimDeviceModel::systemReport(const SSimFaults& oFaults) const
{
    const SSimDeviceState& s = oState;
    std::vector<std::string> vOut;
    vOut.push_back("[SYSTEM DATA BEGIN]\r\n");
    // An MMSI of 0 means not yet programmed and is shown as empty brackets. These report lines
    // carry no checksum and bypass finishReply.
    vOut.push_back(s.uMmsi ? "MMSI:(" + std::to_string(s.uMmsi) + ")\r\n" : std::string("MMSI:()\r\n"));
    vOut.push_back("Name:(" + ReportText(s.strName, kNameChars) + ")\r\n");
    vOut.push_back("Call Sign:(" + ReportText(s.strCallSign, kCallSignChars) + ")\r\n");
    vOut.push_back("Ship Cargo Type:(" + std::to_string(s.iShipType) + ") A:(" + std::to_string(s.iDimA) +
                   ") B:(" + std::to_string(s.iDimB) + ") C:(" + std::to_string(s.iDimC) + ") D:(" +
                   std::to_string(s.iDimD) + ")\r\n");
    vOut.push_back("S/N:(" + ReportText(s.strSerial, 15) + ")\r\n");
    vOut.push_back("Firmware:" + ReportText(s.strFirmware, 24) + "\r\n");
    vOut.push_back(std::string("DSC Monitor:(") + s.cDscMonitor + ")\r\n");
    vOut.push_back("[FwVersion]=" + ReportText(s.strFwVersion, 27) + "\r\n");
    vOut.push_back("[WiFiModule]=" + std::to_string(s.iWiFiModule) + "\r\n");
    vOut.push_back(std::string("[GPS_OnOff]=") + (s.bGpsOn ? "1" : "0") + "\r\n");
    vOut.push_back("[MultipleBaudRate]=" + std::to_string(s.iMultipleBaudRate) + "\r\n");
    vOut.push_back("[GPS_RI]=" + std::to_string(s.iGpsRi) + "\r\n");
    vOut.push_back("[GPS_NAV5_dynModel]=" + std::to_string(s.iGpsDynModel) + "\r\n");
    if (!oFaults.bNoReportEnd) vOut.push_back("[SYSTEM DATA END]\r\n");
    return vOut;
}

bool CSimDeviceModel::applyDebugItems(const std::vector<std::string>& vFields)
{
    bool bKnown = false;
    // Items and values alternate from field 1 on, and a last item without a value is ignored. The
    // fields $PDBG, 50, 0, 101, 1 switch GPS on and set the DSC monitor to '1'.
    for (size_t i = 1; i + 1 < vFields.size(); i += 2) {
        if (vFields[i].empty()) continue;
        const int iItem = Number(vFields[i]);
        const std::string& strValue = vFields[i + 1];
        // A bad value skips only its own pair; the pairs after it still apply. The result is true
        // as soon as one pair was applied.
        if (!IsNumber(strValue)) continue;
        const int iValue = Number(strValue);
        switch (iItem) {
        case 101: oState.cDscMonitor = iValue ? '1' : '0'; bKnown = true; break;
        // Inverted like item 108: 0 switches GPS on, any other number switches it off.
        case 50: oState.bGpsOn = iValue == 0; bKnown = true; break;
        case 51: oState.iGpsRi = iValue; bKnown = true; break;
        case 703: oState.iGpsDynModel = iValue; bKnown = true; break;
        case 42: oState.iBaudCode[0] = iValue; bKnown = true; break;
        case 40: oState.iBaudCode[1] = iValue; bKnown = true; break;
        case 39: oState.iBaudCode[2] = iValue; bKnown = true; break;
        case 38: oState.iBaudCode[3] = iValue; bKnown = true; break;
        default: break;
        }
    }
    return bKnown;
}

bool CSimDeviceModel::applyCommand(const std::string& strBody)
{
    const std::vector<std::string> vFields = SplitFields(strBody);
    // Relies on SplitFields returning at least one field, even for an empty body.
    const std::string& strHead = vFields[0];
    if (strHead == "$ECSSD" && vFields.size() >= 7) {
        // Escapes are resolved before the cut, so the limit counts real characters and can't split
        // an escape.
        oState.strCallSign = UnescapeCaret(vFields[1]).substr(0, kCallSignChars);
        oState.strName = UnescapeCaret(vFields[2]).substr(0, kNameChars);
        oState.iDimA = Number(vFields[3]);
        oState.iDimB = Number(vFields[4]);
        oState.iDimC = Number(vFields[5]);
        oState.iDimD = Number(vFields[6]);
        return true;
    }
    if (strHead == "$PMID" && vFields.size() >= 2) {
        // Once a nonzero MMSI is stored, each further $PMID is refused and the old number stays.
        if (oState.uMmsi != 0 || !IsNumber(vFields[1])) return false; // programmed once only
        oState.uMmsi = static_cast<unsigned>(std::strtoul(vFields[1].c_str(), nullptr, 10));
        return true;
    }
    if (strHead == "$ECVSD" && vFields.size() >= 2) {
        oState.iShipType = Number(vFields[1]);
        return true;
    }
    if (strHead == "$PZEK" && vFields.size() >= 7 && vFields[1] == "C" && vFields[2] == "CFG") {
        // Item 108 field 6 is the only setting taken this way; other CFG commands are refused and
        // change nothing.
        if (Number(vFields[3]) == 108 && Number(vFields[4]) == 6 && IsNumber(vFields[5])) {
            oState.bAlrOn = Number(vFields[5]) == 0;
            return true;
        }
        return false;
    }
    if (strHead == "$PDBG")
        return applyDebugItems(vFields);
    return false;
}

} // namespace Sim
