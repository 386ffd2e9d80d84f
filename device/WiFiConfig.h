#pragma once
// The Wi-Fi module's state as read back, its answer flags, the link's key masking state and
// the parsing of the raw answer chunks.

#include "device/WiFiLogMasker.h"
#include "device/WiFiScope.h"

#include <QMutex>

#include <deque>
#include <string>

class CWiFiConfig
{
public:
    // What one raw chunk gave.
    struct SChunkResult {
        std::string strLogText;   // the chunk's text for the logs, key masked
        bool bLeaveRaw = false;   // sentences resumed, or the module's exit answer
        std::string strRest;      // after the leave: the text for the line road
    };

    // Longest unterminated text kept between chunks; more is dropped with a log line.
    static constexpr size_t kMaxTail = WiFiScope::CWiFiLogMasker::kMaxTail;

    CWiFiConfig();

    // Worker thread: one raw chunk of the link while it delivers messages: its log text,
    // and its answers parsed. An empty chunk (the link's quiet mark after a chunk that
    // ended in CR) ends the line held at that CR.
    SChunkResult rxChunk(const char* pData, int iLen);
    // Worker thread: one chunk the link delivered as lines: only its log text (the line
    // road parses it). Every chunk of the link passes here or through rxChunk, in order,
    // so the key masking state sees every byte whatever the routing. An empty chunk (the
    // line road announced lines without new text: its quiet time after a CR) ends the line
    // held at that CR.
    std::string lineChunkLogText(const std::string& strChunk);
    // The routing was switched: the answer parser starts afresh (a line whose start came
    // on the other road is not parsed); the masking state goes on.
    void noteRoutingSwitch();
    // A new link (or none): forgets everything that was cut, masked and remembered.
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
    bool isPskPendingLocked() const;

    // Guards everything below: written by the worker, read and cleared by the GUI thread.
    mutable QMutex mutex;
    WiFiScope::SWiFiData wifiData;
    WiFiScope::SWiFiRespStatus respStatus;
    bool bQueryMask[WiFiScope::WIFI_AT_CMD_COUNT] = {};
    bool bApplyMask[WiFiScope::WIFI_AT_CMD_COUNT] = {};

    WiFiScope::CWiFiLogMasker logMasker;   // the link's one cut and masking state
    std::string strLastEcho;      // the module's last echo, not yet answered
    bool bExitEchoSeen = false;   // the last line (or this chunk) held "[WIFI] >AT+EXIT"
    bool bSkipTailLine = false;   // the held tail's line began on the other road
    std::deque<std::string> qPending;   // queued AT commands not yet answered, key masked
};
