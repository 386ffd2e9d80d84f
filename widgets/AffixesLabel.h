#pragma once
// What the two edits with prefix and suffix share: how a label is sized and centred in its
// host, their size-policy setter and their default sheet.

#include <QByteArray>
#include <QSizePolicy>
#include <QString>

class QLabel;

namespace AffixesLabel {

// Gives the label the Latin-1 text and its size; returns the top that centres it vertically
// in a host of that height: (H - 1) / 2 - h / 2.
int fit(QLabel* poLabel, const QByteArray& strText, int iHostHeight);

// The two policies with both stretches held within 0..255.
QSizePolicy sizePolicy(QSizePolicy::Policy eHorizontal, QSizePolicy::Policy eVertical, int iHorizontalStretch,
                       int iVerticalStretch);

// Dark grey bold labels inside the edit.
QString defaultStyleSheet();

} // namespace AffixesLabel
