#include "sentence/AisMsgCodec.h"
#include "sentence/ZeroFill.h"

#include <cmath>
#include <cstring>
#include <utility>
#include <vector>

#include "sentence/AisMsgBits.h"
#include "sentence/AisMsgLayouts.h"
#include "sentence/EncapRecords.h"

namespace {

char sixBitChar(uint32_t v)
{
    return static_cast<char>(v < 32 ? v + 64 : v);
}

// Decimal scales are stored as floats (0.1f, 0.0001f); dividing by their exact reciprocal
// keeps the sentinels exact (181, 91, 102.3, 360). The layouts' two decimal scales skip the
// rounding call.
double applyScale(double value, float scale)
{
    if (scale == 0.1f)
        return value / 10.0;
    if (scale == 0.0001f)
        return value / 10000.0;
    if (scale > 0.0f && scale < 1.0f)
        return value / std::round(1.0 / scale);
    return value * scale;
}

float decodeRot(uint32_t raw)
{
    if (raw == 127)
        return 1001.0f;
    if (raw == 128)
        return 9999.0f;
    if (raw == 129)
        return -1001.0f;
    const double r = AisBitsSignExtend(raw, 8) / 4.733;
    return static_cast<float>(raw & 0x80 ? -(r * r) : r * r);
}

// A zero-padded copy of the message, so that every field inside it is read by one load.
constexpr int kPaddedBytes = AIS_RAW_MAX_BITS / 8 + 8;

// Every step of the walk is inlined into the row loop, so the walk's address is never taken:
// it stays in registers, and the stores of the members (through a byte pointer, which may
// alias anything whose address escaped) do not force it back to memory after each field.
struct Walk {
    const uint8_t* bits;
    int byteLength;
    // Bytes of `bits` that may be read by a whole 64-bit window (the padding included).
    int windowBytes;
    int bitCount;
    uint8_t* out;
    int outRoom;
    int bitPos;
    int outPos;
    int binaryBytes;
};

template <typename T>
[[gnu::always_inline]] inline bool put(Walk& w, T value)
{
    if (w.outPos + static_cast<int>(sizeof(T)) > w.outRoom)
        return false;
    std::memcpy(w.out + w.outPos, &value, sizeof(T));
    w.outPos += static_cast<int>(sizeof(T));
    return true;
}

[[gnu::always_inline]] inline bool windowFits(const Walk& w, unsigned pos)
{
    return (pos >> 3) + 8u <= static_cast<unsigned>(w.windowBytes);
}

[[gnu::always_inline]] inline uint32_t pick(const Walk& w, int pos, int width)
{
    const unsigned upos = static_cast<unsigned>(pos);
    const unsigned uwidth = static_cast<unsigned>(width) - 1u;
    if (uwidth < 32u && windowFits(w, upos))
        return AisBitsPickWindow(w.bits, upos, uwidth + 1u);
    return AisBitsPick(w.bits, w.byteLength, pos, width);
}

// `chars` six-bit characters from `pos` on into `to`: up to eight from each 64-bit window (at
// least 57 of its bits lie after its start); one by one where no window fits.
[[gnu::always_inline]] inline void decodeSixBitText(const Walk& w, int pos, int chars, uint8_t* to)
{
    int i = 0;
    while (i < chars) {
        const unsigned at = static_cast<unsigned>(pos + 6 * i);
        if (pos < 0 || !windowFits(w, at))
            break;
        const uint64_t window = AisBitsWindowAt(w.bits, at);
        const int n = chars - i < 8 ? chars - i : 8;
        for (int k = 0; k < n; ++k)
            to[i + k] = static_cast<uint8_t>(sixBitChar(static_cast<uint32_t>(window >> (58 - 6 * k)) & 0x3Fu));
        i += n;
    }
    for (; i < chars; ++i)
        to[i] = static_cast<uint8_t>(sixBitChar(pick(w, pos + 6 * i, 6)));
}

// End of the data a to-end row may take: the message end less the bits the row keeps back.
[[gnu::always_inline]] inline int endOfRest(const Walk& w, const AIS_message_field& row)
{
    return row.width < 0 ? w.bitCount + row.width : w.bitCount;
}

[[gnu::always_inline]] inline bool decodeTextToEnd(Walk& w, const AIS_message_field& row)
{
    const int bitsLeft = endOfRest(w, row) - w.bitPos;
    const int chars = bitsLeft > 0 ? bitsLeft / 6 : 0;
    // With a room the text is cut to it and keeps a terminator; without, it takes its length.
    const int room = row.scale > 1.0f ? static_cast<int>(row.scale) : chars;
    const int kept = row.scale > 1.0f ? (chars < room - 1 ? chars : room - 1) : chars;
    if (w.outPos + room > w.outRoom)
        return false;
    decodeSixBitText(w, w.bitPos, kept, w.out + w.outPos);
    w.outPos += room;
    w.bitPos += chars * 6;
    return true;
}

[[gnu::always_inline]] inline bool decodeBinaryToEnd(Walk& w, const AIS_message_field& row)
{
    int bitsLeft = endOfRest(w, row) - w.bitPos;
    if (bitsLeft < 0)
        bitsLeft = 0;
    const int room = static_cast<int>(row.scale);
    if (room <= 0 || w.outPos + room > w.outRoom)
        return false;
    const int whole = bitsLeft / 8;
    const int kept = whole < room ? whole : room;
    for (int i = 0; i < kept; ++i)
        w.out[w.outPos + i] = static_cast<uint8_t>(pick(w, w.bitPos + 8 * i, 8));
    const int partial = bitsLeft % 8;
    if (partial && whole < room)
        w.out[w.outPos + whole] =
            static_cast<uint8_t>(pick(w, w.bitPos + 8 * whole, partial) << (8 - partial));
    w.binaryBytes = kept;
    w.outPos += room;
    w.bitPos += bitsLeft;
    return true;
}

[[gnu::always_inline]] inline bool decodeRoutePoints(Walk& w, const AIS_message_field& row)
{
    if (w.outPos + AIS_ROUTE_POINTS_ROOM > w.outRoom)
        return false;
    const int count = w.outPos > 0 ? w.out[w.outPos - 1] : 0;
    const int bitsLeft = w.bitCount - w.bitPos;
    // The count field can say up to 31; the standard allows 16, and the bits must be there.
    if (count > AIS_ROUTE_POINTS_MAX || count * 55 > bitsLeft)
        return false;
    const int base = w.outPos;
    for (int i = 0; i < count; ++i) {
        const double lon = applyScale(AisBitsSignExtend(pick(w, w.bitPos, 28), 28), row.scale) / 60.0;
        const double lat = applyScale(AisBitsSignExtend(pick(w, w.bitPos + 28, 27), 27), row.scale) / 60.0;
        put(w, static_cast<float>(lon));
        put(w, static_cast<float>(lat));
        w.bitPos += 55;
    }
    w.outPos = base + AIS_ROUTE_POINTS_ROOM;
    return true;
}

[[gnu::always_inline]] inline bool decodeAreaPoints(Walk& w)
{
    if (w.outPos + AIS_AREA_POINTS_ROOM > w.outRoom)
        return false;
    for (int i = 0; i < AIS_AREA_POINTS; ++i) {
        put(w, pick(w, w.bitPos, 10));
        put(w, pick(w, w.bitPos + 10, 10));
        w.bitPos += 20;
    }
    return true;
}

[[gnu::always_inline]] inline bool decodeRow(Walk& w, const AIS_message_field& row)
{
    const int width = row.width;
    switch (row.type) {
    case AIS_FT_U8:
    case AIS_FT_TIME_STAMP:
        if (!put(w, static_cast<uint8_t>(pick(w, w.bitPos, width))))
            return false;
        break;
    case AIS_FT_U16:
    case AIS_FT_U16_ALT:
        if (!put(w, static_cast<uint16_t>(pick(w, w.bitPos, width))))
            return false;
        break;
    case AIS_FT_HEADING: {
        const uint32_t v = pick(w, w.bitPos, width);
        if (!put(w, static_cast<uint16_t>(v >= 360 ? 511 : v)))
            return false;
        break;
    }
    case AIS_FT_U32:
    case AIS_FT_MMSI:
    case AIS_FT_COMM_STATE:
    case AIS_FT_DIMENSIONS:
    case AIS_FT_ETA:
        if (!put(w, pick(w, w.bitPos, width)))
            return false;
        break;
    case AIS_FT_SIGNED:
        if (!put(w, static_cast<float>(applyScale(AisBitsSignExtend(pick(w, w.bitPos, width), width), row.scale))))
            return false;
        break;
    case AIS_FT_SCALED:
    case AIS_FT_COG:
        if (!put(w, static_cast<float>(applyScale(pick(w, w.bitPos, width), row.scale))))
            return false;
        break;
    case AIS_FT_ROT:
        if (!put(w, decodeRot(pick(w, w.bitPos, width))))
            return false;
        break;
    case AIS_FT_LONGITUDE:
    case AIS_FT_LATITUDE:
    case AIS_FT_APP_LONGITUDE:
    case AIS_FT_APP_LATITUDE: {
        const double deg = applyScale(AisBitsSignExtend(pick(w, w.bitPos, width), width), row.scale) / 60.0;
        if (!put(w, static_cast<float>(deg)))
            return false;
        break;
    }
    case AIS_FT_TEXT: {
        const int chars = width / 6;
        if (w.outPos + chars + 1 > w.outRoom)
            return false;
        decodeSixBitText(w, w.bitPos, chars, w.out + w.outPos);
        w.out[w.outPos + chars] = 0;
        w.outPos += chars + 1;
        break;
    }
    case AIS_FT_TEXT_END:
    case AIS_FT_TEXT_END_ALT:
        return decodeTextToEnd(w, row);
    case AIS_FT_BINARY_END:
        return decodeBinaryToEnd(w, row);
    case AIS_FT_SKIP:
        w.outPos += width / 8;
        if (w.outPos > w.outRoom)
            return false;
        break;
    case AIS_FT_BYTE_PAD:
        w.bitPos = (w.bitPos + 7) / 8 * 8;
        w.outPos += 1;
        return w.outPos <= w.outRoom;
    case AIS_FT_ROUTE_POINTS:
        return decodeRoutePoints(w, row);
    case AIS_FT_AREA_POINTS:
        return decodeAreaPoints(w);
    default:
        // Codes without a decoding take no bits.
        return true;
    }
    w.bitPos += width;
    return true;
}

// The rows of one layout expanded at compile time: each row's decoding is chosen while
// compiling, so a common message costs no walk over its table. The same row code runs, so
// the record is the one the table walk gives. Only for messages that hold every row.
template <const auto& Rows, std::size_t... I>
[[gnu::always_inline]] inline bool decodeUnrolled(Walk& w, std::index_sequence<I...>)
{
    return (decodeRow(w, Rows[I]) && ...);
}

template <const auto& Rows>
bool decodeWholeLayout(const unsigned char* bits, int bitCount, UN_AIS_MESSAGE* out)
{
    constexpr int kBits = AisLayout::bitsOf(Rows);
    static_assert(kBits <= AIS_RAW_MAX_BITS, "a layout fits the raw record");
    constexpr int kBytes = (kBits + 7) / 8;
    uint8_t copy[kBytes + 8];
    std::memcpy(copy, bits, kBytes);
    std::memset(copy + kBytes, 0, 8);
    if (bitCount < kBytes * 8 && bitCount % 8)
        copy[kBytes - 1] &= static_cast<uint8_t>(0xFFu << (8 - bitCount % 8));
    Walk w{copy, kBytes, kBytes + 8, bitCount, out->bytes, static_cast<int>(sizeof(*out)), 0, 0, 0};
    constexpr std::size_t kRows = sizeof(Rows) / sizeof(Rows[0]);
    return decodeUnrolled<Rows>(w, std::make_index_sequence<kRows>());
}

// The unrolled decoder of a layout, or null.
using WholeLayoutDecoder = bool (*)(const unsigned char*, int, UN_AIS_MESSAGE*);
WholeLayoutDecoder wholeLayoutDecoder(int index, int bitCount)
{
    switch (index) {
    case 0:
    case 1:
    case 2:
        return bitCount >= AisLayout::bitsOf(AisLayout::Rows01) ? &decodeWholeLayout<AisLayout::Rows01> : nullptr;
    case 17:
        return bitCount >= AisLayout::bitsOf(AisLayout::Rows18) ? &decodeWholeLayout<AisLayout::Rows18> : nullptr;
    case 18:
        return bitCount >= AisLayout::bitsOf(AisLayout::Rows19) ? &decodeWholeLayout<AisLayout::Rows19> : nullptr;
    case 4:
        return bitCount >= AisLayout::bitsOf(AisLayout::Rows05) ? &decodeWholeLayout<AisLayout::Rows05> : nullptr;
    case AIS_FMT_24A:
        return bitCount >= AisLayout::bitsOf(AisLayout::Rows24A) ? &decodeWholeLayout<AisLayout::Rows24A> : nullptr;
    case AIS_FMT_24B:
        return bitCount >= AisLayout::bitsOf(AisLayout::Rows24B) ? &decodeWholeLayout<AisLayout::Rows24B> : nullptr;
    default:
        return nullptr;
    }
}

} // namespace

int AisMsgCodec_GetMsgId(unsigned char* bits)
{
    return bits ? static_cast<int>(bits[0] >> 2) : 0;
}

int AisMsgCodec_CheckMsgId(int id)
{
    return id >= 1 && id <= 27 ? 0 : 1;
}

unsigned short AisMsgCodec_GetAppIdentifier(const unsigned char* p)
{
    return p ? static_cast<unsigned short>((p[0] << 8) | p[1]) : 0;
}

unsigned short AisMsgCodec_GetDAC(unsigned short appId)
{
    return static_cast<unsigned short>(appId / 64);
}

unsigned short AisMsgCodec_GetFI(unsigned short appId)
{
    return static_cast<unsigned short>(appId % 64);
}

int AisMsgFormatIndex(const unsigned char* bits)
{
    if (!bits)
        return -1;
    const int id = bits[0] >> 2;
    if (AisMsgCodec_CheckMsgId(id) != 0 || id == 27)
        return -1;
    if (id == 24)
        return AisBitsPick(bits, 170, 38, 2) == 1 ? AIS_FMT_24B : AIS_FMT_24A;
    if (id == 25)
        return AisBitsPick(bits, 170, 38, 1) ? AIS_FMT_25A : AIS_FMT_25B;
    if (id == 26)
        return AisBitsPick(bits, 170, 38, 1) ? AIS_FMT_26A : AIS_FMT_26B;
    return id - 1;
}

int AisMsg_GetFormat_ByMsg(unsigned char* bits, const AIS_message_formatter** fmt)
{
    const int index = AisMsgFormatIndex(bits);
    if (index < 0)
        return 1;
    if (fmt)
        *fmt = AisMsgFmt[index];
    return 0;
}

int AisMsgCodec_UnpackRows(const unsigned char* bits, int bitCount, unsigned char* out,
                           int outRoom, const AIS_message_formatter* fmt, int* byteCount)
{
    if (!bits || !out || !fmt || !fmt->field || bitCount <= 1 || outRoom <= 0)
        return 2;
    const int byteLength = (bitCount + 7) / 8;
    // The walk reads a zero-padded copy. The fill bits after the message read 0 like the bytes
    // after it: a field cut short (the radio status of a short position report) gets zero
    // bits, not the armour's fill. Only a message longer than the raw record (never one from
    // the receive path) needs a copy on the heap.
    uint8_t padded[kPaddedBytes];
    std::vector<uint8_t> longCopy;
    uint8_t* copy = padded;
    if (byteLength + 8 > kPaddedBytes) {
        longCopy.resize(static_cast<size_t>(byteLength) + 8);
        copy = longCopy.data();
    }
    std::memcpy(copy, bits, static_cast<size_t>(byteLength));
    std::memset(copy + byteLength, 0, 8);
    if (bitCount % 8)
        copy[byteLength - 1] &= static_cast<uint8_t>(0xFFu << (8 - bitCount % 8));
    Walk w{copy, byteLength, byteLength + 8, bitCount, out, outRoom, 0, 0, 0};
    const uint64_t rows = fmt->rows;
    const AIS_message_field* const field = fmt->field;
    for (uint64_t i = 0; i < rows && w.bitPos < bitCount; ++i) {
        if (!decodeRow(w, field[i]))
            return 2;
    }
    if (byteCount)
        *byteCount = w.binaryBytes;
    return 1;
}

int AisMsgCodec_Unpack(unsigned char* bits, short bitCount, unsigned char* out,
                       const AIS_message_formatter* fmt, int* byteCount)
{
    return AisMsgCodec_UnpackRows(bits, bitCount, out, sizeof(UN_AIS_MESSAGE), fmt, byteCount);
}

namespace {

uint16_t binaryBitsKept(int bitCount, int start, int keptBack, int room)
{
    int bits = bitCount - start - keptBack;
    if (bits < 0)
        bits = 0;
    if (bits > room * 8)
        bits = room * 8;
    return static_cast<uint16_t>(bits);
}

} // namespace

bool AisMsgDecodeBits(const unsigned char* bits, int bitCount, UN_AIS_MESSAGE* out)
{
    // The layout is chosen by bits up to bit 39, and no layout is shorter than 40 bits, so
    // a shorter message is refused before those bits are read.
    if (!bits || !out || bitCount < 40 || bitCount > AIS_RAW_MAX_BITS)
        return false;
    const int index = AisMsgFormatIndex(bits);
    if (index < 0 || bitCount < AisMsgMinBits[index])
        return false;
    I62_ZeroFill(out, sizeof(*out));
    // Position reports and static data of class A and B, most of the traffic, take no
    // post-processing below.
    if (const WholeLayoutDecoder decode = wholeLayoutDecoder(index, bitCount))
        return decode(bits, bitCount, out);
    int byteCount = 0;
    if (AisMsgCodec_UnpackRows(bits, bitCount, out->bytes, sizeof(*out), AisMsgFmt[index], &byteCount) != 1)
        return false;
    switch (out->msgId) {
    case 6:
        out->msg06.byteCount = static_cast<uint16_t>(byteCount);
        break;
    case 8:
        out->msg08.byteCount = static_cast<uint16_t>(byteCount);
        break;
    case 7:
    case 13: {
        // Pairs of destination and sequence number present (32 bits each after the header).
        const int pairs = (bitCount - 40) / 32;
        out->msg07.pairsUsed = static_cast<uint8_t>(pairs < 0 ? 0 : pairs > 4 ? 4 : pairs);
        break;
    }
    case 22:
        if (out->msg22.addressed == 1) {
            out->msg22.dest1Mmsi = AisBitsPick(bits, (bitCount + 7) / 8, 69, 30);
            out->msg22.dest2Mmsi = AisBitsPick(bits, (bitCount + 7) / 8, 104, 30);
        }
        break;
    case 25:
        if (index == AIS_FMT_25A)
            out->msg25A.bitCount = binaryBitsKept(bitCount, 70, 0, AIS_ROOM_MSG25A_BINARY);
        else
            out->msg25B.bitCount = binaryBitsKept(bitCount, 40, 0, AIS_ROOM_MSG25B_BINARY);
        break;
    case 26:
        if (index == AIS_FMT_26A)
            out->msg26A.bitCount = binaryBitsKept(bitCount, 70, 20, AIS_ROOM_MSG26A_BINARY);
        else
            out->msg26B.bitCount = binaryBitsKept(bitCount, 40, 20, AIS_ROOM_MSG26B_BINARY);
        break;
    default:
        break;
    }
    return true;
}

bool AisMessageUnpack(AIS_raw_message* raw, UN_AIS_MESSAGE* out)
{
    if (!raw || !out)
        return false;
    return AisMsgDecodeBits(raw->bits, raw->bitCount, out);
}

int TrimAisString(char* text)
{
    if (!text)
        return 0;
    int length = static_cast<int>(std::strlen(text));
    while (length > 0 && text[length - 1] == '@')
        text[--length] = 0;
    return length;
}

bool AisMessageIDCheck(int id)
{
    return id >= 1 && id <= 26;
}

void AisMsgCodec_Init()
{
}
