#pragma once
// Parser of the Wi-Fi module's answers (AT command echoes, "+ok", "+ok=<value>",
// "+err", "entering learning state").

#include "device/WiFiScope.h"

#include <string>

namespace WiFiScope {

class CKXWiFi
{
public:
    // The line begins with "+ok", "+err", ">+ok" or ">+err": the module is answering.
    static bool CheckCfgModeEnable(const char* pLine);

    // One received message (any number of lines, a partial last line included); the
    // lines are taken in order with lastAnswer() as the remembered echo.
    static void WiFiCmdProc(const char* pMsg, SWiFiData* poData, SWiFiRespStatus* poStatus);

    // One line, without or with its line ending, by the answer rules:
    // - an echo ">AT+..." is remembered in strLastEcho; holding "+ok=" it also answers
    //   its own query, holding "+ok" it acknowledges itself;
    // - "+ok=<value>" answers the query of the remembered echo;
    // - "+ok" acknowledges the remembered echo (AT+WAPPLY and AT+SYSAPPLY set their
    //   applied flag) and consumes it;
    // - "+err" is logged with the command it answers, and forgets the echo;
    // - a line holding "entering learning state" sets the applied flag of AT+APPLY.
    // pSentCmd, when given, is the command the link sent last (key masked): a bare "+err"
    // without a remembered echo is logged with it.
    static void WiFiLineProc(const std::string& strLine, std::string& strLastEcho,
                             SWiFiData* poData, SWiFiRespStatus* poStatus,
                             const std::string* pSentCmd = nullptr);
    // True when the line ends the answer of one command ("+ok", "+ok=", "+err", or an echo
    // holding one of them).
    static bool endsAnswer(const std::string& strLine);

    // One query answer: the echo (with its leading '>') and "+ok=<value>" in one message.
    static void ResponseATPaser(const char* pMsg, SWiFiData* poData, SWiFiRespStatus* poStatus);

    // The command named in an echo or a command text: the whole name after the first
    // "AT+" (its capitals and digits, up to '=', "+ok", the line end or any other
    // character) looked up in the table; -1 when it names none.
    static int findCommand(const std::string& strEcho);

    // Value readers. Every copy is bounded by the destination's size (NUL included).
    // The text after the pattern up to the first CR, LF or the end; true when found.
    static bool delimDataRead(char* pDst, int iDstSize, const char* pMsg, const char* pPattern);
    // The decimal number after the pattern, clamped to the int range; true when found.
    static bool intDataRead(int* pOut, const char* pPattern, const char* pMsg);
    // iLen characters after the pattern (as many as there are, at most iDstSize - 1).
    static bool charDataRead(char* pDst, int iDstSize, const char* pPattern, int iLen, const char* pMsg);
    // Every CR and LF of the text becomes NUL.
    static void fillZeros(char* pText);

    // The remembered echo of WiFiCmdProc.
    static std::string& lastAnswer();

private:
    static bool applyAnswer(int iCmd, const std::string& strValue, SWiFiData* poData,
                            SWiFiRespStatus* poStatus);
    static void acknowledge(const std::string& strEcho, SWiFiRespStatus* poStatus);
};

} // namespace WiFiScope
