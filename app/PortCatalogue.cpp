/*
 * Lists the serial ports and sorts them for display. Each system port is copied into an
 * SPortEntry, and the simulated one joins them when its path exists. For sorting, each name
 * becomes a key that compares its number as a number; the first fill additionally moves ports with
 * the simulated port's description to the front.
 */
#include "PortCatalogue.h"

#include <algorithm>
#include <tuple>

#include <QFileInfo>
#include <QRegularExpression>
#include <QSerialPortInfo>

namespace {

SPortEntry entryOf(const QSerialPortInfo& oInfo)
{
    SPortEntry oEntry;
    oEntry.strPortName = oInfo.portName();
    oEntry.strSystemLocation = oInfo.systemLocation();
    oEntry.strDescription = oInfo.description();
    // The lock-file check is the only busy report Qt 5 offers; it is marked obsolete.
    QT_WARNING_PUSH
    QT_WARNING_DISABLE_DEPRECATED
    oEntry.bBusy = oInfo.isBusy();
    QT_WARNING_POP
    return oEntry;
}

// A name's sort key: "COM<n>" ports first by n; others by their text before the trailing
// digits, then by that number.
struct SNameKey
{
    int iGroup;         // 0 "COM<n>", 1 any other name
    QString strStem;
    qulonglong ullNumber;
    bool operator<(const SNameKey& o) const
    {
        return std::tie(iGroup, strStem, ullNumber) < std::tie(o.iGroup, o.strStem, o.ullNumber);
    }
};

// "COM10" gives {0, "", 10} and "ttyUSB2" gives {1, "ttyUSB", 2}. A name without trailing digits
// is its own stem with number 0. The digit limits keep the numbers within 64 bits; in a longer run
// the leading digits stay in the stem.
SNameKey keyOf(const QString& strName)
{
    static const QRegularExpression oCom(QStringLiteral("^COM(\\d{1,9})$"));
    static const QRegularExpression oTail(QStringLiteral("^(.*?)(\\d{1,18})$"));
    const QRegularExpressionMatch oComMatch = oCom.match(strName);
    if (oComMatch.hasMatch())
        return {0, QString(), oComMatch.captured(1).toULongLong()};
    const QRegularExpressionMatch oTailMatch = oTail.match(strName);
    if (oTailMatch.hasMatch())
        return {1, oTailMatch.captured(1), oTailMatch.captured(2).toULongLong()};
    return {1, strName, 0};
}

bool lessByName(const SPortEntry& a, const SPortEntry& b)
{
    const SNameKey ka = keyOf(a.strPortName);
    const SNameKey kb = keyOf(b.strPortName);
    if (ka < kb)
        return true;
    if (kb < ka)
        return false;
    // Reached when the keys are equal, as for "COM1" and "COM01"; the full name and then the
    // location decide.
    return std::tie(a.strPortName, a.strSystemLocation) < std::tie(b.strPortName, b.strSystemLocation);
}

bool isAisVirtualCom(const SPortEntry& oEntry)
{
    return oEntry.strDescription == QLatin1String(CSystemPortCatalogue::SIM_PORT_DESCRIPTION);
}

} // namespace

QVector<SPortEntry> CSystemPortCatalogue::availablePorts() const
{
    QVector<SPortEntry> oPorts;
    for (const QSerialPortInfo& oInfo : QSerialPortInfo::availablePorts())
        oPorts.append(entryOf(oInfo));
    SPortEntry oSim;
    if (simulatedPort(&oSim))
        oPorts.append(oSim);
    return oPorts;
}

bool CSystemPortCatalogue::simulatedPort(SPortEntry* poEntry)
{
    const QString strPath = qEnvironmentVariable(SIM_PORT_VARIABLE);
    // Checked at each listing, so the port comes and goes with its path.
    if (strPath.isEmpty() || !QFileInfo::exists(strPath))
        return false;
    poEntry->strPortName = strPath;
    poEntry->strSystemLocation = strPath;
    poEntry->strDescription = QLatin1String(SIM_PORT_DESCRIPTION);
    poEntry->bBusy = false;
    return true;
}

namespace PortOrder {

bool lessFirstFill(const SPortEntry& a, const SPortEntry& b)
{
    const bool bAisA = isAisVirtualCom(a);
    const bool bAisB = isAisVirtualCom(b);
    // When only one of the two has the description, that one goes first; otherwise the names
    // decide.
    if (bAisA != bAisB)
        return bAisA;
    return lessByName(a, b);
}

bool lessRefresh(const SPortEntry& a, const SPortEntry& b)
{
    return lessByName(a, b);
}

void sortPorts(QVector<SPortEntry>* poPorts, bool bFirstFill)
{
    std::stable_sort(poPorts->begin(), poPorts->end(), bFirstFill ? lessFirstFill : lessRefresh);
}

} // namespace PortOrder
