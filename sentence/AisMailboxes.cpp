/*
 * Defines the global mailboxes and decoder working records, and the two ways of preparing them.
 * resetMailboxes, registered with the library reset, zeroes them all; AisMessageInitial sets only
 * starting values and flags and leaves most message contents in place.
 */
#include "sentence/AisMailboxes.h"

#include "sentence/AckQueue.h"
#include "sentence/LibraryReset.h"

AIS_MESSAGE_06 RxBinaryAddressMsg;
AIS_BINARY_BROADCAST_BOX RxBinaryBroadcastMsg;
AIS_SAFETY_ADDRESSED_BOX RxSafetyAddressedMsg;
AIS_SAFETY_BROADCAST_BOX RxSafetyBroadcastMsg;
AIS_INTERROGATION_BOX InterrogateMsg;
AIS_DATA_LINK_BOX DataLinkManageMsg;
AIS_MESSAGE_21 RxAtoNReportMsg;
AIS_CHANNEL_MANAGE_BOX ChnlManageMsg;
AIS_GROUP_ASSIGN_BOX GrpAssignCmdMsg;
AIS_SINGLE_SLOT_BOX RxSingleSlotBinaryMsg;
AIS_MULTI_SLOT_BOX RxMultipleSlotBinaryMsg;

AIS_MESSAGE_06 TxBinaryAddressMsg;
AIS_BINARY_BROADCAST_BOX TxBinaryBroadcastMsg;
AIS_SAFETY_ADDRESSED_BOX TxSafetyAddressedMsg;
AIS_SAFETY_BROADCAST_BOX TxSafetyBroadcastMsg;
AIS_MESSAGE_07 TxAckMsg;
AIS_MESSAGE_21 TxAtoNReportMsg;
AIS_SINGLE_SLOT_BOX TxSingleSlotBinaryMsg;
AIS_MULTI_SLOT_BOX TxMultipleSlotBinaryMsg;

UN_AIS_MESSAGE Un_RxMsg;
int32_t RxAisShipId;
int32_t RxAisMsgId;
uint16_t RxBinMsgAppId;

namespace {

// A global added above needs a line here too, or its contents outlive a reset.
void resetMailboxes()
{
    RxBinaryAddressMsg = {};
    RxBinaryBroadcastMsg = {};
    RxSafetyAddressedMsg = {};
    RxSafetyBroadcastMsg = {};
    InterrogateMsg = {};
    DataLinkManageMsg = {};
    RxAtoNReportMsg = {};
    ChnlManageMsg = {};
    GrpAssignCmdMsg = {};
    RxSingleSlotBinaryMsg = {};
    RxMultipleSlotBinaryMsg = {};
    TxBinaryAddressMsg = {};
    TxBinaryBroadcastMsg = {};
    TxSafetyAddressedMsg = {};
    TxSafetyBroadcastMsg = {};
    TxAckMsg = {};
    TxAtoNReportMsg = {};
    TxSingleSlotBinaryMsg = {};
    TxMultipleSlotBinaryMsg = {};
    Un_RxMsg = {};
    RxAisShipId = 0;
    RxAisMsgId = 0;
    RxBinMsgAppId = 0;
}
// Initialising this constant is what registers the reset, so it happens during static
// initialisation without an explicit call.
const bool kResetRegistered = I62_RegisterReset(&resetMailboxes);

} // namespace

bool AisMessageInitial()
{
    // 181 and 91 lie outside the valid degrees, so an unset corner cannot be mistaken for a
    // position at 0, 0.
    GrpAssignCmdMsg.msg.longitude1 = 181.0f;
    GrpAssignCmdMsg.msg.latitude1 = 91.0f;
    GrpAssignCmdMsg.msg.longitude2 = 181.0f;
    GrpAssignCmdMsg.msg.latitude2 = 91.0f;
    InterrogateMsg.newData = false;
    DataLinkManageMsg.newData = false;
    ChnlManageMsg.newData = false;
    GrpAssignCmdMsg.newData = false;
    RxSafetyAddressedMsg.newData = false;
    RxSafetyBroadcastMsg.newData = false;
    RxSingleSlotBinaryMsg.newData = false;
    RxMultipleSlotBinaryMsg.newData = false;
    TxSafetyAddressedMsg.newData = false;
    TxSafetyBroadcastMsg.newData = false;
    TxSingleSlotBinaryMsg.newData = false;
    TxMultipleSlotBinaryMsg.newData = false;
    // -1 rather than the 0 left by resetMailboxes, because 0 is a valid station index: ShipData[0]
    // is the own ship.
    RxAisShipId = -1;
    RxAisMsgId = -1;
    // Drops acknowledgements still waiting to be sent.
    AisMsg_Ack_Init();
    return true;
}

bool AisBinMsgCodecInitial()
{
    // Kept apart from AisMessageInitial, which does not touch this identifier.
    RxBinMsgAppId = 0;
    return true;
}
