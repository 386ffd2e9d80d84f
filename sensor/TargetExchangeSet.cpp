#include "sensor/TargetExchangeSet.h"

#include <cstdlib>
#include <cstring>
#include <vector>
#include <ctime>

#include <QMutexLocker>
#include <QObject>
#include <QSignalBlocker>

#include "foundation/Formatting.h"
#include "foundation/SysDebug.h"
#include "sensor/NaviStrConvt.h"

using SensorScope::Target::CTargetMetaData;

namespace {

struct SCellKind
{
    const char* pcHeader;
    const char* pcUnit;   // UTF-8; null for none
    CSortFilterProxyModel::SORT_T eSort;
};

const SCellKind CELL_KINDS[TG_ITEM_COUNT] = {
    {QT_TRANSLATE_NOOP("QObject", "MMSI"), nullptr, CSortFilterProxyModel::SORT_T_VARIANT},
    {QT_TRANSLATE_NOOP("QObject", "Ship's Name"), nullptr, CSortFilterProxyModel::SORT_T_VARIANT},
    {QT_TRANSLATE_NOOP("QObject", "Call Sign"), nullptr, CSortFilterProxyModel::SORT_T_VARIANT},
    {QT_TRANSLATE_NOOP("QObject", "Class"), nullptr, CSortFilterProxyModel::SORT_T_VARIANT},
    {QT_TRANSLATE_NOOP("QObject", "Speed"), "Kn", CSortFilterProxyModel::SORT_T_REAL},
    {QT_TRANSLATE_NOOP("QObject", "Course"), nullptr, CSortFilterProxyModel::SORT_T_REAL},
    {QT_TRANSLATE_NOOP("QObject", "Latitude"), nullptr, CSortFilterProxyModel::SORT_T_VARIANT},
    {QT_TRANSLATE_NOOP("QObject", "Longitude"), nullptr, CSortFilterProxyModel::SORT_T_VARIANT},
    {QT_TRANSLATE_NOOP("QObject", "Range"), "NM", CSortFilterProxyModel::SORT_T_REAL},
    {QT_TRANSLATE_NOOP("QObject", "Bearing"), "\xC2\xB0", CSortFilterProxyModel::SORT_T_REAL},
    {QT_TRANSLATE_NOOP("QObject", "Report Age"), "s", CSortFilterProxyModel::SORT_T_INT},
};

bool knownCell(int iCell)
{
    return iCell >= 0 && iCell < TG_ITEM_COUNT;
}

void logUndefined(const char* pcFunction)
{
    if (sysLog()->getEnable())
        sysLog()->error(pcFunction, 0, "Item's case is undefined!");
}

QString headerText(int iCell, bool bWithUnit)
{
    QString strText = QObject::tr(CELL_KINDS[iCell].pcHeader);
    if (bWithUnit && CELL_KINDS[iCell].pcUnit)
        strText += QString::fromUtf8(" (%1)").arg(QString::fromUtf8(CELL_KINDS[iCell].pcUnit));
    return strText;
}

// A library text of at most uMax characters, which may lack its terminator.
QString boundedText(const char* pcText, int iMax)
{
    int iLen = 0;
    while (iLen < iMax && pcText[iLen] != '\0')
        ++iLen;
    return QString::fromUtf8(pcText, iLen);
}

} // namespace

CTargetExchangeSet::CTargetExchangeSet()
    : iItemCount(0)
{
    initMember();
}

void CTargetExchangeSet::initMember()
{
    TG_ITEM_CELL identity[TG_ITEM_COUNT];
    for (int i = 0; i < TG_ITEM_COUNT; ++i) {
        identity[i] = static_cast<TG_ITEM_CELL>(i);
        itemSequence[i] = TG_ITEM_NONE;
        sortType[i] = CSortFilterProxyModel::SORT_T_VARIANT;
    }
    setItemSequence(TG_ITEM_COUNT, identity);
    proxy.setSourceModel(&grid);
}

bool CTargetExchangeSet::setItemSequence(int iCount, const TG_ITEM_CELL* pCells)
{
    if (iCount < 0 || iCount > TG_ITEM_COUNT || (iCount > 0 && !pCells))
        return false;
    iItemCount = iCount;
    for (int i = 0; i < TG_ITEM_COUNT; ++i)
        itemSequence[i] = i < iCount ? pCells[i] : TG_ITEM_NONE;
    for (int i = 0; i < iCount; ++i) {
        const int iCell = itemSequence[i];
        if (!knownCell(iCell)) {
            logUndefined("SetHeaderString");
            logUndefined("SetSortType");
            continue;
        }
        strHeader[iCell] = headerText(iCell, true);
        sortType[i] = CELL_KINDS[iCell].eSort;
    }
    grid.setColumnCount(iCount);
    for (int i = 0; i < iCount; ++i) {
        const int iCell = itemSequence[i];
        grid.setHeaderData(i, Qt::Horizontal, knownCell(iCell) ? strHeader[iCell] : QString(), Qt::EditRole);
    }
    proxy.setColumnSortType(sortType, iCount);
    grid.setColumnSortType(sortType, iCount);
    return true;
}

QString CTargetExchangeSet::getHeader(TG_ITEM_CELL eCell) const
{
    return knownCell(eCell) ? strHeader[eCell] : QString();
}

void CTargetExchangeSet::updateExchangeSet(SensorScope::Target::CSensorInfo* poInfo)
{
    if (!poInfo)
        return;
    QMutexLocker locker(poInfo->getMutex());
    const SensorScope::Target::CSensorInfo::TargetMap& targets = poInfo->getTargets();
    if (targets.empty()) {
        removeAllRows();
        return;
    }
    // Rows come and go with their own signals; rows already shown are updated afterwards in
    // one batch, announced to the proxy and the views by a single change signal.
    struct SPending
    {
        unsigned int uKey;
        CStringGridModel::Row* poRow;
        const CTargetMetaData* poRecord;
    };
    std::vector<SPending> pending;
    pending.reserve(targets.size());
    CStringGridModel::RowMap& rows = grid.rows();
    CStringGridModel::RowMap::iterator itRow = rows.begin();
    for (const auto& target : targets) {
        const unsigned int uKey = target.first;
        while (itRow != rows.end() && itRow->first < uKey) {
            const unsigned int uGone = itRow->first;
            ++itRow;
            removeRow(uGone);
        }
        if (itRow != rows.end() && itRow->first == uKey) {
            pending.push_back({uKey, &itRow->second, target.second});
            ++itRow;
        } else {
            addRow(uKey, target.second);
        }
    }
    while (itRow != rows.end()) {
        const unsigned int uGone = itRow->first;
        ++itRow;
        removeRow(uGone);
    }

    const time_t tNow = time(nullptr);
    bool bChanged = false;
    {
        const QSignalBlocker blocker(&grid);
        for (const SPending& row : pending)
            bChanged = refreshRow(row.uKey, row.poRow, *row.poRecord, tNow) || bChanged;
    }
    if (bChanged && grid.rowCount() > 0 && grid.columnCount() > 0)
        emit grid.dataChanged(grid.index(0, 0), grid.index(grid.rowCount() - 1, grid.columnCount() - 1));
}

CTargetExchangeSet::SRowSource CTargetExchangeSet::sourceOf(const CTargetMetaData& record, time_t tNow)
{
    const SensorScope::Target::CTargetAisData& data = *record.pAisData;
    SRowSource source;
    memset(&source, 0, sizeof(source));
    source.uId = data.uId;
    memcpy(source.cName, data.cName, sizeof(source.cName));
    memcpy(source.cCallSign, data.cCallSign, sizeof(source.cCallSign));
    source.iClass = data.iStationClass;
    source.fSog = data.fSog;
    source.fCog = data.fCog;
    source.dLat = data.dLatitude;
    source.dLon = data.dLongitude;
    source.fRange = data.fRange;
    source.fBearing = data.fBearing2;
    source.llAge = std::llabs(static_cast<long long>(tNow - record.tLastReport));
    return source;
}

bool CTargetExchangeSet::sameCell(TG_ITEM_CELL eCell, const SRowSource& a, const SRowSource& b)
{
    switch (eCell) {
    case TG_ITEM_MMSI: return a.uId == b.uId;
    case TG_ITEM_SHIP_NAME: return memcmp(a.cName, b.cName, sizeof(a.cName)) == 0;
    case TG_ITEM_CALL_SIGN: return memcmp(a.cCallSign, b.cCallSign, sizeof(a.cCallSign)) == 0;
    case TG_ITEM_CLASS: return a.iClass == b.iClass;
    case TG_ITEM_SPEED: return a.iClass == b.iClass && a.fSog == b.fSog;
    case TG_ITEM_COURSE: return a.iClass == b.iClass && a.fCog == b.fCog;
    case TG_ITEM_LATITUDE: return a.dLat == b.dLat;
    case TG_ITEM_LONGITUDE: return a.dLon == b.dLon;
    case TG_ITEM_RANGE: return a.fRange == b.fRange;
    case TG_ITEM_BEARING: return a.fBearing == b.fBearing;
    case TG_ITEM_REPORT_AGE: return a.llAge == b.llAge;
    default: return true;
    }
}

bool CTargetExchangeSet::refreshRow(unsigned int uKey, CStringGridModel::Row* poRow, const CTargetMetaData& record,
                                    time_t tNow)
{
    if (!poRow || !record.pAisData)
        return false;
    const SRowSource now = sourceOf(record, tNow);
    std::map<unsigned int, SRowSource>::iterator itSource = rowSources.find(uKey);
    const bool bKnown = itSource != rowSources.end();
    bool bChanged = false;
    int iColumn = 0;
    for (int i = 0; i < iItemCount && iColumn < poRow->size(); ++i) {
        const TG_ITEM_CELL eCell = itemSequence[i];
        if (!knownCell(eCell))
            continue;
        QStandardItem* poItem = poRow->at(iColumn++);
        if (!poItem || (bKnown && sameCell(eCell, itSource->second, now)))
            continue;
        if (grid.setCellText(poItem, iColumn - 1, cellText(eCell, record, tNow)))
            bChanged = true;
    }
    rowSources[uKey] = now;
    return bChanged;
}

void CTargetExchangeSet::removeRow(unsigned int uKey)
{
    grid.deleteItem(uKey);
    rowSources.erase(uKey);
}

void CTargetExchangeSet::removeAllRows()
{
    grid.deleteAll();
    rowSources.clear();
}

void CTargetExchangeSet::buildModelItem(const CTargetMetaData* poRecord)
{
    if (poRecord && poRecord->pAisData)
        addRow(poRecord->pAisData->uId, poRecord);
}

void CTargetExchangeSet::addRow(unsigned int uKey, const CTargetMetaData* poRecord)
{
    if (!poRecord || !poRecord->pAisData)
        return;
    QStringList texts;
    buildItemString(&texts, poRecord);
    if (grid.addItem(uKey, texts))
        rowSources[uKey] = sourceOf(*poRecord, time(nullptr));
}

void CTargetExchangeSet::updateModelItem(CStringGridModel::Row* poRow, const CTargetMetaData* poRecord)
{
    if (!poRow || !poRecord)
        return;
    QStringList texts;
    buildItemString(&texts, poRecord);
    grid.updateItem(poRow, texts);
}

void CTargetExchangeSet::buildItemString(QStringList* poTexts, const CTargetMetaData* poRecord) const
{
    if (!poTexts || !poRecord || !poRecord->pAisData)
        return;
    const time_t tNow = time(nullptr);
    for (int i = 0; i < iItemCount; ++i) {
        const int iCell = itemSequence[i];
        if (!knownCell(iCell)) {
            logUndefined("buildItemString");
            continue;
        }
        poTexts->append(cellText(static_cast<TG_ITEM_CELL>(iCell), *poRecord, tNow));
    }
}

QString CTargetExchangeSet::cellText(TG_ITEM_CELL eCell, const CTargetMetaData& record, time_t tNow)
{
    const SensorScope::Target::CTargetAisData& data = *record.pAisData;
    const SensorScope::AIS_TYPE eType = static_cast<SensorScope::AIS_TYPE>(data.iStationClass);
    char szBuf[NaviScope::NaviStrConvt::MAX_TEXT] = {};
    switch (eCell) {
    case TG_ITEM_MMSI:
        StringConvt::formatStrID(szBuf, data.uId, 9);
        break;
    case TG_ITEM_SHIP_NAME:
        return boundedText(data.cName, SensorScope::CSensorTargetBase::NAME_LEN);
    case TG_ITEM_CALL_SIGN:
        return boundedText(data.cCallSign, SensorScope::CAisData::CALL_SIGN_LEN);
    case TG_ITEM_CLASS:
        NaviScope::NaviStrConvt::formatStrAisType(szBuf, eType, Unit::FORMAT_S_SHORT);
        break;
    case TG_ITEM_SPEED:
        NaviScope::NaviStrConvt::formatStrSOG(szBuf, eType, data.fSog, Unit::SPEED_UNIT_KN, false);
        break;
    case TG_ITEM_COURSE:
        NaviScope::NaviStrConvt::formatStrCOG(szBuf, eType, data.fCog, false);
        break;
    case TG_ITEM_LATITUDE:
        StringConvt::formatStrLat(szBuf, data.dLatitude, Unit::WORLD_POS_FORMAT_DEG_MIN_SEC, false);
        break;
    case TG_ITEM_LONGITUDE:
        StringConvt::formatStrLon(szBuf, data.dLongitude, Unit::WORLD_POS_FORMAT_DEG_MIN_SEC, false);
        break;
    case TG_ITEM_RANGE:
        StringConvt::formatStrRange(szBuf, data.fRange, Unit::DIST_UNIT_NM, false);
        break;
    case TG_ITEM_BEARING:
        StringConvt::formatStrBearing(szBuf, data.fBearing2, Unit::BEARING_MEASURE_NONE, false);
        break;
    case TG_ITEM_REPORT_AGE:
        return QString::number(std::llabs(static_cast<long long>(tNow - record.tLastReport)));
    default:
        break;
    }
    return QString::fromUtf8(szBuf);
}
