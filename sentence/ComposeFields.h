#pragma once
// Helpers of the composers: one field's text at a time, each empty when its value stands for
// "not available", and a bounded write of the whole sentence. Internal to the library.
#include "sentence/I62Records.h"
#include "sentence/SentenceDispatch.h"

#include <cstddef>
#include <cstdint>


namespace I62Compose {

// The text of one field.
struct Text {
    char s[96];
    operator const char*() const { return s; }
};

Text empty();
Text number(long long value, const char* format = "%lld");
// `format` applied to the value, or an empty field when `isEmpty`.
Text numberUnless(bool isEmpty, long long value, const char* format = "%lld");
Text real(double value, const char* format);  // empty below -99999
Text realUnless(bool isEmpty, double value, const char* format);
Text character(char value);  // empty for 0 and for the blank byte 128
Text time(const I62_UTC_TIME& time);  // hhmmss.ss, empty from hour 24
Text timeWhole(const I62_UTC_TIME& time);  // hhmmss, empty from hour 24
// ddmm.mmmmm,N,dddmm.mmmmm,E from the magnitudes; four empty fields when not available.
Text position(const I62_DEGREE& position, int minuteDecimals);
// Latitude and longitude of the long-range sentences: ddmm.mmmm,N,dddmm.mmmm,E.
Text lrngPosition(double latitude, double longitude);

// Writes the sentence with a printf format; false when it would not fit I62_COMPOSE_MAX.
bool write(char* buffer, const char* format, ...) __attribute__((format(printf, 2, 3)));

}  // namespace I62Compose
