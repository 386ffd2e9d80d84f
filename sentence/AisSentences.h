/*
 * Holds one struct per AIS or transponder sentence layout, with a parser that fills it from a text
 * line and, for most formatters, a composer that writes it back as text. The structs are members
 * of one union, so a member has meaning only while the sentence carries its formatter. Many blank
 * fields are kept as a code outside the valid range, and parser, composer and record store have to
 * agree on it. TXT, AIR, AIQ and Smg have a parser here but no composer.
 */
#pragma once
// AIS and transponder sentences: members of the parsed-sentence union, parsers and composers.
#include "sentence/I62Types.h"

// A forward declaration is enough, since the functions take pointers; the full type contains the
// structs below and so must be defined after them.
struct I61162_Data_Structure;

// Shared by VDM, VDO, ABM and BBM.
struct I62_ENCAP {
    // Member order matters: the VDM/VDO parser clears from here through channel and the BBM parser
    // through messageId, using offsetof.
    uint8_t total;
    uint8_t number;
    uint8_t sequenceId;  // 128 when blank
    uint8_t fillBits;
    // Room for 63 characters, the longest payload accepted, plus the terminator.
    char payload[64];
    char channel;  // VDM/VDO: channel letter, 128 when blank; ABM/BBM: channel number
    uint8_t messageId;
    // Set by ABM alone; 0 to 999999999.
    int64_t destination;
};

struct I62_TXT {
    uint8_t totalSentences;
    uint8_t sentenceNumber;
    uint8_t textId;
    // Room for 62 characters and the terminator.
    char text[63];
};

struct I62_ABK {
    // 0 is composed as an empty field.
    int64_t mmsi;
    char channel;  // channel letter
    uint8_t messageId;
    uint8_t sequenceNumber;
    uint8_t ackType;
};

struct I62_ACK {
    // Needs 16 bits, as the valid ids run to 999.
    uint16_t alarmId;  // 1000 when blank
};

struct I62_ALR {
    I62_UTC_TIME utc;
    uint16_t alarmNumber;
    char condition;
    char ackState;
    char description[64];
};

struct I62_ACA {
    uint8_t sequenceNumber;
    I62_DEGREE northEast;
    I62_DEGREE southWest;
    uint8_t transitionZone;
    uint16_t channelA;
    uint8_t bandwidthA;
    uint16_t channelB;
    uint8_t bandwidthB;
    uint8_t txRxMode;
    uint8_t powerLevel;
    char source;
    uint8_t inUse;
    I62_UTC_TIME inUseTime;
};

struct I62_ACS {
    uint8_t sequenceNumber;
    int64_t mmsi;
    I62_UTC_TIME utc;
    uint8_t day;
    uint8_t month;
    uint16_t year;
};

struct I62_SSD {
    char callSign[8];
    char name[22];
    // 16 bits wide because neither the top value 511 nor the blank code fits in a byte.
    uint16_t a;  // 512 when blank
    uint16_t b;  // 512 when blank
    uint8_t c;   // 64 when blank
    uint8_t d;   // 64 when blank
    uint8_t dte; // 2 when blank
    char source[16];
};

struct I62_VSD {
    uint16_t shipType;  // full value; 256 when blank, anything above 255 is out of range
    // Composed when between 0 and 25.5, otherwise left empty.
    float draught;
    uint16_t persons;   // 8192 when blank
    char destination[21];
    I62_UTC_TIME etaTime;
    uint8_t etaDay;     // 32 when blank
    uint8_t etaMonth;   // 13 when blank
    uint8_t navStatus;  // 128 when blank
    // Composed as an empty field from 16 upwards.
    uint8_t regionalFlags;
};

struct I62_AIQ {
    uint8_t value;
};

struct I62_SMG {
    char text[80];
    uint8_t value;
};

struct I62_AIR {
    int64_t mmsi1;
    float message1;
    char subsection1;
    float message2;
    char subsection2;
    int64_t mmsi2;
    float message3;
    char subsection3;
};

// Parsers return false for a refused line, and the union member may then be partly overwritten.
bool AIS_FMT_VDM(char* line, I61162_Data_Structure* sentence);
bool AIS_FMT_VDO(char* line, I61162_Data_Structure* sentence);
bool AIS_FMT_ABM(char* line, I61162_Data_Structure* sentence);
bool AIS_FMT_BBM(char* line, I61162_Data_Structure* sentence);
bool AIS_FMT_ABK(char* line, I61162_Data_Structure* sentence);
bool AIS_FMT_ACA(char* line, I61162_Data_Structure* sentence);
bool AIS_FMT_ACS(char* line, I61162_Data_Structure* sentence);
bool AIS_FMT_SSD(char* line, I61162_Data_Structure* sentence);
bool AIS_FMT_VSD(char* line, I61162_Data_Structure* sentence);
bool AIS_FMT_AIR(char* line, I61162_Data_Structure* sentence);
bool I62_FMT_ACK(char* line, I61162_Data_Structure* sentence);
bool I62_FMT_ALR(char* line, I61162_Data_Structure* sentence);
bool I62_FMT_TXT(char* line, I61162_Data_Structure* sentence);
bool I62_FMT_AIQ(char* line, I61162_Data_Structure* sentence);
bool I62_FMT_Smg(char* line, I61162_Data_Structure* sentence);

// Composers return false on a null sentence. No size is passed, so buffer must have room for the
// whole sentence.
bool AIS_FMT_VDM_Compose(char* buffer, I61162_Data_Structure* sentence);
bool AIS_FMT_VDO_Compose(char* buffer, I61162_Data_Structure* sentence);
bool AIS_FMT_ABM_Compose(char* buffer, I61162_Data_Structure* sentence);
bool AIS_FMT_BBM_Compose(char* buffer, I61162_Data_Structure* sentence);
bool AIS_FMT_ABK_Compose(char* buffer, I61162_Data_Structure* sentence);
bool I62_FMT_ACK_Compose(char* buffer, I61162_Data_Structure* sentence);
bool I62_FMT_ALR_Compose(char* buffer, I61162_Data_Structure* sentence);
bool I62_FMT_SSD_Compose(char* buffer, I61162_Data_Structure* sentence);
bool I62_FMT_VSD_Compose(char* buffer, I61162_Data_Structure* sentence);
bool AIS_FMT_ACA_Compose(char* buffer, I61162_Data_Structure* sentence);
bool AIS_FMT_ACS_Compose(char* buffer, I61162_Data_Structure* sentence);
