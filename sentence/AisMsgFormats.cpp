/*
 * Describes the bit layout of the AIS messages as constant data, so the unpacker and packer can
 * share one generic row walker. Row order fixes both the bit positions in the message and the
 * positions in the decoded record, so a row cannot be moved, split or retyped without changing the
 * record to match. Fmt pairs a row list with its length, AisMsgFmt picks the layout by index, and
 * AisMsgMinBits, under the same index, sets the shortest message accepted.
 */
#include "sentence/AisMsgFormats.h"

#include "sentence/AisMsgLayouts.h"
#include "sentence/AisMsgRecords.h"

namespace {

using namespace AisLayout;

// Serves messages 4 and 11. The rows add up to 168 bits; without the 19-bit communication state
// they give the minimum of 149.
const AIS_message_field Rows04[] = {
    MsgId, Repeat, Mmsi, U16(14), U8(4), U8(5), U8(5), U8(6), U8(6), U8(1),
    Lon(28, 0.0001f), Lat(27, 0.0001f), U8(4), U16(10), U8(1), F(19, AIS_FT_COMM_STATE)};


// The last row has width 0, so it takes what remains after the 72 fixed bits. Its third argument
// is the room in the record in bytes, not a scale.
const AIS_message_field Rows06[] = {
    MsgId, Repeat, Mmsi, U8(2), U32(30), U8(1), U8(1),
    F(0, AIS_FT_BINARY_END, AIS_ROOM_MSG06_BINARY)};

// Serves messages 7 and 13. One to four 32-bit acknowledgements may follow the 40-bit head, so the
// minimum is 40 + 32 = 72, not the full 168.
const AIS_message_field Rows07[] = {
    MsgId, Repeat, Mmsi, U8(2), U32(30), U8(2), U32(30), U8(2), U32(30), U8(2), U32(30), U8(2)};

const AIS_message_field Rows08[] = {
    MsgId, Repeat, Mmsi, U8(2), F(0, AIS_FT_BINARY_END, AIS_ROOM_MSG08_BINARY)};

// Speed has scale 1.0 here against 0.1 in the class A and B reports: a raw 250 decodes to 250, not
// 25.
const AIS_message_field Rows09[] = {
    MsgId, Repeat, Mmsi, U16(12), F(10, AIS_FT_SCALED, 1.0f), U8(1), Lon(28, 0.0001f),
    Lat(27, 0.0001f), F(12, AIS_FT_COG, 0.1f), F(6, AIS_FT_TIME_STAMP), U8(8), U8(1), U8(3),
    U8(1), U8(1), U8(1), F(19, AIS_FT_COMM_STATE)};

const AIS_message_field Rows10[] = {MsgId, Repeat, Mmsi, U8(2), U32(30), U8(2)};

const AIS_message_field Rows12[] = {
    MsgId, Repeat, Mmsi, U8(2), U32(30), U8(1), U8(1),
    F(0, AIS_FT_TEXT_END_ALT, AIS_ROOM_MSG12_TEXT)};

const AIS_message_field Rows14[] = {
    MsgId, Repeat, Mmsi, U8(2), F(0, AIS_FT_TEXT_END_ALT, AIS_ROOM_MSG14_TEXT)};

// The minimum of 88 bits ends after the first station's first request (40 + 30 + 6 + 12); the rows
// beyond it are optional.
const AIS_message_field Rows15[] = {
    MsgId, Repeat, Mmsi, U8(2), U32(30), U8(6), U16(12), U8(2), U8(6), U16(12), U8(2),
    U32(30), U8(6), U16(12), U8(2)};

const AIS_message_field Rows16[] = {
    MsgId, Repeat, Mmsi, U8(2), U32(30), U16(12), U16(10), U32(30), U16(12), U16(10), U8(4)};

// Coordinates are in tenths of a minute: a raw 600 gives 600 * 0.1 / 60 = 1 degree. The position
// and its 5 spare bits end at bit 80, which is the minimum.
const AIS_message_field Rows17[] = {
    MsgId, Repeat, Mmsi, U8(2), Lon(18, 0.1f), Lat(17, 0.1f), U8(5), U8(6), U16(10), U16(13),
    U8(3), U8(5), U8(3)};



// Four reservations of 30 bits each; the minimum of 72 covers the first one and 2 more bits.
const AIS_message_field Rows20[] = {
    MsgId, Repeat, Mmsi, U8(2),
    U16(12), U8(4), U8(3), U16(11), U16(12), U8(4), U8(3), U16(11),
    U16(12), U8(4), U8(3), U16(11), U16(12), U8(4), U8(3), U16(11)};

const AIS_message_field Rows21[] = {
    MsgId, Repeat, Mmsi, U8(5), Text(120), U8(1), Lon(28, 0.0001f), Lat(27, 0.0001f),
    F(30, AIS_FT_DIMENSIONS), U8(4), F(6, AIS_FT_TIME_STAMP), U8(1), U8(8), U8(1), U8(1),
    U8(1), U8(1), F(0, AIS_FT_TEXT_END_ALT, AIS_ROOM_MSG21_NAME_EXT), U8(4)};

// The two coordinate pairs describe an area; for an addressed message AisMsgDecodeBits fills in
// the destinations.
const AIS_message_field Rows22[] = {
    MsgId, Repeat, Mmsi, U8(2), U16(12), U16(12), U8(4), U8(1), Lon(18, 0.1f), Lat(17, 0.1f),
    Lon(18, 0.1f), Lat(17, 0.1f), U8(1), U8(1), U8(1), U8(3), U32(23)};

const AIS_message_field Rows23[] = {
    MsgId, Repeat, Mmsi, U8(2), Lon(18, 0.1f), Lat(17, 0.1f), Lon(18, 0.1f), Lat(17, 0.1f),
    U8(4), U8(8), U32(22), U8(2), U8(4), U8(4), U8(6)};



const AIS_message_field Rows25A[] = {
    MsgId, Repeat, Mmsi, U8(1), U8(1), U32(30), F(0, AIS_FT_BINARY_END, AIS_ROOM_MSG25A_BINARY)};

const AIS_message_field Rows25B[] = {
    MsgId, Repeat, Mmsi, U8(1), U8(1), F(0, AIS_FT_BINARY_END, AIS_ROOM_MSG25B_BINARY)};

// Message 26: the binary data stops 20 bits short of the end; the communication state
// selector and state take those last bits.
const AIS_message_field Rows26A[] = {
    MsgId, Repeat, Mmsi, U8(1), U8(1), U32(30), F(-20, AIS_FT_BINARY_END, AIS_ROOM_MSG26A_BINARY),
    U8(1), F(19, AIS_FT_U32)};

// The width of -20 must equal the sum of the two rows after it (1 + 19), or they would read the
// wrong bits.
const AIS_message_field Rows26B[] = {
    MsgId, Repeat, Mmsi, U8(1), U8(1), F(-20, AIS_FT_BINARY_END, AIS_ROOM_MSG26B_BINARY),
    U8(1), F(19, AIS_FT_U32)};

// Takes the row count from the array type, so adding a row cannot leave the count stale.
template <std::size_t N>
constexpr AIS_message_formatter Fmt(const AIS_message_field (&rows)[N])
{
    return AIS_message_formatter{N, rows};
}

} // namespace

const AIS_message_formatter AisMsgFmt01 = Fmt(Rows01);
const AIS_message_formatter AisMsgFmt04 = Fmt(Rows04);
const AIS_message_formatter AisMsgFmt05 = Fmt(Rows05);
const AIS_message_formatter AisMsgFmt06 = Fmt(Rows06);
const AIS_message_formatter AisMsgFmt07 = Fmt(Rows07);
const AIS_message_formatter AisMsgFmt08 = Fmt(Rows08);
const AIS_message_formatter AisMsgFmt09 = Fmt(Rows09);
const AIS_message_formatter AisMsgFmt10 = Fmt(Rows10);
const AIS_message_formatter AisMsgFmt12 = Fmt(Rows12);
const AIS_message_formatter AisMsgFmt14 = Fmt(Rows14);
const AIS_message_formatter AisMsgFmt15 = Fmt(Rows15);
const AIS_message_formatter AisMsgFmt16 = Fmt(Rows16);
const AIS_message_formatter AisMsgFmt17 = Fmt(Rows17);
const AIS_message_formatter AisMsgFmt18 = Fmt(Rows18);
const AIS_message_formatter AisMsgFmt19 = Fmt(Rows19);
const AIS_message_formatter AisMsgFmt20 = Fmt(Rows20);
const AIS_message_formatter AisMsgFmt21 = Fmt(Rows21);
const AIS_message_formatter AisMsgFmt22 = Fmt(Rows22);
const AIS_message_formatter AisMsgFmt23 = Fmt(Rows23);
const AIS_message_formatter AisMsgFmt24A = Fmt(Rows24A);
const AIS_message_formatter AisMsgFmt24B = Fmt(Rows24B);
const AIS_message_formatter AisMsgFmt25A = Fmt(Rows25A);
const AIS_message_formatter AisMsgFmt25B = Fmt(Rows25B);
const AIS_message_formatter AisMsgFmt26A = Fmt(Rows26A);
const AIS_message_formatter AisMsgFmt26B = Fmt(Rows26B);

// Messages that share a layout repeat its pointer: id 11 is index 10 and gives AisMsgFmt04. The
// order must match AIS_FORMAT_INDEX and AisMsgMinBits.
const AIS_message_formatter* const AisMsgFmt[AIS_FMT_COUNT] = {
    &AisMsgFmt01, &AisMsgFmt01, &AisMsgFmt01, &AisMsgFmt04, &AisMsgFmt05, &AisMsgFmt06,
    &AisMsgFmt07, &AisMsgFmt08, &AisMsgFmt09, &AisMsgFmt10, &AisMsgFmt04, &AisMsgFmt12,
    &AisMsgFmt07, &AisMsgFmt14, &AisMsgFmt15, &AisMsgFmt16, &AisMsgFmt17, &AisMsgFmt18,
    &AisMsgFmt19, &AisMsgFmt20, &AisMsgFmt21, &AisMsgFmt22, &AisMsgFmt23,
    &AisMsgFmt24A, &AisMsgFmt24B, &AisMsgFmt25A, &AisMsgFmt25B, &AisMsgFmt26A, &AisMsgFmt26B};

// A shorter message would leave position or identity fields at zero, which reads as a
// real value (0/0 is a valid position), so it is refused instead. The position reports need
// only the bits of the fields the station table keeps (up to the RAIM flag): their radio
// status at the end may be cut short, as some senders do, and its missing bits read 0.
const uint16_t AisMsgMinBits[AIS_FMT_COUNT] = {
    149, 149, 149, 149, 420, 88, 72, 40, 148, 72, 149, 72, 72, 40, 88, 96, 80, 148, 312, 72,
    272, 168, 160, /* 24A */ 160, /* 24B */ 168, /* 25A */ 70, /* 25B */ 40, /* 26A */ 90,
    /* 26B */ 60};

// Indexed by message id - 1, not by AIS_FORMAT_INDEX: messages 24, 25 and 26 have one entry each,
// whatever their part.
const uint8_t AisMsgPriority[28] = {
    1, 1, 1, 1, 4, 4, 1, 4, 1, 3, 3, 2, 1, 2, 3, 1, 2, 1, 1, 1, 1, 1, 1, 4, 4, 4, 1, 0};

// The size is how far a row advances the decoded position, so skip and pad rows count although
// they store no value.
int AisMsgFieldMemberSize(const AIS_message_field& row)
{
    switch (row.type) {
    case AIS_FT_U8:
    case AIS_FT_TIME_STAMP:
        return 1;
    case AIS_FT_U16:
    case AIS_FT_U16_ALT:
    case AIS_FT_HEADING:
        return 2;
    case AIS_FT_U32:
    case AIS_FT_MMSI:
    case AIS_FT_COMM_STATE:
    case AIS_FT_DIMENSIONS:
    case AIS_FT_ETA:
    case AIS_FT_SIGNED:
    case AIS_FT_SCALED:
    case AIS_FT_COG:
    case AIS_FT_ROT:
    case AIS_FT_LONGITUDE:
    case AIS_FT_LATITUDE:
    case AIS_FT_APP_LONGITUDE:
    case AIS_FT_APP_LATITUDE:
        return 4;
    case AIS_FT_TEXT:
        // One byte per six-bit character plus the terminator: 120 bits give 21 bytes, 42 bits give
        // 8.
        return row.width / 6 + 1;
    case AIS_FT_TEXT_END:
    case AIS_FT_TEXT_END_ALT:
    case AIS_FT_BINARY_END:
        // Width cannot tell the size of a field that runs to the end, so its room is read from the
        // scale.
        return static_cast<int>(row.scale);
    case AIS_FT_SKIP:
        return row.width / 8;
    case AIS_FT_BYTE_PAD:
        return 1;
    case AIS_FT_ROUTE_POINTS:
        return AIS_ROUTE_POINTS_ROOM;
    case AIS_FT_AREA_POINTS:
        return AIS_AREA_POINTS_ROOM;
    default:
        // Reached by the packing-only range types and by unknown types.
        return 0;
    }
}
