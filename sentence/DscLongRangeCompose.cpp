// Composers of the DSC and long-range sentences.
#include "sentence/ComposeFields.h"
#include "sentence/I62Records.h"

using namespace I62Compose;

// The helpers return temporaries whose .s may be used only until the end of the statement, so they
// are called inside the argument list. The formatter printed comes from the structure, so the
// caller sets it together with data.dsi.
bool I62_FMT_DSI_Compose(char* buffer, I61162_Data_Structure* sentence)
{
    if (!sentence)
        return false;
    const I62_DSI& m = sentence->data.dsi;
    // The MMSI is padded to ten digits, 232001234 giving 0232001234. The cast matches %llu where
    // int64_t is a plain long.
    return write(buffer, "$%s%s,%s,%s,%010llu,%02d,%02d,%s,%02d,%s,%s", sentence->talker, sentence->formatter,
                 character(m.totalSentences).s, character(m.sentenceNumber).s,
                 static_cast<unsigned long long>(m.mmsi), m.value4, m.value5, m.text6, m.value7, m.text8,
                 character(m.value9).s);
}

bool AIS_FMT_LRI_Compose(char* buffer, I61162_Data_Structure* sentence)
{
    if (!sentence)
        return false;
    const I62_LRI& m = sentence->data.lri;
    // Zero is the MMSI value numberUnless singles out; it is also what the parser stores for a
    // blank field.
    return write(buffer, "$%s%s,%d,%s,%s,%s,%s,%s", sentence->talker, sentence->formatter, m.sequenceNumber,
                 character(m.controlFlag).s, numberUnless(m.requestorMmsi == 0, m.requestorMmsi).s,
                 numberUnless(m.destinationMmsi == 0, m.destinationMmsi).s,
                 lrngPosition(m.northEast.latitude, m.northEast.longitude).s,
                 lrngPosition(m.southWest.latitude, m.southWest.longitude).s);
}

bool AIS_FMT_LRF_Compose(char* buffer, I61162_Data_Structure* sentence)
{
    if (!sentence)
        return false;
    const I62_LRF& m = sentence->data.lrf;
    // %s copies the three texts as they stand, so they must be zero-terminated, and a comma inside
    // one would start a new field.
    return write(buffer, "$%s%s,%d,%s,%s,%s,%s", sentence->talker, sentence->formatter, m.sequenceNumber,
                 numberUnless(m.requestorMmsi == 0, m.requestorMmsi).s, m.requestorName, m.functionRequest,
                 m.replyStatus);
}

// Responder goes before requestor, the order in which AIS_FMT_LR1 reads them.
bool AIS_FMT_LR1_Compose(char* buffer, I61162_Data_Structure* sentence)
{
    if (!sentence)
        return false;
    const I62_LR1& m = sentence->data.lr1;
    return write(buffer, "$%s%s,%d,%s,%s,%s,%s,%s", sentence->talker, sentence->formatter, m.sequenceNumber,
                 numberUnless(m.responderMmsi == 0, m.responderMmsi).s,
                 numberUnless(m.requestorMmsi == 0, m.requestorMmsi).s, m.shipName, m.callSign,
                 numberUnless(m.imoNumber == 0, m.imoNumber).s);
}

bool AIS_FMT_LR2_Compose(char* buffer, I61162_Data_Structure* sentence)
{
    if (!sentence)
        return false;
    const I62_LR2& m = sentence->data.lr2;
    // 5 March 2024 at 09:07:05.50 comes out as 05032024,090705.50. Course and speed are rounded to
    // one decimal.
    return write(buffer, "$%s%s,%d,%s,%02d%02d%d,%02d%02d%02d.%02d,%s,%1.1f,%s,%1.1f,%s", sentence->talker,
                 sentence->formatter, m.sequenceNumber, numberUnless(m.responderMmsi == 0, m.responderMmsi).s,
                 m.date.day, m.date.month, m.date.year, m.utc.hour, m.utc.minute, m.utc.second, m.utc.hundredths,
                 lrngPosition(m.position.latitude, m.position.longitude).s, m.cog, character(m.cogReference).s, m.sog,
                 character(m.sogReference).s);
}

bool AIS_FMT_LR3_Compose(char* buffer, I61162_Data_Structure* sentence)
{
    if (!sentence)
        return false;
    const I62_LR3& m = sentence->data.lr3;
    // %f prints six decimals, a draught of 7.5 as 7.500000. It fits only because all six closing
    // members are float; an integer member would need another conversion.
    return write(buffer, "$%s%s,%d,%s,%s,%02d%02d%d,%02d%02d%02d.%02d,%f,%f,%f,%f,%f,%f", sentence->talker,
                 sentence->formatter, m.sequenceNumber, numberUnless(m.responderMmsi == 0, m.responderMmsi).s,
                 m.destination, m.etaDate.day, m.etaDate.month, m.etaDate.year, m.etaTime.hour, m.etaTime.minute,
                 m.etaTime.second, m.etaTime.hundredths, m.draught, m.shipCargo, m.length, m.breadth, m.shipType,
                 m.persons);
}
