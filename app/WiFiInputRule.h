#pragma once
// The input checks of the Wi-Fi page's access-point settings, on the texts the page holds,
// so the order and the limits can be checked without the page.

#include <QString>

namespace WiFiInputRule {

// What the checks read from the page.
struct SWiFiInput {
    QString strSsid;
    bool bNoPassword = false;   // "None" checked
    QString strPassword;
    QString strChannel;         // current text of the channel list ("Auto Select" is 0)
    QString strIp;
    QString strMask;
    QString strPort;
};

// The module's SSID field holds 31 bytes and its terminator.
constexpr int kMaxSsidBytes = 31;
constexpr int kMinPassword = 8;
constexpr int kMaxPassword = 63;
constexpr unsigned kChannelCount = 12;
constexpr int kMinPort = 3000;
constexpr int kMaxPort = 65535;

// The failing check, in check order; NONE when all pass.
enum FAILURE : int {
    NONE = 0,
    NO_SSID,               // empty, or longer than the module takes
    NO_PASSWORD,
    BAD_PASSWORD_LENGTH,
    BAD_CHANNEL,
    BAD_IP,
    BAD_MASK,
    BAD_PORT,
};

bool checkSsid(const QString& strSsid);
// "None" unchecked and an empty password fails.
bool checkPassword(bool bNoPassword, const QString& strPassword);
bool checkPasswordLength(bool bNoPassword, const QString& strPassword);
bool checkChannel(const QString& strChannel);
// Four dot-separated fields, each non-empty with a leading decimal value of 0 to 255.
bool checkDottedAddress(const QString& strText);
bool checkPort(const QString& strPort);

// The first check that fails, in the fixed order.
FAILURE firstFailure(const SWiFiInput& oInput);

} // namespace WiFiInputRule
