#pragma once
// Records of the long-range, AIS, DSC, proprietary, AtoN and radar sentences and the query
// slots, with their stores and read-back twins. Where a field is shared, the sentences named
// write the same field and the last one stored wins. Valid and present flags are set to the
// result of their own test by every store; new-data flags are set by the store.
#include "sentence/I62Records.h"
#include <cstdint>

// Talker codes of these records (they differ from the GPS records for GN and GL).
enum SENTENCE_TALKER_CODE : int32_t {
    SENTENCE_TALKER_OTHER = 0, SENTENCE_TALKER_GP = 1, SENTENCE_TALKER_GN = 2,
    SENTENCE_TALKER_GL = 3, SENTENCE_TALKER_LC = 4, SENTENCE_TALKER_IN = 6,
};

struct LRng_Data {
    int32_t talkerCode;
    uint8_t sequenceNumber;  // all five sentences
    uint16_t year;           // LR2 date, LR3 ETA date
    uint8_t month;
    uint8_t day;
    uint8_t hour;            // LR2 UTC, LR3 ETA time
    uint8_t minute;
    uint8_t second;
    float latitude;          // LRI north-east corner, LR2 position
    float longitude;
    float southWestLatitude; // LRI
    float southWestLongitude;
    int64_t responderMmsi;   // LR1, LR2, LR3
    int64_t requestorMmsi;   // LRI, LRF, LR1
    int64_t destinationMmsi; // LRI
    char requestorName[21];
    char functionRequest[27];
    char replyStatus[27];
    char shipName[21];
    char callSign[11];
    char destination[21];
    char controlFlag;
    int64_t imoNumber;
    float cog;
    char cogReference;
    float sog;
    char sogReference;
    float draught;
    float shipCargo;
    float length;
    float breadth;
    float shipType;
    float persons;
};

struct AIS_Data {
    int32_t talkerCode;
    // TXT
    uint8_t txtTotal;
    uint8_t txtNumber;
    uint8_t txtId;
    char txtText[65];
    int64_t mmsi;  // ABM destination, ABK addressed MMSI, ACS MMSI
    // ABK (its channel goes to `channel`)
    float abkMessageId;
    uint8_t abkSequenceNumber;
    uint8_t abkAckType;
    // AIR
    int64_t airMmsi1;
    float airMessage1;
    char airSubsection1;
    float airMessage2;
    char airSubsection2;
    int64_t airMmsi2;
    float airMessage3;
    char airSubsection3;
    uint8_t sequenceNumber;  // ACA, ACS
    // ACA
    I62_DEGREE acaNorthEast;
    I62_DEGREE acaSouthWest;
    uint8_t acaTransitionZone;
    uint16_t acaChannelA;
    uint8_t acaBandwidthA;
    uint16_t acaChannelB;
    uint8_t acaBandwidthB;
    uint8_t acaTxRxMode;
    uint8_t acaPowerLevel;
    char acaSource;
    uint8_t acaInUse;
    I62_UTC_TIME time;  // ACA in-use time, ACS UTC, VSD ETA time
    bool acaNew;
    uint8_t day;        // ACS, VSD ETA
    uint8_t month;      // ACS, VSD ETA
    uint16_t year;      // ACS
    bool acsNew;
    // SSD
    char ssdCallSign[8];
    bool ssdCallSignPresent;
    char ssdName[21];
    bool ssdNamePresent;
    uint16_t ssdA;
    uint16_t ssdB;
    uint8_t ssdC;
    uint8_t ssdD;
    bool ssdDimensionsValid;
    uint8_t ssdDte;
    bool ssdDteValid;
    char ssdSource[16];
    // VSD
    uint16_t vsdShipType;
    bool vsdShipTypeValid;
    float vsdDraught;
    bool vsdDraughtValid;
    uint16_t vsdPersons;
    bool vsdPersonsValid;
    char vsdDestination[21];
    bool vsdDestinationPresent;
    bool vsdEtaValid;
    uint8_t vsdNavStatus;
    bool vsdNavStatusValid;
    uint8_t vsdRegionalFlags;
    // ABM, BBM, VDM, VDO
    uint8_t encapTotal;
    uint8_t encapNumber;
    uint8_t encapSequenceId;
    uint8_t encapFillBits;
    char encapPayload[64];
    char channel;  // as parsed; a VDO with a blank channel stores 'x'
    uint8_t messageId;  // ABM, BBM
    // ACK
    uint16_t ackAlarmId;
    bool ackValid;
    I62_ALR alr;
};

struct DSC_Data {
    int32_t talkerCode;
    uint8_t formatSpecifier;
    int64_t address;
    uint8_t category;
    uint8_t natureOrTelecommand1;
    uint8_t communicationOrTelecommand2;  // also DSI value 5
    char positionOrChannel[11];
    char timeOrTelephone[18];
    int64_t mmsi;  // DSC distress MMSI, DSE, DSI and DSR MMSI
    uint8_t natureOfDistress;
    char acknowledgement;
    char expansion;
    char totalSentences;  // DSE, DSI, DSR
    char sentenceNumber;
    char queryReply;      // DSE
    uint8_t value;        // DSE code, DSI value 7, DSR value 4
    char text[50];        // DSE data, DSI text 8, DSR text 5
    uint8_t dsiValue4;
    char dsiText6[23];
};

struct PRI_DATA {
    int64_t midMmsi1;
    bool midMmsi1Valid;
    int64_t midMmsi2;
    bool midMmsi2Valid;
    int64_t bdyMmsi;
    char bdyText1[21];
    char bdyText2[21];
    uint8_t bdyFlag1;
    uint8_t bdyFlag2;
    bool bdyValid;
    int64_t tstValue1;
    bool tstValue1Valid;
    uint8_t tstValue2;
    char tstLetter1;
    char tstLetter2;
    bool tstLetter2Valid;
    uint16_t tstValue3;
    bool tstValue3Valid;
    int64_t frqFrequency1;
    int64_t frqFrequency2;
    uint8_t frqCode1;
    uint8_t frqCode2;
    bool frqSet1Valid;
    bool frqSet2Valid;
    uint16_t bthValues[6];
    bool bthValuesValid;
    char bthText[25];
    bool bthTextValid;
    uint16_t dbgItems[4];
    int64_t dbgValues[4];
    bool dbgItemValid[4];
    char command;  // of the last MID or DBG sentence
    uint8_t mobId[3];
    uint8_t mobNumber;
    uint8_t mobCode1;
    uint8_t mobCode2;
    uint8_t mobCode2Valid;
    uint8_t mobData[19];
    uint8_t mobDataLength;
    I62_MRK mrk;
    bool mrkNew;
    I62_GBP gbp;
    bool gbpNew;
};

// One copy of each AtoN member; the MMSI and the last field (status or final value) are
// shared by the sentences that carry them.
struct AtoN_sentence_data {
    int64_t mmsi;    // every sentence but VER
    char lastField;  // AAR, ACE, ACF, AFB, AID, AKE, ARW, MCR, MPR, TSP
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
};

struct RADAR_DATA {
    I62_OSD osd;
    bool osdNew;
    I62_RSD rsd;
    bool rsdNew;
    uint8_t tll[56];  // no parser fills it
    bool tllNew;
    uint8_t ttd[68];  // no parser fills it
    bool ttdNew;
    I62_TTM ttm;
    bool ttmNew;
    I62_TLB tlb;
    bool tlbNew;
};

constexpr int I62_RADAR_TARGETS = 100;
constexpr uint8_t I62_RADAR_SLOT_EMPTY = 255;

// One radar target: a copy of a TTM block; its first byte (the target number) is 255 while
// the slot is empty.
union RADAR_TARGET_SLOT {
    I62_TTM ttm;
    uint8_t bytes[64];
};
static_assert(sizeof(RADAR_TARGET_SLOT) == 64, "a radar target slot holds 64 bytes");

constexpr int I62_QUERY_SLOTS = 4;

// Queried formatters (first three characters), then the used flags in slot order.
struct I62_QUERY_DATA {
    char formatter[I62_QUERY_SLOTS][4];
    uint8_t used[I62_QUERY_SLOTS];
};

extern LRng_Data EXTLRngData;
extern AIS_Data EXTAISData;
extern DSC_Data EXTDSCData;
extern PRI_DATA EXTPriData;
extern AtoN_sentence_data EXTAtoNData;
extern RADAR_DATA EXTRadarData;
extern RADAR_TARGET_SLOT RadarInfo[I62_RADAR_TARGETS];
extern I62_QUERY_DATA I62QueryData;

void StoreLRngData(I61162_Data_Structure* sentence, LRng_Data* record);
void StoreAISData(I61162_Data_Structure* sentence, AIS_Data* record);
void StoreDSCData(I61162_Data_Structure* sentence, DSC_Data* record);
void StoreProprietaryData(I61162_Data_Structure* sentence, PRI_DATA* record);
void StoreAtoNData(I61162_Data_Structure* sentence, AtoN_sentence_data* record);
void StoreRadarData(I61162_Data_Structure* sentence, RADAR_DATA* record);
// Files a query into the first free slot; drops it when all four are used.
void StoreQueryData(I61162_Data_Structure* sentence, I62_QUERY_DATA* record);
// Stores a sentence of groups 3 to 8 into its group's global record.
void StoreGroupRecord(int group, I61162_Data_Structure* sentence);

// Read-back twins: fill the member of the sentence's formatter from the record.
void I62_ReadLRngData(I61162_Data_Structure* sentence, LRng_Data record);
void I62_ReadAISData(I61162_Data_Structure* sentence, AIS_Data record);
void I62_ReadDSCData(I61162_Data_Structure* sentence, DSC_Data record);
void I62_ReadPriData(I61162_Data_Structure* sentence, PRI_DATA record);
void I20_ReadAtoNData(I61162_Data_Structure* sentence, AtoN_sentence_data record);

// Files the last TTM into the slot of its target number (0 to 99); returns it, or -1.
int AddRadarInfo();

// Clears the flags that SensorInitial resets: the valid flags and command letter of the
// proprietary record, the SSD, VSD and ACK flags of the AIS record, and the query slots.
void ClearSentenceRecordFlags();
