#pragma once
// What the simulated transponder starts with and how it misbehaves on purpose.
#include <set>
#include <string>

namespace Sim {

// The device's configuration as its system-data report and replies show it.
struct SSimDeviceState {
    unsigned uMmsi = 211555001;           // 0 = not programmed
    std::string strName = "MORNING TIDE";
    std::string strCallSign = "DK7QX";
    int iShipType = 37;
    int iDimA = 8, iDimB = 4, iDimC = 2, iDimD = 2;
    std::string strSerial = "VS0004711";
    std::string strFirmware = "V3.02.01 SIM";
    std::string strFwVersion = "3.2.1";
    char cDscMonitor = '1';
    bool bGpsOn = true;
    int iGpsRi = 2;
    int iGpsDynModel = 4;
    int iMultipleBaudRate = 1;
    int iWiFiModule = 2;                  // 2 = the Wi-Fi module is fitted
    bool bAlrOn = true;
    int iBaudCode[4] = {2, 2, 5, 6};      // NMEA 1 out, NMEA 1 in, NMEA 2 out, NMEA 2 in
    int iStatus[5] = {0, 1, 0, 0, 0};     // slots 0..4; 1 power OK, 2 Tx time-out, 3 error, 4 silent
};

// The Wi-Fi module's settings, committed or pending.
struct SSimWiFiSettings {
    bool bWlanEnable = true;
    int iOpMode = 0;                      // 0 access point, 1 client, 2 repeater
    std::string strSsid = "SIMAIS-0001";
    std::string strSecMode = "NONE";
    std::string strKey = "tide4321harbour";
    std::string strIp = "192.168.4.1";
    std::string strMask = "255.255.255.0";
    int iTcpPort = 2000;
    int iChannel = 0;                     // 0 = automatic
    std::string strVersion = "WM-1.0.3-SIM";
    bool bDhcpServer = true;
    bool bDhcpClient = false;
};

// Deliberate faults, each off by default.
struct SSimFaults {
    bool bNoReportEnd = false;            // the report lacks "[SYSTEM DATA END]"
    int iReportDelayMs = 0;               // the report comes this late (the slow-report knob)
    bool bBadReplyChecksum = false;       // configuration replies with a wrong checksum
    bool bNoReplyChecksum = false;        // configuration replies without "*HH"
    bool bNoSixthComma = false;           // configuration replies lack their sixth comma
    bool bBad8117Text = false;            // the 8117 count holds a non-digit
    bool bHuge8117Count = false;          // the 8117 count is above 10
    bool bMergeApplyAnswer = false;       // apply echo and "+ok" in one write
    bool bSplitQueryAnswer = false;       // query echo and value in two writes
    std::set<std::string> setErrCommands; // AT commands answered "+err" ("*" = all)
    bool bSilentAfterEnter = false;       // no answer at all once Wi-Fi mode is asked for
    bool bNmeaInWiFi = false;             // unsolicited output continues in Wi-Fi mode
    bool bDollarLineInWiFi = false;       // one '$' line after the first AT answer of a job
    bool bLongLineNoStar = false;         // a 200-character '$' line without '*' every second
    bool bNonPositionOwnVdo = false;      // the own VDO is a message 24 instead of 18
    bool bBlankHdopGsa = false;           // the GSA has no fix and a blank HDOP
    bool bGsv30 = false;                  // the GSV cycle lists 30 satellites
    bool bSilent = false;                 // nothing is sent at all
};

struct SSimOptions {
    SSimDeviceState oDevice;
    SSimWiFiSettings oWiFi;
    SSimFaults oFaults;
    std::string strLinkPath;              // symlink kept pointing at the current port; empty = none
    bool bGnss = true;                    // 1 Hz GNSS sentences
    bool bAisTargets = true;              // other stations' VDM
    int iOwnVdoPeriodMs = 3000;           // own VDO; 0 = none
    int iTargetPeriodMs = 3000;           // position reports of each target
    double dOwnLat = 54.3300, dOwnLon = 10.1500; // start of the own track
    double dOwnSog = 6.0, dOwnCog = 45.0;
    // How the port delivers: every write split into single bytes, or split after each CR
    // that a LF follows, the pieces a moment apart (a USB serial adapter's habits).
    bool bBytewise = false;
    bool bSplitCrLf = false;
    // Read by the stand-alone program only.
    bool bQuiet = false;                  // do not log received lines
    int iHangUpEverySec = 0;              // periodic hang-up with re-plug; 0 = never
};

// Options without unsolicited output (no GNSS, no other stations, no own VDO): the
// transponder only answers what it receives.
SSimOptions QuietSimOptions();

// Reads the program's command line into oOptions; false with a message on a bad option.
// "--help" gives false with the help text and *pbHelp set.
bool ParseSimArguments(int argc, char** argv, SSimOptions* poOptions, std::string* pstrMessage, bool* pbHelp);
std::string SimHelpText();

} // namespace Sim
