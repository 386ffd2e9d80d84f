/*
 * Small widget helpers without shared state. The button builders all end in one local function,
 * which fixes name and size, and the tree helpers collect descendant widgets with findChildren and
 * apply one change to each. Null widgets, views, arrays and layout pointers are ignored.
 */
#include "widgets/QtObjExtension.h"

#include <QLayout>
#include <QTableView>
#include <QToolButton>
#include <QWidget>

namespace {

QToolButton* newFixedToolBtn(const QString& strName, int iIndex, int iWidth, int iHeight)
{
    // Created without a parent, so the caller owns the button until a layout or parent takes it.
    auto* poButton = new QToolButton();
    poButton->setObjectName(strName + QString::number(iIndex));
    poButton->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    // Equal minimum and maximum pin the size even where a layout ignores the policy.
    poButton->setMinimumSize(iWidth, iHeight);
    poButton->setMaximumSize(iWidth, iHeight);
    return poButton;
}

} // namespace

QToolButton* QtObjExtension::NewToolBtn(const QString& strName, int iIndex, int iSize)
{
    return newFixedToolBtn(strName, iIndex, iSize, iSize);
}

void QtObjExtension::NewToolBtns(QToolButton** apoButtons, const QString& strName, int iCount, int iSize)
{
    NewToolBtnArray(apoButtons, strName, iCount, iSize, iSize);
}

void QtObjExtension::NewToolBtnArray(QToolButton** apoButtons, const QString& strName, int iCount, int iWidth,
                                     int iHeight)
{
    if (!apoButtons)
        return;
    // The array must have room for iCount pointers; old entries are overwritten, not deleted. A
    // count of 0 or less writes nothing.
    for (int i = 0; i < iCount; ++i)
        apoButtons[i] = newFixedToolBtn(strName, i, iWidth, iHeight);
}

void QtObjExtension::SetWgBlockSignals(QWidget* poWidget, bool bBlock)
{
    if (!poWidget)
        return;
    // Blocking is a flag, not a counter: unblocking also frees a child that was blocked before the
    // call.
    poWidget->blockSignals(bBlock);
    const QList<QWidget*> lstChildren = poWidget->findChildren<QWidget*>(QString(), Qt::FindChildrenRecursively);
    for (QWidget* poChild : lstChildren)
        poChild->blockSignals(bBlock);
}

void QtObjExtension::SetTableViewColumnWidth(QTableView* poView, const int* aiWidths, int iCount)
{
    if (!poView || !aiWidths)
        return;
    for (int i = 0; i < iCount; ++i)
        poView->setColumnWidth(i, aiWidths[i]);
}

void QtObjExtension::ClearLayout(QLayout** ppoLayout)
{
    if (!ppoLayout)
        return;
    if (QLayout* poLayout = *ppoLayout) {
        // The widgets and nested layouts survive; only the wrappers that nobody else can reach
        // (a widget's or a spacer's layout item) are freed.
        while (QLayoutItem* poItem = poLayout->takeAt(0)) {
            // A nested layout is its own layout item, so deleting the item would delete that
            // layout.
            if (!poItem->layout())
                delete poItem;
        }
        delete poLayout;
    }
    *ppoLayout = nullptr;
}

void QtObjExtension::HideWgs(QWidget* poWidget, Qt::FindChildOption eOption)
{
    if (!poWidget)
        return;
    const QList<QWidget*> lstChildren = poWidget->findChildren<QWidget*>(QString(), eOption);
    for (QWidget* poChild : lstChildren)
        poChild->hide();
    // Runs after the hiding, so that the new size no longer counts the hidden children. The widget
    // itself stays visible.
    poWidget->adjustSize();
}

void QtObjExtension::SetWgsEventFilter(QWidget* poWidget, QObject* poFilter, Qt::FindChildOption eOption)
{
    if (!poWidget || !poFilter)
        return;
    // The widget itself gets no filter, nor do children added later.
    const QList<QWidget*> lstChildren = poWidget->findChildren<QWidget*>(QString(), eOption);
    for (QWidget* poChild : lstChildren)
        poChild->installEventFilter(poFilter);
}
