// Stores of the GPS and sensor groups: a parsed sentence into GpsData[CurGpsPort] or
// EXTGnssData, with the validity flags and their clock stamps.
#include "sentence/FieldReaders.h"
#include "sentence/FormatterKey.h"
#include "sentence/GlobalRecords.h"
#include "sentence/I62Records.h"
#include "sentence/LibraryClock.h"
#include "sentence/SentenceTalker.h"

#include <cstring>

namespace {

// Copies a parsed sentence into a lasting record and decides which validity flags and time stamps
// it may change. Both entry points ignore null arguments, set the talker code, read the clock once
// and then choose the work by formatter. Values are mostly copied before or without any check, so
// a reader must look at the flags before using them. Several sentences share fields and flags, so
// the record mixes what each sent last, and the order of arrival matters.
int32_t gpsTalkerCode(const char* talker)
{
    switch (I62_FormatterKey(talker)) {
    case I62_FormatterKey("GP"):
        return GPS_TALKER_GP;
    case I62_FormatterKey("GL"):
        return GPS_TALKER_GL;
    case I62_FormatterKey("GN"):
        return GPS_TALKER_GN;
    case I62_FormatterKey("IN"):
        return GPS_TALKER_IN;
    case I62_FormatterKey("LC"):
        return GPS_TALKER_LC;
    default:
        return GPS_TALKER_OTHER;
    }
}

UTC_TIME utcOf(const I62_UTC_TIME& time)
{
    return UTC_TIME{time.hour, time.minute, time.second, time.hundredths};
}

// Second 60 does not pass. The callers have already copied the time by then, so a failed check
// only keeps the flag and the stamp from being renewed.
bool timePasses(const I62_UTC_TIME& time)
{
    return time.hour <= 23 && time.minute <= 59 && time.second <= 59;
}

// Checks ranges, not the length of the month: 31 April passes. The -1 of a blank ZDA year fails.
bool datePlausible(int year, int month, int day)
{
    return year > 0 && month >= 1 && month <= 12 && day >= 1 && day <= 31;
}

// GGA, GLL and GBS carry no date: they vouch for the time only.
void setUtcTime(GPS_Data& record, SYSTEM_TIME now)
{
    // utcDateValid is left alone, so a date accepted earlier from RMC or ZDA keeps its flag.
    record.utcTimeValid = true;
    record.utcStamp = now;
}

void setUtc(GPS_Data& record, SYSTEM_TIME now)
{
    record.utcTimeValid = true;
    record.utcDateValid = true;
    // Time and date share this one stamp, which a time without a date renews as well.
    record.utcStamp = now;
}

void setCourseValid(GPS_Data& record, bool valid, SYSTEM_TIME now)
{
    record.courseValid = valid;
    // The stamp moves only with a valid course, so after the flag is cleared it still tells when
    // the last good course came.
    if (valid)
        record.courseStamp = now;
}

void storeGga(const I62_GGA& m, GPS_Data& record, SYSTEM_TIME now)
{
    record.utcTime = utcOf(m.utc);
    record.latitude = m.position.latitude;
    record.longitude = m.position.longitude;
    record.ggaQuality = m.quality;
    record.geoidSeparation = m.separation;
    // The blank 128 becomes -128 in the signed field, and the read-back casts it back.
    record.satellitesUsed = static_cast<int8_t>(m.satellites);
    record.hdop = m.hdop;
    // Quality 0, the blank 128 and anything above 3 clear the flag, although the new coordinates
    // are already in the record.
    record.positionValid = m.quality >= 1 && m.quality <= 3;
    if (record.positionValid) {
        // Set here but not cleared by other qualities, which leave the earlier value in place.
        record.fixValid = true;
        record.positionStamp = now;
        // In GGA the time counts only together with a valid position; GLL and GBS check it on its
        // own.
        if (timePasses(m.utc))
            setUtcTime(record, now);
    }
}

void storeGll(const I62_GLL& m, GPS_Data& record, SYSTEM_TIME now)
{
    record.utcTime = utcOf(m.utc);
    record.latitude = m.position.latitude;
    record.longitude = m.position.longitude;
    record.modeIndicator = m.mode;
    record.status = m.status;
    // Done before the status is looked at, so a GLL without a valid position can still renew the
    // time.
    if (timePasses(m.utc))
        setUtcTime(record, now);
    record.positionValid = m.status == 'A' || m.status == 'D';
    if (record.positionValid)
        record.positionStamp = now;
}

void storeGbs(const I62_GBS& m, GPS_Data& record, SYSTEM_TIME now)
{
    record.utcTime = utcOf(m.utc);
    record.gbsErrLatitude = m.latitudeError;
    record.gbsErrLongitude = m.longitudeError;
    record.gbsErrAltitude = m.altitudeError;
    record.gbsFailedSatellite = m.failedSatellite;
    record.gbsProbability = m.missedProbability;
    record.gbsBias = m.biasEstimate;
    record.gbsBiasDeviation = m.biasDeviation;
    if (timePasses(m.utc))
        setUtcTime(record, now);
    record.gbsReceived = true;
    // All three errors must be above -99999; the probability and the bias do not count.
    // gbsReceived and the stamp are set either way, so the stamp tells when a GBS last arrived,
    // not when one was last valid.
    record.gbsValid = m.latitudeError > -99999.0f && m.longitudeError > -99999.0f && m.altitudeError > -99999.0f;
    record.gbsStamp = now;
}

void storeGsa(const I62_GSA& m, GPS_Data& record)
{
    record.gsaSelectionMode = m.mode;
    record.gsaFixMode = m.fixType;
    // Other fix types leave fixValid as it was.
    if (m.fixType == 2 || m.fixType == 3)
        record.fixValid = true;
    int used = 0;
    for (int i = 0; i < 12; ++i) {
        record.usedPrn[i] = m.satelliteIds[i];
        // Ids 5, 12 and ten blanks of 128 give a count of 2. The result replaces the count GGA
        // stored in satellitesUsed, so the later of the two sentences wins.
        if (m.satelliteIds[i] >= 1 && m.satelliteIds[i] <= 127)
            ++used;
    }
    record.satellitesUsed = static_cast<int8_t>(used);
    record.pdop = m.pdop;
    record.hdop = m.hdop;
    record.vdop = m.vdop;
}

// Each sentence of a GSV group overwrites the same slots from 0 on; gsvNumber and gsvTotal tell
// which part is held.
void storeGsv(const I62_GSV& m, GPS_Data& record)
{
    record.satellitesInView = m.satellitesInView;
    // The cap protects the four-element arrays. Slots past gsvCount keep the values of an earlier
    // sentence, so readers must stop at the count.
    const int blocks = m.blockCount <= 4 ? m.blockCount : 4;
    record.gsvCount = static_cast<int8_t>(blocks);
    for (int k = 0; k < blocks; ++k) {
        record.gsvPrn[k] = m.satelliteIds[k];
        record.gsvElevation[k] = m.elevations[k];
        record.gsvAzimuth[k] = m.azimuths[k];
        record.gsvSnr[k] = m.snrs[k];
    }
    record.gsvTotal = m.totalSentences;
    record.gsvNumber = m.sentenceNumber;
}

void storeRmc(const I62_RMC& m, GPS_Data& record, SYSTEM_TIME now)
{
    record.utcTime = utcOf(m.utc);
    record.utcDate = UTC_DATE{static_cast<int16_t>(m.date.year), m.date.month, m.date.day};
    record.latitude = m.position.latitude;
    record.longitude = m.position.longitude;
    record.cogTrue = m.cog;
    record.sogKnots = m.sog;
    record.status = m.status;
    record.modeIndicator = m.mode;
    record.navStatus = m.navStatus;
    const bool plausibleDate = datePlausible(m.date.year, m.date.month, m.date.day);
    // A good time with a poor date renews the time alone and leaves utcDateValid as it was. A poor
    // time renews neither, even if the date is plausible.
    if (timePasses(m.utc)) {
        if (plausibleDate)
            setUtc(record, now);
        else
            setUtcTime(record, now);
    }
    // Only 'A' is active here, while GLL takes 'D' as well.
    const bool active = m.status == 'A';
    if (active) {
        const char mode = m.mode;
        // These four modes deny the position even when the status is active. Any other mode
        // accepts it, including the blank 128 of the form that has no mode field.
        if (mode == 'E' || mode == 'M' || mode == 'N' || mode == 'S') {
            record.positionValid = false;
        } else {
            record.positionValid = true;
            record.positionStamp = now;
        }
    } else {
        record.positionValid = false;
        // This must come after the time block above, which may just have set the flag. The date
        // flag and the stamp are not taken back.
        record.utcTimeValid = false;
        record.courseValid = false;
    }
    // Course and speed are only vouched for by an active fix with a course in range.
    setCourseValid(record, active && m.cog >= 0.0f && m.cog <= 360.0f, now);
}

void storeVtg(const I62_VTG& m, GPS_Data& record, SYSTEM_TIME now)
{
    record.cogTrue = m.cogTrue;
    record.cogMagnetic = m.cogMagnetic;
    record.sogKnots = m.sogKnots;
    record.sogKmh = m.sogKmh;
    record.modeIndicator = m.mode;
    const char mode = m.mode;
    // These modes, or a blank one, let the range of the course decide. Plain char may be signed,
    // so 128 has to be cast before the comparison; otherwise it could never match. Here 360 is
    // still in range, unlike in storeHeading.
    if (mode == 'A' || mode == 'D' || mode == 'P' || mode == static_cast<char>(I62_BLANK_BYTE))
        setCourseValid(record, m.cogTrue >= 0.0f && m.cogTrue <= 360.0f, now);
    else
        record.courseValid = false;
}

void storeZda(const I62_ZDA& m, GPS_Data& record, SYSTEM_TIME now)
{
    record.utcTime = utcOf(m.utc);
    record.utcDate = UTC_DATE{m.year, m.month, m.day};
    // Both must pass. If either fails, the flags and the stamp keep their earlier state even
    // though time and date have been overwritten.
    if (timePasses(m.utc) && datePlausible(m.year, m.month, m.day))
        setUtc(record, now);
}

void storeDtm(const I62_DTM& m, GPS_Data& record, SYSTEM_TIME now)
{
    I62_CopyText(record.localDatum, m.localDatum);
    record.datumSubdivision = m.subdivision;
    record.datumLatOffset = m.latitudeOffset;
    record.datumLonOffset = m.longitudeOffset;
    record.datumAltOffset = m.altitudeOffset;
    I62_CopyText(record.referenceDatum, m.referenceDatum);
    // A DTM is taken without any check on its values, so the flag and the stamp only say that one
    // arrived.
    record.datumStamp = now;
    record.datumReceived = true;
}

// A heading outside 0 <= h < 360 is not stored and clears the flag.
void storeHeading(float value, float& heading, bool& valid, SYSTEM_TIME& stamp, SYSTEM_TIME now)
{
    // 359.9 is stored and 360 is not; a NaN fails the comparison and also clears the flag. The old
    // heading and its stamp stay, so the stamp gives the time of the last good one.
    if (value >= 0.0f && value < 360.0f) {
        heading = value;
        valid = true;
        stamp = now;
    } else {
        valid = false;
    }
}

}  // namespace

void StoreGPSData(I61162_Data_Structure* sentence, GPS_Data* record)
{
    if (!sentence || !record)
        return;
    // Talker and formatter are recorded before the switch, so a sentence with no case below still
    // changes these two.
    record->talkerCode = gpsTalkerCode(sentence->talker);
    I62_CopyText(record->lastFormatter, sentence->formatter);
    // Read once, so that all stamps set by one sentence are equal.
    const SYSTEM_TIME now = GetSystemTime();
    // Case labels must be constants, so I62_FormatterKey has to work at compile time. Two
    // formatters with the same key would not compile.
    switch (I62_FormatterKey(sentence->formatter)) {
    case I62_FormatterKey("GGA"):
        storeGga(sentence->data.gga, *record, now);
        break;
    case I62_FormatterKey("GLL"):
        storeGll(sentence->data.gll, *record, now);
        break;
    case I62_FormatterKey("GBS"):
        storeGbs(sentence->data.gbs, *record, now);
        break;
    case I62_FormatterKey("GSA"):
        storeGsa(sentence->data.gsa, *record);
        break;
    case I62_FormatterKey("GSV"):
        storeGsv(sentence->data.gsv, *record);
        break;
    case I62_FormatterKey("RMC"):
        storeRmc(sentence->data.rmc, *record, now);
        break;
    case I62_FormatterKey("VTG"):
        storeVtg(sentence->data.vtg, *record, now);
        break;
    case I62_FormatterKey("ZDA"):
        storeZda(sentence->data.zda, *record, now);
        break;
    case I62_FormatterKey("DTM"):
        storeDtm(sentence->data.dtm, *record, now);
        break;
    default:
        break;
    }
}

void StoreSensorData(I61162_Data_Structure* sentence, GNSS_Data* record)
{
    if (!sentence || !record)
        return;
    // Renewed for any sentence, even one whose formatter has no branch below.
    record->talkerCode = gpsTalkerCode(sentence->talker);
    const SYSTEM_TIME now = GetSystemTime();
    if (I62_IsFormatter(sentence, "GNS")) {
        const I62_GNS& m = sentence->data.gns;
        // The hundredths are dropped here, and no flag or stamp is set for GNS.
        record->gnsTime[0] = m.utc.hour;
        record->gnsTime[1] = m.utc.minute;
        record->gnsTime[2] = m.utc.second;
        // The position is narrowed to float: near 120, neighbouring values are about 0.0000076
        // apart.
        record->gnsLatitude = static_cast<float>(m.position.latitude);
        record->gnsLongitude = static_cast<float>(m.position.longitude);
        record->gnsMode = m.mode1;
        record->gnsSatellites[0] = m.satellites[0];
        record->gnsSatellites[1] = m.satellites[1];
        record->gnsHdop = m.hdop;
        record->gnsAltitude = m.altitude;
        record->gnsGeoidSeparation = m.separation;
        record->gnsAge = m.dgpsAge;
        record->gnsStation = m.dgpsStation;
    } else if (I62_IsFormatter(sentence, "HDT")) {
        // True and magnetic heading each have their own value, flag and stamp, so a bad HDT does
        // not invalidate a good HDM.
        storeHeading(sentence->data.hdt.heading, record->headingTrue, record->headingTrueValid,
                     record->headingTrueStamp, now);
    } else if (I62_IsFormatter(sentence, "HDM")) {
        storeHeading(sentence->data.hdm.heading, record->headingMagnetic, record->headingMagneticValid,
                     record->headingMagneticStamp, now);
    } else if (I62_IsFormatter(sentence, "ROT")) {
        record->rateOfTurn = sentence->data.rot.rate;
        // VBW writes its water status to this same field, so the two sentences overwrite each
        // other.
        record->motionStatus = sentence->data.rot.status;
    } else if (I62_IsFormatter(sentence, "VBW")) {
        const I62_VBW& m = sentence->data.vbw;
        record->waterSpeedLong = m.waterLongitudinal;
        record->waterSpeedTrans = m.waterTransverse;
        record->motionStatus = m.waterStatus;
        record->groundSpeedLong = m.groundLongitudinal;
        record->groundSpeedTrans = m.groundTransverse;
        record->groundStatus = m.groundStatus;
    }
}
