#pragma once

// The one line cutter of received text: every road that turns a byte stream into lines
// (the sentence queue, the Wi-Fi answers, the key masking of the logs) cuts with it, so a
// line is the same line everywhere.
//
// Rules:
// - The earliest terminator by position ends a line: CR LF counts as one, else a lone LF or
//   a lone CR. Mixed line endings therefore never merge two lines ("A" LF "B" CR LF is two
//   lines). The line is handed on with its terminator.
// - Empty lines (nothing before the terminator) are dropped. So an LF that follows a CR
//   already ended as a line (see below) begins an empty line and disappears: a leading LF
//   after a released CR is skipped.
// - A CR at the very end of the text appended so far is HELD: the line stays open until the
//   next chunk shows whether an LF follows (then the line ends in CR LF) or anything else
//   (then it ends in the lone CR). A device that delivers a few bytes at a time thus never
//   splits a CR LF into a CR line and a stray LF. A lone CR with nothing after it still ends
//   its line once the caller says the stream went quiet: flushHeldCr(), or
//   flushHeldCrIfQuiet() against the caller's own clock (the cutter has no timer). A link's
//   transmit tick does this for its sentence road; on a message road (raw chunks cut above
//   the link) it marks the quiet time with an empty entry in the message queue, announced
//   like a chunk, and the cutter's owner calls flushHeldCr() when it takes that entry.
// - The text of an unfinished line is bounded by maxLine(): when it grows past that, it is
//   dropped with one warning in the debug log, and the rest of that line, up to its
//   terminator, is dropped too. A terminated line longer than maxLine() is dropped the same
//   way. The next line is cut normally.
// - Bytes are taken as they come; a caller that must stop at a NUL byte cuts it off first.
//
// Raw answers (the Wi-Fi module's chunks) are re-cut into lines with these same rules, and
// the sentence road holds a trailing CR instead of ending its line at once: both on purpose,
// so that the cut does not depend on how the device split its writes.
//
// Lines are cut as soon as they are appended and wait in the cutter until taken with
// nextLine(). Not thread-safe: one owner, or the owner's lock.

#include <cstddef>
#include <deque>
#include <string>

namespace COMM {

class CLineCutter
{
public:
    static constexpr size_t kDefaultMaxLine = 4096;
    // Quiet time after which a held CR ends its line (flushHeldCrIfQuiet's default).
    static constexpr long long kCrQuietMs = 50;

    // pLogTag names the cutter's warning in the debug log (a static string).
    explicit CLineCutter(size_t uMaxLine = kDefaultMaxLine, const char* pLogTag = "LineCutter");

    // Appends a chunk and cuts every line it completes. llNowMs is the caller's clock, only
    // needed for flushHeldCrIfQuiet().
    void append(const char* pData, size_t uLen, long long llNowMs = 0);
    void append(const std::string& strChunk, long long llNowMs = 0) { append(strChunk.data(), strChunk.size(), llNowMs); }

    // The oldest complete line not yet taken, terminator included; false when there is none.
    bool nextLine(std::string* poLine);
    bool hasLine() const { return !qLines.empty(); }

    // The last chunk ended in a CR that still waits for a possible LF.
    bool holdsCr() const { return bCrHeld; }
    // Ends the line of a held CR now (the stream went quiet). True when a CR was held.
    bool flushHeldCr();
    // The same, once llNowMs is at least llQuietMs after the append that ended in the CR.
    bool flushHeldCrIfQuiet(long long llNowMs, long long llQuietMs = kCrQuietMs);

    // End of the text: the unfinished line, with or without terminator, becomes a line.
    void finish();

    // The unfinished line so far, a held CR included (empty while a dropped line is skipped).
    const std::string& tail() const { return strTail; }
    // Everything not yet taken, as text: the complete lines, then the unfinished one. The
    // cutter is empty afterwards (as after reset()).
    std::string takeRest();
    void reset();

    size_t maxLine() const { return uMaxLine; }

private:
    void addText(const char* pData, size_t uLen);
    void endLine();

    size_t uMaxLine;
    const char* pLogTag;
    std::deque<std::string> qLines;
    std::string strTail;
    bool bCrHeld = false;       // strTail ends in a CR that may be followed by an LF
    bool bDiscard = false;      // an over-long line is being skipped up to its terminator
    bool bOverflowed = false;   // an over-long line was dropped during this append
    long long llLastAppend = 0;
};

} // namespace COMM
