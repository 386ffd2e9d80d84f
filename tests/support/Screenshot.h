#pragma once

// Review pictures of widget and page tests: writes a picture to
// <build>/screenshots/<area>/<name>.png, the area being "widgets", "theme", "forms", "view" or
// "e2e". A picture of one colour only means nothing was drawn, so it counts as a failure.
//
//     VERIFY_SCREENSHOT(&form, "forms", "StaticData");
//     VERIFY_SCREENSHOT_IMAGE(sheet, "theme", "ContactSheet");
//
// Header-only, so any test built by portal_add_qtest can use it; it needs QtGui (the widget
// overload also needs the widget's own headers, which its caller has included anyway).

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QPixmap>
#include <QString>
#include <QtTest>

#ifndef PORTAL_BUILD_DIR
#error "PORTAL_BUILD_DIR is defined by portal_add_qtest"
#endif

namespace Screenshot {

// The file a picture of that area and name is written to.
inline QString filePath(const QString& strArea, const QString& strName)
{
    return QStringLiteral(PORTAL_BUILD_DIR "/screenshots/") + strArea + QLatin1Char('/') + strName
           + QStringLiteral(".png");
}

// True if every pixel of the picture has the same colour (or it has none).
inline bool isOneColour(const QImage& image)
{
    if (image.isNull())
        return true;
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    const QRgb first = argb.pixel(0, 0);
    for (int y = 0; y < argb.height(); ++y) {
        const QRgb* line = reinterpret_cast<const QRgb*>(argb.constScanLine(y));
        for (int x = 0; x < argb.width(); ++x) {
            if (line[x] != first)
                return false;
        }
    }
    return true;
}

// Writes the picture; on failure returns false and says why in *pError.
inline bool saveImage(const QImage& image, const QString& strArea, const QString& strName,
                      QString* pError = nullptr)
{
    const QString strPath = filePath(strArea, strName);
    QString strError;
    if (image.isNull())
        strError = QStringLiteral("empty picture for ") + strPath;
    else if (isOneColour(image))
        strError = QStringLiteral("one-colour picture (nothing drawn?) for ") + strPath;
    else if (!QDir().mkpath(QFileInfo(strPath).absolutePath()))
        strError = QStringLiteral("cannot create the folder of ") + strPath;
    else if (!image.save(strPath, "PNG"))
        strError = QStringLiteral("cannot write ") + strPath;
    if (pError)
        *pError = strError;
    return strError.isEmpty();
}

// Grabs the widget (shown or not) and writes the picture.
template <class Widget>
inline bool saveWidget(Widget* pWidget, const QString& strArea, const QString& strName,
                       QString* pError = nullptr)
{
    if (!pWidget) {
        if (pError)
            *pError = QStringLiteral("no widget for ") + filePath(strArea, strName);
        return false;
    }
    return saveImage(pWidget->grab().toImage(), strArea, strName, pError);
}

} // namespace Screenshot

// QtTest checks: fail the test function with the reason.
#define VERIFY_SCREENSHOT(widget, area, name)                                                  \
    do {                                                                                       \
        QString strScreenshotError_;                                                           \
        QVERIFY2(Screenshot::saveWidget((widget), (area), (name), &strScreenshotError_),       \
                 qPrintable(strScreenshotError_));                                             \
    } while (false)

#define VERIFY_SCREENSHOT_IMAGE(image, area, name)                                             \
    do {                                                                                       \
        QString strScreenshotError_;                                                           \
        QVERIFY2(Screenshot::saveImage((image), (area), (name), &strScreenshotError_),         \
                 qPrintable(strScreenshotError_));                                             \
    } while (false)
