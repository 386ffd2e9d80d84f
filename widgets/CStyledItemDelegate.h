#pragma once
// An item delegate that draws items without the focus frame; selection colours are untouched.

#include <QStyledItemDelegate>

class CStyledItemDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    explicit CStyledItemDelegate(QObject* poParent = nullptr);

    void paint(QPainter* poPainter, const QStyleOptionViewItem& oOption, const QModelIndex& oIndex) const override;
};
