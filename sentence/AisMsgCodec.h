// Table-driven decoder of the AIS messages 1 to 26: from message bits to UN_AIS_MESSAGE.
#pragma once

#include <cstdint>

#include "sentence/AisMsgFormats.h"
#include "sentence/AisMsgRecords.h"

struct AIS_raw_message;

// Largest message the raw buffer holds (170 bytes).
enum { AIS_RAW_MAX_BITS = 1360 };

// The first six bits (0 for a null buffer).
int AisMsgCodec_GetMsgId(unsigned char* bits);
// 0 for ids 1 to 27, else 1.
int AisMsgCodec_CheckMsgId(int id);
// The 16-bit application identifier (DAC times 64 plus FI) from two bytes, first byte high.
unsigned short AisMsgCodec_GetAppIdentifier(const unsigned char* p);
unsigned short AisMsgCodec_GetDAC(unsigned short appId);
unsigned short AisMsgCodec_GetFI(unsigned short appId);

// Index into AisMsgFmt of the layout that the bits carry, or -1 when there is none
// (ids 0 and 27 and above).
int AisMsgFormatIndex(const unsigned char* bits);

// 0 and the layout of the message, or 1 when the message has none.
int AisMsg_GetFormat_ByMsg(unsigned char* bits, const AIS_message_formatter** fmt);

// Walks the rows of `fmt` over `bitCount` bits into `out`, which must have room for a
// UN_AIS_MESSAGE. Returns 1 when walked; 2 when an argument is missing, the bit count is 1
// or less, or the data does not fit its layout (a point list longer than its room).
// `byteCount` (may be null) receives the whole bytes of a binary field to the end.
int AisMsgCodec_Unpack(unsigned char* bits, short bitCount, unsigned char* out,
                       const AIS_message_formatter* fmt, int* byteCount);

// The same with the room of `out` given; no member is written beyond it.
int AisMsgCodec_UnpackRows(const unsigned char* bits, int bitCount, unsigned char* out,
                           int outRoom, const AIS_message_formatter* fmt, int* byteCount);

// Decodes one message: refuses unknown ids, messages shorter than their layout's minimum
// and counts beyond the raw buffer; fills the count members of messages 6, 8, 25 and 26
// and the destinations of an addressed message 22. `out` is zeroed first.
bool AisMsgDecodeBits(const unsigned char* bits, int bitCount, UN_AIS_MESSAGE* out);

// Decodes one assembled message into `out` (see AisMsgDecodeBits). False when either
// argument is null or the bits are no acceptable message; `out` then holds nothing usable.
bool AisMessageUnpack(AIS_raw_message* raw, UN_AIS_MESSAGE* out);

// Removes trailing at signs (six-bit padding) in place; returns the new length.
int TrimAisString(char* text);
// True for message ids 1 to 26.
bool AisMessageIDCheck(int id);
// Nothing to prepare; kept for callers of the codec's initialisation set.
void AisMsgCodec_Init();
