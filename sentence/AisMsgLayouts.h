// The rows of the most common layouts (position reports of class A and B, static data of
// class A and B), shared by the layout tables and the codec's unrolled decoders of them.
// Internal to the library.
#pragma once

#include "sentence/AisMsgFormats.h"

namespace AisLayout {

// Short row builders so the tables read like the layouts they copy.
constexpr AIS_message_field F(int16_t width, int32_t type, float scale = 0.0f)
{
    return AIS_message_field{width, 0, type, scale};
}
constexpr AIS_message_field U8(int16_t width) { return F(width, AIS_FT_U8); }
constexpr AIS_message_field U16(int16_t width) { return F(width, AIS_FT_U16); }
constexpr AIS_message_field U32(int16_t width) { return F(width, AIS_FT_MMSI); }
constexpr AIS_message_field Text(int16_t width) { return F(width, AIS_FT_TEXT); }
constexpr AIS_message_field Lon(int16_t width, float scale) { return F(width, AIS_FT_LONGITUDE, scale); }
constexpr AIS_message_field Lat(int16_t width, float scale) { return F(width, AIS_FT_LATITUDE, scale); }
constexpr AIS_message_field MsgId = U8(6);
constexpr AIS_message_field Repeat = U8(2);
constexpr AIS_message_field Mmsi = U32(30);

inline constexpr AIS_message_field Rows01[] = {
    MsgId, Repeat, Mmsi, U8(4), F(8, AIS_FT_ROT), F(10, AIS_FT_SCALED, 0.1f), U8(1),
    Lon(28, 0.0001f), Lat(27, 0.0001f), F(12, AIS_FT_COG, 0.1f), F(9, AIS_FT_HEADING),
    F(6, AIS_FT_TIME_STAMP), U8(4), U8(1), U8(1), F(19, AIS_FT_COMM_STATE)};

inline constexpr AIS_message_field Rows18[] = {
    MsgId, Repeat, Mmsi, U8(8), F(10, AIS_FT_SCALED, 0.1f), U8(1), Lon(28, 0.0001f),
    Lat(27, 0.0001f), F(12, AIS_FT_COG, 0.1f), F(9, AIS_FT_HEADING), F(6, AIS_FT_TIME_STAMP),
    U8(2), U8(1), U8(1), U8(1), U8(1), U8(1), U8(1), U8(1), U8(1), F(19, AIS_FT_COMM_STATE)};

inline constexpr AIS_message_field Rows19[] = {
    MsgId, Repeat, Mmsi, U8(8), F(10, AIS_FT_SCALED, 0.1f), U8(1), Lon(28, 0.0001f),
    Lat(27, 0.0001f), F(12, AIS_FT_COG, 0.1f), F(9, AIS_FT_HEADING), F(6, AIS_FT_TIME_STAMP),
    U8(4), Text(120), U8(8), F(30, AIS_FT_DIMENSIONS), U8(4), U8(1), U8(1), U8(1), U8(4)};

inline constexpr AIS_message_field Rows05[] = {
    MsgId, Repeat, Mmsi, U8(2), U32(30), Text(42), Text(120), U8(8), F(30, AIS_FT_DIMENSIONS),
    U8(4), F(20, AIS_FT_ETA), F(8, AIS_FT_SCALED, 0.1f), Text(120), U8(1), U8(1)};

inline constexpr AIS_message_field Rows24A[] = {MsgId, Repeat, Mmsi, U8(2), Text(120)};

inline constexpr AIS_message_field Rows24B[] = {
    MsgId, Repeat, Mmsi, U8(2), U8(8), Text(42), Text(42), F(30, AIS_FT_DIMENSIONS), U8(6)};

// Bits of a layout whose rows all have a fixed width.
template <std::size_t N>
constexpr int bitsOf(const AIS_message_field (&rows)[N])
{
    int bits = 0;
    for (const AIS_message_field& row : rows)
        bits += row.width;
    return bits;
}

}  // namespace AisLayout
