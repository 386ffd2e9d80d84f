#pragma once
// Talker code of the long-range, AIS and DSC records, and the formatter test of the stores.
// Internal to the library.
#include "sentence/FormatterKey.h"
#include "sentence/SentenceRecords.h"
#include <cstring>

inline int32_t I62_SentenceTalkerCode(const char* talker)
{
    switch (I62_FormatterKey(talker)) {
    case I62_FormatterKey("GP"):
        return SENTENCE_TALKER_GP;
    case I62_FormatterKey("GN"):
        return SENTENCE_TALKER_GN;
    case I62_FormatterKey("GL"):
        return SENTENCE_TALKER_GL;
    case I62_FormatterKey("LC"):
        return SENTENCE_TALKER_LC;
    case I62_FormatterKey("IN"):
        return SENTENCE_TALKER_IN;
    default:
        return SENTENCE_TALKER_OTHER;
    }
}

inline bool I62_IsFormatter(const I61162_Data_Structure* sentence, const char* formatter)
{
    return I62_FormatterKey(sentence->formatter) == I62_FormatterKey(formatter);
}
