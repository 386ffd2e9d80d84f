#pragma once
// Hides the Wi-Fi pre-shared key in texts that are logged or shown.

#include <string>

namespace WiFiScope {

class CWiFiKeyMasker
{
public:
    // The mask written in place of a key.
    static const char* mask() { return "***"; }

    // One line (its line ending, if any, is kept). The value after every "AT+PSK=" is
    // masked from its first comma on ("AT+PSK=2,***"); the value after "+ok=" is
    // masked too when the line answers an AT+PSK query: bAnswersPsk, or the echo
    // and its answer on the same line.
    static std::string maskLine(const std::string& strLine, bool bAnswersPsk);

    // A text of several lines with no state before it, masked as CWiFiLogMasker masks a
    // stream: a "+ok=" value is shown only when an echo on its line or the line before
    // names another command than AT+PSK.
    static std::string maskText(const std::string& strText);

    // The line without the device's relay mark "[WIFI] " before the module's text.
    static std::string withoutRelayMark(const std::string& strLine);

    // The text ends inside an "AT+PSK=" or "+ok=" value, or with the start of one of the
    // two, so what follows it may be (part of) a key.
    static bool mayContinueKey(const std::string& strTail);

    // The line is an echo of the module (">AT+...").
    static bool isEcho(const std::string& strLine);

private:
    static void maskValueAfter(std::string& strLine, const char* pKey);
};

} // namespace WiFiScope
