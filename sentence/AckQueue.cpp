/*
 * Keeps the acknowledgements owed to other stations in the global ring AckMsgQueue. Received
 * messages come in through AisMsg_Ack_Check and direct requests through AisMsg_Ack_Add; both end
 * in enqueue, which checks them and moves the write index on. A caller can ask
 * AisMsg_Ack_CheckProc for the head's id and channel and pass them to AisMsg_Ack_Create, which
 * takes entries off by moving the read index on.
 */
#include "sentence/AckQueue.h"

#include "sentence/LibraryReset.h"
#include "sentence/GlobalRecords.h"

ACK_MSG_QUEUE AckMsgQueue;

namespace {

const bool kResetRegistered = I62_RegisterReset(&AisMsg_Ack_Init);

// Indices are brought into the ring before any arithmetic, so a stray value can neither
// index outside it nor overflow.
int ringIndex(int value)
{
    // A C++ remainder keeps the sign of the value, hence the second step: -1 gives -1 and then 19,
    // while 20 gives 0.
    return ((value % ACK_QUEUE_SIZE) + ACK_QUEUE_SIZE) % ACK_QUEUE_SIZE;
}

bool queueFull()
{
    // One slot stays unused, because a completely filled ring would have equal indices and look
    // empty: with read at 0, write at 19 already counts as full.
    return ringIndex(ringIndex(AckMsgQueue.write) + 1) == ringIndex(AckMsgQueue.read);
}

bool queueEmpty()
{
    return ringIndex(AckMsgQueue.write) == ringIndex(AckMsgQueue.read);
}

int enqueue(uint8_t ackId, long long mmsi, int sequence, char channel)
{
    if (mmsi < 1 || mmsi > 999999999 || sequence < 0 || sequence > 3 || queueFull())
        return 1;
    const int w = ringIndex(AckMsgQueue.write);
    AckMsgQueue.entry[w] = ACK_QUEUE_ENTRY{static_cast<int32_t>(mmsi), ackId,
                                           static_cast<uint8_t>(sequence),
                                           static_cast<uint8_t>(channel)};
    AckMsgQueue.write = ringIndex(w + 1);
    return 0;
}

} // namespace

void AisMsg_Ack_Init()
{
    AckMsgQueue = ACK_MSG_QUEUE{};
}

int AisMsg_Ack_Check(UN_AIS_MESSAGE* msg, char channel)
{
    if (!msg)
        return 1;
    const uint64_t own = ShipData[0].mmsi;
    if (msg->msgId == 6 && msg->msg06.destMmsi == own)
        return enqueue(7, msg->msg06.mmsi, msg->msg06.sequence, channel);
    if (msg->msgId == 12 && msg->msg12.destMmsi == own)
        return enqueue(13, msg->msg12.mmsi, msg->msg12.sequence, channel);
    return 0;
}

int AisMsg_Ack_Add(char msgId, int mmsi, char sequence, char channel)
{
    if (msgId != 6 && msgId != 12)
        return 1;
    return enqueue(static_cast<uint8_t>(msgId + 1), mmsi, static_cast<signed char>(sequence), channel);
}

int AisMsg_Ack_Create(char ackId, char channel, AIS_MESSAGE_07* out)
{
    if (!out || queueEmpty())
        return 1;
    auto matches = [&](const ACK_QUEUE_ENTRY& e) {
        return e.ackId == static_cast<uint8_t>(ackId) && e.channel == static_cast<uint8_t>(channel);
    };
    int r = ringIndex(AckMsgQueue.read);
    if (!matches(AckMsgQueue.entry[r]))
        return 1;
    *out = AIS_MESSAGE_07{};
    out->msgId = static_cast<uint8_t>(ackId);
    out->mmsi = static_cast<uint32_t>(ShipData[0].mmsi);
    int used = 0;
    const int w = ringIndex(AckMsgQueue.write);
    // Takes only the unbroken run at the head, so the order is kept: with 7, 7, 13 waiting on one
    // channel, asking for 7 yields two pairs and leaves 13 as the head.
    while (used < 4 && r != w && matches(AckMsgQueue.entry[r])) {
        out->dest[used].mmsi = static_cast<uint32_t>(AckMsgQueue.entry[r].mmsi);
        out->dest[used].sequence = AckMsgQueue.entry[r].sequence;
        ++used;
        r = ringIndex(r + 1);
    }
    AckMsgQueue.read = r;
    out->pairsUsed = static_cast<uint8_t>(used);
    return 0;
}

int AisMsg_Ack_CheckData()
{
    // The outer ringIndex covers a wrapped write index: write 3 and read 18 differ by -15, which
    // gives 5 waiting.
    return ringIndex(ringIndex(AckMsgQueue.write) - ringIndex(AckMsgQueue.read));
}

int AisMsg_Ack_CheckProc(char* ackId, char* channel)
{
    if (queueEmpty())
        return 0;
    const ACK_QUEUE_ENTRY& head = AckMsgQueue.entry[ringIndex(AckMsgQueue.read)];
    if (ackId)
        *ackId = static_cast<char>(head.ackId);
    if (channel)
        *channel = static_cast<char>(head.channel);
    return 1;
}
