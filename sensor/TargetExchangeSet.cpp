#include "sensor/TargetExchangeSet.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <vector>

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

// Past this many texts (or two per row, in a larger table) a column's cache starts again,
// which bounds its memory.
const size_t TEXT_CACHE_LIMIT = 4096;
const size_t TEXT_CACHE_PER_ROW = 2;
// How near (in parts of a step) a value may come to a step's edge and still count as inside.
const double STEP_EDGE = 1e-3;

// The whole part of dUnits when dUnits lies well inside [n, n + 1): far enough from both ends
// that the formatter's own arithmetic cannot put it in a neighbouring step.
bool wellInsideStep(double dUnits, long long* pllStep)
{
    if (!(dUnits >= 0.0 && dUnits < 1e9))
        return false;
    const double dWhole = std::floor(dUnits);
    const double dFraction = dUnits - dWhole;
    if (dFraction < STEP_EDGE || dFraction > 1.0 - STEP_EDGE)
        return false;
    *pllStep = static_cast<long long>(dWhole);
    return true;
}

// Step of a value printed rounded to 10^-iDecimals; none for a negative value (or -0) or one
// the formatter shows as a placeholder.
bool roundedStep(float fValue, double dScale, long long* pllStep)
{
    if (!(fValue >= 0.0f) || std::signbit(fValue))
        return false;
    return wellInsideStep(static_cast<double>(fValue) * dScale + 0.5, pllStep);
}

// Step of a coordinate printed in whole seconds of arc with its hemisphere; none for the
// not-available value.
bool secondStep(double dValue, double dNotAvailable, long long* pllStep)
{
    if (dValue == dNotAvailable || !(std::fabs(dValue) < 360.0))
        return false;
    long long llSecond = 0;
    if (!wellInsideStep(std::fabs(dValue) * 3600.0, &llSecond))
        return false;
    *pllStep = llSecond * 2 + (dValue >= 0.0 ? 1 : 0);
    return true;
}

// Equal values with the same sign: 0 and -0 compare equal but print differently.
template <typename T>
bool sameValue(T a, T b)
{
    return a == b && std::signbit(a) == std::signbit(b);
}

// A library text of at most iMax characters, which may lack its terminator.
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
    , ullGridGeneration(0)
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
    // The rows shown hold their cells in the old order (and fewer columns drop items the rows
    // still point to): they are made again by the next update.
    removeAllRows();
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
    // A column's texts and keys depend on the kind shown in it.
    for (CCellTextCache& cache : textCache)
        cache.clear();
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
    const SensorScope::Target::CSensorInfo::TargetList& targets = poInfo->targetsInOrder();
    if (targets.empty()) {
        removeAllRows();
        return;
    }
    syncWithGrid();
    // Rows come and go with their own signals; rows already shown are updated afterwards in
    // one batch, announced to the proxy and the views by one change signal per changed column.
    if (!sameKeys(rowSlots, targets))
        mergeRows(targets);

    const time_t tNow = time(nullptr);
    SChangedCells changed;
    {
        const QSignalBlocker blocker(&grid);
        // Both in ascending key order and of one length after the merge.
        for (size_t i = 0; i < rowSlots.size(); ++i) {
            SRowSlot& slot = rowSlots[i];
            if (slot.bFresh)
                slot.bFresh = false;
            else
                refreshRow(&slot, *targets[i].poRecord, tNow, &changed);
        }
    }
    announce(changed);
}

bool CTargetExchangeSet::sameKeys(const std::vector<SRowSlot>& current,
                                  const SensorScope::Target::CSensorInfo::TargetList& targets)
{
    if (current.size() != targets.size())
        return false;
    for (size_t i = 0; i < current.size(); ++i) {
        if (current[i].uKey != targets[i].uMmsi)
            return false;
    }
    return true;
}

void CTargetExchangeSet::mergeRows(const SensorScope::Target::CSensorInfo::TargetList& targets)
{
    std::vector<SRowSlot> next;
    next.reserve(targets.size());
    size_t uRow = 0;
    for (const SensorScope::Target::CSensorInfo::STargetSlot& target : targets) {
        while (uRow < rowSlots.size() && rowSlots[uRow].uKey < target.uMmsi)
            grid.deleteItem(rowSlots[uRow++].uKey);
        if (uRow < rowSlots.size() && rowSlots[uRow].uKey == target.uMmsi) {
            next.push_back(rowSlots[uRow++]);
            continue;
        }
        SRowSlot slot;
        if (addRow(target.uMmsi, target.poRecord, &slot)) {
            // Made from the values of this update; refreshed from the next one on.
            slot.bFresh = true;
            next.push_back(slot);
        }
    }
    while (uRow < rowSlots.size())
        grid.deleteItem(rowSlots[uRow++].uKey);
    rowSlots.swap(next);
    noteGridRows();
}

CTargetExchangeSet::SRowSlot CTargetExchangeSet::unknownSlot(unsigned int uKey)
{
    SRowSlot slot;
    memset(&slot, 0, sizeof(slot));
    slot.uKey = uKey;
    return slot;
}

void CTargetExchangeSet::takeCells(SRowSlot* poSlot, const CStringGridModel::Row& row)
{
    poSlot->iCells = std::min(static_cast<int>(row.size()), static_cast<int>(TG_ITEM_COUNT));
    for (int i = 0; i < TG_ITEM_COUNT; ++i)
        poSlot->poCells[i] = i < poSlot->iCells ? row.at(i) : nullptr;
}

void CTargetExchangeSet::noteGridRows()
{
    for (SRowSlot& slot : rowSlots) {
        const QStandardItem* poFirst = slot.iCells > 0 ? slot.poCells[0] : nullptr;
        slot.iGridRow = poFirst ? poFirst->row() : -1;
    }
    ullGridGeneration = grid.rowGeneration();
}

void CTargetExchangeSet::syncWithGrid()
{
    if (ullGridGeneration == grid.rowGeneration())
        return;
    // Both in ascending key order: the values of a row still there are found by walking along.
    std::vector<SRowSlot> next;
    next.reserve(static_cast<size_t>(grid.keyCount()));
    size_t uOld = 0;
    for (const CStringGridModel::RowMap::value_type& row : grid.rows()) {
        while (uOld < rowSlots.size() && rowSlots[uOld].uKey < row.first)
            ++uOld;
        const bool bStill = uOld < rowSlots.size() && rowSlots[uOld].uKey == row.first;
        SRowSlot slot = bStill ? rowSlots[uOld] : unknownSlot(row.first);
        slot.bFresh = false;
        takeCells(&slot, row.second);
        next.push_back(slot);
    }
    rowSlots.swap(next);
    noteGridRows();
}

CTargetExchangeSet::SChangedCells::SChangedCells()
{
    for (int i = 0; i < TG_ITEM_COUNT; ++i) {
        iFirst[i] = -1;
        iLast[i] = -1;
    }
}

void CTargetExchangeSet::SChangedCells::note(int iColumn, int iRow)
{
    if (iColumn < 0 || iColumn >= TG_ITEM_COUNT || iRow < 0)
        return;
    if (iFirst[iColumn] < 0 || iRow < iFirst[iColumn])
        iFirst[iColumn] = iRow;
    if (iRow > iLast[iColumn])
        iLast[iColumn] = iRow;
}

void CTargetExchangeSet::announce(const SChangedCells& changed)
{
    const int iRows = grid.rowCount();
    // The proxy shows every column of the grid, so its sort column is a grid column.
    const int iSortColumn = proxy.sortColumn();
    for (int iColumn = 0; iColumn < grid.columnCount() && iColumn < TG_ITEM_COUNT; ++iColumn) {
        if (changed.iFirst[iColumn] < 0 || iRows == 0)
            continue;
        const int iFirst = changed.iFirst[iColumn];
        const int iLast = qMin(changed.iLast[iColumn], iRows - 1);
        if (iColumn != iSortColumn) {
            emit grid.dataChanged(grid.index(iFirst, iColumn), grid.index(iLast, iColumn));
            continue;
        }
        // Over every row, so that the proxy re-sorts all rows together, keeping equal keys in
        // the order a whole-grid change gives them. The grid stays as it is meanwhile.
        proxy.holdKeys(iColumn);
        emit grid.dataChanged(grid.index(0, iColumn), grid.index(iRows - 1, iColumn));
        proxy.dropKeys();
    }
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
    for (TG_ITEM_CELL eCell : {TG_ITEM_LATITUDE, TG_ITEM_LONGITUDE, TG_ITEM_RANGE, TG_ITEM_BEARING, TG_ITEM_REPORT_AGE}) {
        if (stepOf(eCell, source, &source.llStep[eCell]))
            source.uStepCells |= 1u << eCell;
    }
    return source;
}

bool CTargetExchangeSet::knownStep(TG_ITEM_CELL eCell, const SRowSource& source, long long* pllStep)
{
    if (!knownCell(eCell) || !(source.uStepCells & (1u << eCell)))
        return false;
    *pllStep = source.llStep[eCell];
    return true;
}

// The texts of these cells are made from the value rounded to a fixed step: a hundredth of a
// nautical mile for the range, a tenth of a degree for the bearing, a second of arc (with the
// hemisphere) for latitude and longitude; the report age is a whole number of seconds. Values
// in the same step show the same text, so a value that moved within its step is not formatted
// again, and a text made once serves every value of its step. A value near a step's edge, or
// outside the plain range, has no step and is formatted every time it changes.
bool CTargetExchangeSet::stepOf(TG_ITEM_CELL eCell, const SRowSource& source, long long* pllStep)
{
    switch (eCell) {
    case TG_ITEM_LATITUDE: return secondStep(source.dLat, 91.0, pllStep);
    case TG_ITEM_LONGITUDE: return secondStep(source.dLon, 181.0, pllStep);
    case TG_ITEM_RANGE: return roundedStep(source.fRange, 100.0, pllStep);
    case TG_ITEM_BEARING: return source.fBearing < 360.0f && roundedStep(source.fBearing, 10.0, pllStep);
    case TG_ITEM_REPORT_AGE:
        *pllStep = source.llAge;
        return true;
    default: return false;
    }
}

bool CTargetExchangeSet::sameCell(TG_ITEM_CELL eCell, const SRowSource& a, const SRowSource& b)
{
    switch (eCell) {
    case TG_ITEM_MMSI: return a.uId == b.uId;
    case TG_ITEM_SHIP_NAME: return memcmp(a.cName, b.cName, sizeof(a.cName)) == 0;
    case TG_ITEM_CALL_SIGN: return memcmp(a.cCallSign, b.cCallSign, sizeof(a.cCallSign)) == 0;
    case TG_ITEM_CLASS: return a.iClass == b.iClass;
    case TG_ITEM_SPEED: return a.iClass == b.iClass && sameValue(a.fSog, b.fSog);
    case TG_ITEM_COURSE: return a.iClass == b.iClass && sameValue(a.fCog, b.fCog);
    case TG_ITEM_LATITUDE:
        if (sameValue(a.dLat, b.dLat))
            return true;
        break;
    case TG_ITEM_LONGITUDE:
        if (sameValue(a.dLon, b.dLon))
            return true;
        break;
    case TG_ITEM_RANGE:
        if (sameValue(a.fRange, b.fRange))
            return true;
        break;
    case TG_ITEM_BEARING:
        if (sameValue(a.fBearing, b.fBearing))
            return true;
        break;
    case TG_ITEM_REPORT_AGE: return a.llAge == b.llAge;
    default: return true;
    }
    long long llStepA = 0;
    long long llStepB = 0;
    return knownStep(eCell, a, &llStepA) && knownStep(eCell, b, &llStepB) && llStepA == llStepB;
}

void CTargetExchangeSet::refreshRow(SRowSlot* poSlot, const CTargetMetaData& record, time_t tNow,
                                    SChangedCells* poChanged)
{
    if (!poSlot || !record.pAisData)
        return;
    const SRowSource now = sourceOf(record, tNow);
    const bool bKnown = poSlot->bKnown;
    int iColumn = 0;
    for (int i = 0; i < iItemCount && iColumn < poSlot->iCells; ++i) {
        const TG_ITEM_CELL eCell = itemSequence[i];
        if (!knownCell(eCell))
            continue;
        QStandardItem* poItem = poSlot->poCells[iColumn++];
        if (!poItem || (bKnown && sameCell(eCell, poSlot->source, now)))
            continue;
        const SCellText& text = textOf(iColumn - 1, eCell, record, now, tNow);
        if (grid.setCellTextInBatch(poItem, text))
            poChanged->note(iColumn - 1, poSlot->iGridRow);
    }
    poSlot->source = now;
    poSlot->bKnown = true;
}

const SCellText& CTargetExchangeSet::textOf(int iColumn, TG_ITEM_CELL eCell, const CTargetMetaData& record,
                                            const SRowSource& source, time_t tNow)
{
    long long llStep = 0;
    if (iColumn < 0 || iColumn >= TG_ITEM_COUNT || !knownStep(eCell, source, &llStep)) {
        scratchText = cellTextOf(iColumn, cellText(eCell, record, tNow));
        return scratchText;
    }
    CCellTextCache& cache = textCache[iColumn];
    if (const SCellText* poCached = cache.find(llStep))
        return *poCached;
    const size_t uLimit = std::max(TEXT_CACHE_LIMIT, TEXT_CACHE_PER_ROW * rowSlots.size());
    return cache.insert(llStep, cellTextOf(iColumn, cellText(eCell, record, tNow)), uLimit);
}

SCellText CTargetExchangeSet::cellTextOf(int iColumn, const QString& strText) const
{
    SCellText text{strText, grid.sortKeyOf(iColumn, strText), 0.0, 0, SShortText::of(strText)};
    if (text.sortKey.isValid()) {
        text.dKey = text.sortKey.toDouble();
        text.llKey = text.sortKey.toLongLong();
    }
    return text;
}

void CTargetExchangeSet::removeAllRows()
{
    grid.deleteAll();
    rowSlots.clear();
    ullGridGeneration = grid.rowGeneration();
}

void CTargetExchangeSet::buildModelItem(const CTargetMetaData* poRecord)
{
    if (!poRecord || !poRecord->pAisData)
        return;
    syncWithGrid();
    SRowSlot slot;
    const unsigned int uKey = poRecord->pAisData->uId;
    if (!addRow(uKey, poRecord, &slot))
        return;
    std::vector<SRowSlot>::iterator it = std::lower_bound(
        rowSlots.begin(), rowSlots.end(), uKey, [](const SRowSlot& a, unsigned int uB) { return a.uKey < uB; });
    rowSlots.insert(it, slot);
    noteGridRows();
}

bool CTargetExchangeSet::addRow(unsigned int uKey, const CTargetMetaData* poRecord, SRowSlot* poSlot)
{
    if (!poRecord || !poRecord->pAisData)
        return false;
    // One clock reading for the texts and the values they are remembered as made from, so that
    // a second passing in between cannot leave a stale report age.
    const time_t tNow = time(nullptr);
    QStringList texts;
    appendCellTexts(&texts, *poRecord, tNow);
    if (!grid.addItem(uKey, texts))
        return false;
    *poSlot = unknownSlot(uKey);
    poSlot->source = sourceOf(*poRecord, tNow);
    poSlot->bKnown = true;
    takeCells(poSlot, grid.rows().at(uKey));
    return true;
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
    if (poTexts && poRecord && poRecord->pAisData)
        appendCellTexts(poTexts, *poRecord, time(nullptr));
}

void CTargetExchangeSet::appendCellTexts(QStringList* poTexts, const CTargetMetaData& record, time_t tNow) const
{
    for (int i = 0; i < iItemCount; ++i) {
        const int iCell = itemSequence[i];
        if (!knownCell(iCell)) {
            logUndefined("buildItemString");
            continue;
        }
        poTexts->append(cellText(static_cast<TG_ITEM_CELL>(iCell), record, tNow));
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
