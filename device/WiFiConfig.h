#pragma once
// The Wi-Fi module's state as read back, its answer flags, and the cutting of the raw
// answer chunks into lines.

#include "device/WiFiScope.h"

#include <QMutex>

#include <deque>
#include <string>

class CWiFiConfig
{
public:
    // What one raw chunk gave.
    struct SChunkResult {
        std::string strLogText;   // complete lines, key masked, for the logs
        bool bLeaveRaw = false;   // sentences resumed, or the module's exit answer
        std::string strRest;      // after the leave: the text for the line road
    };

    // Longest unterminated text kept between chunks; more is dropped with a log line.
    static constexpr size_t kMaxTail = 1024;

    CWiFiConfig();

    // Worker thread: one raw chunk of the link while it delivers messages.
    SChunkResult rxChunk(const char* pData, int iLen);
    // Forgets the cut state (tail, remembered echo, exit test); at every routing switch.
    void resetCutter();
    // GUI thread: an AT command was queued. The link sends them one at a time, each after
    // the answer of the one before, so the oldest noted command is the one being answered.
    void notePendingCommand(const std::string& strCmd);
    // Forgets the noted commands; when the module leaves its mode or the link changes.
    void clearPendingCommands();

    static constexpr size_t kMaxPending = 32;

    // GUI thread: consistent copies, and the window's clearing of flags and settings.
    WiFiScope::SWiFiData copyWiFiData() const;
    WiFiScope::SWiFiRespStatus copyRespStatus() const;
    void clearRespStatus();
    void clearApData();
    bool isQueryDataReady() const;

    // The records themselves, without lock: for the worker side and for tests only.
    WiFiScope::SWiFiData* getWiFiData() { return &wifiData; }
    WiFiScope::SWiFiRespStatus* getRespStatus() { return &respStatus; }

private:
    void lineProc(const std::string& strLine, SChunkResult& oResult, bool& bExitOkSeen);
    void resetCutterLocked();

    // Guards everything below: written by the worker, read and cleared by the GUI thread.
    mutable QMutex mutex;
    WiFiScope::SWiFiData wifiData;
    WiFiScope::SWiFiRespStatus respStatus;
    bool bQueryMask[WiFiScope::WIFI_AT_CMD_COUNT] = {};
    bool bApplyMask[WiFiScope::WIFI_AT_CMD_COUNT] = {};

    std::string strTail;          // unterminated text of the last chunk
    std::string strLastEcho;      // the module's last echo, not yet answered
    bool bDropLf = false;         // the last chunk ended in CR: a leading LF belongs to it
    bool bExitEchoSeen = false;   // the last line (or this chunk) held "[WIFI] >AT+EXIT"
    std::deque<std::string> qPending;   // queued AT commands not yet answered, key masked
};
