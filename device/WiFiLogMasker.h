#pragma once
// The key masking state of one link: every received chunk passes through it, in order and
// whatever the routing (lines or raw Wi-Fi messages), before any log text is made of it.
// So a key whose echo, command or first characters came before a routing switch is still
// hidden after it.
//
// Cutting: the earliest CR LF, LF or lone CR ends a line; a line whose CR ended one chunk
// and whose LF begins the next is one line, the LF alone an empty one (empty lines are
// shown, never handed on as lines). The unterminated tail is kept for the next chunk, at
// most kMaxTail bytes; a longer one is dropped as a line (the rest of it, up to its line
// end, with it).
//
// Masking, line by line (CWiFiKeyMasker::maskLine): every "AT+PSK=" value from its first
// comma on; a "+ok=" value unless it is proven to answer another query: the echo on its
// own line, or on the line right before it, names a command other than AT+PSK, and the
// oldest pending command is not AT+PSK. The relayed form "[WIFI] >AT+..." is an echo too.
//
// Shown at once: whole lines, and a tail that neither holds nor begins "AT+PSK=" or
// "+ok="; a tail that may is held back until its line ends.
//
// Not thread-safe: its owner guards it.

#include <functional>
#include <string>

namespace WiFiScope {

class CWiFiLogMasker
{
public:
    static constexpr size_t kMaxTail = 1024;

    // True when the oldest command still waiting for its answer is AT+PSK; asked per line.
    using PskPendingFn = std::function<bool()>;
    // Each complete, non-empty line with its line ending, after it was masked for the log.
    using LineFn = std::function<void(const std::string& strLine)>;

    // One received chunk (its text up to the first NUL): the log text it gives now.
    std::string feed(const std::string& strChunk, const PskPendingFn& fnPskPending = PskPendingFn(),
                     const LineFn& fnLine = LineFn());
    // The held tail, masked as a whole line, and forgotten: the end of a text.
    std::string flush(const PskPendingFn& fnPskPending = PskPendingFn());
    // The unterminated tail (for a road that takes over the rest of the text).
    const std::string& tail() const { return strTail; }
    // True once after a tail overflowed and was dropped.
    bool takeOverflow();
    // A new link: nothing before it belongs to what comes.
    void reset();

private:
    std::string maskInContext(const std::string& strLine, const PskPendingFn& fnPskPending);
    static bool mayHoldKey(const std::string& strTail);

    std::string strTail;          // unterminated text, kept for the next chunk
    size_t uTailShown = 0;        // bytes of strTail already in the log text
    bool bDiscardToEol = false;   // a dropped over-long line goes on up to its line end
    bool bOverflow = false;
    int iEchoBefore = -2;         // the command the line before echoed; -1 unknown, -2 no echo
};

} // namespace WiFiScope
