#pragma once
// The key masking state of one link: every received chunk passes through it, in order and
// whatever the routing (lines or raw Wi-Fi messages), before any log text is made of it.
// So a key whose echo, command or first characters came before a routing switch is still
// hidden after it.
//
// Cutting: the link's text is cut by COMM::CLineCutter, the one cutter of every road (its
// rules are written down there): the earliest CR LF, LF or lone CR ends a line, empty lines
// are dropped, a CR at the end of a chunk is held until the next chunk shows whether an LF
// follows, an unfinished line longer than kMaxTail is dropped up to its line end. So the
// log text is made of the cut lines: an empty line does not reach it.
//
// On purpose, for the parser of the raw road only (fnLine): a line whose CR ended the chunk
// is handed on at once, without waiting for the next chunk (the raw road has no quiet
// timer, and the module's last answer must not wait for a chunk that never comes); when
// its LF then arrives, the completed line is not handed on a second time. Its log text
// waits for the LF or for the link's quiet mark (endHeldCr) when it may hold a key.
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

#include "comm/LineCutter.h"

#include <functional>
#include <string>

namespace WiFiScope {

class CWiFiLogMasker
{
public:
    static constexpr size_t kMaxTail = 1024;

    // True when the oldest command still waiting for its answer is AT+PSK; asked per line.
    using PskPendingFn = std::function<bool()>;
    // Each complete line with its line ending, after it was masked for the log.
    using LineFn = std::function<void(const std::string& strLine)>;

    CWiFiLogMasker();

    // One received chunk (its text up to the first NUL): the log text it gives now.
    std::string feed(const std::string& strChunk, const PskPendingFn& fnPskPending = PskPendingFn(),
                     const LineFn& fnLine = LineFn());
    // The link went quiet after a chunk that ended in CR: that CR ends its line now (the
    // line's log text, and fnLine unless it was handed on already).
    std::string endHeldCr(const PskPendingFn& fnPskPending = PskPendingFn(), const LineFn& fnLine = LineFn());
    // The unfinished line, masked as a whole line, and forgotten: the end of a text.
    std::string flush(const PskPendingFn& fnPskPending = PskPendingFn());
    // The unfinished line (for a road that takes over the rest of the text); empty when it
    // was already handed on (a line held at its CR).
    std::string unhandedTail() const;
    // A new link: nothing before it belongs to what comes.
    void reset();

private:
    std::string maskInContext(const std::string& strLine, const PskPendingFn& fnPskPending);
    std::string takeLines(const PskPendingFn& fnPskPending, const LineFn& fnLine);

    COMM::CLineCutter oCutter;
    std::string strShownHead;     // start of the unfinished line already in the log text
    bool bTailHanded = false;     // the unfinished line (held at its CR) was handed on
    int iEchoBefore = -2;         // the command the line before echoed; -1 unknown, -2 no echo
};

} // namespace WiFiScope
