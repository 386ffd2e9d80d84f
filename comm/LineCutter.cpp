/*
 * Scans each chunk for terminators and builds the open line in strTail, which endLine() moves to
 * the queue that nextLine() empties from the front. Two flags carry state from one append() to the
 * next: bCrHeld for a line whose final CR is undecided, bDiscard for an over-long line being
 * skipped. append(), the flushes and finish() close a line through endLine(), so the same filter
 * applies to each.
 */
#include "comm/LineCutter.h"

#include "foundation/SysDebug.h"

#include <cstring>

namespace COMM {

CLineCutter::CLineCutter(size_t uMaxLineIn, const char* pLogTagIn)
    : uMaxLine(uMaxLineIn), pLogTag(pLogTagIn ? pLogTagIn : "LineCutter")
{
}

// Text of the unfinished line; drops the line once it grows past the bound.
void CLineCutter::addText(const char* pData, size_t uLen)
{
    if (bDiscard || uLen == 0)
        return;
    // The terminator is not counted: with a bound of 4096, a text of 4096 plus CR LF is kept,
    // while 4000 held and 97 more make 4097 and are dropped.
    if (strTail.size() + uLen > uMaxLine) {
        strTail.clear();
        bDiscard = true;
        bOverflowed = true;
        return;
    }
    strTail.append(pData, uLen);
}

// The unfinished line (its terminator appended) is complete.
void CLineCutter::endLine()
{
    bCrHeld = false;
    if (bDiscard) {
        bDiscard = false;
        strTail.clear();
        return;
    }
    if (strTail.find_first_not_of("\r\n") != std::string::npos)
        qLines.push_back(std::move(strTail));
    // A moved-from string has unspecified content, so it is emptied before the next line starts.
    strTail.clear();
}

void CLineCutter::append(const char* pData, size_t uLen, long long llNowMs)
{
    if (!pData || uLen == 0)
        return;
    llLastAppend = llNowMs;
    bOverflowed = false;
    size_t uPos = 0;
    if (bCrHeld) {
        // The held CR ends its line now; an LF right after it belongs to it.
        if (pData[0] == '\n') {
            if (!bDiscard)
                strTail += '\n';
            uPos = 1;
        }
        endLine();
    }
    while (uPos < uLen) {
        size_t uTerm = uPos;
        while (uTerm < uLen && pData[uTerm] != '\r' && pData[uTerm] != '\n')
            ++uTerm;
        addText(pData + uPos, uTerm - uPos);
        if (uTerm == uLen)
            break;
        if (pData[uTerm] == '\n') {
            if (!bDiscard)
                strTail += '\n';
            uPos = uTerm + 1;
            endLine();
            continue;
        }
        if (!bDiscard)
            strTail += '\r';
        // The chunks "AB\r" and "\nCD" thus give the line "AB\r\n" and leave "CD" open.
        if (uTerm + 1 == uLen) {
            bCrHeld = true;   // wait for the next chunk
            uPos = uLen;
            break;
        }
        uPos = uTerm + 1;
        if (pData[uPos] == '\n') {
            if (!bDiscard)
                strTail += '\n';
            ++uPos;
        }
        endLine();
    }
    if (bOverflowed && sysLog()->getEnable())
        sysLog()->warning(pLogTag, 0, "over-long line dropped (more than %d characters)", static_cast<int>(uMaxLine));
}

bool CLineCutter::nextLine(std::string* poLine)
{
    if (qLines.empty())
        return false;
    if (poLine)
        *poLine = std::move(qLines.front());
    qLines.pop_front();
    return true;
}

bool CLineCutter::flushHeldCr()
{
    if (!bCrHeld)
        return false;
    endLine();
    return true;
}

bool CLineCutter::flushHeldCrIfQuiet(long long llNowMs, long long llQuietMs)
{
    // With a CR appended at 1000 and 50 ms of quiet asked for, 1049 still waits and 1050 ends the
    // line.
    if (!bCrHeld || llNowMs - llLastAppend < llQuietMs)
        return false;
    return flushHeldCr();
}

void CLineCutter::finish()
{
    endLine();
}

std::string CLineCutter::takeRest()
{
    std::string strRest;
    // Queued lines kept their terminators, so joining them restores the text, less the empty and
    // over-long lines already dropped.
    for (const std::string& strLine : qLines)
        strRest += strLine;
    strRest += strTail;
    reset();
    return strRest;
}

void CLineCutter::reset()
{
    qLines.clear();
    strTail.clear();
    bCrHeld = false;
    bDiscard = false;
    bOverflowed = false;
}

} // namespace COMM
