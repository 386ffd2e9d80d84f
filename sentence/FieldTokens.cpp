#include "sentence/FieldTokens.h"

#include <climits>
#include <cmath>
#include <cstdlib>
#include <limits>

namespace I62Field {

namespace {

// What a missing field reads as; the reader has failed by then.
const char kMissing[] = " ";

// Leading white space and a sign, skipped as strtol and strtod skip them.
const char* skipSpaceAndSign(const char* p, bool& negative)
{
    while (*p == ' ' || (*p >= '\t' && *p <= '\r'))
        ++p;
    negative = *p == '-';
    if (*p == '-' || *p == '+')
        ++p;
    return p;
}

// Up to `most` decimal digits at p, appended to `number` (ten times it plus the digit, each);
// p is left after the last one read. The count of digits read.
template <typename Text, typename Number>
int readDigits(Text*& p, int most, Number& number)
{
    int count = 0;
    for (; count < most && *p >= '0' && *p <= '9'; ++p, ++count)
        number = number * 10 + static_cast<unsigned>(*p - '0');
    return count;
}

bool isLetter(const char* token, char letter)
{
    return token && token[0] == letter && token[1] == 0;
}

// Latitude and longitude from ddmm.mmmm and dddmm.mmmm, the longitude always in full double
// precision (above 100 degrees single precision would cost metres); the long-range sentences
// read their latitude from its value rounded to single precision. The latitude field has been
// read by then: `latitudeGiven` false for a blank one.
template <typename Position>
void readPositionAs(Reader& reader, Position& position, bool latitudeGiven, double latitudeValue, bool endsSentence,
                    bool latitudeSingle)
{
    if (!latitudeGiven) {
        position.latitude = I62_NO_LATITUDE;
    } else {
        double value = latitudeValue;
        if (latitudeSingle)
            value = static_cast<float>(value);
        position.latitude = I62_Conv2Deg(value, 90.0);
    }
    // The not-available value is never negated by a hemisphere letter.
    if (isLetter(reader.next(), 'S') && position.latitude != I62_NO_LATITUDE)
        position.latitude = -position.latitude;

    double longitude = 0.0;
    if (!reader.nextDouble(longitude)) {
        position.longitude = I62_NO_LONGITUDE;
    } else {
        position.longitude = I62_Conv2Deg(longitude, 180.0);
    }
    if (isLetter(reader.field(endsSentence), 'W') && position.longitude != I62_NO_LONGITUDE)
        position.longitude = -position.longitude;
}

template <typename Position>
void readPositionFromToken(Reader& reader, Position& position, const char* latitudeToken, bool endsSentence,
                           bool latitudeSingle)
{
    const bool given = !isBlank(latitudeToken);
    readPositionAs(reader, position, given, given ? toDouble(latitudeToken) : 0.0, endsSentence, latitudeSingle);
}

constexpr double kPowersOfTen[] = {1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9, 1e10, 1e11,
                                   1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

// The field at the tokenizer's cursor when it is plain digits directly followed by
// `delimiter`: at most 18 digits, which toInt reads without overflow. The field is cut as the
// tokenizer cuts it (its first character is a digit, so the tokenizer would return it from its
// start). False, with nothing changed, for any other field.
bool takePlainInteger(char delimiter, long& value)
{
    char* p = StrTokenPtr;
    if (!p)
        return false;
    unsigned long magnitude = 0;
    if (readDigits(p, 18, magnitude) == 0 || *p != delimiter)
        return false;
    I62Token::countedLine = nullptr;
    *p = 0;
    StrTokenPtr = p + 1;
    value = static_cast<long>(magnitude);
    return true;
}

// The same for digits, a point and digits (at most 15 digits in all), read as toDouble's
// exact form reads them.
bool takePlainDecimal(char delimiter, double& value)
{
    char* p = StrTokenPtr;
    if (!p)
        return false;
    uint64_t mantissa = 0;
    int digits = readDigits(p, 16, mantissa);
    if (digits == 0)
        return false;
    int decimals = 0;
    if (*p == '.') {
        ++p;
        decimals = readDigits(p, 16 - digits, mantissa);
        digits += decimals;
    }
    if (digits > 15 || *p != delimiter)
        return false;
    I62Token::countedLine = nullptr;
    *p = 0;
    StrTokenPtr = p + 1;
    value = static_cast<double>(mantissa) / kPowersOfTen[decimals];
    return true;
}

}  // namespace

bool isBlank(const char* token)
{
    return !token || *token == ' ' || *token == 0;
}

long truncate(double value)
{
    if (std::isnan(value))
        return 0;
    if (value >= static_cast<double>(LONG_MAX))
        return LONG_MAX;
    if (value <= static_cast<double>(LONG_MIN))
        return LONG_MIN;
    return static_cast<long>(value);
}

long toInt(const char* token)
{
    // Decimal as strtol reads it (leading white space, a sign, digits up to the first other
    // character, clamped to the range of long), without its locale and base handling.
    if (!token)
        return 0;
    bool negative = false;
    const char* p = skipSpaceAndSign(token, negative);
    // Eighteen digits always fit: only a longer number needs the overflow test per digit.
    unsigned long magnitude = 0;
    readDigits(p, 18, magnitude);
    const unsigned long limit = negative ? static_cast<unsigned long>(LONG_MAX) + 1UL : static_cast<unsigned long>(LONG_MAX);
    bool overflow = false;
    for (; *p >= '0' && *p <= '9'; ++p) {
        const unsigned digit = static_cast<unsigned>(*p - '0');
        if (magnitude > (limit - digit) / 10)
            overflow = true;
        else
            magnitude = magnitude * 10 + digit;
    }
    if (overflow)
        return negative ? LONG_MIN : LONG_MAX;
    if (negative)
        return magnitude == static_cast<unsigned long>(LONG_MAX) + 1UL ? LONG_MIN : -static_cast<long>(magnitude);
    return static_cast<long>(magnitude);
}

int64_t toLong(const char* token)
{
    return token ? static_cast<int64_t>(strtoll(token, nullptr, 10)) : 0;
}

namespace {

// The common field form [blanks][sign]digits[.digits] read exactly: a mantissa below 2^53 and
// at most 22 decimals are both exact doubles, so their quotient is the correctly rounded value
// that strtod gives. Anything else (exponents, long mantissas, words) is left to strtod.
bool readPlainDecimal(const char* token, double& value)
{
    bool negative = false;
    const char* p = skipSpaceAndSign(token, negative);
    uint64_t mantissa = 0;
    int digits = readDigits(p, INT_MAX, mantissa);
    int decimals = 0;
    if (*p == '.') {
        ++p;
        decimals = readDigits(p, INT_MAX, mantissa);
        digits += decimals;
    }
    const char next = *p;
    if (digits == 0 || digits > 15 || decimals > 22 || next == 'e' || next == 'E' || next == 'x' || next == 'X'
        || next == 'p' || next == 'P')
        return false;
    const double magnitude = static_cast<double>(mantissa) / kPowersOfTen[decimals];
    value = negative ? -magnitude : magnitude;
    return true;
}

}  // namespace

double toDouble(const char* token)
{
    if (!token)
        return 0.0;
    double value = 0.0;
    // A plain decimal is below 1e15 and never NaN.
    if (readPlainDecimal(token, value))
        return value;
    value = strtod(token, nullptr);
    if (std::isnan(value))
        return 0.0;
    if (value > 1e18)
        return 1e18;
    if (value < -1e18)
        return -1e18;
    return value;
}

Reader::Reader(char* line)
{
    if (!StrToken(line, ","))
        m_failed = true;
}

Reader::Reader() = default;

const char* Reader::take(char delimiter)
{
    const char* token = I62Token::next(nullptr, delimiter);
    if (!token) {
        m_failed = true;
        return kMissing;
    }
    return token;
}

const char* Reader::next()
{
    return take(',');
}

const char* Reader::last()
{
    return take('*');
}

bool Reader::fail()
{
    m_failed = true;
    return false;
}

bool Reader::nextLong(long& value, bool isLast)
{
    if (takePlainInteger(isLast ? '*' : ',', value))
        return true;
    const char* token = field(isLast);
    if (isBlank(token))
        return false;
    value = toInt(token);
    return true;
}

bool Reader::nextDouble(double& value, bool isLast)
{
    if (takePlainDecimal(isLast ? '*' : ',', value))
        return true;
    const char* token = field(isLast);
    if (isBlank(token))
        return false;
    value = toDouble(token);
    return true;
}

bool Reader::number(long& value, long blank, long minimum, long maximum, bool isLast)
{
    if (!nextLong(value, isLast)) {
        value = blank;
        return true;
    }
    return value >= minimum && value <= maximum ? true : fail();
}

bool Reader::byte(uint8_t& value, long blank, long maximum, bool isLast)
{
    long full = 0;
    const bool inRange = number(full, blank, 0, maximum, isLast);
    value = static_cast<uint8_t>(full);
    return inRange;
}

bool Reader::word(uint16_t& value, long blank, long maximum, bool isLast)
{
    long full = 0;
    const bool inRange = number(full, blank, 0, maximum, isLast);
    value = static_cast<uint16_t>(full);
    return inRange;
}

// A number that does not fit its member is held at the member's largest value instead of
// wrapping: 300 in a byte would otherwise read back as a plausible 44.
template <typename T>
static T saturated(long value)
{
    const long largest = static_cast<long>(std::numeric_limits<T>::max());
    return static_cast<T>(value < 0 || value > largest ? largest : value);
}

void Reader::code(uint8_t& value, long blank, bool isLast)
{
    long full = 0;
    value = saturated<uint8_t>(nextLong(full, isLast) ? full : blank);
}

void Reader::code(uint16_t& value, long blank, bool isLast)
{
    long full = 0;
    value = saturated<uint16_t>(nextLong(full, isLast) ? full : blank);
}

void Reader::longValue(int64_t& value, int64_t blank, bool isLast)
{
    const char* token = field(isLast);
    value = isBlank(token) ? blank : toLong(token);
}

bool Reader::real(float& value, float minimum, float maximum, bool isLast)
{
    double full = 0.0;
    if (!nextDouble(full, isLast)) {
        value = I62_BLANK_FLOAT;
        return true;
    }
    value = static_cast<float>(full);
    return value >= minimum && value <= maximum ? true : fail();
}

void Reader::plain(float& value, bool isLast)
{
    value = static_cast<float>(toDouble(field(isLast)));
}

void Reader::character(char& value, bool isLast)
{
    value = field(isLast)[0];
}

void Reader::text(char* value, size_t size, bool isLast)
{
    I62_CopyText(value, size, field(isLast));
}

void Reader::textOrEmpty(char* value, size_t size, bool isLast)
{
    const char* token = field(isLast);
    I62_CopyText(value, size, isBlank(token) ? "" : token);
}

void Reader::time(I62_UTC_TIME& value, bool isLast)
{
    double full = 0.0;
    if (takePlainDecimal(isLast ? '*' : ',', full))
        readTimeValue(full, &value);
    else
        readTime(field(isLast), &value);
}

void Reader::date(I62_DATE& value, bool isLast)
{
    readDate(field(isLast), &value);
}

void Reader::lrngDate(LRng_DATE& value, bool isLast)
{
    readLRngDate(field(isLast), &value);
}

void Reader::position(I62_DEGREE& value, bool endsSentence)
{
    double latitude = 0.0;
    const bool given = nextDouble(latitude);
    readPositionAs(*this, value, given, latitude, endsSentence, false);
}

void Reader::position(I62_DEGREE& value, const char* latitudeToken, bool endsSentence)
{
    readPositionFromToken(*this, value, latitudeToken, endsSentence, false);
}

void Reader::lrngPosition(LRng_DEGREE& value, bool endsSentence)
{
    double latitude = 0.0;
    const bool given = nextDouble(latitude);
    readPositionAs(*this, value, given, latitude, endsSentence, true);
}

void Reader::lrngPosition(LRng_DEGREE& value, const char* latitudeToken, bool endsSentence)
{
    readPositionFromToken(*this, value, latitudeToken, endsSentence, true);
}

void readTime(const char* token, I62_UTC_TIME* time)
{
    if (isBlank(token)) {
        time->hour = 24;
        time->minute = 60;
        time->second = 60;
        return;
    }
    readTimeValue(toDouble(token), time);
}

void readTimeValue(double value, I62_UTC_TIME* time)
{
    const long hour = truncate(value / 10000.0);
    value -= hour * 10000.0;
    const long minute = truncate(value / 100.0);
    value -= minute * 100.0;
    const float seconds = static_cast<float>(value);
    const long second = truncate(seconds);
    // Hundredths to the nearest, never 100.
    long hundredths = truncate(std::floor((seconds - static_cast<float>(second)) * 100.0f + 0.5f));
    if (hundredths > 99)
        hundredths = 99;
    if (hundredths < 0)
        hundredths = 0;
    time->hour = static_cast<uint8_t>(hour);
    time->minute = static_cast<uint8_t>(minute);
    time->second = static_cast<uint8_t>(second);
    time->hundredths = static_cast<uint8_t>(hundredths);
}

void readDate(const char* token, I62_DATE* date)
{
    if (isBlank(token)) {
        *date = I62_DATE{0, 0, 0};
        return;
    }
    const long value = toInt(token);
    date->year = static_cast<uint16_t>(value % 100 + 2000);
    date->month = static_cast<uint8_t>((value / 100) % 100);
    date->day = static_cast<uint8_t>(value / 10000);
}

void readLRngDate(const char* token, LRng_DATE* date)
{
    const long value = toInt(token);
    date->year = static_cast<uint16_t>(value % 10000);
    date->month = static_cast<uint8_t>((value / 10000) % 100);
    date->day = static_cast<uint8_t>(value / 1000000);
}

}  // namespace I62Field
