// Composers of the AtoN station sentences: a field is written only when its presence bit is
// set; a sentence whose last field (status or final value) is absent is not written at all.
#include "sentence/ComposeFields.h"
#include "sentence/I62Records.h"

#include <cstdio>


using namespace I62Compose;

namespace {

bool has(unsigned present, int bit)
{
    // Bits count from 0: with present = 5 (binary 101), bits 0 and 2 are set and bit 1 is not.
    return (present >> bit) & 1u;
}

// Field n (presence bit n - 1) as a number.
Text field(unsigned present, int n, long long value, const char* format = "%lld")
{
    // The value is passed as long long, so a format given here must use an ll conversion such as
    // %02lld or %02llX. With bit 1 set, field(present, 2, 7, "%02lld") gives "07"; with it clear
    // the field is empty.
    return numberUnless(!has(present, n - 1), value, format);
}

Text textField(unsigned present, int n, const char* value)
{
    // Starts from an empty text, so an absent field still takes its place between two commas.
    // snprintf cuts a longer value to the size of Text.
    Text text = empty();
    if (has(present, n - 1))
        snprintf(text.s, sizeof(text.s), "%s", value);
    return text;
}

Text charField(unsigned present, int n, char value)
{
    // The presence bit decides first; a present character is then formatted by character().
    return has(present, n - 1) ? character(value) : empty();
}

// Two fields written together: "%02d,%02d" only when both are present, else a lone comma.
Text pair(unsigned present, int n, long long first, long long second)
{
    // Tests bits n - 1 and n, that is fields n and n + 1. The values 3 and 15 give "03,15". If
    // either is missing, neither is written, and the comma inside the text keeps the later fields
    // in their places.
    Text text;
    if (has(present, n - 1) && has(present, n))
        snprintf(text.s, sizeof(text.s), "%02lld,%02lld", first, second);
    else
        snprintf(text.s, sizeof(text.s), ",");
    return text;
}

Text mmsiField(unsigned present, int64_t mmsi)
{
    // The MMSI is field 1 of these sentences, so its presence is bit 0; it is padded to nine
    // digits.
    return field(present, 1, mmsi, "%09lld");
}

}  // namespace

bool ATON_FMT_AAR_Compose(char* buffer, I61162_Data_Structure* sentence)
{
    if (!sentence)
        return false;
    const I62_AAR& m = sentence->data.aar;
    const unsigned p = m.present;
    // Bit 12 belongs to field 13, the status, which closes the sentence as a bare %c and so has no
    // empty form.
    if (!has(p, 12))
        return false;
    // The ten texts before the status cover twelve fields, because each pair supplies two. When
    // adding a field, keep the field numbers in step with the presence bits.
    return write(buffer, "$%s%s,%s,%s,%s,%s,%s,%s,%s,%s,%s,%s,%c", sentence->talker, sentence->formatter,
                 mmsiField(p, m.mmsi).s, field(p, 2, m.value2, "%02lld").s, field(p, 3, m.value3, "%02lld").s,
                 pair(p, 4, m.value4, m.value5).s, field(p, 6, m.value6, "%04lld").s, field(p, 7, m.value7).s,
                 field(p, 8, m.value8).s, pair(p, 9, m.value9, m.value10).s,
                 field(p, 11, m.value11, "%04lld").s, field(p, 12, m.value12).s, m.status);
}

bool ATON_FMT_ACE_Compose(char* buffer, I61162_Data_Structure* sentence)
{
    if (!sentence)
        return false;
    const I62_ACE& m = sentence->data.ace;
    const unsigned p = m.present;
    // The status is field 9, hence bit 8.
    if (!has(p, 8))
        return false;
    Text dimension = empty();
    // Four dimensions are packed into one field of ten digits without separators. The masks limit
    // a and b to 511 and c and d to 63, so the widths of 3, 3, 2 and 2 digits hold: 12, 30, 4, 5
    // gives "0120300405".
    if (has(p, 7))
        snprintf(dimension.s, sizeof(dimension.s), "%03d%03d%02d%02d", m.dimension.a & 0x1FF, m.dimension.b & 0x1FF,
                 m.dimension.c & 0x3F, m.dimension.d & 0x3F);
    // Field 2 is written in hexadecimal with capitals, so 31 appears as "1F"; the other numbers
    // are decimal.
    return write(buffer, "$%s%s,%s,%s,%s,%s,%s,%s,%s,%s,%c", sentence->talker, sentence->formatter,
                 mmsiField(p, m.mmsi).s, field(p, 2, m.value2, "%02llX").s, field(p, 3, m.value3, "%04lld").s,
                 field(p, 4, m.value4).s, field(p, 5, m.value5).s, field(p, 6, m.value6).s,
                 textField(p, 7, m.text7).s, dimension.s, m.status);
}

// Bits are tested directly here instead of through field(), because the position takes one bit but
// several values: after it, bit and value numbers no longer differ by one. value7 has bit 3,
// value8 to value11 bits 4 to 7, and value12 to value15 bits 8 to 11.
bool ATON_FMT_ACF_Compose(char* buffer, I61162_Data_Structure* sentence)
{
    if (!sentence)
        return false;
    const I62_ACF& m = sentence->data.acf;
    const unsigned p = m.present;
    // A zero character is refused along with an absent one, since %c would put a terminator into
    // the text and end the sentence there.
    if (!has(p, 11) || m.value15 == 0)
        return false;
    // Latitude 91 and longitude 181 lie outside the real ranges and are the AIS values for a
    // position not available.
    const Text where = has(p, 2) ? position(m.position, 5) : position(I62_DEGREE{91.0, 181.0}, 5);
    Text corners;
    // All or nothing: one missing bit empties all four fields, and the three commas keep their
    // places. Present values are padded to four digits, so 85 gives "0085".
    if (has(p, 4) && has(p, 5) && has(p, 6) && has(p, 7))
        snprintf(corners.s, sizeof(corners.s), "%04d,%04d,%04d,%04d", m.value8, m.value9, m.value10, m.value11);
    else
        snprintf(corners.s, sizeof(corners.s), ",,,");
    // Besides its presence bit, a value must pass a range test, or its field is left empty: value2
    // is written up to 8, value7 up to 1, value12 up to 9, value13 up to 31 and value14 up to 2.
    return write(buffer, "$%s%s,%s,%s,%s,%s,%s,%s,%s,%s,%c", sentence->talker, sentence->formatter,
                 numberUnless(!has(p, 0), m.mmsi, "%09lld").s,
                 numberUnless(!has(p, 1) || m.value2 > 8, m.value2).s, where.s,
                 numberUnless(!has(p, 3) || m.value7 > 1, m.value7).s, corners.s,
                 numberUnless(!has(p, 8) || m.value12 > 9, m.value12).s,
                 numberUnless(!has(p, 9) || m.value13 >= 32, m.value13, "%02lld").s,
                 numberUnless(!has(p, 10) || m.value14 > 2, m.value14).s, m.value15);
}

bool ATON_FMT_AFB_Compose(char* buffer, I61162_Data_Structure* sentence)
{
    if (!sentence)
        return false;
    const I62_AFB& m = sentence->data.afb;
    const unsigned p = m.present;
    // Bit 7 is field 8, the status. The six texts before it cover seven fields, as the pair holds
    // fields 4 and 5.
    if (!has(p, 7))
        return false;
    return write(buffer, "$%s%s,%s,%s,%s,%s,%s,%s,%c", sentence->talker, sentence->formatter, mmsiField(p, m.mmsi).s,
                 field(p, 2, m.value2, "%02lld").s, field(p, 3, m.value3, "%02lld").s, pair(p, 4, m.value4, m.value5).s,
                 field(p, 6, m.value6, "%04lld").s, field(p, 7, m.value7).s, static_cast<char>(m.status));
}

// No presence bit is required here, unlike the sentences that end in a status: when field 2 is
// absent a fixed text takes its place, so the sentence is still written.
bool ATON_FMT_AFC_Compose(char* buffer, I61162_Data_Structure* sentence)
{
    if (!sentence)
        return false;
    const I62_AFC& m = sentence->data.afc;
    const unsigned p = m.present;
    return write(buffer, "$%s%s,%s,%s", sentence->talker, sentence->formatter, mmsiField(p, m.mmsi).s,
                 has(p, 1) ? m.text2 : "0000000000000000");
}

bool ATON_FMT_AID_Compose(char* buffer, I61162_Data_Structure* sentence)
{
    if (!sentence)
        return false;
    const I62_AID& m = sentence->data.aid;
    const unsigned p = m.present;
    // Bit 4 is field 5, the status. The other fields may be absent and are then left empty.
    if (!has(p, 4))
        return false;
    // Field 3 has the same nine-digit padding as the MMSI in field 1.
    return write(buffer, "$%s%s,%s,%s,%s,%s,%c", sentence->talker, sentence->formatter, mmsiField(p, m.mmsi).s,
                 field(p, 2, m.value2).s, field(p, 3, m.value3, "%09lld").s, charField(p, 4, m.value4).s, m.status);
}

bool ATON_FMT_AKE_Compose(char* buffer, I61162_Data_Structure* sentence)
{
    if (!sentence)
        return false;
    const I62_AKE& m = sentence->data.ake;
    const unsigned p = m.present;
    // The closing character must be present and not zero; MCR, MPR and TSP apply the same double
    // test to theirs.
    if (!has(p, 3) || m.value4 == 0)
        return false;
    return write(buffer, "$%s%s,%s,%s,%s,%c", sentence->talker, sentence->formatter, mmsiField(p, m.mmsi).s,
                 textField(p, 2, m.text2).s, textField(p, 3, m.text3).s, m.value4);
}

bool ATON_FMT_ARW_Compose(char* buffer, I61162_Data_Structure* sentence)
{
    if (!sentence)
        return false;
    const I62_ARW& m = sentence->data.arw;
    const unsigned p = m.present;
    // Bit 6 is field 7, the status; fields 3 and 4 are written as a pair and so appear together or
    // not at all.
    if (!has(p, 6))
        return false;
    return write(buffer, "$%s%s,%s,%s,%s,%s,%s,%c", sentence->talker, sentence->formatter, mmsiField(p, m.mmsi).s,
                 field(p, 2, m.value2).s, pair(p, 3, m.value3, m.value4).s, field(p, 5, m.value5, "%03lld").s,
                 field(p, 6, m.value6, "%04lld").s, m.status);
}

bool ATON_FMT_MCR_Compose(char* buffer, I61162_Data_Structure* sentence)
{
    if (!sentence)
        return false;
    const I62_MCR& m = sentence->data.mcr;
    const unsigned p = m.present;
    // Bit 2 is field 3, the closing character.
    if (!has(p, 2) || m.value3 == 0)
        return false;
    return write(buffer, "$%s%s,%s,%s,%c", sentence->talker, sentence->formatter, mmsiField(p, m.mmsi).s,
                 textField(p, 2, m.text2).s, m.value3);
}

bool ATON_FMT_MPR_Compose(char* buffer, I61162_Data_Structure* sentence)
{
    if (!sentence)
        return false;
    const I62_MPR& m = sentence->data.mpr;
    const unsigned p = m.present;
    // Bit 7 is field 8, the closing character. Fields 1 to 7 may each be empty.
    if (!has(p, 7) || m.value8 == 0)
        return false;
    return write(buffer, "$%s%s,%s,%s,%s,%s,%s,%s,%s,%c", sentence->talker, sentence->formatter,
                 mmsiField(p, m.mmsi).s, field(p, 2, m.value2, "%02lld").s, field(p, 3, m.value3, "%02lld").s,
                 field(p, 4, m.value4).s, field(p, 5, m.value5, "%02lld").s, field(p, 6, m.value6, "%02lld").s,
                 textField(p, 7, m.text7).s, m.value8);
}

bool ATON_FMT_TSP_Compose(char* buffer, I61162_Data_Structure* sentence)
{
    if (!sentence)
        return false;
    const I62_TSP& m = sentence->data.tsp;
    const unsigned p = m.present;
    if (!has(p, 12) || m.value13 == 0)
        return false;
    // The time is field 4 (bit 3) and is built separately, as it joins four values into one field:
    // 9 h 5 min 7 s and 30 hundredths give "090507.30".
    Text utc = empty();
    if (has(p, 3))
        snprintf(utc.s, sizeof(utc.s), "%02d%02d%02d.%02d", m.utc.hour, m.utc.minute, m.utc.second, m.utc.hundredths);
    // Field 12 is a character and goes through charField; field 13 is printed directly, since its
    // presence was checked above.
    return write(buffer, "$%s%s,%s,%s,%s,%s,%s,%s,%s,%s,%s,%s,%s,%s,%c", sentence->talker, sentence->formatter,
                 mmsiField(p, m.mmsi).s, field(p, 2, m.value2).s, field(p, 3, m.value3).s, utc.s,
                 field(p, 5, m.value5).s, field(p, 6, m.value6).s, field(p, 7, m.value7).s, field(p, 8, m.value8).s,
                 field(p, 9, m.value9).s, field(p, 10, m.value10).s, field(p, 11, m.value11).s,
                 charField(p, 12, m.value12).s, m.value13);
}

// This sentence has no presence bits: numbers are written as they stand and an empty text gives an
// empty field.
bool ATON_FMT_VER_Compose(char* buffer, I61162_Data_Structure* sentence)
{
    if (!sentence)
        return false;
    const I62_VER& m = sentence->data.ver;
    // The two device characters are copied into a local array to gain the terminator that %s
    // needs. If the first is 0 the second is set to 0 as well, so the field is then empty.
    const char device[3] = {m.deviceType[0], m.deviceType[0] ? m.deviceType[1] : char(0), 0};
    return write(buffer, "$%s%s,%d,%d,%d,%s,%s,%s,%s,%s,%s,%s", sentence->talker, sentence->formatter,
                 m.totalSentences, m.sentenceNumber, m.sequenceId, device, m.vendorId, m.uniqueId, m.serialNumber,
                 m.modelCode, m.softwareRevision, m.hardwareRevision);
}
