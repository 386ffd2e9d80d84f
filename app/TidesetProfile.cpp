// The profile: "profile.ini" beside the executable, read once at start, never written.

#include "Tideset.h"

#include <QSettings>

#include "foundation/SysConfig.h"

void Tideset::readAllProfileIni()
{
    // QSettings creates nothing when the file is absent and writes nothing it was not given.
    const QSettings oSettings(SysConfig::GetProfileIniUrl(), QSettings::IniFormat);
    envSetup.readProfileIni(&oSettings);
}
