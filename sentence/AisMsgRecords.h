// Decoded forms of the AIS messages 1 to 26 (ITU-R M.1371).
//
// Each record is packed: its members follow the rows of its layout table (AisMsgFormats.h)
// in order, each in the width of its field type, with no alignment gaps, so the generic
// unpacker can write them by position. Fields that run to the end of a message get a fixed
// room here; longer data is cut to that room by the unpacker. Never take the address of a
// float or integer member (it may be unaligned): copy the value instead.
#pragma once

#include <cstdint>

// Rooms of the fields that run to the end of a message (bytes, text rooms with terminator).
enum AIS_MESSAGE_ROOM {
    AIS_ROOM_MSG06_BINARY = 122,
    AIS_ROOM_MSG08_BINARY = 122,
    AIS_ROOM_MSG12_TEXT = 157,   // 156 characters, the longest legal addressed safety text
    AIS_ROOM_MSG14_TEXT = 162,   // 161 characters, the longest legal broadcast safety text
    AIS_ROOM_MSG21_NAME_EXT = 15, // 14 characters
    AIS_ROOM_MSG25A_BINARY = 126,
    AIS_ROOM_MSG25B_BINARY = 130,
    AIS_ROOM_MSG26A_BINARY = 126,
    AIS_ROOM_MSG26B_BINARY = 130,
    AIS_UN_MESSAGE_ROOM = 175
};

#pragma pack(push, 1)

struct AIS_MESSAGE_HEADER {
    uint8_t msgId;
    uint8_t repeat;
    uint32_t mmsi;
};

// Messages 1, 2 and 3: class A position report.
struct AIS_MESSAGE_01 {
    uint8_t msgId;
    uint8_t repeat;
    uint32_t mmsi;
    uint8_t navStatus;
    float rateOfTurn;
    float sog;
    uint8_t posAccuracy;
    float longitude;
    float latitude;
    float cog;
    uint16_t heading;
    uint8_t timeStamp;
    uint8_t regional;
    uint8_t spare;
    uint8_t raim;
    uint32_t commState;
};

// Messages 4 and 11: base station report and UTC response.
struct AIS_MESSAGE_04 {
    uint8_t msgId;
    uint8_t repeat;
    uint32_t mmsi;
    uint16_t year;
    uint8_t month;
    uint8_t day;
    uint8_t hour;
    uint8_t minute;
    uint8_t second;
    uint8_t posAccuracy;
    float longitude;
    float latitude;
    uint8_t epfd;
    uint16_t spare;
    uint8_t raim;
    uint32_t commState;
};

// Message 5: class A static and voyage data.
struct AIS_MESSAGE_05 {
    uint8_t msgId;
    uint8_t repeat;
    uint32_t mmsi;
    uint8_t aisVersion;
    uint32_t imoNumber;
    char callSign[8];
    char shipName[21];
    uint8_t shipType;
    uint32_t dimensions; // A bits 21-29, B bits 12-20, C bits 6-11, D bits 0-5
    uint8_t epfd;
    uint32_t eta; // month bits 16-19, day bits 11-15, hour bits 6-10, minute bits 0-5
    float draught;
    char destination[21];
    uint8_t dte;
    uint8_t spare;
};

// Message 6: addressed binary message.
struct AIS_MESSAGE_06 {
    uint8_t msgId;
    uint8_t repeat;
    uint32_t mmsi;
    uint8_t sequence;
    uint32_t destMmsi;
    uint8_t retransmit;
    uint8_t spare;
    uint8_t data[AIS_ROOM_MSG06_BINARY];
    uint16_t byteCount;
};

// Messages 7 and 13: binary and safety acknowledgement.
struct AIS_MESSAGE_07 {
    uint8_t msgId;
    uint8_t repeat;
    uint32_t mmsi;
    uint8_t spare;
    struct {
        uint32_t mmsi;
        uint8_t sequence;
    } dest[4];
    uint8_t pairsUsed; // pairs present: counted by the decoder, set by the acknowledgement builder
};

// Message 8: broadcast binary message.
struct AIS_MESSAGE_08 {
    uint8_t msgId;
    uint8_t repeat;
    uint32_t mmsi;
    uint8_t spare;
    uint8_t data[AIS_ROOM_MSG08_BINARY];
    uint16_t byteCount;
};

// Message 9: SAR aircraft position report.
struct AIS_MESSAGE_09 {
    uint8_t msgId;
    uint8_t repeat;
    uint32_t mmsi;
    uint16_t altitude;
    float sog;
    uint8_t posAccuracy;
    float longitude;
    float latitude;
    float cog;
    uint8_t timeStamp;
    uint8_t regional;
    uint8_t dte;
    uint8_t spare;
    uint8_t assigned;
    uint8_t raim;
    uint8_t commSelector;
    uint32_t commState;
};

// Message 10: UTC and date inquiry.
struct AIS_MESSAGE_10 {
    uint8_t msgId;
    uint8_t repeat;
    uint32_t mmsi;
    uint8_t spare;
    uint32_t destMmsi;
    uint8_t spare2;
};

// Message 12: addressed safety related message.
struct AIS_MESSAGE_12 {
    uint8_t msgId;
    uint8_t repeat;
    uint32_t mmsi;
    uint8_t sequence;
    uint32_t destMmsi;
    uint8_t retransmit;
    uint8_t spare;
    char text[AIS_ROOM_MSG12_TEXT];
};

// Message 14: broadcast safety related message.
struct AIS_MESSAGE_14 {
    uint8_t msgId;
    uint8_t repeat;
    uint32_t mmsi;
    uint8_t spare;
    char text[AIS_ROOM_MSG14_TEXT];
};

// Message 15: interrogation.
struct AIS_MESSAGE_15 {
    uint8_t msgId;
    uint8_t repeat;
    uint32_t mmsi;
    uint8_t spare;
    uint32_t dest1Mmsi;
    uint8_t msgId11;
    uint16_t slotOffset11;
    uint8_t spare11;
    uint8_t msgId12;
    uint16_t slotOffset12;
    uint8_t spare12;
    uint32_t dest2Mmsi;
    uint8_t msgId21;
    uint16_t slotOffset21;
    uint8_t spare21;
};

// Message 16: assignment mode command.
struct AIS_MESSAGE_16 {
    uint8_t msgId;
    uint8_t repeat;
    uint32_t mmsi;
    uint8_t spare;
    uint32_t destAMmsi;
    uint16_t offsetA;
    uint16_t incrementA;
    uint32_t destBMmsi;
    uint16_t offsetB;
    uint16_t incrementB;
    uint8_t spare2;
};

// Message 17: DGNSS broadcast binary message (header only; the data words are not kept).
struct AIS_MESSAGE_17 {
    uint8_t msgId;
    uint8_t repeat;
    uint32_t mmsi;
    uint8_t spare;
    float longitude;
    float latitude;
    uint8_t spare2;
    uint8_t dgnssType;
    uint16_t stationId;
    uint16_t zCount;
    uint8_t sequence;
    uint8_t words;
    uint8_t health;
};

// Message 18: class B position report.
struct AIS_MESSAGE_18 {
    uint8_t msgId;
    uint8_t repeat;
    uint32_t mmsi;
    uint8_t reserved;
    float sog;
    uint8_t posAccuracy;
    float longitude;
    float latitude;
    float cog;
    uint16_t heading;
    uint8_t timeStamp;
    uint8_t regional;
    uint8_t classBUnit;
    uint8_t display;
    uint8_t dsc;
    uint8_t band;
    uint8_t msg22;
    uint8_t assigned;
    uint8_t raim;
    uint8_t commSelector;
    uint32_t commState;
};

// Message 19: extended class B position report.
struct AIS_MESSAGE_19 {
    uint8_t msgId;
    uint8_t repeat;
    uint32_t mmsi;
    uint8_t reserved;
    float sog;
    uint8_t posAccuracy;
    float longitude;
    float latitude;
    float cog;
    uint16_t heading;
    uint8_t timeStamp;
    uint8_t regional;
    char shipName[21];
    uint8_t shipType;
    uint32_t dimensions;
    uint8_t epfd;
    uint8_t raim;
    uint8_t dte;
    uint8_t assigned;
    uint8_t spare;
};

// Message 20: data link management.
struct AIS_MESSAGE_20 {
    uint8_t msgId;
    uint8_t repeat;
    uint32_t mmsi;
    uint8_t spare;
    struct {
        uint16_t offset;
        uint8_t slotCount;
        uint8_t timeout;
        uint16_t increment;
    } block[4];
};

// Message 21: aids-to-navigation report.
struct AIS_MESSAGE_21 {
    uint8_t msgId;
    uint8_t repeat;
    uint32_t mmsi;
    uint8_t atonType;
    char name[21];
    uint8_t posAccuracy;
    float longitude;
    float latitude;
    uint32_t dimensions;
    uint8_t epfd;
    uint8_t timeStamp;
    uint8_t offPosition;
    uint8_t atonStatus;
    uint8_t raim;
    uint8_t virtualAton;
    uint8_t assigned;
    uint8_t spare;
    char nameExtension[AIS_ROOM_MSG21_NAME_EXT];
    uint8_t spare2;
};

// Message 22: channel management.
struct AIS_MESSAGE_22 {
    uint8_t msgId;
    uint8_t repeat;
    uint32_t mmsi;
    uint8_t spare;
    uint16_t channelA;
    uint16_t channelB;
    uint8_t txRxMode;
    uint8_t power;
    float longitude1;
    float latitude1;
    float longitude2;
    float latitude2;
    uint8_t addressed;
    uint8_t bandwidthA;
    uint8_t bandwidthB;
    uint8_t zoneSize;
    uint32_t spare2;
    uint32_t dest1Mmsi; // addressed form: bits 69-98 instead of the corner positions
    uint32_t dest2Mmsi; // addressed form: bits 104-133
};

// Message 23: group assignment command.
struct AIS_MESSAGE_23 {
    uint8_t msgId;
    uint8_t repeat;
    uint32_t mmsi;
    uint8_t spare;
    float longitude1;
    float latitude1;
    float longitude2;
    float latitude2;
    uint8_t stationType;
    uint8_t shipType;
    uint32_t spare2;
    uint8_t txRxMode;
    uint8_t interval;
    uint8_t quietTime;
    uint8_t spare3;
};

// Message 24 part A (part number 0): name.
struct AIS_MESSAGE_24A {
    uint8_t msgId;
    uint8_t repeat;
    uint32_t mmsi;
    uint8_t partNumber;
    char shipName[21];
};

// Message 24 part B (part number 1): static data.
struct AIS_MESSAGE_24B {
    uint8_t msgId;
    uint8_t repeat;
    uint32_t mmsi;
    uint8_t partNumber;
    uint8_t shipType;
    char vendorId[8];
    char callSign[8];
    uint32_t dimensions;
    uint8_t spare;
};

// Message 25 with a destination (destination indicator 1).
struct AIS_MESSAGE_25A {
    uint8_t msgId;
    uint8_t repeat;
    uint32_t mmsi;
    uint8_t destIndicator;
    uint8_t binaryFlag;
    uint32_t destMmsi;
    uint8_t data[AIS_ROOM_MSG25A_BINARY];
    uint16_t bitCount; // bits of binary data kept
};

// Message 25 broadcast (destination indicator 0); bitCount lies where layout A has it.
struct AIS_MESSAGE_25B {
    uint8_t msgId;
    uint8_t repeat;
    uint32_t mmsi;
    uint8_t destIndicator;
    uint8_t binaryFlag;
    uint8_t data[AIS_ROOM_MSG25B_BINARY];
    uint16_t bitCount;
};

// Message 26 with a destination. The binary data ends 20 bits before the message end; the
// communication state follows it. Members after the data lie where layout B has them.
struct AIS_MESSAGE_26A {
    uint8_t msgId;
    uint8_t repeat;
    uint32_t mmsi;
    uint8_t destIndicator;
    uint8_t binaryFlag;
    uint32_t destMmsi;
    uint8_t data[AIS_ROOM_MSG26A_BINARY];
    uint8_t commSelector;
    uint32_t commState;
    uint16_t bitCount;
};

struct AIS_MESSAGE_26B {
    uint8_t msgId;
    uint8_t repeat;
    uint32_t mmsi;
    uint8_t destIndicator;
    uint8_t binaryFlag;
    uint8_t data[AIS_ROOM_MSG26B_BINARY];
    uint8_t commSelector;
    uint32_t commState;
    uint16_t bitCount;
};

union AIS_MESSAGE_24 {
    AIS_MESSAGE_24A partA;
    AIS_MESSAGE_24B partB;
};

union AIS_MESSAGE_25 {
    AIS_MESSAGE_25A addressed;
    AIS_MESSAGE_25B broadcast;
};

union AIS_MESSAGE_26 {
    AIS_MESSAGE_26A addressed;
    AIS_MESSAGE_26B broadcast;
};

// One decoded message; its first byte is always the message id.
union UN_AIS_MESSAGE {
    uint8_t msgId;
    AIS_MESSAGE_HEADER header;
    AIS_MESSAGE_01 msg01;
    AIS_MESSAGE_04 msg04;
    AIS_MESSAGE_05 msg05;
    AIS_MESSAGE_06 msg06;
    AIS_MESSAGE_07 msg07;
    AIS_MESSAGE_08 msg08;
    AIS_MESSAGE_09 msg09;
    AIS_MESSAGE_10 msg10;
    AIS_MESSAGE_12 msg12;
    AIS_MESSAGE_14 msg14;
    AIS_MESSAGE_15 msg15;
    AIS_MESSAGE_16 msg16;
    AIS_MESSAGE_17 msg17;
    AIS_MESSAGE_18 msg18;
    AIS_MESSAGE_19 msg19;
    AIS_MESSAGE_20 msg20;
    AIS_MESSAGE_21 msg21;
    AIS_MESSAGE_22 msg22;
    AIS_MESSAGE_23 msg23;
    AIS_MESSAGE_24A msg24A;
    AIS_MESSAGE_24B msg24B;
    AIS_MESSAGE_25A msg25A;
    AIS_MESSAGE_25B msg25B;
    AIS_MESSAGE_26A msg26A;
    AIS_MESSAGE_26B msg26B;
    uint8_t bytes[AIS_UN_MESSAGE_ROOM];
};

#pragma pack(pop)

static_assert(sizeof(UN_AIS_MESSAGE) == AIS_UN_MESSAGE_ROOM, "decoded message room is 175 bytes");
static_assert(sizeof(AIS_MESSAGE_25A) == sizeof(AIS_MESSAGE_25B), "bit count shared by both forms");
static_assert(sizeof(AIS_MESSAGE_26A) == sizeof(AIS_MESSAGE_26B), "trailer shared by both forms");
