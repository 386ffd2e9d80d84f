#include "sentence/AisMsgBits.h"

#include <climits>

namespace {

uint32_t maskOf(int width)
{
    return width >= 32 ? 0xFFFFFFFFu : ((1u << width) - 1u);
}

// Gathers only the (at most five) bytes that hold the field into a 40-bit window; bytes at or
// beyond `byteLength` read as zero.
uint32_t pickCoveredBytes(const uint8_t* bits, int byteLength, int bitPos, int width)
{
    const int first = bitPos / 8;
    const int last = (bitPos + width - 1) / 8;
    uint64_t window = 0;
    for (int i = first; i <= last; ++i)
        window = (window << 8) | (i < byteLength ? bits[i] : 0u);
    const int trailing = (last + 1) * 8 - (bitPos + width);
    return static_cast<uint32_t>(window >> trailing) & maskOf(width);
}

} // namespace

uint32_t AisBitsPick(const uint8_t* bits, int byteLength, int bitPos, int width)
{
    if (!bits || width <= 0 || width > 32 || bitPos < 0)
        return 0;
    // One unaligned load while eight bytes lie inside the buffer; the tail byte by byte.
    if (byteLength >= 8 && bitPos / 8 <= byteLength - 8)
        return AisBitsPickWindow(bits, static_cast<unsigned>(bitPos), static_cast<unsigned>(width));
    return pickCoveredBytes(bits, byteLength, bitPos, width);
}

void AisBitsPut(uint8_t* bits, int byteLength, int bitPos, int width, uint32_t value)
{
    if (!bits || width <= 0 || width > 32 || bitPos < 0)
        return;
    value &= maskOf(width);
    for (int i = 0; i < width; ++i) {
        const int pos = bitPos + i;
        if (pos / 8 >= byteLength)
            return;
        if (value & (1u << (width - 1 - i)))
            bits[pos / 8] |= static_cast<uint8_t>(0x80u >> (pos % 8));
    }
}

// The buffer's length is the caller's to know; these read and write only the bytes the
// field covers.
unsigned int AisMsgCodec_FieldPick(unsigned char* bits, short bitPos, short width)
{
    if (!bits || width <= 0 || width > 32 || bitPos < 0)
        return 0;
    return pickCoveredBytes(bits, INT_MAX, bitPos, width);
}

void AisMsgCodec_FieldPut(unsigned char* bits, short bitPos, short width, unsigned int value)
{
    AisBitsPut(bits, INT_MAX, bitPos, width, value);
}

void AisMsgInsertPut(unsigned char* bits, unsigned short bitPos, unsigned short width,
                     unsigned int value)
{
    if (!bits || width == 0 || width > 32)
        return;
    for (int i = 0; i < width; ++i) {
        const int pos = bitPos + i;
        const uint8_t bit = static_cast<uint8_t>(0x80u >> (pos % 8));
        if (value & (1u << (width - 1 - i)))
            bits[pos / 8] |= bit;
        else
            bits[pos / 8] &= static_cast<uint8_t>(~bit);
    }
}
