#pragma once
// The simulated transponder: one pseudo-terminal, a thread that reads what the
// configurator sends and answers as the device does, streams GNSS and AIS sentences,
// drives the Wi-Fi module and records every received line. All public calls are
// thread-safe; the answers run on the transponder's own thread.
#include "SimOptions.h"

#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace Sim {

class CSimPty;
class CSimDeviceModel;
class CSimWiFiModule;
class CSimGnss;
class CSimAisTraffic;

class CSimTransponder {
public:
    explicit CSimTransponder(const SSimOptions& oOptions = SSimOptions());
    ~CSimTransponder();
    CSimTransponder(const CSimTransponder&) = delete;
    CSimTransponder& operator=(const CSimTransponder&) = delete;

    // Opens the pty (and the symlink) and starts the thread.
    bool start(std::string* pstrError = nullptr);
    void stop();

    // The slave side of the current pty ("" while unplugged).
    std::string slavePath() const;
    // What the configurator should open: the symlink when one is kept, else the slave.
    std::string portPath() const;

    // Device and module state, as the next report and answers will show it.
    SSimDeviceState deviceState() const;
    void setDeviceState(const SSimDeviceState& oState);
    SSimWiFiSettings wifiSettings() const;          // committed settings
    SSimWiFiSettings wifiPendingSettings() const;
    void setWiFiSettings(const SSimWiFiSettings& oSettings);
    bool inWiFiMode() const;

    SSimFaults faults() const;
    void setFaults(const SSimFaults& oFaults);
    // Unsolicited output switches; they take effect at the next cycle.
    void setStreaming(bool bGnss, bool bAisTargets, int iOwnVdoPeriodMs);

    // Unplug: the symlink goes and the pty is closed, so the port hangs up.
    void unplug();
    // Re-plug: a new pty, and the symlink pointed at it.
    bool replug(std::string* pstrError = nullptr);
    // Hang-up with an immediate re-plug: the symlink is re-pointed at a new pty first.
    bool hangUpAndReplug(std::string* pstrError = nullptr);
    bool isPlugged() const;
    // The line rate the port is set to now (by whoever opened it last), in baud; 0 while
    // unplugged or for a rate outside the usual serial table.
    int lineBaudRate() const;

    // Writes strChunk to the port now, in one write (or in the pieces the options ask for);
    // what the port does not take yet follows on the next turns.
    void sendRaw(const std::string& strChunk);

    // Every line received, with its line ending, in order of arrival (the first 8 MiB).
    std::vector<std::string> receivedLines() const;
    size_t receivedCount() const;
    void clearReceived();
    // Waits until a received line (from index uFrom on) contains strText.
    bool waitForReceived(const std::string& strText, int iTimeoutMs, size_t uFrom = 0) const;
    // Called on the transponder's thread for each received line (with its ending), while
    // the transponder's lock is held: the observer must not call back into it.
    void setLineObserver(std::function<void(const std::string&)> fnObserver);

    int reportsSent() const;
    int wifiEnters() const;

private:
    using Clock = std::chrono::steady_clock;
    enum class EWriteKind { Unsolicited, Reply, WiFi };
    struct SPendingWrite {
        Clock::time_point tDue;
        std::string strText;
        EWriteKind eKind;
    };

    void run();
    void readInput();
    void onLine(const std::string& strRaw);
    void onNormalLine(const std::string& strText);
    void onWiFiLine(const std::string& strText);
    void enterWiFi();
    void leaveWiFi();
    void produceUnsolicited(Clock::time_point tNow);
    void flushDueWrites(Clock::time_point tNow);
    void schedule(int iDelayMs, const std::string& strText, EWriteKind eKind);
    void dropPending(EWriteKind eKind);
    void writeNow(const std::string& strText);
    void flushUnwritten();
    size_t nextPieceLength() const;
    void discardUnreadOutput();
    bool streamingAllowed() const;
    std::string currentGga() const;

    SSimOptions oOptions;
    std::unique_ptr<CSimPty> poPty;
    std::unique_ptr<CSimDeviceModel> poDevice;
    std::unique_ptr<CSimWiFiModule> poWiFi;
    std::unique_ptr<CSimGnss> poGnss;
    std::unique_ptr<CSimAisTraffic> poTraffic;

    mutable std::mutex oMutex;
    std::thread oThread;
    std::atomic<bool> bStop{false};
    bool bStarted = false;
    bool bWiFiMode = false;
    bool bDollarSentThisJob = false;
    std::string strInput;
    std::vector<std::string> vReceived;
    size_t uReceivedBytes = 0;
    std::vector<SPendingWrite> vPending;
    std::function<void(const std::string&)> fnObserver;
    Clock::time_point tNextGnss, tNextOwnVdo, tNextTarget;
    int iTargetTick = 0;
    int iChannelToggle = 0;
    size_t uWrittenSinceTick = 0;
    std::string strUnwritten;   // written text the port has not taken yet, oldest first
    int iReports = 0;
    int iWiFiEnters = 0;
};

} // namespace Sim
