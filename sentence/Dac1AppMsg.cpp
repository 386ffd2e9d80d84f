/*
 * Decodes and packs DAC 1 application messages, driven by row tables that pair each bit field with
 * a member of a packed record. Received data is unpacked into the record of its message kind and
 * copied to the union RxBinaryAppData. A decoded circle opens the shared point list in
 * RecordLinkId; polylines and polygons with the same linkage id and notice then append angle and
 * distance pairs to WayPoint_AngDist. CalAngDist2LatLon converts the pairs held at that moment
 * into WayPoint_Gps. Sending runs from BinaryAppData, through the layout picked by FI and shape,
 * into TxAppDataBits.
 */
#include "sentence/Dac1AppMsg.h"

#include <cmath>
#include <cstring>

#include "sentence/AisEncoder.h"
#include "sentence/AisMsgBits.h"
#include "sentence/AisMsgCodec.h"
#include "sentence/Geodesy.h"
#include "sentence/LibraryReset.h"

namespace {

// Rows stand in the order of the packed record's members and their types match the member sizes,
// so a member added or resized there needs the same change here.
constexpr AIS_message_field F(int16_t width, int32_t type, float scale = 0.0f)
{
    return AIS_message_field{width, 0, type, scale};
}

// DAC and linkage id are 10 bits and kept in 16.
const AIS_message_field RowsFI22Area0[] = {
    F(10, AIS_FT_U16), F(6, AIS_FT_U8), F(10, AIS_FT_U16), F(7, AIS_FT_U8), F(4, AIS_FT_U8),
    F(5, AIS_FT_U8), F(5, AIS_FT_U8), F(6, AIS_FT_U8), F(18, AIS_FT_U32), F(3, AIS_FT_U8),
    F(2, AIS_FT_U8), F(25, AIS_FT_APP_LONGITUDE, 0.001f), F(24, AIS_FT_APP_LATITUDE, 0.001f),
    F(3, AIS_FT_U8), F(12, AIS_FT_U32), F(18, AIS_FT_U32)};

// Serves polyline and polygon alike. The nine fields ahead of the shape take 10+6+10+7+4+5+5+6+18
// = 71 bits, as in the circle table, which is why the shape can be read at bit 71 before the
// layout is known.
const AIS_message_field RowsFI22Points[] = {
    F(10, AIS_FT_U16), F(6, AIS_FT_U8), F(10, AIS_FT_U16), F(7, AIS_FT_U8), F(4, AIS_FT_U8),
    F(5, AIS_FT_U8), F(5, AIS_FT_U8), F(6, AIS_FT_U8), F(18, AIS_FT_U32), F(3, AIS_FT_U8),
    F(2, AIS_FT_U8), F(0, AIS_FT_AREA_POINTS)};

const AIS_message_field RowsFI27[] = {
    F(10, AIS_FT_U16), F(6, AIS_FT_U8), F(10, AIS_FT_U16), F(3, AIS_FT_U8), F(5, AIS_FT_U8),
    F(4, AIS_FT_U8), F(5, AIS_FT_U8), F(5, AIS_FT_U8), F(6, AIS_FT_U8), F(18, AIS_FT_U32),
    F(5, AIS_FT_U8), F(0, AIS_FT_ROUTE_POINTS, 0.0001f)};

// N is deduced from the array, so the row count follows the table when a row is added.
template <std::size_t N>
constexpr AIS_message_formatter Fmt(const AIS_message_field (&rows)[N])
{
    return AIS_message_formatter{N, rows};
}

void clearPointList()
{
    RecordLinkId = FI22_LINK_RECORD{};
    // No 16-bit linkage id equals -1, so addPoints matches nothing until a circle has filled the
    // record.
    RecordLinkId.linkageId = -1;
    std::memset(WayPoint_AngDist, 0, sizeof(WayPoint_AngDist));
    std::memset(WayPoint_Gps, 0, sizeof(WayPoint_Gps));
}

// FataFmt keeps its layout pointers through a reset. The zeroed record has started false, which is
// enough to stop addPoints from appending.
void resetAppData()
{
    BinaryAppData = BINARY_APP_DATD{};
    RxBinaryAppData = BINARY_APP_DATD{};
    RxAppDataFI22_Area0 = APPLICATION_DATA_FI22_AREA0{};
    RxAppDataFI22_Area3 = APPLICATION_DATA_FI22_AREA3{};
    RxAppDataFI22_Area4 = APPLICATION_DATA_FI22_AREA3{};
    RxAppDataFI27 = APPLICATION_DATA_FI27{};
    FI22_Area = 0;
    TxAppDataBits = APP_DATA_BITS{};
    RecordLinkId = FI22_LINK_RECORD{};
    std::memset(WayPoint_AngDist, 0, sizeof(WayPoint_AngDist));
    std::memset(WayPoint_Gps, 0, sizeof(WayPoint_Gps));
}
// The initializer registers the reset during static initialization; the bool only carries that
// call.
const bool kResetRegistered = I62_RegisterReset(&resetAppData);

// A failed decode is wiped again, so the record never keeps half-filled fields. Only a codec
// result of 1 counts as success.
template <typename Record>
bool unpackInto(unsigned char* data, unsigned short bitCount, Record* record, const AIS_message_formatter& fmt)
{
    std::memset(static_cast<void*>(record), 0, sizeof(*record));
    if (AisMsgCodec_UnpackRows(data, bitCount, reinterpret_cast<unsigned char*>(record), sizeof(*record), &fmt, nullptr) != 1) {
        std::memset(static_cast<void*>(record), 0, sizeof(*record));
        return false;
    }
    return true;
}

// Appends one message's points if a circle has opened the list and both linkage id and notice
// agree; otherwise nothing changes.
void addPoints(const APPLICATION_DATA_FI22_AREA3* area, int limit)
{
    if (!area || !RecordLinkId.started || int32_t(area->linkageId) != RecordLinkId.linkageId ||
        area->notice != RecordLinkId.notice)
        return;
    // With scale factor 1 a stored distance of 50 becomes 500 metres, and a stored angle of 90
    // becomes 45 degrees.
    const double unit = std::pow(10.0, area->scaleFactor);
    for (const auto& p : area->point) {
        // A 0/0 pair ends the message. pointCount is also the next free index, so limit 17 fills
        // up to index 17, and limit 9 stops after the centre and nine points. The FI22_POINTS_MAX
        // test protects the arrays whatever limit is passed.
        if ((p.angle == 0 && p.distance == 0) || RecordLinkId.pointCount > limit ||
            RecordLinkId.pointCount >= FI22_POINTS_MAX)
            return;
        WayPoint_AngDist[RecordLinkId.pointCount] = FI22_ANGLE_DISTANCE{float(p.angle * 0.5), float(p.distance * unit)};
        ++RecordLinkId.pointCount;
    }
}

} // namespace

const AIS_message_formatter FmtFI22Area0 = Fmt(RowsFI22Area0);
const AIS_message_formatter FmtFI22Area3 = Fmt(RowsFI22Points);
const AIS_message_formatter FmtFI22Area4 = Fmt(RowsFI22Points);
const AIS_message_formatter FmtFI27 = Fmt(RowsFI27);

const AIS_message_formatter* FataFmt[FATA_FMT_SIZE];

BINARY_APP_DATD BinaryAppData;
BINARY_APP_DATD RxBinaryAppData;
APPLICATION_DATA_FI22_AREA0 RxAppDataFI22_Area0;
APPLICATION_DATA_FI22_AREA3 RxAppDataFI22_Area3;
APPLICATION_DATA_FI22_AREA3 RxAppDataFI22_Area4;
APPLICATION_DATA_FI27 RxAppDataFI27;
uint8_t FI22_Area;
FI22_LINK_RECORD RecordLinkId;
FI22_ANGLE_DISTANCE WayPoint_AngDist[FI22_POINTS_MAX];
FI22_POSITION WayPoint_Gps[FI22_POINTS_MAX];
APP_DATA_BITS TxAppDataBits;

bool AppDataInitial()
{
    std::memset(FataFmt, 0, sizeof(FataFmt));
    FataFmt[FATA_FMT_FI27] = &FmtFI27;
    // Base 40 plus the shape gives slots 40, 43 and 44, the last index of the table. Slots left
    // unset stay null.
    FataFmt[FATA_FMT_FI22 + FI22_SHAPE_CIRCLE] = &FmtFI22Area0;
    FataFmt[FATA_FMT_FI22 + FI22_SHAPE_POLYLINE] = &FmtFI22Area3;
    FataFmt[FATA_FMT_FI22 + FI22_SHAPE_POLYGON] = &FmtFI22Area4;
    FI22_Area = 0;
    clearPointList();
    return true;
}

// No length is passed, so the caller must supply data that reaches bit 73.
int AisMsgCodec_GetAppIdentifier_FI22(unsigned char* data)
{
    return data ? int(AisMsgCodec_FieldPick(data, 71, 3)) : -1;
}

// 0 stands for a circle but is also the value before the first message.
int GetFI22_Area()
{
    return FI22_Area;
}

void RecordForLinkID_FI22(int shape)
{
    if (shape == FI22_SHAPE_CIRCLE) {
        // The first circle wins: until started is cleared, later ones change neither centre nor
        // points.
        if (RecordLinkId.started)
            return;
        // Clearing also forgets a shape noted before the circle came, so the next polyline or
        // polygon decides it.
        clearPointList();
        RecordLinkId.linkageId = RxAppDataFI22_Area0.linkageId;
        RecordLinkId.notice = RxAppDataFI22_Area0.notice;
        RecordLinkId.centreLongitude = RxAppDataFI22_Area0.longitude;
        RecordLinkId.centreLatitude = RxAppDataFI22_Area0.latitude;
        RecordLinkId.pointCount = 1;
        RecordLinkId.started = true;
        return;
    }
    if (RecordLinkId.shape == 0)
        RecordLinkId.shape = uint8_t(shape);
}

void RecordFor_FI22(APPLICATION_DATA_FI22_AREA3* area)
{
    addPoints(area, FI22_POINT_COUNT_LIMIT);
}

void RecordFor_FI22_Area3()
{
    addPoints(&RxAppDataFI22_Area3, FI22_AREA3_POINT_COUNT_LIMIT);
}

// FI22_Area is updated even if the decode then fails. A shape without a layout returns 0 with
// RxBinaryAppData zeroed.
int BinaryAppData_Unpack_FI22(unsigned char* data, unsigned short bitCount)
{
    if (!data)
        return 1;
    RxBinaryAppData = BINARY_APP_DATD{};
    // Rounds bits up to whole bytes: the 158 bits of a circle notice make 20.
    const int shape = int(AisBitsPick(data, (bitCount + 7) / 8, 71, 3));
    FI22_Area = uint8_t(shape);
    switch (shape) {
    case FI22_SHAPE_CIRCLE:
        if (!unpackInto(data, bitCount, &RxAppDataFI22_Area0, FmtFI22Area0))
            return 1;
        RxBinaryAppData.area0 = RxAppDataFI22_Area0;
        RecordForLinkID_FI22(shape);
        return 0;
    case FI22_SHAPE_POLYLINE:
    case FI22_SHAPE_POLYGON: {
        // A list keeps the shape of its first polyline or polygon.
        if (RecordLinkId.shape != 0 && RecordLinkId.shape != shape)
            return 0;
        APPLICATION_DATA_FI22_AREA3* area = shape == FI22_SHAPE_POLYLINE ? &RxAppDataFI22_Area3 : &RxAppDataFI22_Area4;
        if (!unpackInto(data, bitCount, area, shape == FI22_SHAPE_POLYLINE ? FmtFI22Area3 : FmtFI22Area4))
            return 1;
        RxBinaryAppData.area3 = *area;
        RecordForLinkID_FI22(shape);
        RecordFor_FI22(area);
        return 0;
    }
    default:
        return 0;
    }
}

int BinaryAppData_Unpack_FI27(unsigned char* data, unsigned short bitCount)
{
    if (!data)
        return 1;
    RxBinaryAppData = BINARY_APP_DATD{};
    if (!unpackInto(data, bitCount, &RxAppDataFI27, FmtFI27))
        return 1;
    RxBinaryAppData.route = RxAppDataFI27;
    return 0;
}

// Each point is reached from the one before it, not from the centre, along a great circle with the
// angle taken clockwise from north. An empty list still gives 1, the record's centre being the
// only position.
int CalAngDist2LatLon()
{
    const int count = RecordLinkId.pointCount < FI22_POINTS_MAX ? RecordLinkId.pointCount : FI22_POINTS_MAX;
    WayPoint_Gps[0] = FI22_POSITION{RecordLinkId.centreLongitude, RecordLinkId.centreLatitude};
    RecordLinkId.pointCount = 1;
    for (int i = 1; i < count; ++i) {
        const double lat1 = WayPoint_Gps[i - 1].latitude / GEO_DEG_PER_RAD;
        const double lon1 = WayPoint_Gps[i - 1].longitude / GEO_DEG_PER_RAD;
        const double theta = WayPoint_AngDist[i].angle / GEO_DEG_PER_RAD;
        // A nautical mile of 1852 m is one minute of arc, so 111120 m is 1 degree. From latitude
        // 0, longitude 0 at angle 90 that leads to latitude 0, longitude 1.
        const double delta = WayPoint_AngDist[i].distance / 1852.0 / 60.0 / GEO_DEG_PER_RAD;
        const double lat2 = std::asin(std::sin(lat1) * std::cos(delta) + std::cos(lat1) * std::sin(delta) * std::cos(theta));
        const double lon2 = lon1 + std::atan2(std::sin(theta) * std::sin(delta) * std::cos(lat1),
                                              std::cos(delta) - std::sin(lat1) * std::sin(lat2));
        WayPoint_Gps[i] = FI22_POSITION{float(lon2 * GEO_DEG_PER_RAD), float(lat2 * GEO_DEG_PER_RAD)};
        ++RecordLinkId.pointCount;
    }
    return RecordLinkId.pointCount;
}

// Reading area0.shape also works for polylines and polygons, because both packed records hold
// shape at byte 14. On a result of 1, fmt is untouched.
int AppData_GetFormat_ByData(BINARY_APP_DATD* data, AIS_message_formatter* fmt)
{
    if (!data || !fmt)
        return 1;
    const AIS_message_formatter* chosen = nullptr;
    if (data->header.fi == 27)
        chosen = &FmtFI27;
    else if (data->header.fi == 22 && data->area0.shape == FI22_SHAPE_CIRCLE)
        chosen = &FmtFI22Area0;
    else if (data->header.fi == 22 && data->area0.shape == FI22_SHAPE_POLYLINE)
        chosen = &FmtFI22Area3;
    else if (data->header.fi == 22 && data->area0.shape == FI22_SHAPE_POLYGON)
        chosen = &FmtFI22Area4;
    if (!chosen)
        return 1;
    *fmt = *chosen;
    return 0;
}

bool AppDataPack()
{
    // Cleared first, so an FI without a layout leaves bitCount 0 instead of the previous message's
    // bits.
    TxAppDataBits = APP_DATA_BITS{};
    AIS_message_formatter fmt{};
    if (AppData_GetFormat_ByData(&BinaryAppData, &fmt) != 0)
        return false;
    return AisMsgCodec_PackBits(TxAppDataBits.bits, &TxAppDataBits.bitCount, BinaryAppData.bytes, &fmt, 0) == 1;
}
