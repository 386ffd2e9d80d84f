// Layout tables of the AIS messages: one constant list of field rows per layout, walked bit
// by bit by the unpacker (AisMsgCodec.h) and the packer (AisEncoder.h).
#pragma once

#include <cstdint>

// Field type of a row: how its bits become a member of the decoded record.
enum AIS_FIELD_TYPE {
    AIS_FT_U8 = 0,            // value, u8
    AIS_FT_U16 = 1,           // value, u16 (no sign extension)
    AIS_FT_U16_ALT = 2,       // same as AIS_FT_U16
    AIS_FT_U32 = 3,           // value, u32
    AIS_FT_MMSI = 4,          // value, u32
    AIS_FT_SIGNED = 5,        // sign-extended value times scale, f32
    AIS_FT_SCALED = 6,        // value times scale, f32
    AIS_FT_TEXT = 7,          // six-bit text of width / 6 characters plus terminator
    AIS_FT_TEXT_END = 8,      // six-bit text to the end of the message
    AIS_FT_TEXT_END_ALT = 9,  // same as AIS_FT_TEXT_END
    AIS_FT_BINARY_END = 10,   // binary data to the end of the message
    AIS_FT_SKIP = 11,         // no value; decoded position advances width / 8 bytes
    AIS_FT_BYTE_PAD = 12,     // bit position to the next multiple of 8; decoded position + 1
    AIS_FT_ROT = 13,          // rate of turn, f32 degrees per minute
    AIS_FT_LONGITUDE = 15,    // sign-extended value times scale / 60, f32 degrees
    AIS_FT_LATITUDE = 16,     // as longitude
    AIS_FT_COG = 17,          // value times scale, f32
    AIS_FT_HEADING = 18,      // u16; 360 and more become 511
    AIS_FT_TIME_STAMP = 19,   // u8
    AIS_FT_COMM_STATE = 20,   // u32
    AIS_FT_DIMENSIONS = 21,   // u32
    AIS_FT_ETA = 22,          // u32
    AIS_FT_RANGE_FFF = 23,    // packing only: 40.95 and more give 0xFFF
    AIS_FT_RANGE_3FF = 24,    // packing only: 1.023 and more give 0x3FF
    AIS_FT_ROUTE_POINTS = 25, // n (preceding u8 member) longitude/latitude pairs, f32 each
    AIS_FT_AREA_POINTS = 26,  // four (angle, distance) pairs, u32 each
    AIS_FT_APP_LONGITUDE = 27, // as longitude
    AIS_FT_APP_LATITUDE = 28   // as latitude
};

// One row. A field that runs to the end of the message has width 0; a negative width keeps
// that many bits after it for the rows that follow. For the fields that run to the end the
// scale is their room in the decoded record (bytes, a text's terminator included).
struct AIS_message_field {
    int16_t width;
    int16_t reserved;
    int32_t type;
    float scale;
};

struct AIS_message_formatter {
    uint64_t rows;
    const AIS_message_field* field;
};

// Room of a route point list (type 25): points and bytes.
enum { AIS_ROUTE_POINTS_MAX = 16, AIS_ROUTE_POINTS_ROOM = AIS_ROUTE_POINTS_MAX * 8 };
// Room of an area point list (type 26): four points of two u32.
enum { AIS_AREA_POINTS = 4, AIS_AREA_POINTS_ROOM = AIS_AREA_POINTS * 8 };

extern const AIS_message_formatter AisMsgFmt01, AisMsgFmt04, AisMsgFmt05, AisMsgFmt06,
    AisMsgFmt07, AisMsgFmt08, AisMsgFmt09, AisMsgFmt10, AisMsgFmt12, AisMsgFmt14, AisMsgFmt15,
    AisMsgFmt16, AisMsgFmt17, AisMsgFmt18, AisMsgFmt19, AisMsgFmt20, AisMsgFmt21, AisMsgFmt22,
    AisMsgFmt23, AisMsgFmt24A, AisMsgFmt24B, AisMsgFmt25A, AisMsgFmt25B, AisMsgFmt26A,
    AisMsgFmt26B;

// Index of the formatter references: message id - 1 for messages 1 to 23, then the parts.
enum AIS_FORMAT_INDEX {
    AIS_FMT_24A = 23,
    AIS_FMT_24B = 24,
    AIS_FMT_25A = 25,
    AIS_FMT_25B = 26,
    AIS_FMT_26A = 27,
    AIS_FMT_26B = 28,
    AIS_FMT_COUNT = 29
};

extern const AIS_message_formatter* const AisMsgFmt[AIS_FMT_COUNT];

// Shortest message (bits) that each layout accepts, indexed like AisMsgFmt.
extern const uint16_t AisMsgMinBits[AIS_FMT_COUNT];

// Priorities of messages 1 to 27, followed by 0.
extern const uint8_t AisMsgPriority[28];

// Width in bytes of the member that a row decodes into (0 for rows that decode nothing).
int AisMsgFieldMemberSize(const AIS_message_field& row);
