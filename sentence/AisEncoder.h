// Packing decoded-form AIS messages back into message bits with the layout tables of the
// decoder, and the small value helpers of the transmit side.
#pragma once

#include <cstdint>

#include "sentence/AisMsgFormats.h"
#include "sentence/AisMsgRecords.h"

struct AIS_raw_message;

// Packs `msg` into `raw` (cleared first). False when the message has no layout.
bool AisMessagePack(AIS_raw_message* raw, UN_AIS_MESSAGE* msg);

// 0 and the layout `msg` is sent with (rows cut for messages sent shorter), or 1.
int AisMsg_GetFormat_ByData(UN_AIS_MESSAGE* msg, AIS_message_formatter* fmt);

// Writes the members of `msg` by the rows of `fmt` into `bits` (which must hold 170 bytes)
// and the total in `bitCount`; a binary field takes `binaryBytes` bytes. Returns 1 when
// packed, 0 when an argument is missing or a point list exceeds its room.
int AisMsgCodec_Pack(unsigned char* bits, unsigned short* bitCount, unsigned char* msg,
                     const AIS_message_formatter* fmt, int binaryBytes);
// The same with the binary field given in bits.
int AisMsgCodec_PackBits(unsigned char* bits, unsigned short* bitCount, const unsigned char* msg,
                         const AIS_message_formatter* fmt, int binaryBits);

// Raw rate of turn for degrees per minute: sign x round(4.733 x sqrt(|rot|)) within +-126;
// 9999 (not available) gives 128, 1001 and more 127, -1001 and less -127.
int AisPackRateOfTurn(float rot);

// degrees x 600000 + minutes x 10000 + ten-thousandths; south and west as the two's
// complement in `bits` bits.
unsigned int AisMsgCodec_PosPack(unsigned short degrees, char minutes, short tenThousandths,
                                 char hemisphere, char bits);
// The reverse; -1 when the sign bit is set (south or west), else 1.
int AisMsgCodec_PosUnpack(int value, unsigned char* degrees, unsigned char* minutes,
                          unsigned short* tenThousandths, char bits);

void PackLongData(unsigned char* address, uint32_t value);
void PackWordData(unsigned char* address, uint16_t value);
void PackFloatData(unsigned char* address, float value);
float UnpackFloatData(const unsigned char* address);
// `value` of `bits` bits, sign-extended, as a float.
float AisRestoreFloatData(unsigned long value, int bits);
// The float truncated to an integer; beyond the range of long it is held at the nearest end,
// and not a number gives 0.
long AisStoreFloatData(float value);
void Swap_byte(char* a, char* b);
