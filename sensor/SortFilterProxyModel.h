#pragma once

#include <QSortFilterProxyModel>
#include <QVariant>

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

    explicit CSortFilterProxyModel(QObject* poParent = nullptr);

    // The owner's sort kind per column (iCount entries); the array must outlive the proxy's use.
    void setColumnSortType(const SORT_T* poTypes, int iCount);
    static bool compResult(const QVariant& left, const QVariant& right, SORT_T eType);

protected:
    bool lessThan(const QModelIndex& left, const QModelIndex& right) const override;

private:
    const SORT_T* pSortType;
    int iSortCount;
};
