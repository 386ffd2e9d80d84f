#pragma once
// Qt exports the blur routine of its graphics effects from QtWidgets without a public header;
// this is the one place that declares it.

#include <QImage>

// Blurs the image in place. quality: the slower, smoother filter; transposed: 0 for none.
void qt_blurImage(QImage& blurImage, qreal radius, bool quality, int transposed);
