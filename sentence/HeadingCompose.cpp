// Composers of the heading sentences HDT, HDG and ROT.
#include "sentence/ComposeFields.h"
#include "sentence/I62Records.h"

using namespace I62Compose;

// The range check passes 0 and 360 themselves. The 511.0 that the parser stores for a blank
// heading falls outside it, so realUnless is told there is no value to print.
bool I62_FMT_HDT_Compose(char* buffer, I61162_Data_Structure* sentence)
{
    if (!sentence)
        return false;
    const float heading = sentence->data.hdt.heading;
    return write(buffer, "$%s%s,%s,T", sentence->talker, sentence->formatter,
                 realUnless(heading < 0.0f || heading > 360.0f, heading, "%3.1f").s);
}

bool I62_FMT_HDG_Compose(char* buffer, I61162_Data_Structure* sentence)
{
    if (!sentence)
        return false;
    // Taken by reference because the two direction letters are written back into the caller's
    // sentence. They follow the sign of the value beside them, with zero counted as 'E', so
    // letters set by the caller beforehand are lost.
    I62_HDG& m = sentence->data.hdg;
    m.deviationDirection = m.deviation >= 0.0f ? 'E' : 'W';
    m.variationDirection = m.variation >= 0.0f ? 'E' : 'W';
    return write(buffer, "$%s%s,%f,%f,%c,%f,%c", sentence->talker, sentence->formatter, m.heading, m.deviation,
                 m.deviationDirection, m.variation, m.variationDirection);
}

bool I62_FMT_ROT_Compose(char* buffer, I61162_Data_Structure* sentence)
{
    if (!sentence)
        return false;
    const I62_ROT& m = sentence->data.rot;
    return write(buffer, "$%s%s,%f,%s", sentence->talker, sentence->formatter, m.rate, character(m.status).s);
}
