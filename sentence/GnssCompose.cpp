// Composers of the GNSS sentences RMC, GBS, GSA and ZDA.
#include "sentence/ComposeFields.h"
#include "sentence/I62Records.h"

#include <cstdio>
#include <cstring>
#include <string>

using namespace I62Compose;

// Turns records of the sentence union back into text. Each composer refuses a null sentence, picks
// the union member for its own sentence, has the I62Compose helpers turn the fields into text and
// passes them to write, whose result it returns. Talker and formatter come from the sentence
// itself, so the caller must have set both and filled the matching member beforehand.
bool I62_FMT_RMC_Compose(char* buffer, I61162_Data_Structure* sentence)
{
    if (!sentence)
        return false;
    const I62_RMC& m = sentence->data.rmc;
    Text dateText = empty();
    // A year of 0 leaves the date field empty but keeps its comma. Otherwise 5 March 2024 becomes
    // 050324.
    if (m.date.year != 0)
        snprintf(dateText.s, sizeof(dateText.s), "%02d%02d%02d", m.date.day, m.date.month, (m.date.year - 2000) % 100);
    return write(buffer, "$%s%s,%s,%s,%s,%s,%s,%s,%s,%s,%s", sentence->talker, sentence->formatter,
                 time(m.utc).s, character(m.status).s, position(m.position, 5).s, real(m.sog, "%5.3f").s,
                 real(m.cog, "%4.2f").s, dateText.s, real(m.variation, "%4.2f").s,
                 character(m.variationDirection).s, character(m.mode).s);
}

bool I62_FMT_GBS_Compose(char* buffer, I61162_Data_Structure* sentence)
{
    if (!sentence)
        return false;
    const I62_GBS& m = sentence->data.gbs;
    return write(buffer, "$%s%s,%s,%s,%s,%s,%s,%s,%s,%s", sentence->talker, sentence->formatter, time(m.utc).s,
                 real(m.latitudeError, "%4.2f").s, real(m.longitudeError, "%4.2f").s,
                 real(m.altitudeError, "%4.2f").s, numberUnless(m.failedSatellite >= 100, m.failedSatellite).s,
                 real(m.missedProbability, "%4.2f").s, real(m.biasEstimate, "%4.2f").s,
                 real(m.biasDeviation, "%4.2f").s);
}

bool I62_FMT_GSA_Compose(char* buffer, I61162_Data_Structure* sentence)
{
    if (!sentence)
        return false;
    const I62_GSA& m = sentence->data.gsa;
    std::string ids;
    for (uint8_t id : m.satelliteIds) {
        // Read as signed, 0 and all values from 128 up are not positive, so the blank 128 leaves
        // just its comma, while 7 becomes "07,". Every slot keeps its comma, or pdop would move to
        // another field.
        if (static_cast<int8_t>(id) <= 0)
            ids += ",";
        else
            ids += number(id, "%02lld,").s;
    }
    // The ids already end with a comma, so the format has none between them and pdop.
    return write(buffer, "$%s%s,%s,%d,%s%s,%s,%s", sentence->talker, sentence->formatter, character(m.mode).s,
                 m.fixType, ids.c_str(), real(m.pdop, "%4.2f").s, real(m.hdop, "%4.2f").s, real(m.vdop, "%4.2f").s);
}

// Day, month, year and the zone are empty when they hold 0 or the blank value.
bool I62_FMT_ZDA_Compose(char* buffer, I61162_Data_Structure* sentence)
{
    if (!sentence)
        return false;
    const I62_ZDA& m = sentence->data.zda;
    const bool noDay = m.day == 0 || m.day == I62_BLANK_BYTE;
    const bool noMonth = m.month == 0 || m.month == I62_BLANK_BYTE;
    const bool noZone = m.zoneHours == I62_BLANK_BYTE;
    const bool noZoneMinutes = m.zoneMinutes == I62_BLANK_BYTE;
    // The cast to int8_t restores the sign of the zone: a stored 251 prints as -5.
    return write(buffer, "$%s%s,%s,%s,%s,%s,%s,%s", sentence->talker, sentence->formatter, time(m.utc).s,
                 numberUnless(noDay, m.day, "%02lld").s, numberUnless(noMonth, m.month, "%02lld").s,
                 numberUnless(m.year <= 0, m.year, "%04lld").s,
                 numberUnless(noZone, static_cast<int8_t>(m.zoneHours), "%02lld").s,
                 numberUnless(noZoneMinutes, m.zoneMinutes, "%02lld").s);
}
