// The compose side of the dispatcher: a sentence record written back as a sentence with its
// checksum, and the query sentence.
#include "sentence/ComposeFields.h"
#include "sentence/EncapRecords.h"
#include "sentence/FieldReaders.h"
#include "sentence/GlobalRecords.h"
#include "sentence/SentenceDispatch.h"
#include "sentence/SentenceRecords.h"

#include <cstring>

namespace {

using ComposeFunction = bool (*)(char*, I61162_Data_Structure*);

// Ties a formatter to the function that writes its fields; the checksum is added afterwards by
// I62_Compose.
struct FormatterComposer {
    const char* formatter;
    ComposeFunction compose;
};

// Searched from the top by exact name, so the order does not matter as long as each formatter
// appears once. The maker's sentences are listed without their P, which is held in the talker.
const FormatterComposer kComposers[] = {
    {"AAR", ATON_FMT_AAR_Compose}, {"ABK", AIS_FMT_ABK_Compose}, {"ABM", AIS_FMT_ABM_Compose},
    {"ACA", AIS_FMT_ACA_Compose}, {"ACE", ATON_FMT_ACE_Compose}, {"ACF", ATON_FMT_ACF_Compose},
    {"ACK", I62_FMT_ACK_Compose}, {"ACS", AIS_FMT_ACS_Compose}, {"AFB", ATON_FMT_AFB_Compose},
    {"AFC", ATON_FMT_AFC_Compose}, {"AID", ATON_FMT_AID_Compose}, {"AKE", ATON_FMT_AKE_Compose},
    {"ALR", I62_FMT_ALR_Compose}, {"ARW", ATON_FMT_ARW_Compose}, {"BBM", AIS_FMT_BBM_Compose},
    {"BDY", I62_FMT_PBDY_Compose}, {"BTH", I62_FMT_PBTH_Compose}, {"DBG", I62_FMT_PDBG_Compose},
    {"FRQ", I62_FMT_PFRQ_Compose}, {"GBS", I62_FMT_GBS_Compose}, {"GSA", I62_FMT_GSA_Compose},
    {"HDG", I62_FMT_HDG_Compose}, {"HDT", I62_FMT_HDT_Compose}, {"MCR", ATON_FMT_MCR_Compose},
    {"MID", I62_FMT_PMID_Compose}, {"MOB", I62_FMT_PMOB_Compose}, {"MPR", ATON_FMT_MPR_Compose},
    {"MRK", I62_FMT_MRK_Compose}, {"RMC", I62_FMT_RMC_Compose}, {"ROT", I62_FMT_ROT_Compose},
    {"SSD", I62_FMT_SSD_Compose}, {"TSP", ATON_FMT_TSP_Compose}, {"TST", I62_FMT_PTST_Compose},
    {"VDM", AIS_FMT_VDM_Compose}, {"VDO", AIS_FMT_VDO_Compose}, {"VER", ATON_FMT_VER_Compose},
    {"VSD", I62_FMT_VSD_Compose}, {"ZDA", I62_FMT_ZDA_Compose},
};

}  // namespace

// For a formatter without a composer the buffer must already hold a finished, terminated text,
// because the checksum is then computed over whatever is there. No buffer size is passed, so the
// caller has to provide room for the longest sentence.
bool I62_Compose(char* buffer, I61162_Data_Structure* sentence)
{
    if (!buffer || !sentence)
        return false;
    for (const FormatterComposer& entry : kComposers) {
        if (strcmp(entry.formatter, sentence->formatter) == 0) {
            // A composer that failed leaves nothing worth a checksum.
            if (!entry.compose(buffer, sentence))
                return false;
            break;
        }
    }
    // Other formatters: the caller's text in the buffer gets its checksum.
    return I62_Compose_CheckSum(buffer);
}

bool ComposeI62QuerySentence(char* buffer, const char* talker, const char* listener, const char* formatter)
{
    if (!buffer || !talker || !listener || !formatter)
        return false;
    // Talker EC, listener AI and formatter VDO give "$ECAIQ,VDO"; the Q after the listener is what
    // marks a query on the parsing side.
    if (!I62Compose::write(buffer, "$%s%sQ,%s", talker, listener, formatter))
        return false;
    return I62_Compose_CheckSum(buffer);
}

bool I62_ExtraProcess(Encapsulation_Sentence_Structure* record, I61162_Data_Structure* sentence)
{
    if (!record || !sentence)
        return false;
    // Only these two carry a message id to hand over; for others the record stays untouched and
    // the result is false.
    if (strcmp(record->formatter, "ABM") != 0 && strcmp(record->formatter, "BBM") != 0)
        return false;
    record->messageId = sentence->data.encap.messageId;
    return true;
}

// The counterpart of I62_ProcessData: the formatter's group decides which global record is read
// back into the sentence. Queries, radar sentences and unknown formatters have no record here, so
// the caller's data stays as it was.
void I62_ReadData(I61162_Data_Structure* sentence)
{
    if (!sentence)
        return;
    int group = I62_GROUP_UNKNOWN;
    int type = I62_TYPE_UNKNOWN;
    I62_GetGroupType(&group, &type, sentence->formatter);
    switch (group) {
    case I62_GROUP_GPS:
        // The remainder keeps the index within the four records: port 5 would read record 1.
        I62_ReadGPSData(sentence, GpsData[CurGpsPort % I62_GPS_PORTS]);
        break;
    case I62_GROUP_SENSOR:
        I62_ReadSensorData(sentence, EXTGnssData);
        break;
    case I62_GROUP_LONG_RANGE:
        I62_ReadLRngData(sentence, EXTLRngData);
        break;
    case I62_GROUP_AIS:
        I62_ReadAISData(sentence, EXTAISData);
        break;
    case I62_GROUP_DSC:
        I62_ReadDSCData(sentence, EXTDSCData);
        break;
    case I62_GROUP_PROPRIETARY:
        I62_ReadPriData(sentence, EXTPriData);
        break;
    case I62_GROUP_ATON:
        I20_ReadAtoNData(sentence, EXTAtoNData);
        break;
    default:
        break;
    }
}

// Composes from the stored records rather than from the caller's data, except where I62_ReadData
// has nothing to read back.
bool ComposeI62Sentence(char* buffer, I61162_Data_Structure* sentence, const char* formatter, const char* talker)
{
    if (!buffer || !sentence || !formatter || !talker)
        return false;
    // Both names must be set before I62_ReadData, which finds the group by formatter, and before
    // the composers, which print them.
    I62_CopyText(sentence->talker, talker);
    I62_CopyText(sentence->formatter, formatter);
    I62_ReadData(sentence);
    return I62_Compose(buffer, sentence);
}
