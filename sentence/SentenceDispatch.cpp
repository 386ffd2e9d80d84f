/*
 * Takes a received line through to the stored records. Parser clears the sentence and offers '!'
 * lines to a short AIS road; everything else goes through decompose, which checks line end, length
 * and checksum, splits the address field on a private copy and calls the parser found by
 * formatter. I62_ProcessData then files the result by group, and '!' lines continue into
 * encapsulated processing. The tokenizer's cursor, the noted delimiter count and the target
 * records are globals, so one line must be finished before the next is started.
 */
#include "sentence/SentenceDispatch.h"
#include "sentence/ZeroFill.h"

#include "sentence/EncapDispatch.h"
#include "sentence/EncapRecords.h"
#include "sentence/FieldReaders.h"
#include "sentence/FormatterKey.h"
#include "sentence/GlobalRecords.h"
#include "sentence/SentenceRecords.h"
#include "sentence/SinglePartAisRoad.h"

#include <cstring>

namespace {

using ParseFunction = bool (*)(char*, I61162_Data_Structure*);

// The key is the formatter turned into a number at compile time, so a lookup compares integers
// instead of strings.
struct FormatterParser {
    uint32_t key;
    ParseFunction parse;
};

// DSC, DSE, DSI, DSR, LRI, LRF and LR1 to LR3 have a group but no entry here: a line with one
// of them gives 8, and their parsers are called directly.
constexpr FormatterParser kParsers[] = {
    {I62_FormatterKey("GGA"), I62_FMT_GGA}, {I62_FormatterKey("GLL"), I62_FMT_GLL}, {I62_FormatterKey("GBS"), I62_FMT_GBS}, {I62_FormatterKey("GSA"), I62_FMT_GSA},
    {I62_FormatterKey("GSV"), I62_FMT_GSV}, {I62_FormatterKey("RMC"), RMC_ParseProc}, {I62_FormatterKey("VTG"), I62_FMT_VTG}, {I62_FormatterKey("ZDA"), I62_FMT_ZDA},
    {I62_FormatterKey("DTM"), I62_FMT_DTM}, {I62_FormatterKey("GNS"), GNS_ParseProc}, {I62_FormatterKey("GRS"), I62_FMT_GRS}, {I62_FormatterKey("GST"), I62_FMT_GST},
    {I62_FormatterKey("RMA"), I62_FMT_RMA}, {I62_FormatterKey("WPL"), I62_FMT_WPL},
    {I62_FormatterKey("VDM"), AIS_FMT_VDM}, {I62_FormatterKey("VDO"), AIS_FMT_VDO}, {I62_FormatterKey("ABM"), AIS_FMT_ABM}, {I62_FormatterKey("BBM"), AIS_FMT_BBM},
    {I62_FormatterKey("ABK"), AIS_FMT_ABK}, {I62_FormatterKey("ACA"), AIS_FMT_ACA}, {I62_FormatterKey("ACK"), I62_FMT_ACK}, {I62_FormatterKey("ACS"), AIS_FMT_ACS},
    {I62_FormatterKey("AIQ"), I62_FMT_AIQ}, {I62_FormatterKey("ALR"), I62_FMT_ALR}, {I62_FormatterKey("SSD"), AIS_FMT_SSD}, {I62_FormatterKey("Smg"), I62_FMT_Smg},
    {I62_FormatterKey("TXT"), I62_FMT_TXT}, {I62_FormatterKey("VSD"), AIS_FMT_VSD},
    {I62_FormatterKey("HDM"), I62_FMT_HDM}, {I62_FormatterKey("HDT"), I62_FMT_HDT}, {I62_FormatterKey("OSD"), I62_FMT_OSD}, {I62_FormatterKey("ROT"), I62_FMT_ROT},
    {I62_FormatterKey("RSD"), I62_FMT_RSD}, {I62_FormatterKey("TTM"), I62_FMT_TTM}, {I62_FormatterKey("VBW"), I62_FMT_VBW},
    {I62_FormatterKey("BDY"), I62_FMT_PBDY}, {I62_FormatterKey("BTH"), I62_FMT_PBTH}, {I62_FormatterKey("DBG"), I62_FMT_PDBG}, {I62_FormatterKey("FRQ"), I62_FMT_PFRQ},
    {I62_FormatterKey("GBP"), I62_FMT_PGBP}, {I62_FormatterKey("MID"), I62_FMT_PMID}, {I62_FormatterKey("MOB"), I62_FMT_PMOB}, {I62_FormatterKey("MRK"), I62_FMT_MRK},
    {I62_FormatterKey("TST"), I62_FMT_PTST},
    {I62_FormatterKey("AAR"), ATON_FMT_AAR}, {I62_FormatterKey("ACE"), ATON_FMT_ACE}, {I62_FormatterKey("ACF"), ATON_FMT_ACF}, {I62_FormatterKey("AFB"), ATON_FMT_AFB},
    {I62_FormatterKey("AFC"), ATON_FMT_AFC}, {I62_FormatterKey("AID"), ATON_FMT_AID}, {I62_FormatterKey("AKE"), ATON_FMT_AKE}, {I62_FormatterKey("ARW"), ATON_FMT_ARW},
    {I62_FormatterKey("MCR"), ATON_FMT_MCR}, {I62_FormatterKey("MPR"), ATON_FMT_MPR}, {I62_FormatterKey("TSP"), ATON_FMT_TSP}, {I62_FormatterKey("VER"), ATON_FMT_VER},
    {I62_FormatterKey("Q"), I62_FMT_Query},
};

// Kept apart from the parsers because the two sets differ: DSC has a group but no parser entry,
// while GRS has a parser but no group and is therefore processed as unknown.
struct FormatterGroup {
    uint32_t key;
    int group;
    int type;
};

// The group decides which record a sentence is stored in and read back from. GNS stands with the
// sensors, so it goes to EXTGnssData and not to the record of the current GPS port.
constexpr FormatterGroup kGroups[] = {
    {I62_FormatterKey("GGA"), I62_GROUP_GPS, I62_TYPE_GGA}, {I62_FormatterKey("GLL"), I62_GROUP_GPS, I62_TYPE_GLL},
    {I62_FormatterKey("GBS"), I62_GROUP_GPS, I62_TYPE_GBS}, {I62_FormatterKey("GSA"), I62_GROUP_GPS, I62_TYPE_GSA},
    {I62_FormatterKey("GSV"), I62_GROUP_GPS, I62_TYPE_GSV}, {I62_FormatterKey("RMC"), I62_GROUP_GPS, I62_TYPE_RMC},
    {I62_FormatterKey("VTG"), I62_GROUP_GPS, I62_TYPE_VTG}, {I62_FormatterKey("ZDA"), I62_GROUP_GPS, I62_TYPE_ZDA},
    {I62_FormatterKey("DTM"), I62_GROUP_GPS, I62_TYPE_DTM},
    {I62_FormatterKey("ROT"), I62_GROUP_SENSOR, I62_TYPE_ROT}, {I62_FormatterKey("HDT"), I62_GROUP_SENSOR, I62_TYPE_HDT},
    {I62_FormatterKey("VBW"), I62_GROUP_SENSOR, I62_TYPE_VBW}, {I62_FormatterKey("GNS"), I62_GROUP_SENSOR, I62_TYPE_GNS},
    {I62_FormatterKey("HDM"), I62_GROUP_SENSOR, I62_TYPE_HDM},
    {I62_FormatterKey("LRI"), I62_GROUP_LONG_RANGE, I62_TYPE_LRI}, {I62_FormatterKey("LRF"), I62_GROUP_LONG_RANGE, I62_TYPE_LRF},
    {I62_FormatterKey("LR1"), I62_GROUP_LONG_RANGE, I62_TYPE_LR1}, {I62_FormatterKey("LR2"), I62_GROUP_LONG_RANGE, I62_TYPE_LR2},
    {I62_FormatterKey("LR3"), I62_GROUP_LONG_RANGE, I62_TYPE_LR3},
    {I62_FormatterKey("ABK"), I62_GROUP_AIS, I62_TYPE_ABK}, {I62_FormatterKey("ACA"), I62_GROUP_AIS, I62_TYPE_ACA},
    {I62_FormatterKey("ACK"), I62_GROUP_AIS, I62_TYPE_ACK}, {I62_FormatterKey("ACS"), I62_GROUP_AIS, I62_TYPE_ACS},
    {I62_FormatterKey("ALR"), I62_GROUP_AIS, I62_TYPE_ALR}, {I62_FormatterKey("SSD"), I62_GROUP_AIS, I62_TYPE_SSD},
    {I62_FormatterKey("VSD"), I62_GROUP_AIS, I62_TYPE_VSD}, {I62_FormatterKey("ABM"), I62_GROUP_AIS, I62_TYPE_ABM},
    {I62_FormatterKey("BBM"), I62_GROUP_AIS, I62_TYPE_BBM}, {I62_FormatterKey("VDM"), I62_GROUP_AIS, I62_TYPE_VDM},
    {I62_FormatterKey("VDO"), I62_GROUP_AIS, I62_TYPE_VDO}, {I62_FormatterKey("TXT"), I62_GROUP_AIS, I62_TYPE_TXT},
    {I62_FormatterKey("DSC"), I62_GROUP_DSC, I62_TYPE_DSC}, {I62_FormatterKey("DSE"), I62_GROUP_DSC, I62_TYPE_DSE},
    {I62_FormatterKey("DSI"), I62_GROUP_DSC, I62_TYPE_DSI}, {I62_FormatterKey("DSR"), I62_GROUP_DSC, I62_TYPE_DSR},
    {I62_FormatterKey("MID"), I62_GROUP_PROPRIETARY, I62_TYPE_MID}, {I62_FormatterKey("BDY"), I62_GROUP_PROPRIETARY, I62_TYPE_BDY},
    {I62_FormatterKey("TST"), I62_GROUP_PROPRIETARY, I62_TYPE_TST}, {I62_FormatterKey("FRQ"), I62_GROUP_PROPRIETARY, I62_TYPE_FRQ},
    {I62_FormatterKey("BTH"), I62_GROUP_PROPRIETARY, I62_TYPE_BTH}, {I62_FormatterKey("DBG"), I62_GROUP_PROPRIETARY, I62_TYPE_DBG},
    {I62_FormatterKey("MOB"), I62_GROUP_PROPRIETARY, I62_TYPE_MOB}, {I62_FormatterKey("MRK"), I62_GROUP_PROPRIETARY, I62_TYPE_MRK},
    {I62_FormatterKey("GBP"), I62_GROUP_PROPRIETARY, I62_TYPE_GBP},
    {I62_FormatterKey("AAR"), I62_GROUP_ATON, I62_TYPE_AAR}, {I62_FormatterKey("ACE"), I62_GROUP_ATON, I62_TYPE_ACE},
    {I62_FormatterKey("ACF"), I62_GROUP_ATON, I62_TYPE_ACF}, {I62_FormatterKey("AFB"), I62_GROUP_ATON, I62_TYPE_AFB},
    {I62_FormatterKey("AFC"), I62_GROUP_ATON, I62_TYPE_AFC}, {I62_FormatterKey("AID"), I62_GROUP_ATON, I62_TYPE_AID},
    {I62_FormatterKey("AKE"), I62_GROUP_ATON, I62_TYPE_AKE}, {I62_FormatterKey("ARW"), I62_GROUP_ATON, I62_TYPE_ARW},
    {I62_FormatterKey("MCR"), I62_GROUP_ATON, I62_TYPE_MCR}, {I62_FormatterKey("MPR"), I62_GROUP_ATON, I62_TYPE_MPR},
    {I62_FormatterKey("TSP"), I62_GROUP_ATON, I62_TYPE_TSP}, {I62_FormatterKey("VER"), I62_GROUP_ATON, I62_TYPE_VER},
    {I62_FormatterKey("OSD"), I62_GROUP_RADAR, I62_TYPE_OSD}, {I62_FormatterKey("RSD"), I62_GROUP_RADAR, I62_TYPE_RSD},
    {I62_FormatterKey("TTM"), I62_GROUP_RADAR, I62_TYPE_TTM},
};

// Both indexes are built at compile time and sized from their tables, so a new table row is picked
// up without further change. An index yields a position only; find must be given the same table
// the index was built from.
constexpr I62_KeyIndex<sizeof(kParsers) / sizeof(kParsers[0])> kParserIndex(kParsers);
constexpr I62_KeyIndex<sizeof(kGroups) / sizeof(kGroups[0])> kGroupIndex(kGroups);

// Null when the formatter has no entry; decompose turns that into a format error.
ParseFunction parserOf(const char* formatter)
{
    const int at = kParserIndex.find(kParsers, I62_FormatterKey(formatter));
    return at < 0 ? nullptr : kParsers[at].parse;
}

// Copies up to three characters of the address field, stopping at its end.
void copyFormatter(char* destination, const char* source)
{
    // The destination needs room for four characters. Stopping at the comma or the terminator
    // keeps a short name short: "RM," gives "RM", not "RM,".
    size_t i = 0;
    for (; i < 3 && source[i] && source[i] != ','; ++i)
        destination[i] = source[i];
    destination[i] = 0;
}

// Splits the address field; returns the (possibly shortened) line to parse, or null.
char* readAddressField(char* line, I61162_Data_Structure* sentence)
{
    // Cleared here as well as in Parser, because I62_Decompose can be called directly with a used
    // sentence; a refused line then leaves no old names behind.
    sentence->talker[0] = 0;
    sentence->formatter[0] = 0;
    sentence->command = 0;
    sentence->startChar = line[0];
    // The address field is a few characters long: a walk beats a call of strchr.
    size_t firstComma = 0;
    while (line[firstComma] != ',' && line[firstComma] != 0)
        ++firstComma;
    // At least a start character and four more must precede the comma. This keeps the fixed
    // positions read below, and the step back of three from the comma, inside the address field.
    if (firstComma < 5)
        return nullptr;

    if (line[1] == 'P') {
        sentence->talker[0] = 'P';
        sentence->talker[1] = 0;
        // The maker's formatter is the last three characters before the comma: in "$PMID," the
        // comma is at 5, so the copy starts at 2 and gives MID.
        copyFormatter(sentence->formatter, line + firstComma - 3);
        if (strcmp(sentence->formatter, "ZEK") != 0)
            return line;
        // The maker's envelope $PZEK,<c>,<FMT>,...: parse it as $P<FMT>,... with its command.
        if (firstComma != 5 || strlen(line) < 12 || line[7] != ',' || line[11] != ',')
            return nullptr;
        // Saved before the next line overwrites it. In "$PZEK,S,DBG,..." S is at 6 and DBG at 8 to
        // 10; writing '$' and 'P' over positions 6 and 7 leaves "$PDBG,..." from position 6, which
        // the ordinary parser can read.
        sentence->command = line[6];
        line[6] = '$';
        line[7] = 'P';
        copyFormatter(sentence->formatter, line + 8);
        return line + 6;
    }

    sentence->talker[0] = line[1];
    sentence->talker[1] = line[2];
    sentence->talker[2] = 0;
    // A Q right before the comma marks a query: "$ECAIQ,VDO" gives talker EC and formatter Q. The
    // queried formatter is a data field, read later by I62_FMT_Query.
    if (line[firstComma - 1] == 'Q') {
        sentence->formatter[0] = 'Q';
        sentence->formatter[1] = 0;
    } else {
        // Skips the start character and the two talker letters, so "$GPRMC," gives RMC.
        copyFormatter(sentence->formatter, line + 3);
    }
    return line;
}

}  // namespace

namespace {

// I62_Decompose, telling whether "*FF" was appended to a line without checksum.
int decompose(char* line, I61162_Data_Structure* sentence, bool* checksumAppended)
{
    *checksumAppended = false;
    if (!line || !sentence)
        return I62_PARSE_FORMAT_ERROR;
    const size_t length = strlen(line);
    // The test for fewer than two characters also makes the look at length - 2 below valid.
    if (length < 2 || line[length - 1] != '\n')
        return I62_PARSE_NO_LF;
    if (line[length - 2] != '\r')
        return I62_PARSE_NO_CR;
    // Refused before anything is appended or padded, so no edit runs past the caller's buffer.
    if (length > I62_MAX_LINE)
        return I62_PARSE_FORMAT_ERROR;
    // Two results matter here: 1 is a wrong checksum, and 9 means the line had none and "*FF" was
    // added to it. That makes the caller's line three characters longer, so its buffer needs that
    // much spare room.
    const unsigned char checksum = I62_Parse_CheckSumOfLength(line, length);
    if (checksum == 1)
        return I62_PARSE_CHECKSUM_ERROR;
    *checksumAppended = checksum == 9;
    // "*FF" went in before the final CR LF.
    const size_t checkedLength = *checksumAppended ? length + 3 : length;

    // Padding may lengthen the line; it is done on the library's own copy.
    char work[I62_LINE_BUFFER];
    int commas = 0;
    // Makes the padded copy and counts its commas in the same pass; the caller's line is not
    // altered by the parsing that follows.
    if (!I62_PreParseCounting(line, checkedLength, work, &commas))
        return I62_PARSE_FORMAT_ERROR;
    // May point six characters into the copy, when a $PZEK envelope was stripped.
    char* parseLine = readAddressField(work, sentence);
    if (!parseLine)
        return I62_PARSE_FORMAT_ERROR;
    const ParseFunction parse = parserOf(sentence->formatter);
    // Has to come before the parser runs, since the parsers begin by checking their delimiter
    // count.
    I62_NoteFieldDelimiters(work, commas);
    const bool parsed = parse && parse(parseLine, sentence);
    // The tokenizer's cursor and the noted count point into the work copy, which ends here.
    StrTokenPtr = nullptr;
    // Done whether or not the parser succeeded; otherwise both would keep pointing at a local
    // array that no longer exists after the return.
    I62_NoteFieldDelimiters(nullptr, 0);
    return parsed ? I62_PARSE_OK : I62_PARSE_FORMAT_ERROR;
}

}  // namespace

// Parses without storing anything, for callers that want only the fields. A line without a
// checksum is still extended in place, but that fact is not reported.
int I62_Decompose(char* line, I61162_Data_Structure* sentence)
{
    bool checksumAppended = false;
    return decompose(line, sentence, &checksumAppended);
}

// Either output pointer may be null. The others are written in every case, so an unknown or null
// formatter gives the unknown values rather than leaving old ones.
void I62_GetGroupType(int* group, int* type, const char* formatter)
{
    int foundGroup = I62_GROUP_UNKNOWN;
    int foundType = I62_TYPE_UNKNOWN;
    if (formatter) {
        // Only the first letter is tested. The table lookup below would override this, but no
        // entry in kGroups begins with Q.
        if (formatter[0] == 'Q') {
            foundGroup = I62_GROUP_QUERY;
            foundType = I62_TYPE_QUERY;
        }
        const int at = kGroupIndex.find(kGroups, I62_FormatterKey(formatter));
        // At most three characters (the walk stops at the terminator).
        const bool atMostThree = !formatter[0] || !formatter[1] || !formatter[2] || !formatter[3];
        // A longer name is refused even if its key matches, so GGAX is not taken for GGA.
        if (at >= 0 && atMostThree) {
            foundGroup = kGroups[at].group;
            foundType = kGroups[at].type;
        }
    }
    if (group)
        *group = foundGroup;
    if (type)
        *type = foundType;
}

// Files a parsed sentence in the global record of its group, so it must run only after a
// successful parse. Parser keeps to that; direct callers of I62_Decompose have to do it
// themselves.
void I62_ProcessData(I61162_Data_Structure* sentence)
{
    if (!sentence)
        return;
    int group = I62_GROUP_UNKNOWN;
    int type = I62_TYPE_UNKNOWN;
    I62_GetGroupType(&group, &type, sentence->formatter);
    // Kept in the sentence before anything is stored, so later steps can use the group without
    // another lookup.
    sentence->group = static_cast<signed char>(group);
    switch (group) {
    case I62_GROUP_GPS:
        // The sentence itself does not say which receiver it came from; CurGpsPort has to be set
        // before the line is parsed.
        StoreGPSData(sentence, &GpsData[CurGpsPort % I62_GPS_PORTS]);
        break;
    case I62_GROUP_SENSOR:
        StoreSensorData(sentence, &EXTGnssData);
        break;
    case I62_GROUP_QUERY:
        StoreQueryData(sentence, &I62QueryData);
        break;
    default:
        // Takes the remaining groups, the unknown one included, and gets the group number to
        // choose by.
        StoreGroupRecord(group, sentence);
        break;
    }
}

// The full entry point: parse, store and, for '!' lines, encapsulated processing. A result other
// than I62_PARSE_OK from decompose ends it before anything is stored.
int Parser(char* line, I61162_Data_Structure* sentence)
{
    if (!line || !sentence)
        return I62_PARSE_FORMAT_ERROR;
    // Without this, fields that the parser does not write would still show values from the
    // previous line.
    I62_ZeroFill(sentence, sizeof(*sentence));
    // Most lines are single-part AIS sentences in their plain form: a short road of its own.
    if (line[0] == '!') {
        const int result = I62_ParseSinglePartAis(line, sentence);
        // Zero or more is a final result. A negative one means the short road did not take the
        // line, which then goes through the full checks below.
        if (result >= 0)
            return result;
    }
    bool checksumAppended = false;
    const int result = decompose(line, sentence, &checksumAppended);
    if (result != I62_PARSE_OK)
        return result;
    I62_ProcessData(sentence);
    if (sentence->startChar != '!') {
        // A sentence without AIS payload drops the message received before, so it is not mistaken
        // for the result of this line.
        ClearReceivedAisMessage();
        return I62_PARSE_OK;
    }
    // The library works on its own copy, so the caller's line is still the line as received
    // (but for a "*FF" appended to a line without checksum).
    return ProcessEncapsulatedSentence(line, checksumAppended, sentence);
}

bool I62_FMT_Query(char* line, I61162_Data_Structure* sentence)
{
    // One delimiter is expected: the address field and a single data field.
    if (!I62_CalFieldDelimiter(line, 1))
        return false;
    // The first token is the address field and is thrown away; the call is needed to set the
    // shared cursor. The next call continues from there up to '*', so "$ECAIQ,VDO*" followed by
    // its checksum gives VDO.
    StrToken(line, ",");
    const char* formatter = StrToken(nullptr, "*");
    if (!formatter)
        return false;
    I62_CopyText(sentence->data.query.formatter, formatter);
    return true;
}

// Drops everything half-received or half-sent. The result is true in every case, so it carries no
// failure.
bool MsgCodecInitial()
{
    memset(&RxEncapTuple, 0, sizeof(RxEncapTuple));
    memset(&TxEncapTuple, 0, sizeof(TxEncapTuple));
    // Only the count is reset; the old entries remain in memory but no longer belong to the queue.
    I62SentenceQueue.count = 0;
    I62_EncapSenten_Init();
    return true;
}
