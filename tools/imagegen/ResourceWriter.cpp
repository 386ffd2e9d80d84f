/*
 * Renders each picture of a table to a PNG file and then writes the .qrc files that list them.
 * writeResources drives it: for each row it finds the collection, draws and saves the picture, and
 * records the path under its group. The collection files come last, so they are written only after
 * every picture was saved. The first failure ends the run with a reason in strError, and files
 * written before it stay on disk.
 */
#include "ResourceWriter.h"

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QMap>
#include <QPainter>
#include <QSaveFile>
#include <QStringList>
#include <QTextStream>

namespace ImageGen {

namespace {

// Pairs of kind and collection name. Each collection named here gets a .qrc file, and a kind
// without a row makes writeResources fail.
const char* const kCollections[][2] = {
    {"Widget", "ImageWidget"},
    {"Symbol", "ImageSymbol"},
    {"Graphic", "ImageGraphic"},
    {"Images", "Tideset"},
};

QImage drawPicture(const SPicture& oPicture)
{
    QImage oImage(oPicture.iWidth, oPicture.iHeight, QImage::Format_ARGB32_Premultiplied);
    // A new QImage has undefined pixels, so without this fill the areas the drawing leaves
    // untouched would show garbage.
    oImage.fill(Qt::transparent);
    QPainter oPainter(&oImage);
    oPainter.setRenderHint(QPainter::Antialiasing);
    oPainter.setRenderHint(QPainter::TextAntialiasing);
    oPicture.pfnDraw(oPainter, oImage.size());
    // The painter must let go of the image before it is returned, since it still points at oImage.
    oPainter.end();
    return oImage;
}

bool writePicture(const QString& strFolder, const SPicture& oPicture, QString& strError)
{
    const QString strFile = strFolder + QLatin1Char('/') + QLatin1String(oPicture.pszPath);
    // mkpath makes the missing parent folders and also succeeds when they exist already;
    // QImage::save would not create them.
    if (!QDir().mkpath(QFileInfo(strFile).absolutePath())) {
        strError = QStringLiteral("cannot create the folder of ") + strFile;
        return false;
    }
    const QImage oImage = drawPicture(oPicture);
    if (!oImage.save(strFile, "PNG")) {
        strError = QStringLiteral("cannot write ") + strFile;
        return false;
    }
    return true;
}

bool writeCollection(const QString& strFile, const QMap<QString, QStringList>& oFilesByGroup, QString& strError)
{
    QString strText;
    QTextStream oOut(&strText);
    oOut << "<!DOCTYPE RCC>\n<RCC version=\"1.0\">\n";
    // QMap iterates in key order, so the groups come out sorted whatever the order of the table,
    // while the files within a group keep table order.
    for (auto it = oFilesByGroup.cbegin(); it != oFilesByGroup.cend(); ++it) {
        oOut << "    <qresource prefix=\"/" << it.key() << "\">\n";
        for (const QString& strPath : it.value())
            oOut << "        <file>" << strPath << "</file>\n";
        oOut << "    </qresource>\n";
    }
    oOut << "</RCC>\n";
    oOut.flush();

    QSaveFile oFile(strFile);
    // QSaveFile writes to a temporary file and puts it in place only on commit, so a failed write
    // leaves an earlier .qrc intact.
    if (!oFile.open(QIODevice::WriteOnly) || oFile.write(strText.toUtf8()) < 0 || !oFile.commit()) {
        strError = QStringLiteral("cannot write ") + strFile;
        return false;
    }
    return true;
}

} // namespace

QString collectionOf(const QString& strKind)
{
    for (const auto& pair : kCollections) {
        if (strKind == QLatin1String(pair[0]))
            return QLatin1String(pair[1]);
    }
    return QString();
}

bool writeResources(const QString& strFolder, const SPicture* pPictures, int iCount, QString& strError)
{
    // collection -> group -> files
    QMap<QString, QMap<QString, QStringList>> oCollections;
    // operator[] inserts an empty entry, so a collection without pictures still gets its .qrc
    // file.
    for (const auto& pair : kCollections)
        oCollections[QLatin1String(pair[1])];

    for (int i = 0; i < iCount; ++i) {
        const SPicture& oPicture = pPictures[i];
        const QStringList parts = QString::fromLatin1(oPicture.pszPath).split(QLatin1Char('/'));
        // Fewer than three parts gives an empty name, which takes the same error path as an
        // unknown kind. The size test also protects parts[1] below.
        const QString strCollection = parts.size() >= 3 ? collectionOf(parts[0]) : QString();
        if (strCollection.isEmpty()) {
            strError = QStringLiteral("no collection for ") + QLatin1String(oPicture.pszPath);
            return false;
        }
        if (!writePicture(strFolder, oPicture, strError))
            return false;
        // Widget/WinCtrl/A20/0.Close.png is filed in ImageWidget under the group WinCtrl. The
        // whole path is kept, because the .qrc lies in strFolder and its entries are relative to
        // it.
        oCollections[strCollection][parts[1]].append(QLatin1String(oPicture.pszPath));
    }

    for (auto it = oCollections.cbegin(); it != oCollections.cend(); ++it) {
        if (!writeCollection(strFolder + QLatin1Char('/') + it.key() + QStringLiteral(".qrc"), it.value(), strError))
            return false;
    }
    return true;
}

} // namespace ImageGen
