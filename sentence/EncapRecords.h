#pragma once
// Encapsulated AIS messages: the message being assembled from (or split into) VDM, VDO, ABM
// and BBM sentences, the decoded message bits, the assembly store and six-bit armour.
#include <cstdint>

struct I61162_Data_Structure;

constexpr int I62_ENCAP_PAYLOAD_MAX = 175;  // armoured characters of one assembled message
constexpr int I62_ENCAP_SLOTS = 10;         // per kind: the sequential ids 0 to 9
constexpr int I62_ENCAP_KINDS = 4;          // ABM, BBM, VDM, VDO
constexpr int I62_AIS_RAW_BYTES = 170;      // up to 1360 message bits

struct Encapsulation_Sentence_Structure {
    char formatter[4];    // "VDM", "VDO", "ABM" or "BBM"
    int64_t destination;  // ABM destination MMSI; 0 for the others
    uint8_t total;        // sentences of the message, 1 to 9
    uint8_t number;       // number of the last sentence appended
    uint8_t sequenceId;   // 0 to 9; 128 when blank
    char channel;         // VDM/VDO: channel letter ('A', 'B'; 128 blank); ABM/BBM: channel number
    uint8_t messageId;    // ABM/BBM: AIS message id; 0 for VDM and VDO
    uint8_t complete;     // 1 once the last sentence has been appended
    uint8_t fillBits;     // fill bits of the last sentence appended
    uint8_t state;        // cleared when an ABM or BBM message completes
    char payload[I62_ENCAP_PAYLOAD_MAX + 1];
};

struct AIS_raw_message {
    uint8_t bits[I62_AIS_RAW_BYTES];  // most significant bit of each byte first
    uint16_t bitCount;
    char channel;
};

// Assembly store: kinds in the order ABM, BBM, VDM, VDO, ten slots each.
extern Encapsulation_Sentence_Structure EncapSentenStore[I62_ENCAP_KINDS][I62_ENCAP_SLOTS];
// Slot (the sequential id) of each kind's last numbered fragment.
extern uint8_t EncapSentenNext[I62_ENCAP_KINDS];
// Completed ABM and BBM messages since the last I62_EncapSenten_Init. Their slots are released
// at completion (after the copy), so this is a count only, and EncapSentenActive points to the
// slot of the last one completed, whose content stays until the kind reuses the slot.
extern int32_t EncapSentenCount;
extern Encapsulation_Sentence_Structure* EncapSentenActive;

extern Encapsulation_Sentence_Structure RxEncapTuple;  // last VDM/VDO message completed
extern AIS_raw_message RxAisRawMsgTuple;               // its decoded bits
extern Encapsulation_Sentence_Structure TxEncapTuple;  // the message being split (compose side)

constexpr int I62_SENTENCE_QUEUE_SIZE = 11;
struct I62_SENTENCE_QUEUE {
    char entries[I62_SENTENCE_QUEUE_SIZE][100];
    int8_t count;
};
extern I62_SENTENCE_QUEUE I62SentenceQueue;  // composed own VDO sentences

void I62_EncapSenten_Init();
// 0 nothing completed (also an ABM or BBM fragment refused), 1 fragment kept (message
// incomplete), 2 a VDM or VDO message is complete and was copied into `completed`,
// I62_ENCAP_REFUSED a VDM or VDO fragment refused.
int I62_AppendEncapSentence(I61162_Data_Structure* sentence, Encapsulation_Sentence_Structure* completed);
// The caller treats a refused VDM/VDO fragment like a kept one (nothing decoded or counted).
constexpr int I62_ENCAP_REFUSED = 3;
Encapsulation_Sentence_Structure* I62_EncapSenten_Update(Encapsulation_Sentence_Structure* fragment);
bool I62_EncapSenten_CheckProcess();

bool I62_EncapSentenceDecode(Encapsulation_Sentence_Structure* message, AIS_raw_message* raw);
// Refuses a message of more than 1050 bits (it would not fit the payload).
bool I62_EncapSentenceEncode(Encapsulation_Sentence_Structure* message, AIS_raw_message* raw);
bool I62_SplitEncapSentence(I61162_Data_Structure* sentence, Encapsulation_Sentence_Structure* message, int* offset);
bool ComposeI62AisSentence(I61162_Data_Structure* sentence, const char* formatter, AIS_raw_message* raw);
void I62SentenceQueueOutput();
