/*
 * Runs the communication stack against a simulated transponder over a link in the current
 * directory, and counts what the stack reports. start() brings up the simulator, then the manager,
 * and has to succeed before anything is connected or sent, since the manager does not exist
 * earlier. connectAndIdentify() then turns on the tick, connects the device and waits; meanwhile
 * onTick() sends the queries that the detection lives on. The waits keep the event loop running,
 * which the timer and the queued signals need.
 */
#include "E2eRig.h"

#include "comm/CommProfile.h"
#include "sentence/FieldReaders.h"

#include <QDir>
#include <QTest>

#include <cstdio>
#include <vector>

std::string WindowSentence(const std::string& strBody)
{
    std::vector<char> vText(strBody.begin(), strBody.end());
    // Leaves eight zero bytes behind the body for the checksum that is written in place. The
    // returned string ends at the first zero.
    vText.resize(strBody.size() + 8, '\0');
    I62_Compose_CheckSum(vText.data());
    return vText.data();
}

std::string WindowEscaped(const std::string& strText)
{
    std::string strOut;
    for (char c : strText) {
        if (std::string("!$*,\\^~").find(c) != std::string::npos) {
            // Room for '^', two hex digits and the zero: ',' becomes "^2C". The '^' is escaped as
            // well, so an original one cannot be mistaken for an escape.
            char cBuf[4];
            std::snprintf(cBuf, sizeof cBuf, "^%02X", static_cast<unsigned char>(c));
            strOut += cBuf;
        } else {
            strOut += c;
        }
    }
    return strOut;
}

CE2eRig::CE2eRig(const Sim::SSimOptions& oOptions)
{
    Sim::SSimOptions o = oOptions;
    strLink = QDir::currentPath().toStdString() + "/ttyVELTA0";
    o.strLinkPath = strLink;
    poSim.reset(new Sim::CSimTransponder(o));
    oTick.setInterval(1000);
    connect(&oTick, &QTimer::timeout, this, &CE2eRig::onTick);
}

CE2eRig::~CE2eRig()
{
    oTick.stop();
    poManage.reset(); // the worker lets go of the link before the pty goes
    poSim.reset();
}

bool CE2eRig::start()
{
    if (!poSim->start()) return false;
    poManage.reset(new CCommSpacesManage);
    connect(poManage.get(), &CCommSpaces::signalCommConntReady, this, [this] { bReady = true; }, Qt::QueuedConnection);
    connect(poManage.get(), &CCommSpaces::signalCommDataDeleted, this, [this] { ++iDeleted; }, Qt::QueuedConnection);
    connect(poManage.get(), &CCommSpaces::signalCommDataSaved, this, [this] { ++iSaved; }, Qt::QueuedConnection);
    // A direct connection runs this in the thread that emits the signal; the queued ones run in
    // the rig's own thread.
    connect(&handle(), &CAisSentenceHandle::signalFillAisTargetData, this, [this](uint) { ++iTargetFills; },
            Qt::DirectConnection);
    connect(&handle(), &CSensorSentenceHandle::signalRxLogMsg, this,
            [this](int, QString strText) { lstLogTexts << strText; }, Qt::QueuedConnection);
    connect(&device(), &CDeviceComm::signalRxLogMsg, this, [this](int, QString strText) { lstLogTexts << strText; },
            Qt::QueuedConnection);
    if (!poManage->initCommSpaceTh()) return false;
    return QTest::qWaitFor([this] { return bReady; }, 5000);
}

COMM::SCommConntProfile CE2eRig::profile() const
{
    COMM::SCommConntProfile oProfile;
    oProfile.oSetting = COMM::BuildConntSetting(COMM::SENSOR_DEVICE_DEFAULT, L"AIS Virtual Com",
                                                COMM::PRIMARY_POS_DEV_AUTO, true);
    oProfile.eCommType = COMM::COMM_TYPE_SERIAL;
    oProfile.oSerial = COMM::BuildSerialConfig(strLink.c_str(), 2);
    return oProfile;
}

bool CE2eRig::connectDevice()
{
    COMM::SCommConntProfile oProfile = profile();
    llLastQuery = -1;
    return poManage->connectDeviceComm(oProfile);
}

bool CE2eRig::sendSentence(const std::string& strBody)
{
    const std::string strText = WindowSentence(strBody);
    return poManage->sendCommand(strText.c_str(), static_cast<int>(strText.size()));
}

bool CE2eRig::sendFullQuery()
{
    bool bAll = true;
    // The send stands before "&& bAll", so the remaining sentences still go out after one has
    // failed.
    for (const char* pBody : {"$PZEK,Q,CFG,8117,,,", "$PZEK,Q,CFG,108,,,", "$PZEK,Q,CFG,183,,,", "$PTST,,,,,16"})
        bAll = sendSentence(pBody) && bAll;
    return bAll;
}

void CE2eRig::setDetectionTick(bool bOn)
{
    if (bOn) oTick.start();
    else oTick.stop();
}

void CE2eRig::onTick()
{
    if (handle().getDevDetectState() != COMM_KELV_DEV_DETECTING) return;
    if (!oClock.isValid()) oClock.start();
    const qint64 llNow = oClock.elapsed();
    // At least five seconds lie between two full queries; -1 means none was sent since connecting.
    // A failed send does not move the time, so the next tick tries again.
    if (llLastQuery >= 0 && llNow - llLastQuery < 5000) return;
    if (sendFullQuery()) {
        llLastQuery = llNow;
        ++iFullQueries;
    }
}

bool CE2eRig::connectAndIdentify(int iTimeoutMs)
{
    setDetectionTick(true);
    if (!connectDevice()) return false;
    return QTest::qWaitFor([this] { return handle().getDevDetectState() == COMM_KELV_DEV_IDENTIFIED; }, iTimeoutMs);
}
