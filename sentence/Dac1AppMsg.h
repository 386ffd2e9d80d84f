// DAC 1 application messages carried in binary AIS messages: FI 22 area notices (circle or
// point, polyline, polygon) with their point lists, and FI 27 route information.
#pragma once

#include <cstdint>

#include "sentence/AisMsgFormats.h"

enum FI22_AREA_SHAPE { FI22_SHAPE_CIRCLE = 0, FI22_SHAPE_POLYLINE = 3, FI22_SHAPE_POLYGON = 4 };

// Points of an area notice's list: index 0 is the circle centre.
enum { FI22_POINTS_MAX = 18, FI22_POINT_COUNT_LIMIT = 17, FI22_AREA3_POINT_COUNT_LIMIT = 9 };

#pragma pack(push, 1)

struct APP_DATA_HEADER {
    uint16_t dac; // 10 bits
    uint8_t fi;
};

struct APPLICATION_DATA_FI22_AREA0 {
    uint16_t dac;
    uint8_t fi;
    uint16_t linkageId; // 10 bits
    uint8_t notice;
    uint8_t month;
    uint8_t day;
    uint8_t hour;
    uint8_t minute;
    uint32_t duration;
    uint8_t shape;
    uint8_t scaleFactor;
    float longitude;
    float latitude;
    uint8_t precision;
    uint32_t radius;
    uint32_t spare;
};

// Polyline (shape 3) and polygon (shape 4): four (angle, distance) points per message.
struct APPLICATION_DATA_FI22_AREA3 {
    uint16_t dac;
    uint8_t fi;
    uint16_t linkageId;
    uint8_t notice;
    uint8_t month;
    uint8_t day;
    uint8_t hour;
    uint8_t minute;
    uint32_t duration;
    uint8_t shape;
    uint8_t scaleFactor;
    struct {
        uint32_t angle;    // half degrees
        uint32_t distance; // times 10 to the power of the scale factor, metres
    } point[AIS_AREA_POINTS];
};

struct APPLICATION_DATA_FI27 {
    uint16_t dac;
    uint8_t fi;
    uint16_t linkageId;
    uint8_t senderClass;
    uint8_t routeType;
    uint8_t month;
    uint8_t day;
    uint8_t hour;
    uint8_t minute;
    uint32_t duration;
    uint8_t pointCount; // at most 16
    struct {
        float longitude;
        float latitude;
    } point[AIS_ROUTE_POINTS_MAX];
};

union BINARY_APP_DATD {
    APP_DATA_HEADER header;
    APPLICATION_DATA_FI22_AREA0 area0;
    APPLICATION_DATA_FI22_AREA3 area3; // also the polygon
    APPLICATION_DATA_FI27 route;
    uint8_t bytes[160];
};

#pragma pack(pop)

struct FI22_LINK_RECORD {
    int32_t linkageId; // -1 when no list is kept
    uint8_t notice;
    float centreLongitude;
    float centreLatitude;
    int32_t pointCount; // points in the list, the centre counted
    bool started;
    uint8_t shape; // shape of the list's points, 0 until its first polyline or polygon
};

struct FI22_ANGLE_DISTANCE {
    float angle;    // degrees
    float distance; // metres
};

struct FI22_POSITION {
    float longitude;
    float latitude;
};

// The packed bits of an application message (AppDataPack).
struct APP_DATA_BITS {
    uint8_t bits[170];
    uint16_t bitCount;
};

extern const AIS_message_formatter FmtFI22Area0, FmtFI22Area3, FmtFI22Area4, FmtFI27;
enum { FATA_FMT_SIZE = 45, FATA_FMT_FI27 = 27, FATA_FMT_FI22 = 40 };
extern const AIS_message_formatter* FataFmt[FATA_FMT_SIZE];

extern BINARY_APP_DATD BinaryAppData;   // to send
extern BINARY_APP_DATD RxBinaryAppData; // received
extern APPLICATION_DATA_FI22_AREA0 RxAppDataFI22_Area0;
extern APPLICATION_DATA_FI22_AREA3 RxAppDataFI22_Area3;
extern APPLICATION_DATA_FI22_AREA3 RxAppDataFI22_Area4;
extern APPLICATION_DATA_FI27 RxAppDataFI27;
extern uint8_t FI22_Area;
extern FI22_LINK_RECORD RecordLinkId;
extern FI22_ANGLE_DISTANCE WayPoint_AngDist[FI22_POINTS_MAX];
extern FI22_POSITION WayPoint_Gps[FI22_POINTS_MAX];
extern APP_DATA_BITS TxAppDataBits;

bool AppDataInitial();
// Decode the binary data of a DAC 1 message (from its DAC on); 0 when done, 1 for a null
// buffer or a failed decode (an FI 27 point count beyond 16 or beyond the bits present).
int BinaryAppData_Unpack_FI22(unsigned char* data, unsigned short bitCount);
int BinaryAppData_Unpack_FI27(unsigned char* data, unsigned short bitCount);
// Area shape of an FI 22 (3 bits at bit 71), and the last one kept.
int AisMsgCodec_GetAppIdentifier_FI22(unsigned char* data);
int GetFI22_Area();
// Point list of area notices.
void RecordForLinkID_FI22(int shape);
void RecordFor_FI22(APPLICATION_DATA_FI22_AREA3* area);
void RecordFor_FI22_Area3();
// Turns the list's angle/distance points into positions from the circle centre; returns
// the point count (centre included).
int CalAngDist2LatLon();
// Packs BinaryAppData into TxAppDataBits with the layout of its FI; false for an FI
// without a layout.
bool AppDataPack();
// 0 and the layout of the application message, or 1.
int AppData_GetFormat_ByData(BINARY_APP_DATD* data, AIS_message_formatter* fmt);
