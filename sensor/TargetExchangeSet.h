#pragma once

#include <vector>

#include <QString>
#include <QStringList>

#include "sensor/CellTextCache.h"
#include "sensor/SensorInfo.h"
#include "sensor/SortFilterProxyModel.h"
#include "sensor/StringGridModel.h"

// Column kinds of the Other Vessels table.
enum TG_ITEM_CELL {
    TG_ITEM_NONE = -1,
    TG_ITEM_MMSI = 0,
    TG_ITEM_SHIP_NAME = 1,
    TG_ITEM_CALL_SIGN = 2,
    TG_ITEM_CLASS = 3,
    TG_ITEM_SPEED = 4,
    TG_ITEM_COURSE = 5,
    TG_ITEM_LATITUDE = 6,
    TG_ITEM_LONGITUDE = 7,
    TG_ITEM_RANGE = 8,
    TG_ITEM_BEARING = 9,
    TG_ITEM_REPORT_AGE = 10,
    TG_ITEM_COUNT = 11
};

// Turns the target store into the rows of the Other Vessels table: one row per station,
// keyed by MMSI, merged in place every tick. GUI thread only.
class CTargetExchangeSet
{
public:
    CTargetExchangeSet();
    CTargetExchangeSet(const CTargetExchangeSet&) = delete;
    CTargetExchangeSet& operator=(const CTargetExchangeSet&) = delete;

    void initMember();
    // False (and nothing changed) for a count outside 0..11 or a missing sequence.
    bool setItemSequence(int iCount, const TG_ITEM_CELL* pCells);
    // Takes the store's mutex while it reads the targets.
    void updateExchangeSet(SensorScope::Target::CSensorInfo* poInfo);

    void buildModelItem(const SensorScope::Target::CTargetMetaData* poRecord);
    void updateModelItem(CStringGridModel::Row* poRow, const SensorScope::Target::CTargetMetaData* poRecord);
    void buildItemString(QStringList* poTexts, const SensorScope::Target::CTargetMetaData* poRecord) const;

    CSortFilterProxyModel* getProxyModel() { return &proxy; }
    CStringGridModel* getGridModel() { return &grid; }
    int getItemCount() const { return iItemCount; }
    QString getHeader(TG_ITEM_CELL eCell) const;

private:
    // The values a row's texts were last made from: a cell is formatted again only when its
    // value changed (and, for the cells with a rounding step, left its step), which keeps the
    // per-tick update cheap.
    struct SRowSource
    {
        unsigned int uId;
        char cName[SensorScope::CSensorTargetBase::NAME_LEN + 1];
        char cCallSign[SensorScope::CAisData::CALL_SIGN_LEN + 1];
        int iClass;
        float fSog;
        float fCog;
        double dLat;
        double dLon;
        float fRange;
        float fBearing;
        long long llAge;
        // The step of each cell that has one (see stepOf), found once per row and tick.
        long long llStep[TG_ITEM_COUNT];
        unsigned int uStepCells;   // bit per cell: llStep holds its step
    };

    // One grid row as the update walks it: in key order, with its items by column, so that a
    // tick reads one array instead of the grid's and the sources' maps.
    struct SRowSlot
    {
        unsigned int uKey;
        int iGridRow;              // the row's position in the grid
        int iCells;
        QStandardItem* poCells[TG_ITEM_COUNT];
        bool bKnown;               // source holds the values the row shows
        bool bFresh;               // added during this update: not refreshed before the next
        SRowSource source;
    };

    // A text with the key the grid gives it in the column.
    SCellText cellTextOf(int iColumn, const QString& strText) const;
    // The first and last grid row changed in each column during one update.
    struct SChangedCells
    {
        SChangedCells();
        void note(int iColumn, int iRow);
        int iFirst[TG_ITEM_COUNT];
        int iLast[TG_ITEM_COUNT];
    };

    static SRowSource sourceOf(const SensorScope::Target::CTargetMetaData& record, time_t tNow);
    static bool stepOf(TG_ITEM_CELL eCell, const SRowSource& source, long long* pllStep);
    // The step sourceOf found for the cell; false when it has none.
    static bool knownStep(TG_ITEM_CELL eCell, const SRowSource& source, long long* pllStep);
    static bool sameCell(TG_ITEM_CELL eCell, const SRowSource& a, const SRowSource& b);
    // Writes the changed cells of one row (the grid's signals are blocked by the caller) and
    // notes them. The slot's source holds the values the row shows (all cells count as changed
    // when it is not known) and becomes the new ones.
    void refreshRow(SRowSlot* poSlot, const SensorScope::Target::CTargetMetaData& record, time_t tNow,
                    SChangedCells* poChanged);
    // Adds and deletes rows so that the slots follow the store's targets, in key order.
    void mergeRows(const SensorScope::Target::CSensorInfo::TargetList& targets);
    static bool sameKeys(const std::vector<SRowSlot>& current,
                         const SensorScope::Target::CSensorInfo::TargetList& targets);
    // Makes the slots again from the grid's rows when they were added or deleted other than
    // through this set, keeping the values of rows still there.
    void syncWithGrid();
    void noteGridRows();
    // A slot of the key whose values and cells are not known yet (not fresh).
    static SRowSlot unknownSlot(unsigned int uKey);
    static void takeCells(SRowSlot* poSlot, const CStringGridModel::Row& row);
    // One change signal per changed column, over the rows changed in it.
    void announce(const SChangedCells& changed);
    void removeAllRows();
    // Rows are keyed by the store's map key, so that the merge walks both in step. True with
    // the new row's slot in poSlot.
    bool addRow(unsigned int uKey, const SensorScope::Target::CTargetMetaData* poRecord, SRowSlot* poSlot);
    // The text and key of a cell, from the column's cache when the value has a step.
    // The reference holds until the next call.
    const SCellText& textOf(int iColumn, TG_ITEM_CELL eCell, const SensorScope::Target::CTargetMetaData& record,
                     const SRowSource& source, time_t tNow);
    void appendCellTexts(QStringList* poTexts, const SensorScope::Target::CTargetMetaData& record, time_t tNow) const;
    static QString cellText(TG_ITEM_CELL eCell, const SensorScope::Target::CTargetMetaData& record, time_t tNow);

    CStringGridModel grid;
    CSortFilterProxyModel proxy;
    int iItemCount;
    QString strHeader[TG_ITEM_COUNT];
    TG_ITEM_CELL itemSequence[TG_ITEM_COUNT];
    std::vector<SRowSlot> rowSlots;
    quint64 ullGridGeneration;   // the grid's row generation the slots were made for
    // Texts already made in each column, by the step of the value they show (see stepOf).
    CCellTextCache textCache[TG_ITEM_COUNT];
    SCellText scratchText;  // textOf's result for a value without a step
    CSortFilterProxyModel::SORT_T sortType[TG_ITEM_COUNT];
};
