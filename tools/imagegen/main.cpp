// velta-imagegen: draws the pictures the program embeds and writes their resource
// collections. Run by the build: velta-imagegen <resource folder>.

#include "PictureTable.h"
#include "ResourceWriter.h"

#include <QGuiApplication>
#include <QStringList>

#include <cstdio>

int main(int argc, char* argv[])
{
    // The build runs without a display; text drawing only needs a platform, any platform.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication oApp(argc, argv);

    const QStringList args = QCoreApplication::arguments();
    if (args.size() != 2) {
        std::fprintf(stderr, "usage: velta-imagegen <resource folder>\n");
        return 2;
    }
    int iCount = 0;
    const ImageGen::SPicture* pPictures = ImageGen::pictureTable(&iCount);
    QString strError;
    if (!ImageGen::writeResources(args[1], pPictures, iCount, strError)) {
        std::fprintf(stderr, "velta-imagegen: %s\n", qPrintable(strError));
        return 1;
    }
    return 0;
}
