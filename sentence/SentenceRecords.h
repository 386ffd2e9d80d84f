#pragma once
// Records of the long-range, AIS, DSC, proprietary, AtoN and radar sentences and the query
// slots, with their stores and read-back twins.
#include "sentence/I62Records.h"
#include <cstdint>

constexpr int I62_QUERY_SLOTS = 4;

// Queried formatters (first three characters), then the used flags in slot order.
struct I62_QUERY_DATA {
    char formatter[I62_QUERY_SLOTS][4];
    uint8_t used[I62_QUERY_SLOTS];
};

extern I62_QUERY_DATA I62QueryData;

// Files a query into the first free slot; drops it when all four are used.
void StoreQueryData(I61162_Data_Structure* sentence, I62_QUERY_DATA* record);

// Clears the flags that SensorInitial resets: the valid flags and command letter of the
// proprietary record, the SSD, VSD and ACK flags of the AIS record, and the query slots.
void ClearSentenceRecordFlags();

// Stores a sentence of groups 3 to 8 into its group's record; other groups store nothing.
void StoreGroupRecord(int group, I61162_Data_Structure* sentence);
