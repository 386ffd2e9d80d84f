/*
 * Holds a plain record for each DSC or long-range formatter and declares the functions that
 * convert between it and a sentence line. A parser fills its formatter's record inside
 * I61162_Data_Structure, and a composer prints from that same record. The records share the
 * storage of one union, so parsing another sentence into the structure overwrites the previous
 * result. DSI and the five long-range formatters go both ways, while DSC, DSE and DSR are only
 * parsed.
 */
#pragma once
// DSC and long-range sentences: members of the parsed-sentence union, parsers and composers.
// The dispatcher has no entry for these formatters; they are called directly.
#include "sentence/I62Types.h"

// A forward declaration is enough because the prototypes take pointers only.
struct I61162_Data_Structure;

struct I62_DSC {
    uint8_t formatSpecifier;
    int64_t address;
    uint8_t category;
    uint8_t natureOrTelecommand1;
    uint8_t communicationOrTelecommand2;
    char positionOrChannel[11];
    char timeOrTelephone[18];
    int64_t distressMmsi;
    uint8_t natureOfDistress;
    char acknowledgement;
    char expansion;
};

struct I62_DSE {
    char totalSentences;
    char sentenceNumber;
    char queryReply;
    int64_t mmsi;
    uint8_t code;
    char dataText[50];
};

struct I62_DSI {
    char totalSentences;
    char sentenceNumber;
    // 64 bits because the composer's ten-digit form can exceed a 32-bit range.
    int64_t mmsi;
    uint8_t value4;
    uint8_t value5;
    char text6[23];
    uint8_t value7;
    char text8[50];
    char value9;
};

struct I62_DSR {
    char totalSentences;
    char sentenceNumber;
    int64_t mmsi;
    uint8_t value4;
    char text5[50];
    char value6;
};

// Members are not in sentence order: the corners come first here but last in the line.
struct I62_LRI {
    I62_DEGREE northEast;
    LRng_DEGREE southWest;
    uint8_t sequenceNumber;
    char controlFlag;
    int64_t requestorMmsi;
    int64_t destinationMmsi;
};

struct I62_LRF {
    uint8_t sequenceNumber;
    int64_t requestorMmsi;
    char requestorName[21];
    char functionRequest[27];
    char replyStatus[27];
};

struct I62_LR1 {
    uint8_t sequenceNumber;
    int64_t responderMmsi;
    int64_t requestorMmsi;
    // Room for 20 characters and the terminating zero that the composer's %s needs.
    char shipName[21];
    char callSign[11];
    int64_t imoNumber;
};

struct I62_LR2 {
    uint8_t sequenceNumber;
    int64_t responderMmsi;
    LRng_DATE date;
    I62_DEGREE position;
    I62_UTC_TIME utc;
    float cog;
    char cogReference;
    float sog;
    char sogReference;
};

struct I62_LR3 {
    uint8_t sequenceNumber;
    int64_t responderMmsi;
    char destination[22];
    LRng_DATE etaDate;
    I62_UTC_TIME etaTime;
    // These six stay float to match both the parser's plain() reads and the composer's %f.
    float draught;
    float shipCargo;
    float length;
    float breadth;
    float shipType;
    float persons;
};

bool I62_FMT_DSC(char* line, I61162_Data_Structure* sentence);
bool I62_FMT_DSE(char* line, I61162_Data_Structure* sentence);
bool I62_FMT_DSI(char* line, I61162_Data_Structure* sentence);
bool I62_FMT_DSR(char* line, I61162_Data_Structure* sentence);
bool AIS_FMT_LRI(char* line, I61162_Data_Structure* sentence);
bool AIS_FMT_LRF(char* line, I61162_Data_Structure* sentence);
bool AIS_FMT_LR1(char* line, I61162_Data_Structure* sentence);
bool AIS_FMT_LR2(char* line, I61162_Data_Structure* sentence);
bool AIS_FMT_LR3(char* line, I61162_Data_Structure* sentence);

bool I62_FMT_DSI_Compose(char* buffer, I61162_Data_Structure* sentence);
bool AIS_FMT_LRI_Compose(char* buffer, I61162_Data_Structure* sentence);
bool AIS_FMT_LRF_Compose(char* buffer, I61162_Data_Structure* sentence);
bool AIS_FMT_LR1_Compose(char* buffer, I61162_Data_Structure* sentence);
bool AIS_FMT_LR2_Compose(char* buffer, I61162_Data_Structure* sentence);
bool AIS_FMT_LR3_Compose(char* buffer, I61162_Data_Structure* sentence);
