// Parsers of the heading, speed and radar sentences. Only HDT, HDM and ROT know blanks; the
// others read a blank number as 0 and a blank character as ' '.
#include "sentence/FieldTokens.h"
#include "sentence/I62Records.h"

using I62Field::Reader;

namespace {

// Lies outside 0 to 360, so it cannot be taken for a real heading, and the range check in
// I62_FMT_HDT_Compose catches it when the record is sent out again.
constexpr float kBlankHeading = 511.0f;

void readHeading(Reader& r, float& heading, char& reference)
{
    // next() moves on to the following field, so the token is fetched once and kept for both the
    // blank test and the conversion. The blank test has to come first, since a blank read as a
    // number would give 0, which is a valid heading.
    const char* value = r.next();
    heading = I62Field::isBlank(value) ? kBlankHeading : static_cast<float>(I62Field::toDouble(value));
    r.character(reference, true);
}

}  // namespace

bool I62_FMT_HDT(char* line, I61162_Data_Structure* sentence)
{
    // The field count is checked before a Reader exists, so a line with the wrong count leaves the
    // sentence untouched. A field that fails later is different: values go straight into the
    // member and only ok() reports the failure, so after false the member may be partly filled.
    if (!I62_CalFieldDelimiter(line, 2))
        return false;
    Reader r(line);
    readHeading(r, sentence->data.hdt.heading, sentence->data.hdt.reference);
    return r.ok();
}

bool I62_FMT_HDM(char* line, I61162_Data_Structure* sentence)
{
    if (!I62_CalFieldDelimiter(line, 2))
        return false;
    Reader r(line);
    readHeading(r, sentence->data.hdm.heading, sentence->data.hdm.reference);
    return r.ok();
}

bool I62_FMT_ROT(char* line, I61162_Data_Structure* sentence)
{
    if (!I62_CalFieldDelimiter(line, 2))
        return false;
    Reader r(line);
    // Read with real() and not plain(), so that a blank rate becomes -100000.0 and stays distinct
    // from a true rate of 0, which means no turn.
    r.real(sentence->data.rot.rate);
    r.character(sentence->data.rot.status, true);
    return r.ok();
}

bool I62_FMT_VBW(char* line, I61162_Data_Structure* sentence)
{
    if (!I62_CalFieldDelimiter(line, 6))
        return false;
    I62_VBW& m = sentence->data.vbw;
    // The Reader only moves forward, so the order of these calls is the order of the fields on the
    // line. Swapping two calls of the same kind would still compile but exchange their values.
    Reader r(line);
    r.plain(m.waterLongitudinal);
    r.plain(m.waterTransverse);
    r.character(m.waterStatus);
    r.plain(m.groundLongitudinal);
    r.plain(m.groundTransverse);
    r.character(m.groundStatus, true);
    return r.ok();
}

bool I62_FMT_OSD(char* line, I61162_Data_Structure* sentence)
{
    if (!I62_CalFieldDelimiter(line, 9))
        return false;
    I62_OSD& m = sentence->data.osd;
    Reader r(line);
    r.plain(m.heading);
    r.character(m.headingStatus);
    r.plain(m.course);
    r.character(m.courseReference);
    r.plain(m.speed);
    r.character(m.speedReference);
    r.plain(m.set);
    r.plain(m.drift);
    r.character(m.speedUnits, true);
    return r.ok();
}

bool I62_FMT_RSD(char* line, I61162_Data_Structure* sentence)
{
    if (!I62_CalFieldDelimiter(line, 13))
        return false;
    I62_RSD& m = sentence->data.rsd;
    Reader r(line);
    // The array takes the first 11 fields and the two characters below take the rest, which makes
    // the 13 checked above. Changing the array's length shifts both characters to other fields.
    for (float& value : m.values)
        r.plain(value);
    r.character(m.rangeUnits);
    r.character(m.displayRotation, true);
    return r.ok();
}

bool I62_FMT_TTM(char* line, I61162_Data_Structure* sentence)
{
    if (!I62_CalFieldDelimiter(line, 15))
        return false;
    I62_TTM& m = sentence->data.ttm;
    Reader r(line);
    // A number that does not fit the byte reads as 255 (no target), never as a smaller one.
    const long target = I62Field::toInt(r.next());
    // The test is made on the long, before the cast. Without it 300 would wrap to 44 and point at
    // another target.
    m.targetNumber = static_cast<uint8_t>(target >= 0 && target <= 254 ? target : 255);
    r.plain(m.distance);
    r.plain(m.bearing);
    r.character(m.bearingReference);
    r.plain(m.speed);
    r.plain(m.course);
    r.character(m.courseReference);
    r.plain(m.cpa);
    r.plain(m.tcpa);
    r.character(m.units);
    r.text(m.name);
    r.character(m.status);
    r.character(m.referenceTarget);
    r.time(m.utc);
    r.character(m.acquisition, true);
    return r.ok();
}

bool I62_FMT_TLB(char* line, I61162_Data_Structure* sentence)
{
    if (!I62_CalFieldDelimiter(line, 3))
        return false;
    Reader r(line);
    r.plain(sentence->data.tlb.targetNumber);
    r.character(sentence->data.tlb.label);
    return r.ok();
}
