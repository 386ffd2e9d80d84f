#pragma once
// One parsed IEC 61162-1 sentence, the result codes of the parser and the group and type
// numbers of every formatter. The device protocol routes on these numbers; keep them stable.
#include "sentence/AisSentences.h"
#include "sentence/AtonSentences.h"
#include "sentence/DscLongRangeSentences.h"
#include "sentence/GnssSentences.h"
#include "sentence/HeadingRadarSentences.h"
#include "sentence/I62Types.h"
#include "sentence/ProprietarySentences.h"

struct I62_QUERY {
    char formatter[8];  // the queried formatter, NUL-terminated
};

struct I61162_Data_Structure {
    char startChar;     // '$' parametric, '!' encapsulation
    char talker[3];     // "P" for a proprietary sentence
    char formatter[4];  // "Q" for a query
    char command;       // command letter of a "$PZEK,<c>,<FMT>," envelope; 0 otherwise
    signed char group;  // I62_SENTENCE_GROUP, -1 when unknown
    union {
        I62_GGA gga;
        I62_GLL gll;
        I62_GBS gbs;
        I62_GSA gsa;
        I62_GSV gsv;
        I62_RMC rmc;
        I62_VTG vtg;
        I62_ZDA zda;
        I62_DTM dtm;
        I62_GNS gns;
        I62_GRS grs;
        I62_GST gst;
        I62_RMA rma;
        I62_WPL wpl;

        I62_ENCAP encap;
        I62_TXT txt;
        I62_ABK abk;
        I62_ACK ack;
        I62_ALR alr;
        I62_ACA aca;
        I62_ACS acs;
        I62_SSD ssd;
        I62_VSD vsd;
        I62_AIQ aiq;
        I62_SMG smg;
        I62_AIR air;

        I62_HDT hdt;
        I62_HDM hdm;
        I62_ROT rot;
        I62_VBW vbw;
        I62_OSD osd;
        I62_RSD rsd;
        I62_TTM ttm;
        I62_TLB tlb;
        I62_HDG hdg;

        I62_MID mid;
        I62_BDY bdy;
        I62_TST tst;
        I62_FRQ frq;
        I62_BTH bth;
        I62_DBG dbg;
        I62_MOB mob;
        I62_GBP gbp;
        I62_MRK mrk;

        I62_AAR aar;
        I62_ACE ace;
        I62_ACF acf;
        I62_AFB afb;
        I62_AFC afc;
        I62_AID aid;
        I62_AKE ake;
        I62_ARW arw;
        I62_MCR mcr;
        I62_MPR mpr;
        I62_TSP tsp;
        I62_VER ver;

        I62_DSC dsc;
        I62_DSE dse;
        I62_DSI dsi;
        I62_DSR dsr;
        I62_LRI lri;
        I62_LRF lrf;
        I62_LR1 lr1;
        I62_LR2 lr2;
        I62_LR3 lr3;

        I62_QUERY query;
    } data;
};

// Results of Parser and I62_Decompose. There is no code 5.
enum I62_PARSE_RESULT : int {
    I62_PARSE_OK = 0,               // parsed (and stored where its group has a record)
    I62_PARSE_CHECKSUM_ERROR = 1,   // "*hh" does not match, or the line has 3 characters or fewer
    I62_PARSE_NO_CR = 2,            // the final LF is not preceded by CR
    I62_PARSE_NO_LF = 3,            // the line does not end with LF
    // A VDM/VDO/ABM/BBM fragment was taken by the assembly without completing a message: kept
    // for a message still in progress, or refused (mismatch, out of order, slot blocked,
    // payload over 175 characters). Nothing is decoded, filled or counted for it.
    I62_PARSE_FRAGMENT_STORED = 4,
    I62_PARSE_SIXBIT_ERROR = 6,     // the assembled payload holds a character outside the armour
    I62_PARSE_AIS_DECODE_ERROR = 7, // the decoded bits are no known AIS message
    I62_PARSE_FORMAT_ERROR = 8,     // too long, unknown formatter, wrong comma count, field out of range
};

enum I62_SENTENCE_GROUP : int {
    I62_GROUP_UNKNOWN = -1,
    I62_GROUP_GPS = 1,
    I62_GROUP_SENSOR = 2,
    I62_GROUP_LONG_RANGE = 3,
    I62_GROUP_AIS = 4,
    I62_GROUP_DSC = 5,
    I62_GROUP_PROPRIETARY = 6,
    I62_GROUP_ATON = 7,
    I62_GROUP_RADAR = 8,
    I62_GROUP_QUERY = 88,
};

enum I62_SENTENCE_TYPE : int {
    I62_TYPE_QUERY = 0,
    I62_TYPE_GGA = 1, I62_TYPE_GLL = 2, I62_TYPE_GBS = 3, I62_TYPE_GSA = 4, I62_TYPE_GSV = 5,
    I62_TYPE_RMC = 6, I62_TYPE_VTG = 7, I62_TYPE_ZDA = 8, I62_TYPE_DTM = 9,
    I62_TYPE_ROT = 10, I62_TYPE_HDT = 11, I62_TYPE_VBW = 12, I62_TYPE_GNS = 13, I62_TYPE_HDM = 14,
    I62_TYPE_LRI = 15, I62_TYPE_LRF = 16, I62_TYPE_LR1 = 17, I62_TYPE_LR2 = 18, I62_TYPE_LR3 = 19,
    I62_TYPE_ABK = 20, I62_TYPE_ACA = 21, I62_TYPE_ACK = 22, I62_TYPE_ACS = 23, I62_TYPE_ALR = 24,
    I62_TYPE_SSD = 25, I62_TYPE_VSD = 26, I62_TYPE_ABM = 27, I62_TYPE_BBM = 28, I62_TYPE_VDM = 29,
    I62_TYPE_VDO = 30, I62_TYPE_TXT = 31,
    I62_TYPE_DSC = 32, I62_TYPE_DSE = 33, I62_TYPE_DSI = 34, I62_TYPE_DSR = 35,
    I62_TYPE_MID = 36, I62_TYPE_BDY = 37, I62_TYPE_TST = 38, I62_TYPE_FRQ = 39, I62_TYPE_BTH = 40,
    I62_TYPE_DBG = 41, I62_TYPE_MOB = 43, I62_TYPE_MRK = 44, I62_TYPE_GBP = 45,
    I62_TYPE_AAR = 46, I62_TYPE_ACE = 47, I62_TYPE_ACF = 48, I62_TYPE_AFB = 49, I62_TYPE_AFC = 50,
    I62_TYPE_AID = 51, I62_TYPE_AKE = 52, I62_TYPE_ARW = 53, I62_TYPE_MCR = 54, I62_TYPE_MPR = 55,
    I62_TYPE_TSP = 56, I62_TYPE_VER = 57,
    I62_TYPE_OSD = 58, I62_TYPE_RSD = 59, I62_TYPE_TTM = 63,
    I62_TYPE_UNKNOWN = 64,
};

// The radar store files a TTM member into a 64-byte target slot.
static_assert(sizeof(I62_TTM) <= 64, "a TTM member must fit a radar target slot");
