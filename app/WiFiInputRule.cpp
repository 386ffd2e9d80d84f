/*
 * Checks the access-point texts by measuring their length or reading them as numbers, keeping no
 * state between calls. firstFailure runs the checks one after another and stops at the first that
 * fails, so its caller learns of one bad field at a time. The numeric checks share leadingDecimal,
 * which ignores whatever follows the digits.
 */
#include "WiFiInputRule.h"

#include <QByteArray>
#include <QList>

namespace WiFiInputRule {

namespace {

// The value of the leading digits, as the C library reads a field; -1 when there are
// none. Stops counting once the value is out of any range of interest.
long long leadingDecimal(const QByteArray& oField)
{
    long long llValue = -1;
    for (const char c : oField) {
        if (c < '0' || c > '9')
            break;
        llValue = (llValue < 0 ? 0 : llValue) * 10 + (c - '0');
        // The largest value reached is 4294967295 * 10 + 9, well inside long long, so a long run
        // of digits cannot overflow.
        if (llValue > 0xFFFFFFFFLL)
            break;
    }
    return llValue;
}

long long decimalOrZero(const QString& strText)
{
    // Text without leading digits becomes 0, which passes as a channel but fails the port minimum.
    const long long llValue = leadingDecimal(strText.trimmed().toLatin1());
    return llValue < 0 ? 0 : llValue;
}

} // namespace

bool checkSsid(const QString& strSsid)
{
    // Counted in bytes of the local encoding, so a name of 31 characters can still be too long.
    return !strSsid.isEmpty() && strSsid.toLocal8Bit().size() <= kMaxSsidBytes;
}

bool checkPassword(bool bNoPassword, const QString& strPassword)
{
    return bNoPassword || !strPassword.isEmpty();
}

bool checkPasswordLength(bool bNoPassword, const QString& strPassword)
{
    return bNoPassword || (strPassword.size() >= kMinPassword && strPassword.size() <= kMaxPassword);
}

bool checkChannel(const QString& strChannel)
{
    return static_cast<unsigned long long>(decimalOrZero(strChannel)) < kChannelCount;
}

bool checkDottedAddress(const QString& strText)
{
    // split keeps empty parts: "10.0.0." gives four fields and fails on the empty last one.
    const QList<QByteArray> lstFields = strText.toLocal8Bit().split('.');
    if (lstFields.size() != 4)
        return false;
    for (const QByteArray& oField : lstFields) {
        const long long llValue = leadingDecimal(oField);
        if (oField.isEmpty() || llValue < 0 || llValue > 255)
            return false;
    }
    return true;
}

bool checkPort(const QString& strPort)
{
    if (strPort.isEmpty())
        return false;
    const long long llPort = decimalOrZero(strPort);
    return llPort >= kMinPort && llPort <= kMaxPort;
}

FAILURE firstFailure(const SWiFiInput& oInput)
{
    if (!checkSsid(oInput.strSsid))
        return NO_SSID;
    // Runs before the length check, where an empty password would also fail and be reported as
    // BAD_PASSWORD_LENGTH.
    if (!checkPassword(oInput.bNoPassword, oInput.strPassword))
        return NO_PASSWORD;
    if (!checkPasswordLength(oInput.bNoPassword, oInput.strPassword))
        return BAD_PASSWORD_LENGTH;
    if (!checkChannel(oInput.strChannel))
        return BAD_CHANNEL;
    if (!checkDottedAddress(oInput.strIp))
        return BAD_IP;
    if (!checkDottedAddress(oInput.strMask))
        return BAD_MASK;
    if (!checkPort(oInput.strPort))
        return BAD_PORT;
    return NONE;
}

} // namespace WiFiInputRule
