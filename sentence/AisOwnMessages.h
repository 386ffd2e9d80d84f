// Building the own station's AIS messages from the own-ship records (station entry 0,
// SensorData, the system UTC) and the transmit mailboxes.
#pragma once

#include <cstdint>

#include "sentence/AisMsgRecords.h"
#include "sentence/EncapRecords.h"

// Communication state written into the built message (19 bits used).
using COMMUNICATION_STATE = uint32_t;

extern UN_AIS_MESSAGE Un_TxMsg;              // the message being built
extern AIS_raw_message TxAisRawMsgTuple;     // its bits

// Builds own message `msgId` into `out`. For message 24 the caller chooses the part in
// out's part number (0 name, 1 static data). False (and `out` untouched) for a message the
// own station does not build.
bool CreateAisMsg(int msgId, UN_AIS_MESSAGE* out, COMMUNICATION_STATE state);
