/*
 * Holds the text cells of a grid and finds its rows by an unsigned key. A cell keeps its text
 * either in shortText or in display, next to a sort key made for that text, so writing a new text
 * also replaces or drops the key. The grid makes keys by column through sortKeyOf, and its writes
 * skip a text already shown. rowMap points at items the model owns, so it must change together
 * with the model's rows, and ullRowGeneration tells holders of such pointers that they may be
 * stale.
 */
#include "sensor/StringGridModel.h"

CGridCell::CGridCell(const QString& strText, const QVariant& sortKey)
{
    showText(strText);
    setKey(sortKey);
}

void CGridCell::show(const QVariant& value)
{
    if (value.userType() == QMetaType::QString) {
        showText(*static_cast<const QString*>(value.constData()));
        return;
    }
    // shown() prefers a held short text, so it must be emptied here or it would hide the new
    // value.
    shortText = SShortText();
    display = value;
}

void CGridCell::showText(const QString& strText)
{
    shortText = SShortText::of(strText);
    if (shortText.held())
        display = QVariant();
    else
        display = strText;
}

void CGridCell::setKey(const QVariant& sortKey)
{
    key = sortKey;
    bKey = key.isValid();
    // Decoded for both number kinds at once, so that realKey and intKey need not convert the
    // variant.
    dKey = bKey ? key.toDouble() : 0.0;
    llKey = bKey ? key.toLongLong() : 0;
}


QStandardItem* CGridCell::clone() const
{
    // The copy carries the text, the key and its decoded numbers, but belongs to no model until it
    // is inserted.
    return new CGridCell(*this);
}

QVariant CGridCell::data(int iRole) const
{
    // Also answers a call without a role, since the default Qt::UserRole + 1 equals SORT_KEY_ROLE.
    if (iRole == CSortFilterProxyModel::SORT_KEY_ROLE)
        return key;
    if (iRole == Qt::DisplayRole || iRole == Qt::EditRole)
        return shown();
    return QStandardItem::data(iRole);
}

void CGridCell::setData(const QVariant& value, int iRole)
{
    if (iRole == CSortFilterProxyModel::SORT_KEY_ROLE) {
        if (key != value) {
            setKey(value);
            emitDataChanged();
        }
        return;
    }
    if (iRole != Qt::DisplayRole && iRole != Qt::EditRole) {
        QStandardItem::setData(value, iRole);
        return;
    }
    // Returning before the key is touched lets an unchanged text keep its key.
    if (shown() == value)
        return;
    // A key belongs to the text it was made from.
    if (bKey)
        setKey(QVariant());
    show(value);
    emitDataChanged();
}

bool CGridCell::showsText(const QString& strText) const
{
    // A shown string is compared as one, without a variant made for the text.
    if (shortText.held())
        return shortText.sameAs(strText);
    return display.userType() == QMetaType::QString ? *static_cast<const QString*>(display.constData()) == strText
                                                    : display == QVariant(strText);
}

void CGridCell::setTextAndKey(const QString& strText, const QVariant& sortKey)
{
    // The key first: the text's change is what views and the proxy react to.
    setKey(sortKey);
    // The key has been replaced by now even if the text is the same; in that case no signal tells
    // of it.
    if (showsText(strText))
        return;
    showText(strText);
    // While the grid's signals are blocked (a batch announced afterwards) nobody would hear it.
    if (model() && !model()->signalsBlocked())
        emitDataChanged();
}

bool CGridCell::shownAsText(const QString& strText) const
{
    if (shortText.held())
        return shortText.sameAs(strText);
    return display.userType() == QMetaType::QString ? *static_cast<const QString*>(display.constData()) == strText
                                                    : display.toString() == strText;
}

bool CGridCell::replaceText(const SCellText& text)
{
    if (text.shortText.held()) {
        // Two short texts compare in place; a cell showing a long text or another value goes
        // through shownAsText.
        if (shortText.held() ? shortText.sameAs(text.shortText) : shownAsText(text.strText))
            return false;
        shortText = text.shortText;
        if (!display.isNull())
            display = QVariant();
    } else {
        if (shownAsText(text.strText))
            return false;
        shortText = SShortText();
        display = text.strText;
    }
    // Takes the numbers decoded when the text was made; setKey would convert the key again for
    // each cell.
    key = text.sortKey;
    bKey = key.isValid();
    dKey = bKey ? text.dKey : 0.0;
    llKey = bKey ? text.llKey : 0;
    return true;
}

CStringGridModel::CStringGridModel(QObject* poParent)
    : QStandardItemModel(poParent)
{
    // Rows moved, sorted or changed through the item model's own operations count as well.
    const auto changed = [this]() { ++ullRowGeneration; };
    connect(this, &QAbstractItemModel::rowsInserted, this, changed);
    connect(this, &QAbstractItemModel::rowsRemoved, this, changed);
    connect(this, &QAbstractItemModel::rowsMoved, this, changed);
    connect(this, &QAbstractItemModel::layoutChanged, this, changed);
    connect(this, &QAbstractItemModel::modelReset, this, changed);
}

bool CStringGridModel::addItem(unsigned int uKey, const QStringList& texts)
{
    // A duplicate is refused before any item is made.
    if (rowMap.count(uKey))
        return false;
    Row row;
    row.reserve(texts.size());
    for (int i = 0; i < texts.size(); ++i)
        row.append(new CGridCell(texts.at(i), sortKeyOf(i, texts.at(i))));
    // Hands the items to the model, which deletes them with their row; rowMap keeps plain
    // pointers.
    appendRow(row);
    rowMap.emplace(uKey, row);
    // rowsInserted raised the count before the key was in rowMap, so this second step marks the
    // finished map.
    ++ullRowGeneration;
    return true;
}

void CStringGridModel::updateItem(Row* poRow, const QStringList& texts)
{
    if (!poRow)
        return;
    // Surplus texts or cells are left alone: 3 texts for 5 cells write the first 3.
    const int iCount = qMin(poRow->size(), texts.size());
    for (int i = 0; i < iCount; ++i)
        setCellText(poRow->at(i), i, texts.at(i));
}

bool CStringGridModel::setCellText(QStandardItem* poItem, int iColumn, const QString& strText)
{
    if (!poItem || poItem->data(Qt::DisplayRole).toString() == strText)
        return false;
    writeCell(poItem, strText, sortKeyOf(iColumn, strText));
    return true;
}

bool CStringGridModel::setCellText(QStandardItem* poItem, const QString& strText, const QVariant& sortKey)
{
    if (!poItem)
        return false;
    // A grid cell compares its text directly, which spares the variant that data() makes.
    if (poItem->type() == CGridCell::Type) {
        if (static_cast<const CGridCell*>(poItem)->shownAsText(strText))
            return false;
    } else if (poItem->data(Qt::DisplayRole).toString() == strText) {
        return false;
    }
    writeCell(poItem, strText, sortKey);
    return true;
}

bool CStringGridModel::setCellTextInBatch(QStandardItem* poItem, const SCellText& text)
{
    if (poItem && poItem->type() == CGridCell::Type)
        return static_cast<CGridCell*>(poItem)->replaceText(text);
    return setCellText(poItem, text.strText, text.sortKey);
}

void CStringGridModel::writeCell(QStandardItem* poItem, const QString& strText, const QVariant& sortKey)
{
    if (poItem->type() == CGridCell::Type) {
        static_cast<CGridCell*>(poItem)->setTextAndKey(strText, sortKey);
    } else {
        // A plain item has no key member, so the key goes into its role list.
        poItem->setData(sortKey, CSortFilterProxyModel::SORT_KEY_ROLE);
        poItem->setData(strText, Qt::DisplayRole);
    }
}

void CStringGridModel::setColumnSortType(const CSortFilterProxyModel::SORT_T* poTypes, int iCount)
{
    pSortType = poTypes;
    // A null array counts as no columns, so new texts get no key. Cells already filled keep the
    // keys they have.
    iSortCount = poTypes ? iCount : 0;
}

QVariant CStringGridModel::sortKeyOf(int iColumn, const QString& strText) const
{
    // With 3 kinds set, column 3 and beyond get no key.
    if (!pSortType || iColumn < 0 || iColumn >= iSortCount)
        return QVariant();
    return CSortFilterProxyModel::sortKey(strText, pSortType[iColumn]);
}

const CGridCell* CStringGridModel::cellAt(const QModelIndex& index) const
{
    return asGridCell(itemFromIndex(index));
}

void CStringGridModel::deleteItem(unsigned int uKey)
{
    RowMap::iterator it = rowMap.find(uKey);
    if (it == rowMap.end())
        return;
    // The item is asked for its row now, as sorting or earlier deletions may have moved it.
    // removeRow deletes the items, so the entry's pointers must not be used between here and the
    // erase.
    if (!it->second.isEmpty() && it->second.first())
        removeRow(it->second.first()->row());
    rowMap.erase(it);
    ++ullRowGeneration;
}

void CStringGridModel::deleteAll()
{
    // removeRows keeps the columns and their headers, which clear() would drop as well.
    removeRows(0, rowCount());
    rowMap.clear();
    ++ullRowGeneration;
}
