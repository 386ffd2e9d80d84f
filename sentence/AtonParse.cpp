// Parsers of the AtoN station sentences. Each member's `present` bits record which fields the
// sentence carried; an absent field reads 0 or an empty text.
#include "sentence/FieldTokens.h"
#include "sentence/I62Records.h"

#include <cstring>
#include <type_traits>

using I62Field::Reader;

namespace {

// Sets the number of scratch slots. A scanned sentence needs one slot per field plus one for the
// checksum text, so 15 fields, as in ACF, is the most that fits.
constexpr int kMaxFields = 16;
constexpr size_t kScratchField = 34;  // 33 characters and the terminator

// Scratch area of the scanning parsers.
char gScratch[kMaxFields][kScratchField];

// The fields of one sentence, numbered from 1.
class Fields {
public:
    // Both forms first require the line to hold exactly `count` commas.
    // Token form: the pattern of the other parsers.
    bool readTokens(char* line, int count)
    {
        // This count comes before any token is taken, so a line with the wrong number of commas is
        // refused before the Reader touches it.
        if (!I62_CalFieldDelimiter(line, count))
            return false;
        // The Reader ends with this call while m_field keeps the pointers, so the texts must live
        // outside it and the line should stay in place while the fields are used.
        Reader r(line);
        for (int i = 1; i <= count; ++i)
            m_field[i] = r.field(i == count);
        // Reader errors are collected and asked for once here, after the last field, which is read
        // with its own flag.
        return r.ok();
    }

    // Scanning form: the text after "$ttfff," split at the commas into the scratch area, the
    // last field ending at '*' and followed by the checksum text.
    bool scan(const char* line, int count)
    {
        // The first field begins at index 7, so a shorter line must be refused before the scan
        // starts there. The count + 1 test reserves the slot for the checksum text.
        if (!I62_CalFieldDelimiter(line, count) || count + 1 > kMaxFields || strlen(line) < 7)
            return false;
        int separators = 0;
        size_t length = 0;
        // The loop below never writes a terminator. Clearing the area ends every field with a NUL
        // and removes text left by an earlier sentence.
        memset(gScratch, 0, sizeof(gScratch));
        for (const char* p = line + 7; *p; ++p) {
            if (*p == ',' || *p == '*') {
                // Keeps the slot index below 16 even if stray '*' characters add separators beyond
                // the commas already counted.
                if (++separators >= kMaxFields)
                    return false;
                length = 0;
                continue;
            }
            // A field longer than its scratch slot is refused.
            if (length + 1 >= kScratchField)
                return false;
            // At most 33 characters are stored, at indexes 0 to 32, so the last byte of the slot
            // stays 0.
            gScratch[separators][length++] = *p;
        }
        // The comma after the header is skipped, so count - 1 commas and one '*' must remain. For
        // count 3 that is 2 + 1 = 3; a missing '*' gives 2, a second one gives 4, and both are
        // refused.
        if (separators != count)
            return false;
        // The pointers refer to the shared scratch area, so the next scan overwrites the texts
        // behind them. Parsers must copy what they keep before another scan runs.
        for (int i = 1; i <= count; ++i)
            m_field[i] = gScratch[i - 1];
        return true;
    }

    // The accessors below all depend on this test, so a blank field reads as "", 0 or a zero
    // character, and callers need given() to tell a real 0 from an absent one.
    bool given(int n) const { return !I62Field::isBlank(m_field[n]); }
    const char* text(int n) const { return given(n) ? m_field[n] : ""; }
    int64_t number(int n) const { return given(n) ? I62Field::toLong(m_field[n]) : 0; }
    char character(int n) const { return given(n) ? m_field[n][0] : 0; }

private:
    // Has one entry more than the scratch slots because entry 0 stays unused. The pointers are
    // borrowed, not owned.
    const char* m_field[kMaxFields + 1] = {};
};

// Sets or clears one bit and leaves the others alone. Because absence clears the bit, a parser
// that marks each of its fields needs no reset of `present` beforehand.
template <typename Bits>
void mark(Bits& present, int bit, bool given)
{
    if (given)
        present = static_cast<Bits>(present | (1u << bit));
    else
        present = static_cast<Bits>(present & ~(1u << bit));
}

// Field n into a number member, with its presence bit n - 1.
template <typename Value, typename Bits>
void number(const Fields& f, int n, Value& value, Bits& present)
{
    value = static_cast<Value>(f.number(n));
    mark(present, n - 1, f.given(n));
}

// Fields first, first + 1, ... into the number members in that order, each with its bit.
template <typename Bits, typename... Values>
void numbers(const Fields& f, int first, Bits& present, Values&... values)
{
    // The comma fold runs left to right, so n++ pairs each member with the next field. Starting at
    // 5 with seven members reads fields 5 to 11 and marks bits 4 to 10; reordering the arguments
    // changes which field goes where.
    int n = first;
    (number(f, n++, values, present), ...);
}

// An absent field copies "" into the member, so text from an earlier use of the union does not
// remain readable as this field.
template <typename Bits>
void text(const Fields& f, int n, char* value, size_t size, Bits& present)
{
    I62_CopyText(value, size, f.text(n));
    mark(present, n - 1, f.given(n));
}

// Keeps only the first character of the field; any further characters are ignored.
template <typename Bits>
void character(const Fields& f, int n, char& value, Bits& present)
{
    value = f.character(n);
    mark(present, n - 1, f.given(n));
}

// The last field of a member with a status must begin with 'R' or 'C'.
template <typename Value, typename Bits>
bool status(const Fields& f, int n, Value& value, Bits& present)
{
    // A blank field gives letter 0, which fails the test. The letter is stored even when invalid,
    // and only the cleared bit and the false result tell the caller so.
    const char letter = f.character(n);
    const bool valid = letter == 'R' || letter == 'C';
    value = static_cast<Value>(letter);
    mark(present, n - 1, valid);
    return valid;
}

}  // namespace

// Splits ten digits into widths 3, 3, 2 and 2: "0450120307" gives a = 45, b = 12, c = 3 and d = 7.
// Length and digits are checked before the first write, so a false result leaves the dimension as
// it was.
bool Convert_Dim_Ref_Str_To_Val(ATON_REF_POINT_DIMENSION* dimension, char* text)
{
    if (!dimension || !text || strlen(text) != 10)
        return false;
    for (int i = 0; i < 10; ++i)
        if (text[i] < '0' || text[i] > '9')
            return false;
    auto digits = [text](int from, int count) {
        int value = 0;
        for (int i = from; i < from + count; ++i)
            value = value * 10 + (text[i] - '0');
        return value;
    };
    // Replaces only the low bits and preserves the upper ones already in the field. The mask
    // limits a value to the bits kept: 600 in nine bits becomes 88.
    dimension->a = static_cast<uint16_t>((dimension->a & ~0x1FFu) | (digits(0, 3) & 0x1FF));
    dimension->b = static_cast<uint16_t>((dimension->b & ~0x1FFu) | (digits(3, 3) & 0x1FF));
    dimension->c = static_cast<uint8_t>((dimension->c & ~0x3Fu) | (digits(6, 2) & 0x3F));
    dimension->d = static_cast<uint8_t>((dimension->d & ~0x3Fu) | (digits(8, 2) & 0x3F));
    return true;
}

// Parses twelve numbers followed by the status letter. The numbers are stored before the status is
// judged, so a false result can leave the member filled.
bool ATON_FMT_AAR(char* line, I61162_Data_Structure* sentence)
{
    Fields f;
    if (!f.readTokens(line, 13))
        return false;
    I62_AAR& m = sentence->data.aar;
    numbers(f, 1, m.present, m.mmsi, m.value2, m.value3, m.value4, m.value5, m.value6,
            m.value7, m.value8, m.value9, m.value10, m.value11, m.value12);
    return status(f, 13, m.status, m.present);
}

bool ATON_FMT_ACE(char* line, I61162_Data_Structure* sentence)
{
    Fields f;
    if (!f.readTokens(line, 9))
        return false;
    I62_ACE& m = sentence->data.ace;
    number(f, 1, m.mmsi, m.present);
    unsigned char hex = 0;
    // A present field that is not valid hexadecimal refuses the whole sentence, whereas an absent
    // one is accepted with value 0 and a cleared bit.
    if (f.given(2) && !HexStrToHexValue_Byte(f.text(2), &hex))
        return false;
    m.value2 = hex;
    mark(m.present, 1, f.given(2));
    numbers(f, 3, m.present, m.value3, m.value4, m.value5, m.value6);
    text(f, 7, m.text7, sizeof(m.text7), m.present);
    // The converter takes a writable char pointer, so the field is copied first. Twelve bytes hold
    // the ten digits and a terminator with one to spare.
    char dimension[12];
    I62_CopyText(dimension, f.text(8));
    if (f.given(8) && Convert_Dim_Ref_Str_To_Val(&m.dimension, dimension)) {
        mark(m.present, 7, true);
    } else {
        // A malformed dimension does not refuse the sentence: it is treated like an absent one,
        // with every dimension bit zeroed and presence bit 7 cleared.
        m.dimension = ATON_REF_POINT_DIMENSION{};
        mark(m.present, 7, false);
    }
    return status(f, 9, m.status, m.present);
}

bool ATON_FMT_ACF(char* line, I61162_Data_Structure* sentence)
{
    Fields f;
    if (!f.scan(line, 15))
        return false;
    I62_ACF& m = sentence->data.acf;
    // Clears all bits at once, including bits 12 to 15, which no field of this sentence uses.
    m.present = 0;
    m.mmsi = f.number(1);
    mark(m.present, 0, f.given(1));
    m.value2 = f.number(2);
    mark(m.present, 1, f.given(2));
    // The position counts as present only when both values and both hemisphere letters are given;
    // one blank among the four discards the other three.
    const bool position = f.given(3) && f.given(4) && f.given(5) && f.given(6);
    if (position) {
        m.position.latitude = I62_Conv2Deg(static_cast<float>(I62Field::toDouble(f.text(3))), 90.0);
        m.position.longitude = I62_Conv2Deg(static_cast<float>(I62Field::toDouble(f.text(5))), 180.0);
        // The not-available value is left unnegated, since with its sign turned it would no longer
        // match the constant that marks it. The longitude below follows the same rule.
        if (f.character(4) == 'S' && m.position.latitude != I62_NO_LATITUDE)
            m.position.latitude = -m.position.latitude;
        if (f.character(6) == 'W' && m.position.longitude != I62_NO_LONGITUDE)
            m.position.longitude = -m.position.longitude;
    } else {
        m.position = I62_DEGREE{0.0, 0.0};
    }
    mark(m.present, 2, position);
    // Fields 3 to 6 share bit 2, so later fields sit three bits lower than usual: field 7 marks
    // bit 3 and field 14 marks bit 10. The shared number() helper would mark n - 1 instead.
    auto later = [&](int n, auto& value) {
        value = static_cast<std::remove_reference_t<decltype(value)>>(f.number(n));
        mark(m.present, n - 4, f.given(n));
    };
    later(7, m.value7);
    later(8, m.value8);
    later(9, m.value9);
    later(10, m.value10);
    later(11, m.value11);
    later(12, m.value12);
    later(13, m.value13);
    later(14, m.value14);
    m.value15 = f.character(15);
    mark(m.present, 11, f.given(15));
    return true;
}

// The status is the eighth field, so its bit 7 is the last one the 8-bit `present` can hold.
bool ATON_FMT_AFB(char* line, I61162_Data_Structure* sentence)
{
    Fields f;
    if (!f.readTokens(line, 8))
        return false;
    I62_AFB& m = sentence->data.afb;
    numbers(f, 1, m.present, m.mmsi, m.value2, m.value3, m.value4, m.value5, m.value6, m.value7);
    return status(f, 8, m.status, m.present);
}

// Has no status field, so once the line splits properly the result is true even if both fields are
// blank.
bool ATON_FMT_AFC(char* line, I61162_Data_Structure* sentence)
{
    Fields f;
    if (!f.readTokens(line, 2))
        return false;
    I62_AFC& m = sentence->data.afc;
    number(f, 1, m.mmsi, m.present);
    text(f, 2, m.text2, sizeof(m.text2), m.present);
    return true;
}

bool ATON_FMT_AID(char* line, I61162_Data_Structure* sentence)
{
    Fields f;
    if (!f.readTokens(line, 5))
        return false;
    I62_AID& m = sentence->data.aid;
    numbers(f, 1, m.present, m.mmsi, m.value2, m.value3);
    character(f, 4, m.value4, m.present);
    return status(f, 5, m.status, m.present);
}

bool ATON_FMT_AKE(char* line, I61162_Data_Structure* sentence)
{
    Fields f;
    if (!f.scan(line, 4))
        return false;
    I62_AKE& m = sentence->data.ake;
    m.present = 0;
    number(f, 1, m.mmsi, m.present);
    text(f, 2, m.text2, sizeof(m.text2), m.present);
    text(f, 3, m.text3, sizeof(m.text3), m.present);
    character(f, 4, m.value4, m.present);
    return true;
}

bool ATON_FMT_ARW(char* line, I61162_Data_Structure* sentence)
{
    Fields f;
    if (!f.readTokens(line, 7))
        return false;
    I62_ARW& m = sentence->data.arw;
    numbers(f, 1, m.present, m.mmsi, m.value2, m.value3, m.value4, m.value5, m.value6);
    return status(f, 7, m.status, m.present);
}

bool ATON_FMT_MCR(char* line, I61162_Data_Structure* sentence)
{
    Fields f;
    if (!f.scan(line, 3))
        return false;
    I62_MCR& m = sentence->data.mcr;
    m.present = 0;
    number(f, 1, m.mmsi, m.present);
    text(f, 2, m.text2, sizeof(m.text2), m.present);
    character(f, 3, m.value3, m.present);
    return true;
}

bool ATON_FMT_MPR(char* line, I61162_Data_Structure* sentence)
{
    Fields f;
    if (!f.scan(line, 8))
        return false;
    I62_MPR& m = sentence->data.mpr;
    m.present = 0;
    numbers(f, 1, m.present, m.mmsi, m.value2, m.value3, m.value4, m.value5, m.value6);
    // Clears the whole array first, so bytes behind a short text do not keep earlier content of
    // the union.
    memset(m.text7, 0, sizeof(m.text7));
    text(f, 7, m.text7, sizeof(m.text7), m.present);
    character(f, 8, m.value8, m.present);
    return true;
}

bool ATON_FMT_TSP(char* line, I61162_Data_Structure* sentence)
{
    Fields f;
    if (!f.scan(line, 13))
        return false;
    I62_TSP& m = sentence->data.tsp;
    m.present = 0;
    numbers(f, 1, m.present, m.mmsi, m.value2, m.value3);
    if (f.given(4))
        I62Field::readTime(f.text(4), &m.utc);
    else
        m.utc = I62_UTC_TIME{0, 0, 0, 0};
    // The bit follows whether the field was given, not the outcome of readTime, whose result is
    // not consulted here.
    mark(m.present, 3, f.given(4));
    numbers(f, 5, m.present, m.value5, m.value6, m.value7, m.value8, m.value9, m.value10, m.value11);
    character(f, 12, m.value12, m.present);
    character(f, 13, m.value13, m.present);
    return true;
}

bool ATON_FMT_VER(char* line, I61162_Data_Structure* sentence)
{
    Fields f;
    if (!f.scan(line, 10))
        return false;
    I62_VER& m = sentence->data.ver;
    m.present = 0;
    numbers(f, 1, m.present, m.totalSentences, m.sentenceNumber, m.sequenceId);
    const char* device = f.text(4);
    m.deviceType[0] = device[0];
    // For an absent field the text is "", where index 1 lies past the terminator. The second
    // character is therefore read only when the first is not NUL.
    m.deviceType[1] = device[0] ? device[1] : 0;
    mark(m.present, 3, f.given(4));
    text(f, 5, m.vendorId, sizeof(m.vendorId), m.present);
    text(f, 6, m.uniqueId, sizeof(m.uniqueId), m.present);
    text(f, 7, m.serialNumber, sizeof(m.serialNumber), m.present);
    text(f, 8, m.modelCode, sizeof(m.modelCode), m.present);
    text(f, 9, m.softwareRevision, sizeof(m.softwareRevision), m.present);
    text(f, 10, m.hardwareRevision, sizeof(m.hardwareRevision), m.present);
    return true;
}
