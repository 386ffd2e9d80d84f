// Mailboxes of the AIS messages that carry no station data, one global per message kind and
// direction, and the working records of the decoder. A reader clears a new-data flag.
#pragma once

#include <cstdint>

#include "sentence/AisMsgRecords.h"

struct AIS_BINARY_BROADCAST_BOX {
    AIS_MESSAGE_08 msg;
    bool newData;
};

struct AIS_SAFETY_ADDRESSED_BOX {
    AIS_MESSAGE_12 msg;
    bool newData;
};

struct AIS_SAFETY_BROADCAST_BOX {
    AIS_MESSAGE_14 msg;
    bool newData;
};

struct AIS_INTERROGATION_BOX {
    AIS_MESSAGE_15 msg;
    bool newData;
    int32_t channelIndex; // as given to StoreAisMsg
    int32_t reserved;
};

struct AIS_DATA_LINK_BOX {
    AIS_MESSAGE_20 msg;
    bool newData;
    int32_t channelIndex;
    int32_t reserved;
};

struct AIS_CHANNEL_MANAGE_BOX {
    AIS_MESSAGE_22 msg;
    bool newData;
};

struct AIS_GROUP_ASSIGN_BOX {
    AIS_MESSAGE_23 msg;
    bool newData;
};

struct AIS_SINGLE_SLOT_BOX {
    AIS_MESSAGE_25 msg;
    bool newData;
};

struct AIS_MULTI_SLOT_BOX {
    AIS_MESSAGE_26 msg;
    bool newData;
};

// Received. The first two binary bytes of messages 6 and 8 hold the application identifier
// (DAC times 64 plus FI) in host byte order instead of as received.
extern AIS_MESSAGE_06 RxBinaryAddressMsg;
extern AIS_BINARY_BROADCAST_BOX RxBinaryBroadcastMsg;
extern AIS_SAFETY_ADDRESSED_BOX RxSafetyAddressedMsg;
extern AIS_SAFETY_BROADCAST_BOX RxSafetyBroadcastMsg;
extern AIS_INTERROGATION_BOX InterrogateMsg;       // shared by both directions
extern AIS_DATA_LINK_BOX DataLinkManageMsg;        // shared by both directions
extern AIS_MESSAGE_21 RxAtoNReportMsg;
extern AIS_CHANNEL_MANAGE_BOX ChnlManageMsg;       // shared by both directions
extern AIS_GROUP_ASSIGN_BOX GrpAssignCmdMsg;       // shared by both directions
extern AIS_SINGLE_SLOT_BOX RxSingleSlotBinaryMsg;
extern AIS_MULTI_SLOT_BOX RxMultipleSlotBinaryMsg;

// To send (filled by the caller, read by CreateAisMsg).
extern AIS_MESSAGE_06 TxBinaryAddressMsg;
extern AIS_BINARY_BROADCAST_BOX TxBinaryBroadcastMsg;
extern AIS_SAFETY_ADDRESSED_BOX TxSafetyAddressedMsg;
extern AIS_SAFETY_BROADCAST_BOX TxSafetyBroadcastMsg;
extern AIS_MESSAGE_07 TxAckMsg;
extern AIS_MESSAGE_21 TxAtoNReportMsg;
extern AIS_SINGLE_SLOT_BOX TxSingleSlotBinaryMsg;
extern AIS_MULTI_SLOT_BOX TxMultipleSlotBinaryMsg;

extern UN_AIS_MESSAGE Un_RxMsg;   // the last decoded message
extern int32_t RxAisShipId;       // station index of the last stored message; -1 initially
extern int32_t RxAisMsgId;        // id of the last stored message (124 for 24 part B); -1 initially
extern uint16_t RxBinMsgAppId;    // application id of the last message 6, 8 or 25

// Sets the group assignment corners to "not available", clears the new-data flags (that of
// RxBinaryBroadcastMsg is left as it is), the last-stored indices and the acknowledgement
// queue. Returns true.
bool AisMessageInitial();
// Sets RxBinMsgAppId to 0. Returns true.
bool AisBinMsgCodecInitial();
