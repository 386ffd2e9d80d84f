// Assembly of multi-sentence VDM, VDO, ABM and BBM messages.
//
// Each kind has ten slots, one per sequential message id 0 to 9, so that messages of several
// stations that arrive interleaved are assembled side by side. A fragment continues a slot
// only when it carries the slot's next number and the same total, channel, message id and
// destination. Messages without a sequential id (single-sentence messages above all) have one
// slot of their own per kind, so they never disturb a numbered message in progress.
#include "sentence/EncapRecords.h"
#include "sentence/ZeroFill.h"

#include "sentence/FieldReaders.h"
#include "sentence/FormatterKey.h"
#include "sentence/I62Records.h"
#include "sentence/LibraryReset.h"

#include <cstring>

Encapsulation_Sentence_Structure EncapSentenStore[I62_ENCAP_KINDS][I62_ENCAP_SLOTS];
uint8_t EncapSentenNext[I62_ENCAP_KINDS];
int32_t EncapSentenCount;
Encapsulation_Sentence_Structure* EncapSentenActive;
Encapsulation_Sentence_Structure RxEncapTuple;
AIS_raw_message RxAisRawMsgTuple;
Encapsulation_Sentence_Structure TxEncapTuple;
I62_SENTENCE_QUEUE I62SentenceQueue;

namespace {

enum Kind { KIND_ABM = 0, KIND_BBM = 1, KIND_VDM = 2, KIND_VDO = 3, KIND_NONE = -1 };

// Messages without a sequential id: a slot of their own per kind, outside the ten numbered
// ones, so a single-sentence message never disturbs a message in progress.
Encapsulation_Sentence_Structure gUnnumberedSlots[I62_ENCAP_KINDS];

Kind kindOf(const char* formatter)
{
    switch (I62_FormatterKey(formatter)) {
    case I62_FormatterKey("ABM"):
        return KIND_ABM;
    case I62_FormatterKey("BBM"):
        return KIND_BBM;
    case I62_FormatterKey("VDM"):
        return KIND_VDM;
    case I62_FormatterKey("VDO"):
        return KIND_VDO;
    default:
        return KIND_NONE;
    }
}

Encapsulation_Sentence_Structure* slotOf(Kind kind, uint8_t sequenceId)
{
    if (sequenceId < I62_ENCAP_SLOTS) {
        EncapSentenNext[kind] = sequenceId;
        return &EncapSentenStore[kind][sequenceId];
    }
    return &gUnnumberedSlots[kind];
}

void resetAssembly()
{
    I62_EncapSenten_Init();
    memset(&RxEncapTuple, 0, sizeof(RxEncapTuple));
    memset(&RxAisRawMsgTuple, 0, sizeof(RxAisRawMsgTuple));
    memset(&TxEncapTuple, 0, sizeof(TxEncapTuple));
    memset(&I62SentenceQueue, 0, sizeof(I62SentenceQueue));
}
const bool kResetRegistered = I62_RegisterReset(&resetAssembly);

bool continues(const Encapsulation_Sentence_Structure& slot, const Encapsulation_Sentence_Structure& fragment)
{
    return slot.number >= 1 && slot.number < slot.total && fragment.number == slot.number + 1
        && fragment.total == slot.total && fragment.messageId == slot.messageId
        && fragment.destination == slot.destination && fragment.channel == slot.channel;
}

}  // namespace

void I62_EncapSenten_Init()
{
    memset(EncapSentenStore, 0, sizeof(EncapSentenStore));
    memset(gUnnumberedSlots, 0, sizeof(gUnnumberedSlots));
    memset(EncapSentenNext, 0, sizeof(EncapSentenNext));
    EncapSentenCount = 0;
    EncapSentenActive = nullptr;
}

Encapsulation_Sentence_Structure* I62_EncapSenten_Update(Encapsulation_Sentence_Structure* fragment)
{
    if (!fragment)
        return nullptr;
    const Kind kind = kindOf(fragment->formatter);
    if (kind == KIND_NONE)
        return nullptr;
    Encapsulation_Sentence_Structure* slot = slotOf(kind, fragment->sequenceId);
    // A completed message not yet taken blocks its slot.
    if (slot->complete)
        return nullptr;
    const size_t added = strnlen(fragment->payload, sizeof(fragment->payload));
    if (fragment->number == 0 || fragment->number > fragment->total || added > I62_ENCAP_PAYLOAD_MAX) {
        memset(slot, 0, sizeof(*slot));
        return nullptr;
    }

    if (fragment->number == 1) {
        *slot = *fragment;
    } else {
        const size_t held = strnlen(slot->payload, sizeof(slot->payload));
        if (!continues(*slot, *fragment) || held + added > I62_ENCAP_PAYLOAD_MAX) {
            memset(slot, 0, sizeof(*slot));
            return nullptr;
        }
        memcpy(slot->payload + held, fragment->payload, added);
        slot->payload[held + added] = 0;
        slot->number = fragment->number;
        slot->fillBits = fragment->fillBits;
    }

    if (slot->number == slot->total) {
        slot->complete = 1;
        if (kind == KIND_ABM || kind == KIND_BBM) {
            slot->state = 0;
            ++EncapSentenCount;
            EncapSentenActive = slot;
        }
    }
    return slot;
}

namespace {

// A VDM or VDO of one sentence is complete at once: it goes straight to `completed` instead
// of through its slot. The slot is claimed all the same: the next-sentence state follows it,
// a message in progress there is dropped, and a completed one not yet taken still blocks it.
int appendSinglePart(Kind kind, const I61162_Data_Structure& sentence, Encapsulation_Sentence_Structure* completed)
{
    const I62_ENCAP& encap = sentence.data.encap;
    Encapsulation_Sentence_Structure* slot = slotOf(kind, encap.sequenceId);
    if (slot->complete)
        return I62_ENCAP_REFUSED;
    if (slot->total != 0)
        I62_ZeroFill(slot, sizeof(*slot));
    I62_ZeroFill(completed, sizeof(*completed));
    I62_CopyText(completed->formatter, sentence.formatter);
    completed->total = encap.total;
    completed->number = encap.number;
    completed->sequenceId = encap.sequenceId;
    completed->channel = encap.channel;
    completed->fillBits = encap.fillBits;
    I62_CopyText(completed->payload, encap.payload);
    return 2;
}

}  // namespace

int I62_AppendEncapSentence(I61162_Data_Structure* sentence, Encapsulation_Sentence_Structure* completed)
{
    if (!sentence || !completed)
        return 0;
    const Kind kind = kindOf(sentence->formatter);
    if (kind == KIND_NONE)
        return 0;
    const I62_ENCAP& encap = sentence->data.encap;
    if ((kind == KIND_VDM || kind == KIND_VDO) && encap.total == 1 && encap.number == 1)
        return appendSinglePart(kind, *sentence, completed);
    Encapsulation_Sentence_Structure fragment;
    I62_ZeroFill(&fragment, sizeof(fragment));
    I62_CopyText(fragment.formatter, sentence->formatter);
    fragment.total = encap.total;
    fragment.number = encap.number;
    fragment.sequenceId = encap.sequenceId;
    fragment.channel = encap.channel;
    fragment.fillBits = encap.fillBits;
    I62_CopyText(fragment.payload, encap.payload);
    if (kind == KIND_ABM || kind == KIND_BBM)
        fragment.messageId = encap.messageId;
    if (kind == KIND_ABM)
        fragment.destination = encap.destination;

    Encapsulation_Sentence_Structure* slot = I62_EncapSenten_Update(&fragment);
    const bool vdmOrVdo = kind == KIND_VDM || kind == KIND_VDO;
    if (!slot)
        return vdmOrVdo ? I62_ENCAP_REFUSED : 0;
    if (!slot->complete)
        return 1;
    // Every kind releases its slot once the message is complete; an ABM or BBM message stays
    // readable through EncapSentenActive until its slot is used again.
    slot->complete = 0;
    if (!vdmOrVdo)
        return 0;
    *completed = *slot;
    return 2;
}

// True while a completed ABM or BBM message is active. Completed slots are released at once,
// so only EncapSentenActive (the last completed one) can make this true.
bool I62_EncapSenten_CheckProcess()
{
    if (EncapSentenActive)
        return true;
    if (EncapSentenCount <= 0) {
        EncapSentenCount = 0;
        return false;
    }
    for (int kind = KIND_ABM; kind <= KIND_BBM; ++kind) {
        for (Encapsulation_Sentence_Structure& slot : EncapSentenStore[kind]) {
            if (slot.complete) {
                EncapSentenActive = &slot;
                return true;
            }
        }
    }
    return false;
}
