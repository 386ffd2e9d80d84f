// Stores and read-backs of the long-range, DSC, AtoN and radar records.
#include "sentence/FieldReaders.h"
#include "sentence/SentenceRecords.h"
#include "sentence/SentenceTalker.h"

#include <cstring>
#include <type_traits>

// Files a long-range sentence into one record that is built up over several sentences. Only the
// fields carried by the current formatter are written, and the rest keep what earlier sentences
// left, so LR1, LR2 and LR3 together fill in one reply. A null argument changes nothing.
void StoreLRngData(I61162_Data_Structure* sentence, LRng_Data* record)
{
    if (!sentence || !record)
        return;
    LRng_Data& r = *record;
    // Written before the formatter is looked at, so a sentence that matches no branch below still
    // changes the talker code.
    r.talkerCode = I62_SentenceTalkerCode(sentence->talker);
    const auto& d = sentence->data;
    if (I62_IsFormatter(sentence, "LRI")) {
        r.sequenceNumber = d.lri.sequenceNumber;
        r.controlFlag = d.lri.controlFlag;
        r.requestorMmsi = d.lri.requestorMmsi;
        r.destinationMmsi = d.lri.destinationMmsi;
        // The record has one latitude and longitude pair, used for the north-east corner of an LRI
        // and for the ship's position of an LR2, so the later sentence wins. The narrowing to
        // float keeps the "not available" values 91 and 181 exact.
        r.latitude = static_cast<float>(d.lri.northEast.latitude);
        r.longitude = static_cast<float>(d.lri.northEast.longitude);
        r.southWestLatitude = static_cast<float>(d.lri.southWest.latitude);
        r.southWestLongitude = static_cast<float>(d.lri.southWest.longitude);
    } else if (I62_IsFormatter(sentence, "LRF")) {
        r.sequenceNumber = d.lrf.sequenceNumber;
        r.requestorMmsi = d.lrf.requestorMmsi;
        I62_CopyText(r.requestorName, d.lrf.requestorName);
        I62_CopyText(r.functionRequest, d.lrf.functionRequest);
        I62_CopyText(r.replyStatus, d.lrf.replyStatus);
    } else if (I62_IsFormatter(sentence, "LR1")) {
        r.sequenceNumber = d.lr1.sequenceNumber;
        r.responderMmsi = d.lr1.responderMmsi;
        r.requestorMmsi = d.lr1.requestorMmsi;
        I62_CopyText(r.shipName, d.lr1.shipName);
        I62_CopyText(r.callSign, d.lr1.callSign);
        r.imoNumber = d.lr1.imoNumber;
    } else if (I62_IsFormatter(sentence, "LR2")) {
        r.sequenceNumber = d.lr2.sequenceNumber;
        r.responderMmsi = d.lr2.responderMmsi;
        r.year = d.lr2.date.year;
        r.month = d.lr2.date.month;
        r.day = d.lr2.date.day;
        r.hour = d.lr2.utc.hour;
        r.minute = d.lr2.utc.minute;
        r.second = d.lr2.utc.second;
        r.latitude = static_cast<float>(d.lr2.position.latitude);
        r.longitude = static_cast<float>(d.lr2.position.longitude);
        r.cog = d.lr2.cog;
        r.cogReference = d.lr2.cogReference;
        r.sog = d.lr2.sog;
        r.sogReference = d.lr2.sogReference;
    } else if (I62_IsFormatter(sentence, "LR3")) {
        r.sequenceNumber = d.lr3.sequenceNumber;
        r.responderMmsi = d.lr3.responderMmsi;
        I62_CopyText(r.destination, d.lr3.destination);
        // These are the same date and time fields that LR2 fills with its own date and UTC. After
        // an LR3 they hold the arrival time, so a reader has to know which of the two was stored
        // last.
        r.year = d.lr3.etaDate.year;
        r.month = d.lr3.etaDate.month;
        r.day = d.lr3.etaDate.day;
        r.hour = d.lr3.etaTime.hour;
        r.minute = d.lr3.etaTime.minute;
        r.second = d.lr3.etaTime.second;
        r.draught = d.lr3.draught;
        r.shipCargo = d.lr3.shipCargo;
        r.length = d.lr3.length;
        r.breadth = d.lr3.breadth;
        r.shipType = d.lr3.shipType;
        r.persons = d.lr3.persons;
    }
}

// The reverse of StoreLRngData, and the field pairs in both must stay matched. The formatter must
// already be set in the sentence, because it selects the union member to fill. The talker is not
// restored, and an unlisted formatter leaves the sentence unchanged.
void I62_ReadLRngData(I61162_Data_Structure* sentence, LRng_Data r)
{
    if (!sentence)
        return;
    auto& d = sentence->data;
    if (I62_IsFormatter(sentence, "LRI")) {
        d.lri.sequenceNumber = r.sequenceNumber;
        d.lri.controlFlag = r.controlFlag;
        d.lri.requestorMmsi = r.requestorMmsi;
        d.lri.destinationMmsi = r.destinationMmsi;
        // Widening to double does not bring back digits lost in the store. Near 150 degrees,
        // neighbouring floats are about 0.000015 degrees apart, so a position may return slightly
        // moved.
        d.lri.northEast = I62_DEGREE{r.latitude, r.longitude};
        d.lri.southWest = LRng_DEGREE{r.southWestLatitude, r.southWestLongitude};
    } else if (I62_IsFormatter(sentence, "LRF")) {
        d.lrf.sequenceNumber = r.sequenceNumber;
        d.lrf.requestorMmsi = r.requestorMmsi;
        I62_CopyText(d.lrf.requestorName, r.requestorName);
        I62_CopyText(d.lrf.functionRequest, r.functionRequest);
        I62_CopyText(d.lrf.replyStatus, r.replyStatus);
    } else if (I62_IsFormatter(sentence, "LR1")) {
        d.lr1.sequenceNumber = r.sequenceNumber;
        d.lr1.responderMmsi = r.responderMmsi;
        d.lr1.requestorMmsi = r.requestorMmsi;
        I62_CopyText(d.lr1.shipName, r.shipName);
        I62_CopyText(d.lr1.callSign, r.callSign);
        d.lr1.imoNumber = r.imoNumber;
    } else if (I62_IsFormatter(sentence, "LR2")) {
        d.lr2.sequenceNumber = r.sequenceNumber;
        d.lr2.responderMmsi = r.responderMmsi;
        d.lr2.date = LRng_DATE{r.year, r.month, r.day};
        // The record keeps no hundredths, so they come back as 0 whatever the original sentence
        // held.
        d.lr2.utc = I62_UTC_TIME{r.hour, r.minute, r.second, 0};
        d.lr2.position = I62_DEGREE{r.latitude, r.longitude};
        d.lr2.cog = r.cog;
        d.lr2.cogReference = r.cogReference;
        d.lr2.sog = r.sog;
        d.lr2.sogReference = r.sogReference;
    } else if (I62_IsFormatter(sentence, "LR3")) {
        d.lr3.sequenceNumber = r.sequenceNumber;
        d.lr3.responderMmsi = r.responderMmsi;
        I62_CopyText(d.lr3.destination, r.destination);
        d.lr3.etaDate = LRng_DATE{r.year, r.month, r.day};
        d.lr3.etaTime = I62_UTC_TIME{r.hour, r.minute, r.second, 0};
        d.lr3.draught = r.draught;
        d.lr3.shipCargo = r.shipCargo;
        d.lr3.length = r.length;
        d.lr3.breadth = r.breadth;
        d.lr3.shipType = r.shipType;
        d.lr3.persons = r.persons;
    }
}

// Files the four DSC formatters into one record with shared fields, so what mmsi, value and text
// mean depends on the formatter stored last. Fields that the current sentence does not carry keep
// their earlier contents.
void StoreDSCData(I61162_Data_Structure* sentence, DSC_Data* record)
{
    if (!sentence || !record)
        return;
    DSC_Data& r = *record;
    r.talkerCode = I62_SentenceTalkerCode(sentence->talker);
    const auto& d = sentence->data;
    if (I62_IsFormatter(sentence, "DSC")) {
        r.formatSpecifier = d.dsc.formatSpecifier;
        r.address = d.dsc.address;
        r.category = d.dsc.category;
        r.natureOrTelecommand1 = d.dsc.natureOrTelecommand1;
        r.communicationOrTelecommand2 = d.dsc.communicationOrTelecommand2;
        I62_CopyText(r.positionOrChannel, d.dsc.positionOrChannel);
        I62_CopyText(r.timeOrTelephone, d.dsc.timeOrTelephone);
        // The record's single MMSI takes the distress MMSI of a DSC sentence, while the called
        // address is kept apart in its own field. The other three formatters put their only MMSI
        // here.
        r.mmsi = d.dsc.distressMmsi;
        r.natureOfDistress = d.dsc.natureOfDistress;
        r.acknowledgement = d.dsc.acknowledgement;
        r.expansion = d.dsc.expansion;
    } else if (I62_IsFormatter(sentence, "DSE")) {
        r.totalSentences = d.dse.totalSentences;
        r.sentenceNumber = d.dse.sentenceNumber;
        r.queryReply = d.dse.queryReply;
        r.mmsi = d.dse.mmsi;
        // One field serves three formatters: the code of a DSE, value7 of a DSI and value4 of a
        // DSR.
        r.value = d.dse.code;
        I62_CopyText(r.text, d.dse.dataText);
    } else if (I62_IsFormatter(sentence, "DSI")) {
        r.totalSentences = d.dsi.totalSentences;
        r.sentenceNumber = d.dsi.sentenceNumber;
        r.mmsi = d.dsi.mmsi;
        r.dsiValue4 = d.dsi.value4;
        // The fifth value of a DSI borrows the field that a DSC uses for its communication or
        // second telecommand, so storing one replaces the other. I62_ReadDSCData relies on the
        // same pairing.
        r.communicationOrTelecommand2 = d.dsi.value5;
        I62_CopyText(r.dsiText6, d.dsi.text6);
        r.value = d.dsi.value7;
        I62_CopyText(r.text, d.dsi.text8);
    } else if (I62_IsFormatter(sentence, "DSR")) {
        r.totalSentences = d.dsr.totalSentences;
        r.sentenceNumber = d.dsr.sentenceNumber;
        r.mmsi = d.dsr.mmsi;
        r.value = d.dsr.value4;
        I62_CopyText(r.text, d.dsr.text5);
    }
}

// Only a DSI is filled back from the record; for any other formatter the sentence is left as it
// was. Each assignment mirrors one in the DSI branch of StoreDSCData, including the borrowed and
// shared fields, so change the two together.
void I62_ReadDSCData(I61162_Data_Structure* sentence, DSC_Data r)
{
    if (!sentence || !I62_IsFormatter(sentence, "DSI"))
        return;
    auto& m = sentence->data.dsi;
    m.totalSentences = r.totalSentences;
    m.sentenceNumber = r.sentenceNumber;
    m.mmsi = r.mmsi;
    m.value4 = r.dsiValue4;
    m.value5 = r.communicationOrTelecommand2;
    I62_CopyText(m.text6, r.dsiText6);
    m.value7 = r.value;
    I62_CopyText(m.text8, r.text);
}

namespace {

// Calls `visit(member, kept, last)` with the sentence's AtoN member, its copy in the record and
// the member's last field (status or final value), whose one copy the record shares between its
// members like the MMSI. AFC and VER have no such last field and are left to the caller.
template <typename Visit>
bool forAtonMember(I61162_Data_Structure* sentence, AtoN_sentence_data& r, Visit visit)
{
    auto& d = sentence->data;
    // The keys are computed at compile time so that they can serve as case labels, and two
    // formatters with the same key would fail to compile. A new member with an MMSI and a last
    // field needs just one more case here to be both stored and read back.
    switch (I62_FormatterKey(sentence->formatter)) {
    // The third argument is a reference into the first, not a copy, so a visitor that assigns the
    // whole member also changes the last field. The member types differ from case to case, which
    // is why the visitor has to be a generic lambda.
    case I62_FormatterKey("AAR"): visit(d.aar, r.aar, d.aar.status); return true;
    case I62_FormatterKey("ACE"): visit(d.ace, r.ace, d.ace.status); return true;
    case I62_FormatterKey("ACF"): visit(d.acf, r.acf, d.acf.value15); return true;
    case I62_FormatterKey("AFB"): visit(d.afb, r.afb, d.afb.status); return true;
    case I62_FormatterKey("AID"): visit(d.aid, r.aid, d.aid.status); return true;
    case I62_FormatterKey("AKE"): visit(d.ake, r.ake, d.ake.value4); return true;
    case I62_FormatterKey("ARW"): visit(d.arw, r.arw, d.arw.status); return true;
    case I62_FormatterKey("MCR"): visit(d.mcr, r.mcr, d.mcr.value3); return true;
    case I62_FormatterKey("MPR"): visit(d.mpr, r.mpr, d.mpr.value8); return true;
    case I62_FormatterKey("TSP"): visit(d.tsp, r.tsp, d.tsp.value13); return true;
    // False tells the caller that nothing was visited and that AFC and VER are still to be tried.
    default: return false;
    }
}

}  // namespace

// Keeps a separate copy of each kind of AtoN member, so an ACE does not disturb a stored AAR.
// Beside these copies the record holds one MMSI and one last field, which each sentence handled by
// forAtonMember replaces.
void StoreAtoNData(I61162_Data_Structure* sentence, AtoN_sentence_data* record)
{
    if (!sentence || !record)
        return;
    AtoN_sentence_data& r = *record;
    const bool stored = forAtonMember(sentence, r, [&r](const auto& member, auto& kept, const auto& last) {
        kept = member;
        r.mmsi = member.mmsi;
        r.lastField = static_cast<char>(last);
    });
    if (stored)
        return;
    if (I62_IsFormatter(sentence, "AFC")) {
        r.afc = sentence->data.afc;
        // An AFC updates the shared MMSI but leaves lastField as the previous sentence set it. A
        // VER below touches neither of them.
        r.mmsi = sentence->data.afc.mmsi;
    } else if (I62_IsFormatter(sentence, "VER")) {
        r.ver = sentence->data.ver;
    }
}

// Rebuilds the union member selected by the sentence's formatter. The shared values take
// precedence over those inside the kept copy: if an AAR and then an ACE with another MMSI were
// stored, reading the AAR gives its own fields but the MMSI and last field of the ACE.
void I20_ReadAtoNData(I61162_Data_Structure* sentence, AtoN_sentence_data r)
{
    if (!sentence)
        return;
    const bool read = forAtonMember(sentence, r, [&r](auto& member, const auto& kept, auto& last) {
        // The whole copy has to come first. Done last, it would put the kept copy's own MMSI and
        // last field back over the shared ones.
        member = kept;
        member.mmsi = r.mmsi;
        // The last field's type varies between members. Inside the lambda decltype(last) is a
        // reference type, so the reference is stripped to cast the stored char to the field's own
        // type.
        last = static_cast<std::remove_reference_t<decltype(last)>>(r.lastField);
    });
    if (read)
        return;
    if (I62_IsFormatter(sentence, "AFC")) {
        sentence->data.afc = r.afc;
        sentence->data.afc.mmsi = r.mmsi;
    } else if (I62_IsFormatter(sentence, "VER")) {
        sentence->data.ver = r.ver;
    }
}

// Keeps the latest OSD, RSD and TTM side by side, each with its own flag to show that it arrived.
// The flags are only ever raised here, so whoever uses a member must clear its flag to notice the
// next one. A second TTM replaces the first even if that was never picked up. Other formatters
// change nothing.
void StoreRadarData(I61162_Data_Structure* sentence, RADAR_DATA* record)
{
    if (!sentence || !record)
        return;
    if (I62_IsFormatter(sentence, "OSD")) {
        record->osd = sentence->data.osd;
        record->osdNew = true;
    } else if (I62_IsFormatter(sentence, "RSD")) {
        record->rsd = sentence->data.rsd;
        record->rsdNew = true;
    } else if (I62_IsFormatter(sentence, "TTM")) {
        record->ttm = sentence->data.ttm;
        record->ttmNew = true;
    }
}
