#include "sentence/SentenceDispatch.h"

#include "sentence/EncapDispatch.h"
#include "sentence/EncapRecords.h"
#include "sentence/FieldReaders.h"
#include "sentence/GlobalRecords.h"
#include "sentence/SentenceRecords.h"

#include <cstring>

namespace {

using ParseFunction = bool (*)(char*, I61162_Data_Structure*);

struct FormatterParser {
    const char* formatter;
    ParseFunction parse;
};

// DSC, DSE, DSI, DSR, LRI, LRF and LR1 to LR3 have a group but no entry here: a line with one
// of them gives 8, and their parsers are called directly.
const FormatterParser kParsers[] = {
    {"GGA", I62_FMT_GGA}, {"GLL", I62_FMT_GLL}, {"GBS", I62_FMT_GBS}, {"GSA", I62_FMT_GSA},
    {"GSV", I62_FMT_GSV}, {"RMC", RMC_ParseProc}, {"VTG", I62_FMT_VTG}, {"ZDA", I62_FMT_ZDA},
    {"DTM", I62_FMT_DTM}, {"GNS", GNS_ParseProc}, {"GRS", I62_FMT_GRS}, {"GST", I62_FMT_GST},
    {"RMA", I62_FMT_RMA}, {"WPL", I62_FMT_WPL},
    {"VDM", AIS_FMT_VDM}, {"VDO", AIS_FMT_VDO}, {"ABM", AIS_FMT_ABM}, {"BBM", AIS_FMT_BBM},
    {"ABK", AIS_FMT_ABK}, {"ACA", AIS_FMT_ACA}, {"ACK", I62_FMT_ACK}, {"ACS", AIS_FMT_ACS},
    {"AIQ", I62_FMT_AIQ}, {"ALR", I62_FMT_ALR}, {"SSD", AIS_FMT_SSD}, {"Smg", I62_FMT_Smg},
    {"TXT", I62_FMT_TXT}, {"VSD", AIS_FMT_VSD},
    {"HDM", I62_FMT_HDM}, {"HDT", I62_FMT_HDT}, {"OSD", I62_FMT_OSD}, {"ROT", I62_FMT_ROT},
    {"RSD", I62_FMT_RSD}, {"TTM", I62_FMT_TTM}, {"VBW", I62_FMT_VBW},
    {"BDY", I62_FMT_PBDY}, {"BTH", I62_FMT_PBTH}, {"DBG", I62_FMT_PDBG}, {"FRQ", I62_FMT_PFRQ},
    {"GBP", I62_FMT_PGBP}, {"MID", I62_FMT_PMID}, {"MOB", I62_FMT_PMOB}, {"MRK", I62_FMT_MRK},
    {"TST", I62_FMT_PTST},
    {"AAR", ATON_FMT_AAR}, {"ACE", ATON_FMT_ACE}, {"ACF", ATON_FMT_ACF}, {"AFB", ATON_FMT_AFB},
    {"AFC", ATON_FMT_AFC}, {"AID", ATON_FMT_AID}, {"AKE", ATON_FMT_AKE}, {"ARW", ATON_FMT_ARW},
    {"MCR", ATON_FMT_MCR}, {"MPR", ATON_FMT_MPR}, {"TSP", ATON_FMT_TSP}, {"VER", ATON_FMT_VER},
    {"Q", I62_FMT_Query},
};

struct FormatterGroup {
    const char* formatter;
    int group;
    int type;
};

const FormatterGroup kGroups[] = {
    {"GGA", I62_GROUP_GPS, I62_TYPE_GGA}, {"GLL", I62_GROUP_GPS, I62_TYPE_GLL},
    {"GBS", I62_GROUP_GPS, I62_TYPE_GBS}, {"GSA", I62_GROUP_GPS, I62_TYPE_GSA},
    {"GSV", I62_GROUP_GPS, I62_TYPE_GSV}, {"RMC", I62_GROUP_GPS, I62_TYPE_RMC},
    {"VTG", I62_GROUP_GPS, I62_TYPE_VTG}, {"ZDA", I62_GROUP_GPS, I62_TYPE_ZDA},
    {"DTM", I62_GROUP_GPS, I62_TYPE_DTM},
    {"ROT", I62_GROUP_SENSOR, I62_TYPE_ROT}, {"HDT", I62_GROUP_SENSOR, I62_TYPE_HDT},
    {"VBW", I62_GROUP_SENSOR, I62_TYPE_VBW}, {"GNS", I62_GROUP_SENSOR, I62_TYPE_GNS},
    {"HDM", I62_GROUP_SENSOR, I62_TYPE_HDM},
    {"LRI", I62_GROUP_LONG_RANGE, I62_TYPE_LRI}, {"LRF", I62_GROUP_LONG_RANGE, I62_TYPE_LRF},
    {"LR1", I62_GROUP_LONG_RANGE, I62_TYPE_LR1}, {"LR2", I62_GROUP_LONG_RANGE, I62_TYPE_LR2},
    {"LR3", I62_GROUP_LONG_RANGE, I62_TYPE_LR3},
    {"ABK", I62_GROUP_AIS, I62_TYPE_ABK}, {"ACA", I62_GROUP_AIS, I62_TYPE_ACA},
    {"ACK", I62_GROUP_AIS, I62_TYPE_ACK}, {"ACS", I62_GROUP_AIS, I62_TYPE_ACS},
    {"ALR", I62_GROUP_AIS, I62_TYPE_ALR}, {"SSD", I62_GROUP_AIS, I62_TYPE_SSD},
    {"VSD", I62_GROUP_AIS, I62_TYPE_VSD}, {"ABM", I62_GROUP_AIS, I62_TYPE_ABM},
    {"BBM", I62_GROUP_AIS, I62_TYPE_BBM}, {"VDM", I62_GROUP_AIS, I62_TYPE_VDM},
    {"VDO", I62_GROUP_AIS, I62_TYPE_VDO}, {"TXT", I62_GROUP_AIS, I62_TYPE_TXT},
    {"DSC", I62_GROUP_DSC, I62_TYPE_DSC}, {"DSE", I62_GROUP_DSC, I62_TYPE_DSE},
    {"DSI", I62_GROUP_DSC, I62_TYPE_DSI}, {"DSR", I62_GROUP_DSC, I62_TYPE_DSR},
    {"MID", I62_GROUP_PROPRIETARY, I62_TYPE_MID}, {"BDY", I62_GROUP_PROPRIETARY, I62_TYPE_BDY},
    {"TST", I62_GROUP_PROPRIETARY, I62_TYPE_TST}, {"FRQ", I62_GROUP_PROPRIETARY, I62_TYPE_FRQ},
    {"BTH", I62_GROUP_PROPRIETARY, I62_TYPE_BTH}, {"DBG", I62_GROUP_PROPRIETARY, I62_TYPE_DBG},
    {"MOB", I62_GROUP_PROPRIETARY, I62_TYPE_MOB}, {"MRK", I62_GROUP_PROPRIETARY, I62_TYPE_MRK},
    {"GBP", I62_GROUP_PROPRIETARY, I62_TYPE_GBP},
    {"AAR", I62_GROUP_ATON, I62_TYPE_AAR}, {"ACE", I62_GROUP_ATON, I62_TYPE_ACE},
    {"ACF", I62_GROUP_ATON, I62_TYPE_ACF}, {"AFB", I62_GROUP_ATON, I62_TYPE_AFB},
    {"AFC", I62_GROUP_ATON, I62_TYPE_AFC}, {"AID", I62_GROUP_ATON, I62_TYPE_AID},
    {"AKE", I62_GROUP_ATON, I62_TYPE_AKE}, {"ARW", I62_GROUP_ATON, I62_TYPE_ARW},
    {"MCR", I62_GROUP_ATON, I62_TYPE_MCR}, {"MPR", I62_GROUP_ATON, I62_TYPE_MPR},
    {"TSP", I62_GROUP_ATON, I62_TYPE_TSP}, {"VER", I62_GROUP_ATON, I62_TYPE_VER},
    {"OSD", I62_GROUP_RADAR, I62_TYPE_OSD}, {"RSD", I62_GROUP_RADAR, I62_TYPE_RSD},
    {"TTM", I62_GROUP_RADAR, I62_TYPE_TTM},
};

ParseFunction parserOf(const char* formatter)
{
    for (const FormatterParser& entry : kParsers)
        if (strcmp(entry.formatter, formatter) == 0)
            return entry.parse;
    return nullptr;
}

// Copies up to three characters of the address field, stopping at its end.
void copyFormatter(char* destination, const char* source)
{
    size_t i = 0;
    for (; i < 3 && source[i] && source[i] != ','; ++i)
        destination[i] = source[i];
    destination[i] = 0;
}

// Splits the address field; returns the (possibly shortened) line to parse, or null.
char* readAddressField(char* line, I61162_Data_Structure* sentence)
{
    sentence->talker[0] = 0;
    sentence->formatter[0] = 0;
    sentence->command = 0;
    sentence->startChar = line[0];
    const char* comma = strchr(line, ',');
    const size_t firstComma = comma ? static_cast<size_t>(comma - line) : strlen(line);
    if (firstComma < 5)
        return nullptr;

    if (line[1] == 'P') {
        strcpy(sentence->talker, "P");
        copyFormatter(sentence->formatter, line + firstComma - 3);
        if (strcmp(sentence->formatter, "ZEK") != 0)
            return line;
        // The maker's envelope $PZEK,<c>,<FMT>,...: parse it as $P<FMT>,... with its command.
        if (firstComma != 5 || strlen(line) < 12 || line[7] != ',' || line[11] != ',')
            return nullptr;
        sentence->command = line[6];
        line[6] = '$';
        line[7] = 'P';
        copyFormatter(sentence->formatter, line + 8);
        return line + 6;
    }

    sentence->talker[0] = line[1];
    sentence->talker[1] = line[2];
    sentence->talker[2] = 0;
    if (line[firstComma - 1] == 'Q')
        strcpy(sentence->formatter, "Q");
    else
        copyFormatter(sentence->formatter, line + 3);
    return line;
}

}  // namespace

int I62_Decompose(char* line, I61162_Data_Structure* sentence)
{
    if (!line || !sentence)
        return I62_PARSE_FORMAT_ERROR;
    const size_t length = strlen(line);
    if (length < 2 || line[length - 1] != '\n')
        return I62_PARSE_NO_LF;
    if (line[length - 2] != '\r')
        return I62_PARSE_NO_CR;
    // Refused before anything is appended or padded, so no edit runs past the caller's buffer.
    if (length > I62_MAX_LINE)
        return I62_PARSE_FORMAT_ERROR;
    if (I62_Parse_CheckSum(line) == 1)
        return I62_PARSE_CHECKSUM_ERROR;

    // Padding may lengthen the line; it is done on the library's own copy.
    char work[I62_LINE_BUFFER];
    I62_CopyText(work, line);
    if (!I62_PreParse(work))
        return I62_PARSE_FORMAT_ERROR;
    char* parseLine = readAddressField(work, sentence);
    if (!parseLine)
        return I62_PARSE_FORMAT_ERROR;
    const ParseFunction parse = parserOf(sentence->formatter);
    if (!parse || !parse(parseLine, sentence))
        return I62_PARSE_FORMAT_ERROR;
    return I62_PARSE_OK;
}

void I62_GetGroupType(int* group, int* type, const char* formatter)
{
    int foundGroup = I62_GROUP_UNKNOWN;
    int foundType = I62_TYPE_UNKNOWN;
    if (formatter) {
        if (formatter[0] == 'Q') {
            foundGroup = I62_GROUP_QUERY;
            foundType = I62_TYPE_QUERY;
        }
        for (const FormatterGroup& entry : kGroups) {
            if (strcmp(entry.formatter, formatter) == 0) {
                foundGroup = entry.group;
                foundType = entry.type;
                break;
            }
        }
    }
    if (group)
        *group = foundGroup;
    if (type)
        *type = foundType;
}

void I62_ProcessData(I61162_Data_Structure* sentence)
{
    if (!sentence)
        return;
    int group = I62_GROUP_UNKNOWN;
    int type = I62_TYPE_UNKNOWN;
    I62_GetGroupType(&group, &type, sentence->formatter);
    sentence->group = static_cast<signed char>(group);
    switch (group) {
    case I62_GROUP_GPS:
        StoreGPSData(sentence, &GpsData[CurGpsPort % I62_GPS_PORTS]);
        break;
    case I62_GROUP_SENSOR:
        StoreSensorData(sentence, &EXTGnssData);
        break;
    case I62_GROUP_QUERY:
        StoreQueryData(sentence, &I62QueryData);
        break;
    default:
        StoreGroupRecord(group, sentence);
        break;
    }
}

int Parser(char* line, I61162_Data_Structure* sentence)
{
    if (!line || !sentence)
        return I62_PARSE_FORMAT_ERROR;
    memset(sentence, 0, sizeof(*sentence));
    char kept[100];
    I62_CopyText(kept, line);
    const int result = I62_Decompose(line, sentence);
    if (result != I62_PARSE_OK)
        return result;
    I62_ProcessData(sentence);
    if (sentence->startChar != '!') {
        ClearReceivedAisMessage();
        return I62_PARSE_OK;
    }
    return ProcessEncapsulatedSentence(kept, sentence);
}

bool I62_FMT_Query(char* line, I61162_Data_Structure* sentence)
{
    if (!I62_CalFieldDelimiter(line, 1))
        return false;
    StrToken(line, ",");
    const char* formatter = StrToken(nullptr, "*");
    if (!formatter)
        return false;
    I62_CopyText(sentence->data.query.formatter, formatter);
    return true;
}

bool MsgCodecInitial()
{
    memset(&RxEncapTuple, 0, sizeof(RxEncapTuple));
    memset(&TxEncapTuple, 0, sizeof(TxEncapTuple));
    I62SentenceQueue.count = 0;
    I62_EncapSenten_Init();
    return true;
}
