#pragma once

#include <QMutex>

#include <cstdarg>
#include <cstdio>
#include <deque>
#include <string>

#include "foundation/Singleton.h"

// Level of a log record; indexes the level letters N S F I W E C X L D #.
enum DEBUG_MSG_LEVEL : int
{
    DEBUG_MSG_NONE = 0,        // stack entry not yet classified
    DEBUG_MSG_PUSH = 1,        // function entered
    DEBUG_MSG_POP = 2,         // function left
    DEBUG_MSG_INFORMATION = 3,
    DEBUG_MSG_WARNING = 4,
    DEBUG_MSG_ERROR = 5,
    DEBUG_MSG_CRITICAL = 6,
    DEBUG_MSG_LEAVE = 8,
    DEBUG_MSG_TEST = 9,
    DEBUG_MSG_LEVEL_COUNT = 11
};

// One log record.
struct SDebugMsgData
{
    char cCode = ' ';               // ' ', 'E' for error, 'T' for test
    std::string strFunction;        // the caller's tag
    int iLine = 0;
    short sDepth = -1;              // call depth; level operations store 0
    DEBUG_MSG_LEVEL eLevel = DEBUG_MSG_NONE;
    qint64 llStartMs = 0;           // Portal::Time::Clock() when filled
    qint64 llDurationMs = 0;        // call-stack entry to exit
    std::string strText;
};

// The debug log. It is on only when "./logger.log" exists at construction and starts with
// "record", a hexadecimal column mask and optionally an option word ("CF": function column
// always shown, "FC": open and close the file for every line).
// Every call site tests getEnable() first; the level operations do not test it themselves.
// All formatting and writing is serialised by logMutex, so any thread may log.
class CAbstractSysDebug
{
public:
    static constexpr int FORMAT_BUF_SIZE = 2048;
    static constexpr const char* LOG_FILE_PATH = "./logger.log";
    static constexpr const char* BIN_FILE_PATH = "./DebugLog.log";

    // Column widths, in column (mask bit) order.
    static constexpr int WIDTH_CODE = 2;
    static constexpr int WIDTH_TIME = 12;
    static constexpr int WIDTH_LEVEL = 8;
    static constexpr int WIDTH_DEPTH = 8;
    static constexpr int WIDTH_LINE = 8;
    static constexpr int WIDTH_FUNCTION = 60;
    static constexpr int WIDTH_TEXT = 50;

    CAbstractSysDebug();
    virtual ~CAbstractSysDebug();

    CAbstractSysDebug(const CAbstractSysDebug&) = delete;
    CAbstractSysDebug& operator=(const CAbstractSysDebug&) = delete;

    virtual void PrintMsg(const char* pszText) = 0;
    virtual std::string PrintMsg(SDebugMsgData& oMsg) = 0;
    virtual void StackState(short sDepth, DEBUG_MSG_LEVEL eLevel) = 0;

    bool getEnable() const { return bEnable; }

    void information(const char* pszFunction, int iLine, const char* pszFormat, ...)
        __attribute__((format(printf, 4, 5)));
    void warning(const char* pszFunction, int iLine, const char* pszFormat, ...)
        __attribute__((format(printf, 4, 5)));
    void error(const char* pszFunction, int iLine, const char* pszFormat, ...)
        __attribute__((format(printf, 4, 5)));
    void critical(const char* pszFunction, int iLine, const char* pszFormat, ...)
        __attribute__((format(printf, 4, 5)));
    void leave(const char* pszFunction, int iLine, const char* pszFormat, ...)
        __attribute__((format(printf, 4, 5)));
    void test(const char* pszFunction, int iLine, const char* pszFormat, ...)
        __attribute__((format(printf, 4, 5)));

    // Call-stack entry (first call for a function) or exit (second call for the same one).
    void stack(const char* pszFunction, int iLine, short sDepth, const char* pszFormat, ...)
        __attribute__((format(printf, 5, 6)));
    // Call-stack exit with a level; level 9 when the function is not on top of the stack.
    void stackException(const char* pszFunction, int iLine, DEBUG_MSG_LEVEL eLevel,
                        const char* pszFormat, ...) __attribute__((format(printf, 5, 6)));

    // Appends the text unchanged to the log file (no "\r\n", no Qt debug output).
    void log(const char* pszText);
    // Append the bytes to the open log file, or else to "./DebugLog.log", opened and closed
    // for this call only.
    void logBin(const char* pData, int iLength);
    void logFileBinWrite(const char* pData, int iLength);

    // Deletes "./logger.log" when it exists, closing the open file first.
    // Returns the result of the deletion (0 on success) or of the failed look-up.
    int delLogFile();
    static bool checkFileExists(const char* pszPath);
    // Opens "./logger.log" in the given mode; the caller owns the handle.
    static FILE* openLogFile(const char* pszMode);

protected:
    // Writers; the caller holds logMutex.
    void logFileMsgWrite(const std::string& strLine, bool bAddCrLf);
    bool logFileHeadRead();
    void closeLogFile();

    // Formats the message into szFormatBuf and fills a record of it.
    SDebugMsgData formatRecord(char cCode, const char* pszFunction, int iLine, short sDepth,
                               DEBUG_MSG_LEVEL eLevel, const char* pszFormat, va_list vaArgs);
    void writeLevelLine(char cCode, DEBUG_MSG_LEVEL eLevel, const char* pszFunction, int iLine,
                        const char* pszFormat, va_list vaArgs);
    void writeStackLine(SDebugMsgData& oMsg, bool bStackEntry);
    void writeBinary(const char* pData, int iLength);

    bool bEnable = false;
    bool bShowCode = false;
    bool bShowTime = false;
    bool bShowLevel = false;
    bool bShowDepth = false;
    bool bShowLine = false;
    bool bShowFunction = false;
    bool bShowText = false;
    bool bReopenPerWrite = false;
    FILE* pLogFile = nullptr;
    char szFormatBuf[FORMAT_BUF_SIZE];
    std::deque<SDebugMsgData> callStack;
    short sCallDepth = 0;
    char szLevelLetters[DEBUG_MSG_LEVEL_COUNT];
    QMutex logMutex;
};

class SysDebug : public CAbstractSysDebug
{
public:
    static constexpr int STACK_STATE_DEPTHS = 18;

    SysDebug();
    ~SysDebug() override = default;

    // Sends the text as one debug message to the Qt debug output.
    void PrintMsg(const char* pszText) override;
    // Composes the line of the record, sends it to the Qt debug output and returns it.
    std::string PrintMsg(SDebugMsgData& oMsg) override;
    void StackState(short sDepth, DEBUG_MSG_LEVEL eLevel) override;

    void ParameterInitial();
    int stackState(short sDepth) const;

    // The line of a record as the column switches select it (no Qt output).
    std::string composeLine(const SDebugMsgData& oMsg) const;

private:
    int iStackState[STACK_STATE_DEPTHS];
};

// The process-wide log.
inline SysDebug* sysLog() { return Pattern::Singleton<SysDebug>::instance(); }
