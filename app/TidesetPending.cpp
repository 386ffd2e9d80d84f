// The serial data log and command line, Program Device and the Wi-Fi configuration: the
// slots are wired, their work is still to come.

#include "Tideset.h"


void Tideset::onCommRxLogMsg(int /*iCommType*/, QString /*strLogMsg*/) {}
void Tideset::onEnableLogSwitch() {}
void Tideset::onClearLog() {}
void Tideset::onSaveLog() {}
void Tideset::onSendCommand() {}
void Tideset::onCfgProgramDev() {}
void Tideset::onWiFiCfgModeEnable(int /*iState*/) {}
void Tideset::onWiFiModeProgramDev() {}
void Tideset::onWiFiCfgApply() {}
void Tideset::onWiFiCfgPassWordChange(int /*iState*/) {}
void Tideset::onRdbWiFiAPToggled(bool /*bToggled*/) {}
void Tideset::onRdbWiFiClientToggled(bool /*bToggled*/) {}
void Tideset::onFactoryReset() {}
void Tideset::onIPTextChange(QString /*strIP*/) {}
void Tideset::wifiCfgProc(WiFiScope::WIFI_CFG_S /*eState*/) {}
