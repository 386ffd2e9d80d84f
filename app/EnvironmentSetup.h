#pragma once
// The two user settings of "profile.ini" beside the executable: debug mode and the index of
// the serial rate used to connect. Read once at start; the program never writes the file.

class QSettings;

struct SEnvSetting
{
    bool bDebugMode = false;   // the tick refreshes the displays in every detection state
    int iDefaultBaudRate = 2;  // 0 115200, 1 57600, 2 38400, 3 19200, 4 9600, 5 4800, 6 2400, 7 1200
};

class CEnvironmentSetup
{
public:
    // Group of both keys in "profile.ini".
    static constexpr const char GROUP[] = "Env_Setting";
    static constexpr int DEFAULT_BAUD_RATE_INDEX = 2;
    static constexpr int BAUD_RATE_INDEX_COUNT = 8;

    CEnvironmentSetup() = default;

    const SEnvSetting& setting() const { return envSetting; }

    // Reads "DebugMode" (Qt's bool rules, default false) and "DefaultBaudRate" (default 2;
    // a text that is not a number reads 0; outside 0..7 reads 2).
    void readProfileIni(const QSettings* poSettings);
    // Writes "DefaultBaudRate" only.
    void writeProfileIni(QSettings* poSettings) const;
    void readConfigIni(const QSettings*) {}
    void writeConfigIni(QSettings*) const {}
    void setNewProfileSetting(const SEnvSetting& newSetting) { envSetting = newSetting; }

private:
    SEnvSetting envSetting;
};

// Plain text readers: each looks for the first occurrence of the pattern in the text and
// reads what follows it; false when the pattern is absent.
bool floatDataRead(float* pValue, const char* pPattern, const char* pText);
bool intDataRead(int* pValue, const char* pPattern, const char* pText);
// Copies at most iLen bytes that follow the pattern, never more than remain in the text nor
// more than iDstSize - 1, and terminates dst. False also when iLen is negative or dst has no room.
bool charDataRead(char* pDst, int iDstSize, const char* pPattern, int iLen, const char* pText);
// "ON", else a '1', gives true; "OFF", else a '0', gives false; otherwise unchanged. Only the
// nine characters that follow the pattern are examined.
bool boolDataRead(bool* pValue, const char* pPattern, const char* pText);
