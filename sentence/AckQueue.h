// Acknowledgements (messages 7 and 13) owed to stations that sent the own ship an addressed
// binary (6) or safety (12) message: a ring of 20 entries, at most 19 waiting.
#pragma once

#include <cstdint>

#include "sentence/AisMsgRecords.h"

union UN_AIS_MESSAGE;

enum { ACK_QUEUE_SIZE = 20 };

struct ACK_QUEUE_ENTRY {
    int32_t mmsi;     // source of the message to acknowledge
    uint8_t ackId;    // 7 or 13
    uint8_t sequence; // 0 to 3
    uint8_t channel;
};

struct ACK_MSG_QUEUE {
    ACK_QUEUE_ENTRY entry[ACK_QUEUE_SIZE];
    int32_t read;  // always 0..19
    int32_t write; // always 0..19; empty when equal to read
};

extern ACK_MSG_QUEUE AckMsgQueue;

void AisMsg_Ack_Init();
// Queues the acknowledgement owed for a received message 6 or 12 addressed to the own MMSI.
// Returns 1 for an invalid message or a full queue, else 0 (also when nothing is owed).
int AisMsg_Ack_Check(UN_AIS_MESSAGE* msg, char channel);
// Queues one for message msgId (6 or 12). Returns 1 on an invalid argument or a full queue.
int AisMsg_Ack_Add(char msgId, int mmsi, char sequence, char channel);
// Builds message ackId from the head of the queue: up to four pairs of consecutive entries
// of this id and channel. Returns 0 when built, 1 otherwise.
int AisMsg_Ack_Create(char ackId, char channel, AIS_MESSAGE_07* out);
// Number of waiting entries.
int AisMsg_Ack_CheckData();
// The head entry's id and channel; 0 when the queue is empty, else 1.
int AisMsg_Ack_CheckProc(char* ackId, char* channel);
