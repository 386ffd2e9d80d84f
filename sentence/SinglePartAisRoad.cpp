/*
 * Parses a complete VDM or VDO line without the general road: it checks the address and framing,
 * gathers checksum and comma positions in one pass, then validates the six fields. Any form it
 * does not accept returns -1 before the sentence is touched, so the line can still go the general
 * road. After the last check it fills the sentence, stores it in the AIS group record and returns
 * the result of ProcessEncapsulatedSentence.
 */
#include "sentence/SinglePartAisRoad.h"

#include "sentence/ByteScan.h"
#include "sentence/EncapDispatch.h"
#include "sentence/FieldReaders.h"
#include "sentence/I62Records.h"
#include "sentence/SentenceRecords.h"

#include <cstdint>
#include <cstring>

namespace {

// Fields after the address: total, number, sequential id, channel, payload, fill bits.
constexpr int kFields = 6;

// Lower-case digits give -1, so a line ending in "*5c" is refused here while "*5C" can pass.
int upperHexDigit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// A view into the line: the text is not NUL-terminated, so the length must always go with it.
struct Field {
    const char* text;
    int length;
};

// A one-digit field, or `blank` for an empty one; -1 for any other form.
int digitOr(const Field& field, int blank)
{
    if (field.length == 0)
        return blank;
    if (field.length == 1 && field.text[0] >= '0' && field.text[0] <= '9')
        return field.text[0] - '0';
    return -1;
}

}  // namespace

int I62_ParseSinglePartAis(char* line, I61162_Data_Structure* sentence)
{
    // "!ttVDM," or "!ttVDO,", not a proprietary or query address.
    if (line[0] != '!')
        return -1;
    // Stopping at the first NUL keeps a short line from being read past its end, and makes line[6]
    // readable below.
    for (int i = 1; i <= 5; ++i)
        if (line[i] == 0 || line[i] == ',' || line[i] == '*')
            return -1;
    if (line[1] == 'P' || line[3] != 'V' || line[4] != 'D' || (line[5] != 'M' && line[5] != 'O') || line[6] != ',')
        return -1;

    // The line ends "*hh" CR LF; one pass over the body before it, eight bytes at a time,
    // gives the checksum and the commas, and proves the '*' is the first one.
    const size_t length = strlen(line);
    // Twelve is the seven characters of "!ttVDM," plus the five of "*hh" CR LF, so star is at
    // least 7 and the index subtractions cannot wrap.
    if (length < 12 || length > I62_MAX_LINE || line[length - 1] != '\n' || line[length - 2] != '\r'
        || line[length - 5] != '*')
        return -1;
    const int star = static_cast<int>(length) - 5;
    const int high = upperHexDigit(line[star + 1]);
    const int low = upperHexDigit(line[star + 2]);
    if (high < 0 || low < 0)
        return -1;
    int commas[kFields];
    int commaCount = 0;
    uint64_t wide = 0;
    // The checksum leaves out the '!', so the scan starts at 1.
    int at = 1;
    for (; I62Scan::kWords && at + 8 <= star; at += 8) {
        uint64_t word;
        memcpy(&word, line + at, 8);
        wide ^= word;
        if (I62Scan::bytesEqualTo(word, '*'))
            return -1;
        // Clearing the lowest set bit on each turn records the commas of a word one by one.
        for (uint64_t found = I62Scan::bytesEqualTo(word, ','); found; found &= found - 1) {
            if (commaCount == kFields)
                return -1;
            commas[commaCount++] = at + I62Scan::firstByte(found);
        }
    }
    // Folding the halves together leaves the XOR of all eight byte columns in the low byte, which
    // the byte loop then continues for the remaining characters.
    wide ^= wide >> 32;
    wide ^= wide >> 16;
    wide ^= wide >> 8;
    unsigned sum = static_cast<unsigned char>(wide);
    for (; at < star; ++at) {
        const char c = line[at];
        if (c == '*')
            return -1;
        if (c == ',') {
            if (commaCount == kFields)
                return -1;
            commas[commaCount++] = at;
        }
        sum ^= static_cast<unsigned char>(c);
    }
    // "*5C" gives 5 * 16 + 12 = 92, which must equal the sum.
    if (commaCount != kFields || commas[0] != 6 || static_cast<unsigned>(high * 16 + low) != sum)
        return -1;

    Field fields[kFields];
    int emptyFields = 0;
    for (int k = 0; k < kFields; ++k) {
        // With commas at 6 and 8 the first field starts at 7 and has length 1; the last field ends
        // at the '*'.
        const int end = k + 1 < kFields ? commas[k + 1] : star;
        fields[k] = Field{line + commas[k] + 1, end - commas[k] - 1};
        emptyFields += fields[k].length == 0;
    }
    // The padded line of the general road must fit, or it refuses the line.
    if (length + static_cast<size_t>(emptyFields) > I62_MAX_LINE)
        return -1;

    const int total = digitOr(fields[0], 0);
    const int number = digitOr(fields[1], 0);
    const int sequenceId = digitOr(fields[2], I62_BLANK_BYTE);
    const Field& channel = fields[3];
    const Field& payload = fields[4];
    // Unlike the total and number, a blank fill-bits field is refused.
    const int fillBits = fields[5].length == 1 ? digitOr(fields[5], -1) : -1;
    // 63 characters and a NUL just fill the 64 bytes of encapPayload in the AIS record.
    const int payloadLimit = sequenceId >= 1 && sequenceId <= 9 ? 63 : 62;
    if (total < 0 || number < 0 || sequenceId < 0 || fillBits < 0 || fillBits > 5 || channel.length > 1
        || (channel.length == 1 && channel.text[0] == ' ') || payload.length == 0 || payload.text[0] == ' '
        || payload.length > payloadLimit)
        return -1;

    // Nothing below may refuse the line, since the sentence is overwritten from here on.
    sentence->startChar = '!';
    sentence->talker[0] = line[1];
    sentence->talker[1] = line[2];
    sentence->talker[2] = 0;
    memcpy(sentence->formatter, line + 3, 3);
    sentence->formatter[3] = 0;
    sentence->command = 0;
    I62_ENCAP& m = sentence->data.encap;
    m.total = static_cast<uint8_t>(total);
    m.number = static_cast<uint8_t>(number);
    m.sequenceId = static_cast<uint8_t>(sequenceId);
    m.channel = channel.length == 0 ? static_cast<char>(I62_BLANK_BYTE) : channel.text[0];
    memcpy(m.payload, payload.text, static_cast<size_t>(payload.length));
    m.payload[payload.length] = 0;
    m.fillBits = static_cast<uint8_t>(fillBits);
    // As after the general road's field walk.
    StrTokenPtr = nullptr;

    sentence->group = static_cast<signed char>(I62_GROUP_AIS);
    StoreGroupRecord(I62_GROUP_AIS, sentence);
    return ProcessEncapsulatedSentence(line, false, sentence);
}
