// The records of the sentence groups 3 to 8 and their upkeep.
#include "sentence/SentenceRecords.h"

#include "sentence/LibraryReset.h"

#include <cstring>

LRng_Data EXTLRngData;
AIS_Data EXTAISData;
DSC_Data EXTDSCData;
PRI_DATA EXTPriData;
AtoN_sentence_data EXTAtoNData;
RADAR_DATA EXTRadarData;
RADAR_TARGET_SLOT RadarInfo[I62_RADAR_TARGETS];

namespace {

// False until AddRadarInfo has written the empty markers into RadarInfo, and false again after a
// reset.
bool gRadarInfoReady;

void resetRecords()
{
    memset(&EXTLRngData, 0, sizeof(EXTLRngData));
    memset(&EXTAISData, 0, sizeof(EXTAISData));
    memset(&EXTDSCData, 0, sizeof(EXTDSCData));
    memset(&EXTPriData, 0, sizeof(EXTPriData));
    memset(&EXTAtoNData, 0, sizeof(EXTAtoNData));
    memset(&EXTRadarData, 0, sizeof(EXTRadarData));
    memset(RadarInfo, 0, sizeof(RadarInfo));
    // Zeroing leaves 0 in the first byte of each radar slot, which reads as target 0 and not as
    // empty; clearing the flag makes the next AddRadarInfo call write the markers again.
    gRadarInfoReady = false;
}
// The constant exists for its initialiser, which registers the reset during static initialisation.
const bool kResetRegistered = I62_RegisterReset(&resetRecords);

}  // namespace

// A group without a case here is ignored and leaves the records as they were.
void StoreGroupRecord(int group, I61162_Data_Structure* sentence)
{
    switch (group) {
    case I62_GROUP_LONG_RANGE:
        StoreLRngData(sentence, &EXTLRngData);
        break;
    case I62_GROUP_AIS:
        StoreAISData(sentence, &EXTAISData);
        break;
    case I62_GROUP_DSC:
        StoreDSCData(sentence, &EXTDSCData);
        break;
    case I62_GROUP_PROPRIETARY:
        StoreProprietaryData(sentence, &EXTPriData);
        break;
    case I62_GROUP_ATON:
        StoreAtoNData(sentence, &EXTAtoNData);
        break;
    case I62_GROUP_RADAR:
        StoreRadarData(sentence, &EXTRadarData);
        break;
    default:
        break;
    }
}

// The values beside the flags stay as stored, so a reader must test the flag first.
void ClearSentenceRecordFlags()
{
    PRI_DATA& pri = EXTPriData;
    pri.midMmsi1Valid = false;
    pri.midMmsi2Valid = false;
    pri.bdyValid = false;
    pri.tstValue1Valid = false;
    pri.tstLetter2Valid = false;
    pri.tstValue3Valid = false;
    pri.frqSet1Valid = false;
    pri.frqSet2Valid = false;
    pri.bthValuesValid = false;
    pri.bthTextValid = false;
    memset(pri.dbgItemValid, 0, sizeof(pri.dbgItemValid));
    pri.command = 0;

    AIS_Data& ais = EXTAISData;
    ais.ssdCallSignPresent = false;
    ais.ssdNamePresent = false;
    ais.ssdDimensionsValid = false;
    ais.ssdDteValid = false;
    ais.vsdShipTypeValid = false;
    ais.vsdDraughtValid = false;
    ais.vsdPersonsValid = false;
    ais.vsdDestinationPresent = false;
    ais.vsdNavStatusValid = false;
    ais.ackValid = false;

    // Zeroed used flags free all four slots for StoreQueryData.
    memset(&I62QueryData, 0, sizeof(I62QueryData));
}

int AddRadarInfo()
{
    // The markers come before the target check, so the table reads as empty even if this call
    // returns -1.
    if (!gRadarInfoReady) {
        memset(RadarInfo, 0, sizeof(RadarInfo));
        for (RADAR_TARGET_SLOT& slot : RadarInfo)
            slot.bytes[0] = I62_RADAR_SLOT_EMPTY;
        gRadarInfoReady = true;
    }
    // The target number is read unsigned; only 0 to 99 has a slot.
    const unsigned target = EXTRadarData.ttm.targetNumber;
    // Target 99 is filed; 100 gives -1 and changes no target's data. ttmNew stays set, so a second
    // call files the same block again.
    if (!EXTRadarData.ttmNew || target >= static_cast<unsigned>(I62_RADAR_TARGETS))
        return -1;
    memset(&RadarInfo[target], 0, sizeof(RadarInfo[target]));
    RadarInfo[target].ttm = EXTRadarData.ttm;
    return static_cast<int>(target);
}
