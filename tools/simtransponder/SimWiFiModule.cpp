/*
 * Answers a Wi-Fi module's AT commands from two copies of its settings. answer() splits a line at
 * its first '='. With a value, the line goes to applySetting(), which checks it and stores it in
 * oPending; without one it is an apply or reset command, or a query that queryValue() answers from
 * oActive. A new value therefore shows up in queries once an apply command has copied oPending
 * over oActive. The result is a list of timed writes, which the caller has to send.
 */
#include "SimWiFiModule.h"


#include <cstdlib>

namespace Sim {

namespace {
constexpr int kApplyGapMs = 150;
constexpr size_t kMaxSsid = 31, kMaxKey = 63, kMaxAddress = 15;

bool IsDecimal(const std::string& strText)
{
    // Five digits at most keep the later atoi calls within int range (99999 at worst).
    if (strText.empty() || strText.size() > 5) return false;
    for (char c : strText)
        if (c < '0' || c > '9') return false;
    return true;
}

bool IsSwitch(const std::string& strText) { return strText == "0" || strText == "1"; }

bool IsDottedQuad(const std::string& strText)
{
    if (strText.empty() || strText.size() > kMaxAddress) return false;
    const std::vector<std::string> vParts = [&] {
        std::vector<std::string> v;
        std::string strCur;
        for (char c : strText) {
            if (c == '.') { v.push_back(strCur); strCur.clear(); }
            else strCur += c;
        }
        // The last part has no dot after it, so it is added here. "1.2.3." thus yields four parts,
        // and the empty one fails IsDecimal below.
        v.push_back(strCur);
        return v;
    }();
    if (vParts.size() != 4) return false;
    for (const std::string& strPart : vParts)
        if (!IsDecimal(strPart) || strPart.size() > 3 || std::atoi(strPart.c_str()) > 255) return false;
    return true;
}

// A value that the module can echo without confusing its host: printable, no comma
// where a comma splits the value, and never an answer marker.
bool IsPlainValue(const std::string& strText, bool bCommaAllowed)
{
    for (char c : strText) {
        // The cast makes bytes above 0x7F compare as large values, so non-ASCII UTF-8 text is
        // refused.
        if (static_cast<unsigned char>(c) < 0x20 || static_cast<unsigned char>(c) >= 0x7F) return false;
        if (!bCommaAllowed && c == ',') return false;
    }
    return strText.find("+ok") == std::string::npos && strText.find("AT+") == std::string::npos &&
           strText.find("+err") == std::string::npos;
}
} // namespace

// Returns false for an unknown command and leaves *pstrValue untouched.
bool CSimWiFiModule::queryValue(const std::string& strCmd, std::string* pstrValue) const
{
    const SSimWiFiSettings& s = oActive;
    if (strCmd == "AT+WLANEN") *pstrValue = s.bWlanEnable ? "1" : "0";
    else if (strCmd == "AT+OPMODE") *pstrValue = std::to_string(s.iOpMode);
    else if (strCmd == "AT+APSSID") *pstrValue = s.strSsid;
    else if (strCmd == "AT+SECMODE") *pstrValue = s.strSecMode;
    else if (strCmd == "AT+PSK") *pstrValue = "2," + s.strKey;
    else if (strCmd == "AT+SYSIPSET") *pstrValue = s.strIp + "," + s.strMask;
    else if (strCmd == "AT+TCPPORT") *pstrValue = std::to_string(s.iTcpPort);
    else if (strCmd == "AT+APCHAN") *pstrValue = std::to_string(s.iChannel);
    else if (strCmd == "AT+VER") *pstrValue = s.strVersion;
    else if (strCmd == "AT+DHCPDEN") *pstrValue = s.bDhcpServer ? "1" : "0";
    else if (strCmd == "AT+DHCPCEN") *pstrValue = s.bDhcpClient ? "1" : "0";
    else return false;
    return true;
}

// Each branch checks before it assigns, so a refused value leaves oPending as it was.
bool CSimWiFiModule::applySetting(const std::string& strCmd, const std::string& strParam)
{
    SSimWiFiSettings& p = oPending;
    if (strCmd == "AT+APSSID") {
        if (strParam.empty() || strParam.size() > kMaxSsid || !IsPlainValue(strParam, false)) return false;
        p.strSsid = strParam;
    } else if (strCmd == "AT+APCHAN") {
        // 0 to 13 pass. Leading zeros are lost on storing: "06" becomes 6 and is reported as "6".
        if (!IsDecimal(strParam) || std::atoi(strParam.c_str()) > 13) return false;
        p.iChannel = std::atoi(strParam.c_str());
    } else if (strCmd == "AT+SYSIPSET") {
        const size_t uComma = strParam.find(',');
        if (uComma == std::string::npos) return false;
        const std::string strIp = strParam.substr(0, uComma), strMask = strParam.substr(uComma + 1);
        // Both halves are checked before either is stored, so a bad mask cannot leave a new
        // address paired with the old mask.
        if (!IsDottedQuad(strIp) || !IsDottedQuad(strMask)) return false;
        p.strIp = strIp;
        p.strMask = strMask;
    } else if (strCmd == "AT+TCPPORT") {
        if (!IsDecimal(strParam) || std::atoi(strParam.c_str()) < 1 || std::atoi(strParam.c_str()) > 65535) return false;
        p.iTcpPort = std::atoi(strParam.c_str());
    } else if (strCmd == "AT+SECMODE") {
        if (strParam != "NONE" && strParam != "WPA2-PSK") return false;
        p.strSecMode = strParam;
    } else if (strCmd == "AT+PSK") {
        const size_t uComma = strParam.find(',');
        if (uComma == std::string::npos) return false;
        // The key is what follows the first comma: "2,abcd1234" stores "abcd1234". A second comma
        // would be part of the key and gets it refused.
        const std::string strKey = strParam.substr(uComma + 1);
        if (strKey.empty() || strKey.size() > kMaxKey || !IsPlainValue(strKey, false)) return false;
        p.strKey = strKey;
    } else if (strCmd == "AT+WLANEN") {
        if (!IsSwitch(strParam)) return false;
        p.bWlanEnable = strParam == "1";
    } else if (strCmd == "AT+DHCPCEN") {
        if (!IsSwitch(strParam)) return false;
        p.bDhcpClient = strParam == "1";
    } else if (strCmd == "AT+DHCPDEN") {
        if (!IsSwitch(strParam)) return false;
        p.bDhcpServer = strParam == "1";
    } else if (strCmd == "AT+OPMODE") {
        // Whole strings are compared, so "01" is refused although atoi would read it as 1.
        if (strParam != "0" && strParam != "1" && strParam != "2") return false;
        p.iOpMode = std::atoi(strParam.c_str());
    } else {
        return false;
    }
    return true;
}

std::vector<SSimWrite> CSimWiFiModule::answer(const std::string& strLine, const SSimFaults& oFaults)
{
    const size_t uEq = strLine.find('=');
    // Without '=', uEq is npos and substr returns the whole line.
    const std::string strCmd = strLine.substr(0, uEq);
    const std::string strEcho = ">" + strLine + "\r\n";
    // A refusal carries no echo of the command, unlike the other answers.
    const std::vector<SSimWrite> vRefused{{0, "+err\r\n"}};

    // Tested before any state changes, so an apply command that is made to fail leaves oActive
    // alone. "*" refuses every command.
    if (oFaults.setErrCommands.count("*") || oFaults.setErrCommands.count(strCmd))
        return vRefused;

    if (uEq == std::string::npos) {
        if (strCmd == "AT+WAPPLY" || strCmd == "AT+SYSAPPLY") {
            oActive = oPending;
            if (oFaults.bMergeApplyAnswer) return {{0, strEcho + "+ok\r\n"}};
            // The echo and the "+ok" are separate writes 150 ms apart, so a host has to cope with
            // an answer that arrives in two pieces. The merge fault above sends them as one.
            return {{0, strEcho}, {kApplyGapMs, "+ok\r\n"}};
        }
        if (strCmd == "AT+FACTDEF") {
            // Only the pending copy is reset; the active settings stay until an apply command
            // follows.
            oPending = oFactory;
            return {{0, strEcho + "+ok\r\n"}};
        }
        if (strCmd == "AT+APPLY") {
            oActive = oPending;
            return {{0, strEcho + "+ok\r\n"}, {kApplyGapMs, "[WIFI] entering learning state\r\n"}};
        }
        std::string strValue;
        if (!queryValue(strCmd, &strValue)) return vRefused;
        if (oFaults.bSplitQueryAnswer) return {{0, strEcho}, {kApplyGapMs, "+ok=" + strValue + "\r\n"}};
        return {{0, strEcho + "+ok=" + strValue + "\r\n"}};
    }

    // "AT+APSSID=" passes an empty value here, and applySetting refuses it.
    if (!applySetting(strCmd, strLine.substr(uEq + 1))) return vRefused;
    return {{0, strEcho + "+ok\r\n"}};
}

} // namespace Sim
