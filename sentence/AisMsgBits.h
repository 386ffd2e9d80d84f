// Reading and writing bit fields of an AIS message, most significant bit first.
#pragma once

#include <cstdint>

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
int32_t AisBitsSignExtend(uint32_t value, int width);
