// Parsers of the DSC and long-range sentences: no blank tests (a blank number reads 0).
#include "sentence/FieldTokens.h"
#include "sentence/I62Records.h"

using I62Field::Reader;

namespace {

// Only the low eight bits are kept: 300 would be stored as 44.
uint8_t byteOf(const char* token)
{
    return static_cast<uint8_t>(I62Field::toInt(token));
}

}  // namespace

// Reader hands out fields in sentence order, so the statements must keep that order whatever the
// struct's layout. Unlike the composers, the parsers do not test sentence for null; the caller
// must pass a valid one.
bool I62_FMT_DSC(char* line, I61162_Data_Structure* sentence)
{
    // The number equals the fields read below, one comma ahead of each; a field added or dropped
    // must change it too.
    if (!I62_CalFieldDelimiter(line, 11))
        return false;
    I62_DSC& m = sentence->data.dsc;
    Reader r(line);
    m.formatSpecifier = byteOf(r.next());
    // A ten-digit address can exceed 32 bits, hence the 64-bit read.
    m.address = I62Field::toLong(r.next());
    m.category = byteOf(r.next());
    m.natureOrTelecommand1 = byteOf(r.next());
    m.communicationOrTelecommand2 = byteOf(r.next());
    r.text(m.positionOrChannel);
    r.text(m.timeOrTelephone);
    m.distressMmsi = I62Field::toLong(r.next());
    m.natureOfDistress = byteOf(r.next());
    r.character(m.acknowledgement);
    r.character(m.expansion, true);
    // Success is asked for only at the end, so after false the record may already hold some of the
    // new fields.
    return r.ok();
}

bool I62_FMT_DSE(char* line, I61162_Data_Structure* sentence)
{
    if (!I62_CalFieldDelimiter(line, 6))
        return false;
    I62_DSE& m = sentence->data.dse;
    Reader r(line);
    r.character(m.totalSentences);
    r.character(m.sentenceNumber);
    r.character(m.queryReply);
    m.mmsi = I62Field::toLong(r.next());
    m.code = byteOf(r.next());
    // The true argument goes with the closing field of a line.
    r.text(m.dataText, true);
    return r.ok();
}

bool I62_FMT_DSI(char* line, I61162_Data_Structure* sentence)
{
    if (!I62_CalFieldDelimiter(line, 9))
        return false;
    I62_DSI& m = sentence->data.dsi;
    Reader r(line);
    r.character(m.totalSentences);
    r.character(m.sentenceNumber);
    m.mmsi = I62Field::toLong(r.next());
    m.value4 = byteOf(r.next());
    m.value5 = byteOf(r.next());
    r.text(m.text6);
    m.value7 = byteOf(r.next());
    r.text(m.text8);
    r.character(m.value9, true);
    return r.ok();
}

// Opens like DSI, with MMSI straight after the sentence number; DSE has a query or reply character
// between them.
bool I62_FMT_DSR(char* line, I61162_Data_Structure* sentence)
{
    if (!I62_CalFieldDelimiter(line, 6))
        return false;
    I62_DSR& m = sentence->data.dsr;
    Reader r(line);
    r.character(m.totalSentences);
    r.character(m.sentenceNumber);
    m.mmsi = I62Field::toLong(r.next());
    m.value4 = byteOf(r.next());
    r.text(m.text5);
    r.character(m.value6, true);
    return r.ok();
}

bool AIS_FMT_LRI(char* line, I61162_Data_Structure* sentence)
{
    // Four single values and two positions of four fields each make twelve.
    if (!I62_CalFieldDelimiter(line, 12))
        return false;
    I62_LRI& m = sentence->data.lri;
    Reader r(line);
    m.sequenceNumber = byteOf(r.next());
    r.character(m.controlFlag);
    m.requestorMmsi = I62Field::toLong(r.next());
    m.destinationMmsi = I62Field::toLong(r.next());
    r.position(m.northEast);
    // The corners have different types, so each goes through its own reader.
    r.lrngPosition(m.southWest, true);
    return r.ok();
}

bool AIS_FMT_LRF(char* line, I61162_Data_Structure* sentence)
{
    if (!I62_CalFieldDelimiter(line, 5))
        return false;
    I62_LRF& m = sentence->data.lrf;
    Reader r(line);
    m.sequenceNumber = byteOf(r.next());
    m.requestorMmsi = I62Field::toLong(r.next());
    r.text(m.requestorName);
    r.text(m.functionRequest);
    r.text(m.replyStatus, true);
    return r.ok();
}

bool AIS_FMT_LR1(char* line, I61162_Data_Structure* sentence)
{
    if (!I62_CalFieldDelimiter(line, 6))
        return false;
    I62_LR1& m = sentence->data.lr1;
    Reader r(line);
    m.sequenceNumber = byteOf(r.next());
    m.responderMmsi = I62Field::toLong(r.next());
    m.requestorMmsi = I62Field::toLong(r.next());
    r.text(m.shipName);
    r.text(m.callSign);
    // The closing field is a number here, so it is fetched with last() instead of passing true.
    m.imoNumber = I62Field::toLong(r.last());
    return r.ok();
}

bool AIS_FMT_LR2(char* line, I61162_Data_Structure* sentence)
{
    // Date and time are one field each and the position four: 2 + 1 + 1 + 4 + 4 = 12.
    if (!I62_CalFieldDelimiter(line, 12))
        return false;
    I62_LR2& m = sentence->data.lr2;
    Reader r(line);
    m.sequenceNumber = byteOf(r.next());
    m.responderMmsi = I62Field::toLong(r.next());
    r.lrngDate(m.date);
    r.time(m.utc);
    r.position(m.position);
    r.plain(m.cog);
    r.character(m.cogReference);
    r.plain(m.sog);
    r.character(m.sogReference, true);
    return r.ok();
}

// Five leading fields and six numbers make eleven. Ship type and persons are read as floats like
// the measurements, which the composer's %f relies on.
bool AIS_FMT_LR3(char* line, I61162_Data_Structure* sentence)
{
    if (!I62_CalFieldDelimiter(line, 11))
        return false;
    I62_LR3& m = sentence->data.lr3;
    Reader r(line);
    m.sequenceNumber = byteOf(r.next());
    m.responderMmsi = I62Field::toLong(r.next());
    r.text(m.destination);
    r.lrngDate(m.etaDate);
    r.time(m.etaTime);
    r.plain(m.draught);
    r.plain(m.shipCargo);
    r.plain(m.length);
    r.plain(m.breadth);
    r.plain(m.shipType);
    r.plain(m.persons, true);
    return r.ok();
}
