#pragma once

#include <QRect>
#include <QSize>
#include <QString>

#include <string>

#include "foundation/Singleton.h"

namespace SysConfigNames {
constexpr const char DATA_SUB_FOLDER[] = "KELV/Harbex/";  // inside the documents folder
constexpr const char CONFIG_INI[] = "config.ini";
constexpr const char PROFILE_INI[] = "profile.ini";
} // namespace SysConfigNames

// Where the system's files live. Its first use (Pattern::Singleton<SysConfig>::instance(),
// on the GUI thread at start-up) creates the per-user data folder.
// The path helpers do not depend on the object and are static, so they may also be called
// through the singleton pointer.
class SysConfig
{
public:
    SysConfig();

    void ParameterInitial();

    // The data folder accepted at construction, with a trailing "/"; empty when none was.
    QString GetSystemDocPath() const { return strSysDocPath; }
    // Stores an existing or newly created folder as the data folder and logs it.
    bool SetSystemDocPath(const QString& strPath);

    // The user's documents folder with a trailing "/"; empty when the platform has none.
    static QString GetSysDocPath();
    // Documents folder + sub-folder, created when missing; the documents folder alone when
    // that fails.
    static QString GetUserDocPath(const std::string& strSubFolder);
    // True when the folder exists or could be created with all missing parents.
    static bool CheckAndMakeDir(const QString& strPath);
    // Documents folder + sub-folder + name. Only the folder is created; empty when it
    // neither exists nor can be created.
    static QString GetUserDataPath(const std::string& strSubFolder, const std::string& strName);
    // The executable's folder with a trailing "/", or the folder set by SetAppPathOverride.
    static QString GetAppPath();
    // Tests only: makes GetAppPath return this folder (a trailing "/" is added when missing),
    // so that profile.ini and Help/ can live in a temporary folder. An empty text restores
    // the executable's folder.
    static void SetAppPathOverride(const QString& strPath);
    static QString GetProfileIniUrl();
    static QString GetConfigIniUrl();
    // Available geometry and full size of the primary screen; empty without a screen.
    static QRect GetMainFormSize();
    static QSize GetScreenResolution();

private:
    QString strSysDocPath;
};

inline SysConfig* sysConfig() { return Pattern::Singleton<SysConfig>::instance(); }
