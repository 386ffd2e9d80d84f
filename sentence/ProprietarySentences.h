#pragma once
// The maker's proprietary sentences: members of the parsed-sentence union, parsers and composers.
#include "sentence/I62Types.h"
#include <climits>

struct I61162_Data_Structure;

constexpr int64_t I62_BLANK_LONG = INT_MIN;  // blank DBG value and MRK position
constexpr int64_t I62_BLANK_MMSI = 999999999;  // blank MMSI, and blank FRQ frequency

struct I62_MID {
    int64_t mmsi;   // I62_BLANK_MMSI when blank
    int64_t mmsi2;  // I62_BLANK_MMSI when blank
};

struct I62_BDY {
    int64_t mmsi;
    char text1[21];
    char text2[21];
    uint8_t flag1;  // 9 when blank
    uint8_t flag2;  // 9 when blank
};

struct I62_TST {
    int64_t value1;  // 99999 when blank
    uint8_t value2;  // 99 when blank
    char letter1;
    char letter2;
    uint16_t value3;  // 0xFFFF when blank
};

struct I62_FRQ {
    int64_t frequency1;
    int64_t frequency2;
    uint8_t code1;
    uint8_t code2;
};

struct I62_BTH {
    uint16_t values[6];  // 256 each when blank
    char text[25];
};

struct I62_DBG {
    uint16_t items[4];  // 999 when blank
    int64_t values[4];  // INT_MIN when blank
};

struct I62_MOB {
    uint8_t id[3];
    uint8_t number;
    uint8_t code1;
    uint8_t code2;
    uint8_t code2Valid;
    uint8_t data[9];
    uint8_t dataLength;
};

struct I62_GBP {
    int16_t id;
    I62_UTC_TIME utc;
    I62_DEGREE position;
    float value1;
    float value2;
    I62_DATE date;
};

struct I62_MRK {
    char command;
    uint8_t digit;
    int16_t value1;
    int16_t value2;
    int64_t latitude;   // 1/10 000 000 degree
    int64_t longitude;  // 1/10 000 000 degree
    char text[24];
    uint8_t value3;
};

bool I62_FMT_PMID(char* line, I61162_Data_Structure* sentence);
bool I62_FMT_PBDY(char* line, I61162_Data_Structure* sentence);
bool I62_FMT_PTST(char* line, I61162_Data_Structure* sentence);
bool I62_FMT_PFRQ(char* line, I61162_Data_Structure* sentence);
bool I62_FMT_PBTH(char* line, I61162_Data_Structure* sentence);
bool I62_FMT_PDBG(char* line, I61162_Data_Structure* sentence);
bool I62_FMT_PMOB(char* line, I61162_Data_Structure* sentence);
bool I62_FMT_PGBP(char* line, I61162_Data_Structure* sentence);
bool I62_FMT_MRK(char* line, I61162_Data_Structure* sentence);

bool I62_FMT_PMID_Compose(char* buffer, I61162_Data_Structure* sentence);
bool I62_FMT_PBDY_Compose(char* buffer, I61162_Data_Structure* sentence);
bool I62_FMT_PTST_Compose(char* buffer, I61162_Data_Structure* sentence);
bool I62_FMT_PFRQ_Compose(char* buffer, I61162_Data_Structure* sentence);
bool I62_FMT_PBTH_Compose(char* buffer, I61162_Data_Structure* sentence);
bool I62_FMT_PDBG_Compose(char* buffer, I61162_Data_Structure* sentence);
bool I62_FMT_PMOB_Compose(char* buffer, I61162_Data_Structure* sentence);
bool I62_FMT_MRK_Compose(char* buffer, I61162_Data_Structure* sentence);
