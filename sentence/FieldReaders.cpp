#include "sentence/FieldReaders.h"

#include "sentence/ByteScan.h"
#include "sentence/FieldTokens.h"
#include "sentence/LibraryReset.h"

#include <cmath>
#include <cstdint>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#include <cstdio>
#include <cstdlib>
#include <cstring>

char* StrTokenPtr = nullptr;

// The comma count of the line being parsed, noted while it was padded: the parsers count
// the commas of that line before they read its first field.
const char* I62Token::countedLine = nullptr;

namespace {

int gCountedCommas = 0;

void resetTokenizer()
{
    StrTokenPtr = nullptr;
    I62Token::countedLine = nullptr;
}
const bool kResetRegistered = I62_RegisterReset(&resetTokenizer);

int hexNibbleHigh(char character)
{
    return character > '9' ? (character & 0x0F) + 9 : character - '0';
}

int hexNibbleLow(char character)
{
    return character > '9' ? character - 55 : character - 48;
}

// XOR of `count` characters, eight at a time.
unsigned char xorOf(const char* text, size_t count)
{
    uint64_t wide = 0;
    size_t i = 0;
    for (; i + 8 <= count; i += 8) {
        uint64_t word;
        memcpy(&word, text + i, 8);
        wide ^= word;
    }
    wide ^= wide >> 32;
    wide ^= wide >> 16;
    wide ^= wide >> 8;
    unsigned char sum = static_cast<unsigned char>(wide);
    for (; i < count; ++i)
        sum ^= static_cast<unsigned char>(text[i]);
    return sum;
}

// Checksum verdict over `line` of `length` characters: 0 match, 1 mismatch or too short,
// 9 no '*' within the body (positions 2 to length - 3).
unsigned char checkSum(const char* line, size_t length)
{
    const long last = static_cast<long>(length) - 3;
    if (last <= 0)
        return 1;
    const char* star = last >= 2 ? static_cast<const char*>(memchr(line + 2, '*', static_cast<size_t>(last - 1))) : nullptr;
    if (!star) {
        // A '*' right after the body (at length - 2) still ends the walk there.
        if (line[last + 1] != '*')
            return 9;
        star = line + last + 1;
    }
    const unsigned char sum = static_cast<unsigned char>(line[1] ^ xorOf(line + 2, static_cast<size_t>(star - line - 2)));
    const char high = star[1];
    const char low = high ? star[2] : 0;
    const int expected = (hexNibbleHigh(high) * 16 + hexNibbleLow(low)) & 0xFF;
    return expected == sum ? 0 : 1;
}

// memcpy of a run of a line, inline: fixed-size copies of 16, 8, 4 characters, the last one
// overlapping the one before, so that nothing outside the run is read or written. The runs
// between padded fields are short, where the call and its size dispatch cost more than this.
void copyRun(char* to, const char* from, size_t run)
{
    if (run >= 16) {
        for (size_t at = 0; at + 16 < run; at += 16)
            memcpy(to + at, from + at, 16);
        memcpy(to + run - 16, from + run - 16, 16);
    } else if (run >= 8) {
        memcpy(to, from, 8);
        memcpy(to + run - 8, from + run - 8, 8);
    } else if (run >= 4) {
        memcpy(to, from, 4);
        memcpy(to + run - 4, from + run - 4, 4);
    } else {
        for (size_t at = 0; at < run; ++at)
            to[at] = from[at];
    }
}

// Commas of a line, eight characters at a time (a zero byte of word ^ ",,,,,,,," is a comma).
int countCommas(const char* line)
{
    constexpr uint64_t kCommas = 0x2C2C2C2C2C2C2C2CULL;
    constexpr uint64_t kLow7 = 0x7F7F7F7F7F7F7F7FULL;
    const size_t length = strlen(line);
    int commas = 0;
    size_t i = 0;
    for (; i + 8 <= length; i += 8) {
        uint64_t word;
        memcpy(&word, line + i, 8);
        const uint64_t x = word ^ kCommas;
        const uint64_t zeroBytes = ~(((x & kLow7) + kLow7) | x | kLow7);
        // Only the top bit of each byte can be set: gather and add them.
        commas += static_cast<int>(((zeroBytes >> 7) * 0x0101010101010101ULL) >> 56);
    }
    for (; i < length; ++i)
        commas += line[i] == ',';
    return commas;
}

}  // namespace

unsigned char I62_Parse_CheckSum(char* line)
{
    return line ? I62_Parse_CheckSumOfLength(line, strlen(line)) : 1;
}

unsigned char I62_Parse_CheckSumOfLength(char* line, size_t length)
{
    const unsigned char result = checkSum(line, length);
    if (result == 9)
        memcpy(line + length - 2, "*FF\r\n", 6);
    return result;
}

unsigned char I62_Check_CheckSum(const char* line)
{
    return line ? checkSum(line, strlen(line)) : 1;
}

bool I62_Compose_CheckSum(char* text)
{
    if (!text)
        return false;
    const size_t length = strlen(text);
    if (length >= 65535)
        return false;
    unsigned char sum = 0;
    for (size_t i = 1; i < length; ++i)
        sum ^= static_cast<unsigned char>(text[i]);
    snprintf(text + length, 6, "*%02X\r\n", sum);
    return true;
}

char* StrToken(char* text, const char* delimiter)
{
    if (!delimiter) {
        I62Token::countedLine = nullptr;
        return nullptr;
    }
    return I62Token::next(text, delimiter[0]);
}

int I62_CountFieldDelimiter(const char* line)
{
    if (!line)
        return 0;
    return line == I62Token::countedLine ? gCountedCommas : countCommas(line);
}

bool I62_CalFieldDelimiter(const char* line, int count)
{
    if (!line)
        return false;
    const int commas = I62_CountFieldDelimiter(line);
    return commas > 0 && commas == count;
}

bool I62_PreParseInto(const char* line, char* padded)
{
    if (!line || !padded)
        return false;
    int commas = 0;
    return I62_PreParseCounting(line, strlen(line), padded, &commas);
}

bool I62_PreParseCounting(const char* line, size_t length, char* padded, int* commas)
{
    // The text up to and including each comma directly followed by another comma or by '*'
    // is copied as it stands, and a blank after it; the places are found eight characters at
    // a time, and the commas counted on the way.
    int counted = 0;
    size_t out = 0;
    size_t from = 0;
    auto copyUpTo = [&](size_t upTo) {
        const size_t run = upTo - from;
        if (out + run > I62_MAX_LINE)
            return false;
        copyRun(padded + out, line + from, run);
        out += run;
        from = upTo;
        return true;
    };
    auto padAfter = [&](size_t comma) {
        if (!copyUpTo(comma + 1) || out >= I62_MAX_LINE)
            return false;
        padded[out++] = ' ';
        return true;
    };
    size_t i = 0;
#if defined(__SSE2__)
    // Sixteen characters and the one after each at a time, while both blocks lie inside the
    // line; the commas are summed per byte lane (a line that fits has at most 6 blocks, so
    // no lane overflows; the count of a longer line, which is refused, is never used).
    const __m128i comma = _mm_set1_epi8(',');
    const __m128i star = _mm_set1_epi8('*');
    __m128i lanes = _mm_setzero_si128();
    for (; i + 17 <= length; i += 16) {
        const __m128i here = _mm_loadu_si128(reinterpret_cast<const __m128i*>(line + i));
        const __m128i after = _mm_loadu_si128(reinterpret_cast<const __m128i*>(line + i + 1));
        const __m128i hereCommas = _mm_cmpeq_epi8(here, comma);
        lanes = _mm_sub_epi8(lanes, hereCommas);
        const __m128i empty = _mm_and_si128(hereCommas, _mm_or_si128(_mm_cmpeq_epi8(after, comma), _mm_cmpeq_epi8(after, star)));
        for (unsigned found = static_cast<unsigned>(_mm_movemask_epi8(empty)); found; found &= found - 1)
            if (!padAfter(i + static_cast<size_t>(__builtin_ctz(found))))
                return false;
    }
    const __m128i sums = _mm_sad_epu8(lanes, _mm_setzero_si128());
    counted += _mm_cvtsi128_si32(sums) + _mm_cvtsi128_si32(_mm_srli_si128(sums, 8));
#endif
    for (; I62Scan::kWords && i + 9 <= length; i += 8) {
        uint64_t here;
        uint64_t after;
        memcpy(&here, line + i, 8);
        memcpy(&after, line + i + 1, 8);
        const uint64_t hereCommas = I62Scan::bytesEqualTo(here, ',');
        counted += I62Scan::countBytes(hereCommas);
        uint64_t found = hereCommas & (I62Scan::bytesEqualTo(after, ',') | I62Scan::bytesEqualTo(after, '*'));
        for (; found; found &= found - 1)
            if (!padAfter(i + static_cast<size_t>(I62Scan::firstByte(found))))
                return false;
    }
    for (; i < length; ++i) {
        if (line[i] != ',')
            continue;
        ++counted;
        if ((line[i + 1] == ',' || line[i + 1] == '*') && !padAfter(i))
            return false;
    }
    if (!copyUpTo(length))
        return false;
    padded[out] = 0;
    *commas = counted;
    return true;
}

void I62_NoteFieldDelimiters(const char* line, int commas)
{
    I62Token::countedLine = line;
    gCountedCommas = commas;
}

bool I62_PreParse(char* line)
{
    char work[I62_MAX_LINE + 1];
    if (!I62_PreParseInto(line, work))
        return false;
    memcpy(line, work, strlen(work) + 1);
    return true;
}

char* I62_GetDegree(char* latitudeToken, I62_DEGREE* position)
{
    I62_DEGREE scratch;
    I62Field::Reader reader;
    reader.position(position ? *position : scratch, latitudeToken, false);
    return StrToken(nullptr, ",");
}

char* I62_GetLRngDegree(char* latitudeToken, LRng_DEGREE* position)
{
    LRng_DEGREE scratch;
    I62Field::Reader reader;
    reader.lrngPosition(position ? *position : scratch, latitudeToken, false);
    return StrToken(nullptr, ",");
}

char* I62_GetTime(char* token, I62_UTC_TIME* time)
{
    if (time)
        I62Field::readTime(token, time);
    return token;
}

char* I62_GetDate(char* token, I62_DATE* date)
{
    if (date)
        I62Field::readDate(token, date);
    return StrToken(nullptr, ",");
}

char* I62_GetLRngDate(char* token, LRng_DATE* date)
{
    if (date)
        I62Field::readLRngDate(token, date);
    return StrToken(nullptr, ",");
}

void I62_UTC_TIME_init(I62_UTC_TIME* time)
{
    if (time)
        *time = I62_UTC_TIME{0, 0, 0, 0};
}

double I62_Conv2Deg(double value, double limit)
{
    const long whole = I62Field::truncate(value / 100.0);
    const double degrees = (value / 100.0 - whole) / 0.6 + whole;
    return degrees > limit ? limit + 1 : degrees;
}

void I62_Deg2DegMin(double degrees, short* wholeDegrees, short* minutes, long* minuteFraction)
{
    const long whole = I62Field::truncate(degrees);
    const double minuteValue = (degrees - whole) * 60.0;
    const long wholeMinutes = I62Field::truncate(minuteValue);
    const float fraction = static_cast<float>(minuteValue - wholeMinutes);
    if (wholeDegrees)
        *wholeDegrees = static_cast<short>(whole);
    if (minutes)
        *minutes = static_cast<short>(wholeMinutes);
    if (minuteFraction)
        *minuteFraction = I62Field::truncate(static_cast<double>(fraction) * 100000.0);
}

int I62_ConvSix2Ascii(unsigned char value)
{
    if (value > 63)
        return -1;
    return value < 40 ? value + 48 : value + 56;
}

int I62_ConvAscii2Six(unsigned char character)
{
    if (character >= 0x30 && character <= 0x57)
        return character - 48;
    if (character >= 0x60 && character <= 0x77)
        return character - 56;
    return -1;
}

bool HexStrToHexValue_Byte(const char* text, unsigned char* value)
{
    unsigned char result = 0;
    if (text) {
        for (const char* p = text; *p; ++p) {
            int digit;
            if (*p >= '0' && *p <= '9')
                digit = *p - '0';
            else if (*p >= 'A' && *p <= 'F')
                digit = *p - 'A' + 10;
            else
                return false;
            result = static_cast<unsigned char>(result * 16 + digit);
            if (value)
                *value = result;
        }
    }
    if (value)
        *value = result;
    return true;
}

void I62_CopyText(char* destination, size_t size, const char* source)
{
    if (!destination || size == 0)
        return;
    const size_t length = source ? strnlen(source, size - 1) : 0;
    if (length)
        memcpy(destination, source, length);
    destination[length] = 0;
}
