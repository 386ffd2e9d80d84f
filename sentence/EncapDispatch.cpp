// The "!" road of Parser: a fragment goes to the assembly; a completed VDM or VDO message is
// de-armoured, decoded and stored in the station table; a completed ABM or BBM message is
// handed to the output port.
#include "sentence/EncapDispatch.h"
#include "sentence/ZeroFill.h"

#include "sentence/AisMailboxes.h"
#include "sentence/AisMsgCodec.h"
#include "sentence/AisMsgStore.h"
#include "sentence/EncapRecords.h"
#include "sentence/FieldReaders.h"
#include "sentence/FormatterKey.h"
#include "sentence/GlobalRecords.h"
#include "sentence/I62Records.h"
#include "sentence/LibraryReset.h"
#include "sentence/OutputPorts.h"
#include "sentence/SentenceDispatch.h"

#include <cstring>

// Takes one parsed "!" sentence through assembly and, once a VDM or VDO message is whole, through
// de-armouring, unpacking, storing and counting, in that order. Each stage reads what the one
// before left in the global Rx records, which keep their content after the return. Counting
// follows storing because it needs the station index that StoreAisMsg returns. A failed decoding
// stage ends the run before the station table is touched.
int32_t ExtCount_TxChA;
int32_t ExtCount_TxChB;

namespace {

void resetCounts()
{
    ExtCount_TxChA = 0;
    ExtCount_TxChB = 0;
}
// Initialising this constant registers the hook, so a library reset also zeroes both channel
// totals.
const bool kResetRegistered = I62_RegisterReset(&resetCounts);

void countSentence(int station, const I61162_Data_Structure* sentence)
{
    if (station < 0 || station >= I62_MAX_STATIONS)
        return;
    GENERIC_SHIP_DATA& entry = ShipData[station];
    const char channel = sentence->data.encap.channel;
    // A blank channel skips the counters, yet the last message id is still noted.
    if (channel != static_cast<char>(I62_BLANK_BYTE)) {
        if (I62_FormatterKey(sentence->formatter) == I62_FormatterKey("VDM")) {
            ++entry.vdmCount;
        } else {
            ++entry.vdoCount;
            if (channel == 'A')
                ++ExtCount_TxChA;
            else if (channel == 'B')
                ++ExtCount_TxChB;
        }
    }
    entry.lastMessageId = reinterpret_cast<const uint8_t*>(&Un_RxMsg)[0];
}

}  // namespace

void ClearReceivedAisMessage()
{
    I62_ZeroFill(&Un_RxMsg, sizeof(Un_RxMsg));
    I62_ZeroFill(&RxEncapTuple, sizeof(RxEncapTuple));
}

int ProcessEncapsulatedSentence(const char* line, bool checksumAppended, I61162_Data_Structure* sentence)
{
    const int appended = I62_AppendEncapSentence(sentence, &RxEncapTuple);
    if (appended == 1 || appended == I62_ENCAP_REFUSED)
        return I62_PARSE_FRAGMENT_STORED;
    if (appended == 0) {
        const uint32_t key = I62_FormatterKey(sentence->formatter);
        const bool abmOrBbm = key == I62_FormatterKey("ABM") || key == I62_FormatterKey("BBM");
        if (abmOrBbm) {
            RxEncapTuple.messageId = sentence->data.encap.messageId;
            char kept[104];
            I62_CopyText(kept, line);
            const size_t length = strlen(kept);
            // Cuts the closing "*FF" CR LF back to CR LF: a text of 50 characters becomes 47. The
            // length test keeps the size_t subtraction from wrapping.
            if (checksumAppended && length >= 5)
                memcpy(kept + length - 5, "\r\n", 3);  // drop the "*FF" added for parsing
            AT91F_I62DataOutport(kept);
            AT91F_I62DataOutport("\r\n");
        }
        return I62_PARSE_OK;
    }

    if (!I62_EncapSentenceDecode(&RxEncapTuple, &RxAisRawMsgTuple))
        return I62_PARSE_SIXBIT_ERROR;
    // Zeroed first so that no field of the previous message survives where the unpacking writes
    // nothing.
    I62_ZeroFill(&Un_RxMsg, sizeof(Un_RxMsg));
    if (!AisMessageUnpack(&RxAisRawMsgTuple, &Un_RxMsg))
        return I62_PARSE_AIS_DECODE_ERROR;
    // 'A' gives 0 and 'B' gives 1; a blank (128) reads as -128 and gives -193, whether plain char
    // is signed or not.
    const int channelIndex = static_cast<signed char>(sentence->data.encap.channel) - 'A';
    const bool own = I62_FormatterKey(sentence->formatter) == I62_FormatterKey("VDO");
    const int station = StoreAisMsg(&Un_RxMsg, channelIndex, 0, own);
    countSentence(station, sentence);
    DecodeAisBinaryMessage(&Un_RxMsg, RxAisRawMsgTuple.channel);
    return I62_PARSE_OK;
}
