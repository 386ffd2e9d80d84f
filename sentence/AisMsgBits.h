// Reading and writing bit fields of an AIS message, most significant bit first.
#pragma once

#include <cstdint>
#include <cstring>

// The unsigned value of `width` bits (1 to 32) starting at `bitPos`; 0 for a null buffer.
// Reads only the bytes the field covers.
unsigned int AisMsgCodec_FieldPick(unsigned char* bits, short bitPos, short width);

// ORs the low `width` bits (1 to 32) of `value` into the buffer at `bitPos`.
void AisMsgCodec_FieldPut(unsigned char* bits, short bitPos, short width, unsigned int value);

// Writes the low `width` bits of `value` at `bitPos`, keeping the other bits of the bytes it
// touches.
void AisMsgInsertPut(unsigned char* bits, unsigned short bitPos, unsigned short width,
                     unsigned int value);

// Bounded forms: bytes at or beyond `byteLength` read as zero and are never written.
uint32_t AisBitsPick(const uint8_t* bits, int byteLength, int bitPos, int width);
void AisBitsPut(uint8_t* bits, int byteLength, int bitPos, int width, uint32_t value);

// Sign-extends the low `width` bits of `value`.
inline int32_t AisBitsSignExtend(uint32_t value, int width)
{
    if (width <= 0 || width >= 32)
        return static_cast<int32_t>(value);
    value &= (1u << width) - 1u;
    if (value & (1u << (width - 1)))
        return static_cast<int32_t>(static_cast<int64_t>(value) - (int64_t(1) << width));
    return static_cast<int32_t>(value);
}

// The 64 bits from `bitPos` on, read as one big-endian load: bit `bitPos` becomes the top
// bit, and at least the top 57 bits are message bits. The caller guarantees eight readable
// bytes from bitPos / 8 on.
inline uint64_t AisBitsWindowAt(const uint8_t* bits, unsigned bitPos)
{
    uint64_t window;
    std::memcpy(&window, bits + (bitPos >> 3), sizeof(window));
#if defined(__BYTE_ORDER__) && __BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__
    window = __builtin_bswap64(window);
#endif
    return window << (bitPos & 7u);
}

// The unsigned value of `width` bits (1 to 32) at `bitPos`, by one window (see above).
inline uint32_t AisBitsPickWindow(const uint8_t* bits, unsigned bitPos, unsigned width)
{
    return static_cast<uint32_t>(AisBitsWindowAt(bits, bitPos) >> (64u - width));
}
