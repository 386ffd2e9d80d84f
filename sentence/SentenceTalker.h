#pragma once
// Talker code of the long-range, AIS and DSC records. Internal to the library.
#include "sentence/FormatterKey.h"
#include "sentence/SentenceRecords.h"
#include <cstring>

inline int32_t I62_SentenceTalkerCode(const char* talker)
{
    if (strcmp(talker, "GP") == 0)
        return SENTENCE_TALKER_GP;
    if (strcmp(talker, "GN") == 0)
        return SENTENCE_TALKER_GN;
    if (strcmp(talker, "GL") == 0)
        return SENTENCE_TALKER_GL;
    if (strcmp(talker, "LC") == 0)
        return SENTENCE_TALKER_LC;
    if (strcmp(talker, "IN") == 0)
        return SENTENCE_TALKER_IN;
    return SENTENCE_TALKER_OTHER;
}

inline bool I62_IsFormatter(const I61162_Data_Structure* sentence, const char* formatter)
{
    return I62_FormatterKey(sentence->formatter) == I62_FormatterKey(formatter);
}
