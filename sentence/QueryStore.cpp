// The query slots: each query sentence files its queried formatter into the first free slot.
#include "sentence/LibraryReset.h"
#include "sentence/SentenceRecords.h"

#include <cstring>

I62_QUERY_DATA I62QueryData;

namespace {

void resetQueries()
{
    memset(&I62QueryData, 0, sizeof(I62QueryData));
}
const bool kResetRegistered = I62_RegisterReset(&resetQueries);

}  // namespace

void StoreQueryData(I61162_Data_Structure* sentence, I62_QUERY_DATA* record)
{
    if (!sentence || !record)
        return;
    for (int i = 0; i < I62_QUERY_SLOTS; ++i) {
        if (record->used[i] == 0) {
            memset(record->formatter[i], 0, sizeof(record->formatter[i]));
            strncpy(record->formatter[i], sentence->data.query.formatter, 3);
            record->used[i] = 1;
            return;
        }
    }
}
