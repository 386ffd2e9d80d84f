/*
 * Wraps the repetitive Qt calls for sizes, policies, spacers and small composite widgets that a
 * form needs while it is being built. The helpers hold no state and work directly on the objects
 * passed in, which must not be null. Widgets made here belong to the given parent, but placing
 * them in a layout is left to the caller.
 */
#include "forms/FormBuilder.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLayout>
#include <QHeaderView>
#include <QSpacerItem>
#include <QTableView>

namespace FormBuilder {

void setMargins(QLayout* poLayout, int iLeft, int iTop, int iRight, int iBottom)
{
    poLayout->setContentsMargins(iLeft, iTop, iRight, iBottom);
}

void setMargins(QLayout* poLayout, int iAll)
{
    poLayout->setContentsMargins(iAll, iAll, iAll, iAll);
}

void fixSize(QWidget* poWidget, int iWidth, int iHeight)
{
    poWidget->setMinimumSize(QSize(iWidth, iHeight));
    poWidget->setMaximumSize(QSize(iWidth, iHeight));
}

void fixHeight(QWidget* poWidget, int iHeight)
{
    // Also resets both width limits, so a width set earlier with fixWidth or setMinSize is lost;
    // use fixSize to hold both.
    poWidget->setMinimumSize(QSize(0, iHeight));
    poWidget->setMaximumSize(QSize(kUnbounded, iHeight));
}

void fixWidth(QWidget* poWidget, int iWidth)
{
    // Likewise drops earlier height limits.
    poWidget->setMinimumSize(QSize(iWidth, 0));
    poWidget->setMaximumSize(QSize(iWidth, kUnbounded));
}

void setMinSize(QWidget* poWidget, int iWidth, int iHeight)
{
    poWidget->setMinimumSize(QSize(iWidth, iHeight));
}

void setMaxSize(QWidget* poWidget, int iWidth, int iHeight)
{
    poWidget->setMaximumSize(QSize(iWidth, iHeight));
}

void setPolicy(QWidget* poWidget, QSizePolicy::Policy eHorizontal, QSizePolicy::Policy eVertical,
               int iHorizontalStretch, int iVerticalStretch)
{
    QSizePolicy oPolicy(eHorizontal, eVertical);
    oPolicy.setHorizontalStretch(iHorizontalStretch);
    oPolicy.setVerticalStretch(iVerticalStretch);
    // A new QSizePolicy starts with height-for-width off, so the widget's own flag is carried over
    // before the policy is replaced.
    oPolicy.setHeightForWidth(poWidget->sizePolicy().hasHeightForWidth());
    poWidget->setSizePolicy(oPolicy);
}

QSpacerItem* hSpacer(int iWidth, int iHeight, QSizePolicy::Policy eHorizontal,
                     QSizePolicy::Policy eVertical)
{
    // The spacer has no owner until it is added to a layout, which then deletes it.
    return new QSpacerItem(iWidth, iHeight, eHorizontal, eVertical);
}

QSpacerItem* vSpacer(int iWidth, int iHeight, QSizePolicy::Policy eHorizontal,
                     QSizePolicy::Policy eVertical)
{
    return new QSpacerItem(iWidth, iHeight, eHorizontal, eVertical);
}

void addGridRow(QGridLayout* poGrid, int iRow, QWidget* poLabel, QWidget* poField, int iFieldColumn)
{
    poGrid->addWidget(poLabel, iRow, 0, 1, 1);
    // A field column above 1 leaves the columns between free for other widgets in the row.
    poGrid->addWidget(poField, iRow, iFieldColumn, 1, 1);
}

QWidget* makeTitleStrip(QWidget* poParent, const char* strName, QHBoxLayout** ppoLayout,
                        const char* strLayoutName, QLabel** ppoLabel, const char* strLabelName)
{
    QWidget* poStrip = make<QWidget>(poParent, strName);
    fixHeight(poStrip, 25);
    setPolicy(poStrip, QSizePolicy::Preferred, QSizePolicy::Fixed);
    QHBoxLayout* poLayout = layoutOf<QHBoxLayout>(poStrip, strLayoutName, 0);
    // With the default margins of 11, only 25 - 22 = 3 pixels of height would remain for the
    // label.
    setMargins(poLayout, 0);
    QLabel* poLabel = make<QLabel>(poStrip, strLabelName);
    setPolicy(poLabel, QSizePolicy::Preferred, QSizePolicy::Preferred);
    poLayout->addWidget(poLabel);
    *ppoLayout = poLayout;
    *ppoLabel = poLabel;
    return poStrip;
}

QLabel* makeValueLabel(QWidget* poParent, const char* strName)
{
    QLabel* poLabel = make<QLabel>(poParent, strName);
    fixHeight(poLabel, 30);
    // In Qt AlignTrailing is the same flag as AlignRight. Without AlignAbsolute, the text moves to
    // the left side in a right-to-left layout.
    poLabel->setAlignment(Qt::AlignRight | Qt::AlignTrailing | Qt::AlignVCenter);
    return poLabel;
}

void hideTableHeaders(QTableView* poTable)
{
    // A hidden header still governs the section sizes, so column widths and row heights can be set
    // through it as before.
    poTable->horizontalHeader()->setVisible(false);
    poTable->horizontalHeader()->setCascadingSectionResizes(false);
    poTable->verticalHeader()->setVisible(false);
    poTable->verticalHeader()->setCascadingSectionResizes(false);
}

} // namespace FormBuilder
