// Parsers of the GNSS position and time sentences.
#include "sentence/FieldTokens.h"
#include "sentence/I62Records.h"

#include <cstring>
#include <initializer_list>

using I62Field::Reader;

// Reads the comma-separated fields of one line into the union member of its sentence. Apart from
// RMA, a parser first checks the number of commas, which also tells the forms of a sentence apart.
// It then walks the line with a Reader, so the calls must stand in the order of the fields. Some
// reads are checked at once and end the parse, and the outcome of the others is left to ok() at
// the end. A refused line can leave the member partly filled, so its contents count only after a
// result of true.
bool I62_FMT_GGA(char* line, I61162_Data_Structure* sentence)
{
    if (!I62_CalFieldDelimiter(line, 14))
        return false;
    I62_GGA& m = sentence->data.gga;
    Reader r(line);
    r.time(m.utc);
    r.position(m.position);
    r.code(m.quality, 128);
    // These two reads have limits, 12 satellites and an HDOP from 0 to 99.9, and a failure ends
    // the parse before the later fields are written.
    if (!r.byte(m.satellites, 128, 12) || !r.real(m.hdop, 0.0f, 99.9f))
        return false;
    r.real(m.altitude);
    r.character(m.altitudeUnit);
    r.real(m.separation);
    r.character(m.separationUnit);
    r.real(m.dgpsAge);
    // The final true marks the last field of the line, the one with no comma behind it. Every
    // parser that reads to the end must set this on exactly one read.
    if (!r.word(m.dgpsStation, 0xFFFF, 1023, true))
        return false;
    return r.ok();
}

namespace {

// Serves both forms of GLL. The line ends with the mode if there is one and with the status if
// not, so withMode decides which read gets the last-field flag.
bool readGll(char* line, I61162_Data_Structure* sentence, bool withMode)
{
    I62_GLL& m = sentence->data.gll;
    Reader r(line);
    r.position(m.position);
    r.time(m.utc);
    if (withMode) {
        r.character(m.status);
        r.character(m.mode, true);
    } else {
        r.character(m.status, true);
        // The member may still hold an earlier sentence, so the absent mode is set to blank rather
        // than skipped.
        m.mode = static_cast<char>(I62_BLANK_BYTE);
    }
    return r.ok();
}

// The three RMC forms: 11 commas end with the variation direction, 12 add the mode indicator,
// 13 the navigational status. Fields a form does not carry are written as blank (128).
bool readRmc(char* line, I61162_Data_Structure* sentence, int fields)
{
    I62_RMC& m = sentence->data.rmc;
    Reader r(line);
    r.time(m.utc);
    r.character(m.status);
    r.position(m.position);
    r.real(m.sog);
    r.real(m.cog);
    r.date(m.date);
    r.real(m.variation);
    // The comma count also tells which read is the last: the direction with 11, the mode with 12,
    // the navigational status with 13.
    const char* direction = r.field(fields == 11);
    m.variationDirection = I62Field::isBlank(direction) ? static_cast<char>(I62_BLANK_BYTE) : direction[0];
    m.mode = static_cast<char>(I62_BLANK_BYTE);
    m.navStatus = static_cast<char>(I62_BLANK_BYTE);
    if (fields >= 12)
        r.character(m.mode, fields == 12);
    if (fields == 13)
        r.character(m.navStatus, true);
    return r.ok();
}

bool readGns(char* line, I61162_Data_Structure* sentence, bool withNavStatus)
{
    I62_GNS& m = sentence->data.gns;
    Reader r(line);
    r.time(m.utc);
    r.position(m.position);
    const char* mode = r.next();
    m.mode1 = mode[0];
    // The second character is looked at only if the first is not the terminator. An empty field
    // gives two zeros, "A" gives 'A' and 0, and "AN" gives both letters.
    m.mode2 = mode[0] ? mode[1] : 0;
    const char* satellites = r.next();
    m.satellites[0] = satellites[0];
    m.satellites[1] = satellites[0] ? satellites[1] : 0;
    if (!r.real(m.hdop, 0.0f, 99.9f))
        return false;
    r.real(m.altitude);
    r.real(m.separation);
    r.real(m.dgpsAge);
    // The last-field flag is the fourth argument, so the range has to be written out; 1e30 either
    // way is no limit in practice. Without the navigational status this station field ends the
    // line.
    r.real(m.dgpsStation, -1e30f, 1e30f, !withNavStatus);
    if (withNavStatus)
        r.character(m.navStatus, true);
    return r.ok();
}

// A unit field of VTG: exactly one character, or blank (128).
bool readUnit(Reader& r, char& unit, bool isLast)
{
    const char* token = r.field(isLast);
    if (I62Field::isBlank(token)) {
        unit = static_cast<char>(I62_BLANK_BYTE);
        return true;
    }
    // The second character must be the terminator: "N" passes, "KM" fails.
    if (token[0] == 0 || token[1] != 0)
        return r.fail();
    unit = token[0];
    return true;
}

}  // namespace

// Tries the seven-comma form with the mode first, then the six-comma form without it. A line that
// fits neither is refused before the member is touched.
bool I62_FMT_GLL(char* line, I61162_Data_Structure* sentence)
{
    if (I62_CalFieldDelimiter(line, 7))
        return readGll(line, sentence, true);
    if (I62_CalFieldDelimiter(line, 6))
        return readGll(line, sentence, false);
    return false;
}

bool I62_FMT_GBS(char* line, I61162_Data_Structure* sentence)
{
    if (!I62_CalFieldDelimiter(line, 8))
        return false;
    I62_GBS& m = sentence->data.gbs;
    Reader r(line);
    r.time(m.utc);
    r.real(m.latitudeError);
    r.real(m.longitudeError);
    r.real(m.altitudeError);
    // Blank is 255 here, not the 128 used for the satellite ids of GSA and GSV.
    r.code(m.failedSatellite, 255);
    r.real(m.missedProbability);
    r.real(m.biasEstimate);
    r.real(m.biasDeviation, -1e30f, 1e30f, true);
    return r.ok();
}

// NMEA 4.10 and later end GSA and GSV with one more field, the system or signal id; it is
// accepted and not read.
bool I62_FMT_GSA(char* line, I61162_Data_Structure* sentence)
{
    const int commas = I62_CountFieldDelimiter(line);
    // Mode, fix type, 12 ids and 3 dilution values make 17 fields, each behind a comma.
    if (commas != 17 && commas != 18)
        return false;
    const bool systemId = commas == 18;
    I62_GSA& m = sentence->data.gsa;
    Reader r(line);
    r.character(m.mode);
    long fixType = 0;
    r.nextLong(fixType);
    m.fixType = static_cast<uint8_t>(fixType);
    for (uint8_t& id : m.satelliteIds)
        r.code(id, 128);
    r.real(m.pdop);
    r.real(m.hdop);
    // vdop ends the line only when no id follows it, so its last-field flag is the opposite of
    // systemId.
    r.real(m.vdop, -1e30f, 1e30f, !systemId);
    if (systemId)
        r.last();
    return r.ok();
}

bool I62_FMT_GSV(char* line, I61162_Data_Structure* sentence)
{
    // 3 fields before the blocks and 4 per block, one more with the signal id.
    const int commas = I62_CountFieldDelimiter(line);
    // Without a signal id the count is 3 + 4 * blocks, so 7, 11, 15 and 19 leave a remainder of 3.
    // One more field makes the remainder 0: 16 commas mean a signal id and (16 - 3 - 1) / 4 = 3
    // blocks.
    const bool signalId = commas % 4 == 0;
    const int blocks = (commas - 3 - (signalId ? 1 : 0)) / 4;
    // The limits 7 and 20 keep blocks between 1 and 4, the size of the arrays filled below.
    // Remainders 1 and 2 belong to neither form. The check must stay ahead of the loop that uses
    // blocks as its bound.
    if (commas < 7 || commas > 20 || (commas % 4 != 3 && !signalId))
        return false;
    I62_GSV& m = sentence->data.gsv;
    // All four slots are made blank first, because a sentence with fewer blocks fills only the
    // leading ones. The 16-bit azimuths have a different blank value and get their own loop.
    memset(m.satelliteIds, 128, sizeof(m.satelliteIds));
    memset(m.elevations, 128, sizeof(m.elevations));
    memset(m.snrs, 128, sizeof(m.snrs));
    for (uint16_t& azimuth : m.azimuths)
        azimuth = 0xFFFF;
    Reader r(line);
    if (!r.byte(m.totalSentences, 0, 9))
        return false;
    if (!r.byte(m.sentenceNumber, 0, 9))
        return false;
    long inView = 0;
    r.nextLong(inView);
    m.satellitesInView = static_cast<uint8_t>(inView);
    m.blockCount = static_cast<uint8_t>(blocks);
    for (int k = 0; k < blocks; ++k) {
        // Only the SNR of the final block can end the line, and only if no signal id follows. With
        // two blocks and no id that is k = 1.
        const bool lastField = k == blocks - 1 && !signalId;
        r.code(m.satelliteIds[k], 128);
        if (!r.byte(m.elevations[k], 128, 90) || !r.word(m.azimuths[k], 0xFFFF, 359)
            || !r.byte(m.snrs[k], 128, 99, lastField))
            return false;
    }
    if (signalId)
        r.last();
    return r.ok();
}

// Takes any of the three RMC forms, trying the longest first, and hands the matching comma count
// to readRmc as the form. The three functions after it take one form each.
bool RMC_ParseProc(char* line, I61162_Data_Structure* sentence)
{
    for (const int commas : {13, 12, 11})
        if (I62_CalFieldDelimiter(line, commas))
            return readRmc(line, sentence, commas);
    return false;
}

// The && keeps readRmc from writing to the member when the comma count does not fit.
bool I62_FMT_RMC_Add_NavStatus(char* line, I61162_Data_Structure* sentence)
{
    return I62_CalFieldDelimiter(line, 13) && readRmc(line, sentence, 13);
}

bool I62_FMT_RMC(char* line, I61162_Data_Structure* sentence)
{
    return I62_CalFieldDelimiter(line, 12) && readRmc(line, sentence, 12);
}

bool I62_FMT_RMC_Lack_ModeIndicator(char* line, I61162_Data_Structure* sentence)
{
    return I62_CalFieldDelimiter(line, 11) && readRmc(line, sentence, 11);
}

bool I62_FMT_VTG(char* line, I61162_Data_Structure* sentence)
{
    // Nine commas mean a mode field at the end; with eight, the km/h unit is the last field.
    const bool withMode = I62_CalFieldDelimiter(line, 9);
    if (!withMode && !I62_CalFieldDelimiter(line, 8))
        return false;
    I62_VTG& m = sentence->data.vtg;
    Reader r(line);
    r.real(m.cogTrue);
    if (!readUnit(r, m.trueUnit, false))
        return false;
    r.real(m.cogMagnetic);
    if (!readUnit(r, m.magneticUnit, false))
        return false;
    r.real(m.sogKnots);
    if (!readUnit(r, m.knotsUnit, false))
        return false;
    r.real(m.sogKmh);
    if (!readUnit(r, m.kmhUnit, !withMode))
        return false;
    if (withMode) {
        const char* mode = r.last();
        m.mode = I62Field::isBlank(mode) ? static_cast<char>(I62_BLANK_BYTE) : mode[0];
    } else {
        m.mode = static_cast<char>(I62_BLANK_BYTE);
    }
    return r.ok();
}

bool I62_FMT_ZDA(char* line, I61162_Data_Structure* sentence)
{
    if (!I62_CalFieldDelimiter(line, 6))
        return false;
    I62_ZDA& m = sentence->data.zda;
    Reader r(line);
    r.time(m.utc);
    long day = 0;
    // The value is read into a long and checked against 1 to 31 before it is narrowed to a byte;
    // 128 stands for blank and lies outside the range.
    if (!r.number(day, 128, 1, 31))
        return false;
    m.day = static_cast<uint8_t>(day);
    long month = 0;
    if (!r.number(month, 128, 1, 12))
        return false;
    m.month = static_cast<uint8_t>(month);
    const char* year = r.next();
    // A blank year becomes -1. The ZDA composer prints nothing for it, and the store's date check
    // turns it down.
    m.year = static_cast<int16_t>(I62Field::isBlank(year) ? -1 : I62Field::toInt(year));
    long zone = 0;
    if (!r.number(zone, 128, -13, 13))
        return false;
    // A negative zone wraps in the unsigned byte: -5 is kept as 251. The blank 128 would be -128
    // when read as signed, so it cannot be mistaken for a zone of -13 to 13.
    m.zoneHours = static_cast<uint8_t>(zone);
    if (!r.byte(m.zoneMinutes, 128, 59, true))
        return false;
    return r.ok();
}

bool I62_FMT_DTM(char* line, I61162_Data_Structure* sentence)
{
    if (!I62_CalFieldDelimiter(line, 8))
        return false;
    I62_DTM& m = sentence->data.dtm;
    Reader r(line);
    r.text(m.localDatum);
    const char* subdivision = r.next();
    m.subdivision = I62Field::isBlank(subdivision) ? 0 : subdivision[0];
    // A blank offset or datum is written as its blank value, never left to stale bytes.
    const char* latitude = r.next();
    const char* north = r.next();
    // The direction letter follows the number, so both tokens are fetched before the sign is set:
    // 0.5 with S becomes -0.5. A blank offset is never negated, or it would no longer equal the
    // blank value.
    m.latitudeOffset = I62Field::isBlank(latitude) ? I62_BLANK_FLOAT : I62Field::toDouble(latitude);
    if (north[0] == 'S' && !I62Field::isBlank(latitude))
        m.latitudeOffset = -m.latitudeOffset;
    const char* longitude = r.next();
    const char* east = r.next();
    m.longitudeOffset = I62Field::isBlank(longitude) ? I62_BLANK_FLOAT : I62Field::toDouble(longitude);
    if (east[0] == 'W' && !I62Field::isBlank(longitude))
        m.longitudeOffset = -m.longitudeOffset;
    r.real(m.altitudeOffset);
    const char* reference = r.last();
    if (I62Field::isBlank(reference))
        m.referenceDatum[0] = 0;
    else
        I62_CopyText(m.referenceDatum, reference);
    return r.ok();
}

bool GNS_ParseProc(char* line, I61162_Data_Structure* sentence)
{
    // The longer form is tried first; 13 commas mean that the navigational status is present.
    for (const int commas : {13, 12})
        if (I62_CalFieldDelimiter(line, commas))
            return readGns(line, sentence, commas == 13);
    return false;
}

bool I62_FMT_GNS_Add_NavStatus(char* line, I61162_Data_Structure* sentence)
{
    return I62_CalFieldDelimiter(line, 13) && readGns(line, sentence, true);
}

bool I62_FMT_GNS(char* line, I61162_Data_Structure* sentence)
{
    return I62_CalFieldDelimiter(line, 12) && readGns(line, sentence, false);
}

bool I62_FMT_GRS(char* line, I61162_Data_Structure* sentence)
{
    // Time, mode and 12 residuals make 14 fields, so the residual with index 11 ends the line.
    if (!I62_CalFieldDelimiter(line, 14))
        return false;
    I62_GRS& m = sentence->data.grs;
    Reader r(line);
    r.time(m.utc);
    r.character(m.mode);
    for (int i = 0; i < 12; ++i)
        r.real(m.residuals[i], -1e30f, 1e30f, i == 11);
    return r.ok();
}

bool I62_FMT_GST(char* line, I61162_Data_Structure* sentence)
{
    if (!I62_CalFieldDelimiter(line, 8))
        return false;
    I62_GST& m = sentence->data.gst;
    Reader r(line);
    r.time(m.utc);
    r.real(m.rms);
    r.real(m.semiMajor);
    r.real(m.semiMinor);
    r.real(m.orientation);
    r.real(m.latitudeError);
    r.real(m.longitudeError);
    r.real(m.altitudeError, -1e30f, 1e30f, true);
    return r.ok();
}

// Only status and position are read; the sentence is refused when they are not all there.
bool I62_FMT_RMA(char* line, I61162_Data_Structure* sentence)
{
    I62_RMA& m = sentence->data.rma;
    Reader r(line);
    r.character(m.status);
    r.position(m.position);
    return r.ok();
}

bool I62_FMT_WPL(char* line, I61162_Data_Structure* sentence)
{
    // A position takes four fields, a value and a direction for each coordinate; with the waypoint
    // that makes five.
    if (!I62_CalFieldDelimiter(line, 5))
        return false;
    I62_WPL& m = sentence->data.wpl;
    Reader r(line);
    r.position(m.position);
    r.text(m.waypoint, true);
    return r.ok();
}
