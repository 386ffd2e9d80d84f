#pragma once
// The field reader every sentence parser uses: it walks the fields of one line in order with
// the library's tokenizer, turns blanks into the blank values, and remembers when the line ran
// out of fields, so that a short sentence is refused instead of reading a missing token.
// Internal to the library.
#include "sentence/FieldReaders.h"
#include "sentence/I62Types.h"
#include <cstdint>

namespace I62Field {

// The field holds only the padding blank (or is missing).
bool isBlank(const char* token);
// Truncating conversion of a double that stays defined for any value.
long truncate(double value);
long toInt(const char* token);      // decimal, clamped to long; a blank reads 0
int64_t toLong(const char* token);  // decimal, 64-bit, clamped
double toDouble(const char* token); // finite, within +-1e18; a blank reads 0

class Reader {
public:
    // Starts on `line` and skips its address field.
    explicit Reader(char* line);
    // Continues where the tokenizer stands.
    Reader();

    const char* next();  // the next field, ended by a comma
    const char* last();  // the last field, ended by '*'
    bool ok() const { return !m_failed; }
    // Marks the sentence as failed (a field out of range) and returns false.
    bool fail();

    // Typed fields. The `blank` value is stored for a blank field; range checks let it pass
    // and test the whole value before it is narrowed. They return false on a failed check.
    bool number(long& value, long blank, long minimum, long maximum, bool isLast = false);
    bool byte(uint8_t& value, long blank, long maximum, bool isLast = false);
    bool word(uint16_t& value, long blank, long maximum, bool isLast = false);
    // A byte or word without range check; a number that does not fit is held at the
    // member's largest value.
    void code(uint8_t& value, long blank, bool isLast = false);
    void code(uint16_t& value, long blank, bool isLast = false);
    void longValue(int64_t& value, int64_t blank, bool isLast = false);
    // Floats: blank -100000.0 unless told; `plain` reads a blank as 0.
    bool real(float& value, float minimum = -1e30f, float maximum = 1e30f, bool isLast = false);
    void plain(float& value, bool isLast = false);
    void character(char& value, bool isLast = false);
    void text(char* value, size_t size, bool isLast = false);
    template <size_t N>
    void text(char (&value)[N], bool isLast = false) { text(value, N, isLast); }
    // A text whose blank field is stored as an empty text.
    void textOrEmpty(char* value, size_t size, bool isLast = false);
    template <size_t N>
    void textOrEmpty(char (&value)[N], bool isLast = false) { textOrEmpty(value, N, isLast); }

    void time(I62_UTC_TIME& value, bool isLast = false);
    void date(I62_DATE& value, bool isLast = false);
    void lrngDate(LRng_DATE& value, bool isLast = false);
    // Latitude, N/S, longitude, E/W; `endsSentence` when the E/W letter is the last field.
    void position(I62_DEGREE& value, bool endsSentence = false);
    void position(I62_DEGREE& value, const char* latitudeToken, bool endsSentence);
    void lrngPosition(LRng_DEGREE& value, bool endsSentence = false);
    void lrngPosition(LRng_DEGREE& value, const char* latitudeToken, bool endsSentence);

    const char* field(bool isLast) { return isLast ? last() : next(); }
    // The next field as a number (as toInt or toDouble reads it); false for a blank field. A
    // field of plain digits (and, for a double, a point and digits) is read in the same walk
    // that finds its end.
    bool nextLong(long& value, bool isLast = false);
    bool nextDouble(double& value, bool isLast = false);

private:
    const char* take(char delimiter);
    bool m_failed = false;
};

void readTime(const char* token, I62_UTC_TIME* time);
void readTimeValue(double value, I62_UTC_TIME* time);  // of a field that is not blank
void readDate(const char* token, I62_DATE* date);
void readLRngDate(const char* token, LRng_DATE* date);

}  // namespace I62Field
