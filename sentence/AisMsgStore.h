// Storing decoded AIS messages: station data into the station table (ShipData), everything
// else into the mailboxes (AisMailboxes.h).
#pragma once

#include "sentence/AisMsgRecords.h"

// Stores a decoded message; returns the station table index used, or -1 for a message id
// outside 1..26. `own` is true for a VDO: the message is the own ship's (entry 0).
int StoreAisMsg(UN_AIS_MESSAGE* msg, int channelIndex, int reserved, bool own);

// Keeps the application identifier of a message 6, 8 or 25 in RxBinMsgAppId and returns 0;
// returns 1 for any other message. The channel is not used.
int DecodeAisBinaryMessage(UN_AIS_MESSAGE* msg, int channel);

// DAC and FI of a decoded message 6, 8 or 25 (0 and 0 for a message 25 without binary
// data); nothing happens when an argument is null.
void GetAppIdentifier(UN_AIS_MESSAGE* msg, int* dac, int* fi);

// Application identifier (DAC times 64 plus FI) of a decoded message 6, 8 or 25; 0 for any
// other message.
unsigned short AisMsgAppIdOf(const UN_AIS_MESSAGE* msg);
