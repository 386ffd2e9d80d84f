#pragma once

// Small helpers that let the forms read like their layout tables: each widget is created,
// named, sized and placed in one or two lines, the way uic writes it out.

#include <QGridLayout>
#include <QSizePolicy>
#include <QWidget>

class QHBoxLayout;
class QLabel;
class QLayout;
class QSpacerItem;
class QTableView;

namespace FormBuilder {

// A margin side left to the style's default layout margin.
constexpr int kStyleMargin = -1;
// Qt's unbounded widget size.
constexpr int kUnbounded = QWIDGETSIZE_MAX;

// A widget of class W, child of pParent, named strName.
template <class W>
W* make(QWidget* pParent, const char* strName)
{
    W* poWidget = new W(pParent);
    poWidget->setObjectName(QString::fromLatin1(strName));
    return poWidget;
}

// The layout of a widget: margins 11 first, then the widget's own margins where it has any.
template <class L>
L* layoutOf(QWidget* poOwner, const char* strName, int iSpacing)
{
    L* poLayout = new L(poOwner);
    poLayout->setSpacing(iSpacing);
    poLayout->setContentsMargins(11, 11, 11, 11);
    poLayout->setObjectName(QString::fromLatin1(strName));
    return poLayout;
}

// A layout nested in another layout: margin 0 on every side not given.
template <class L>
L* nestedLayout(const char* strName, int iSpacing)
{
    L* poLayout = new L();
    poLayout->setSpacing(iSpacing);
    poLayout->setContentsMargins(0, 0, 0, 0);
    poLayout->setObjectName(QString::fromLatin1(strName));
    return poLayout;
}

// Left, top, right, bottom; kStyleMargin takes the style's default for that side.
void setMargins(QLayout* poLayout, int iLeft, int iTop, int iRight, int iBottom);
void setMargins(QLayout* poLayout, int iAll);

// Minimum and maximum both W x H.
void fixSize(QWidget* poWidget, int iWidth, int iHeight);
// Minimum and maximum height both H, width unbounded.
void fixHeight(QWidget* poWidget, int iHeight);
// Minimum and maximum width both W, height unbounded.
void fixWidth(QWidget* poWidget, int iWidth);
void setMinSize(QWidget* poWidget, int iWidth, int iHeight);
void setMaxSize(QWidget* poWidget, int iWidth, int iHeight);

// Size policy with stretch factors; keeps the widget's height-for-width as uic does.
void setPolicy(QWidget* poWidget, QSizePolicy::Policy eHorizontal, QSizePolicy::Policy eVertical,
               int iHorizontalStretch = 0, int iVerticalStretch = 0);

// Spacers: horizontal 40 x 20 Expanding/Minimum, vertical 20 x 40 Minimum/Expanding unless told.
QSpacerItem* hSpacer(int iWidth = 40, int iHeight = 20,
                     QSizePolicy::Policy eHorizontal = QSizePolicy::Expanding,
                     QSizePolicy::Policy eVertical = QSizePolicy::Minimum);
QSpacerItem* vSpacer(int iWidth = 20, int iHeight = 40,
                     QSizePolicy::Policy eHorizontal = QSizePolicy::Minimum,
                     QSizePolicy::Policy eVertical = QSizePolicy::Expanding);

// One labelled grid row: the label in column 0, the field in iFieldColumn.
void addGridRow(QGridLayout* poGrid, int iRow, QWidget* poLabel, QWidget* poField,
                int iFieldColumn = 1);

// A section's title strip: a widget of height 25 (Preferred/Fixed) whose horizontal layout,
// spacing 0 and margins 0, starts with the title label (Preferred/Preferred).
QWidget* makeTitleStrip(QWidget* poParent, const char* strName, QHBoxLayout** ppoLayout,
                        const char* strLayoutName, QLabel** ppoLabel, const char* strLabelName);

// A value label: 30 high, aligned right and vertically centred.
QLabel* makeValueLabel(QWidget* poParent, const char* strName);

// Both headers of a table hidden, their cascading section resizing off.
void hideTableHeaders(QTableView* poTable);

} // namespace FormBuilder
