#pragma once
// Static helpers that build tool buttons and work on whole widget trees.

#include <QString>
#include <Qt>

class QLayout;
class QObject;
class QTableView;
class QToolButton;
class QWidget;

class QtObjExtension
{
public:
    QtObjExtension() = delete;

    // A parentless tool button named name + index, fixed at size x size.
    static QToolButton* NewToolBtn(const QString& strName, int iIndex, int iSize);
    // apoButtons[i] = NewToolBtn(strName, i, iSize) for i in 0..iCount-1.
    static void NewToolBtns(QToolButton** apoButtons, const QString& strName, int iCount, int iSize);
    // Like NewToolBtns with width and height: each button is allocated on its own, so that a
    // parent can own and delete it.
    static void NewToolBtnArray(QToolButton** apoButtons, const QString& strName, int iCount, int iWidth, int iHeight);
    // Blocks or unblocks the signals of the widget and of all its descendant widgets.
    static void SetWgBlockSignals(QWidget* poWidget, bool bBlock);
    static void SetTableViewColumnWidth(QTableView* poView, const int* aiWidths, int iCount);
    // Takes every item out of the layout, deletes the layout and clears the pointer. The
    // widgets and nested layouts that it held are not deleted.
    static void ClearLayout(QLayout** ppoLayout);
    static void HideWgs(QWidget* poWidget, Qt::FindChildOption eOption);
    static void SetWgsEventFilter(QWidget* poWidget, QObject* poFilter, Qt::FindChildOption eOption);
};
