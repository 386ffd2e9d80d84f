// Composers of the AIS and transponder sentences.
#include "sentence/ComposeFields.h"
#include "sentence/I62Records.h"

using namespace I62Compose;

namespace {

// A sequential id or channel number as one digit, empty when blank.
Text digit(uint8_t value)
{
    // Only the last digit is written: 3 gives "3", 12 gives "2", and 128 gives an empty field.
    return numberUnless(value == I62_BLANK_BYTE, value % 10);
}

// VDM and VDO differ in the formatter alone, which is taken from the sentence, so one function
// serves both. A null sentence gives false; otherwise the result is that of write.
bool composeVdmVdo(char* buffer, I61162_Data_Structure* sentence)
{
    if (!sentence)
        return false;
    const I62_ENCAP& m = sentence->data.encap;
    // The helpers return Text objects by value and their .s buffers live until the end of this
    // statement, so they must be used inside the write call and not kept as pointers.
    return write(buffer, "!%s%s,%d,%d,%s,%s,%s,%d", sentence->talker, sentence->formatter, m.total, m.number,
                 digit(m.sequenceId).s, character(m.channel).s, m.payload, m.fillBits);
}

}  // namespace

bool AIS_FMT_VDM_Compose(char* buffer, I61162_Data_Structure* sentence)
{
    return composeVdmVdo(buffer, sentence);
}

bool AIS_FMT_VDO_Compose(char* buffer, I61162_Data_Structure* sentence)
{
    return composeVdmVdo(buffer, sentence);
}

// Adds destination, channel number and message id to the VDM layout, in the order AIS_FMT_ABM
// reads them.
bool AIS_FMT_ABM_Compose(char* buffer, I61162_Data_Structure* sentence)
{
    if (!sentence)
        return false;
    const I62_ENCAP& m = sentence->data.encap;
    // The destination is 64 bits wide while %d takes an int, hence the casts; the nine digits the
    // parser allows fit. The channel goes through uint8_t so that code 128 equals I62_BLANK_BYTE
    // even where char is signed.
    return write(buffer, "!%s%s,%d,%d,%s,%d,%s,%d,%s,%d", sentence->talker, sentence->formatter, m.total,
                 m.number, digit(m.sequenceId).s, static_cast<int>(static_cast<uint32_t>(m.destination)),
                 digit(static_cast<uint8_t>(m.channel)).s, m.messageId, m.payload, m.fillBits);
}

// Like ABM without a destination. The channel is written as a plain number, with no blank case.
bool AIS_FMT_BBM_Compose(char* buffer, I61162_Data_Structure* sentence)
{
    if (!sentence)
        return false;
    const I62_ENCAP& m = sentence->data.encap;
    return write(buffer, "!%s%s,%d,%d,%s,%d,%d,%s,%d", sentence->talker, sentence->formatter, m.total, m.number,
                 digit(m.sequenceId).s, static_cast<int>(m.channel), m.messageId, m.payload, m.fillBits);
}

bool AIS_FMT_ABK_Compose(char* buffer, I61162_Data_Structure* sentence)
{
    if (!sentence)
        return false;
    const I62_ABK& m = sentence->data.abk;
    // An MMSI of 0 stands for none and leaves its field empty; the channel here is a letter, not a
    // number.
    return write(buffer, "$%s%s,%s,%s,%d,%d,%d", sentence->talker, sentence->formatter,
                 numberUnless(m.mmsi == 0, m.mmsi).s, character(m.channel).s, m.messageId, m.sequenceNumber,
                 m.ackType);
}

bool I62_FMT_ACK_Compose(char* buffer, I61162_Data_Structure* sentence)
{
    if (!sentence)
        return false;
    const uint16_t id = sentence->data.ack.alarmId;
    // Three digits with leading zeros: 7 gives "007". The blank code 1000 and anything above it
    // give an empty field.
    return write(buffer, "$%s%s,%s", sentence->talker, sentence->formatter, numberUnless(id >= 1000, id, "%03lld").s);
}

bool I62_FMT_ALR_Compose(char* buffer, I61162_Data_Structure* sentence)
{
    if (!sentence)
        return false;
    const I62_ALR& m = sentence->data.alr;
    return write(buffer, "$%s%s,%s,%d,%s,%s,%s", sentence->talker, sentence->formatter, time(m.utc).s,
                 m.alarmNumber, character(m.condition).s, character(m.ackState).s, m.description);
}

// Each limit is the blank code set by the parser, so a blank field read from a line is written
// blank again: a = 512 gives an empty field, a = 0 gives "0".
bool I62_FMT_SSD_Compose(char* buffer, I61162_Data_Structure* sentence)
{
    if (!sentence)
        return false;
    const I62_SSD& m = sentence->data.ssd;
    return write(buffer, "$%s%s,%s,%s,%s,%s,%s,%s,%s,%s", sentence->talker, sentence->formatter, m.callSign, m.name,
                 numberUnless(m.a >= 512, m.a).s, numberUnless(m.b >= 512, m.b).s, numberUnless(m.c >= 64, m.c).s,
                 numberUnless(m.d >= 64, m.d).s, numberUnless(m.dte >= 2, m.dte).s, m.source);
}

// Out-of-range values are left empty instead of refusing the sentence. Day 5 is written "05",
// month 13 (blank) as an empty field, and the blank navigational status 128 falls under the limit
// of 16.
bool I62_FMT_VSD_Compose(char* buffer, I61162_Data_Structure* sentence)
{
    if (!sentence)
        return false;
    const I62_VSD& m = sentence->data.vsd;
    return write(buffer, "$%s%s,%s,%s,%s,%s,%s,%s,%s,%s,%s", sentence->talker, sentence->formatter,
                 numberUnless(m.shipType >= 256, m.shipType).s,
                 realUnless(m.draught < 0.0f || m.draught > 25.5f, m.draught, "%4.1f").s,
                 numberUnless(m.persons >= 8192, m.persons).s, m.destination, time(m.etaTime).s,
                 numberUnless(m.etaDay >= 32, m.etaDay, "%02lld").s,
                 numberUnless(m.etaMonth >= 13, m.etaMonth, "%02lld").s,
                 numberUnless(m.navStatus >= 16, m.navStatus).s, numberUnless(m.regionalFlags >= 16, m.regionalFlags).s);
}

bool AIS_FMT_ACA_Compose(char* buffer, I61162_Data_Structure* sentence)
{
    if (!sentence)
        return false;
    const I62_ACA& m = sentence->data.aca;
    // Each position text fills four of the sentence's fields, which is why 13 conversions after
    // the formatter make up the 19 fields AIS_FMT_ACA expects. Channels are padded to four digits:
    // 60 gives "0060".
    return write(buffer, "$%s%s,%d,%s,%s,%d,%04d,%d,%04d,%d,%d,%d,%s,%d,%s", sentence->talker,
                 sentence->formatter, m.sequenceNumber, position(m.northEast, 1).s, position(m.southWest, 1).s,
                 m.transitionZone, m.channelA, m.bandwidthA, m.channelB, m.bandwidthB, m.txRxMode, m.powerLevel,
                 character(m.source).s, m.inUse, timeWhole(m.inUseTime).s);
}

bool AIS_FMT_ACS_Compose(char* buffer, I61162_Data_Structure* sentence)
{
    if (!sentence)
        return false;
    const I62_ACS& m = sentence->data.acs;
    // The MMSI is padded to nine digits, so 2573000 is written "002573000".
    return write(buffer, "$%s%s,%d,%s,%s,%02d,%02d,%04d", sentence->talker, sentence->formatter, m.sequenceNumber,
                 number(static_cast<uint32_t>(m.mmsi), "%09lld").s, time(m.utc).s, m.day, m.month, m.year);
}
