#pragma once

#include <vector>

#include <QSortFilterProxyModel>
#include <QVariant>

class CStringGridModel;

// Sorts each column as integers, reals or text, and always puts the placeholders "--" and
// "N/A" after real values in ascending order (before them in descending order).
class CSortFilterProxyModel : public QSortFilterProxyModel
{
    Q_OBJECT

public:
    enum SORT_T {
        SORT_T_INT = 0,
        SORT_T_REAL = 1,
        SORT_T_VARIANT = 2
    };

    // Role of a cell's numeric sort key: set beside the text of integer and real columns
    // when the text is a number, so that sorting need not parse texts.
    static const int SORT_KEY_ROLE = Qt::UserRole + 1;

    explicit CSortFilterProxyModel(QObject* poParent = nullptr);

    // The key of a text for a sort kind; invalid for a placeholder, a text that is not a
    // number, or a text column.
    static QVariant sortKey(const QString& strText, SORT_T eType);

    // The owner's sort kind per column (iCount entries); the array must outlive the proxy's use.
    void setColumnSortType(const SORT_T* poTypes, int iCount);
    static bool compResult(const QVariant& left, const QVariant& right, SORT_T eType);
    void setSourceModel(QAbstractItemModel* poModel) override;

    // Copies the keys of one column of the grid source, which the sort then reads by row
    // until dropKeys: for the length of one change signal over that column, while the grid
    // stays as it is (the re-sort it causes compares each row many times).
    void holdKeys(int iColumn);
    void dropKeys();

protected:
    bool lessThan(const QModelIndex& left, const QModelIndex& right) const override;

private:
    const SORT_T* pSortType;
    int iSortCount;
    // The source when it is a string grid, whose cells hold their keys.
    const CStringGridModel* pGrid;
    struct SHeldKey
    {
        bool bKey;
        double dKey;
        qlonglong llKey;
    };
    std::vector<SHeldKey> heldKeys;
    int iHeldColumn;
    bool bHeldInt = false;   // the held column sorts as integers
};
