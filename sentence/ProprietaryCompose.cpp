// Composers of the maker's proprietary sentences. A field is empty when its value is at or
// above the bound that stands for "not available".
#include "sentence/ComposeFields.h"
#include "sentence/I62Records.h"

#include <climits>
#include <cstdio>
#include <string>

using namespace I62Compose;

namespace {

// Pads to nine digits, so 2275000 becomes 002275000, while 999999999 and above give an empty
// field. The Text is returned by value; its characters live until the end of the calling
// statement, which is long enough for the write call that uses them.
Text mmsi(int64_t value)
{
    return numberUnless(value >= I62_BLANK_MMSI, value, "%09lld");
}

}  // namespace

bool I62_FMT_PMID_Compose(char* buffer, I61162_Data_Structure* sentence)
{
    if (!sentence)
        return false;
    const I62_MID& m = sentence->data.mid;
    return write(buffer, "$%s%s,%s,%s", sentence->talker, sentence->formatter, mmsi(m.mmsi).s, mmsi(m.mmsi2).s);
}

bool I62_FMT_PBDY_Compose(char* buffer, I61162_Data_Structure* sentence)
{
    if (!sentence)
        return false;
    const I62_BDY& m = sentence->data.bdy;
    // Only flags 0 and 1 are written. The parser's blank mark 9 therefore goes out as an empty
    // field again.
    return write(buffer, "$%s%s,%s,%s,%s,%s,%s", sentence->talker, sentence->formatter, mmsi(m.mmsi).s, m.text1,
                 m.text2, numberUnless(m.flag1 >= 2, m.flag1).s, numberUnless(m.flag2 >= 2, m.flag2).s);
}

bool I62_FMT_PTST_Compose(char* buffer, I61162_Data_Structure* sentence)
{
    if (!sentence)
        return false;
    const I62_TST& m = sentence->data.tst;
    // The two letters have different ranges, lower case a to m and upper case A to Z. A letter
    // outside its range is replaced by 0 before it reaches character().
    const char letter1 = (m.letter1 >= 'a' && m.letter1 <= 'm') ? m.letter1 : 0;
    const char letter2 = (m.letter2 >= 'A' && m.letter2 <= 'Z') ? m.letter2 : 0;
    // Fixed widths keep leading zeros: value1 of 42 is written as 00042, and value2 of 7 as 07.
    return write(buffer, "$%s%s,%s,%s,%s,%s,%s", sentence->talker, sentence->formatter,
                 numberUnless(m.value1 >= 99999, m.value1, "%05lld").s,
                 numberUnless(m.value2 >= 99, m.value2, "%02lld").s, character(letter1).s, character(letter2).s,
                 numberUnless(m.value3 == 0xFFFF, m.value3, "%05lld").s);
}

bool I62_FMT_PFRQ_Compose(char* buffer, I61162_Data_Structure* sentence)
{
    if (!sentence)
        return false;
    const I62_FRQ& m = sentence->data.frq;
    // The frequencies go through mmsi() because they share its blank bound and its nine-digit
    // form. Codes above 10 are left empty, which covers the parser's blank mark 128.
    return write(buffer, "$%s%s,%s,%s,%s,%s", sentence->talker, sentence->formatter, mmsi(m.frequency1).s,
                 numberUnless(m.code1 > 10, m.code1).s, mmsi(m.frequency2).s, numberUnless(m.code2 > 10, m.code2).s);
}

bool I62_FMT_PBTH_Compose(char* buffer, I61162_Data_Structure* sentence)
{
    if (!sentence)
        return false;
    const I62_BTH& m = sentence->data.bth;
    // The six values are all or nothing: 1, 2, 3, 4, 5, 256 gives six empty fields, since a single
    // value of 256 or more clears allGiven. The text is written either way.
    bool allGiven = true;
    for (uint16_t value : m.values)
        allGiven = allGiven && value < 256;
    Text values[6];
    for (int i = 0; i < 6; ++i)
        values[i] = numberUnless(!allGiven, m.values[i], "%03lld");
    return write(buffer, "$%s%s,%s,%s,%s,%s,%s,%s,%s", sentence->talker, sentence->formatter, values[0].s,
                 values[1].s, values[2].s, values[3].s, values[4].s, values[5].s, m.text);
}

bool I62_FMT_PDBG_Compose(char* buffer, I61162_Data_Structure* sentence)
{
    if (!sentence)
        return false;
    const I62_DBG& m = sentence->data.dbg;
    // The envelope goes between talker and formatter. Talker P with command S gives
    // "$PZEK,S,DBG,", and without a command letter the same call gives "$PDBG,".
    Text envelope = empty();
    if (sentence->command >= 'A' && sentence->command <= 'Z')
        snprintf(envelope.s, sizeof(envelope.s), "ZEK,%c,", sentence->command);
    Text items[4];
    Text values[4];
    for (int i = 0; i < 4; ++i) {
        items[i] = numberUnless(m.items[i] >= 999, m.items[i], "%03lld");
        // INT_MIN is the blank mark, so zero and ordinary negative values are still written.
        values[i] = numberUnless(m.values[i] == INT_MIN, m.values[i]);
    }
    return write(buffer, "$%s%s%s,%s,%s,%s,%s,%s,%s,%s,%s", sentence->talker, envelope.s, sentence->formatter,
                 items[0].s, values[0].s, items[1].s, values[1].s, items[2].s, values[2].s, items[3].s, values[3].s);
}

bool I62_FMT_PMOB_Compose(char* buffer, I61162_Data_Structure* sentence)
{
    if (!sentence)
        return false;
    const I62_MOB& m = sentence->data.mob;
    std::string data;
    // A length above the nine bytes of the array counts as no data, which keeps the loop inside
    // m.data. Bytes 0A and FF are joined as "0AFF".
    const int length = m.dataLength <= sizeof(m.data) ? m.dataLength : 0;
    for (int i = 0; i < length; ++i)
        data += number(m.data[i], "%02llX").s;
    // code2 needs its own valid flag because 255, stored for a blank field, is also what the
    // digits FF give.
    return write(buffer, "$%s%s,%02X%02X%02X,%d,%02X,%s,%s", sentence->talker, sentence->formatter, m.id[0], m.id[1],
                 m.id[2], m.number, m.code1, numberUnless(!m.code2Valid, m.code2, "%02llX").s, data.c_str());
}

bool I62_FMT_MRK_Compose(char* buffer, I61162_Data_Structure* sentence)
{
    if (!sentence)
        return false;
    const I62_MRK& m = sentence->data.mrk;
    // Only R, Q and C are sent as commands; any other letter is replaced by 0.
    const char command = (m.command == 'R' || m.command == 'Q' || m.command == 'C') ? m.command : 0;
    // The envelope is fixed text, so talker and formatter of the sentence are not used. The comma
    // at the end is part of the layout: I62_FMT_MRK counts eight delimiters, one more than its
    // seven fields.
    return write(buffer, "$PZEK,%s,MRK,%s,%s,%s,%s,%s,%s,%s,", character(command).s,
                 numberUnless(m.digit == 127, m.digit, "%1lld").s, numberUnless(m.value1 == 32767, m.value1).s,
                 numberUnless(m.value2 == 32767, m.value2).s, numberUnless(m.latitude == -910000000, m.latitude).s,
                 numberUnless(m.longitude == -1810000000, m.longitude).s, m.text,
                 numberUnless(m.value3 == 127, m.value3).s);
}
