/*
 * Converts between the armoured payload text of an encapsulation sentence and the packed bits of a
 * raw AIS record, most significant bit first. Decoding looks characters up in a table built at
 * compile time and packs four of them into three bytes; a character outside the alphabet fails the
 * whole payload. Encoding reads six bits at a time from the record and derives the fill bits from
 * its bit count. Both refuse a null argument and a length beyond the payload limit.
 */
#include "sentence/EncapRecords.h"
#include "sentence/FieldReaders.h"
#include "sentence/ZeroFill.h"

#include <cstring>

namespace {

// Six-bit value of each armour character, -1 for the others.
struct SixBitTable {
    int8_t value[256];
};

constexpr SixBitTable makeSixBitTable()
{
    SixBitTable table{};
    for (int c = 0; c < 256; ++c) {
        // The alphabet has two runs: 0x30 to 0x57 give 0 to 39, and 0x60 to 0x77 go on with 40 to
        // 63.
        if (c >= 0x30 && c <= 0x57)
            table.value[c] = static_cast<int8_t>(c - 48);
        else if (c >= 0x60 && c <= 0x77)
            table.value[c] = static_cast<int8_t>(c - 56);
        else
            table.value[c] = -1;
    }
    return table;
}

constexpr SixBitTable kSixBit = makeSixBitTable();

inline int sixBitValue(unsigned char character)
{
    return kSixBit.value[character];
}

int takeSixBits(const AIS_raw_message* raw, size_t bitOffset)
{
    int value = 0;
    for (int bit = 0; bit < 6; ++bit, ++bitOffset) {
        value <<= 1;
        // A bit past the end of the array reads as 0 instead of being fetched.
        if (bitOffset / 8 < sizeof(raw->bits) && (raw->bits[bitOffset / 8] & (0x80u >> (bitOffset % 8))))
            value |= 1;
    }
    return value;
}

}  // namespace

bool I62_EncapSentenceDecode(Encapsulation_Sentence_Structure* message, AIS_raw_message* raw)
{
    if (!message || !raw)
        return false;
    // strnlen stops at the field size, so a payload without a terminator is not overrun.
    const size_t length = strnlen(message->payload, sizeof(message->payload));
    // 175 characters give 1050 bits, well inside the 1360 of the raw record. The bytes that
    // the payload does not reach are cleared here, the others are written below.
    const size_t written = (length * 6 + 7) / 8;
    if (length > static_cast<size_t>(I62_ENCAP_PAYLOAD_MAX)) {
        memset(raw, 0, sizeof(*raw));
        return false;
    }
    // Must follow the length check: a longer payload could make this unsigned subtraction wrap.
    I62_ZeroFill(raw->bits + written, sizeof(raw->bits) - written);
    raw->channel = 0;
    const int fill = static_cast<int8_t>(message->fillBits);
    const long bitCount = static_cast<long>(length) * 6 - fill;
    // An empty payload with 2 fill bits would give -2 and is stored as 0.
    raw->bitCount = static_cast<uint16_t>(bitCount < 0 ? 0 : bitCount);

    const unsigned char* text = reinterpret_cast<const unsigned char*>(message->payload);
    uint8_t* out = raw->bits;
    size_t i = 0;
    // Four characters make three bytes, the first character in the top six bits.
    for (; i + 4 <= length; i += 4, out += 3) {
        const int a = sixBitValue(text[i]), b = sixBitValue(text[i + 1]);
        const int c = sixBitValue(text[i + 2]), d = sixBitValue(text[i + 3]);
        // Valid values are 0 to 63, so the OR is negative only when one of the four is -1.
        if ((a | b | c | d) < 0) {
            memset(raw->bits, 0, sizeof(raw->bits));
            return false;
        }
        // Values 1, 2, 3, 4 make 0x0420C4, stored as 04 20 C4.
        const uint32_t group = (uint32_t(a) << 18) | (uint32_t(b) << 12) | (uint32_t(c) << 6) | uint32_t(d);
        out[0] = static_cast<uint8_t>(group >> 16);
        out[1] = static_cast<uint8_t>(group >> 8);
        out[2] = static_cast<uint8_t>(group);
    }
    // One to three characters left: packed the same way, the rest of the last byte 0.
    uint32_t group = 0;
    const size_t left = length - i;
    for (size_t k = 0; k < left; ++k) {
        const int value = sixBitValue(text[i + k]);
        if (value < 0) {
            memset(raw->bits, 0, sizeof(raw->bits));
            return false;
        }
        group |= uint32_t(value) << (18 - 6 * k);
    }
    // One, two or three characters left write as many bytes, which matches `written` above.
    for (size_t k = 0; k < (left * 6 + 7) / 8; ++k)
        out[k] = static_cast<uint8_t>(group >> (16 - 8 * k));
    return true;
}

bool I62_EncapSentenceEncode(Encapsulation_Sentence_Structure* message, AIS_raw_message* raw)
{
    if (!message || !raw)
        return false;
    const size_t bitCount = raw->bitCount;
    if (bitCount > static_cast<size_t>(I62_ENCAP_PAYLOAD_MAX) * 6)
        return false;
    // 8 bits need two characters, 12 bits, so 4 are fill; a multiple of 6 gives 0.
    message->fillBits = static_cast<uint8_t>((6 - bitCount % 6) % 6);
    memset(message->payload, 0, sizeof(message->payload));
    const size_t characters = (bitCount + 5) / 6;
    for (size_t i = 0; i < characters; ++i) {
        int value = takeSixBits(raw, i * 6);
        // Bits beyond the message are taken as 0.
        const size_t used = bitCount - i * 6;
        // With 8 bits the second character has 2 used bits, and the mask clears its low 4.
        if (used < 6)
            value &= ~((1 << (6 - used)) - 1);
        message->payload[i] = static_cast<char>(I62_ConvSix2Ascii(static_cast<unsigned char>(value)));
    }
    return true;
}
