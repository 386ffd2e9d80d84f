/*
 * Sizes and places a label within its host's height, and builds a bounded size policy and a
 * default style sheet for such labels.
 */
#include "widgets/AffixesLabel.h"

#include "widgets/QtObjPalette.h"

#include <QLabel>
#include <QtGlobal>

namespace AffixesLabel {

int fit(QLabel* poLabel, const QByteArray& strText, int iHostHeight)
{
    poLabel->setText(QString::fromLatin1(strText));
    // The height used below is valid only after this resize. With a host of 41 and a label of 16,
    // the returned top offset is 20 - 8 = 12.
    poLabel->adjustSize();
    return (iHostHeight - 1) / 2 - poLabel->height() / 2;
}

QSizePolicy sizePolicy(QSizePolicy::Policy eHorizontal, QSizePolicy::Policy eVertical, int iHorizontalStretch,
                       int iVerticalStretch)
{
    QSizePolicy oPolicy(eHorizontal, eVertical);
    // QSizePolicy stores stretch factors from 0 to 255, so 300 becomes 255.
    oPolicy.setHorizontalStretch(qBound(0, iHorizontalStretch, 255));
    oPolicy.setVerticalStretch(qBound(0, iVerticalStretch, 255));
    return oPolicy;
}

QString defaultStyleSheet()
{
    SWidgetColor oColor = {0x333333};
    WIDGET_FONT oFont = {-1, 7, QByteArray()};
    // The record points at the locals above, so it must not outlive this call.
    WIDGET_AFFIXES_LABEL oRecord = {&oColor, &oFont};
    return QtObjPalette::getAffixesLabelStyleSheet(oRecord);
}

} // namespace AffixesLabel
