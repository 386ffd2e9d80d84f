#pragma once

#include <map>
#include <unordered_map>

#include <QString>
#include <QStringList>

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

    // A cell's text with the sort key the grid gives it in its column.
    struct SCellText
    {
        QString strText;
        QVariant sortKey;
    };
    // Texts already made in one column, by the step of the value they show (see stepOf).
    typedef std::unordered_map<long long, SCellText> TextCache;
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
    // notes them. poLast holds the values the row shows (all cells count as changed when not
    // bKnown) and becomes the new ones.
    void refreshRow(CStringGridModel::Row* poRow, const SensorScope::Target::CTargetMetaData& record, time_t tNow,
                    SRowSource* poLast, bool bKnown, SChangedCells* poChanged);
    // One change signal per changed column, over the rows changed in it.
    void announce(const SChangedCells& changed);
    void removeRow(unsigned int uKey);
    void removeAllRows();
    // Rows are keyed by the store's map key, so that the merge walks both maps in step.
    void addRow(unsigned int uKey, const SensorScope::Target::CTargetMetaData* poRecord);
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
    std::map<unsigned int, SRowSource> rowSources;
    TextCache textCache[TG_ITEM_COUNT];
    SCellText scratchText;  // textOf's result for a value without a step
    CSortFilterProxyModel::SORT_T sortType[TG_ITEM_COUNT];
};
