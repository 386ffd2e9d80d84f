#include "sentence/EncapRecords.h"
#include "sentence/FieldReaders.h"

#include <cstring>

namespace {

// Packs up to four six-bit values, the first in the top bits, into the bit buffer.
void putSixBits(AIS_raw_message* raw, size_t bitOffset, int value)
{
    for (int bit = 5; bit >= 0; --bit, ++bitOffset) {
        if (value & (1 << bit))
            raw->bits[bitOffset / 8] |= static_cast<uint8_t>(0x80u >> (bitOffset % 8));
    }
}

int takeSixBits(const AIS_raw_message* raw, size_t bitOffset)
{
    int value = 0;
    for (int bit = 0; bit < 6; ++bit, ++bitOffset) {
        value <<= 1;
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
    memset(raw, 0, sizeof(*raw));
    const size_t length = strnlen(message->payload, sizeof(message->payload));
    // 175 characters give 1050 bits, well inside the 1360 of the raw record.
    if (length > static_cast<size_t>(I62_ENCAP_PAYLOAD_MAX))
        return false;
    const int fill = static_cast<int8_t>(message->fillBits);
    const long bitCount = static_cast<long>(length) * 6 - fill;
    raw->bitCount = static_cast<uint16_t>(bitCount < 0 ? 0 : bitCount);
    for (size_t i = 0; i < length; ++i) {
        const int value = I62_ConvAscii2Six(static_cast<unsigned char>(message->payload[i]));
        if (value < 0)
            return false;
        putSixBits(raw, i * 6, value);
    }
    return true;
}

bool I62_EncapSentenceEncode(Encapsulation_Sentence_Structure* message, AIS_raw_message* raw)
{
    if (!message || !raw)
        return false;
    const size_t bitCount = raw->bitCount;
    if (bitCount > static_cast<size_t>(I62_ENCAP_PAYLOAD_MAX) * 6)
        return false;
    message->fillBits = static_cast<uint8_t>((6 - bitCount % 6) % 6);
    memset(message->payload, 0, sizeof(message->payload));
    const size_t characters = (bitCount + 5) / 6;
    for (size_t i = 0; i < characters; ++i) {
        int value = takeSixBits(raw, i * 6);
        // Bits beyond the message are taken as 0.
        const size_t used = bitCount - i * 6;
        if (used < 6)
            value &= ~((1 << (6 - used)) - 1);
        message->payload[i] = static_cast<char>(I62_ConvSix2Ascii(static_cast<unsigned char>(value)));
    }
    return true;
}
