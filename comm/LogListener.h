#pragma once

// A transport whose device is a file: in replay mode it feeds recorded data into its own
// receive path on a timer, text files line by line, binary record files through a record
// header reader supplied from outside. In record mode it only opens its file for writing.
// Settings requested from any thread take effect on the next tick.

#include "comm/ServiceComm.h"

#include <QMutex>
#include <QTimer>

#include <cstdio>
#include <string>

namespace COMM {

// Reads the header of the next record of a binary log; the payload follows it in the file.
class CAbstractLogListenerService
{
public:
    virtual ~CAbstractLogListenerService() = default;
    // False when no further header can be read. iRawType is a RAWDATA_TYPE; iStamp is the
    // record's time stamp in ms, 0 for none.
    virtual bool readRecordHeader(FILE* pFile, int& iLength, int& iRawType, int& iStamp) = 0;
};

class CLogListener : public CServiceComm
{
    Q_OBJECT

public:
    static constexpr int BUFFER_SIZE = 18122;
    static constexpr int TEXT_AREA = 100;                                 // a text line: 99 + NUL
    static constexpr int MAX_RECORD = BUFFER_SIZE - TEXT_AREA - 3;        // room for CR LF and NUL
    static constexpr int MAX_RECORDS_PER_STEP = 64;
    static constexpr int MAX_LINES_PER_STEP = 1024;
    static constexpr int DEFAULT_INTERVAL_MS = 200;
    static constexpr int SETTLE_SLEEP_MS = 150;

    CLogListener(SConntSetting oSetting, LOG_CONNT_CONFIG oConfig, RAWDATA_TYPE eType);
    ~CLogListener() override;

    SCommConntProfile getProfile() override;

    // Pending settings, applied by the next tick. A path "FC" asks for the file to be closed.
    void setNewSetting(std::string strPath, char cPower, int iInterval, float fSpeed);
    void setNewFilePath(std::string strPath);
    void setNewReplaySpeed(char cPower, int iInterval, float fSpeed);
    void setReplayLoop(bool bLoop);

    void setOperation(LOG_REPLAY_PLAY_OP eOp);
    LOG_REPLAY_PLAY_OP getOperation() const { return eReplayOp; }
    void replayLog();
    void replayPause();
    void replayStop(bool bUnused);
    void replayPower(bool bOn);

    // False when the file does not exist or cannot be opened.
    bool openFile(std::string strPath);
    void closeFile();
    bool isFileOpen() const { return pFile != nullptr; }
    std::string currentFilePath();
    char currentPower() const { return oCurrent.cPower; }
    int currentInterval() const { return oCurrent.iInterval; }

    static int convtExtensonType(std::string strExt);
    void setService(CAbstractLogListenerService* poReader) { poService = poReader; }
    LOG_MODE getLogMode() const { return eLogMode; }

signals:
    void signalReplayOperation(int iOp);

public slots:
    void onReplayTimer();

protected:
    struct SReplaySetting
    {
        std::string strFilePath;
        bool bLoop = false;
        char cPower = 0;
        int iInterval = DEFAULT_INTERVAL_MS;
        float fSpeed = 0.0f;
    };

    void resetReplaySetting();
    // With oSettingMutex held.
    void setPendingSpeedLocked(char cPower, int iInterval, float fSpeed);
    void refreshReplaySetting();
    // One step each; true when the end of the data was reached.
    bool sentenceReplay();
    bool bindataReplay();
    // The open file has nothing more to read (looks one byte ahead).
    bool atEndOfFile();
    // Record types the replay delivers: sentences and messages. The others would feed
    // queues that nothing drains.
    static bool isReplayableType(int iRawType);

    QMutex oSettingMutex;
    QTimer oReplayTimer;
    CAbstractLogListenerService* poService = nullptr;
    char cBuffer[BUFFER_SIZE];
    LOG_MODE eLogMode;
    LOG_REPLAY_PLAY_OP eReplayOp = LOG_REPLAY_OFF;
    FILE* pFile = nullptr;
    int iLastStep = 0;
    int iTimeBase = 0;
    SReplaySetting oCurrent;
    SReplaySetting oPending;
    bool bPending = false;
    bool bTypeRefusedLogged = false;   // once per opened file
};

} // namespace COMM
