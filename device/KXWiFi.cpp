/*
 * Turns the Wi-Fi module's answer lines into values in SWiFiData and flags in SWiFiRespStatus.
 * WiFiCmdProc cuts a message into lines for WiFiLineProc, which remembers a command echo until its
 * answer comes, then has applyAnswer store the value or acknowledge set an applied flag. An answer
 * does not name its command, so lines must be given in the order received. The remembered echo is
 * the state that links them: WiFiCmdProc keeps it in lastAnswer, other callers of WiFiLineProc
 * bring their own.
 */
#include "device/KXWiFi.h"

#include "device/DeviceNumber.h"
#include "device/FieldCopy.h"
#include "device/WiFiKeyMasker.h"
#include "comm/LineCutter.h"
#include "foundation/SysDebug.h"

#include <cctype>
#include <cstring>

namespace WiFiScope {

using DeviceText::copyField;

namespace {

const char* const kAnswerValue = "+ok=";

bool startsWith(const std::string& strText, const char* pPrefix)
{
    return strText.compare(0, std::strlen(pPrefix), pPrefix) == 0;
}

bool contains(const std::string& strText, const char* pPart)
{
    return strText.find(pPart) != std::string::npos;
}

// The line without its line ending.
std::string lineText(const std::string& strLine)
{
    size_t uEnd = strLine.find_first_of("\r\n");
    return uEnd == std::string::npos ? strLine : strLine.substr(0, uEnd);
}

// The value after "+ok=" up to the line's end.
std::string answerValue(const std::string& strText)
{
    // The first "+ok=" counts: "+ok=Boat\r\n" gives "Boat". A missing mark and an empty value both
    // give an empty string.
    size_t uPos = strText.find(kAnswerValue);
    if (uPos == std::string::npos)
        return std::string();
    return lineText(strText.substr(uPos + std::strlen(kAnswerValue)));
}

// Part iIdx (from 0) of a comma-separated value; empty when it has fewer parts.
std::string commaPart(const std::string& strValue, int iIdx)
{
    // Steps over iIdx commas, then cuts at the next one: for "a,b", part 1 is "b" and part 2 is
    // empty.
    size_t uStart = 0;
    for (int i = 0; i < iIdx; ++i) {
        size_t uComma = strValue.find(',', uStart);
        if (uComma == std::string::npos)
            return std::string();
        uStart = uComma + 1;
    }
    size_t uEnd = strValue.find(',', uStart);
    return strValue.substr(uStart, uEnd == std::string::npos ? std::string::npos : uEnd - uStart);
}

// pFormat must hold exactly one %s. Received text is passed as its argument, so a '%' in it is
// never read as a format.
void logTest(const char* pTag, const char* pFormat, const std::string& strText)
{
    if (sysLog()->getEnable())
        sysLog()->test(pTag, 0, pFormat, strText.c_str());
}

// The module's "+ok" and "+err" answers, also in the form with a leading '>'.
std::string withoutAnswerMark(const std::string& strText)
{
    // Only a '>' directly before '+' is dropped; an echo such as ">AT+PSK" is returned whole.
    if (startsWith(strText, ">+"))
        return strText.substr(1);
    return strText;
}

} // namespace

std::string& CKXWiFi::lastAnswer()
{
    // Used on the worker thread only.
    static std::string strLastAnswer;
    return strLastAnswer;
}

bool CKXWiFi::CheckCfgModeEnable(const char* pLine)
{
    if (!pLine)
        return false;
    const bool bAnswer = std::strncmp(pLine, "+ok", 3) == 0 || std::strncmp(pLine, "+err", 4) == 0
        || std::strncmp(pLine, ">+ok", 4) == 0 || std::strncmp(pLine, ">+err", 5) == 0;
    if (bAnswer && sysLog()->getEnable())
        sysLog()->test("CheckCfgModeEnable", 0, "In WiFi Mode");
    return bAnswer;
}

int CKXWiFi::findCommand(const std::string& strEcho)
{
    // The whole name: "AT+" and its capitals and digits, so that AT+STALINK is never
    // read as AT+STA, nor AT+SYSIPSET as AT+SYSIP.
    const size_t uStart = strEcho.find("AT+");
    if (uStart == std::string::npos)
        return -1;
    size_t uEnd = uStart + 3;
    // The cast matters: isupper and isdigit are undefined for negative char values, which bytes
    // above 127 can be. ">AT+PSK=1,k" stops at '=' and yields "AT+PSK".
    while (uEnd < strEcho.size()
           && (std::isupper(static_cast<unsigned char>(strEcho[uEnd]))
               || std::isdigit(static_cast<unsigned char>(strEcho[uEnd]))))
        ++uEnd;
    const std::string strName = strEcho.substr(uStart, uEnd - uStart);
    // The table index is used as the WIFI_AT_ constant in applyAnswer, so table and constants must
    // keep the same order.
    for (int i = 0; i < WIFI_AT_CMD_COUNT; ++i)
        if (strName == WiFiATCmdTable.strCmd[i])
            return i;
    return -1;
}

// Stores the value of one query and marks it answered. The pointers are not tested here; callers
// have done so. A command without a case returns false and leaves bAnswered as it was.
bool CKXWiFi::applyAnswer(int iCmd, const std::string& strValue, SWiFiData* poData,
                          SWiFiRespStatus* poStatus)
{
    SAPData& ap = poData->sAp;
    switch (iCmd) {
    case WIFI_AT_SYSIPSET:
        copyField(ap.cIp, commaPart(strValue, 0));
        copyField(ap.cMask, commaPart(strValue, 1));
        break;
    case WIFI_AT_WLANEN:
        // Any value that does not read as 1, text included, means disabled.
        poData->bWlanEnable = DeviceNumber::toIntClamped(strValue.c_str()) == 1;
        break;
    case WIFI_AT_OPMODE:
        poData->iOpMode = DeviceNumber::toIntClamped(strValue.c_str());
        break;
    case WIFI_AT_APSSID:
        copyField(ap.cSsid, strValue);
        break;
    case WIFI_AT_SECMODE:
        copyField(ap.cSecMode, strValue);
        break;
    case WIFI_AT_PSK: {
        // "<n>,<key>": a key may itself hold commas, so it is all after the first one.
        const size_t uComma = strValue.find(',');
        // "1,ab,cd" gives "ab,cd". Without a comma the field is emptied, so an older key does not
        // stay behind.
        copyField(ap.cKey, uComma == std::string::npos ? std::string() : strValue.substr(uComma + 1));
        break;
    }
    case WIFI_AT_APCHAN:
        ap.iChannel = DeviceNumber::toIntClamped(strValue.c_str());
        break;
    case WIFI_AT_TCPPORT:
        ap.iTcpPort = DeviceNumber::toIntClamped(strValue.c_str());
        break;
    case WIFI_AT_VER:
        copyField(poData->cVersion, strValue);
        break;
    default:
        if (sysLog()->getEnable())
            sysLog()->information("ResponseATPaser", 0, "Can`t recognize command");
        return false;
    }
    poStatus->bAnswered[iCmd] = true;
    return true;
}

// Sets flags but never resets them; a "+ok" to any other command changes nothing.
void CKXWiFi::acknowledge(const std::string& strEcho, SWiFiRespStatus* poStatus)
{
    if (contains(strEcho, "AT+WAPPLY"))
        poStatus->bApplied[WIFI_AT_WAPPLY] = true;
    else if (contains(strEcho, "AT+SYSAPPLY"))
        poStatus->bApplied[WIFI_AT_SYSAPPLY] = true;
}

void CKXWiFi::ResponseATPaser(const char* pMsg, SWiFiData* poData, SWiFiRespStatus* poStatus)
{
    if (!pMsg || !poData || !poStatus)
        return;
    if (pMsg[0] != '>') {
        logTest("ResponseATPaser", "Not resopnse sentence: %s", CWiFiKeyMasker::maskText(pMsg));
        return;
    }
    const std::string strCopy(pMsg + 1);
    const size_t uAnswer = strCopy.find(kAnswerValue);
    // The command is looked for in the echo only, so that a value can never name one.
    const int iCmd = findCommand(uAnswer == std::string::npos ? strCopy : strCopy.substr(0, uAnswer));
    if (iCmd < 0) {
        if (sysLog()->getEnable())
            sysLog()->information("ResponseATPaser", 0, "Can`t recognize command");
        return;
    }
    if (uAnswer == std::string::npos) {
        // An echo without a value turns the WLANEN state off but does not mark the query answered.
        // WiFiLineProc calls this method only for lines holding "+ok=", so this path serves direct
        // callers.
        if (iCmd == WIFI_AT_WLANEN)
            poData->bWlanEnable = false;
        return;
    }
    applyAnswer(iCmd, answerValue(strCopy), poData, poStatus);
}

// A bare echo returns false, because its answer is still to come on a later line. So does a line
// that is neither echo nor answer, even "entering learning state".
bool CKXWiFi::endsAnswer(const std::string& strLine)
{
    const std::string strText = withoutAnswerMark(lineText(strLine));
    if (CWiFiKeyMasker::isEcho(strText))
        return contains(strText, "+ok") || contains(strText, "+err");
    return startsWith(strText, "+ok") || startsWith(strText, "+err");
}

void CKXWiFi::WiFiLineProc(const std::string& strLine, std::string& strLastEcho,
                           SWiFiData* poData, SWiFiRespStatus* poStatus, const std::string* pSentCmd)
{
    if (!poData || !poStatus)
        return;
    const std::string strText = lineText(strLine);
    if (strText.empty())
        return;
    // What is logged of the line: a "+ok=" value only when it is proven to answer another
    // query than AT+PSK (by the echo and by the command sent).
    const bool bEchoLine = CWiFiKeyMasker::isEcho(strText);
    const int iEchoCmd = bEchoLine ? findCommand(strText) : (strLastEcho.empty() ? -1 : findCommand(strLastEcho));
    const bool bPskSent = pSentCmd && findCommand(*pSentCmd) == WIFI_AT_PSK;
    // Doubt leads to masking: without a remembered echo iEchoCmd is -1, and an echo of another
    // query does not count while AT+PSK was the last command sent. Without pSentCmd the echo alone
    // decides.
    const bool bProvenOther = iEchoCmd >= 0 && iEchoCmd != WIFI_AT_PSK && !bPskSent;
    const std::string strShown = CWiFiKeyMasker::maskLine(strText, !bProvenOther);

    if (bEchoLine) {
        strLastEcho = strText;
        // "+ok=" has to be tested before "+ok", which it contains; otherwise a value would be
        // taken for a plain acknowledgement and lost. An echo with no answer in it just replaces
        // the remembered one.
        if (contains(strText, kAnswerValue)) {
            ResponseATPaser(strText.c_str(), poData, poStatus);
            strLastEcho.clear();
            logTest("WiFiCmdProc", "command response %s :", strShown);
        } else if (contains(strText, "+ok")) {
            acknowledge(strText, poStatus);
            strLastEcho.clear();
            logTest("WiFiCmdProc", "System level command response %s :", strShown);
        } else if (contains(strText, "+err")) {
            if (sysLog()->getEnable())
                sysLog()->error("WiFiCmdProc", 0, "+err answers %s", strShown.substr(1).c_str());
            strLastEcho.clear();
        }
        return;
    }

    const std::string strAnswer = withoutAnswerMark(strText);
    if (startsWith(strAnswer, kAnswerValue)) {
        // Without an echo nothing tells which field the value belongs to, so it is dropped.
        if (strLastEcho.empty()) {
            logTest("WiFiCmdProc", "answer without a query %s :", strShown);
            return;
        }
        const int iCmd = findCommand(strLastEcho);
        // An echo that names no known command stores nothing, yet is consumed below, so the next
        // answer is not matched to it.
        if (iCmd >= 0)
            applyAnswer(iCmd, answerValue(strAnswer), poData, poStatus);
        logTest("WiFiCmdProc", "command response %s :", strShown);
        strLastEcho.clear();
        return;
    }
    // Values have already returned above, so this is a plain "+ok". After ">AT+WAPPLY" it sets
    // that command's applied flag; a second "+ok" finds no echo and changes nothing.
    if (startsWith(strAnswer, "+ok")) {
        if (!strLastEcho.empty())
            acknowledge(strLastEcho, poStatus);
        strLastEcho.clear();
        logTest("WiFiCmdProc", "System level command response %s :", strShown);
        return;
    }
    if (startsWith(strAnswer, "+err")) {
        if (sysLog()->getEnable()) {
            // The echo without its '>': the command as it was sent.
            std::string strCmd("no command");
            // The remembered echo goes before pSentCmd, which is logged as it is because it comes
            // with its key already masked.
            if (!strLastEcho.empty())
                strCmd = CWiFiKeyMasker::maskLine(strLastEcho.substr(1), false);
            else if (pSentCmd && !pSentCmd->empty())
                strCmd = *pSentCmd;
            sysLog()->error("WiFiCmdProc", 0, "+err answers %s", strCmd.c_str());
        }
        strLastEcho.clear();
        return;
    }
    // Other lines leave the remembered echo in place, so a stray line between an echo and its
    // answer does not break the pair.
    logTest("WiFiCmdProc", "Response wifi command does not exist: %s", strShown);
    if (contains(strText, "entering learning state"))
        poStatus->bApplied[WIFI_AT_APPLY] = true;
}

void CKXWiFi::WiFiCmdProc(const char* pMsg, SWiFiData* poData, SWiFiRespStatus* poStatus)
{
    if (!pMsg)
        return;
    // The message is a whole text: its last line ends with it.
    COMM::CLineCutter oCutter(COMM::CLineCutter::kDefaultMaxLine, "WiFiCmdProc");
    oCutter.append(pMsg, std::strlen(pMsg));
    oCutter.finish();
    std::string strLine;
    // lastAnswer outlives the call: an echo that ends one message can be answered by the first
    // line of the next.
    while (oCutter.nextLine(&strLine))
        WiFiLineProc(strLine, lastAnswer(), poData, poStatus);
}

bool CKXWiFi::delimDataRead(char* pDst, int iDstSize, const char* pMsg, const char* pPattern)
{
    if (!pDst || iDstSize <= 0 || !pMsg || !pPattern)
        return false;
    const char* pFound = std::strstr(pMsg, pPattern);
    if (!pFound)
        return false;
    const char* pValue = pFound + std::strlen(pPattern);
    int iLen = 0;
    // Stops one short of the size to leave room for the NUL: with iDstSize 4, "abcdef" is cut to
    // "abc" and the result is still true. When the pattern is missing, pDst stays untouched.
    while (iLen < iDstSize - 1 && pValue[iLen] != '\0' && pValue[iLen] != '\r' && pValue[iLen] != '\n')
        ++iLen;
    std::memcpy(pDst, pValue, iLen);
    pDst[iLen] = '\0';
    return true;
}

// Takes the pattern before the message, the reverse of delimDataRead; both are char pointers, so a
// swap compiles. A pattern without digits after it gives 0 and true.
bool CKXWiFi::intDataRead(int* pOut, const char* pPattern, const char* pMsg)
{
    if (!pOut || !pPattern || !pMsg)
        return false;
    const char* pFound = std::strstr(pMsg, pPattern);
    if (!pFound)
        return false;
    *pOut = DeviceNumber::toIntClamped(pFound + std::strlen(pPattern));
    return true;
}

bool CKXWiFi::charDataRead(char* pDst, int iDstSize, const char* pPattern, int iLen, const char* pMsg)
{
    if (!pDst || iDstSize <= 0 || !pPattern || !pMsg || iLen < 0)
        return false;
    const char* pFound = std::strstr(pMsg, pPattern);
    if (!pFound)
        return false;
    const char* pValue = pFound + std::strlen(pPattern);
    int iCopy = 0;
    // Unlike delimDataRead, this copies CR and LF like other characters; only iLen, the
    // destination size or the NUL ends it.
    while (iCopy < iLen && iCopy < iDstSize - 1 && pValue[iCopy] != '\0')
        ++iCopy;
    std::memcpy(pDst, pValue, iCopy);
    pDst[iCopy] = '\0';
    return true;
}

void CKXWiFi::fillZeros(char* pText)
{
    if (!pText)
        return;
    // The step past a new NUL comes before the next test, so the loop runs on to the old end:
    // "a\r\nb" becomes 'a', NUL, NUL, 'b' and then reads as "a".
    for (char* p = pText; *p; ++p)
        if (*p == '\r' || *p == '\n')
            *p = '\0';
}

} // namespace WiFiScope
