/*
 * Works on a copy of the option because the one passed in is const; only the focus flag is cleared
 * before Qt paints.
 */
#include "widgets/CStyledItemDelegate.h"

CStyledItemDelegate::CStyledItemDelegate(QObject* poParent)
    : QStyledItemDelegate(poParent)
{
}

void CStyledItemDelegate::paint(QPainter* poPainter, const QStyleOptionViewItem& oOption,
                                const QModelIndex& oIndex) const
{
    QStyleOptionViewItem oNoFocus(oOption);
    oNoFocus.state &= ~QStyle::State_HasFocus;
    QStyledItemDelegate::paint(poPainter, oNoFocus, oIndex);
}
