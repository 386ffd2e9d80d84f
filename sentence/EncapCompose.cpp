// The compose side of encapsulation: message bits armoured, cut into VDM/VDO/ABM/BBM
// sentences, composed and sent to the output port or queued (own VDO sentences).
#include "sentence/ComposeFields.h"
#include "sentence/EncapRecords.h"
#include "sentence/FieldReaders.h"
#include "sentence/I62Records.h"
#include "sentence/OutputPorts.h"
#include "sentence/SentenceDispatch.h"

#include <cstring>

namespace {

// Turns raw AIS bits into one or more sentences, sent at once or held back. ComposeI62AisSentence
// has the bits armoured into the global TxEncapTuple, then alternates between splitting off a
// fragment and composing it. The split keeps its place in the caller's offset and the tuple's
// number and total, so it must start at offset 0 and continue with the same tuple. Queued
// sentences wait for I62SentenceQueueOutput.
constexpr int kFragment = 60;

// Only the first fragment is shortened; later ones use kFragment. An ABM with message id 6 gets 48
// characters, with another id 47.
int firstFragmentLength(const Encapsulation_Sentence_Structure& message)
{
    if (strcmp(message.formatter, "BBM") == 0)
        return message.messageId == 8 ? 58 : 57;
    if (strcmp(message.formatter, "ABM") == 0)
        return message.messageId == 6 ? 48 : 47;
    return kFragment;
}

void copyFragment(I61162_Data_Structure* sentence, const char* from, int length)
{
    char* payload = sentence->data.encap.payload;
    const int room = static_cast<int>(sizeof(sentence->data.encap.payload)) - 1;
    const int count = length < room ? length : room;
    memcpy(payload, from, static_cast<size_t>(count));
    payload[count] = 0;
}

}  // namespace

bool I62_SplitEncapSentence(I61162_Data_Structure* sentence, Encapsulation_Sentence_Structure* message, int* offset)
{
    if (!sentence || !message || !offset)
        return false;
    const int length = static_cast<int>(strnlen(message->payload, sizeof(message->payload)));
    I62_ENCAP& encap = sentence->data.encap;
    if (*offset == 0) {
        const int first = firstFragmentLength(*message);
        // Rounds the rest up to whole fragments: 130 characters with a first cut of 60 leave 70,
        // and (70 + 59) / 60 gives 2 further sentences, 3 in all.
        const int further = length > first ? (length - first + kFragment - 1) / kFragment : 0;
        message->total = static_cast<uint8_t>(further + 1);
        message->number = 1;
        encap.total = message->total;
        encap.number = 1;
        if (further > 0) {
            copyFragment(sentence, message->payload, first);
            *offset = first;
            // Characters before the last fragment carry six message bits each, so only the final
            // sentence reports fill bits.
            encap.fillBits = 0;
            return false;
        }
        copyFragment(sentence, message->payload, length);
        encap.fillBits = message->fillBits;
        return true;
    }
    const uint8_t previous = message->number;
    ++message->number;
    encap.number = message->number;
    const int start = *offset < length ? *offset : length;
    // With a total of 3, previous is 1 on the second call, which takes a full fragment, and 2 on
    // the third, which takes the remainder.
    if (previous < message->total - 1) {
        copyFragment(sentence, message->payload + start, kFragment);
        *offset += kFragment;
        encap.fillBits = 0;
        return false;
    }
    copyFragment(sentence, message->payload + start, length - start);
    encap.fillBits = message->fillBits;
    return true;
}

bool ComposeI62AisSentence(I61162_Data_Structure* sentence, const char* formatter, AIS_raw_message* raw)
{
    if (!sentence || !formatter || !raw)
        return false;
    memset(&TxEncapTuple, 0, sizeof(TxEncapTuple));
    I62_CopyText(TxEncapTuple.formatter, formatter);
    TxEncapTuple.messageId = sentence->data.encap.messageId;
    // Encoding comes before the sentence or the queue is changed, so a refused message leaves both
    // as they were.
    if (!I62_EncapSentenceEncode(&TxEncapTuple, raw))
        return false;
    I62_CopyText(sentence->talker, "AI");
    I62_CopyText(sentence->formatter, formatter);
    sentence->data.encap.channel = raw->channel;
    sentence->data.encap.sequenceId = I62_BLANK_BYTE;
    const bool blankChannel = raw->channel == static_cast<char>(I62_BLANK_BYTE);
    const bool queued = strcmp(formatter, "VDO") == 0 && !blankChannel;
    // A new own message replaces queued sentences not yet sent.
    if (queued)
        I62SentenceQueue.count = 0;

    int offset = 0;
    for (int fragments = 0; fragments < 9; ++fragments) {
        const bool lastFragment = I62_SplitEncapSentence(sentence, &TxEncapTuple, &offset);
        char text[I62_COMPOSE_BUFFER];
        if (!I62_Compose(text, sentence)) {
            AT91F_DBGU_Printk("Compose IEC61162 error!!\n\r");
            return false;
        }
        if (queued) {
            // An entry holds 99 characters and the terminator; a longer text is skipped, not cut.
            if (I62SentenceQueue.count >= 0 && I62SentenceQueue.count < I62_SENTENCE_QUEUE_SIZE
                && strlen(text) <= 99) {
                I62_CopyText(I62SentenceQueue.entries[I62SentenceQueue.count], text);
                ++I62SentenceQueue.count;
            }
        } else {
            AT91F_I62DataOutport(text);
        }
        if (lastFragment)
            return true;
    }
    return false;
}

void I62SentenceQueueOutput()
{
    const int count = I62SentenceQueue.count;
    for (int i = 0; i < count && i < I62_SENTENCE_QUEUE_SIZE; ++i)
        AT91F_I62DataOutport(I62SentenceQueue.entries[i]);
    I62SentenceQueue.count = 0;
}
