/*
 * Declares the record for each AtoN sentence and the parsers and composers that exchange these
 * records with text lines. A parser takes a line, fills one record inside the shared sentence
 * structure and returns whether the line was accepted; a composer takes the same structure and a
 * character buffer. The records are members of one union, so filling one overwrites the storage of
 * another, and a caller must know which sentence was parsed before reading a record. A member's
 * value needs its presence bit beside it, since 0 can be either sent or absent.
 */
#pragma once
// AtoN station sentences: members of the parsed-sentence union, parsers and composers.
// Each member's `present` bits record which fields the sentence carried (bit n-1 = field n).
#include "sentence/I62Types.h"

// A forward declaration is enough because the functions below use only pointers to it.
struct I61162_Data_Structure;

// Reference point dimensions of an AtoN, kept in the low bits of each field
// (a and b 9 bits, c and d 6 bits).
struct ATON_REF_POINT_DIMENSION {
    uint8_t d;
    uint8_t c;
    uint16_t b;
    uint16_t a;
};

// Thirteen fields need bits 0 to 12, hence the 16-bit `present`.
struct I62_AAR {
    int64_t mmsi;
    uint8_t value2, value3, value4, value5;
    int16_t value6;
    int64_t value7;
    uint8_t value8, value9, value10;
    int16_t value11;
    int64_t value12;
    char status;
    uint16_t present;
};

struct I62_ACE {
    int64_t mmsi;
    // Carried as hexadecimal text in the sentence, unlike the decimal numbers around it.
    uint8_t value2;
    int16_t value3;
    uint8_t value4, value5, value6;
    char text7[35];
    // Field 8, with presence bit 7. It is all zero when the text is absent or is not exactly ten
    // digits.
    ATON_REF_POINT_DIMENSION dimension;
    char status;
    uint16_t present;
};

struct I62_ACF {
    int64_t mmsi;
    int64_t value2;
    // Filled from fields 3 to 6 together, which is why the later members have bits lower than
    // their field numbers.
    I62_DEGREE position;
    uint8_t value7;
    uint16_t value8, value9, value10, value11;
    uint8_t value12, value13, value14;
    char value15;
    uint16_t present;  // bit 0 field 1, bit 1 field 2, bit 2 position, bits 3-11 fields 7-15
};

struct I62_AFB {
    int64_t mmsi;
    uint8_t value2, value3, value4, value5;
    int16_t value6;
    uint8_t value7;
    // Holds the status letter as its character code, for example 82 for 'R', although the member
    // is a 64-bit integer.
    int64_t status;
    uint8_t present;
};

struct I62_AFC {
    int64_t mmsi;
    char text2[24];
    uint8_t present;
};

struct I62_AID {
    int64_t mmsi;
    uint8_t value2;
    int64_t value3;
    char value4;
    char status;
    uint8_t present;
};

struct I62_AKE {
    int64_t mmsi;
    char text2[33];
    char text3[33];
    char value4;
    uint8_t present;
};

struct I62_ARW {
    int64_t mmsi;
    uint8_t value2, value3, value4;
    int16_t value5, value6;
    char status;
    uint8_t present;
};

struct I62_MCR {
    int64_t mmsi;
    char text2[81];
    char value3;
    uint8_t present;
};

struct I62_MPR {
    int64_t mmsi;
    uint8_t value2, value3, value4;
    int16_t value5, value6;
    char text7[81];
    char value8;
    uint8_t present;
};

struct I62_TSP {
    int64_t mmsi;
    uint8_t value2, value3;
    // Takes field 4 alone, so value5 is again field 5 with bit 4, and the usual bit numbering
    // holds throughout.
    I62_UTC_TIME utc;
    int16_t value5;
    uint16_t value6;
    uint8_t value7;
    int16_t value8;
    uint8_t value9;
    int16_t value10;
    uint8_t value11;
    char value12, value13;
    uint16_t present;
};

// Unlike the other records it has no mmsi: field 1 is the total number of sentences.
struct I62_VER {
    uint8_t totalSentences, sentenceNumber, sequenceId;
    char deviceType[2];  // first two characters, not terminated
    char vendorId[6];
    char uniqueId[16];
    char serialNumber[33];
    char modelCode[33];
    char softwareRevision[33];
    char hardwareRevision[33];
    uint16_t present;
};

// Returns false for a null pointer, a length other than ten or a character that is not a digit.
bool Convert_Dim_Ref_Str_To_Val(ATON_REF_POINT_DIMENSION* dimension, char* text);

// A true result means the line was accepted, not that every field was present. A false one does
// not promise an untouched record, since some parsers store fields before a later check fails.
bool ATON_FMT_AAR(char* line, I61162_Data_Structure* sentence);
bool ATON_FMT_ACE(char* line, I61162_Data_Structure* sentence);
bool ATON_FMT_ACF(char* line, I61162_Data_Structure* sentence);
bool ATON_FMT_AFB(char* line, I61162_Data_Structure* sentence);
bool ATON_FMT_AFC(char* line, I61162_Data_Structure* sentence);
bool ATON_FMT_AID(char* line, I61162_Data_Structure* sentence);
bool ATON_FMT_AKE(char* line, I61162_Data_Structure* sentence);
bool ATON_FMT_ARW(char* line, I61162_Data_Structure* sentence);
bool ATON_FMT_MCR(char* line, I61162_Data_Structure* sentence);
bool ATON_FMT_MPR(char* line, I61162_Data_Structure* sentence);
bool ATON_FMT_TSP(char* line, I61162_Data_Structure* sentence);
bool ATON_FMT_VER(char* line, I61162_Data_Structure* sentence);

bool ATON_FMT_AAR_Compose(char* buffer, I61162_Data_Structure* sentence);
bool ATON_FMT_ACE_Compose(char* buffer, I61162_Data_Structure* sentence);
bool ATON_FMT_ACF_Compose(char* buffer, I61162_Data_Structure* sentence);
bool ATON_FMT_AFB_Compose(char* buffer, I61162_Data_Structure* sentence);
bool ATON_FMT_AFC_Compose(char* buffer, I61162_Data_Structure* sentence);
bool ATON_FMT_AID_Compose(char* buffer, I61162_Data_Structure* sentence);
bool ATON_FMT_AKE_Compose(char* buffer, I61162_Data_Structure* sentence);
bool ATON_FMT_ARW_Compose(char* buffer, I61162_Data_Structure* sentence);
bool ATON_FMT_MCR_Compose(char* buffer, I61162_Data_Structure* sentence);
bool ATON_FMT_MPR_Compose(char* buffer, I61162_Data_Structure* sentence);
bool ATON_FMT_TSP_Compose(char* buffer, I61162_Data_Structure* sentence);
bool ATON_FMT_VER_Compose(char* buffer, I61162_Data_Structure* sentence);
