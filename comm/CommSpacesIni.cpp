// The link list file "comm.ini": reading, checking and writing its groups.

#include "comm/CommData.h"
#include "comm/CommSpaces.h"
#include "comm/ServiceComm.h"
#include "foundation/SysDebug.h"

#include <QSettings>

#include <string>

namespace {

// Loads the saved links from an INI file into live connections at start and writes the current
// links back to it. Reading goes group by group: the values become a profile, the profile is
// range-checked, and only then is a link created and enabled from it. Writing walks the link list
// and stores one numbered group per link plus the total, which bounds the next read. Both
// directions build their keys from the same group prefix, so "/Connect2/" with "Parm1" gives
// "/Connect2/Parm1", and a key changed on one side must change on the other.
QString key(const QString& strGroup, const char* pName) { return strGroup + QLatin1String(pName); }

} // namespace

void CCommSpaces::readCommConnect()
{
    // The path is plain concatenation, so a non-empty strEnvPath must end with a separator.
    QSettings oSettings(strEnvPath + COMM_INI, QSettings::IniFormat);
    int iTotal = oSettings.value("/ConnectHead/Total", 0).toInt();
    if (iTotal > MAX_COMM_GROUPS) {
        // Every missing group is looked up and logged: a huge count would stall the worker.
        if (sysLog()->getEnable())
            sysLog()->warning("readCommConnect", 0, "Total=%d in %s: only the first %d groups are read", iTotal,
                              COMM_INI, MAX_COMM_GROUPS);
        iTotal = MAX_COMM_GROUPS;
    }
    // A shutdown that begins meanwhile stops the reading: end() waits for the worker.
    for (int iGroup = 1; iGroup <= iTotal && !bEnd.load(); ++iGroup) {
        // Groups count from 1, as writeCommConnect() numbers them. A Total of zero or less, or one
        // that is not a number, reads nothing.
        const QString strGroup = QString("/Connect%1/").arg(iGroup);
        const COMM::SCommConntProfile oProfile = readCommIni(&oSettings, strGroup);
        // A bad or absent group costs only itself; the groups after it are still read.
        if (!checkCommIni(oProfile, strGroup))
            continue;
        if (oProfile.oSetting.eSensorType == COMM::SENSOR_DEVICE_BINARY)
            continue;
        COMM::CServiceComm* poService = connectSensorComm(oProfile);
        if (!poService)
            continue;
        // The link is enabled first, so the signal goes out here only for one that is already up
        // by the next line.
        poService->setEnable(true);
        if (poService->isConnected())
            emit signalCommConnted(getCommData(poService));
    }
}

// Needed because readCommIni() casts raw integers to enums unchecked. Only the fields of the
// chosen link type are tested: a network port of 65535 passes and 65536 fails, while a serial
// group's port number is never looked at. The address and port name texts are not judged.
bool CCommSpaces::checkCommIni(const COMM::SCommConntProfile& oProfile, const QString& strGroup)
{
    const int iSensor = oProfile.oSetting.eSensorType;
    const int iRole = oProfile.oSetting.ePrimaryPosDev;
    const int iComm = oProfile.eCommType;
    bool bOk = iSensor >= 0 && iSensor <= 31 && iRole >= -1 && iRole <= 2 && iComm >= 0 && iComm <= 2;
    if (bOk && iComm == COMM::COMM_TYPE_NETWORK) {
        const int iSocket = oProfile.oNetwork.eSocketType;
        bOk = iSocket >= 0 && iSocket <= 3 && oProfile.oNetwork.iPort >= 0 && oProfile.oNetwork.iPort <= 65535;
    } else if (bOk && iComm == COMM::COMM_TYPE_SERIAL) {
        bOk = oProfile.oSerial.iBaudIndex >= 0 && oProfile.oSerial.iBaudIndex < COMM::BAUD_INDEX_COUNT;
    }
    if (!bOk && sysLog()->getEnable())
        sysLog()->warning("readCommConnect", 0, "Read the %s is failed.", strGroup.toLatin1().constData());
    return bOk;
}

// Defaults stand in for missing keys only; text that is not a number converts to 0. A null
// poSettings gives back an untouched profile.
COMM::SCommConntProfile CCommSpaces::readCommIni(QSettings* poSettings, QString strGroup)
{
    COMM::SCommConntProfile oProfile;
    if (!poSettings)
        return oProfile;
    const int iSensor = poSettings->value(key(strGroup, "SensorType"), 0).toInt();
    const std::wstring strName = poSettings->value(key(strGroup, "DevName"), QString()).toString().toStdWString();
    const int iRole = poSettings->value(key(strGroup, "DevPrimaryPos"), 2).toInt();
    const bool bActive = poSettings->value(key(strGroup, "Active"), false).toBool();
    oProfile.oSetting = COMM::BuildConntSetting(static_cast<COMM::SENSOR_DEVICE_T>(iSensor), strName.c_str(),
                                                static_cast<COMM::PRIMARY_POS_DEV>(iRole), bActive);
    // A missing CommType becomes -1, which checkCommIni() rejects, so an absent group never turns
    // into a link.
    oProfile.eCommType = static_cast<COMM::COMM_TYPE>(poSettings->value(key(strGroup, "CommType"), -1).toInt());
    // Parm1 to Parm3 change meaning with the type: address, port and socket type for a network
    // link, port name and baud index for a serial one.
    if (oProfile.eCommType == COMM::COMM_TYPE_NETWORK) {
        const std::string strIp = poSettings->value(key(strGroup, "Parm1"), QString()).toString().toStdString();
        const int iPort = poSettings->value(key(strGroup, "Parm2"), 0).toInt();
        const int iSocket = poSettings->value(key(strGroup, "Parm3"), 0).toInt();
        oProfile.oNetwork = COMM::BuildNetworkConfig(iSocket, strIp, iPort);
    } else if (oProfile.eCommType == COMM::COMM_TYPE_SERIAL) {
        const QByteArray oPort = poSettings->value(key(strGroup, "Parm1"), QString()).toString().toLatin1();
        const int iBaud = poSettings->value(key(strGroup, "Parm2"), 0).toInt();
        oProfile.oSerial = COMM::BuildSerialConfig(oPort.constData(), iBaud);
    }
    oProfile.oDebug.iDebugMsgOut = poSettings->value(key(strGroup, "DebugMsgOut"), 0).toInt();
    return oProfile;
}

void CCommSpaces::writeCommConnectAll()
{
    writeCommConnect();
    // With the hooks off, the links are still saved and only the derived class's part is left out.
    if (!bHooksOff.load())
        commWriteCommConnect();
}

// Walks lstCommData without a lock, so it must run on the worker thread.
void CCommSpaces::writeCommConnect()
{
    QSettings oSettings(strEnvPath + COMM_INI, QSettings::IniFormat);
    int iCount = 0;
    for (COMM::CCommData* poCommData : lstCommData) {
        if (poCommData->matchExceptConnt(true, true, true))
            continue;
        // Counting after the skip keeps the numbers free of gaps: with the second of three links
        // excluded, the others become Connect1 and Connect2 and Total is 2.
        ++iCount;
        writeCommIni(&oSettings, QString("/Connect%1/").arg(iCount), poCommData->getProfile());
    }
    // Groups left from a longer list stay in the file, but reading stops at Total and ignores
    // them.
    oSettings.setValue("/ConnectHead/Total", iCount);
    oSettings.sync();
}

// The profile comes by value, so the terminators set below change only this copy.
void CCommSpaces::writeCommIni(QSettings* poSettings, QString strGroup, COMM::SCommConntProfile oProfile)
{
    if (!poSettings)
        return;
    poSettings->setValue(key(strGroup, "CommType"), static_cast<int>(oProfile.eCommType));
    poSettings->setValue(key(strGroup, "SensorType"), static_cast<int>(oProfile.oSetting.eSensorType));
    poSettings->setValue(key(strGroup, "DevName"), QString::fromStdString(COMM::DevNameText(oProfile.oSetting)));
    poSettings->setValue(key(strGroup, "DevPrimaryPos"), static_cast<int>(oProfile.oSetting.ePrimaryPosDev));
    poSettings->setValue(key(strGroup, "Active"), oProfile.oSetting.bActive);
    if (oProfile.eCommType == COMM::COMM_TYPE_NETWORK) {
        // Ends the text inside its array even when the array is full, since fromLatin1() reads up
        // to the first zero byte.
        oProfile.oNetwork.cIp[COMM::IP_TEXT_SIZE - 1] = '\0';
        poSettings->setValue(key(strGroup, "Parm1"), QString::fromLatin1(oProfile.oNetwork.cIp));
        poSettings->setValue(key(strGroup, "Parm2"), oProfile.oNetwork.iPort);
        poSettings->setValue(key(strGroup, "Parm3"), static_cast<int>(oProfile.oNetwork.eSocketType));
    } else if (oProfile.eCommType == COMM::COMM_TYPE_SERIAL) {
        oProfile.oSerial.cPortName[COMM::PORT_NAME_SIZE - 1] = '\0';
        poSettings->setValue(key(strGroup, "Parm1"), QString::fromLatin1(oProfile.oSerial.cPortName));
        poSettings->setValue(key(strGroup, "Parm2"), oProfile.oSerial.iBaudIndex);
        // Clears a socket type left here if this group number last held a network link.
        poSettings->setValue(key(strGroup, "Parm3"), QString());
    }
}
