/*
 * Reads and writes the start settings, and picks single values out of plain text. The text readers
 * share one search: each converts what follows the first occurrence of its pattern, and leaves its
 * output untouched when the pattern is absent.
 */
#include "app/EnvironmentSetup.h"

#include <QSettings>

#include <cstdlib>
#include <cstring>

namespace {

// "DebugMode" becomes "/Env_Setting/DebugMode"; QSettings drops the leading slash.
QString keyPath(const char* pKey)
{
    return QString::asprintf("/%s/%s", CEnvironmentSetup::GROUP, pKey);
}

// What follows the first occurrence of the pattern, or null.
const char* afterPattern(const char* pPattern, const char* pText)
{
    if (!pPattern || !pText)
        return nullptr;
    const char* pFound = std::strstr(pText, pPattern);
    return pFound ? pFound + std::strlen(pPattern) : nullptr;
}

} // namespace

void CEnvironmentSetup::readProfileIni(const QSettings* poSettings)
{
    if (!poSettings)
        return;
    envSetting.bDebugMode = poSettings->value(keyPath("DebugMode"), false).toBool();
    // Checked before it is stored: 8 or -1 becomes 2, while 7 is kept.
    const int iRate = poSettings->value(keyPath("DefaultBaudRate"), DEFAULT_BAUD_RATE_INDEX).toInt();
    envSetting.iDefaultBaudRate =
        (iRate >= 0 && iRate < BAUD_RATE_INDEX_COUNT) ? iRate : DEFAULT_BAUD_RATE_INDEX;
}

void CEnvironmentSetup::writeProfileIni(QSettings* poSettings) const
{
    if (poSettings)
        poSettings->setValue(keyPath("DefaultBaudRate"), envSetting.iDefaultBaudRate);
}

// True means that the pattern was found, not that a number followed: atof gives 0 for other text.
bool floatDataRead(float* pValue, const char* pPattern, const char* pText)
{
    const char* pRest = afterPattern(pPattern, pText);
    if (!pRest || !pValue)
        return false;
    *pValue = static_cast<float>(std::atof(pRest));
    return true;
}

bool intDataRead(int* pValue, const char* pPattern, const char* pText)
{
    const char* pRest = afterPattern(pPattern, pText);
    if (!pRest || !pValue)
        return false;
    *pValue = std::atoi(pRest);
    return true;
}

bool charDataRead(char* pDst, int iDstSize, const char* pPattern, int iLen, const char* pText)
{
    const char* pRest = afterPattern(pPattern, pText);
    if (!pRest || !pDst || iLen < 0 || iDstSize <= 0)
        return false;
    // The smallest of three limits wins: with 12 bytes left, iLen 20 and iDstSize 8, seven are
    // copied and the eighth place takes the zero.
    size_t uCount = std::strlen(pRest);
    if (uCount > static_cast<size_t>(iLen))
        uCount = static_cast<size_t>(iLen);
    if (uCount > static_cast<size_t>(iDstSize - 1))
        uCount = static_cast<size_t>(iDstSize - 1);
    std::memcpy(pDst, pRest, uCount);
    pDst[uCount] = '\0';
    return true;
}

bool boolDataRead(bool* pValue, const char* pPattern, const char* pText)
{
    const char* pRest = afterPattern(pPattern, pText);
    if (!pRest || !pValue)
        return false;
    // Zeroed and filled to nine bytes at most, so the searches below end inside it. Their order
    // decides mixed text: "0 ON" is true.
    char cBuffer[10] = {};
    std::strncpy(cBuffer, pRest, sizeof(cBuffer) - 1);
    if (std::strstr(cBuffer, "ON"))
        *pValue = true;
    else if (std::strchr(cBuffer, '1'))
        *pValue = true;
    else if (std::strstr(cBuffer, "OFF"))
        *pValue = false;
    else if (std::strchr(cBuffer, '0'))
        *pValue = false;
    return true;
}
