/*
 * Turns printf-style calls into column-formatted lines and sends each one to the Qt debug output
 * and the log file. A record is filled under logMutex, laid out by the derived class through the
 * virtual PrintMsg, and the returned line is appended to the file. The first line of the log file,
 * read once at construction, selects the columns and the way the file is opened. The stack calls
 * also keep a call stack, from which an exit line gets its duration. Raw text and bytes skip the
 * formatting and go straight to a file.
 */
#include "foundation/SysDebug.h"

#include <QDebug>
#include <QMutexLocker>
#include <QString>

#include <sys/stat.h>

#include <cctype>
#include <cstring>
#include <ctime>

#include "foundation/FileHelpers.h"
#include "foundation/PortalClock.h"

namespace {

// Indexed by DEBUG_MSG_LEVEL, so the order must follow the enum; the last letter, '#', also stands
// for a level outside the range.
const char s_szLevelLetters[DEBUG_MSG_LEVEL_COUNT] = {'N', 'S', 'F', 'I', 'W', 'E',
                                                      'C', 'X', 'L', 'D', '#'};

void appendColumn(std::string& strLine, const std::string& strValue, int iWidth)
{
    // Pads but never cuts: "12" in a column of 8 gets six blanks, while a longer value pushes the
    // later columns to the right.
    strLine += strValue;
    if (static_cast<int>(strValue.size()) < iWidth)
        strLine.append(static_cast<size_t>(iWidth) - strValue.size(), ' ');
}

// The column mask as "%x" would read it: optional blanks, an optional 0x, hex digits.
// Returns false when no digit follows; *ppszRest is left after the digits.
bool readHexMask(const char* pszText, unsigned* puMask, const char** ppszRest)
{
    const char* p = pszText;
    while (*p == ' ' || *p == '\t')
        ++p;
    // The prefix is skipped only when a hex digit follows it; otherwise the leading 0 is itself
    // the number and the rest starts at the 'x'.
    if (p[0] == '0' && (p[1] == 'x' || p[1] == 'X') && std::isxdigit(static_cast<unsigned char>(p[2])))
        p += 2;
    unsigned uMask = 0;
    bool bDigits = false;
    while (std::isxdigit(static_cast<unsigned char>(*p))) {
        const char c = *p;
        const unsigned uDigit = (c >= '0' && c <= '9') ? unsigned(c - '0')
                                : (c >= 'a' && c <= 'f') ? unsigned(c - 'a' + 10)
                                                          : unsigned(c - 'A' + 10);
        uMask = (uMask << 4) | uDigit; // wraps; only the low byte matters
        bDigits = true;
        ++p;
    }
    *puMask = bDigits ? uMask : 0;
    *ppszRest = p;
    return bDigits;
}

} // namespace

CAbstractSysDebug::CAbstractSysDebug()
{
    std::memset(szFormatBuf, 0, sizeof(szFormatBuf));
    std::memcpy(szLevelLetters, s_szLevelLetters, sizeof(szLevelLetters));
    if (checkFileExists(LOG_FILE_PATH))
        bEnable = logFileHeadRead();
}

CAbstractSysDebug::~CAbstractSysDebug()
{
    closeLogFile();
}

bool CAbstractSysDebug::logFileHeadRead()
{
    // "rb+" does not create the file and needs write permission, so a read-only log file leaves
    // the log off.
    FILE* pFile = openLogFile("rb+");
    if (!pFile)
        return false;

    // Six characters are read, and the seventh byte stays 0 to terminate the text for strcmp.
    char szHead[7] = {0};
    const size_t uRead = std::fread(szHead, 1, 6, pFile);
    if (uRead != 6 || std::strcmp(szHead, "record") != 0) {
        std::fclose(pFile);
        return false;
    }

    // The rest of the first line: mask, then the optional option word.
    char szFirstLine[256] = {0};
    if (!std::fgets(szFirstLine, sizeof(szFirstLine), pFile))
        szFirstLine[0] = '\0';
    std::fclose(pFile);

    unsigned uMask = 0;
    const char* pszRest = szFirstLine;
    const bool bMask = readHexMask(szFirstLine, &uMask, &pszRest);

    char szOptions[32] = {0};
    // The option word needs a blank before it, since C and F are hex digits too. "record 7F FC"
    // shows all seven columns and reopens per write, whereas "record 7FFC" is read as one mask,
    // 0x7FFC, with no option.
    if (bMask && std::sscanf(pszRest, "%31s", szOptions) != 1)
        szOptions[0] = '\0';

    bShowCode = uMask & 0x01;
    bShowTime = uMask & 0x02;
    bShowLevel = uMask & 0x04;
    bShowDepth = uMask & 0x08;
    bShowLine = uMask & 0x10;
    bShowFunction = uMask & 0x20;
    bShowText = uMask & 0x40;
    if (std::strstr(szOptions, "CF"))
        bShowFunction = true;
    if (std::strstr(szOptions, "FC"))
        bReopenPerWrite = true;

    // Without "FC" the file stays open for appending until exit; with it, every line opens it.
    if (!bReopenPerWrite)
        pLogFile = openLogFile("ab");
    // A head of "record" without a mask still enables the log, with every column off.
    return true;
}

bool CAbstractSysDebug::checkFileExists(const char* pszPath)
{
    return Portal::File::CheckFileExists(pszPath);
}

FILE* CAbstractSysDebug::openLogFile(const char* pszMode)
{
    return std::fopen(LOG_FILE_PATH, pszMode);
}

void CAbstractSysDebug::closeLogFile()
{
    if (pLogFile) {
        std::fclose(pLogFile);
        pLogFile = nullptr;
    }
}

void CAbstractSysDebug::logFileMsgWrite(const std::string& strLine, bool bAddCrLf)
{
    if (!pLogFile) {
        // Without per-write opening, a closed file means there is nowhere to write, and the line
        // is dropped; this is also the state after delLogFile.
        if (!bReopenPerWrite)
            return;
        pLogFile = openLogFile("ab");
        if (!pLogFile)
            return;
    }
    std::fwrite(strLine.data(), 1, strLine.size(), pLogFile);
    if (bAddCrLf)
        std::fwrite("\r\n", 1, 2, pLogFile);
    if (bReopenPerWrite)
        closeLogFile();
}

SDebugMsgData CAbstractSysDebug::formatRecord(char cCode, const char* pszFunction, int iLine, short sDepth,
                                              DEBUG_MSG_LEVEL eLevel, const char* pszFormat, va_list vaArgs)
{
    // Text beyond 2047 characters is cut. The buffer is shared by all calls, so the caller must
    // hold logMutex until the record has its own copy.
    std::vsnprintf(szFormatBuf, sizeof(szFormatBuf), pszFormat ? pszFormat : "", vaArgs);

    SDebugMsgData oMsg;
    oMsg.cCode = cCode;
    oMsg.strFunction = pszFunction ? pszFunction : "";
    oMsg.iLine = iLine;
    oMsg.sDepth = sDepth;
    oMsg.eLevel = eLevel;
    oMsg.llStartMs = Portal::Time::Clock();
    oMsg.llDurationMs = 0;
    oMsg.strText = szFormatBuf;
    return oMsg;
}

void CAbstractSysDebug::writeLevelLine(char cCode, DEBUG_MSG_LEVEL eLevel, const char* pszFunction,
                                       int iLine, const char* pszFormat, va_list vaArgs)
{
    // The lock covers formatting, composing and writing, which keeps threads from overwriting the
    // shared buffer or mixing their lines in the file.
    QMutexLocker oLock(&logMutex);
    SDebugMsgData oMsg = formatRecord(cCode, pszFunction, iLine, 0, eLevel, pszFormat, vaArgs);
    const std::string strLine = PrintMsg(oMsg);
    logFileMsgWrite(strLine, true);
}

// A va_list can only be started inside the variadic function itself, so each level gets its own
// small wrapper around writeLevelLine.
#define SYSDEBUG_LEVEL_OPERATION(name, code, level)                                  \
    void CAbstractSysDebug::name(const char* pszFunction, int iLine, const char* pszFormat, ...) \
    {                                                                                 \
        va_list vaArgs;                                                               \
        va_start(vaArgs, pszFormat);                                                  \
        writeLevelLine(code, level, pszFunction, iLine, pszFormat, vaArgs);           \
        va_end(vaArgs);                                                               \
    }

SYSDEBUG_LEVEL_OPERATION(information, ' ', DEBUG_MSG_INFORMATION)
SYSDEBUG_LEVEL_OPERATION(warning, ' ', DEBUG_MSG_WARNING)
SYSDEBUG_LEVEL_OPERATION(error, 'E', DEBUG_MSG_ERROR)
SYSDEBUG_LEVEL_OPERATION(critical, ' ', DEBUG_MSG_CRITICAL)
SYSDEBUG_LEVEL_OPERATION(leave, ' ', DEBUG_MSG_LEAVE)
SYSDEBUG_LEVEL_OPERATION(test, 'T', DEBUG_MSG_TEST)

#undef SYSDEBUG_LEVEL_OPERATION

void CAbstractSysDebug::stack(const char* pszFunction, int iLine, short sDepth, const char* pszFormat, ...)
{
    QMutexLocker oLock(&logMutex);
    va_list vaArgs;
    va_start(vaArgs, pszFormat);
    // DEBUG_MSG_NONE lets writeStackLine choose between PUSH and POP.
    SDebugMsgData oMsg = formatRecord(' ', pszFunction, iLine, sDepth, DEBUG_MSG_NONE, pszFormat, vaArgs);
    va_end(vaArgs);
    writeStackLine(oMsg, true);
}

void CAbstractSysDebug::stackException(const char* pszFunction, int iLine, DEBUG_MSG_LEVEL eLevel,
                                       const char* pszFormat, ...)
{
    QMutexLocker oLock(&logMutex);
    va_list vaArgs;
    va_start(vaArgs, pszFormat);
    // The depth comes from the latest stack entry, because this call has no depth argument; it is
    // read under the lock.
    SDebugMsgData oMsg = formatRecord(' ', pszFunction, iLine, sCallDepth, eLevel, pszFormat, vaArgs);
    va_end(vaArgs);
    writeStackLine(oMsg, false);
}

// Entry or exit is decided by the function name on top of the stack. The calls stack("A"),
// stack("B"), stack("B"), stack("A") give push A, push B, pop B, pop A, each pop with its own
// duration. The caller holds logMutex.
void CAbstractSysDebug::writeStackLine(SDebugMsgData& oMsg, bool bStackEntry)
{
    // An empty stack never matches, so nothing is popped from it.
    const bool bTopMatches = !callStack.empty() && callStack.back().strFunction == oMsg.strFunction;

    SDebugMsgData oLine;
    if (!bTopMatches) {
        oLine = oMsg;
        if (bStackEntry) {
            // The stored record keeps its start time for the later exit; only the printed copy is
            // marked as PUSH.
            callStack.push_back(oMsg);
            // A depth of -1 means the caller gives none: the running depth is raised by one and no
            // stack state is recorded.
            if (oMsg.sDepth == -1) {
                ++sCallDepth;
            } else {
                sCallDepth = oMsg.sDepth;
                StackState(oMsg.sDepth, DEBUG_MSG_PUSH);
            }
            oLine.eLevel = DEBUG_MSG_PUSH;
        } else {
            // An exception for a function that is not on top leaves the stack alone, and its own
            // level is replaced by TEST.
            oLine.eLevel = DEBUG_MSG_TEST;
        }
    } else {
        // The exit line keeps the line number, depth and start time of the entry and takes only
        // its text from the exit call.
        oLine = callStack.back();
        callStack.pop_back();
        oLine.strText = oMsg.strText;
        oLine.llDurationMs = Portal::Time::Clock() - oLine.llStartMs;
        oLine.eLevel = oMsg.eLevel == DEBUG_MSG_NONE ? DEBUG_MSG_POP : oMsg.eLevel;
        // Uses the depth of the exit call, not of the entry; SysDebug ignores values outside its
        // table, such as -1.
        StackState(oMsg.sDepth, oLine.eLevel);
    }

    const std::string strLine = PrintMsg(oLine);
    logFileMsgWrite(strLine, true);
}

void CAbstractSysDebug::log(const char* pszText)
{
    if (!pszText)
        return;
    QMutexLocker oLock(&logMutex);
    logFileMsgWrite(std::string(pszText), false);
}

void CAbstractSysDebug::writeBinary(const char* pData, int iLength)
{
    if (!pData || iLength <= 0)
        return;
    QMutexLocker oLock(&logMutex);
    // With per-write opening the handle is closed between lines, so binary data then goes to
    // BIN_FILE_PATH instead.
    if (pLogFile) {
        // The log's own file stays open for the lines that follow.
        std::fwrite(pData, 1, static_cast<size_t>(iLength), pLogFile);
        return;
    }
    FILE* pFile = std::fopen(BIN_FILE_PATH, "ab");
    if (!pFile)
        return;
    std::fwrite(pData, 1, static_cast<size_t>(iLength), pFile);
    std::fclose(pFile);
}

void CAbstractSysDebug::logBin(const char* pData, int iLength)
{
    writeBinary(pData, iLength);
}

void CAbstractSysDebug::logFileBinWrite(const char* pData, int iLength)
{
    writeBinary(pData, iLength);
}

int CAbstractSysDebug::delLogFile()
{
    QMutexLocker oLock(&logMutex);
    struct stat oStat;
    const int iLookup = ::stat(LOG_FILE_PATH, &oStat);
    if (iLookup != 0)
        return iLookup;
    // Closed before removal so that later lines are not written to a deleted file. With per-write
    // opening, the next line creates a new file that has no "record" head.
    closeLogFile();
    return std::remove(LOG_FILE_PATH);
}

SysDebug::SysDebug()
{
    ParameterInitial();
}

void SysDebug::ParameterInitial()
{
    // Zero equals DEBUG_MSG_NONE, so every depth starts without a recorded state.
    std::memset(iStackState, 0, sizeof(iStackState));
}

int SysDebug::stackState(short sDepth) const
{
    // Valid depths are 0 to 17; -1 cannot be confused with a level, as those start at 0.
    return (sDepth >= 0 && sDepth < STACK_STATE_DEPTHS) ? iStackState[sDepth] : -1;
}

void SysDebug::StackState(short sDepth, DEBUG_MSG_LEVEL eLevel)
{
    if (sDepth >= 0 && sDepth < STACK_STATE_DEPTHS)
        iStackState[sDepth] = eLevel;
}

void SysDebug::PrintMsg(const char* pszText)
{
    // Passed as text, never as a format: a '%' in a line has no meaning here.
    QMessageLogger(nullptr, 0, nullptr).debug().noquote() << QString::fromLocal8Bit(pszText ? pszText : "");
}

std::string SysDebug::PrintMsg(SDebugMsgData& oMsg)
{
    const std::string strLine = composeLine(oMsg);
    PrintMsg(strLine.c_str());
    return strLine;
}

std::string SysDebug::composeLine(const SDebugMsgData& oMsg) const
{
    std::string strLine;
    if (bShowCode)
        appendColumn(strLine, std::string(1, oMsg.cCode), WIDTH_CODE);
    if (bShowTime)
        appendColumn(strLine, std::to_string(static_cast<long long>(std::time(nullptr))), WIDTH_TIME);
    if (bShowLevel) {
        // A measured duration takes the place of the level letter; an exit with a duration of 0
        // still shows its letter.
        if (oMsg.llDurationMs > 0) {
            appendColumn(strLine, std::to_string(oMsg.llDurationMs), WIDTH_LEVEL);
        } else {
            const int iLevel = (oMsg.eLevel >= 0 && oMsg.eLevel < DEBUG_MSG_LEVEL_COUNT)
                                   ? static_cast<int>(oMsg.eLevel)
                                   : DEBUG_MSG_LEVEL_COUNT - 1;
            appendColumn(strLine, std::string(1, szLevelLetters[iLevel]), WIDTH_LEVEL);
        }
    }
    if (bShowDepth)
        appendColumn(strLine, std::to_string(oMsg.sDepth), WIDTH_DEPTH);
    if (bShowLine)
        appendColumn(strLine, std::to_string(oMsg.iLine), WIDTH_LINE);
    if (bShowFunction) {
        std::string strFunction = oMsg.strFunction;
        // A name of 60 characters or more gets no padding, so the tab keeps it apart from the text
        // column.
        if (static_cast<int>(strFunction.size()) >= WIDTH_FUNCTION)
            strFunction += '\t';
        appendColumn(strLine, strFunction, WIDTH_FUNCTION);
    }
    if (bShowText)
        appendColumn(strLine, oMsg.strText, WIDTH_TEXT);
    return strLine;
}
