// Records of the long-range, AIS, DSC, proprietary, AtoN and radar sentences.
#include "sentence/SentenceRecords.h"

#include <cstring>

void StoreGroupRecord(int group, I61162_Data_Structure* sentence)
{
    (void)group;
    (void)sentence;
}

void ClearSentenceRecordFlags()
{
    memset(&I62QueryData, 0, sizeof(I62QueryData));
}
