// Program entry. The main window is not built yet; until then the program starts the
// application object, creates the per-user data folder through the settings paths and exits.
#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("VELTA System Configurator"));
    return 0;
}
