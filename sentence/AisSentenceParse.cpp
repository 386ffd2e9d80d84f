// Parsers of the AIS and transponder sentences.
#include "sentence/FieldTokens.h"
#include "sentence/I62Records.h"

#include <cstring>

using I62Field::Reader;

namespace {

// Fill bits below 6; unlike other fields a blank (128) fails the check too.
bool readFillBits(Reader& r, uint8_t& fillBits)
{
    // Uses last(), so this has to be the final read of the sentence. The value is stored before
    // the check, so a refused sentence may still have changed fillBits.
    const char* token = r.last();
    const long value = I62Field::isBlank(token) ? 128 : I62Field::toInt(token);
    fillBits = static_cast<uint8_t>(value);
    return value >= 0 && value <= 5 ? true : r.fail();
}

// The armoured payload: at most 62 characters, 63 with a sequential id of 1 to 9.
bool readPayload(Reader& r, I62_ENCAP& m)
{
    // The sequential id must already be in m, because it sets the limit. With 63 characters and
    // the terminator the 64 bytes of m.payload are exactly full.
    const char* payload = r.next();
    const size_t limit = (m.sequenceId >= 1 && m.sequenceId <= 9) ? 63 : 62;
    if (strlen(payload) > limit)
        return r.fail();
    I62_CopyText(m.payload, payload);
    return true;
}

// Shared by VDM and VDO, whose fields are the same. On false the member may be partly filled.
bool readVdmVdo(char* line, I61162_Data_Structure* sentence)
{
    // The number given here equals the number of fields read below, as in the other parsers;
    // change both together when a field is added or dropped.
    if (!I62_CalFieldDelimiter(line, 6))
        return false;
    I62_ENCAP& m = sentence->data.encap;
    // Clears from the start of the struct up to and including channel. messageId and destination
    // lie behind it and keep their contents, so the order of the members in I62_ENCAP matters.
    memset(&m, 0, offsetof(I62_ENCAP, channel) + sizeof(m.channel));
    Reader r(line);
    // The second argument is the value a blank field gets: 0 for total and number, 128 for the
    // sequential id, where 0 is a real id.
    if (!r.byte(m.total, 0, 9) || !r.byte(m.number, 0, 9) || !r.byte(m.sequenceId, 128, 9))
        return false;
    const char* channel = r.next();
    // The first character of the field is the channel. A blank is kept as code 128, which the
    // store and the composer test for.
    m.channel = I62Field::isBlank(channel) ? static_cast<char>(I62_BLANK_BYTE) : channel[0];
    if (!readPayload(r, m) || !readFillBits(r, m.fillBits))
        return false;
    return r.ok();
}

}  // namespace

bool AIS_FMT_VDM(char* line, I61162_Data_Structure* sentence)
{
    return readVdmVdo(line, sentence);
}

bool AIS_FMT_VDO(char* line, I61162_Data_Structure* sentence)
{
    return readVdmVdo(line, sentence);
}

// Stricter than the other three encapsulation parsers: blank numbers are refused, and the channel,
// message id and destination are checked against their ranges.
bool AIS_FMT_ABM(char* line, I61162_Data_Structure* sentence)
{
    if (!I62_CalFieldDelimiter(line, 8))
        return false;
    I62_ENCAP& m = sentence->data.encap;
    memset(&m, 0, sizeof(m));
    Reader r(line);
    long value = 0;
    // A blank field arrives as 0, and the value < 1 test refuses it.
    if (!r.number(value, 0, 1, 9) || value < 1)
        return r.fail();
    m.total = static_cast<uint8_t>(value);
    if (!r.number(value, 0, 1, 9) || value < 1)
        return r.fail();
    m.number = static_cast<uint8_t>(value);
    // Here 0 is valid, so a blank is marked by 128 and refused by its own test. The channel number
    // below works the same way.
    if (!r.number(value, 128, 0, 3) || value == 128)
        return r.fail();
    m.sequenceId = static_cast<uint8_t>(value);
    const char* destination = r.next();
    m.destination = I62Field::toLong(destination);
    // An MMSI has at most nine digits, so 1000000000 is refused.
    if (m.destination < 0 || m.destination > 999999999)
        return r.fail();
    if (!r.number(value, 128, 0, 3) || value == 128)
        return r.fail();
    m.channel = static_cast<char>(value);
    // 6 and 12 are the AIS addressed messages, binary and safety related; any other id is refused.
    if (!r.number(value, 128, 0, 255) || (value != 6 && value != 12))
        return r.fail();
    m.messageId = static_cast<uint8_t>(value);
    if (!readPayload(r, m) || !readFillBits(r, m.fillBits))
        return false;
    return r.ok();
}

bool AIS_FMT_BBM(char* line, I61162_Data_Structure* sentence)
{
    if (!I62_CalFieldDelimiter(line, 7))
        return false;
    I62_ENCAP& m = sentence->data.encap;
    // Clears through messageId, one member further than the VDM parser, since BBM has that field.
    // Its destination is not part of the sentence and is left alone.
    memset(&m, 0, offsetof(I62_ENCAP, messageId) + sizeof(m.messageId));
    Reader r(line);
    if (!r.byte(m.total, 0, 9) || !r.byte(m.number, 0, 9) || !r.byte(m.sequenceId, 128, 9))
        return false;
    // The channel is stored as a number, not as the letter VDM and VDO have, so composing it needs
    // the integer form.
    m.channel = static_cast<char>(I62Field::toInt(r.next()));
    m.messageId = static_cast<uint8_t>(I62Field::toInt(r.next()));
    if (!readPayload(r, m) || !readFillBits(r, m.fillBits))
        return false;
    return r.ok();
}

// From here on many single reads are not tested one by one; r.ok() at the end gives the verdict.
// Members may therefore have changed when false is returned.
bool AIS_FMT_ABK(char* line, I61162_Data_Structure* sentence)
{
    if (!I62_CalFieldDelimiter(line, 5))
        return false;
    I62_ABK& m = sentence->data.abk;
    Reader r(line);
    m.mmsi = I62Field::toLong(r.next());
    r.character(m.channel);
    m.messageId = static_cast<uint8_t>(I62Field::toInt(r.next()));
    m.sequenceNumber = static_cast<uint8_t>(I62Field::toInt(r.next()));
    m.ackType = static_cast<uint8_t>(I62Field::toInt(r.last()));
    return r.ok();
}

bool AIS_FMT_ACA(char* line, I61162_Data_Structure* sentence)
{
    // Nineteen fields from thirteen reads: eleven single ones plus two positions of four fields
    // each, latitude and longitude with their hemisphere letters.
    if (!I62_CalFieldDelimiter(line, 19))
        return false;
    I62_ACA& m = sentence->data.aca;
    Reader r(line);
    m.sequenceNumber = static_cast<uint8_t>(I62Field::toInt(r.next()));
    r.position(m.northEast);
    r.position(m.southWest);
    m.transitionZone = static_cast<uint8_t>(I62Field::toInt(r.next()));
    m.channelA = static_cast<uint16_t>(I62Field::toInt(r.next()));
    m.bandwidthA = static_cast<uint8_t>(I62Field::toInt(r.next()));
    m.channelB = static_cast<uint16_t>(I62Field::toInt(r.next()));
    m.bandwidthB = static_cast<uint8_t>(I62Field::toInt(r.next()));
    m.txRxMode = static_cast<uint8_t>(I62Field::toInt(r.next()));
    m.powerLevel = static_cast<uint8_t>(I62Field::toInt(r.next()));
    r.character(m.source);
    m.inUse = static_cast<uint8_t>(I62Field::toInt(r.next()));
    // The true marks the sentence's final field, the counterpart of r.last() for typed reads.
    r.time(m.inUseTime, true);
    return r.ok();
}

bool AIS_FMT_ACS(char* line, I61162_Data_Structure* sentence)
{
    if (!I62_CalFieldDelimiter(line, 6))
        return false;
    I62_ACS& m = sentence->data.acs;
    Reader r(line);
    m.sequenceNumber = static_cast<uint8_t>(I62Field::toInt(r.next()));
    m.mmsi = I62Field::toLong(r.next());
    r.time(m.utc);
    m.day = static_cast<uint8_t>(I62Field::toInt(r.next()));
    m.month = static_cast<uint8_t>(I62Field::toInt(r.next()));
    // The year is the full number and needs 16 bits, unlike day and month.
    m.year = static_cast<uint16_t>(I62Field::toInt(r.last()));
    return r.ok();
}

bool AIS_FMT_SSD(char* line, I61162_Data_Structure* sentence)
{
    if (!I62_CalFieldDelimiter(line, 8))
        return false;
    I62_SSD& m = sentence->data.ssd;
    Reader r(line);
    r.textOrEmpty(m.callSign);
    r.textOrEmpty(m.name);
    // The second argument of code() is what a blank field becomes, one above the largest valid
    // value: 512 for 0 to 511, 64 for 0 to 63, 2 for 0 and 1. The store and the composer rely on
    // the same numbers.
    r.code(m.a, 512);
    r.code(m.b, 512);
    r.code(m.c, 64);
    r.code(m.d, 64);
    r.code(m.dte, 2);
    r.text(m.source, true);
    return r.ok();
}

bool AIS_FMT_VSD(char* line, I61162_Data_Structure* sentence)
{
    if (!I62_CalFieldDelimiter(line, 9))
        return false;
    I62_VSD& m = sentence->data.vsd;
    Reader r(line);
    // The full value is kept, so that an out-of-range type reads as invalid downstream.
    r.code(m.shipType, 256);
    r.real(m.draught);
    r.code(m.persons, 8192);
    r.textOrEmpty(m.destination);
    r.time(m.etaTime);
    // 32 and 13 are the blank codes for day and month, leaving 0 available as a value of its own.
    r.code(m.etaDay, 32);
    r.code(m.etaMonth, 13);
    // Blank becomes 128, well above the valid 0 to 15, so both the store and the composer see it
    // as absent.
    r.code(m.navStatus, 128);
    m.regionalFlags = static_cast<uint8_t>(I62Field::toInt(r.last()));
    return r.ok();
}

// Two stations are queried: the first for up to two messages, the second for one, each message
// with its subsection.
bool AIS_FMT_AIR(char* line, I61162_Data_Structure* sentence)
{
    if (!I62_CalFieldDelimiter(line, 8))
        return false;
    I62_AIR& m = sentence->data.air;
    Reader r(line);
    m.mmsi1 = I62Field::toLong(r.next());
    r.plain(m.message1);
    r.character(m.subsection1);
    r.plain(m.message2);
    r.character(m.subsection2);
    m.mmsi2 = I62Field::toLong(r.next());
    r.plain(m.message3);
    r.character(m.subsection3, true);
    return r.ok();
}

bool I62_FMT_ACK(char* line, I61162_Data_Structure* sentence)
{
    if (!I62_CalFieldDelimiter(line, 1))
        return false;
    Reader r(line);
    // The single field is also the last one, hence the true. A blank id becomes 1000.
    r.code(sentence->data.ack.alarmId, 1000, true);
    return r.ok();
}

bool I62_FMT_ALR(char* line, I61162_Data_Structure* sentence)
{
    if (!I62_CalFieldDelimiter(line, 5))
        return false;
    I62_ALR& m = sentence->data.alr;
    Reader r(line);
    r.time(m.utc);
    m.alarmNumber = static_cast<uint16_t>(I62Field::toInt(r.next()));
    r.character(m.condition);
    r.character(m.ackState);
    // The description is the closing field and is read as text with the last-field mark.
    r.text(m.description, true);
    return r.ok();
}

bool I62_FMT_TXT(char* line, I61162_Data_Structure* sentence)
{
    if (!I62_CalFieldDelimiter(line, 4))
        return false;
    I62_TXT& m = sentence->data.txt;
    Reader r(line);
    long value = 0;
    // The three leading numbers share one rule, 1 to 99 with 128 for blank, so they are read in
    // sentence order through pointers to their members.
    uint8_t* numbers[] = {&m.totalSentences, &m.sentenceNumber, &m.textId};
    for (uint8_t* number : numbers) {
        if (!r.number(value, 128, 1, 99))
            return false;
        *number = static_cast<uint8_t>(value);
    }
    // Clearing the whole buffer first leaves no remains of an earlier, longer text behind the new
    // one.
    memset(m.text, 0, sizeof(m.text));
    const char* text = r.last();
    // Up to 62 characters are kept whole; a longer text keeps its first 61.
    I62_CopyText(m.text, strlen(text) <= 62 ? sizeof(m.text) : 62, text);
    return r.ok();
}

bool I62_FMT_AIQ(char* line, I61162_Data_Structure* sentence)
{
    if (!I62_CalFieldDelimiter(line, 2))
        return false;
    Reader r(line);
    // The first field must name the Smg sentence exactly, capitals included; anything else is
    // refused before the value is stored.
    if (strcmp(r.next(), "Smg") != 0)
        return r.fail();
    sentence->data.aiq.value = static_cast<uint8_t>(I62Field::toInt(r.last()));
    return r.ok();
}

bool I62_FMT_Smg(char* line, I61162_Data_Structure* sentence)
{
    if (!I62_CalFieldDelimiter(line, 2))
        return false;
    Reader r(line);
    // Fields are consumed in order, so the text must be read before the value that ends the
    // sentence.
    r.text(sentence->data.smg.text);
    sentence->data.smg.value = static_cast<uint8_t>(I62Field::toInt(r.last()));
    return r.ok();
}
