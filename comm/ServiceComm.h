#pragma once

// The transport base: what every data link has in common. A derived transport opens its
// device, calls rxPackageProc() with every chunk it reads and implements
// commTxPackageSender() to write one package; pacing, the reply wait, duplicate suppression,
// routing of received chunks into the receive queues and the receive signals live here.
//
// Threads: transports live on the communication worker thread. appendTxPackageToQ() may be
// called from any thread. The receive signals are emitted with oMutex held, so a receiver
// connected directly must never call anything on the same link that takes oMutex.

#include "comm/CommProfile.h"
#include "comm/RawDataHandle.h"

#include <QByteArray>
#include <QMutex>
#include <QObject>

#include <atomic>
#include <ctime>
#include <deque>
#include <functional>
#include <string>
#include <vector>

class QTimer;

namespace COMM {

constexpr int TX_DATA_SIZE = 512;
constexpr int KEYWORD_SIZE = 128;
constexpr int DEFAULT_TX_INTERVAL_MS = 100;

// A reply to wait for after a package has been sent.
struct SResponseInform
{
    long long llStart = 0;              // Clock() ms when the wait began
    int iTimeout = 0;                   // ms; 0 or less: no reply awaited
    char cKeyword[KEYWORD_SIZE] = {};   // ends the wait when the received text holds it
    char cRefusal[KEYWORD_SIZE] = {};   // ends it too: the device refused (empty: none)
};

// One transmit package.
struct STxPackage
{
    char cData[TX_DATA_SIZE] = {};
    int iLen = 0;                       // bytes of cData to send, 0..512
    bool bUnique = false;               // drop when equal to the last package sent
    bool bLastOfRun = false;            // last package of a run (skip operations only)
    int iInterval = DEFAULT_TX_INTERVAL_MS; // minimum ms since the previous transmission
    long long llStamp = 0;              // Clock() ms when built
    SResponseInform oResponse;          // reply to await after sending; iTimeout 0 = none
};

class CServiceComm;

// A link as the device protocol hands it around.
struct CONNECT_COMM_DATA
{
    CServiceComm* poComm = nullptr;
    int iCommType = COMM_TYPE_NONE;
};

class CServiceComm : public QObject
{
    Q_OBJECT

public:
    static constexpr int TX_TIMER_MS = 100;

    // What the pacing test decides for one package.
    enum TX_DECISION { TX_SEND, TX_HOLD, TX_DROP };

    CServiceComm(SConntSetting oSetting, RAWDATA_TYPE eType);
    ~CServiceComm() override;

    // Wires the device's Qt signals to the transport's slots. Base: nothing.
    virtual void connectSetup();
    // The device is open and usable. Safe to call from any thread. Base: true.
    virtual bool isConnected();
    // The link's profile, rebuilt from the transport's members.
    virtual SCommConntProfile getProfile() = 0;
    // Writes one package; true only when the device accepted all of its bytes. Base: false.
    virtual bool commTxPackageSender(STxPackage oPkg);

    void timerSetup(bool bOn);

    // Queues a package for the transmit tick (any thread). Dropped while the link is disabled,
    // and, with a log line, when iLen is outside 0..512.
    void appendTxPackageToQ(STxPackage oPkg);
    void clearTxPackage();
    // The receive entry: every transport calls it with each chunk it has read. bNoSignal
    // queues without announcing (more data is pending).
    void rxPackageProc(QByteArray oData, bool bNoSignal);
    // The receive entry of a transport that cuts lines itself, one stream per peer, so that
    // peers never share a line: the raw chunk goes to the log queue, the lines it completed
    // (with the CLineCutter rules) straight to the sentence queue, and the link announces
    // them. With another routing than sentences the chunk goes the rxPackageProc way.
    void rxCutLinesProc(const QByteArray& oRaw, std::vector<std::string> vecLines);
    // Raises the receive signal of the routing for what earlier chunks queued unannounced
    // (rxPackageProc with bNoSignal).
    void announceRx();

    // The routing is switched from both threads, also from inside the receive signal.
    void setRawDataType(RAWDATA_TYPE eType) { eRawDataType.store(eType); }
    RAWDATA_TYPE getRawDataType() const { return eRawDataType.load(); }
    void setCommType(COMM_TYPE eType) { eCommType = eType; }
    COMM_TYPE getCommType() const { return eCommType; }
    void setEnable(bool bOn) { bEnable.store(bOn); }
    bool getEnable() const { return bEnable.load(); }
    void setConntPrimaryPosDev(PRIMARY_POS_DEV ePos) { oConntSetting.ePrimaryPosDev = ePos; }
    void setDebugConfig(const SDebugConfig& oConfig) { oDebugConfig = oConfig; }
    const SDebugConfig& getDebugConfig() const { return oDebugConfig; }
    const SConntSetting& getConntSetting() const { return oConntSetting; }
    CRawDataHandle* getRawDataHandle() const { return poRawDataHandle; }
    bool getConnectedFlag() const { return bConnected.load(); }

    void updateForConnected();
    void updateForDisconnected();
    void updateLostTime();
    void updateRxTime();
    void updateRxDataSize(int iSize);
    int getRxDataSize() const { return iRxDataSize; }
    long long getRxClock() const { return llRxClock; }
    long long getTxClock() const { return llTxClock; }
    bool checkFaildTimeOut(long long llLimit);

    bool isTxRequest();
    int txPackageCount();
    void swapTxPackages(std::deque<STxPackage>* poQueue);
    // Drops every queued package whose data begins with strPrefix, also those a transmit tick
    // holds in hand at this moment, and ends the reply wait of one already sent (at the next
    // tick, on the link's thread). For commands that have become useless: what is queued after
    // them must not wait behind them or behind their answers.
    void withdrawTxPackages(const std::string& strPrefix);
    bool queueNextTxPackage(STxPackage* poOut, bool bPop);
    bool queueSerialPackageLast(STxPackage* poOut);
    void initial();

    // The reply currently awaited (iTimeout 0: none).
    SResponseInform getRespWait() const { return oRespWait; }

    // Rewrites the bytes of every dump before they are formatted and logged, so a layer
    // above can hide what must never reach the log (a key inside a command). An empty
    // filter logs the bytes as they are. Any thread, also from inside the receive signal;
    // the filter runs on the thread that dumps, with oMutex held, and must not call back
    // into this link.
    using LogTextFilter = std::function<std::string(const std::string&)>;
    void setLogTextFilter(LogTextFilter fnFilter);

    // Dump of bytes to the debug log, hexadecimal unless bTextOut, through the log filter.
    void printMsg(const char* pData, int iLen, std::string strTag);

signals:
    void signalRxMessage(void* poSender, char iCommType);
    void signalRxSentence(void* poSender, char iCommType);
    void signalRxBinData(void* poSender);
    void signalRxCmdData(void* poSender);

public slots:
    void onTxDataTimer();

protected:
    // The millisecond clock of pacing and reply waits; tests may inject their own.
    virtual long long clockMs() const;
    // The profile's common part: setting, comm type and debug settings; the union is the
    // transport's to fill.
    SCommConntProfile baseProfile() const;

    TX_DECISION checkTxPkg(STxPackage* poPkg, const STxPackage* poNext, bool bSkipBeforeLast);
    void sendPackage(const STxPackage& oPkg, bool bDump);
    // Clears the reply wait when the awaited keyword has arrived (oMutex held).
    void matchAwaitedKeyword(const QByteArray& oData);
    void routeRxData(const QByteArray& oData, RAWDATA_TYPE eType);
    void rawDataDistribution(RAWDATA_TYPE eType);
    // Ends a held CR line of the sentence road once the link has been quiet (transmit tick).
    // A transport with cutters of its own releases theirs too.
    virtual void releaseQuietCr();
    // Returns true when the front package is due (its interval since llStamp has passed).
    bool frontPackageDue(const STxPackage& oPkg);

    std::atomic<bool> bConnected{false};
    CRawDataHandle* poRawDataHandle = nullptr;
    std::atomic<RAWDATA_TYPE> eRawDataType;
    COMM_TYPE eCommType = COMM_TYPE_NONE;
    SConntSetting oConntSetting;
    std::atomic<bool> bEnable{true};
    time_t tLostTime = 0;
    time_t tRxTime = 0;
    long long llRxClock = 0;
    int iRxDataSize = 0;
    long long llTxClock = 0;
    SResponseInform oRespWait;
    // The end of the text received since the awaited reply's send, shorter than its keyword
    // (under oMutex): a keyword split over chunks still matches.
    QByteArray oRespCarry;
    // The last chunk ended in CR, at llRxCrClock (under oMutex): the quiet time after it
    // ends the CR's line on the message road (releaseQuietCr).
    bool bRxEndsInCr = false;
    long long llRxCrClock = 0;
    // A withdrawal not yet seen by a tick (under oMutex): the tick in flight drops the packages
    // it would put back, and the next tick ends the reply wait.
    bool bWithdrawPending = false;
    std::string strWithdrawPrefix;
    SDebugConfig oDebugConfig;
    QTimer* poTxTimer = nullptr;
    std::deque<STxPackage> qTxPackages;
    STxPackage oLastTxPackage;
    QMutex oMutex;

private:
    static void eraseTxPackagesWithPrefix(std::deque<STxPackage>* poQueue, const std::string& strPrefix);

    LogTextFilter fnLogTextFilter;   // guarded by oFilterMutex
    // Innermost: held only to set or copy the filter, never while calling it.
    QMutex oFilterMutex;
};

} // namespace COMM
