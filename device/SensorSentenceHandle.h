#pragma once
// Base of the device link's sentence handler: drains the link's receive queues, offers
// each line to the derived class, parses the rest with the sentence library and turns
// each parsed sentence into a fill signal for the GPS snapshot and the target store.
//
// Runs on the communication worker thread inside the link's receive signal, with the
// link's mutex held: nothing here sends on the link or takes the device-link mutex.
// Parsing and the fills run under the sentence library's lock.

#include "comm/ServiceComm.h"
#include "device/WiFiLogMasker.h"

#include <QMutex>
#include <QObject>
#include <QString>

#include <atomic>
#include <ctime>
#include <deque>
#include <functional>
#include <queue>
#include <string>
#include <string_view>

// One received line on its way through the handler.
struct SENSOR_SENTENCE_PACKAGE {
    COMM::CONNECT_COMM_DATA connectData;
    char cSentence[201];   // the line with its line ending, NUL-terminated
};

// One line that failed its checksum.
struct SETENCE_CHECKSUM_ERROR_INFO {
    time_t tTime;
    wchar_t wcDevName[32];
    char cSentence[208];
};

class CSensorSentenceHandle : public QObject
{
    Q_OBJECT

public:
    // Longest line handled: longer lines are dropped before any hook sees them.
    static constexpr size_t kMaxLine = 200;
    // Longest line handed to the sentence library, line ending included.
    static constexpr size_t kMaxParsedLine = 199;
    // Checksum-error entries kept; at the bound the oldest is dropped.
    static constexpr size_t kMaxCheckSumErrors = 100;

    explicit CSensorSentenceHandle(QObject* parent = nullptr);
    ~CSensorSentenceHandle() override;

    // The receive entry for each signalRxSentence of the link.
    void sentenceProc(COMM::CServiceComm* poComm, COMM::COMM_TYPE eCommType);
    // One line, with its line ending, as it came from the link's sentence queue.
    void lineProc(const COMM::CONNECT_COMM_DATA& oConnect, const std::string& strLine);

    void i62ParserProc(SENSOR_SENTENCE_PACKAGE& package);
    // The formatter of a line (at most three characters and NUL; formatter holds 4).
    static void getI62DataFormatter(const char* pSentence, char* pFormatter);
    static int obtainI62ListenerType(int iType);
    void i62DecoderProc(COMM::CONNECT_COMM_DATA& oConnect, int iGroup, int iType, int iListener);

    void appendCheckSumErrorToQ(SENSOR_SENTENCE_PACKAGE& package);
    void swapCheckSumErrorQ(std::queue<SETENCE_CHECKSUM_ERROR_INFO>* poQueue);
    void clearQueueData();
    size_t checkSumErrorCount();
    bool getCheckSumErrorFlag() const { return bCheckSumErrorFlag.load(); }
    void resetI62Data();

    // Makes the log text of each received chunk (the key masked). Without one set, the
    // handler's own masking state is used. Set before the link delivers.
    using LogTextMasker = std::function<std::string(const std::string&)>;
    void setLogTextMasker(LogTextMasker fnMasker) { fnLogTextMasker = std::move(fnMasker); }

    // Hooks of the derived handler. sensorSentenceProc sees the line and returns true when it
    // consumed it; it does not change the line. oLine holds the package's text up to its
    // terminator, in the buffer it came in: a hook that reads the whole line reads it there,
    // since loads from the package just written would wait for the copy's stores.
    // sensorAisListener runs under the library lock.
    virtual bool sensorSentenceProc(SENSOR_SENTENCE_PACKAGE& package, std::string_view oLine);
    virtual void sensorAisListener(const char* pSentence, int iListener, char cChannel);

signals:
    void signalFillAisOwnData(int iI62Listener);
    void signalFillAisTargetData(uint iTargetMmsi);
    void signalFillGpsData(int iI62Listener, int iSentenceFmt, bool bCheckGpsSignal, bool bPlayLog);
    // The received text of one receive event, key masked; carries the link's comm type.
    void signalRxLogMsg(int iCommType, QString strLogMsg);

protected:
    // Calendar seconds of the per-second and 30-second rules; tests give their own.
    virtual time_t nowSeconds() const;

private:
    QMutex queueMutex;   // guards checkSumErrorQ only
    std::queue<SETENCE_CHECKSUM_ERROR_INFO> checkSumErrorQ;
    std::atomic<bool> bCheckSumErrorFlag;   // set by the worker, read on any thread
    time_t tLastErrorCheck;
    time_t tLastSecond;
    WiFiScope::CWiFiLogMasker logMasker;   // worker thread only
    LogTextMasker fnLogTextMasker;
    // The last formatter looked up and its group and type: most lines repeat it.
    char cLastFormatter[4] = {};
    int iLastGroup = 0;
    int iLastType = 0;
    bool bLastKnown = false;

    // i62ParserProc on a package whose text is oLine (the package's own or the same
    // characters elsewhere, see sensorSentenceProc).
    void parsePackage(SENSOR_SENTENCE_PACKAGE& package, std::string_view oLine);
    // getI62DataFormatter on a line of uLen characters, into a zeroed pFormatter; the usual
    // address is read in line, the others by otherFormatterOf.
    static void formatterOf(const char* pSentence, size_t uLen, char* pFormatter);
    static void otherFormatterOf(const char* pSentence, size_t uLen, char* pFormatter);
    void groupTypeOf(const char* pFormatter, int* piGroup, int* piType);
};
