// Parsers of the maker's proprietary sentences. Values are stored without range checks.
#include "sentence/FieldTokens.h"
#include "sentence/I62Records.h"

#include <cstring>

using I62Field::Reader;

namespace {

// A hexadecimal byte of at most two digits: blank gives `blank`, a longer field leaves the
// value unchanged, an invalid digit fails.
bool readHexByte(Reader& r, uint8_t& value, bool& given, bool isLast)
{
    const char* token = r.field(isLast);
    given = false;
    if (I62Field::isBlank(token)) {
        // 255 is also the value of the digits FF, so only `given` tells a blank field from a real
        // one.
        value = 255;
        return true;
    }
    // This counts as success with `given` false, so an overlong code2 ends up marked as not valid
    // rather than failing the sentence.
    if (strlen(token) > 2)
        return true;
    // Parsed into a local first, so a bad digit leaves the caller's value as it was.
    unsigned char parsed = 0;
    if (!HexStrToHexValue_Byte(token, &parsed))
        return r.fail();
    value = parsed;
    given = true;
    return true;
}

}  // namespace

bool I62_FMT_PMID(char* line, I61162_Data_Structure* sentence)
{
    // The delimiter count is checked before a Reader is set up; a line with another number of
    // fields is refused without touching the record. The parsers below start the same way.
    if (!I62_CalFieldDelimiter(line, 2))
        return false;
    Reader r(line);
    r.longValue(sentence->data.mid.mmsi, I62_BLANK_MMSI);
    // The true marks the last field of the sentence. Read errors are not checked call by call but
    // gathered in the Reader and returned by ok().
    r.longValue(sentence->data.mid.mmsi2, I62_BLANK_MMSI, true);
    return r.ok();
}

bool I62_FMT_PBDY(char* line, I61162_Data_Structure* sentence)
{
    if (!I62_CalFieldDelimiter(line, 5))
        return false;
    I62_BDY& m = sentence->data.bdy;
    Reader r(line);
    r.longValue(m.mmsi, I62_BLANK_MMSI);
    r.textOrEmpty(m.text1);
    r.textOrEmpty(m.text2);
    // Blank flags become 9, outside the 0 and 1 that the composer writes.
    r.code(m.flag1, 9);
    r.code(m.flag2, 9, true);
    return r.ok();
}

bool I62_FMT_PTST(char* line, I61162_Data_Structure* sentence)
{
    if (!I62_CalFieldDelimiter(line, 5))
        return false;
    I62_TST& m = sentence->data.tst;
    Reader r(line);
    r.longValue(m.value1, 99999);
    r.code(m.value2, 99);
    r.character(m.letter1);
    r.character(m.letter2);
    const char* value3 = r.last();
    // The cast keeps 16 bits, so the text 65535 cannot be told from a blank field.
    m.value3 = static_cast<uint16_t>(I62Field::isBlank(value3) ? 0xFFFF : I62Field::toInt(value3));
    return r.ok();
}

bool I62_FMT_PFRQ(char* line, I61162_Data_Structure* sentence)
{
    if (!I62_CalFieldDelimiter(line, 4))
        return false;
    I62_FRQ& m = sentence->data.frq;
    Reader r(line);
    r.longValue(m.frequency1, I62_BLANK_MMSI);
    // 128 marks a blank code; it lies above 10, the highest code that the store and the composer
    // accept.
    r.code(m.code1, 128);
    r.longValue(m.frequency2, I62_BLANK_MMSI);
    r.code(m.code2, 128, true);
    return r.ok();
}

bool I62_FMT_PBTH(char* line, I61162_Data_Structure* sentence)
{
    if (!I62_CalFieldDelimiter(line, 7))
        return false;
    I62_BTH& m = sentence->data.bth;
    Reader r(line);
    for (uint16_t& value : m.values) {
        const char* token = r.next();
        // 256 is one above the largest byte value, so a test for less than 256 tells a given value
        // from a blank one. A received 300 is stored as it stands and then counts as not given.
        value = static_cast<uint16_t>(I62Field::isBlank(token) ? 256 : I62Field::toInt(token));
    }
    r.textOrEmpty(m.text, true);
    return r.ok();
}

bool I62_FMT_PDBG(char* line, I61162_Data_Structure* sentence)
{
    if (!I62_CalFieldDelimiter(line, 8))
        return false;
    I62_DBG& m = sentence->data.dbg;
    Reader r(line);
    for (int i = 0; i < 4; ++i) {
        const char* item = r.next();
        m.items[i] = static_cast<uint16_t>(I62Field::isBlank(item) ? 999 : I62Field::toInt(item));
        // Items and values alternate on the line, and only the fourth value is the last field.
        r.longValue(m.values[i], I62_BLANK_LONG, i == 3);
    }
    return r.ok();
}

bool I62_FMT_PMOB(char* line, I61162_Data_Structure* sentence)
{
    if (!I62_CalFieldDelimiter(line, 5))
        return false;
    I62_MOB& m = sentence->data.mob;
    Reader r(line);

    const char* id = r.next();
    // Cleared first, so a blank id or one that is not six characters long reads as 00 00 00.
    // "0A1B2C" gives the bytes 0A, 1B and 2C.
    memset(m.id, 0, sizeof(m.id));
    if (!I62Field::isBlank(id) && strlen(id) == 6) {
        for (int i = 0; i < 3; ++i) {
            const char pair[3] = {id[2 * i], id[2 * i + 1], 0};
            unsigned char value = 0;
            // A bad digit in the id fails the whole sentence, unlike one in the data field below,
            // which only drops the data.
            if (!HexStrToHexValue_Byte(pair, &value))
                return r.fail();
            m.id[i] = value;
        }
    }

    r.code(m.number, 255);
    bool given = false;
    if (!readHexByte(r, m.code1, given, false))
        return false;
    if (!readHexByte(r, m.code2, given, false))
        return false;
    m.code2Valid = given ? 1 : 0;

    // Data: an even number of digits, at most 18; anything else gives no data.
    const char* data = r.last();
    // Zero until the whole field has proved good; m.data is meaningful only up to this length.
    m.dataLength = 0;
    const size_t digits = I62Field::isBlank(data) ? 0 : strlen(data);
    if (digits > 0 && digits % 2 == 0 && digits <= 2 * sizeof(m.data)) {
        // The bytes are gathered in a local array, so a bad digit halfway leaves no partial data
        // in the record.
        uint8_t bytes[sizeof(m.data)];
        bool valid = true;
        for (size_t i = 0; i < digits / 2 && valid; ++i) {
            const char pair[3] = {data[2 * i], data[2 * i + 1], 0};
            unsigned char value = 0;
            valid = HexStrToHexValue_Byte(pair, &value);
            bytes[i] = value;
        }
        if (valid) {
            memcpy(m.data, bytes, digits / 2);
            m.dataLength = static_cast<uint8_t>(digits / 2);
        }
    }
    return r.ok();
}

bool I62_FMT_PGBP(char* line, I61162_Data_Structure* sentence)
{
    if (!I62_CalFieldDelimiter(line, 9))
        return false;
    // The nine delimiters are one each for id, time, both values and date, and four for the
    // position: latitude, longitude and their hemisphere letters.
    I62_GBP& m = sentence->data.gbp;
    Reader r(line);
    const char* id = r.next();
    // A blank id becomes -1, which keeps 0 usable as a real id.
    m.id = static_cast<int16_t>(I62Field::isBlank(id) ? -1 : I62Field::toInt(id));
    r.time(m.utc);
    r.position(m.position);
    r.real(m.value1);
    r.real(m.value2);
    r.date(m.date, true);
    return r.ok();
}

// Seven fields and a trailing comma; the command letter comes from the $PZEK envelope.
bool I62_FMT_MRK(char* line, I61162_Data_Structure* sentence)
{
    if (!I62_CalFieldDelimiter(line, 8))
        return false;
    I62_MRK& m = sentence->data.mrk;
    Reader r(line);
    // The dispatcher took this letter from the envelope; for a plain $PMRK line it is 0.
    m.command = sentence->command;
    r.code(m.digit, 128);
    const char* value1 = r.next();
    m.value1 = static_cast<int16_t>(I62Field::isBlank(value1) ? -1 : I62Field::toInt(value1));
    m.value2 = static_cast<int16_t>(I62Field::toInt(r.next()));
    r.longValue(m.latitude, I62_BLANK_LONG);
    r.longValue(m.longitude, I62_BLANK_LONG);
    r.textOrEmpty(m.text);
    // Not read as the last field, because the trailing comma still follows it.
    r.code(m.value3, 128);
    return r.ok();
}
