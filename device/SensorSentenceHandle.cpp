#include "device/SensorSentenceHandle.h"

#include "device/WiFiKeyMasker.h"
#include "foundation/SysDebug.h"
#include "sensor/SensorCodes.h"
#include "sentence/AisMailboxes.h"
#include "sentence/ByteScan.h"
#include "sentence/CpaTcpa.h"
#include "sentence/GlobalRecords.h"
#include "sentence/LibraryClock.h"
#include "sentence/LibraryLock.h"
#include "sentence/OwnShipSensor.h"
#include "sentence/SentenceDispatch.h"
#include "sentence/StationTable.h"

#include <QMutexLocker>

#include <cstring>
#include <mutex>

namespace {

// Zeros after the line in the work area: a line ending made whole adds two characters, and
// the library reads the terminator and three characters of headroom after it (it appends
// "*FF" to a line without a checksum).
constexpr size_t kParseHeadroom = 8;
// Work area of one parse: the longest handled line and its headroom.
constexpr size_t kParseBuffer = CSensorSentenceHandle::kMaxLine + kParseHeadroom;

// No comma among the first six characters (the start character and a five-character address).
bool noCommaInAddress(const char* pSentence)
{
    bool bComma = false;
    for (int i = 0; i < 6; ++i)
        bComma |= pSentence[i] == ',';
    return !bComma;
}

void runCodecInitials()
{
    MsgCodecInitial();
    AisMessageInitial();
    AisBinMsgCodecInitial();
    ShipInitial();
    CpaInitial();
}

} // namespace

CSensorSentenceHandle::CSensorSentenceHandle(QObject* parent)
    : QObject(parent), bCheckSumErrorFlag(false)
{
    tLastErrorCheck = time(nullptr);
    tLastSecond = tLastErrorCheck;
    std::lock_guard<std::mutex> oLock(I62_LibraryLock());
    runCodecInitials();
}

CSensorSentenceHandle::~CSensorSentenceHandle()
{
    const QByteArray oName = objectName().toLocal8Bit();
    if (sysLog()->getEnable())
        sysLog()->leave("~CSensorSentenceHandle", 0, "Name:%s", oName.constData());
    disconnect();
    clearQueueData();
    if (sysLog()->getEnable())
        sysLog()->leave("~CSensorSentenceHandle", 0, "Name:%s End", oName.constData());
}

time_t CSensorSentenceHandle::nowSeconds() const
{
    return time(nullptr);
}

void CSensorSentenceHandle::sentenceProc(COMM::CServiceComm* poComm, COMM::COMM_TYPE eCommType)
{
    if (!poComm || !poComm->getEnable() || !poComm->getRawDataHandle())
        return;
    CRawDataHandle* poRaw = poComm->getRawDataHandle();
    const COMM::CONNECT_COMM_DATA oConnect{poComm, static_cast<int>(eCommType)};

    std::string strLog;
    QByteArray oChunk;
    while (poRaw->queueNextLogMsg(&oChunk))
        strLog.append(oChunk.constData(), qstrnlen(oChunk.constData(), oChunk.size()));
    const std::string strShown = fnLogTextMasker ? fnLogTextMasker(strLog) : logMasker.feed(strLog);
    if (!strShown.empty()) {
        emit signalRxLogMsg(oConnect.iCommType, QString::fromLatin1(strShown.data(), static_cast<int>(strShown.size())));
    }

    std::string strLine;
    // A link disabled meanwhile (a disconnect) delivers no further line.
    while (poComm->getEnable() && poRaw->queueNextSentence(&strLine))
        lineProc(oConnect, strLine);
}

void CSensorSentenceHandle::lineProc(const COMM::CONNECT_COMM_DATA& oConnect, const std::string& strLine)
{
    if (strLine.empty() || strLine.size() > kMaxLine) {
        if (!strLine.empty() && sysLog()->getEnable())
            sysLog()->warning("sentenceProc", 0, "line of %d characters dropped", static_cast<int>(strLine.size()));
        return;
    }
    SENSOR_SENTENCE_PACKAGE package;
    package.connectData = oConnect;
    // Everything reads the package as a string: nothing past its terminator is cleared.
    // A NUL inside the line ends it, for the hooks and for the library.
    const size_t uLen = I62Scan::copyFindingNul(package.cSentence, strLine.data(), strLine.size());
    package.cSentence[strLine.size()] = '\0';
    const std::string_view oLine(strLine.data(), uLen);
    if (sensorSentenceProc(package, oLine))
        return;
    if (package.cSentence[0] != '$' && package.cSentence[0] != '!')
        return;
    if (strLine.size() > kMaxParsedLine)
        return;
    parsePackage(package, oLine);
}

void CSensorSentenceHandle::getI62DataFormatter(const char* pSentence, char* pFormatter)
{
    if (!pFormatter)
        return;
    std::memset(pFormatter, 0, 4);
    if (pSentence)
        formatterOf(pSentence, std::strlen(pSentence), pFormatter);
}

inline void CSensorSentenceHandle::formatterOf(const char* pSentence, size_t uLen, char* pFormatter)
{
    // The usual line ("!AIVDM,", "$GPGGA,"): its first comma right after a five-character address.
    if (uLen > 6 && pSentence[6] == ',' && pSentence[1] != 'P' && pSentence[5] != 'Q'
        && noCommaInAddress(pSentence)) {
        std::memcpy(pFormatter, pSentence + 3, 3);
        return;
    }
    otherFormatterOf(pSentence, uLen, pFormatter);
}

void CSensorSentenceHandle::otherFormatterOf(const char* pSentence, size_t uLen, char* pFormatter)
{
    const char* pComma = static_cast<const char*>(std::memchr(pSentence, ',', uLen));
    const size_t uComma = pComma ? static_cast<size_t>(pComma - pSentence) : uLen;
    // Copies the three characters at uFrom when they lie inside the line.
    auto takeThree = [&](size_t uFrom) {
        if (uFrom + 3 <= uLen)
            std::memcpy(pFormatter, pSentence + uFrom, 3);
    };
    if (uLen > 1 && pSentence[1] == 'P') {
        if (uComma >= 4)
            takeThree(uComma - 3);
        if (std::strcmp(pFormatter, "ZEK") == 0) {
            std::memset(pFormatter, 0, 4);
            takeThree(8);
        }
    } else if (uComma >= 1 && pSentence[uComma - 1] == 'Q') {
        pFormatter[0] = 'Q';
    } else {
        takeThree(3);
    }
}

int CSensorSentenceHandle::obtainI62ListenerType(int iType)
{
    using namespace SensorScope;
    switch (iType) {
    case I62_TYPE_GGA:
    case I62_TYPE_GLL:
    case I62_TYPE_RMC: return SENSOR_I62_LISTENER_POSITION;
    case I62_TYPE_GBS:
    case I62_TYPE_ZDA: return SENSOR_I62_LISTENER_GBS_ZDA;
    case I62_TYPE_GSA: return SENSOR_I62_LISTENER_GSA;
    case I62_TYPE_GSV: return SENSOR_I62_LISTENER_GSV;
    case I62_TYPE_HDT: return SENSOR_I62_LISTENER_HDT;
    case I62_TYPE_HDM: return SENSOR_I62_LISTENER_HDM;
    case I62_TYPE_VDM: return SENSOR_I62_LISTENER_VDM;
    case I62_TYPE_VDO: return SENSOR_I62_LISTENER_VDO;
    default: return SENSOR_I62_LISTENER_NONE;
    }
}

inline void CSensorSentenceHandle::groupTypeOf(const char* pFormatter, int* piGroup, int* piType)
{
    // Compared character by character: the formatter was just written so.
    if (!bLastKnown || pFormatter[0] != cLastFormatter[0] || pFormatter[1] != cLastFormatter[1]
        || pFormatter[2] != cLastFormatter[2] || pFormatter[3] != cLastFormatter[3]) {
        I62_GetGroupType(&iLastGroup, &iLastType, pFormatter);
        std::memcpy(cLastFormatter, pFormatter, sizeof(cLastFormatter));
        bLastKnown = true;
    }
    *piGroup = iLastGroup;
    *piType = iLastType;
}

void CSensorSentenceHandle::i62ParserProc(SENSOR_SENTENCE_PACKAGE& package)
{
    parsePackage(package, std::string_view(package.cSentence, strnlen(package.cSentence, sizeof(package.cSentence) - 1)));
}

void CSensorSentenceHandle::parsePackage(SENSOR_SENTENCE_PACKAGE& package, std::string_view oLine)
{
    const char* pLine = oLine.data();
    const size_t uLen = oLine.size();
    // Most lines come with their CR LF: only the others need the line ending made whole.
    const bool bWholeEnding = uLen >= 2 && pLine[uLen - 2] == '\r' && pLine[uLen - 1] == '\n';
    // The library sees zeros after the line, as far as its headroom reaches; nothing reads
    // further.
    char cWork[kParseBuffer];
    std::memcpy(cWork, pLine, uLen);
    std::memset(cWork + uLen, 0, kParseHeadroom);
    const size_t uWorkLen =
        bWholeEnding ? uLen : static_cast<size_t>(CRawDataHandle::reComposeCRLF(cWork, static_cast<int>(uLen)));

    std::lock_guard<std::mutex> oLock(I62_LibraryLock());
    // Entries 2 and 3 are never filled: entries 0 and 1 start blank, so a decoded own
    // VDO lands in entry 0 and a VDM in entry 1.
    NoStation = 1;
    ShipData[0] = ShipData[2];
    ShipData[1] = ShipData[3];

    char cFormatter[4] = {};
    // A whole line is the same where it came from.
    formatterOf(bWholeEnding ? pLine : cWork, uWorkLen, cFormatter);
    int iGroup = I62_GROUP_UNKNOWN;
    int iType = I62_TYPE_UNKNOWN;
    groupTypeOf(cFormatter, &iGroup, &iType);

    T1msTimerEvent();
    const time_t tNow = nowSeconds();
    I61162_Data_Structure oSentence;   // Parser clears it first
    const int iResult = Parser(cWork, &oSentence);
    // On I62_PARSE_AIS_DECODE_ERROR the library has already dropped the message; the
    // assembly store and the station table stay as they are.
    if (iResult == I62_PARSE_CHECKSUM_ERROR)
        appendCheckSumErrorToQ(package);

    if (tNow > tLastSecond) {
        tLastSecond = tNow;
        if (iResult == I62_PARSE_OK)
            UpdataShipSensorData();
    }
    if (tLastSecond - tLastErrorCheck >= 30) {
        tLastErrorCheck = tNow;
        const size_t uErrors = checkSumErrorCount();
        if (uErrors >= 3) {
            bCheckSumErrorFlag = true;
        } else if (uErrors > 0) {
            std::queue<SETENCE_CHECKSUM_ERROR_INFO> qEmpty;
            swapCheckSumErrorQ(&qEmpty);
        }
    }
    if (iResult != I62_PARSE_OK)
        return;

    const int iListener = obtainI62ListenerType(iType);
    i62DecoderProc(package.connectData, iGroup, iType, iListener);
    sensorAisListener(package.cSentence, iListener, oSentence.data.encap.channel);
}

void CSensorSentenceHandle::i62DecoderProc(COMM::CONNECT_COMM_DATA& oConnect, int iGroup, int iType, int iListener)
{
    using namespace SensorScope;
    int iRole = COMM::PRIMARY_POS_DEV_AUTO;
    int iCommType = oConnect.iCommType;
    if (oConnect.poComm) {
        iRole = oConnect.poComm->getConntSetting().ePrimaryPosDev;
        iCommType = oConnect.poComm->getCommType();
    }
    const bool bSecondary = (iRole == COMM::PRIMARY_POS_DEV_SECONDARY);
    switch (iGroup) {
    case I62_GROUP_AIS:
        if (iListener == SENSOR_I62_LISTENER_VDO)
            emit signalFillAisOwnData(bSecondary ? SENSOR_I62_LISTENER_VDO_NO_POS : SENSOR_I62_LISTENER_VDO);
        else if (iListener == SENSOR_I62_LISTENER_VDM)
            emit signalFillAisTargetData(static_cast<uint>(ShipData[1].mmsi));
        break;
    case I62_GROUP_SENSOR:
        emit signalFillAisOwnData(iListener);
        break;
    case I62_GROUP_GPS:
        if (bSecondary)
            break;
        if (iListener == SENSOR_I62_LISTENER_POSITION)
            emit signalFillAisOwnData(SENSOR_I62_LISTENER_GSA);
        emit signalFillGpsData(iListener, iType, iType != I62_TYPE_ZDA, iCommType == COMM::COMM_TYPE_LOG);
        break;
    default:
        break;
    }
}

void CSensorSentenceHandle::appendCheckSumErrorToQ(SENSOR_SENTENCE_PACKAGE& package)
{
    SETENCE_CHECKSUM_ERROR_INFO oInfo;
    std::memset(&oInfo, 0, sizeof(oInfo));
    oInfo.tTime = nowSeconds();
    if (package.connectData.poComm)
        std::memcpy(oInfo.wcDevName, package.connectData.poComm->getConntSetting().wcDevName, sizeof(oInfo.wcDevName));
    oInfo.wcDevName[31] = L'\0';
    std::memcpy(oInfo.cSentence, package.cSentence, strnlen(package.cSentence, sizeof(package.cSentence) - 1));
    QMutexLocker oLock(&queueMutex);
    // Nothing consumes the queue in this system: keep the newest entries only.
    while (checkSumErrorQ.size() >= kMaxCheckSumErrors)
        checkSumErrorQ.pop();
    checkSumErrorQ.push(oInfo);
}

void CSensorSentenceHandle::swapCheckSumErrorQ(std::queue<SETENCE_CHECKSUM_ERROR_INFO>* poQueue)
{
    if (!poQueue)
        return;
    QMutexLocker oLock(&queueMutex);
    checkSumErrorQ.swap(*poQueue);
}

void CSensorSentenceHandle::clearQueueData()
{
    QMutexLocker oLock(&queueMutex);
    std::queue<SETENCE_CHECKSUM_ERROR_INFO>().swap(checkSumErrorQ);
}

size_t CSensorSentenceHandle::checkSumErrorCount()
{
    QMutexLocker oLock(&queueMutex);
    return checkSumErrorQ.size();
}

void CSensorSentenceHandle::resetI62Data()
{
    std::lock_guard<std::mutex> oLock(I62_LibraryLock());
    AisMessageInitial();
    AisBinMsgCodecInitial();
    MsgCodecInitial();
    ShipInitial();
    CpaInitial();
}

bool CSensorSentenceHandle::sensorSentenceProc(SENSOR_SENTENCE_PACKAGE&, std::string_view)
{
    return false;
}

void CSensorSentenceHandle::sensorAisListener(const char*, int, char)
{
}
