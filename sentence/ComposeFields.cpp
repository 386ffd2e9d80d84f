/*
 * Turns single values into field texts and joins them into a bounded sentence. Each helper returns
 * its Text by value, so results can be passed straight to write as "%s" arguments through an
 * explicit conversion to const char*, and no buffer is shared between calls. A value that stands
 * for "not available" becomes an empty text, which keeps the commas of the sentence in place.
 */
#include "sentence/ComposeFields.h"

#include "sentence/FieldReaders.h"

#include <cmath>
#include <cstdarg>
#include <cstdio>

namespace I62Compose {

Text empty()
{
    Text text;
    text.s[0] = 0;
    return text;
}

// The format must consume one long long, such as "%lld" or "%02lld"; another length modifier would
// misread the argument.
Text number(long long value, const char* format)
{
    Text text;
    snprintf(text.s, sizeof(text.s), format, value);
    return text;
}

Text numberUnless(bool isEmpty, long long value, const char* format)
{
    return isEmpty ? empty() : number(value, format);
}

Text real(double value, const char* format)
{
    // Exactly -99999 is still written. A NaN also passes this comparison and is caught by the
    // finite test in realUnless.
    return realUnless(value < -99999.0, value, format);
}

Text realUnless(bool isEmpty, double value, const char* format)
{
    Text text;
    text.s[0] = 0;
    if (!isEmpty && std::isfinite(value))
        snprintf(text.s, sizeof(text.s), format, value);
    return text;
}

Text character(char value)
{
    Text text;
    // The cast matters where char is signed: byte 128 is then stored as -128 and would never equal
    // the plain constant 128.
    const bool isEmpty = value == 0 || value == static_cast<char>(I62_BLANK_BYTE);
    text.s[0] = isEmpty ? 0 : value;
    text.s[1] = 0;
    return text;
}

Text time(const I62_UTC_TIME& value)
{
    Text text;
    text.s[0] = 0;
    // Only the hour decides availability. For 9:05:07 and 30 hundredths the text is "090507.30".
    if (value.hour < 24)
        snprintf(text.s, sizeof(text.s), "%02d%02d%02d.%02d", value.hour, value.minute, value.second,
                 value.hundredths);
    return text;
}

Text timeWhole(const I62_UTC_TIME& value)
{
    Text text;
    text.s[0] = 0;
    if (value.hour < 24)
        snprintf(text.s, sizeof(text.s), "%02d%02d%02d", value.hour, value.minute, value.second);
    return text;
}

Text position(const I62_DEGREE& value, int minuteDecimals)
{
    Text text;
    // Written as a negated <= so that NaN, for which every comparison is false, also counts as not
    // available. Either bad coordinate empties both, and three commas delimit the four empty
    // fields.
    if (!(std::fabs(value.latitude) <= 90.1) || !(std::fabs(value.longitude) <= 180.1)) {
        snprintf(text.s, sizeof(text.s), ",,,");
        return text;
    }
    short latDegrees = 0, latMinutes = 0, lonDegrees = 0, lonMinutes = 0;
    long latFraction = 0, lonFraction = 0;
    I62_Deg2DegMin(std::fabs(value.latitude), &latDegrees, &latMinutes, &latFraction);
    I62_Deg2DegMin(std::fabs(value.longitude), &lonDegrees, &lonMinutes, &lonFraction);
    const char north = value.latitude > 0 ? 'N' : 'S';
    const char east = value.longitude > 0 ? 'E' : 'W';
    // The fraction counts hundred-thousandths of a minute, so dividing by 10000 leaves the first
    // decimal, cut and not rounded: 67890 gives 6. Any minuteDecimals other than 1 selects five
    // decimals.
    if (minuteDecimals == 1) {
        snprintf(text.s, sizeof(text.s), "%02d%02d.%01ld,%c,%03d%02d.%01ld,%c", latDegrees, latMinutes,
                 latFraction / 10000, north, lonDegrees, lonMinutes, lonFraction / 10000, east);
    } else {
        snprintf(text.s, sizeof(text.s), "%02d%02d.%05ld,%c,%03d%02d.%05ld,%c", latDegrees, latMinutes,
                 latFraction, north, lonDegrees, lonMinutes, lonFraction, east);
    }
    return text;
}

Text lrngPosition(double latitude, double longitude)
{
    Text text;
    if (!(std::fabs(latitude) <= 90.1) || !(std::fabs(longitude) <= 180.1)) {
        snprintf(text.s, sizeof(text.s), ",,,");
        return text;
    }
    const double lat = std::fabs(latitude);
    const double lon = std::fabs(longitude);
    // The cast cuts towards zero, which is why magnitudes are used. For 37.5 it leaves 0.5 * 60 =
    // 30 minutes and the text "3730.0000".
    const int latDegrees = static_cast<int>(lat);
    const int lonDegrees = static_cast<int>(lon);
    snprintf(text.s, sizeof(text.s), "%02d%07.4f,%c,%03d%07.4f,%c", latDegrees, (lat - latDegrees) * 60.0,
             latitude > 0 ? 'N' : 'S', lonDegrees, (lon - lonDegrees) * 60.0, longitude > 0 ? 'E' : 'W');
    return text;
}

bool write(char* buffer, const char* format, ...)
{
    if (!buffer)
        return false;
    va_list arguments;
    va_start(arguments, format);
    // The buffer must hold I62_COMPOSE_MAX + 1 bytes, the extra one for the terminator. vsnprintf
    // returns the length the full text would need, which reveals a cut sentence.
    const int length = vsnprintf(buffer, I62_COMPOSE_MAX + 1, format, arguments);
    va_end(arguments);
    if (length < 0 || static_cast<size_t>(length) > I62_COMPOSE_MAX) {
        // Empties the buffer so that a truncated sentence cannot be sent by a caller that
        // overlooks the result.
        buffer[0] = 0;
        return false;
    }
    return true;
}

}  // namespace I62Compose
