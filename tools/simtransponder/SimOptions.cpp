/*
 * Turns the command line into the options that the transponder starts with. Switches without a
 * value are looked up in a table of small actions; other options consume the next argument and go
 * through a chain of comparisons with range checks. Results are written straight into the caller's
 * structure as parsing goes on, so it should be used only when parsing returned true. The helpers
 * for numbers and dimensions, in contrast, write their output only on success.
 */
#include "SimOptions.h"

#include <cstdlib>
#include <cstring>
#include <functional>
#include <map>

namespace Sim {

namespace {
// Accepts only text that is a number to its very end: "12x" and "" fail and leave *piOut alone.
// strtol clamps an overflowing number to the limits of long, which the range test then refuses.
bool ToInt(const char* pText, int iMin, int iMax, int* piOut)
{
    char* pEnd = nullptr;
    const long lValue = std::strtol(pText, &pEnd, 10);
    if (pEnd == pText || *pEnd != '\0' || lValue < iMin || lValue > iMax) return false;
    *piOut = static_cast<int>(lValue);
    return true;
}

// Collects the four numbers locally and stores them together at the end, so a bad list leaves the
// previous dimensions intact.
bool ToDims(const char* pText, SSimDeviceState* poState)
{
    int iDims[4];
    std::string strText = pText;
    for (int i = 0; i < 4; ++i) {
        const size_t uComma = strText.find(',');
        // Without a comma uComma is npos, and substr then takes the whole remaining text.
        const std::string strPart = strText.substr(0, uComma);
        if (!ToInt(strPart.c_str(), 0, 511, &iDims[i])) return false;
        // A list that is too short ends here: "8,4,2" finds no comma after its third number.
        if (i < 3 && uComma == std::string::npos) return false;
        strText = uComma == std::string::npos ? "" : strText.substr(uComma + 1);
    }
    poState->iDimA = iDims[0];
    poState->iDimB = iDims[1];
    poState->iDimC = iDims[2];
    poState->iDimD = iDims[3];
    return true;
}
} // namespace

// A period of 0 is what produceUnsolicited() reads as no own report, so no separate switch is
// needed for it.
SSimOptions QuietSimOptions()
{
    SSimOptions o;
    o.bGnss = false;
    o.bAisTargets = false;
    o.iOwnVdoPeriodMs = 0;
    return o;
}

// Kept in step with ParseSimArguments() by hand: a new option needs an entry in both. The defaults
// quoted here, 211555001 and 3000, repeat initial values from SimOptions.h and must change with
// them.
std::string SimHelpText()
{
    return
        "Usage: velta-sim [options]\n"
        "Simulated AIS Class B transponder on a pseudo-terminal. Prints the port to open on\n"
        "its first line, logs every received line to stderr and runs until stopped\n"
        "(Ctrl-C). SIGUSR1 unplugs the device (the symlink goes, the port hangs up),\n"
        "SIGUSR2 plugs it in again on a new pty.\n"
        "\n"
        "Port:\n"
        "  --link PATH            keep a symlink PATH pointing at the current pty\n"
        "  --hangup-every S       hang up every S seconds and re-plug at once (needs --link)\n"
        "  --quiet                do not log received lines\n"
        "Device state:\n"
        "  --mmsi N               own MMSI (default 211555001)\n"
        "  --no-mmsi              MMSI not programmed (accepts one $PMID)\n"
        "  --name TEXT            ship's name\n"
        "  --callsign TEXT        call sign\n"
        "  --ship-type N          type of ship and cargo\n"
        "  --dims A,B,C,D         dimensions in metres\n"
        "  --no-wifi              no Wi-Fi module fitted\n"
        "  --status P,T,E,S       status digits: power OK, Tx time-out, error, silent (0/1)\n"
        "Output:\n"
        "  --no-gnss              no GNSS sentences\n"
        "  --no-targets           no other stations\n"
        "  --own-vdo-ms N         own VDO period in ms (0 = none, default 3000)\n"
        "  --bytewise             every write split into single bytes\n"
        "  --split-crlf           every write split between its CR and LF\n"
        "Faults:\n"
        "  --no-report-end        the report never ends\n"
        "  --slow-report MS       the report comes MS ms after the query\n"
        "  --bad-checksum         configuration replies with a wrong checksum\n"
        "  --no-checksum          configuration replies without checksum\n"
        "  --no-sixth-comma       configuration replies lack their sixth comma\n"
        "  --bad-8117             8117 count with a non-digit\n"
        "  --huge-8117            8117 count above 10\n"
        "  --merge-apply          apply echo and +ok in one write\n"
        "  --split-query          query echo and value in two writes\n"
        "  --err CMD[,CMD..]      answer these AT commands (e.g. AT+PSK) with +err; * = all\n"
        "  --silent-after-enter   no answer once Wi-Fi mode is asked for\n"
        "  --nmea-in-wifi         keep streaming in Wi-Fi mode\n"
        "  --dollar-in-wifi       one '$' line during each Wi-Fi job\n"
        "  --long-line            a 200-character '$' line without '*' every second\n"
        "  --non-position-vdo     the own VDO is a message 24\n"
        "  --blank-hdop           fix-less GSA with a blank HDOP\n"
        "  --gsv30                30 satellites in view\n"
        "  --silent               send nothing at all\n"
        "  --help                 this text\n";
}

// Stops at the first bad argument, with the earlier ones already applied. On success *pstrMessage
// is not written. None of the three output pointers may be null.
bool ParseSimArguments(int argc, char** argv, SSimOptions* poOptions, std::string* pstrMessage, bool* pbHelp)
{
    SSimOptions& o = *poOptions;
    SSimFaults& f = o.oFaults;
    *pbHelp = false;
    // The actions hold references to the caller's options and run only during this call, so the
    // table must not outlive it.
    const std::map<std::string, std::function<void()>> mFlags = {
        {"--no-mmsi", [&] { o.oDevice.uMmsi = 0; }},
        {"--no-wifi", [&] { o.oDevice.iWiFiModule = 0; }},
        {"--no-gnss", [&] { o.bGnss = false; }},
        {"--no-targets", [&] { o.bAisTargets = false; }},
        {"--bytewise", [&] { o.bBytewise = true; }},
        {"--split-crlf", [&] { o.bSplitCrLf = true; }},
        {"--no-report-end", [&] { f.bNoReportEnd = true; }},
        {"--bad-checksum", [&] { f.bBadReplyChecksum = true; }},
        {"--no-checksum", [&] { f.bNoReplyChecksum = true; }},
        {"--no-sixth-comma", [&] { f.bNoSixthComma = true; }},
        {"--bad-8117", [&] { f.bBad8117Text = true; }},
        {"--huge-8117", [&] { f.bHuge8117Count = true; }},
        {"--merge-apply", [&] { f.bMergeApplyAnswer = true; }},
        {"--split-query", [&] { f.bSplitQueryAnswer = true; }},
        {"--silent-after-enter", [&] { f.bSilentAfterEnter = true; }},
        {"--nmea-in-wifi", [&] { f.bNmeaInWiFi = true; }},
        {"--dollar-in-wifi", [&] { f.bDollarLineInWiFi = true; }},
        {"--long-line", [&] { f.bLongLineNoStar = true; }},
        {"--non-position-vdo", [&] { f.bNonPositionOwnVdo = true; }},
        {"--blank-hdop", [&] { f.bBlankHdopGsa = true; }},
        {"--gsv30", [&] { f.bGsv30 = true; }},
        {"--silent", [&] { f.bSilent = true; }},
    };
    for (int i = 1; i < argc; ++i) {
        const std::string strArg = argv[i];
        // Help ends parsing at once; *pbHelp is what lets the caller tell this false return from
        // an error.
        if (strArg == "--help" || strArg == "-h") {
            *pbHelp = true;
            *pstrMessage = SimHelpText();
            return false;
        }
        if (strArg == "--quiet") {
            o.bQuiet = true;
            continue;
        }
        // Switches have to be handled before the test for a following argument, or a switch in
        // last place would be reported as lacking its value.
        auto itFlag = mFlags.find(strArg);
        if (itFlag != mFlags.end()) {
            itFlag->second();
            continue;
        }
        // An unknown option in last place ends up here as well, which is why the message names
        // both causes.
        if (i + 1 >= argc) {
            *pstrMessage = "unknown option or missing value: " + strArg;
            return false;
        }
        // The next argument is consumed whatever it looks like, so a value that begins with "--"
        // is taken as text.
        const char* pValue = argv[++i];
        int iValue = 0;
        bool bOk = true;
        if (strArg == "--link") o.strLinkPath = pValue;
        else if (strArg == "--mmsi") {
            // 0 is allowed and has the same effect as --no-mmsi.
            bOk = ToInt(pValue, 0, 999999999, &iValue);
            o.oDevice.uMmsi = static_cast<unsigned>(iValue);
        } else if (strArg == "--name") o.oDevice.strName = pValue;
        else if (strArg == "--callsign") o.oDevice.strCallSign = pValue;
        else if (strArg == "--ship-type") bOk = ToInt(pValue, 0, 255, &o.oDevice.iShipType);
        else if (strArg == "--dims") bOk = ToDims(pValue, &o.oDevice);
        else if (strArg == "--status") {
            // Four digits and three commas make exactly seven characters. Checking the length
            // first keeps the indexed reads below inside the string.
            bOk = std::strlen(pValue) == 7;
            for (int k = 0; bOk && k < 4; ++k) {
                const char c = pValue[k * 2];
                // Digits sit at offsets 0, 2, 4 and 6, each but the last followed by a comma.
                // "1,0,0,0" sets slot 1 to 1 and slots 2 to 4 to 0; slot 0 is not touched.
                bOk = (c == '0' || c == '1') && (k == 3 || pValue[k * 2 + 1] == ',');
                o.oDevice.iStatus[k + 1] = c - '0';
            }
        } else if (strArg == "--own-vdo-ms") bOk = ToInt(pValue, 0, 3600000, &o.iOwnVdoPeriodMs);
        else if (strArg == "--hangup-every") bOk = ToInt(pValue, 1, 86400, &o.iHangUpEverySec);
        else if (strArg == "--slow-report") bOk = ToInt(pValue, 0, 60000, &f.iReportDelayMs);
        else if (strArg == "--err") {
            std::string strList = pValue;
            size_t uStart = 0;
            // "AT+PSK,AT+WPRT" yields "AT+PSK" with the comma at 6 and goes on at 7. Empty pieces
            // are skipped, a trailing comma does no harm, and a repeated --err adds to the same
            // set.
            while (uStart <= strList.size()) {
                const size_t uComma = strList.find(',', uStart);
                const std::string strCmd = strList.substr(uStart, uComma == std::string::npos ? std::string::npos : uComma - uStart);
                if (!strCmd.empty()) f.setErrCommands.insert(strCmd);
                if (uComma == std::string::npos) break;
                uStart = uComma + 1;
            }
        } else {
            *pstrMessage = "unknown option: " + strArg;
            return false;
        }
        // One test serves all options with a value; the option name and the refused text both go
        // into the message.
        if (!bOk) {
            *pstrMessage = "bad value for " + strArg + ": " + pValue;
            return false;
        }
    }
    return true;
}

} // namespace Sim
