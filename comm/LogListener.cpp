/*
 * Plays a recorded file into the receive path of its own transport, one step per timer tick.
 * Requested paths and speeds wait in oPending under oSettingMutex; onReplayTimer() has
 * refreshReplaySetting() move them to oCurrent and open or close the file, then, while the
 * operation is LOG_REPLAY_PLAY, runs one step of sentenceReplay() or bindataReplay(). Both hand
 * their chunks to rxPackageProc(). A step that returns true pauses binary replay or stops text
 * replay. The mutex is not recursive, so it must be released before calling a method that locks it
 * again.
 */
#include "comm/LogListener.h"

#include "foundation/FileHelpers.h"
#include "foundation/PortalClock.h"
#include "foundation/SysDebug.h"

#include <QMutexLocker>
#include <QThread>

#include <cstdint>
#include <cstring>

namespace COMM {

CLogListener::CLogListener(SConntSetting oSetting, LOG_CONNT_CONFIG oConfig, RAWDATA_TYPE eType)
    : CServiceComm(oSetting, eType), eLogMode(oConfig.eLogMode)
{
    setObjectName(QString::fromStdString(DevNameText(oSetting)));
    setCommType(COMM_TYPE_LOG);
    setEnable(false);
    memset(cBuffer, 0, sizeof(cBuffer));
    resetReplaySetting();
    if (eType == RAWDATA_TYPE_BINARY)
        setOperation(LOG_REPLAY_PAUSE);
    // In record mode the timer runs with no slot connected, so ticks neither read the file nor
    // apply settings.
    if (eLogMode == LOG_MODE_REPLAY)
        connect(&oReplayTimer, &QTimer::timeout, this, &CLogListener::onReplayTimer);
    oReplayTimer.setInterval(DEFAULT_INTERVAL_MS);
    oReplayTimer.start();
}

CLogListener::~CLogListener()
{
    const QByteArray oName = objectName().toUtf8();
    if (sysLog()->getEnable())
        sysLog()->leave("~CLogListener", 0, "Name:%s Start", oName.constData());
    // Connections are cut first, so no receiver hears from a half-destroyed object and no tick
    // touches the file being closed.
    disconnect();
    oReplayTimer.disconnect();
    eReplayOp = LOG_REPLAY_STOP;
    oReplayTimer.stop();
    closeFile();
    if (sysLog()->getEnable())
        sysLog()->leave("~CLogListener", 0, "Name:%s End", oName.constData());
}

SCommConntProfile CLogListener::getProfile()
{
    SCommConntProfile oProfile = baseProfile();
    oProfile.oLog = BuildLogConfig(eLogMode);
    return oProfile;
}

void CLogListener::resetReplaySetting()
{
    QMutexLocker oLock(&oSettingMutex);
    oCurrent = SReplaySetting();
    oPending = SReplaySetting();
    // A power of -1 and an interval of 0 mean "nothing requested"; refreshReplaySetting() skips
    // them.
    oPending.cPower = -1;
    oPending.iInterval = 0;
}

void CLogListener::setNewSetting(std::string strPath, char cPower, int iInterval, float fSpeed)
{
    QMutexLocker oLock(&oSettingMutex);
    if (!strPath.empty())
        oPending.strFilePath = strPath;
    // A power of 0 or less leaves the speed alone, so a caller can change just the path.
    if (cPower > 0)
        setPendingSpeedLocked(cPower, iInterval, fSpeed);
    bPending = true;
}

void CLogListener::setNewFilePath(std::string strPath)
{
    QMutexLocker oLock(&oSettingMutex);
    oPending.strFilePath = strPath;
}

void CLogListener::setNewReplaySpeed(char cPower, int iInterval, float fSpeed)
{
    QMutexLocker oLock(&oSettingMutex);
    setPendingSpeedLocked(cPower, iInterval, fSpeed);
}

// The current speed is cleared, so that the next refresh takes the pending one even when it
// equals the old.
void CLogListener::setPendingSpeedLocked(char cPower, int iInterval, float fSpeed)
{
    oPending.cPower = cPower;
    oPending.iInterval = iInterval;
    oPending.fSpeed = fSpeed;
    oCurrent.cPower = -1;
    oCurrent.iInterval = 0;
    oCurrent.fSpeed = 0.0f;
}

void CLogListener::setReplayLoop(bool bLoop)
{
    QMutexLocker oLock(&oSettingMutex);
    // Written straight to oCurrent: the refresh does not carry bLoop over, and the next text step
    // reads it from there.
    oCurrent.bLoop = bLoop;
}

std::string CLogListener::currentFilePath()
{
    QMutexLocker oLock(&oSettingMutex);
    return oCurrent.strFilePath;
}

void CLogListener::setOperation(LOG_REPLAY_PLAY_OP eOp)
{
    eReplayOp = eOp;
    emit signalReplayOperation(eOp);
}

// Toggles between play and pause. From stop it starts only with a file open, and any other state,
// such as off, goes to stop first.
void CLogListener::replayLog()
{
    switch (eReplayOp) {
    case LOG_REPLAY_STOP: setOperation(pFile ? LOG_REPLAY_PLAY : LOG_REPLAY_STOP); break;
    case LOG_REPLAY_PAUSE: setOperation(LOG_REPLAY_PLAY); break;
    case LOG_REPLAY_PLAY: setOperation(LOG_REPLAY_PAUSE); break;
    default: setOperation(LOG_REPLAY_STOP); break;
    }
}

void CLogListener::replayPause() { setOperation(LOG_REPLAY_PAUSE); }

void CLogListener::replayStop(bool)
{
    // The close is only requested here and happens in refreshReplaySetting(); with power 0 the
    // interval and speed arguments are ignored.
    setNewSetting("FC", 0, DEFAULT_INTERVAL_MS, 0.0f);
    setOperation(LOG_REPLAY_STOP);
    poRawDataHandle->clearAllData();
}

void CLogListener::replayPower(bool bOn)
{
    // Switching on also stops a running replay; switching off signals the stop and then the off
    // state.
    replayStop(bOn);
    if (!bOn)
        setOperation(LOG_REPLAY_OFF);
}

bool CLogListener::openFile(std::string strPath)
{
    if (pFile) {
        // Stopped directly: asking for a close here would close the new file on the next tick.
        setOperation(LOG_REPLAY_STOP);
        poRawDataHandle->clearAllData();
        closeFile();
    }
    if (strPath.empty() || !Portal::File::CheckFileExists(strPath.c_str()))
        return false;
    {
        QMutexLocker oLock(&oSettingMutex);
        oCurrent.strFilePath = strPath;
    }
    bTypeRefusedLogged = false;
    // Binary mode keeps the line endings as they are in the file; "wb" empties a file that already
    // has content.
    pFile = fopen(strPath.c_str(), eLogMode == LOG_MODE_REPLAY ? "rb" : "wb");
    return pFile != nullptr;
}

void CLogListener::closeFile()
{
    if (pFile)
        fclose(pFile);
    // Cleared so that a second close, such as the one in the destructor, does not pass a stale
    // pointer to fclose().
    pFile = nullptr;
}

// Only all-lower or all-upper extensions match: "Txt" gives 0, and so does ".txt" with its dot.
int CLogListener::convtExtensonType(std::string strExt)
{
    if (strExt == "txt" || strExt == "TXT")
        return 1;
    if (strExt == "log" || strExt == "LOG")
        return 2;
    return 0;
}

void CLogListener::onReplayTimer()
{
    if (!getEnable())
        return;
    bool bApply = false;
    {
        QMutexLocker oLock(&oSettingMutex);
        bApply = bPending;
    }
    if (bApply) {
        // The sleep blocks the thread that runs this slot, but not the setters, since the mutex is
        // already released.
        QThread::msleep(SETTLE_SLEEP_MS);
        refreshReplaySetting();
        // Forgets the last quantum, which was computed with the old speed and could equal the new
        // one by chance.
        iLastStep = 0;
    }
    if (eReplayOp != LOG_REPLAY_PLAY)
        return;
    bool bEnd = false;
    if (oConntSetting.eSensorType == SENSOR_DEVICE_BINARY) {
        float fSpeed = 0.0f;
        {
            QMutexLocker oLock(&oSettingMutex);
            fSpeed = oCurrent.fSpeed;
        }
        // Written as a negation so that NaN is refused too.
        if (!(fSpeed > 0.0f)) {
            // No usable time quantum: pause rather than divide by zero.
            setOperation(LOG_REPLAY_PAUSE);
            return;
        }
        // fSpeed is the length of a step in clock units, so a larger value plays more slowly. With
        // 500, ticks at 10000, 10200 and 10400 all give quantum 20 and make one step; 10600 gives
        // 21 and makes the next.
        const double dQuantum = static_cast<double>(Portal::Time::Clock()) / static_cast<double>(fSpeed);
        // A tiny speed puts the quantum beyond 64 bits, where the conversion is undefined:
        // every tick is then a step of its own.
        const int iStep = dQuantum < 9.0e18 ? static_cast<int>(static_cast<long long>(dQuantum) & 0x7fffffff)
                                             : (~iLastStep & 0x7fffffff);
        if (iStep == iLastStep)
            return;
        iLastStep = iStep;
        bEnd = bindataReplay();
    } else {
        bEnd = sentenceReplay();
    }
    if (!bEnd)
        return;
    // Binary replay keeps its file open, so it can be played again; text replay asks for its file
    // to be closed.
    if (oConntSetting.eSensorType == SENSOR_DEVICE_BINARY)
        setOperation(LOG_REPLAY_PAUSE);
    else
        replayStop(false);
}

void CLogListener::refreshReplaySetting()
{
    SReplaySetting oNew;
    std::string strCurrentPath;
    {
        QMutexLocker oLock(&oSettingMutex);
        // Flag and values are taken under one lock: a request that comes later raises the flag
        // again and is served by the next tick instead of being lost.
        bPending = false;
        oNew = oPending;
        oPending = SReplaySetting();
        oPending.cPower = -1;
        oPending.iInterval = 0;
        strCurrentPath = oCurrent.strFilePath;
    }
    if (oNew.strFilePath == "FC") {
        closeFile();
        QMutexLocker oLock(&oSettingMutex);
        oCurrent.strFilePath.clear();
    } else if (!oNew.strFilePath.empty() && oNew.strFilePath != strCurrentPath) {
        if (openFile(oNew.strFilePath)) {
            if (eReplayOp != LOG_REPLAY_PLAY) {
                // openFile() sets stop when it replaces an open file, so a file changed during
                // play goes on playing. From off with no file open before, the result is stop.
                const bool bPlay = (eReplayOp == LOG_REPLAY_STOP && pFile) || eReplayOp == LOG_REPLAY_PAUSE;
                setOperation(bPlay ? LOG_REPLAY_PLAY : LOG_REPLAY_STOP);
            }
        } else {
            closeFile();
            QMutexLocker oLock(&oSettingMutex);
            oCurrent.strFilePath.clear();
        }
    }
    QMutexLocker oLock(&oSettingMutex);
    if (oNew.cPower != -1 && oNew.cPower != oCurrent.cPower)
        oCurrent.cPower = oNew.cPower;
    if (oNew.iInterval != 0 && (oNew.iInterval != oCurrent.iInterval || oNew.fSpeed != oCurrent.fSpeed)) {
        oCurrent.iInterval = oNew.iInterval;
        oCurrent.fSpeed = oNew.fSpeed;
        // A negative interval counts as a request too, and falls back to the default of 200 ms.
        oReplayTimer.setInterval(oNew.iInterval > 0 ? oNew.iInterval : DEFAULT_INTERVAL_MS);
    }
}

bool CLogListener::sentenceReplay()
{
    if (!pFile)
        return true;
    char cPower = 0;
    bool bLoop = false;
    {
        QMutexLocker oLock(&oSettingMutex);
        cPower = oCurrent.cPower;
        bLoop = oCurrent.bLoop;
    }
    int iLines = 0;
    // The power is an exponent: 0 reads 1 line per step, 3 reads 8, 9 reads 512, and 10 or more
    // the maximum of 1024. A negative power reads nothing, without ending the replay.
    if (cPower >= 0)
        iLines = cPower >= 10 ? MAX_LINES_PER_STEP : (1 << cPower);
    for (int i = 0; i < iLines; ++i) {
        memset(cBuffer, 0, TEXT_AREA);
        // fgets() takes at most 99 characters, so a line of 250 with its newline arrives as chunks
        // of 99, 99 and 52, and each counts towards iLines.
        if (!fgets(cBuffer, TEXT_AREA, pFile)) {
            if (!bLoop)
                return true;
            rewind(pFile);
            // Failing right after the rewind means there is nothing to read; leaving the step here
            // keeps an empty file from spinning through the loop.
            if (!fgets(cBuffer, TEXT_AREA, pFile))
                return false;
        }
        const size_t uLen = strnlen(cBuffer, TEXT_AREA - 1);
        // Happens when the read text begins with a NUL byte; a NUL further on cuts off the rest of
        // that read.
        if (uLen == 0)
            continue;
        QByteArray oChunk(cBuffer, static_cast<int>(uLen));
        // A last line without a newline is a whole line too, whatever its length: a read
        // that filled the buffer up to the end of the file has not seen the end yet.
        if (atEndOfFile() && cBuffer[uLen - 1] != '\n' && cBuffer[uLen - 1] != '\r')
            oChunk.append("\r\n");
        // oChunk holds its own copy, so the next pass may overwrite cBuffer.
        rxPackageProc(oChunk, false);
    }
    return false;
}

bool CLogListener::atEndOfFile()
{
    if (feof(pFile))
        return true;
    // feof() turns true only after a read has hit the end, so one byte is tried and put back.
    const int iNext = fgetc(pFile);
    if (iNext == EOF)
        return true;
    ungetc(iNext, pFile);
    return false;
}

bool CLogListener::isReplayableType(int iRawType)
{
    return iRawType == RAWDATA_TYPE_SENTENCE || iRawType == RAWDATA_TYPE_MESSAGE;
}

bool CLogListener::bindataReplay()
{
    // Without a file or a header reader the step reports the end, which pauses the replay.
    if (!pFile || !poService)
        return true;
    // Kept across the records of one step: a record without a stamp takes over the answer of the
    // one before it.
    bool bDue = false;
    for (int iRecord = 0; iRecord < MAX_RECORDS_PER_STEP; ++iRecord) {
        int iLength = 0;
        int iRawType = 0;
        int iStamp = 0;
        if (!poService->readRecordHeader(pFile, iLength, iRawType, iStamp)) {
            // Back at the first record the old time base no longer fits, so it is dropped; the
            // next play starts from the top.
            rewind(pFile);
            iTimeBase = 0;
            return true;
        }
        // Checked before the payload is read: 18122 - 100 - 3 leaves 18019 bytes, so the longest
        // record still has room for CR LF and NUL.
        if (iLength < 0 || iLength > MAX_RECORD) {
            if (sysLog()->getEnable())
                sysLog()->warning("bindataReplay", 0, "record of %d bytes refused (at most %d)", iLength, MAX_RECORD);
            return true;
        }
        const int iNow = static_cast<int>(Portal::Time::Clock() & 0x7fffffff);
        if (iStamp != 0) {
            // Times are 32-bit millisecond values that wrap; a stamp from the file can be anything.
            const int iDiff = static_cast<int>(static_cast<uint32_t>(iNow) - static_cast<uint32_t>(iStamp) -
                                               static_cast<uint32_t>(iTimeBase));
            // With base 0, stamp 5000 and clock 905000 the difference is 900000: the record is due
            // and the base becomes 900000. Stamp 5200 at clock 905100 then gives -100, not yet
            // due.
            bDue = iDiff > 0;
            if (iDiff >= 10001)
                iTimeBase = static_cast<int>(static_cast<uint32_t>(iNow) - static_cast<uint32_t>(iStamp));
        }
        char* pPayload = cBuffer + TEXT_AREA;
        const size_t uRead = iLength > 0 ? fread(pPayload, 1, static_cast<size_t>(iLength), pFile) : 0;
        if (uRead < static_cast<size_t>(iLength) || feof(pFile)) {
            rewind(pFile);
            iTimeBase = 0;
        }
        if (!isReplayableType(iRawType)) {
            // Any other routing would feed a queue that nobody drains: the record is skipped.
            if (!bTypeRefusedLogged && sysLog()->getEnable())
                sysLog()->warning("bindataReplay", 0, "record of type %d skipped (only sentences and messages)",
                                  iRawType);
            bTypeRefusedLogged = true;
            continue;
        }
        // Counts the bytes really read, so a record cut short by the end of the file is terminated
        // right after them.
        int iOut = static_cast<int>(uRead);
        if (iRawType == RAWDATA_TYPE_SENTENCE) {
            pPayload[iOut++] = '\r';
            pPayload[iOut++] = '\n';
        }
        pPayload[iOut] = '\0';
        // Set before each delivery, because one file can mix sentences and messages.
        setRawDataType(static_cast<RAWDATA_TYPE>(iRawType));
        if (uRead > 0)
            rxPackageProc(QByteArray(pPayload, iOut), false);
        // A timed message record that is not due yet ends the step: the file plays in time.
        if (iRawType == RAWDATA_TYPE_MESSAGE && !bDue)
            return false;
    }
    // The record limit was reached with data left; the next step goes on from this file position.
    return false;
}

} // namespace COMM
