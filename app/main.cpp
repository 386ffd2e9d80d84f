// Program entry. The main window is not built yet; until then the program starts the
// application object, creates the singletons that must exist before any second thread
// (the debug log and the settings paths, whose first use creates the per-user data folder)
// and exits.
#include <QApplication>

#include "foundation/SysConfig.h"
#include "foundation/SysDebug.h"

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("VELTA System Configurator"));
    SysDebug* poLog = sysLog();
    sysConfig();
    if (poLog->getEnable())
        poLog->information("main", 0, "Main Start");
    return 0;
}
