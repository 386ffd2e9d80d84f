#include "sentence/FieldReaders.h"

#include "sentence/FieldTokens.h"
#include "sentence/LibraryReset.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

char* StrTokenPtr = nullptr;

namespace {

void resetTokenizer()
{
    StrTokenPtr = nullptr;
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

// Checksum verdict over `line`; `noStarAt` receives the length of the line when it has no
// '*' within its body (result 9), so the caller can decide whether to extend it.
unsigned char checkSum(const char* line, size_t length)
{
    const long last = static_cast<long>(length) - 3;
    if (last <= 0)
        return 1;
    unsigned char sum = static_cast<unsigned char>(line[1]);
    for (long i = 2;; ++i) {
        if (line[i] == '*') {
            const char high = line[i + 1];
            const char low = high ? line[i + 2] : 0;
            const int expected = (hexNibbleHigh(high) * 16 + hexNibbleLow(low)) & 0xFF;
            return expected == sum ? 0 : 1;
        }
        if (i > last)
            return 9;
        sum ^= static_cast<unsigned char>(line[i]);
    }
}

}  // namespace

unsigned char I62_Parse_CheckSum(char* line)
{
    if (!line)
        return 1;
    const size_t length = strlen(line);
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
    char* start = text ? text : StrTokenPtr;
    if (!start || !delimiter)
        return nullptr;
    char* found = strchr(start, delimiter[0]);
    if (!found || delimiter[0] == 0) {
        StrTokenPtr = nullptr;
        return nullptr;
    }
    *found = 0;
    StrTokenPtr = found + 1;
    char* token = start;
    while (*token == ' ')
        ++token;
    return *token ? token : start;
}

bool I62_CalFieldDelimiter(const char* line, int count)
{
    if (!line)
        return false;
    int commas = 0;
    for (const char* p = line; *p; ++p)
        if (*p == ',')
            ++commas;
    return commas > 0 && commas == count;
}

bool I62_PreParseInto(const char* line, char* padded)
{
    if (!line || !padded)
        return false;
    size_t out = 0;
    for (const char* p = line; *p; ++p) {
        if (out >= I62_MAX_LINE)
            return false;
        padded[out++] = *p;
        if (*p == ',' && (p[1] == ',' || p[1] == '*')) {
            if (out >= I62_MAX_LINE)
                return false;
            padded[out++] = ' ';
        }
    }
    padded[out] = 0;
    return true;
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
