#pragma once
// Field readers, checksum, padding and the tokenizer that every sentence parser and composer
// stands on. The tokenizer has one global cursor, so none of this is re-entrant.
#include "sentence/I62Types.h"
#include <cstddef>

// Longest line the library takes, the final CR LF and the padding blanks included.
constexpr size_t I62_MAX_LINE = 98;
// Work area for one line: the longest line, a checksum appended to it, and the terminator.
constexpr size_t I62_LINE_BUFFER = I62_MAX_LINE + 6;

extern char* StrTokenPtr;

namespace I62Token {
// The line whose comma count was noted (I62_NoteFieldDelimiters), null when none is.
extern const char* countedLine;

// StrToken with one delimiter character, inline for the field readers that call it for
// every field: the text (or the cursor when it is null) up to the delimiter, which is cut;
// null (and no cursor) when no delimiter follows.
inline char* next(char* text, char wanted)
{
    // The line's fields are being read: its noted count no longer holds once a comma is cut.
    countedLine = nullptr;
    char* start = text ? text : StrTokenPtr;
    if (!start)
        return nullptr;
    // Fields are a few characters long: a plain walk beats a call of strchr.
    char* found = start;
    while (*found != wanted && *found != 0)
        ++found;
    if (*found == 0) {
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
}  // namespace I62Token

// 0 match, 1 mismatch or a line of 3 characters or fewer, 9 no '*' found: the final CR LF was
// replaced by "*FF" CR LF, so the line needs three bytes of room beyond its terminator.
unsigned char I62_Parse_CheckSum(char* line);
// The same for a line whose length is known.
unsigned char I62_Parse_CheckSumOfLength(char* line, size_t length);
// The same verdict without touching the line (for the device's configuration replies).
unsigned char I62_Check_CheckSum(const char* line);
// Appends "*hh" CR LF in place; the text needs room for five more characters.
bool I62_Compose_CheckSum(char* text);

char* StrToken(char* text, const char* delimiter);
bool I62_CalFieldDelimiter(const char* line, int count);
// The commas of the whole line (0 for a null line).
int I62_CountFieldDelimiter(const char* line);
// Pads every empty field with one blank; false (line unchanged) when the padded line would be
// longer than I62_MAX_LINE. The line's buffer must hold I62_MAX_LINE + 1 bytes.
bool I62_PreParse(char* line);
// The same padding into `padded` (I62_MAX_LINE + 1 bytes), leaving the line as it is.
bool I62_PreParseInto(const char* line, char* padded);
// The same for a line of known length, counting its commas (padding adds none).
bool I62_PreParseCounting(const char* line, size_t length, char* padded, int* commas);
// Notes the comma count of a line about to be parsed, so that the parser's count takes it
// instead of counting again; any call of StrToken forgets it, and so does a null line.
void I62_NoteFieldDelimiters(const char* line, int commas);

char* I62_GetDegree(char* latitudeToken, I62_DEGREE* position);
char* I62_GetLRngDegree(char* latitudeToken, LRng_DEGREE* position);
char* I62_GetTime(char* token, I62_UTC_TIME* time);
char* I62_GetDate(char* token, I62_DATE* date);
char* I62_GetLRngDate(char* token, LRng_DATE* date);
void I62_UTC_TIME_init(I62_UTC_TIME* time);
double I62_Conv2Deg(double value, double limit);
void I62_Deg2DegMin(double degrees, short* wholeDegrees, short* minutes, long* minuteFraction);
int I62_ConvSix2Ascii(unsigned char value);
int I62_ConvAscii2Six(unsigned char character);
bool HexStrToHexValue_Byte(const char* text, unsigned char* value);

// Bounded copy: at most size - 1 characters and always a terminator.
void I62_CopyText(char* destination, size_t size, const char* source);
template <size_t N>
inline void I62_CopyText(char (&destination)[N], const char* source)
{
    if (N > 8) {
        I62_CopyText(destination, N, source);
        return;
    }
    // A formatter or talker: a short walk beats the calls of strnlen and memcpy.
    size_t length = 0;
    if (source) {
        for (; length + 1 < N && source[length]; ++length)
            destination[length] = source[length];
    }
    destination[length] = 0;
}
