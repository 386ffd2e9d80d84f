// Program entry: the application object, the singletons that must exist before any second
// thread (the debug log and the settings paths, whose first use creates the per-user data
// folder), then the one main window.
#include <QApplication>

#include "app/Tideset.h"
#include "foundation/SysConfig.h"
#include "foundation/SysDebug.h"

int main(int argc, char* argv[])
{
    auto* poApp = new QApplication(argc, argv);
    QApplication::setApplicationName(QStringLiteral("VELTA System Configurator"));
    sysLog();
    sysConfig();

    auto* poWindow = new Tideset;
    // The window draws its own title bar.
    poWindow->setWindowFlags(Qt::CustomizeWindowHint | Qt::FramelessWindowHint);
    poWindow->show();
    const int iResult = QApplication::exec();

    delete poWindow;
    delete poApp;
    return iResult;
}
