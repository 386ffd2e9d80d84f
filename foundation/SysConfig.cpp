/*
 * Works out where the user's data, the program's own files and the settings are found, and reports
 * the size of the primary screen. Construction asks for the data folder inside the documents
 * folder, creates it if needed and stores the accepted path. The static helpers build their paths
 * afresh at each call and do not read that stored path. Paths are joined by plain concatenation,
 * so folder texts must carry their own trailing "/".
 */
#include "foundation/SysConfig.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QScreen>
#include <QStandardPaths>

#include "foundation/SysDebug.h"

namespace {

// Screens exist only under a GUI application; without one there is none to ask.
const QScreen* primaryScreen()
{
    // The cast also yields null when no application object exists yet.
    return qobject_cast<QGuiApplication*>(QCoreApplication::instance()) ? QGuiApplication::primaryScreen()
                                                                         : nullptr;
}

} // namespace

SysConfig::SysConfig()
{
    ParameterInitial();
}

void SysConfig::ParameterInitial()
{
    SetSystemDocPath(GetUserDocPath(SysConfigNames::DATA_SUB_FOLDER));
}

bool SysConfig::SetSystemDocPath(const QString& strPath)
{
    // A refused path leaves the previously stored one in place.
    if (strPath.isEmpty() || !CheckAndMakeDir(strPath))
        return false;
    strSysDocPath = strPath;
    // The first call from the SysConfig constructor also builds the log, which therefore outlives
    // the SysConfig singleton at exit.
    SysDebug* poLog = Pattern::Singleton<SysDebug>::instance();
    if (poLog->getEnable())
        poLog->information("SetSystemDocPath", 0, "System document path:%s",
                           strPath.toUtf8().constData());
    return true;
}

QString SysConfig::GetSysDocPath()
{
    const QString strDocs = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (strDocs.isEmpty())
        return QString();
    return strDocs.endsWith('/') ? strDocs : strDocs + '/';
}

QString SysConfig::GetUserDocPath(const std::string& strSubFolder)
{
    const QString strDocs = GetSysDocPath();
    const QString strPath = strDocs + QString::fromLocal8Bit(strSubFolder.c_str());
    // Callers get a usable folder even on failure, but then their files land directly in the
    // documents folder.
    return CheckAndMakeDir(strPath) ? strPath : strDocs;
}

bool SysConfig::CheckAndMakeDir(const QString& strPath)
{
    if (strPath.isEmpty())
        return false;
    if (QFileInfo(strPath).isDir())
        return true;
    return QDir().mkpath(strPath);
}

QString SysConfig::GetUserDataPath(const std::string& strSubFolder, const std::string& strName)
{
    const QString strFolder = GetSysDocPath() + QString::fromLocal8Bit(strSubFolder.c_str());
    if (!CheckAndMakeDir(strFolder))
        return QString();
    // The name is added without a separator: "A/" and "b.txt" give "A/b.txt", while "A" would give
    // "Ab.txt".
    return strFolder + QString::fromLocal8Bit(strName.c_str());
}

namespace {
// Set only by tests, on the GUI thread before the window reads any path.
QString& appPathOverride()
{
    static QString strOverride;
    return strOverride;
}
} // namespace

QString SysConfig::GetAppPath()
{
    const QString& strOverride = appPathOverride();
    if (!strOverride.isEmpty())
        return strOverride;
    return QCoreApplication::applicationDirPath() + '/';
}

void SysConfig::SetAppPathOverride(const QString& strPath)
{
    // An empty text must stay empty, because "/" alone would count as an override in GetAppPath.
    appPathOverride() = (strPath.isEmpty() || strPath.endsWith('/')) ? strPath : strPath + '/';
}

QString SysConfig::GetProfileIniUrl()
{
    return GetAppPath() + SysConfigNames::PROFILE_INI;
}

QString SysConfig::GetConfigIniUrl()
{
    // Asking for this path creates the data folder as a side effect; the ini file itself is not
    // created.
    return GetUserDocPath(SysConfigNames::DATA_SUB_FOLDER) + SysConfigNames::CONFIG_INI;
}

QRect SysConfig::GetMainFormSize()
{
    const QScreen* poScreen = primaryScreen();
    return poScreen ? poScreen->availableGeometry() : QRect();
}

QSize SysConfig::GetScreenResolution()
{
    const QScreen* poScreen = primaryScreen();
    return poScreen ? poScreen->geometry().size() : QSize();
}
