// Other Vessels table: cell texts, the per-tick merge and the sort proxy.

#include <QtTest>

#include <ctime>
#include <mutex>

#include "SensorTestSupport.h"
#include "StationFixture.h"
#include "sensor/SensorInfo.h"
#include "sensor/TargetExchangeSet.h"

using SensorScope::Target::CSensorInfo;
using SensorScope::Target::CTargetMetaData;
using SensorTest::placeStation;
using SensorTest::positionReport;

namespace {

const int CLASS_A = SensorScope::AIS_TYPE_CLASS_A;

void fillTarget(CSensorInfo& store, const GENERIC_SHIP_DATA& e)
{
    std::lock_guard<std::mutex> lock(I62_LibraryLock());
    placeStation(e, true);
    store.fillAisTargetData(static_cast<unsigned>(e.mmsi));
}

CTargetMetaData* record(CSensorInfo& store, unsigned uMmsi)
{
    QMutexLocker locker(store.getMutex());
    return store.getTargets().at(uMmsi);
}

QStringList column(QAbstractItemModel* poModel, int iColumn)
{
    QStringList texts;
    for (int r = 0; r < poModel->rowCount(); ++r)
        texts << poModel->data(poModel->index(r, iColumn)).toString();
    return texts;
}

} // namespace

class TestOtherVessels : public QObject
{
    Q_OBJECT

private:
    // Rows in the grid with the given keys, as a tick over a store of those targets leaves them.
    static void tick(CTargetExchangeSet& table, CSensorInfo& store) { table.updateExchangeSet(&store); }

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

    void cellTexts()
    {
        CSensorInfo store(nullptr);
        CTargetExchangeSet table;
        GENERIC_SHIP_DATA e = positionReport(2440123, CLASS_A, -33.8568f, 151.2153f, 12.5f, 270.0f);
        fillTarget(store, e);
        e.lastMessageId = 5;
        strcpy(e.shipName, "NORTHERN STAR");
        strcpy(e.callSign, "MABC1");
        fillTarget(store, e);
        {
            QMutexLocker locker(store.getMutex());
            CTargetMetaData* poRecord = store.getTargets().at(2440123);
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
        QCOMPARE(cells.at(TG_ITEM_LATITUDE), QString::fromUtf8("33\xC2\xB0" "51'24\"S"));
        QCOMPARE(cells.at(TG_ITEM_LONGITUDE), QString::fromUtf8("151\xC2\xB0" "12'55\"E"));
        QCOMPARE(cells.at(TG_ITEM_RANGE), QString("1.5"));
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
        store.updateAllTargetMeasureValue();
        tick(table, store);
        QStandardItemModel* poGrid = table.getGridModel();
        QCOMPARE(poGrid->item(0, TG_ITEM_CLASS)->text(), QString());
        QCOMPARE(poGrid->item(0, TG_ITEM_SHIP_NAME)->text(), QString());
        QCOMPARE(poGrid->item(0, TG_ITEM_LATITUDE)->text(), QString("--"));
        QCOMPARE(poGrid->item(0, TG_ITEM_LONGITUDE)->text(), QString("--"));
        QCOMPARE(poGrid->item(0, TG_ITEM_RANGE)->text(), QString("--"));
        QCOMPARE(poGrid->item(0, TG_ITEM_BEARING)->text(), QString("--"));
        QCOMPARE(poGrid->item(0, TG_ITEM_SPEED)->text(), QString("--"));
    }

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
        QMap<unsigned, QStandardItem*> firstItems;
        for (const auto& entry : table.getGridModel()->rows())
            firstItems.insert(entry.first, entry.second.first());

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
            QCOMPARE(entry.second.first()->text().toUInt(), entry.first);
        }
    }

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
        QCOMPARE(column(poProxy, TG_ITEM_SPEED), QStringList({"3", "12.5", "100", "--", "N/A", "--"}));
        QCOMPARE(column(poProxy, TG_ITEM_MMSI).mid(3),
                 QStringList({"000000002", "000000003", "000000005"})); // placeholders keep their order
        poProxy->sort(TG_ITEM_SPEED, Qt::DescendingOrder);
        const QStringList descending = column(poProxy, TG_ITEM_SPEED);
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
        for (int i = 0; i < TG_ITEM_REPORT_AGE; ++i)
            cells[i] = static_cast<TG_ITEM_CELL>(i);
        QVERIFY(table.setItemSequence(TG_ITEM_REPORT_AGE, cells));
        tick(table, store);
        CSortFilterProxyModel* poProxy = table.getProxyModel();
        poProxy->sort(TG_ITEM_SPEED, Qt::AscendingOrder);
        QSignalSpy changed(poProxy, &QAbstractItemModel::dataChanged);
        QCOMPARE(column(poProxy, TG_ITEM_MMSI), QStringList({"000000001", "000000002"}));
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
        QCOMPARE(column(poProxy, TG_ITEM_SPEED), QStringList({"1", "15", "--"}));
    }

    void sortEachColumn_data()
    {
        QTest::addColumn<int>("column");
        QTest::addColumn<QStringList>("ascending");
        QTest::newRow("mmsi as text") << int(TG_ITEM_MMSI) << QStringList({"000000009", "000000010", "000000100"});
        QTest::newRow("course as number") << int(TG_ITEM_COURSE) << QStringList({"45", "350", "N/A"});
        QTest::newRow("report age as integer") << int(TG_ITEM_REPORT_AGE) << QStringList({"2", "10", "100"});
        QTest::newRow("range as number") << int(TG_ITEM_RANGE) << QStringList({"0.5", "7", "12"});
        QTest::newRow("bearing as number") << int(TG_ITEM_BEARING) << QStringList({"5", "90", "--"});
        QTest::newRow("name as text") << int(TG_ITEM_SHIP_NAME) << QStringList({"ALPHA", "BRAVO", "CHARLIE"});
        QTest::newRow("call sign as text") << int(TG_ITEM_CALL_SIGN) << QStringList({"", "DA2", "DB1"});
        QTest::newRow("class as text") << int(TG_ITEM_CLASS) << QStringList({"A", "B", "Base"});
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
        QCOMPARE(::column(poProxy, column), ascending);
    }

    void compareRules_data()
    {
        QTest::addColumn<QString>("left");
        QTest::addColumn<QString>("right");
        QTest::addColumn<int>("sort");
        QTest::addColumn<bool>("less");
        QTest::newRow("real") << "9.5" << "10" << 1 << true;
        QTest::newRow("int") << "10" << "9" << 0 << false;
        QTest::newRow("text") << "10" << "9" << 2 << true;
        QTest::newRow("left placeholder") << "--" << "1" << 1 << false;
        QTest::newRow("right placeholder") << "1" << "N/A" << 1 << true;
        QTest::newRow("both placeholders") << "N/A" << "--" << 1 << false;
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

QTEST_MAIN(TestOtherVessels)
#include "tst_other_vessels.moc"
