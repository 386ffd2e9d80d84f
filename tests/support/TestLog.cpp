#include "TestLog.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace TestLog {

bool enableInTempDir()
{
    static QTemporaryDir oDir;
    if (!oDir.isValid() || !QDir::setCurrent(oDir.path()))
        return false;
    QFile oFile("logger.log");
    if (!oFile.open(QIODevice::WriteOnly))
        return false;
    // Function and message columns; "FC": the file is opened and closed for every line.
    oFile.write("record60 FC\r\n");
    return true;
}

QString text()
{
    QFile oFile("logger.log");
    if (!oFile.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromLatin1(oFile.readAll());
}

int count(const QString& strText) { return text().count(strText); }

} // namespace TestLog
