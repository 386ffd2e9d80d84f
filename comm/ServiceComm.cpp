#include "comm/ServiceComm.h"

#include "foundation/PortalClock.h"
#include "foundation/SysDebug.h"

#include <QMutexLocker>
#include <QTimer>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <utility>

namespace COMM {

namespace {
// Seconds on the monotonic clock: loss and receive marks must not move when the system
// clock is set.
time_t NowSeconds() { return static_cast<time_t>(Portal::Time::Clock() / 1000); }
} // namespace

CServiceComm::CServiceComm(SConntSetting oSetting, RAWDATA_TYPE eType)
    : QObject(nullptr), eRawDataType(eType), oConntSetting(oSetting)
{
    poRawDataHandle = new CRawDataHandle();
    bEnable.store(true);
    tLostTime = NowSeconds();
    tRxTime = tLostTime;
    llRxClock = 0;
    timerSetup(true);
}

CServiceComm::~CServiceComm()
{
    timerSetup(false);
    disconnect();
    delete poRawDataHandle;
    poRawDataHandle = nullptr;
    clearTxPackage();
}

void CServiceComm::connectSetup() {}

bool CServiceComm::isConnected() { return true; }

bool CServiceComm::commTxPackageSender(STxPackage) { return false; }

long long CServiceComm::clockMs() const { return Portal::Time::Clock(); }

SCommConntProfile CServiceComm::baseProfile() const
{
    SCommConntProfile oProfile;
    oProfile.oSetting = oConntSetting;
    oProfile.eCommType = eCommType;
    oProfile.oDebug = oDebugConfig;
    return oProfile;
}

void CServiceComm::timerSetup(bool bOn)
{
    if (bOn) {
        if (poTxTimer)
            return;
        poTxTimer = new QTimer();
        poTxTimer->setInterval(TX_TIMER_MS);
        connect(poTxTimer, &QTimer::timeout, this, &CServiceComm::onTxDataTimer);
        poTxTimer->start();
        return;
    }
    if (!poTxTimer)
        return;
    poTxTimer->stop();
    poTxTimer->disconnect();
    delete poTxTimer;
    poTxTimer = nullptr;
}

void CServiceComm::appendTxPackageToQ(STxPackage oPkg)
{
    if (!bEnable.load())
        return;
    if (oPkg.iLen < 0 || oPkg.iLen > TX_DATA_SIZE) {
        if (sysLog()->getEnable())
            sysLog()->warning("appendTxPackageToQ", 0, "package of %d bytes dropped", oPkg.iLen);
        return;
    }
    QMutexLocker oLock(&oMutex);
    qTxPackages.push_back(oPkg);
}

void CServiceComm::clearTxPackage()
{
    QMutexLocker oLock(&oMutex);
    qTxPackages.clear();
}

// Packages leave in the order they were queued. Once one is held in a tick (reply wait or
// interval), every later package of the tick is held too, and the held ones go back to the
// front of the link's queue in their order, ahead of anything appended meanwhile.
void CServiceComm::onTxDataTimer()
{
    releaseQuietCr();
    std::deque<STxPackage> qLocal;
    {
        QMutexLocker oLock(&oMutex);
        if (bWithdrawPending) {
            oRespWait = SResponseInform();
            oRespCarry.clear();
            bWithdrawPending = false;
            strWithdrawPrefix.clear();
        }
        if (qTxPackages.empty())
            return;
        qLocal.swap(qTxPackages);
    }
    const bool bDump = (oDebugConfig.iDebugMsgOut & DEBUG_OUT_TX_PACKAGE) != 0;
    std::deque<STxPackage> qHeld;
    while (!qLocal.empty()) {
        STxPackage oPkg = qLocal.front();
        qLocal.pop_front();
        TX_DECISION eDecision = TX_HOLD;
        if (qHeld.empty())
            eDecision = checkTxPkg(&oPkg, qLocal.empty() ? nullptr : &qLocal.front(), false);
        if (eDecision == TX_SEND)
            sendPackage(oPkg, bDump);
        else if (eDecision == TX_HOLD && bEnable.load())
            qHeld.push_back(oPkg);
    }
    if (qHeld.empty())
        return;
    QMutexLocker oLock(&oMutex);
    if (bWithdrawPending)
        eraseTxPackagesWithPrefix(&qHeld, strWithdrawPrefix);
    qTxPackages.insert(qTxPackages.begin(), qHeld.begin(), qHeld.end());
}

// A sentence line that ended in a CR at the end of a chunk is held for a possible LF; once
// the link has been quiet for a moment the CR ends it, and the line is announced like a
// received one.
//
// A message road cuts its lines above this layer: there the quiet time is marked by an empty
// entry in the message queue, announced like a chunk, after a chunk that ended in CR. A
// receiver that holds such a CR ends its line when it takes the empty entry.
void CServiceComm::releaseQuietCr()
{
    QMutexLocker oLock(&oMutex);
    const RAWDATA_TYPE eType = eRawDataType.load();
    const long long llNow = clockMs();
    if (eType == RAWDATA_TYPE_SENTENCE) {
        bRxEndsInCr = false;
        if (poRawDataHandle->releaseHeldCr(llNow))
            emit signalRxSentence(this, static_cast<char>(eCommType));
        return;
    }
    if (!bRxEndsInCr || llNow - llRxCrClock < CLineCutter::kCrQuietMs)
        return;
    bRxEndsInCr = false;
    if (eType == RAWDATA_TYPE_NET_MESSAGE || eType == RAWDATA_TYPE_MESSAGE || eType == RAWDATA_TYPE_WIFI_MESSAGE) {
        poRawDataHandle->appendMsgToQ(QByteArray());
        emit signalRxMessage(this, static_cast<char>(eCommType));
    }
}

void CServiceComm::sendPackage(const STxPackage& oPkg, bool bDump)
{
    {
        QMutexLocker oLock(&oMutex);
        const bool bSent = commTxPackageSender(oPkg);
        // A package that did not leave cannot be answered: no reply wait for it.
        if (bSent && oPkg.oResponse.iTimeout > 0) {
            oRespWait.llStart = clockMs();
            oRespWait.iTimeout = oPkg.oResponse.iTimeout;
            memcpy(oRespWait.cKeyword, oPkg.oResponse.cKeyword, KEYWORD_SIZE);
            oRespWait.cKeyword[KEYWORD_SIZE - 1] = '\0';
            memcpy(oRespWait.cRefusal, oPkg.oResponse.cRefusal, KEYWORD_SIZE);
            oRespWait.cRefusal[KEYWORD_SIZE - 1] = '\0';
            // Only what arrives after the send can answer it.
            oRespCarry.clear();
        }
        if (bDump)
            printMsg(oPkg.cData, oPkg.iLen, bSent ? "send" : "failed to send");
    }
    llTxClock = clockMs();
}

CServiceComm::TX_DECISION CServiceComm::checkTxPkg(STxPackage* poPkg, const STxPackage* poNext,
                                                   bool bSkipBeforeLast)
{
    const long long llNow = clockMs();
    bool bWaiting = false;
    if (oRespWait.iTimeout > 0) {
        if (llNow - oRespWait.llStart > oRespWait.iTimeout)
            oRespWait = SResponseInform();
        else
            bWaiting = true;
    }
    if (!bWaiting && llNow - llTxClock >= poPkg->iInterval) {
        if (bSkipBeforeLast && poNext && poNext->bLastOfRun)
            return TX_DROP;
        if (poPkg->bUnique) {
            // Equal means the same length and the same bytes: a package that is only the
            // start of the last one is a different package.
            const int iLen = poPkg->iLen;
            if (iLen <= 0 || (iLen == oLastTxPackage.iLen &&
                              memcmp(poPkg->cData, oLastTxPackage.cData, static_cast<size_t>(iLen)) == 0))
                return TX_DROP;
        }
        oLastTxPackage = *poPkg;
        return TX_SEND;
    }
    return bEnable.load() ? TX_HOLD : TX_DROP;
}

void CServiceComm::rxPackageProc(QByteArray oData, bool bNoSignal)
{
    QMutexLocker oLock(&oMutex);
    updateRxTime();
    if (oData.isEmpty())
        return;
    bRxEndsInCr = oData.endsWith('\r');
    llRxCrClock = clockMs();
    if (oRespWait.iTimeout > 0)
        matchAwaitedKeyword(oData);
    // One reading of the routing per chunk: a receiver may switch it while we emit.
    const RAWDATA_TYPE eType = eRawDataType.load();
    routeRxData(oData, eType);
    if (!bNoSignal)
        rawDataDistribution(eType);
}

void CServiceComm::rxCutLinesProc(const QByteArray& oRaw, std::vector<std::string> vecLines)
{
    const RAWDATA_TYPE eType = eRawDataType.load();
    if (eType != RAWDATA_TYPE_SENTENCE) {
        rxPackageProc(oRaw, false);
        return;
    }
    QMutexLocker oLock(&oMutex);
    updateRxTime();
    if (oRaw.isEmpty() && vecLines.empty())
        return;
    if (!oRaw.isEmpty()) {
        if (oRespWait.iTimeout > 0)
            matchAwaitedKeyword(oRaw);
        poRawDataHandle->appendLogMsgToQ(oRaw);
    }
    for (std::string& strLine : vecLines)
        poRawDataHandle->appendSentToQ(std::move(strLine));
    rawDataDistribution(eType);
}

void CServiceComm::announceRx()
{
    QMutexLocker oLock(&oMutex);
    rawDataDistribution(eRawDataType.load());
}

// The keyword may arrive split over chunks (a device that writes a few bytes at a time):
// it is looked for in the chunk behind the end of the text received since the send, as
// much of that end as could begin the keyword.
void CServiceComm::matchAwaitedKeyword(const QByteArray& oData)
{
    const QByteArray oKey(oRespWait.cKeyword, static_cast<int>(strnlen(oRespWait.cKeyword, KEYWORD_SIZE)));
    if (oKey.isEmpty()) {
        oRespWait = SResponseInform();
        oRespCarry.clear();
        return;
    }
    const QByteArray oRefusal(oRespWait.cRefusal, static_cast<int>(strnlen(oRespWait.cRefusal, KEYWORD_SIZE)));
    const QByteArray oSeen = oRespCarry + oData;
    if (oSeen.contains(oKey) || (!oRefusal.isEmpty() && oSeen.contains(oRefusal))) {
        oRespWait = SResponseInform();
        oRespCarry.clear();
        return;
    }
    oRespCarry = oSeen.right(std::max(oKey.size(), oRefusal.size()) - 1);
}

void CServiceComm::routeRxData(const QByteArray& oData, RAWDATA_TYPE eType)
{
    switch (eType) {
    case RAWDATA_TYPE_NET_MESSAGE:
    case RAWDATA_TYPE_MESSAGE:
    case RAWDATA_TYPE_WIFI_MESSAGE:
        poRawDataHandle->appendLogMsgToQ(oData);
        poRawDataHandle->appendMsgToQ(oData);
        break;
    case RAWDATA_TYPE_SENTENCE:
        poRawDataHandle->appendLogMsgToQ(oData);
        poRawDataHandle->appendStrToBuf(oData.constData(), clockMs());
        break;
    case RAWDATA_TYPE_BINARY:
        if (bEnable.load())
            poRawDataHandle->appendBinDataToQ(oData);
        break;
    case RAWDATA_TYPE_COMMAND:
        if (bEnable.load()) {
            poRawDataHandle->appendCmdDataToQ(oData);
            if (oDebugConfig.iDebugMsgOut & DEBUG_OUT_RX_COMMAND)
                printMsg(oData.constData(), oData.size(), "receive");
        }
        break;
    default:
        break;
    }
}

void CServiceComm::rawDataDistribution(RAWDATA_TYPE eType)
{
    const char cType = static_cast<char>(eCommType);
    switch (eType) {
    case RAWDATA_TYPE_NET_MESSAGE:
    case RAWDATA_TYPE_MESSAGE:
    case RAWDATA_TYPE_WIFI_MESSAGE:
        emit signalRxMessage(this, cType);
        break;
    case RAWDATA_TYPE_SENTENCE:
        poRawDataHandle->retrieveSentence();
        emit signalRxSentence(this, cType);
        break;
    case RAWDATA_TYPE_BINARY:
        if (bEnable.load())
            emit signalRxBinData(this);
        break;
    case RAWDATA_TYPE_COMMAND:
        if (bEnable.load())
            emit signalRxCmdData(this);
        break;
    default:
        break;
    }
}

void CServiceComm::updateForConnected()
{
    bConnected.store(true);
    tLostTime = NowSeconds();
    updateRxTime();
    connectSetup();
}

void CServiceComm::updateForDisconnected() { bConnected.store(false); }

void CServiceComm::updateLostTime() { tLostTime = NowSeconds(); }

void CServiceComm::updateRxTime()
{
    tRxTime = NowSeconds();
    llRxClock = Portal::Time::Clock();
}

void CServiceComm::updateRxDataSize(int iSize)
{
    if (iSize == -1)
        iRxDataSize = 0;
    else
        iRxDataSize += iSize;
}

bool CServiceComm::checkFaildTimeOut(long long llLimit)
{
    const time_t tNow = NowSeconds();
    if (std::llabs(static_cast<long long>(tNow - tLostTime)) > llLimit)
        return true;
    return std::llabs(static_cast<long long>(tNow - tRxTime)) > llLimit;
}

bool CServiceComm::isTxRequest()
{
    QMutexLocker oLock(&oMutex);
    return !qTxPackages.empty();
}

int CServiceComm::txPackageCount()
{
    QMutexLocker oLock(&oMutex);
    return static_cast<int>(qTxPackages.size());
}

void CServiceComm::swapTxPackages(std::deque<STxPackage>* poQueue)
{
    if (!poQueue)
        return;
    QMutexLocker oLock(&oMutex);
    qTxPackages.swap(*poQueue);
}

void CServiceComm::withdrawTxPackages(const std::string& strPrefix)
{
    QMutexLocker oLock(&oMutex);
    eraseTxPackagesWithPrefix(&qTxPackages, strPrefix);
    bWithdrawPending = true;
    strWithdrawPrefix = strPrefix;
}

void CServiceComm::eraseTxPackagesWithPrefix(std::deque<STxPackage>* poQueue, const std::string& strPrefix)
{
    const size_t uLen = strPrefix.size();
    poQueue->erase(std::remove_if(poQueue->begin(), poQueue->end(),
                                  [&](const STxPackage& oPkg) {
                                      return oPkg.iLen >= static_cast<int>(uLen) &&
                                             std::memcmp(oPkg.cData, strPrefix.data(), uLen) == 0;
                                  }),
                   poQueue->end());
}

bool CServiceComm::frontPackageDue(const STxPackage& oPkg)
{
    return clockMs() - oPkg.llStamp >= oPkg.iInterval;
}

bool CServiceComm::queueNextTxPackage(STxPackage* poOut, bool bPop)
{
    QMutexLocker oLock(&oMutex);
    if (qTxPackages.empty())
        return false;
    if (poOut)
        *poOut = qTxPackages.front();
    if (bPop && frontPackageDue(qTxPackages.front()))
        qTxPackages.pop_front();
    return true;
}

bool CServiceComm::queueSerialPackageLast(STxPackage* poOut)
{
    QMutexLocker oLock(&oMutex);
    if (qTxPackages.empty() || !qTxPackages.front().bLastOfRun)
        return true;
    while (qTxPackages.front().bLastOfRun && qTxPackages.size() > 1) {
        if (poOut)
            *poOut = qTxPackages.front();
        if (!frontPackageDue(qTxPackages.front()))
            return true;
        qTxPackages.pop_front();
    }
    return !(qTxPackages.size() == 1);
}

void CServiceComm::initial()
{
    CRawDataHandle* poOld = nullptr;
    {
        QMutexLocker oLock(&oMutex);
        poOld = poRawDataHandle;
        poRawDataHandle = new CRawDataHandle();
    }
    delete poOld;
    bEnable.store(true);
    tLostTime = NowSeconds();
    tRxTime = tLostTime;
    llRxClock = 0;
}

void CServiceComm::setLogTextFilter(LogTextFilter fnFilter)
{
    QMutexLocker oLock(&oFilterMutex);
    fnLogTextFilter = std::move(fnFilter);
}

void CServiceComm::printMsg(const char* pData, int iLen, std::string strTag)
{
    if (!pData || !sysLog()->getEnable())
        return;
    const size_t uLen = static_cast<size_t>(iLen > 0 ? iLen : 0);
    std::string strBytes(pData, oDebugConfig.bTextOut ? strnlen(pData, uLen) : uLen);
    LogTextFilter fnFilter;
    {
        QMutexLocker oLock(&oFilterMutex);
        fnFilter = fnLogTextFilter;
    }
    // Filtered before formatting: the hexadecimal form would show the same bytes.
    if (fnFilter)
        strBytes = fnFilter(strBytes);
    std::string strText;
    if (oDebugConfig.bTextOut) {
        strText = strBytes.c_str();
    } else {
        char cHex[4];
        for (const char c : strBytes) {
            snprintf(cHex, sizeof(cHex), "%02X ", static_cast<unsigned char>(c));
            strText += cHex;
        }
    }
    sysLog()->information("printMsg", 0, "%s %s", strTag.c_str(), strText.c_str());
}

} // namespace COMM
