/*
 * Turns decoded message records back into message bits. AisMessagePack picks the layout with
 * AisMsg_GetFormat_ByData, clears the raw message and lets AisMsgCodec_PackBits walk the rows;
 * packRow handles one row, reading the next member of the record and appending its bits. Both
 * positions live in a Pack, so rows must run in table order and each must step over exactly the
 * bytes its member occupies. The functions after AisMessagePack are separate conversions for
 * positions, raw values and floats.
 */
#include "sentence/AisEncoder.h"

#include <cmath>
#include <cstring>
#include <limits>

#include "sentence/AisMsgBits.h"
#include "sentence/EncapRecords.h"

namespace {

// 0xE10 is 3600, that is 360 degrees in tenths.
constexpr uint32_t kCog360 = 0xE10;

// Integer steps of a scaled value, to the nearest step (a float seldom holds the decimal
// exactly, so truncation would lose a step).
long long toSteps(double value, float scale)
{
    // A scale below 1 is turned into its whole reciprocal first: 0.1f becomes 10, so 12.3 gives
    // 123 steps. A scale of zero or less leaves the value unscaled.
    double steps;
    if (scale > 0.0f && scale < 1.0f)
        steps = value * std::round(1.0 / scale);
    else if (scale > 0.0f)
        steps = value / scale;
    else
        steps = value;
    return std::llround(steps);
}

// State of one packing run: bitPos counts bits written to the message, msgPos counts bytes read
// from the record, and the two advance independently.
struct Pack {
    uint8_t* bits;
    int byteLength;
    const uint8_t* msg;
    int bitPos;
    int msgPos;
    int binaryBits;
};

template <typename T>
T member(Pack& p)
{
    T value;
    // Copied rather than read through a cast pointer, because members follow each other without
    // padding and may be unaligned.
    std::memcpy(&value, p.msg + p.msgPos, sizeof(T));
    p.msgPos += int(sizeof(T));
    return value;
}

void put(Pack& p, int width, uint32_t value)
{
    // AisBitsPut only sets bits, so the buffer must be zero beforehand. It drops bits past the
    // buffer's end, but bitPos still advances, which lets AisMsgCodec_PackBits detect the overrun.
    AisBitsPut(p.bits, p.byteLength, p.bitPos, width, value);
    p.bitPos += width;
}

void putSixBitChar(Pack& p, uint8_t c)
{
    // Reverses the decoder's sixBitChar: 'A' (65) becomes 1, while a space (32) or a digit stays
    // as it is.
    put(p, 6, c >= 64 ? uint32_t(c - 64) : uint32_t(c));
}

// Beyond the range the field carries its "not available" value: 181 and 91 degrees
// (0x6791AC0 and 54600000 in 1/10 000 minute).
uint32_t packLongitude(float deg, const AIS_message_field& row)
{
    // A western longitude gives a negative step count; put keeps its low bits, which is the two's
    // complement form the decoder sign-extends.
    return uint32_t(toSteps((deg > 180.5f ? 181.0 : double(deg)) * 60.0, row.scale));
}

uint32_t packLatitude(float deg, const AIS_message_field& row)
{
    return uint32_t(toSteps((deg > 90.5f ? 91.0 : double(deg)) * 60.0, row.scale));
}

void packTextToEnd(Pack& p, const AIS_message_field& row)
{
    // For this row type the scale holds the member's size in bytes, not a factor.
    const int room = static_cast<int>(row.scale);
    for (int i = 0; i < room - 1 && p.msg[p.msgPos + i]; ++i)
        putSixBitChar(p, p.msg[p.msgPos + i]);
    // Steps over the whole room however short the text is, so the next member is read from its
    // fixed place.
    p.msgPos += room;
}

void packBinary(Pack& p, const AIS_message_field& row)
{
    const int room = static_cast<int>(row.scale);
    int bits = p.binaryBits;
    if (bits > room * 8)
        bits = room * 8;
    if (bits < 0)
        bits = 0;
    for (int i = 0; i < bits; i += 8) {
        const int width = bits - i < 8 ? bits - i : 8;
        // A last part of under 8 bits is taken from the top of its byte, where the decoder leaves
        // it: 12 bits are one full byte and then the upper four bits of the next.
        put(p, width, uint32_t(p.msg[p.msgPos + i / 8]) >> (8 - width));
    }
    p.msgPos += room;
}

bool packRoutePoints(Pack& p, const AIS_message_field& row)
{
    // The number of points is the record byte just before the list, so the count's row must come
    // directly before this one in the layout.
    const int count = p.msgPos > 0 ? p.msg[p.msgPos - 1] : 0;
    if (count > AIS_ROUTE_POINTS_MAX)
        return false;
    const int base = p.msgPos;
    for (int i = 0; i < count; ++i) {
        const float lon = member<float>(p);
        const float lat = member<float>(p);
        put(p, 28, uint32_t(toSteps(double(lon) * 60.0, row.scale)));
        put(p, 27, uint32_t(toSteps(double(lat) * 60.0, row.scale)));
    }
    // The record reserves room for the largest list, so the position moves past unused points as
    // well.
    p.msgPos = base + AIS_ROUTE_POINTS_ROOM;
    return true;
}

void packAreaPoints(Pack& p)
{
    for (int i = 0; i < AIS_AREA_POINTS; ++i) {
        put(p, 10, member<uint32_t>(p));
        put(p, 10, member<uint32_t>(p));
    }
}

bool packRow(Pack& p, const AIS_message_field& row)
{
    const int width = row.width;
    switch (row.type) {
    case AIS_FT_U8:
    case AIS_FT_TIME_STAMP:
        put(p, width, member<uint8_t>(p));
        break;
    case AIS_FT_U16:
    case AIS_FT_U16_ALT:
        put(p, width, member<uint16_t>(p));
        break;
    case AIS_FT_U32:
    case AIS_FT_MMSI:
    case AIS_FT_COMM_STATE:
    case AIS_FT_DIMENSIONS:
    case AIS_FT_ETA:
        put(p, width, member<uint32_t>(p));
        break;
    case AIS_FT_SIGNED:
    case AIS_FT_SCALED:
        // Signed and unsigned scaled values can share this path because put masks to the field
        // width: -5 at scale 1 in 8 bits becomes 0xFB.
        put(p, width, uint32_t(toSteps(member<float>(p), row.scale)));
        break;
    case AIS_FT_ROT:
        put(p, width, uint32_t(AisPackRateOfTurn(member<float>(p))));
        break;
    case AIS_FT_LONGITUDE:
        put(p, width, packLongitude(member<float>(p), row));
        break;
    case AIS_FT_LATITUDE:
        put(p, width, packLatitude(member<float>(p), row));
        break;
    case AIS_FT_APP_LONGITUDE:
    case AIS_FT_APP_LATITUDE:
        put(p, width, uint32_t(toSteps(double(member<float>(p)) * 60.0, row.scale)));
        break;
    case AIS_FT_COG: {
        const float cog = member<float>(p);
        put(p, width, cog > 360.0f ? kCog360 : uint32_t(toSteps(cog, row.scale)));
        break;
    }
    case AIS_FT_HEADING: {
        const uint16_t heading = member<uint16_t>(p);
        put(p, width, heading > 359 ? 511u : heading);
        break;
    }
    case AIS_FT_RANGE_FFF: {
        const float v = member<float>(p);
        // Held at the largest 12-bit number, as a greater step count would lose its upper bits in
        // put and read back as a small value.
        put(p, width, v >= 40.95f ? 0xFFFu : uint32_t(toSteps(v, row.scale)));
        break;
    }
    case AIS_FT_RANGE_3FF: {
        const float v = member<float>(p);
        put(p, width, v >= 1.023f ? 0x3FFu : uint32_t(toSteps(v, row.scale)));
        break;
    }
    case AIS_FT_TEXT: {
        // Packs the full fixed length without stopping at a terminator. Zero bytes pack as 0,
        // which decodes as '@', the padding TrimAisString removes. The record holds one byte more
        // than the characters, for the terminator.
        const int chars = width / 6;
        for (int i = 0; i < chars; ++i)
            put(p, 6, p.msg[p.msgPos + i] & 0x3Fu);
        p.msgPos += chars + 1;
        break;
    }
    case AIS_FT_TEXT_END:
    case AIS_FT_TEXT_END_ALT:
        packTextToEnd(p, row);
        break;
    case AIS_FT_BINARY_END:
        packBinary(p, row);
        break;
    case AIS_FT_SKIP:
        // The skipped bits stay zero from the clearing of the buffer; a width under 8 skips no
        // record bytes.
        p.bitPos += width;
        p.msgPos += width / 8;
        break;
    case AIS_FT_BYTE_PAD:
        // Rounds up to a whole byte: 41 becomes 48, and 48 stays 48.
        p.bitPos = (p.bitPos + 7) / 8 * 8;
        p.msgPos += 1;
        break;
    case AIS_FT_ROUTE_POINTS:
        return packRoutePoints(p, row);
    case AIS_FT_AREA_POINTS:
        packAreaPoints(p);
        break;
    default:
        break;
    }
    return true;
}

uint16_t kept(int bits, int room)
{
    if (bits < 0)
        return 0;
    return uint16_t(bits > room * 8 ? room * 8 : bits);
}

// Length of the to-end binary field in bits, limited to its room. Messages 6 and 8 store a byte
// count, 25 and 26 a bit count, so only the first two are multiplied by 8.
int binaryBitsOf(const UN_AIS_MESSAGE& m)
{
    switch (m.msgId) {
    case 6:
        return kept(m.msg06.byteCount * 8, AIS_ROOM_MSG06_BINARY);
    case 8:
        return kept(m.msg08.byteCount * 8, AIS_ROOM_MSG08_BINARY);
    case 25:
        return m.msg25A.destIndicator ? kept(m.msg25A.bitCount, AIS_ROOM_MSG25A_BINARY)
                                      : kept(m.msg25B.bitCount, AIS_ROOM_MSG25B_BINARY);
    case 26:
        return m.msg26A.destIndicator ? kept(m.msg26A.bitCount, AIS_ROOM_MSG26A_BINARY)
                                      : kept(m.msg26B.bitCount, AIS_ROOM_MSG26B_BINARY);
    default:
        return 0;
    }
}

} // namespace

int AisPackRateOfTurn(float rot)
{
    if (std::isnan(rot) || rot >= 9999.0f)
        return 128;
    if (rot >= 1001.0f)
        return 127;
    if (rot <= -1001.0f)
        return -127;
    // For 10 degrees per minute the product is 14.97, giving 15. For 720 it rounds to 127 and is
    // held at 126, because 127 is the code for 1001 and more.
    long raw = std::lround(4.733 * std::sqrt(std::fabs(double(rot))));
    if (raw > 126)
        raw = 126;
    return rot < 0 ? -int(raw) : int(raw);
}

int AisMsgCodec_PackBits(unsigned char* bits, unsigned short* bitCount, const unsigned char* msg,
                         const AIS_message_formatter* fmt, int binaryBits)
{
    if (!bits || !msg || !fmt || !fmt->field)
        return 0;
    Pack p{bits, I62_AIS_RAW_BYTES, msg, 0, 0, binaryBits};
    for (uint64_t i = 0; i < fmt->rows; ++i) {
        // A layout whose members run past a decoded record is refused before they are read.
        if (p.msgPos + AisMsgFieldMemberSize(fmt->field[i]) > int(sizeof(UN_AIS_MESSAGE)))
            return 0;
        if (!packRow(p, fmt->field[i]))
            return 0;
    }
    // Checked only after the walk, so on this failure the buffer has already been written, while
    // bitCount is left unchanged.
    if (p.bitPos > I62_AIS_RAW_BYTES * 8)
        return 0;
    if (bitCount)
        *bitCount = static_cast<unsigned short>(p.bitPos);
    return 1;
}

int AisMsgCodec_Pack(unsigned char* bits, unsigned short* bitCount, unsigned char* msg,
                     const AIS_message_formatter* fmt, int binaryBytes)
{
    return AisMsgCodec_PackBits(bits, bitCount, msg, fmt, binaryBytes * 8);
}

int AisMsg_GetFormat_ByData(UN_AIS_MESSAGE* msg, AIS_message_formatter* fmt)
{
    if (!msg || !fmt)
        return 1;
    const int id = msg->msgId;
    if (id < 1 || id > 26)
        return 1;
    const AIS_message_formatter* base;
    switch (id) {
    case 24:
        if (msg->msg24A.partNumber > 1)
            return 1;
        base = AisMsgFmt[msg->msg24A.partNumber == 1 ? AIS_FMT_24B : AIS_FMT_24A];
        break;
    case 25:
        base = AisMsgFmt[msg->msg25A.destIndicator ? AIS_FMT_25A : AIS_FMT_25B];
        break;
    case 26:
        base = AisMsgFmt[msg->msg26A.destIndicator ? AIS_FMT_26A : AIS_FMT_26B];
        break;
    default:
        base = AisMsgFmt[id - 1];
    }
    *fmt = *base;
    // Rows are cut in the caller's copy, so the shared layout table keeps its full count.
    switch (id) {
    case 7:
    case 13:
        // Four header rows plus two for each pair: two pairs give 8 rows. A count of 5 or more
        // keeps the whole layout.
        if (msg->msg07.pairsUsed < 5)
            fmt->rows = 4 + 2u * msg->msg07.pairsUsed;
        break;
    case 15:
        if (msg->msg15.msgId21 == 0)
            fmt->rows = msg->msg15.msgId12 != 0 ? 11 : 8;
        break;
    case 16:
        if (msg->msg16.destBMmsi == 0)
            fmt->rows = 7;
        break;
    case 20:
        // The last block with a non-zero offset decides the length, at four rows a block; an empty
        // block before it is still sent.
        if (msg->msg20.block[3].offset == 0)
            fmt->rows = msg->msg20.block[2].offset ? 16 : msg->msg20.block[1].offset ? 12 : 8;
        break;
    default:
        break;
    }
    return 0;
}

bool AisMessagePack(AIS_raw_message* raw, UN_AIS_MESSAGE* msg)
{
    if (!raw || !msg)
        return false;
    AIS_message_formatter fmt{};
    if (AisMsg_GetFormat_ByData(msg, &fmt) != 0)
        return false;
    // Must come before packing, since put can set bits but not clear them.
    std::memset(raw, 0, sizeof(*raw));
    unsigned short bitCount = 0;
    if (AisMsgCodec_PackBits(raw->bits, &bitCount, msg->bytes, &fmt, binaryBitsOf(*msg)) != 1)
        return false;
    // Sent short, message 16 keeps its 4 spare bits (96 bits in all) and message 20 its
    // spare bits up to a whole byte (72, 104, 136 bits), as the decoder expects them.
    if (msg->msgId == 16 && msg->msg16.destBMmsi == 0)
        bitCount = static_cast<unsigned short>(bitCount + 4);
    if (msg->msgId == 20)
        bitCount = static_cast<unsigned short>((bitCount + 7) / 8 * 8);
    if (msg->msgId == 22 && msg->msg22.addressed == 1) {
        // The layout walk has already filled this part of the message, so the addressed form
        // overwrites it with AisMsgInsertPut, which also clears bits. Each 30-bit MMSI is followed
        // by 5 zero bits, and the message length does not change.
        AisMsgInsertPut(raw->bits, 69, 30, msg->msg22.dest1Mmsi);
        AisMsgInsertPut(raw->bits, 99, 5, 0);
        AisMsgInsertPut(raw->bits, 104, 30, msg->msg22.dest2Mmsi);
        AisMsgInsertPut(raw->bits, 134, 5, 0);
    }
    raw->bitCount = bitCount;
    return true;
}

unsigned int AisMsgCodec_PosPack(unsigned short degrees, char minutes, short tenThousandths,
                                 char hemisphere, char bits)
{
    const uint32_t value = uint32_t(degrees) * 600000u + uint32_t(uint8_t(minutes)) * 10000u +
                           uint32_t(uint16_t(tenThousandths));
    // In 27 bits, 33 degrees 30.5 minutes south is 20105000, sent as 134217728 - 20105000 =
    // 114112728. With bits outside 1 to 31 the plain magnitude is returned.
    if ((hemisphere == 'S' || hemisphere == 'W') && bits > 0 && bits < 32)
        return (1u << bits) - value;
    return value;
}

int AisMsgCodec_PosUnpack(int value, unsigned char* degrees, unsigned char* minutes,
                          unsigned short* tenThousandths, char bits)
{
    if (bits <= 0 || bits >= 32)
        return 1;
    uint32_t v = uint32_t(value) & ((1u << bits) - 1u);
    const bool negative = v & (1u << (bits - 1));
    // Undoes the two's complement before splitting: 114112728 in 27 bits becomes 20105000, which
    // gives 33 degrees, 30 minutes and 5000 ten-thousandths, with -1 returned.
    if (negative)
        v = (1u << bits) - v;
    if (degrees)
        *degrees = uint8_t(v / 600000u);
    if (minutes)
        *minutes = uint8_t(v % 600000u / 10000u);
    if (tenThousandths)
        *tenThousandths = uint16_t(v % 10000u);
    return negative ? -1 : 1;
}

void PackLongData(unsigned char* address, uint32_t value)
{
    if (address)
        std::memcpy(address, &value, sizeof(value));
}

void PackWordData(unsigned char* address, uint16_t value)
{
    if (address)
        std::memcpy(address, &value, sizeof(value));
}

void PackFloatData(unsigned char* address, float value)
{
    if (address)
        std::memcpy(address, &value, sizeof(value));
}

float UnpackFloatData(const unsigned char* address)
{
    float value = 0.0f;
    if (address)
        std::memcpy(&value, address, sizeof(value));
    return value;
}

// Applies no scale: 0xFB in 8 bits gives -5.0.
float AisRestoreFloatData(unsigned long value, int bits)
{
    return float(AisBitsSignExtend(uint32_t(value), bits));
}

long AisStoreFloatData(float value)
{
    // A float beyond the range of long (or not a number) has no truncation; converting it
    // would be undefined, so it is held at the nearest end (0 for not a number).
    if (std::isnan(value))
        return 0;
    // As a float, the maximum of a 64-bit long rounds up to 2^63, which long cannot hold, so the
    // comparison must include equality.
    if (value >= float(std::numeric_limits<long>::max()))
        return std::numeric_limits<long>::max();
    if (value <= float(std::numeric_limits<long>::min()))
        return std::numeric_limits<long>::min();
    return long(value);
}

void Swap_byte(char* a, char* b)
{
    if (!a || !b)
        return;
    const char t = *a;
    *a = *b;
    *b = t;
}
