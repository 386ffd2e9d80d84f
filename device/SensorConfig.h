#pragma once
// What the system knows of the transponder's configuration, the parsers of its
// "$PZEK,R,CFG," replies and of its plain-text system-data report, and the numbers of
// the configuration sentences sent to it.

#include <cstddef>
#include <cstdint>

// Item numbers of the configuration sentences.
enum CFG_CONTENT : int {
    CFG_CONTENT_ALR = 108,          // ALR sentence output
    CFG_CONTENT_BAUD_RATE = 183,    // NMEA port rates
    CFG_CONTENT_SYS_STATUS = 8117,  // system status slots
};

// Field numbers after the item.
enum CFG_DEVICE_MODEL : int {
    CFG_DEVICE_MODEL_NONE = -1,        // no field: the sentence carries two empty fields
    CFG_DEVICE_MODEL_ALR = 6,          // with item 108
    CFG_DEVICE_MODEL_NMEA1_OUT = 10,   // with item 183
    CFG_DEVICE_MODEL_NMEA1_IN = 11,
    CFG_DEVICE_MODEL_NMEA2_OUT = 20,
    CFG_DEVICE_MODEL_NMEA2_IN = 21,
};

// One parsed configuration reply.
struct CFG_CMD_S {
    int iItem = 0;                // 0 when blank
    int iField = 0;               // 0 when blank (clamped to the int range)
    int iValue = 0;               // 255 when blank (clamped to the int range)
    char cText[100] = {};         // after the value's comma up to the '*'
    // The field and value digits read whole as 64-bit numbers (item 8117 carries up to
    // ten digit positions); bDigitsValid false when either holds anything but digits
    // or has more than 19 of them.
    uint64_t ullField = 0;
    uint64_t ullValue = 0;
    bool bDigitsValid = false;
};

// Four item/value pairs of one "$PDBG" sentence, in sentence order.
struct DBG_CMD_PARAM {
    struct SPair {
        int iItem = 0;
        int iValue = 0;
    } aPair[4];
};

// The device configuration record: plain, copied whole. Texts hold at most their width
// less one and a NUL.
class CSensorConfig
{
public:
    static constexpr int kStatusSlots = 5;
    static constexpr int kMaxStatusDigits = 10;

    CSensorConfig();

    // Every field cleared but the status values.
    void initial();
    void assign(const CSensorConfig* poOther);
    // Every field equal (the record's padding is not compared).
    bool isSame(const CSensorConfig& oOther) const;
    // The fields the pages display equal: all but the status values and bMmsiValid,
    // ALR compared as truth values.
    bool isSameDisplay(const CSensorConfig& oOther) const;

    // One line of the system-data report; true when it holds "[SYSTEM DATA END]".
    bool updateConfigData(const char* pLine);
    // False when the uLen characters of pLine hold none of the report's keys: every key holds
    // '(' or '[' or is "Firmware:", and no NMEA or six-bit payload character is '(' or '['.
    static bool mayHoldReportKey(const char* pLine, size_t uLen);
    // One "$PZEK,R,CFG," reply; always false.
    bool updateConfigDataForStd(const char* pLine);
    static CFG_CMD_S getCFGCommandData(const char* pLine);
    void applyCFGCommandData(const CFG_CMD_S& oCmd);

    // Device rate codes 0..6 (115200 .. 4800 baud): the rate, or -1 for another code.
    static int rateOfCode(int iCode);
    // The code of a rate, or -1.
    static int codeOfRate(int iBaud);

    bool bAlrSentence;
    int iMmsi;
    char cShipName[23];
    char cCallSign[9];
    int iShipType;
    int iDimA;
    int iDimB;
    int iDimC;
    int iDimD;
    char cSerialNumber[16];
    char cFirmware[25];
    bool bGpsOn;
    char cDscMonitor[2];
    int iNmea1OutBaud;
    int iNmea1InBaud;
    int iNmea2OutBaud;
    int iNmea2InBaud;
    char cFwVersion[28];
    int iWiFiModule;              // 2 = the device has the Wi-Fi module
    int iMultipleBaudRate;
    int iGpsReportInterval;       // 0 while the GPS is off
    int iGpsNav5DynModel;
    bool bGpsOn2;
    int iStatus[kStatusSlots];    // -1 = not known
    bool bMmsiValid;

private:
    void clearFields();
    void applyStatusDigits(const CFG_CMD_S& oCmd);
};

// Received and transmitted AIS sentence counts, and whether the own position is known.
class CDiagnostics
{
public:
    void clearTxRxDiagnostics();
    void setGpsFix(bool bFix) { bGpsFix = bFix; }
    // bTx: an own VDO, counted on 'A' or 'B' only; otherwise 'A' counts on A and any
    // other channel, blank included, on B.
    void updateRxTxStatistics(bool bTx, char cChannel);

    bool bGpsFix = false;
    unsigned uRxCount[2] = {};
    unsigned uTxCount[2] = {};
};
