// Other Vessels table: cell texts, the per-tick merge and the sort proxy.

#include <QtTest>

#include <cmath>
#include <ctime>
#include <limits>
#include <memory>
#include <mutex>

#include "SensorTestSupport.h"
#include "StationFixture.h"
#include "foundation/Formatting.h"
#include "sensor/SensorInfo.h"
#include "sensor/TargetExchangeSet.h"

using SensorScope::Target::CSensorInfo;
using SensorScope::Target::CTargetMetaData;
using SensorTest::placeStation;
using SensorTest::positionReport;

namespace {

// Checks the table of other vessels on its way from the target store to the sorted view.
// fillTarget() puts AIS records into a CSensorInfo, tick() merges that store into the grid, whose
// rows are keyed by MMSI, and a proxy sorts the rows by a key kept with a cell or by its text.
// Tests change stored values under the store's mutex, let go of it, tick, and then read the grid
// or the proxy. Several compare a cell with a fresh call of its formatter, so that reused texts
// and skipped updates cannot show a wrong value.
const int CLASS_A = SensorScope::AIS_TYPE_CLASS_A;

// One library lock covers both steps: the record placed in the library must still be there when
// the store looks it up by MMSI. The lock is not recursive, so the caller must not hold it. The
// tests also call this before they take the store's mutex.
void fillTarget(CSensorInfo& store, const GENERIC_SHIP_DATA& e)
{
    std::lock_guard<std::mutex> lock(I62_LibraryLock());
    placeStation(e, true);
    store.fillAisTargetData(static_cast<unsigned>(e.mmsi));
}

// The mutex is released on return, so the pointer alone gives no right to use the record. Callers
// that change its fields lock the store again first. The target must exist.
CTargetMetaData* record(CSensorInfo& store, unsigned uMmsi)
{
    QMutexLocker locker(store.getMutex());
    return store.getTargets().at(uMmsi);
}

// Reads through the model interface, so it works for the grid and for the proxy alike and returns
// the texts in the order that model shows them.
QStringList column(QAbstractItemModel* poModel, int iColumn)
{
    QStringList texts;
    for (int r = 0; r < poModel->rowCount(); ++r)
        texts << poModel->data(poModel->index(r, iColumn)).toString();
    return texts;
}

// What the formatters make of a value in one of the moving columns.
QString formatted(int iColumn, double dValue)
{
    // Zeroed, so that a column without a formatter here gives an empty text.
    char szText[64] = {};
    switch (iColumn) {
    case TG_ITEM_RANGE:
        // Narrowed to float just as setValue() stores it. Formatting the double instead could land
        // on the other side of a rounding edge and report a difference that is not there.
        StringConvt::formatStrRange(szText, static_cast<float>(dValue), Unit::DIST_UNIT_NM, false);
        break;
    case TG_ITEM_BEARING:
        StringConvt::formatStrBearing(szText, static_cast<float>(dValue), Unit::BEARING_MEASURE_NONE, false);
        break;
    case TG_ITEM_LATITUDE:
        StringConvt::formatStrLat(szText, dValue, Unit::WORLD_POS_FORMAT_DEG_MIN_SEC, false);
        break;
    case TG_ITEM_LONGITUDE:
        StringConvt::formatStrLon(szText, dValue, Unit::WORLD_POS_FORMAT_DEG_MIN_SEC, false);
        break;
    default:
        break;
    }
    return QString::fromUtf8(szText);
}

// Writes a value where the store keeps it for that column (the caller holds the store's mutex).
void setValue(CTargetMetaData* poRecord, int iColumn, double dValue)
{
    // Range and bearing are kept as float, the position as double. The bearing column is fed from
    // fBearing2. Other columns are ignored, so a test must not expect a change from them.
    switch (iColumn) {
    case TG_ITEM_RANGE: poRecord->pAisData->fRange = static_cast<float>(dValue); break;
    case TG_ITEM_BEARING: poRecord->pAisData->fBearing2 = static_cast<float>(dValue); break;
    case TG_ITEM_LATITUDE: poRecord->pAisData->dLatitude = dValue; break;
    case TG_ITEM_LONGITUDE: poRecord->pAisData->dLongitude = dValue; break;
    default: break;
    }
}

// A small deterministic generator, so that a failure repeats.
struct SSequence
{
    unsigned int uState;
    unsigned int next(unsigned int uRange)
    {
        // Unsigned arithmetic wraps at 32 bits by definition, so the sequence is the same on each
        // run and platform with a 32-bit unsigned int.
        uState = uState * 1103515245u + 12345u;
        // The lowest bits of such a generator repeat after very few steps, so they are shifted out
        // before the remainder is taken. The result runs from 0 to uRange - 1, and uRange must not
        // be 0.
        return (uState >> 8) % uRange;
    }
};

} // namespace

class TestOtherVessels : public QObject
{
    Q_OBJECT

private:
    // Rows in the grid with the given keys, as a tick over a store of those targets leaves them.
    static void tick(CTargetExchangeSet& table, CSensorInfo& store) { table.updateExchangeSet(&store); }

    // The grid's rows() runs in ascending key order, whatever order the rows are shown in. merge()
    // relies on this when it compares the result with sorted lists.
    static QList<unsigned> gridKeys(CTargetExchangeSet& table)
    {
        QList<unsigned> keys;
        for (const auto& entry : table.getGridModel()->rows())
            keys << entry.first;
        return keys;
    }

private slots:
    void init() { SensorTest::resetLibrary(); }

    void headers()
    {
        CTargetExchangeSet table;
        CStringGridModel* poGrid = table.getGridModel();
        QCOMPARE(poGrid->columnCount(), 11);
        const QStringList expected = {"MMSI", "Ship's Name", "Call Sign", "Class", "Speed (Kn)", "Course",
                                      "Latitude", "Longitude", "Range (NM)",
                                      QString::fromUtf8("Bearing (\xC2\xB0)"), "Report Age (s)"};
        for (int i = 0; i < 11; ++i)
            QCOMPARE(poGrid->headerData(i, Qt::Horizontal).toString(), expected.at(i));
        QCOMPARE(table.getProxyModel()->sourceModel(), static_cast<QAbstractItemModel*>(poGrid));
    }

    // One entry more than the 11 columns is refused as a whole, and the old sequence stays in
    // force. A shorter sequence is accepted and reduces the columns at once, before any tick.
    void sequenceLongerThanElevenRefused()
    {
        CTargetExchangeSet table;
        TG_ITEM_CELL cells[12];
        for (int i = 0; i < 12; ++i)
            cells[i] = TG_ITEM_MMSI;
        QVERIFY(!table.setItemSequence(12, cells));
        QCOMPARE(table.getItemCount(), 11);
        const TG_ITEM_CELL two[] = {TG_ITEM_RANGE, TG_ITEM_MMSI};
        QVERIFY(table.setItemSequence(2, two));
        QCOMPARE(table.getGridModel()->columnCount(), 2);
        QCOMPARE(table.getGridModel()->headerData(0, Qt::Horizontal).toString(), QString("Range (NM)"));
    }

    // A new column order while rows are shown: every cell shows its new column's text, also
    // when the value behind it has not changed since the last tick.
    void sequenceChangedWhileRowsShown()
    {
        CSensorInfo store(nullptr);
        fillTarget(store, positionReport(2440123, CLASS_A, 10.5f, 20.25f, 12.5f, 270.0f));
        fillTarget(store, positionReport(2440124, CLASS_A, 11.5f, 21.25f, 3.0f, 90.0f));
        CTargetExchangeSet table;
        tick(table, store);
        QCOMPARE(table.getGridModel()->rowCount(), 2);
        // Both sequences move a value to another column: speed goes from its default place to 0
        // and then to 1, MMSI from 0 to 1 and then to 2. A check for "value unchanged" that
        // ignored the move would leave the previous column's text in place.
        const TG_ITEM_CELL two[] = {TG_ITEM_SPEED, TG_ITEM_MMSI};
        QVERIFY(table.setItemSequence(2, two));
        tick(table, store);
        QStandardItemModel* poGrid = table.getGridModel();
        QCOMPARE(poGrid->rowCount(), 2);
        QCOMPARE(poGrid->columnCount(), 2);
        QCOMPARE(column(poGrid, 0), QStringList({"12.5", "3"}));
        // MMSI numbers are padded to nine digits, so 2440123 reads 002440123.
        QCOMPARE(column(poGrid, 1), QStringList({"002440123", "002440124"}));
        const TG_ITEM_CELL three[] = {TG_ITEM_COURSE, TG_ITEM_SPEED, TG_ITEM_MMSI};
        QVERIFY(table.setItemSequence(3, three));
        tick(table, store);
        QCOMPARE(column(poGrid, 0), QStringList({"270", "90"}));
        QCOMPARE(column(poGrid, 1), QStringList({"12.5", "3"}));
        QCOMPARE(column(poGrid, 2), QStringList({"002440123", "002440124"}));
    }

    void cellTexts()
    {
        CSensorInfo store(nullptr);
        CTargetExchangeSet table;
        GENERIC_SHIP_DATA e = positionReport(2440123, CLASS_A, -33.8568f, 151.2153f, 12.5f, 270.0f);
        fillTarget(store, e);
        // Message 5 carries a ship's static data. The same target is filled twice, first with a
        // position report and then with name and call sign, and the row must show both parts
        // together.
        e.lastMessageId = 5;
        strcpy(e.shipName, "NORTHERN STAR");
        strcpy(e.callSign, "MABC1");
        fillTarget(store, e);
        {
            QMutexLocker locker(store.getMutex());
            CTargetMetaData* poRecord = store.getTargets().at(2440123);
            // Set directly in the record, as the fill itself would make the report current. The
            // same goes for range and bearing, which are given fixed values here instead of being
            // measured from an own position.
            poRecord->tLastReport = time(nullptr) - 7;
            poRecord->pAisData->fRange = 1.5f;
            poRecord->pAisData->fBearing2 = 45.26f;
        }
        tick(table, store);
        QStandardItemModel* poGrid = table.getGridModel();
        QCOMPARE(poGrid->rowCount(), 1);
        QStringList cells;
        for (int c = 0; c < 11; ++c)
            cells << poGrid->item(0, c)->text();
        QCOMPARE(cells.at(TG_ITEM_MMSI), QString("002440123"));
        QCOMPARE(cells.at(TG_ITEM_SHIP_NAME), QString("NORTHERN STAR"));
        QCOMPARE(cells.at(TG_ITEM_CALL_SIGN), QString("MABC1"));
        QCOMPARE(cells.at(TG_ITEM_CLASS), QString("A"));
        QCOMPARE(cells.at(TG_ITEM_SPEED), QString("12.5"));
        QCOMPARE(cells.at(TG_ITEM_COURSE), QString("270"));
        // Degrees are split into minutes and rounded seconds: 0.8568 * 60 = 51.408, and 0.408 * 60
        // = 24.48, giving 51'24". The literal is cut after \xB0 because a hex escape would
        // otherwise swallow the digits that follow it.
        QCOMPARE(cells.at(TG_ITEM_LATITUDE), QString::fromUtf8("33\xC2\xB0" "51'24\"S"));
        QCOMPARE(cells.at(TG_ITEM_LONGITUDE), QString::fromUtf8("151\xC2\xB0" "12'55\"E"));
        QCOMPARE(cells.at(TG_ITEM_RANGE), QString("1.5"));
        // The bearing is rounded to one decimal, 45.26 to 45.3. Trailing zeros are not shown, as
        // the range 1.5 and the course 270 tell.
        QCOMPARE(cells.at(TG_ITEM_BEARING), QString("45.3"));
        QCOMPARE(cells.at(TG_ITEM_REPORT_AGE), QString("7"));
    }

    void targetWithoutPosition()
    {
        CSensorInfo store(nullptr);
        CTargetExchangeSet table;
        GENERIC_SHIP_DATA e = positionReport(5, SensorScope::AIS_TYPE_NONE, 91.0f, 181.0f, 0.0f, 0.0f);
        e.lastMessageId = 5; // static data only
        e.stationClass = SensorScope::AIS_TYPE_NONE;
        fillTarget(store, e);
        // Works out range and bearing before the tick. Without a position neither can be had, so
        // both must read as "--" and not as some number.
        store.updateAllTargetMeasureValue();
        tick(table, store);
        QStandardItemModel* poGrid = table.getGridModel();
        // Missing texts stay empty, whereas missing numbers show "--".
        QCOMPARE(poGrid->item(0, TG_ITEM_CLASS)->text(), QString());
        QCOMPARE(poGrid->item(0, TG_ITEM_SHIP_NAME)->text(), QString());
        QCOMPARE(poGrid->item(0, TG_ITEM_LATITUDE)->text(), QString("--"));
        QCOMPARE(poGrid->item(0, TG_ITEM_LONGITUDE)->text(), QString("--"));
        QCOMPARE(poGrid->item(0, TG_ITEM_RANGE)->text(), QString("--"));
        QCOMPARE(poGrid->item(0, TG_ITEM_BEARING)->text(), QString("--"));
        QCOMPARE(poGrid->item(0, TG_ITEM_SPEED)->text(), QString("--"));
    }

    // Each "rows" list must be written in ascending order, because merge() compares it unsorted
    // with the grid's keys. The "targets" lists may be in any order, such as {7, 3}, since they
    // are sorted before the comparison.
    void merge_data()
    {
        QTest::addColumn<QList<unsigned>>("rows");
        QTest::addColumn<QList<unsigned>>("targets");
        QTest::newRow("added, updated, removed") << QList<unsigned>{222, 333, 444} << QList<unsigned>{111, 222, 333};
        QTest::newRow("all replaced") << QList<unsigned>{100, 200} << QList<unsigned>{500};
        QTest::newRow("new after the last row") << QList<unsigned>{100} << QList<unsigned>{100, 900};
        QTest::newRow("empty store") << QList<unsigned>{1, 2, 3} << QList<unsigned>{};
        QTest::newRow("from nothing") << QList<unsigned>{} << QList<unsigned>{7, 3};
    }

    void merge()
    {
        QFETCH(QList<unsigned>, rows);
        QFETCH(QList<unsigned>, targets);
        CSensorInfo before(nullptr);
        for (unsigned uMmsi : rows)
            fillTarget(before, positionReport(uMmsi, CLASS_A, 1.0f, 1.0f, 1.0f, 1.0f));
        CTargetExchangeSet table;
        tick(table, before);
        QCOMPARE(gridKeys(table), rows);
        // Remembers the first item of each row by key. Finding the same pointer after the second
        // tick shows that the row was kept.
        QMap<unsigned, QStandardItem*> firstItems;
        for (const auto& entry : table.getGridModel()->rows())
            firstItems.insert(entry.first, entry.second.first());

        // A second store stands for the changed situation. Keys found only in the first must
        // disappear, keys found only in the second must be added, and shared keys must take the
        // new values: speed 2 instead of 1.
        CSensorInfo after(nullptr);
        for (unsigned uMmsi : targets)
            fillTarget(after, positionReport(uMmsi, CLASS_A, 2.0f, 2.0f, 2.0f, 2.0f));
        tick(table, after);
        QList<unsigned> sorted = targets;
        std::sort(sorted.begin(), sorted.end());
        QCOMPARE(gridKeys(table), sorted);
        QCOMPARE(table.getGridModel()->rowCount(), sorted.size());
        for (const auto& entry : table.getGridModel()->rows()) {
            // Rows already shown are updated in place, not rebuilt.
            if (firstItems.contains(entry.first))
                QCOMPARE(entry.second.first(), firstItems.value(entry.first));
            QCOMPARE(entry.second.at(TG_ITEM_SPEED)->text(), QString("2"));
            // The first column is the MMSI; reading it as a number drops the leading zeros. The
            // check ties each row's content to its key.
            QCOMPARE(entry.second.first()->text().toUInt(), entry.first);
        }
    }

    // The new speed has to arrive in the same item object, so that a pointer or index held on the
    // cell stays good across ticks.
    void sameItemsAcrossTicks()
    {
        CSensorInfo store(nullptr);
        fillTarget(store, positionReport(42, CLASS_A, 1.0f, 1.0f, 1.0f, 1.0f));
        CTargetExchangeSet table;
        tick(table, store);
        QStandardItem* poItem = table.getGridModel()->item(0, TG_ITEM_SPEED);
        fillTarget(store, positionReport(42, CLASS_A, 1.0f, 1.0f, 9.0f, 1.0f));
        tick(table, store);
        QCOMPARE(table.getGridModel()->item(0, TG_ITEM_SPEED), poItem);
        QCOMPARE(poItem->text(), QString("9"));
    }

    void sortSpeedWithPlaceholders()
    {
        CSensorInfo store(nullptr);
        fillTarget(store, positionReport(1, CLASS_A, 1.0f, 1.0f, 12.5f, 1.0f));
        fillTarget(store, positionReport(2, CLASS_A, 1.0f, 1.0f, -1.0f, 1.0f));      // "--"
        fillTarget(store, positionReport(3, SensorScope::AIS_TYPE_BASE, 1.0f, 1.0f, 3.0f, 1.0f)); // "N/A"
        fillTarget(store, positionReport(4, CLASS_A, 1.0f, 1.0f, 3.0f, 1.0f));
        fillTarget(store, positionReport(5, CLASS_A, 1.0f, 1.0f, 102.3f, 1.0f));     // "--"
        fillTarget(store, positionReport(6, CLASS_A, 1.0f, 1.0f, 100.0f, 1.0f));
        CTargetExchangeSet table;
        tick(table, store);
        CSortFilterProxyModel* poProxy = table.getProxyModel();
        poProxy->sort(TG_ITEM_SPEED, Qt::AscendingOrder);
        // By number 3 < 12.5 < 100, where a text sort would put "100" first. Placeholders count as
        // greater than a number, and "--" and "N/A" as equal to each other.
        QCOMPARE(column(poProxy, TG_ITEM_SPEED), QStringList({"3", "12.5", "100", "--", "N/A", "--"}));
        QCOMPARE(column(poProxy, TG_ITEM_MMSI).mid(3),
                 QStringList({"000000002", "000000003", "000000005"})); // placeholders keep their order
        poProxy->sort(TG_ITEM_SPEED, Qt::DescendingOrder);
        const QStringList descending = column(poProxy, TG_ITEM_SPEED);
        // Descending order reverses the comparison, so the placeholders now come first. Their
        // order among themselves is left open, hence the loose check below.
        QCOMPARE(descending.mid(3), QStringList({"100", "12.5", "3"}));
        for (int i = 0; i < 3; ++i)
            QVERIFY(descending.at(i) == "--" || descending.at(i) == "N/A");
    }

    void sortedProxyFollowsUpdates()
    {
        CSensorInfo store(nullptr);
        fillTarget(store, positionReport(1, CLASS_A, 1.0f, 1.0f, 5.0f, 1.0f));
        fillTarget(store, positionReport(2, CLASS_A, 1.0f, 1.0f, 9.0f, 1.0f));
        CTargetExchangeSet table;
        // Without the report age, which may change between two ticks.
        TG_ITEM_CELL cells[TG_ITEM_REPORT_AGE];
        // Takes the columns in enum order from 0 up to the one before the report age, so the
        // column numbers stay equal to the TG_ITEM values used below.
        for (int i = 0; i < TG_ITEM_REPORT_AGE; ++i)
            cells[i] = static_cast<TG_ITEM_CELL>(i);
        QVERIFY(table.setItemSequence(TG_ITEM_REPORT_AGE, cells));
        tick(table, store);
        CSortFilterProxyModel* poProxy = table.getProxyModel();
        poProxy->sort(TG_ITEM_SPEED, Qt::AscendingOrder);
        // Created after the first tick and the sort, so that their signals are not counted.
        QSignalSpy changed(poProxy, &QAbstractItemModel::dataChanged);
        QCOMPARE(column(poProxy, TG_ITEM_MMSI), QStringList({"000000001", "000000002"}));
        // Speed 5 becomes 15 and passes the other row's 9. The rows must change places without
        // another call of sort().
        fillTarget(store, positionReport(1, CLASS_A, 1.0f, 1.0f, 15.0f, 1.0f));
        tick(table, store);
        QCOMPARE(column(poProxy, TG_ITEM_MMSI), QStringList({"000000002", "000000001"}));
        QCOMPARE(column(poProxy, TG_ITEM_SPEED), QStringList({"9", "15"}));
        QVERIFY(!changed.isEmpty());
        changed.clear();
        tick(table, store); // nothing changed: nothing announced
        QVERIFY(changed.isEmpty());
        // A number that becomes a placeholder loses its sort key and goes last.
        fillTarget(store, positionReport(2, CLASS_A, 1.0f, 1.0f, 102.3f, 1.0f));
        tick(table, store);
        QCOMPARE(column(poProxy, TG_ITEM_SPEED), QStringList({"15", "--"}));
        fillTarget(store, positionReport(3, CLASS_A, 1.0f, 1.0f, 1.0f, 1.0f));
        tick(table, store);
        // Target 3 is new and has the lowest speed, so its row has to be inserted at the top of
        // the sorted view, not at the end.
        QCOMPARE(column(poProxy, TG_ITEM_SPEED), QStringList({"1", "15", "--"}));
    }

    // The expected texts belong to the three targets set up in sortEachColumn(); a change to its
    // arrays has to be carried over here.
    void sortEachColumn_data()
    {
        QTest::addColumn<int>("column");
        QTest::addColumn<QStringList>("ascending");
        QTest::newRow("mmsi as text") << int(TG_ITEM_MMSI) << QStringList({"000000009", "000000010", "000000100"});
        // The base station has a course of 9 in the test data but shows "N/A" and so goes last. As
        // text, "350" would stand before "45".
        QTest::newRow("course as number") << int(TG_ITEM_COURSE) << QStringList({"45", "350", "N/A"});
        QTest::newRow("report age as integer") << int(TG_ITEM_REPORT_AGE) << QStringList({"2", "10", "100"});
        QTest::newRow("range as number") << int(TG_ITEM_RANGE) << QStringList({"0.5", "7", "12"});
        // A bearing of 361 is out of range and shows as "--".
        QTest::newRow("bearing as number") << int(TG_ITEM_BEARING) << QStringList({"5", "90", "--"});
        QTest::newRow("name as text") << int(TG_ITEM_SHIP_NAME) << QStringList({"ALPHA", "BRAVO", "CHARLIE"});
        // An empty call sign is an ordinary text that sorts first; it is not treated like the
        // placeholders.
        QTest::newRow("call sign as text") << int(TG_ITEM_CALL_SIGN) << QStringList({"", "DA2", "DB1"});
        QTest::newRow("class as text") << int(TG_ITEM_CLASS) << QStringList({"A", "B", "Base"});
        // Positions sort by their characters, not by their value: "20" stands before "3" and "3"
        // before "5", with the southern latitude in the middle.
        QTest::newRow("latitude as text")
            << int(TG_ITEM_LATITUDE)
            << QStringList({QString::fromUtf8("20\xC2\xB0" "0'0\"N"), QString::fromUtf8("3\xC2\xB0" "0'0\"S"),
                            QString::fromUtf8("5\xC2\xB0" "0'0\"N")});
        QTest::newRow("longitude as text")
            << int(TG_ITEM_LONGITUDE)
            << QStringList({QString::fromUtf8("1\xC2\xB0" "0'0\"E"), QString::fromUtf8("1\xC2\xB0" "0'0\"E"),
                            QString::fromUtf8("1\xC2\xB0" "0'0\"W")});
    }

    void sortEachColumn()
    {
        QFETCH(int, column);
        QFETCH(QStringList, ascending);
        CSensorInfo store(nullptr);
        // Neither ascending nor descending, so that a view which merely kept the order of
        // insertion or of the keys would fail in most columns.
        const unsigned mmsi[] = {10, 100, 9};
        const float cog[] = {45.0f, 9.0f, 350.0f};
        const int age[] = {10, 2, 100};
        const float range[] = {12.0f, 0.5f, 7.0f};
        const float bearing[] = {90.0f, 361.0f, 5.0f};
        const char* const name[] = {"CHARLIE", "ALPHA", "BRAVO"};
        const char* const callSign[] = {"DB1", "", "DA2"};
        const int stationClass[] = {CLASS_A, SensorScope::AIS_TYPE_BASE, SensorScope::AIS_TYPE_CLASS_B};
        const float lat[] = {5.0f, 20.0f, -3.0f};
        const float lon[] = {1.0f, -1.0f, 1.0f};
        for (int i = 0; i < 3; ++i) {
            GENERIC_SHIP_DATA e = positionReport(mmsi[i], stationClass[i], lat[i], lon[i], 1.0f, cog[i]);
            fillTarget(store, e);
            e.lastMessageId = 5;
            strcpy(e.shipName, name[i]);
            strcpy(e.callSign, callSign[i]);
            fillTarget(store, e);
            // record() locks the store's mutex itself, so it has to run before the locker below; a
            // plain QMutex cannot be taken twice by the same thread.
            CTargetMetaData* poRecord = record(store, mmsi[i]);
            QMutexLocker locker(store.getMutex());
            poRecord->tLastReport = time(nullptr) - age[i];
            poRecord->pAisData->fRange = range[i];
            poRecord->pAisData->fBearing2 = bearing[i];
        }
        CTargetExchangeSet table;
        tick(table, store);
        CSortFilterProxyModel* poProxy = table.getProxyModel();
        poProxy->sort(column, Qt::AscendingOrder);
        // The local variable named column hides the helper function, hence the leading ::.
        QCOMPARE(::column(poProxy, column), ascending);
    }

    // The third column is the number of the sort type: 0 compares as integer, 1 as real, 2 as
    // text. The numbers are cast to SORT_T, so reordering that enum changes what these rows test.
    void compareRules_data()
    {
        QTest::addColumn<QString>("left");
        QTest::addColumn<QString>("right");
        QTest::addColumn<int>("sort");
        QTest::addColumn<bool>("less");
        QTest::newRow("real") << "9.5" << "10" << 1 << true;
        QTest::newRow("int") << "10" << "9" << 0 << false;
        // The same pair as in the row above with the opposite result: as text "1" comes before
        // "9", as numbers 10 is greater than 9.
        QTest::newRow("text") << "10" << "9" << 2 << true;
        QTest::newRow("left placeholder") << "--" << "1" << 1 << false;
        QTest::newRow("right placeholder") << "1" << "N/A" << 1 << true;
        // Neither placeholder is less than the other. A comparison that said yes both ways would
        // break the sort's ordering rule.
        QTest::newRow("both placeholders") << "N/A" << "--" << 1 << false;
        // A text that is no number behaves like a placeholder and goes behind the numbers.
        QTest::newRow("left not a number") << "abc" << "1" << 1 << false;
        QTest::newRow("right not a number") << "1" << "abc" << 0 << true;
    }

    void compareRules()
    {
        QFETCH(QString, left);
        QFETCH(QString, right);
        QFETCH(int, sort);
        QFETCH(bool, less);
        QCOMPARE(CSortFilterProxyModel::compResult(left, right, static_cast<CSortFilterProxyModel::SORT_T>(sort)), less);
    }

    // Cells are formatted again only when their value leaves its rounding step, and a text is
    // reused for every value of its step, in any row: across many small moves (over step edges,
    // halfway values, zero and negative zero, the placeholders) every cell still reads what the
    // formatter makes of its current value.
    void cellsFollowSmallMoves_data()
    {
        // The moves are smaller than the step the formatter rounds to, so a text should hold for
        // several ticks and then change. A range moving by 0.00131 stays about 7 or 8 ticks within
        // one hundredth; a latitude moving by 0.0000713 stays about 4 ticks within one second of
        // arc (1/3600 = 0.000278 degrees).
        QTest::addColumn<int>("column");
        QTest::addColumn<double>("start");
        QTest::addColumn<double>("move");
        QTest::newRow("range from zero") << int(TG_ITEM_RANGE) << 0.0 << 0.00131;
        QTest::newRow("range far out") << int(TG_ITEM_RANGE) << 99.93 << 0.00071;
        QTest::newRow("range from not available") << int(TG_ITEM_RANGE) << -0.05 << 0.00049;
        QTest::newRow("bearing from zero") << int(TG_ITEM_BEARING) << 0.0 << 0.0061;
        QTest::newRow("bearing up to 360") << int(TG_ITEM_BEARING) << 359.2 << 0.00437;
        QTest::newRow("bearing from below zero") << int(TG_ITEM_BEARING) << -0.3 << 0.0029;
        QTest::newRow("latitude north") << int(TG_ITEM_LATITUDE) << 59.995 << 0.0000713;
        QTest::newRow("latitude across the equator") << int(TG_ITEM_LATITUDE) << -0.004 << 0.0000517;
        QTest::newRow("latitude up to not available") << int(TG_ITEM_LATITUDE) << 90.997 << 0.0000391;
        QTest::newRow("longitude west") << int(TG_ITEM_LONGITUDE) << -10.004 << 0.0000373;
        QTest::newRow("longitude across 180") << int(TG_ITEM_LONGITUDE) << 179.996 << 0.0000443;
    }

    void cellsFollowSmallMoves()
    {
        QFETCH(int, column);
        QFETCH(double, start);
        QFETCH(double, move);
        CSensorInfo store(nullptr);
        const int iRows = 4;
        for (int r = 0; r < iRows; ++r)
            fillTarget(store, positionReport(r + 1, CLASS_A, 1.0f, 1.0f, 1.0f, 1.0f));
        CTargetExchangeSet table;
        for (int iTick = 0; iTick < 300; ++iTick) {
            double values[iRows];
            {
                QMutexLocker locker(store.getMutex());
                for (int r = 0; r < iRows; ++r) {
                    // Rows pass through the same steps at different ticks; every 50 ticks
                    // they move back, so that steps are visited again.
                    const int iPhase = iTick % 100 < 50 ? iTick % 100 : 100 - iTick % 100;
                    // Row r runs 7 phases ahead, so row 1 has at tick 0 the value that row 0
                    // reaches at tick 7. The phase climbs to 50 and falls again: it is 30 at tick
                    // 30 and once more at tick 70.
                    values[r] = start + move * (iPhase + 7 * r);
                    // At ticks 5, 42, 79 and so on, row 1 drops to its column's "not available"
                    // value for a single tick. The cell has to show the placeholder and then
                    // return to a number.
                    if (iTick % 37 == 5 && r == 1)
                        values[r] = column == TG_ITEM_LATITUDE ? 91.0 : column == TG_ITEM_LONGITUDE ? 181.0 : -1.0;
                    // Negative zero compares equal to zero but carries a sign that a formatter can
                    // print, so the two may not be mixed up when a text is reused.
                    if (iTick % 41 == 3 && r == 2 && (column == TG_ITEM_RANGE || column == TG_ITEM_BEARING))
                        values[r] = -0.0;
                    setValue(store.getTargets().at(r + 1), column, values[r]);
                }
            }
            // The locker's block has ended, so the tick runs without this thread holding the
            // store's mutex.
            tick(table, store);
            for (int r = 0; r < iRows; ++r) {
                const QString strCell = table.getGridModel()->rows().at(r + 1).at(column)->text();
                // 17 significant digits identify a double exactly, so a reported value can be put
                // back into a test as it was.
                QVERIFY2(strCell == formatted(column, values[r]),
                         qPrintable(QString("tick %1 row %2 value %3: \"%4\", expected \"%5\"")
                                        .arg(iTick)
                                        .arg(r)
                                        .arg(values[r], 0, 'g', 17)
                                        .arg(strCell, formatted(column, values[r]))));
            }
        }
    }

    // Values exactly on and next to the formatters' rounding edges, in one row, in both directions.
    // More distinct texts than a column keeps: the column starts its store again and every
    // cell still shows what the formatter makes of its value, also for a step seen before.
    void cellsPastTheStoredTexts()
    {
        CSensorInfo store(nullptr);
        fillTarget(store, positionReport(1, CLASS_A, 1.0f, 1.0f, 1.0f, 1.0f));
        fillTarget(store, positionReport(2, CLASS_A, 1.0f, 1.0f, 1.0f, 1.0f));
        CTargetExchangeSet table;
        // Row 1 rises from 0.0125 to 90.0025 and needs a new text at nearly each tick, while row 2
        // returns to 0.0125 every 700 ticks. The odd 0.0025 keeps the values clear of the rounding
        // edges at half a hundredth, so the narrowing to float cannot tip them over.
        for (int iTick = 0; iTick < 9000; ++iTick) {
            // Row 1 climbs through new hundredths; row 2 goes back over the early ones.
            const double values[2] = {0.0125 + 0.01 * iTick, 0.0125 + 0.01 * (iTick % 700)};
            {
                QMutexLocker locker(store.getMutex());
                for (int r = 0; r < 2; ++r)
                    setValue(store.getTargets().at(r + 1), TG_ITEM_RANGE, values[r]);
            }
            tick(table, store);
            for (int r = 0; r < 2; ++r) {
                const QString strCell = table.getGridModel()->rows().at(r + 1).at(TG_ITEM_RANGE)->text();
                QVERIFY2(strCell == formatted(TG_ITEM_RANGE, values[r]),
                         qPrintable(QString("tick %1 row %2: \"%3\"").arg(iTick).arg(r).arg(strCell)));
                // The sort key is reused together with the text. A key left from another text
                // would sort the row wrongly although the cell reads correctly, so both are
                // compared.
                const QVariant key = table.getGridModel()->rows().at(r + 1).at(TG_ITEM_RANGE)->data(
                    CSortFilterProxyModel::SORT_KEY_ROLE);
                QCOMPARE(key, CSortFilterProxyModel::sortKey(strCell, CSortFilterProxyModel::SORT_T_REAL));
            }
        }
    }

    void cellsAtRoundingEdges_data()
    {
        QTest::addColumn<int>("column");
        QTest::addColumn<QList<double>>("values");
        const double dNan = std::numeric_limits<double>::quiet_NaN();
        // 0.005 lies halfway between two hundredths and is tested with a neighbour on each side.
        // NaN is not equal even to itself and fails range comparisons, so the 12.345 that follows
        // it must still be formatted anew.
        QTest::newRow("range") << int(TG_ITEM_RANGE)
                               << QList<double>{0.0, -0.0, 0.005, 0.0049999, 0.0050001, 0.125, 0.135, 1.005, 2.675,
                                                0.015, -1.0, 0.995, 1.0, dNan, 12.345, 12.3449, 12.3451, 0.0};
        // 359.95 is the halfway value below 360.0. The neighbours 359.94999 and 359.96 show on
        // which side the formatter goes over, and 360 and 361 lie at and past the end of the
        // range.
        QTest::newRow("bearing") << int(TG_ITEM_BEARING)
                                 << QList<double>{0.0, -0.0, 0.05, 0.04999, 0.05001, 0.25, 0.35, 359.95, 359.94999,
                                                  359.96, 360.0, 361.0, 45.25, 45.2500001, dNan, 0.15, 0.0};
        // 1/3600 degree is one second and 1/60 one minute. Tiny offsets around them test the carry
        // from seconds to minutes and degrees, and -1e-9 a value that rounds to zero but is
        // negative.
        QTest::newRow("latitude") << int(TG_ITEM_LATITUDE)
                                  << QList<double>{0.0, -0.0, 1.0 / 3600.0, 1.0 / 3600.0 - 1e-12, 1.0 / 3600.0 + 1e-12,
                                                   1.0 / 60.0, 1.0 / 60.0 - 1e-10, 1.0, 1.0 - 1e-8, -1.0 / 3600.0,
                                                   -1e-9, 91.0, 90.0, 89.9999999, 0.5};
        // 12.5 / 3600 is half a second past 12, and the value just short of 13 seconds differs
        // from it by 1e-13 degrees.
        QTest::newRow("longitude") << int(TG_ITEM_LONGITUDE)
                                   << QList<double>{180.0, 179.9999999, 180.0000001, 181.0, -180.0, 12.5 / 3600.0,
                                                    12.0 / 3600.0, 13.0 / 3600.0 - 1e-13, 0.0, -0.0};
    }

    void cellsAtRoundingEdges()
    {
        QFETCH(int, column);
        QFETCH(QList<double>, values);
        CSensorInfo store(nullptr);
        fillTarget(store, positionReport(1, CLASS_A, 1.0f, 1.0f, 1.0f, 1.0f));
        CTargetExchangeSet table;
        QList<double> sequence = values;
        // Runs the list backwards after the forward pass, so each edge is crossed in both
        // directions. The last value comes twice in a row, which also covers a tick without a
        // change.
        for (int i = values.size() - 1; i >= 0; --i)
            sequence << values.at(i);
        for (double dValue : sequence) {
            {
                QMutexLocker locker(store.getMutex());
                setValue(store.getTargets().at(1), column, dValue);
            }
            tick(table, store);
            QCOMPARE(table.getGridModel()->item(0, column)->text(), formatted(column, dValue));
        }
    }

    // Report ages that grow, repeat in other rows and shrink again read as whole seconds.
    void reportAgesAcrossRows()
    {
        CSensorInfo store(nullptr);
        for (unsigned uMmsi = 1; uMmsi <= 3; ++uMmsi)
            fillTarget(store, positionReport(uMmsi, CLASS_A, 1.0f, 1.0f, 1.0f, 1.0f));
        CTargetExchangeSet table;
        int iChecked = 0;
        for (int iTick = 0; iTick < 60; ++iTick) {
            // Row 1 grows, row 2 shrinks and row 3 jumps about between 0 and 12. At tick 10 the
            // ages are 10, 49 and 70 % 13 = 5.
            const int ages[] = {iTick, 59 - iTick, (iTick * 7) % 13};
            // Read once, so that the three ages refer to the same second and the check after the
            // tick can tell whether the clock has moved on.
            const time_t tBefore = time(nullptr);
            {
                QMutexLocker locker(store.getMutex());
                for (unsigned uMmsi = 1; uMmsi <= 3; ++uMmsi)
                    store.getTargets().at(uMmsi)->tLastReport = tBefore - ages[uMmsi - 1];
            }
            tick(table, store);
            if (time(nullptr) != tBefore)
                continue; // the second turned during the tick
            ++iChecked;
            for (unsigned uMmsi = 1; uMmsi <= 3; ++uMmsi)
                QCOMPARE(table.getGridModel()->rows().at(uMmsi).at(TG_ITEM_REPORT_AGE)->text(),
                         QString::number(ages[uMmsi - 1]));
        }
        // Ticks are skipped when the second turns; without this the test could pass having
        // compared nothing.
        QVERIFY(iChecked > 0);
    }

    // Ticks that move the sorted column (and others), turn values into placeholders and back,
    // tie them and add rows leave the proxy sorted, ascending and descending, over every row.
    void sortedProxyStaysSorted_data()
    {
        // Four columns in two orders. They cover the real, integer and text comparison, as the
        // choice of eSort in the test shows.
        QTest::addColumn<int>("column");
        QTest::addColumn<int>("order");
        for (int iColumn : {int(TG_ITEM_RANGE), int(TG_ITEM_BEARING), int(TG_ITEM_LATITUDE), int(TG_ITEM_REPORT_AGE)}) {
            QTest::newRow(qPrintable(QString("column %1 ascending").arg(iColumn))) << iColumn << int(Qt::AscendingOrder);
            QTest::newRow(qPrintable(QString("column %1 descending").arg(iColumn))) << iColumn << int(Qt::DescendingOrder);
        }
    }

    void sortedProxyStaysSorted()
    {
        QFETCH(int, column);
        QFETCH(int, order);
        CSensorInfo store(nullptr);
        CTargetExchangeSet table;
        CSortFilterProxyModel* poProxy = table.getProxyModel();
        // Sorting is set up once, while the table is still empty. From here on the order has to
        // follow from inserted rows and changed cells alone.
        poProxy->sort(column, static_cast<Qt::SortOrder>(order));
        // Must name the sort type the table uses for this column, otherwise the check below would
        // judge the view by another rule than the one it sorts by.
        const CSortFilterProxyModel::SORT_T eSort =
            column == TG_ITEM_REPORT_AGE ? CSortFilterProxyModel::SORT_T_INT
            : column == TG_ITEM_LATITUDE ? CSortFilterProxyModel::SORT_T_VARIANT
                                         : CSortFilterProxyModel::SORT_T_REAL;
        SSequence random{12345u};
        unsigned uTargets = 20;
        for (unsigned uMmsi = 1; uMmsi <= uTargets; ++uMmsi)
            fillTarget(store, positionReport(uMmsi * 3, CLASS_A, 1.0f, 1.0f, 1.0f, 1.0f));
        for (int iTick = 0; iTick < 80; ++iTick) {
            // Adds a target at ticks 9, 19 and so on up to 79, eight in total, so 20 targets
            // become 28.
            if (iTick % 10 == 9) {
                ++uTargets;
                fillTarget(store, positionReport(uTargets * 3, CLASS_A, 1.0f, 1.0f, 1.0f, 1.0f));
            }
            {
                QMutexLocker locker(store.getMutex());
                const time_t tNow = time(nullptr);
                for (const auto& target : store.getTargets()) {
                    if (random.next(4) == 0)
                        continue; // some rows keep their values
                    // One draw in twelve, the 0, turns the value into the column's placeholder.
                    // The limited number of other values makes ties between rows likely.
                    const int iPick = static_cast<int>(random.next(12));
                    switch (column) {
                    case TG_ITEM_RANGE:
                        setValue(target.second, column, iPick == 0 ? -1.0 : random.next(300) * 0.0137);
                        break;
                    case TG_ITEM_BEARING:
                        setValue(target.second, column, iPick == 0 ? 361.0 : random.next(400) * 0.91);
                        break;
                    case TG_ITEM_LATITUDE:
                        // next() returns an unsigned number, so 100.0 is subtracted as a double;
                        // an unsigned subtraction would wrap below zero. The latitudes run from
                        // about -0.731 to 0.724, on both sides of the equator.
                        setValue(target.second, column, iPick == 0 ? 91.0 : (random.next(200) - 100.0) * 0.00731);
                        break;
                    default:
                        target.second->tLastReport = tNow - static_cast<time_t>(random.next(30));
                        break;
                    }
                }
            }
            tick(table, store);
            const QStringList texts = ::column(poProxy, column);
            QCOMPARE(texts.size(), table.getGridModel()->rowCount());
            for (int i = 1; i < texts.size(); ++i) {
                const QString& strBefore = texts.at(i - 1);
                const QString& strAfter = texts.at(i);
                // Asks whether the later row should have come first. Equal neighbours give false
                // either way, so ties pass; for descending order the arguments change places.
                const bool bOutOfOrder = order == Qt::AscendingOrder
                                             ? CSortFilterProxyModel::compResult(strAfter, strBefore, eSort)
                                             : CSortFilterProxyModel::compResult(strBefore, strAfter, eSort);
                QVERIFY2(!bOutOfOrder, qPrintable(QString("tick %1: \"%2\" then \"%3\"").arg(iTick).arg(strBefore, strAfter)));
            }
            // Every row is shown once.
            QStringList shown = ::column(poProxy, TG_ITEM_MMSI);
            // The number of rows was compared above. That the distinct MMSIs also match the number
            // of targets rules out a row shown twice in place of a lost one.
            shown.removeDuplicates();
            QCOMPARE(shown.size(), static_cast<int>(uTargets));
        }
    }

    // A text written into a grid cell directly drops the cell's sort key, so that the sort
    // compares that text rather than a key made from an earlier one.
    void cellKeyBelongsToItsText()
    {
        CTargetExchangeSet table;
        CStringGridModel* poGrid = table.getGridModel();
        CSortFilterProxyModel* poProxy = table.getProxyModel();
        poProxy->sort(TG_ITEM_RANGE, Qt::AscendingOrder);
        QStringList first;
        QStringList second;
        for (int c = 0; c < 11; ++c) {
            // Columns other than range and MMSI get a filler text, as a row needs a text for each
            // of the 11 columns.
            first << (c == TG_ITEM_RANGE ? "5" : c == TG_ITEM_MMSI ? "000000001" : "x");
            second << (c == TG_ITEM_RANGE ? "7" : c == TG_ITEM_MMSI ? "000000002" : "x");
        }
        QVERIFY(poGrid->addItem(1, first));
        QVERIFY(poGrid->addItem(2, second));
        QCOMPARE(column(poProxy, TG_ITEM_MMSI), QStringList({"000000001", "000000002"}));
        QStandardItem* poCell = poGrid->rows().at(1).at(TG_ITEM_RANGE);
        QCOMPARE(poCell->data(CSortFilterProxyModel::SORT_KEY_ROLE).toDouble(), 5.0);
        // Goes past the grid's setCellText(), so no new key is made and the old key 5 must not
        // remain: with it row 1 would stay ahead of the 7 in row 2.
        poCell->setText("9");
        QVERIFY(!poCell->data(CSortFilterProxyModel::SORT_KEY_ROLE).isValid());
        QCOMPARE(column(poProxy, TG_ITEM_MMSI), QStringList({"000000002", "000000001"}));
        // The same text again keeps the key the grid gave it.
        QVERIFY(poGrid->setCellText(poCell, TG_ITEM_RANGE, "3"));
        // setText() drops a key only when the text differs. Rewriting "3" leaves the key 3.0 that
        // setCellText() made.
        poCell->setText("3");
        QCOMPARE(poCell->data(CSortFilterProxyModel::SORT_KEY_ROLE).toDouble(), 3.0);
        QCOMPARE(column(poProxy, TG_ITEM_MMSI), QStringList({"000000001", "000000002"}));
        // A copy of a cell keeps text and key.
        std::unique_ptr<QStandardItem> copy(poCell->clone());
        // clone() hands its caller a new item, which the unique_ptr deletes.
        QCOMPARE(copy->text(), QString("3"));
        QCOMPARE(copy->data(CSortFilterProxyModel::SORT_KEY_ROLE).toDouble(), 3.0);
    }

    // A tick announces every cell it changed, and only in the columns that changed.
    void changedCellsAnnounced()
    {
        CSensorInfo store(nullptr);
        for (unsigned uMmsi = 1; uMmsi <= 5; ++uMmsi)
            fillTarget(store, positionReport(uMmsi, CLASS_A, 1.0f, 1.0f, 1.0f, 1.0f));
        CTargetExchangeSet table;
        // The report age is left out because it can change between ticks and would announce a
        // column that this test does not expect.
        TG_ITEM_CELL cells[TG_ITEM_REPORT_AGE];
        for (int i = 0; i < TG_ITEM_REPORT_AGE; ++i)
            cells[i] = static_cast<TG_ITEM_CELL>(i);
        QVERIFY(table.setItemSequence(TG_ITEM_REPORT_AGE, cells));
        table.getProxyModel()->sort(TG_ITEM_RANGE, Qt::AscendingOrder);
        tick(table, store);
        CStringGridModel* poGrid = table.getGridModel();
        QSignalSpy changed(poGrid, &QAbstractItemModel::dataChanged);
        {
            QMutexLocker locker(store.getMutex());
            store.getTargets().at(2)->pAisData->fRange = 3.25f;
            store.getTargets().at(4)->pAisData->fRange = 1.5f;
            store.getTargets().at(5)->pAisData->dLatitude = 10.5;
        }
        tick(table, store);
        // Row numbers are taken from the items and not from the keys, since key 2 need not stand
        // in row 2.
        const QList<QPair<int, int>> expected = {{poGrid->rows().at(2).at(0)->row(), int(TG_ITEM_RANGE)},
                                                 {poGrid->rows().at(4).at(0)->row(), int(TG_ITEM_RANGE)},
                                                 {poGrid->rows().at(5).at(0)->row(), int(TG_ITEM_LATITUDE)}};
        for (const QPair<int, int>& cell : expected) {
            bool bCovered = false;
            for (const QList<QVariant>& signal : changed) {
                const QModelIndex topLeft = signal.at(0).toModelIndex();
                const QModelIndex bottomRight = signal.at(1).toModelIndex();
                // A signal covers a rectangle from top left to bottom right. One signal that spans
                // several rows is as good as one per cell, so the test only asks that some
                // rectangle contains the changed cell.
                bCovered = bCovered || (cell.first >= topLeft.row() && cell.first <= bottomRight.row() &&
                                        cell.second >= topLeft.column() && cell.second <= bottomRight.column());
            }
            QVERIFY2(bCovered, qPrintable(QString("row %1 column %2").arg(cell.first).arg(cell.second)));
        }
        for (const QList<QVariant>& signal : changed) {
            const int iLeft = signal.at(0).toModelIndex().column();
            const int iRight = signal.at(1).toModelIndex().column();
            // Rows may be joined in one signal but columns may not: a range from latitude to range
            // would also announce the unchanged columns between them.
            QVERIFY(iLeft == iRight);
            QVERIFY(iLeft == TG_ITEM_RANGE || iLeft == TG_ITEM_LATITUDE);
        }
        QCOMPARE(column(table.getProxyModel(), TG_ITEM_RANGE).first(), QString("1.5"));
    }

    // A cell shows what was last written, whether a short text (held in the cell), a long one
    // or another kind of value, however it was written; its copy shows the same.
    void cellShowsLastValue_data()
    {
        QTest::addColumn<QVariantList>("writes");
        // Two neighbouring lengths, 15 and 16 characters, so that a text held in the cell and a
        // longer one are both written, and in later rows follow one another in the same cell.
        const QString strFifteen = QString(15, QChar('7'));
        const QString strSixteen = QString(16, QChar('8'));
        QTest::newRow("short") << QVariantList{QString("1.5")};
        QTest::newRow("fifteen units") << QVariantList{strFifteen};
        QTest::newRow("sixteen units") << QVariantList{strSixteen};
        QTest::newRow("short, long, short") << QVariantList{QString("2"), strSixteen, QString("N/A")};
        QTest::newRow("long, short") << QVariantList{strSixteen, QString("--")};
        // 42 is written as a number, not as text. The two mixed rows check that neither kind
        // leaves a remainder that hides the value written after it.
        QTest::newRow("not a text, then a text") << QVariantList{QVariant(42), QString("43")};
        QTest::newRow("a text, then not a text") << QVariantList{QString("43"), QVariant(42)};
        QTest::newRow("beyond Latin-1") << QVariantList{QString::fromUtf8("54\xC2\xB0" "01'23\"N")};
        QTest::newRow("empty") << QVariantList{QString("x"), QString()};
    }

    void cellShowsLastValue()
    {
        QFETCH(QVariantList, writes);
        // Way 0 writes through setData(), way 1 through the grid's setCellText() and way 2 through
        // the item's setText(). All three have to end in the same cell content.
        for (int iWay = 0; iWay < 3; ++iWay) {
            CStringGridModel grid;
            CSortFilterProxyModel::SORT_T types[1] = {CSortFilterProxyModel::SORT_T_REAL};
            grid.setColumnSortType(types, 1);
            QVERIFY(grid.addItem(1, {"0"}));
            QStandardItem* poCell = grid.rows().at(1).first();
            for (const QVariant& value : writes) {
                const bool bText = value.userType() == QMetaType::QString;
                // The other two ways take a text, so a value of another type goes through
                // setData() whichever way is being tested.
                if (iWay == 0 || !bText)
                    poCell->setData(value, Qt::DisplayRole);
                else if (iWay == 1)
                    grid.setCellText(poCell, 0, value.toString());
                else
                    poCell->setText(value.toString());
                QCOMPARE(poCell->data(Qt::DisplayRole), value);
                // The type is checked along with the value: a number must come back as a number
                // and not as its text.
                QCOMPARE(poCell->data(Qt::DisplayRole).userType(), value.userType());
                QCOMPARE(poCell->text(), value.toString());
                const std::unique_ptr<QStandardItem> copy(poCell->clone());
                QCOMPARE(copy->data(Qt::DisplayRole), value);
            }
        }
    }

    // Rows reordered in the grid itself between ticks: a tick still announces the row where a
    // changed cell now is.
    void changeAnnouncedAfterGridReordered()
    {
        CSensorInfo store(nullptr);
        for (unsigned uMmsi = 1; uMmsi <= 4; ++uMmsi)
            fillTarget(store, positionReport(uMmsi, CLASS_A, 1.0f, 1.0f, 1.0f, 1.0f));
        CTargetExchangeSet table;
        tick(table, store);
        CStringGridModel* poGrid = table.getGridModel();
        // Sorts the grid model itself, not the proxy, so its rows really move. Target 1 goes from
        // row 0 to row 3.
        poGrid->sort(TG_ITEM_MMSI, Qt::DescendingOrder);
        QCOMPARE(poGrid->item(0, TG_ITEM_MMSI)->text(), QString("000000004"));
        QSignalSpy changed(poGrid, &QAbstractItemModel::dataChanged);
        {
            QMutexLocker locker(store.getMutex());
            store.getTargets().at(1)->pAisData->fRange = 2.5f;
        }
        tick(table, store);
        // Asks the item for its present row. A row number remembered from before the sort would be
        // 0, and the signal would announce target 4 instead.
        const int iRow = poGrid->rows().at(1).at(TG_ITEM_RANGE)->row();
        QCOMPARE(iRow, 3);
        QCOMPARE(poGrid->item(iRow, TG_ITEM_RANGE)->text(), QString("2.5"));
        bool bCovered = false;
        for (const QList<QVariant>& signal : changed) {
            const QModelIndex topLeft = signal.at(0).toModelIndex();
            const QModelIndex bottomRight = signal.at(1).toModelIndex();
            bCovered = bCovered || (iRow >= topLeft.row() && iRow <= bottomRight.row() &&
                                    topLeft.column() <= TG_ITEM_RANGE && TG_ITEM_RANGE <= bottomRight.column());
        }
        QVERIFY(bCovered);
    }

    // A key can be used once: the second row with key 5 is refused. Deleting the unknown key 99
    // does nothing, and after deleteAll() both the rows and the keys must be gone, so that the
    // keys could be used again.
    void gridKeyedRows()
    {
        CStringGridModel grid;
        QVERIFY(grid.addItem(5, {"a", "b"}));
        QVERIFY(!grid.addItem(5, {"c", "d"}));
        QVERIFY(grid.addItem(3, {"e", "f"}));
        QCOMPARE(grid.rowCount(), 2);
        grid.deleteItem(99);
        grid.deleteItem(5);
        QCOMPARE(grid.rowCount(), 1);
        QCOMPARE(grid.item(0, 0)->text(), QString("e"));
        grid.deleteAll();
        QCOMPARE(grid.rowCount(), 0);
        QCOMPARE(grid.keyCount(), 0);
    }
};

// The item models tested here come from Qt Gui, so QTEST_MAIN is used for its application object.
// The .moc include is needed because the Q_OBJECT class is declared in a source file.
QTEST_MAIN(TestOtherVessels)
#include "tst_other_vessels.moc"
