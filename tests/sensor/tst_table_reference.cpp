// The Other Vessels table against a plain reference: after every tick of a changing store the
// table shows, in its sorted proxy, the same rows in the same order with the same texts as a
// plain item model that formats every cell again on every tick, announces the whole grid in one
// change signal and sorts with a plain proxy comparing the cell texts.

#include <QtTest>

#include <ctime>
#include <map>
#include <mutex>
#include <vector>

#include "SensorTestSupport.h"
#include "StationFixture.h"
#include "foundation/Formatting.h"
#include "sensor/NaviStrConvt.h"
#include "sensor/SensorInfo.h"
#include "sensor/TargetExchangeSet.h"

using SensorScope::Target::CSensorInfo;
using SensorScope::Target::CTargetMetaData;

namespace {

// Drives the table under test and a deliberately simple reference from one shared store and
// compares what their sorted proxies show. A seeded generator fills the store; on each tick
// stations leave and arrive, values change, both sides merge the store into their rows, and the
// grids are compared cell by cell. Both sides must be updated with no store change in between, and
// within one clock second, because report ages depend on the current time. A tick that crosses a
// second makes the run void, and the run is repeated with the same seed.
CSortFilterProxyModel::SORT_T sortOfKind(int iKind)
{
    switch (iKind) {
    // Compared as plain text, "12.5" would come before "5.0", so the measured columns are compared
    // as numbers.
    case TG_ITEM_SPEED:
    case TG_ITEM_COURSE:
    case TG_ITEM_RANGE:
    case TG_ITEM_BEARING: return CSortFilterProxyModel::SORT_T_REAL;
    case TG_ITEM_REPORT_AGE: return CSortFilterProxyModel::SORT_T_INT;
    default: return CSortFilterProxyModel::SORT_T_VARIANT;
    }
}

// Stops at iMax bytes because a name that fills its array may have no terminator. The limit counts
// bytes before the UTF-8 decoding, not characters.
QString boundedText(const char* pcText, int iMax)
{
    int iLen = 0;
    while (iLen < iMax && pcText[iLen] != '\0')
        ++iLen;
    return QString::fromUtf8(pcText, iLen);
}

// A cell's text made straight from the record by the formatters.
QString referenceText(int iKind, const CTargetMetaData& record, time_t tNow)
{
    const SensorScope::Target::CTargetAisData& data = *record.pAisData;
    const SensorScope::AIS_TYPE eType = static_cast<SensorScope::AIS_TYPE>(data.iStationClass);
    // Zeroed so that a kind without a case gives an empty text instead of stray bytes.
    char szBuf[128] = {};
    switch (iKind) {
    case TG_ITEM_MMSI: StringConvt::formatStrID(szBuf, data.uId, 9); break;
    case TG_ITEM_SHIP_NAME: return boundedText(data.cName, SensorScope::CSensorTargetBase::NAME_LEN);
    case TG_ITEM_CALL_SIGN: return boundedText(data.cCallSign, SensorScope::CAisData::CALL_SIGN_LEN);
    case TG_ITEM_CLASS: NaviScope::NaviStrConvt::formatStrAisType(szBuf, eType, Unit::FORMAT_S_SHORT); break;
    case TG_ITEM_SPEED:
        NaviScope::NaviStrConvt::formatStrSOG(szBuf, eType, data.fSog, Unit::SPEED_UNIT_KN, false);
        break;
    case TG_ITEM_COURSE: NaviScope::NaviStrConvt::formatStrCOG(szBuf, eType, data.fCog, false); break;
    case TG_ITEM_LATITUDE:
        StringConvt::formatStrLat(szBuf, data.dLatitude, Unit::WORLD_POS_FORMAT_DEG_MIN_SEC, false);
        break;
    case TG_ITEM_LONGITUDE:
        StringConvt::formatStrLon(szBuf, data.dLongitude, Unit::WORLD_POS_FORMAT_DEG_MIN_SEC, false);
        break;
    case TG_ITEM_RANGE: StringConvt::formatStrRange(szBuf, data.fRange, Unit::DIST_UNIT_NM, false); break;
    case TG_ITEM_BEARING:
        StringConvt::formatStrBearing(szBuf, data.fBearing2, Unit::BEARING_MEASURE_NONE, false);
        break;
    // The age is a distance in seconds without a sign: a report stamped 103 at time 100 gives "3".
    case TG_ITEM_REPORT_AGE: return QString::number(std::llabs(static_cast<long long>(tNow - record.tLastReport)));
    default: break;
    }
    return QString::fromUtf8(szBuf);
}

// Sorts on the texts alone, by the comparison the table's proxy promises.
class CTextSortProxy : public QSortFilterProxyModel
{
public:
    // Maps a column number to its item kind. It must match the column order of the source model,
    // since lessThan picks the comparison from it.
    QVector<int> kinds;

protected:
    bool lessThan(const QModelIndex& left, const QModelIndex& right) const override
    {
        return CSortFilterProxyModel::compResult(left.data(), right.data(), sortOfKind(kinds.value(left.column())));
    }
};

// Holds one model row per station and finds it again through the key map, so a row keeps its items
// for as long as its station stays in the store.
class CReferenceTable
{
public:
    explicit CReferenceTable(const QVector<int>& kinds)
    {
        // The column count is set at once so that the column counts can be compared even before
        // the first row arrives.
        proxy.kinds = kinds;
        model.setColumnCount(kinds.size());
        proxy.setSourceModel(&model);
    }

    // The same merge as the table's: rows go and come in key order, with their signals.
    void update(CSensorInfo& store, time_t tNow)
    {
        // Held for the whole update, because the kept list points into records owned by the store.
        QMutexLocker locker(store.getMutex());
        const CSensorInfo::TargetMap& targets = store.getTargets();
        if (targets.empty()) {
            // Removing the rows deletes their items, so the map of item pointers has to be cleared
            // with them.
            model.removeRows(0, model.rowCount());
            rows.clear();
            return;
        }
        // Rows that stay are only noted here and rewritten after the merge, when no row number
        // shifts any more.
        std::vector<std::pair<QStandardItem*, const CTargetMetaData*>> kept;
        // Both sides are walked in ascending key order. With rows 3, 5, 8 and targets 3, 6, 8: 3
        // is kept, 5 is below 6 and goes, 6 is new and enters the map before 8, and 8 is kept.
        std::map<unsigned, QStandardItem*>::iterator itRow = rows.begin();
        for (const auto& target : targets) {
            while (itRow != rows.end() && itRow->first < target.first) {
                // The row number is asked from the item, as earlier removals and appends make the
                // model order differ from the key order. The removal deletes the item, so its map
                // entry is erased right after.
                model.removeRow(itRow->second->row());
                itRow = rows.erase(itRow);
            }
            if (itRow != rows.end() && itRow->first == target.first) {
                kept.emplace_back(itRow->second, target.second);
                ++itRow;
                continue;
            }
            QList<QStandardItem*> items;
            for (int iKind : proxy.kinds)
                items << new QStandardItem(referenceText(iKind, *target.second, tNow));
            // The model takes ownership of the items. The new row goes to the bottom whatever its
            // key, so the source order is the order of arrival, and the proxy alone gives the
            // shown order.
            model.appendRow(items);
            rows.emplace_hint(itRow, target.first, items.first());
        }
        // Rows left over have keys above the last target, so their stations are gone.
        while (itRow != rows.end()) {
            model.removeRow(itRow->second->row());
            itRow = rows.erase(itRow);
        }
        {
            // Without the blocker each setText would announce its own cell and could make the
            // proxy sort again in the middle of the rewrite. The scope ends before the grid signal
            // below, which would otherwise be swallowed too.
            const QSignalBlocker blocker(&model);
            for (const auto& row : kept) {
                const int iRow = row.first->row();
                for (int c = 0; c < proxy.kinds.size(); ++c)
                    model.item(iRow, c)->setText(referenceText(proxy.kinds.at(c), *row.second, tNow));
            }
        }
        if (model.rowCount() > 0)
            emit model.dataChanged(model.index(0, 0), model.index(model.rowCount() - 1, model.columnCount() - 1));
    }

    // Declared before the proxy, so the proxy is destroyed while its source model still exists.
    QStandardItemModel model;
    CTextSortProxy proxy;
    // Station key to the first item of its row. The model owns the items, so an entry may not
    // outlive its row.
    std::map<unsigned, QStandardItem*> rows;
};

// A small linear congruential generator: the same seed gives the same numbers, so a failing case
// can be repeated.
struct SSequence
{
    unsigned int uState;
    unsigned int next(unsigned int uRange)
    {
        // Unsigned arithmetic wraps around on overflow, which is defined and intended here.
        uState = uState * 1103515245u + 12345u;
        // The low eight bits are dropped because they repeat in short cycles in this kind of
        // generator. State 0 becomes 12345, shifted 48, so a range of 10 gives 8. The range must
        // not be zero.
        return (uState >> 8) % uRange;
    }
    // The array length is deduced from the argument. A value listed twice is drawn twice as often.
    template <typename T, size_t N>
    T pick(const T (&values)[N])
    {
        return values[next(N)];
    }
};

enum EValues {
    VALUES_TIED,    // few distinct values, placeholders among them: many equal sort keys
    VALUES_SPREAD,  // values from wide ranges
    VALUES_MOVING   // targets move and the per-second pass measures them
};

struct SCase
{
    QVector<int> kinds;
    // An index into kinds, not an item kind; the two agree only when kinds lists every kind in
    // order.
    int iSortColumn;   // -1: not sorted
    Qt::SortOrder eOrder;
    int iTargets;
    int iTicks;
    int iChurn;        // stations that come and go per tick
    int iResetEvery;   // 0: never
    EValues eValues;
};

void fillTarget(CSensorInfo& store, const GENERIC_SHIP_DATA& e)
{
    // One lock covers both placing the station and copying it into the store, so no other holder
    // of the lock can change the library in between. Callers here do not hold the store's mutex.
    std::lock_guard<std::mutex> lock(I62_LibraryLock());
    SensorTest::placeStation(e, true);
    store.fillAisTargetData(static_cast<unsigned>(e.mmsi));
}

void fillOwn(CSensorInfo& store, float fLon)
{
    std::lock_guard<std::mutex> lock(I62_LibraryLock());
    SensorTest::placeStation(SensorTest::positionReport(211000001, SensorScope::AIS_TYPE_CLASS_A, 54.0f, fLon, 8.0f, 45.0f),
                             false);
    store.fillAisOwnData(SensorScope::SENSOR_I62_LISTENER_VDO);
}

GENERIC_SHIP_DATA stationOf(unsigned uMmsi, SSequence& random)
{
    const int iClass = random.next(3) == 0 ? SensorScope::AIS_TYPE_CLASS_B : SensorScope::AIS_TYPE_CLASS_A;
    // Positions spread over about one degree of latitude and two of longitude around the own ship,
    // with speeds from 0 to 14.5 in half steps and whole degree courses.
    return SensorTest::positionReport(uMmsi, iClass, 53.5f + random.next(1000) * 0.001f,
                                      9.5f + random.next(1000) * 0.002f, random.next(30) * 0.5f,
                                      static_cast<float>(random.next(360)));
}

// New values in the store for most targets (the caller holds the store's mutex).
void changeValues(CSensorInfo& store, EValues eValues, SSequence& random, time_t tNow)
{
    // A range of -1, a bearing of 361, a latitude of 91 and a longitude of 181 lie outside the
    // real ranges and stand for missing values. The repeated 1.25 makes ties more frequent.
    static const float RANGES[] = {-1.0f, 0.5f, 1.25f, 1.25f, 2.0f, 7.5f};
    static const float BEARINGS[] = {0.0f, 45.0f, 90.0f, 361.0f};
    static const double LATITUDES[] = {91.0, 10.5, -10.5, 53.25};
    static const double LONGITUDES[] = {181.0, 20.25, -20.25, 9.75};
    static const float SPEEDS[] = {0.0f, 5.0f, 12.5f, 102.3f};
    static const float COURSES[] = {0.0f, 90.0f, 270.5f, 360.0f};
    static const char* const NAMES[] = {"", "NORTHERN STAR", "ALBATROSS", "NORTHERN STAR"};
    for (const auto& target : store.getTargets()) {
        if (random.next(4) == 0)
            continue; // some rows keep their values
        SensorScope::Target::CTargetAisData& data = *target.second->pAisData;
        if (eValues == VALUES_TIED) {
            data.fRange = random.pick(RANGES);
            data.fBearing2 = random.pick(BEARINGS);
            data.dLatitude = random.pick(LATITUDES);
            data.dLongitude = random.pick(LONGITUDES);
            data.fSog = random.pick(SPEEDS);
            data.fCog = random.pick(COURSES);
            target.second->tLastReport = tNow - static_cast<time_t>(random.next(4));
        } else {
            data.fRange = random.next(20) == 0 ? -1.0f : random.next(100000) * 0.000731f;
            data.fBearing2 = random.next(20) == 0 ? 361.0f : random.next(36000) * 0.01f;
            // Subtracting a double keeps the result signed, where an unsigned subtraction would
            // wrap. A draw of 0 gives latitude -80, and the largest draw gives just under 80.
            data.dLatitude = random.next(20) == 0 ? 91.0 : (random.next(200000) - 100000.0) * 0.0008;
            data.dLongitude = random.next(20) == 0 ? 181.0 : (random.next(200000) - 100000.0) * 0.0017;
            data.fSog = random.next(1000) * 0.1f;
            data.fCog = random.next(3600) * 0.1f;
            target.second->tLastReport = tNow - static_cast<time_t>(random.next(400));
        }
        // The names repeat, so that sorting by name meets ties as well. The copy always ends with
        // a terminator, cutting the name if needed.
        if (random.next(10) == 0)
            qstrncpy(data.cName, random.pick(NAMES), sizeof(data.cName));
    }
}

// Stations leave (the store's inspection deletes those marked) and new ones arrive.
void churn(CSensorInfo& store, int iCount, SSequence& random, unsigned* puNextMmsi)
{
    {
        // The mutex covers only the marking; the inspection and the filling below run after it is
        // released.
        QMutexLocker locker(store.getMutex());
        int iMarked = 0;
        for (const auto& target : store.getTargets()) {
            // At most iCount stations are marked, and fewer when the draws miss, while exactly
            // iCount reports follow. Once the quota is reached no more numbers are drawn.
            if (iMarked < iCount && random.next(8) == 0) {
                target.second->naviStatus.bDelete = true;
                ++iMarked;
            }
        }
    }
    store.doAisTargetsInspection();
    for (int i = 0; i < iCount; ++i) {
        // New stations land both before and after the ones shown.
        const unsigned uMmsi = random.next(2) ? (*puNextMmsi)++ : 1000u + random.next(100000) * 7u;
        fillTarget(store, stationOf(uMmsi, random));
    }
}

// Where the table and the reference differ after a tick; empty when they agree.
QString difference(CTargetExchangeSet& table, CReferenceTable& reference)
{
    QAbstractItemModel* poShown = table.getProxyModel();
    QAbstractItemModel* poExpected = &reference.proxy;
    // The sizes are compared first, so each index below exists on both sides. Only the first
    // difference is reported.
    if (poShown->rowCount() != poExpected->rowCount())
        return QString("%1 rows, expected %2").arg(poShown->rowCount()).arg(poExpected->rowCount());
    if (poShown->columnCount() != poExpected->columnCount())
        return QString("%1 columns, expected %2").arg(poShown->columnCount()).arg(poExpected->columnCount());
    for (int r = 0; r < poShown->rowCount(); ++r) {
        for (int c = 0; c < poShown->columnCount(); ++c) {
            const QString strShown = poShown->index(r, c).data().toString();
            const QString strExpected = poExpected->index(r, c).data().toString();
            if (strShown != strExpected)
                return QString("row %1 column %2: \"%3\", expected \"%4\"").arg(r).arg(c).arg(strShown, strExpected);
        }
    }
    return QString();
}

// One run of a case. False when the clock passed a second during a tick (the table and the
// reference may then have read different report ages): the caller runs the case again.
bool runCase(const SCase& test, QString* pstrFailure)
{
    // The library state outlives a run, so it is reset to give each run the same start.
    SensorTest::resetLibrary();
    // Declared before the store, which keeps a pointer to it, so that it is destroyed after the
    // store.
    CSensorService service;
    CSensorInfo store(&service);
    CTargetExchangeSet table;
    std::vector<TG_ITEM_CELL> cells;
    for (int iKind : test.kinds)
        cells.push_back(static_cast<TG_ITEM_CELL>(iKind));
    if (!table.setItemSequence(static_cast<int>(cells.size()), cells.data())) {
        *pstrFailure = "sequence refused";
        // Returning true ends the retries: false is kept for the clock, and running again would
        // not change a refused sequence.
        return true;
    }
    CReferenceTable reference(test.kinds);
    // Both proxies are sorted before any row exists, so they go through the same history of
    // insertions and changes, which can decide the order of rows with equal keys.
    if (test.iSortColumn >= 0) {
        table.getProxyModel()->sort(test.iSortColumn, test.eOrder);
        reference.proxy.sort(test.iSortColumn, test.eOrder);
    }
    // The seed depends on the case alone, so a repeated run draws the same values. The unsorted
    // case gives 40 * 31 - 7 + 0 = 1233.
    SSequence random{static_cast<unsigned>(test.iTargets * 31 + test.iSortColumn * 7 + test.eValues)};
    unsigned uNextMmsi = 200000000u;
    for (int i = 0; i < test.iTargets; ++i)
        fillTarget(store, stationOf(uNextMmsi++, random));

    for (int iTick = 0; iTick < test.iTicks; ++iTick) {
        // With a value of 9 this happens on ticks 8, 17, 26 and so on. The churn follows in the
        // same tick, so both tables see the old rows go and new ones come in a single update.
        if (test.iResetEvery > 0 && iTick % test.iResetEvery == test.iResetEvery - 1)
            store.reset();
        if (test.iChurn > 0)
            churn(store, test.iChurn, random, &uNextMmsi);
        const time_t tNow = time(nullptr);
        if (test.eValues == VALUES_MOVING) {
            // Every station reports a new position, then the per-second pass measures.
            fillOwn(store, 10.0f + iTick * 0.001f);
            // The reports are collected first and filled in after the mutex is released, so the
            // map is not written to while it is being walked.
            std::vector<GENERIC_SHIP_DATA> moved;
            {
                QMutexLocker locker(store.getMutex());
                for (const auto& target : store.getTargets()) {
                    const SensorScope::Target::CTargetAisData& data = *target.second->pAisData;
                    // Each tick moves a station north by 0 to 0.0004 degrees depending on its
                    // number, so the distances change at different rates and rows can swap places.
                    GENERIC_SHIP_DATA e = SensorTest::positionReport(
                        target.first, data.iStationClass, static_cast<float>(data.dLatitude) + 0.0001f * (target.first % 5),
                        static_cast<float>(data.dLongitude), data.fSog, data.fCog);
                    moved.push_back(e);
                }
            }
            for (const GENERIC_SHIP_DATA& e : moved)
                fillTarget(store, e);
            {
                QMutexLocker locker(store.getMutex());
                // Set after the refill so that the ages run from 0 to 12 seconds whatever time the
                // refill stored.
                for (const auto& target : store.getTargets())
                    target.second->tLastReport = tNow - static_cast<time_t>(target.first % 13);
            }
            store.updateOwnVslData();
            store.calTargetSourcePivotScreenPoint(SensorScope::Target::TARGET_SOURCE_AIS);
            store.calTargetSourcePivotScreenPoint(SensorScope::Target::TARGET_SOURCE_ARPA);
            store.updateAllTargetMeasureValue();
        } else {
            QMutexLocker locker(store.getMutex());
            changeValues(store, test.eValues, random, tNow);
        }
        table.updateExchangeSet(&store);
        reference.update(store, tNow);
        // Checked before the comparison, so that an age that differs by one second is never
        // reported as a failure.
        if (time(nullptr) != tNow)
            return false;
        const QString strDifference = difference(table, reference);
        if (!strDifference.isEmpty()) {
            *pstrFailure = QString("tick %1: %2").arg(iTick).arg(strDifference);
            return true;
        }
    }
    return true;
}

// Column i shows kind i, which lets the cases name a sort column by its item kind.
QVector<int> allKinds()
{
    QVector<int> kinds;
    for (int i = 0; i < TG_ITEM_COUNT; ++i)
        kinds << i;
    return kinds;
}

} // namespace

// Lets the case type travel through the test data table. The macro has to stand outside the
// unnamed namespace.
Q_DECLARE_METATYPE(SCase)

class TestTableReference : public QObject
{
    Q_OBJECT

private slots:
    void sameAsReference_data()
    {
        // The column name must equal the variable name given to QFETCH in the test function.
        QTest::addColumn<SCase>("test");
        const QVector<int> all = allKinds();
        // Here columns and kinds differ: column 0 is the range and column 2 the report age.
        const QVector<int> few = {TG_ITEM_RANGE, TG_ITEM_MMSI, TG_ITEM_REPORT_AGE, TG_ITEM_LATITUDE};
        const Qt::SortOrder up = Qt::AscendingOrder;
        const Qt::SortOrder down = Qt::DescendingOrder;
        QTest::newRow("unsorted, tied values") << SCase{all, -1, up, 40, 30, 0, 0, VALUES_TIED};
        QTest::newRow("range up, tied values") << SCase{all, TG_ITEM_RANGE, up, 60, 40, 0, 0, VALUES_TIED};
        QTest::newRow("range down, tied values, churn")
            << SCase{all, TG_ITEM_RANGE, down, 60, 40, 3, 0, VALUES_TIED};
        QTest::newRow("range up, spread values, churn")
            << SCase{all, TG_ITEM_RANGE, up, 300, 25, 5, 0, VALUES_SPREAD};
        QTest::newRow("age up, tied values, churn") << SCase{all, TG_ITEM_REPORT_AGE, up, 50, 40, 2, 0, VALUES_TIED};
        QTest::newRow("speed down, tied values") << SCase{all, TG_ITEM_SPEED, down, 50, 30, 1, 0, VALUES_TIED};
        QTest::newRow("bearing up, spread values") << SCase{all, TG_ITEM_BEARING, up, 200, 20, 2, 0, VALUES_SPREAD};
        QTest::newRow("latitude up, tied values") << SCase{all, TG_ITEM_LATITUDE, up, 50, 30, 2, 0, VALUES_TIED};
        QTest::newRow("name down, tied values") << SCase{all, TG_ITEM_SHIP_NAME, down, 40, 30, 2, 0, VALUES_TIED};
        QTest::newRow("range up, moving targets") << SCase{all, TG_ITEM_RANGE, up, 400, 15, 4, 0, VALUES_MOVING};
        QTest::newRow("range up, store emptied now and then")
            << SCase{all, TG_ITEM_RANGE, up, 30, 40, 2, 9, VALUES_TIED};
        QTest::newRow("fewer columns, first column up, churn")
            << SCase{few, 0, up, 80, 30, 3, 0, VALUES_TIED};
        QTest::newRow("fewer columns, age column down") << SCase{few, 2, down, 80, 30, 3, 0, VALUES_SPREAD};
    }

    void sameAsReference()
    {
        QFETCH(SCase, test);
        QString strFailure;
        bool bClean = false;
        // A void run leaves strFailure empty, because every path that sets it returns true. A real
        // difference therefore ends the loop at once and is reported by the second check.
        for (int iRun = 0; iRun < 5 && !bClean; ++iRun)
            bClean = runCase(test, &strFailure);
        QVERIFY2(bClean, "the clock passed a second during a tick in every run");
        QVERIFY2(strFailure.isEmpty(), qPrintable(strFailure));
    }
};

QTEST_MAIN(TestTableReference)
#include "tst_table_reference.moc"
