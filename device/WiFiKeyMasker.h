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

    // A text of several lines with no state before it: a "+ok=" line answers the
    // AT+PSK query when the nearest echo line before it in the text named AT+PSK.
    static std::string maskText(const std::string& strText);

    // The line is the module's echo of an AT+PSK query or setting (">AT+PSK...").
    static bool isPskEcho(const std::string& strLine);

    // The line is an echo of the module (">AT+...").
    static bool isEcho(const std::string& strLine);

private:
    static void maskValueAfter(std::string& strLine, const char* pKey);
};

// Masks a stream of text chunks cut anywhere (the raw text of the line-mode log). Whole
// lines are masked as they come; an unterminated tail that could hold or begin a key is
// held back until its line ends (or until it grows past kMaxHeld; then the rest of that
// line is hidden), any other tail is shown at once. One instance per stream; not
// thread-safe.
class CKeyMaskStream
{
public:
    static constexpr size_t kMaxHeld = 256;

    std::string maskChunk(const std::string& strChunk);
    void reset();

private:
    static bool mayHoldKey(const std::string& strTail);

    std::string strHeld;      // tail kept back: it may hold or begin a key
    // An over-long tail that may hold or begin a key was shown: the rest of its line,
    // which may continue the key, is not shown.
    bool bHideToLineEnd = false;
    std::string strShownHead; // start of the current line already shown (for the echo test)
    bool bPskEcho = false;
};

} // namespace WiFiScope
