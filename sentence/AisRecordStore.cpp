// Store and read-back of the AIS sentence record.
#include "sentence/FieldReaders.h"
#include "sentence/SentenceRecords.h"
#include "sentence/SentenceTalker.h"

#include <cstring>

namespace {

// VDM, VDO, ABM and BBM share these fields, so the record holds the parts of whichever of them was
// stored last.
void storeEncap(const I62_ENCAP& m, AIS_Data& r, bool vdo)
{
    r.encapTotal = m.total;
    r.encapNumber = m.number;
    r.encapSequenceId = m.sequenceId;
    r.encapFillBits = m.fillBits;
    I62_CopyText(r.encapPayload, m.payload);
    // A blank channel (code 128) becomes 'x' for VDO and stays 128 for the other three. The cast
    // puts both sides in char, so the comparison holds whether char is signed or not.
    r.channel = (vdo && m.channel == static_cast<char>(I62_BLANK_BYTE)) ? 'x' : m.channel;
}

// Values are copied even when they are blank or out of range; the Present and Valid flags tell a
// reader of the record which ones count.
void storeSsd(const I62_SSD& m, AIS_Data& r)
{
    I62_CopyText(r.ssdCallSign, m.callSign);
    // Presence is judged on the copy in the record, after the text has been copied, so the copy
    // has to come first.
    r.ssdCallSignPresent = r.ssdCallSign[0] != 0;
    I62_CopyText(r.ssdName, m.name);
    r.ssdNamePresent = r.ssdName[0] != 0;
    r.ssdA = m.a;
    r.ssdB = m.b;
    r.ssdC = m.c;
    r.ssdD = m.d;
    // One flag covers all four dimensions: a single blank, such as a = 512 or c = 64, makes the
    // whole set invalid. Zero passes.
    r.ssdDimensionsValid = m.c < 64 && m.d < 64 && m.a < 512 && m.b < 512;
    r.ssdDte = m.dte;
    r.ssdDteValid = m.dte < 2;
    I62_CopyText(r.ssdSource, m.source);
}

// Same scheme as SSD: every value is kept and a flag beside it gives the verdict. The regional
// flags have no such flag.
void storeVsd(const I62_VSD& m, AIS_Data& r)
{
    r.vsdShipType = m.shipType;
    // The parser's blank code 256 fails here, and so does any larger type it kept in full.
    r.vsdShipTypeValid = m.shipType <= 255;
    r.vsdDraught = m.draught;
    // The lower bound rejects -99999 and below, the upper one anything over 25.5.
    r.vsdDraughtValid = m.draught > -99999.0f && m.draught <= 25.5f;
    r.vsdPersons = m.persons;
    r.vsdPersonsValid = m.persons <= 8191;
    I62_CopyText(r.vsdDestination, m.destination);
    r.vsdDestinationPresent = r.vsdDestination[0] != 0;
    // time, day and month are shared with ACS, and time with ACA as well, so they belong to the
    // sentence stored last.
    r.time = m.etaTime;
    r.day = m.etaDay;
    r.month = m.etaMonth;
    // The blank codes, day 32 and month 13, fail this test; day 0 and month 0 pass it.
    r.vsdEtaValid = m.etaTime.hour <= 23 && m.etaMonth <= 12 && m.etaDay < 32;
    r.vsdNavStatus = m.navStatus;
    r.vsdNavStatusValid = m.navStatus <= 15;
    r.vsdRegionalFlags = m.regionalFlags;
}

// sequenceNumber is shared with ACS, and time with ACS and VSD; the aca fields belong to this
// sentence alone.
void storeAca(const I62_ACA& m, AIS_Data& r)
{
    r.sequenceNumber = m.sequenceNumber;
    r.acaNorthEast = m.northEast;
    r.acaSouthWest = m.southWest;
    r.acaTransitionZone = m.transitionZone;
    r.acaChannelA = m.channelA;
    r.acaBandwidthA = m.bandwidthA;
    r.acaChannelB = m.channelB;
    r.acaBandwidthB = m.bandwidthB;
    r.acaTxRxMode = m.txRxMode;
    r.acaPowerLevel = m.powerLevel;
    r.acaSource = m.source;
    r.acaInUse = m.inUse;
    r.time = m.inUseTime;
    // Raised on every stored ACA, also when its contents equal the previous one.
    r.acaNew = true;
}

void storeAcs(const I62_ACS& m, AIS_Data& r)
{
    r.sequenceNumber = m.sequenceNumber;
    r.mmsi = m.mmsi;
    r.time = m.utc;
    r.day = m.day;
    r.month = m.month;
    r.year = m.year;
    r.acsNew = true;
}

}  // namespace

// Copies the union member chosen by the formatter into the record and leaves the fields of other
// sentences as they were. A null sentence or record is ignored.
void StoreAISData(I61162_Data_Structure* sentence, AIS_Data* record)
{
    if (!sentence || !record)
        return;
    AIS_Data& r = *record;
    // Set before the formatter is looked at, so even a sentence with an unhandled formatter
    // updates the talker code.
    r.talkerCode = I62_SentenceTalkerCode(sentence->talker);
    const auto& d = sentence->data;
    // The keys serve as case labels, so I62_FormatterKey must stay usable in constant expressions;
    // two formatters with equal keys would not compile.
    switch (I62_FormatterKey(sentence->formatter)) {
    case I62_FormatterKey("TXT"):
        r.txtTotal = d.txt.totalSentences;
        r.txtNumber = d.txt.sentenceNumber;
        r.txtId = d.txt.textId;
        I62_CopyText(r.txtText, d.txt.text);
        break;
    case I62_FormatterKey("ABK"):
        r.mmsi = d.abk.mmsi;
        // The byte is taken as signed before it becomes a float: 6 gives 6.0, 255 gives -1.0.
        r.abkMessageId = static_cast<float>(static_cast<int8_t>(d.abk.messageId));
        r.abkSequenceNumber = d.abk.sequenceNumber;
        r.abkAckType = d.abk.ackType;
        r.channel = d.abk.channel;
        break;
    case I62_FormatterKey("ACA"):
        storeAca(d.aca, r);
        break;
    case I62_FormatterKey("ACS"):
        storeAcs(d.acs, r);
        break;
    case I62_FormatterKey("SSD"):
        storeSsd(d.ssd, r);
        break;
    case I62_FormatterKey("VSD"):
        storeVsd(d.vsd, r);
        break;
    case I62_FormatterKey("ABM"):
        storeEncap(d.encap, r, false);
        // The addressed station goes into the same mmsi field that ABK and ACS use.
        r.mmsi = d.encap.destination;
        r.messageId = d.encap.messageId;
        break;
    case I62_FormatterKey("BBM"):
        storeEncap(d.encap, r, false);
        r.messageId = d.encap.messageId;
        break;
    case I62_FormatterKey("VDM"):
        // VDM and VDO carry no message id field, so messageId keeps its earlier value.
        storeEncap(d.encap, r, false);
        break;
    case I62_FormatterKey("VDO"):
        storeEncap(d.encap, r, true);
        break;
    case I62_FormatterKey("ACK"):
        r.ackAlarmId = d.ack.alarmId;
        // A blank alarm id is coded 1000 and therefore reads as invalid.
        r.ackValid = d.ack.alarmId < 1000;
        break;
    case I62_FormatterKey("ALR"):
        r.alr = d.alr;
        break;
    default:
        break;
    }
}

// The reverse of StoreAISData for SSD, VSD, ALR, ACK, ACA, ACS and BBM; with another formatter the
// sentence is left unchanged. The formatter must already be set in the sentence, since it selects
// the branch. The talker is not written back.
void I62_ReadAISData(I61162_Data_Structure* sentence, AIS_Data r)
{
    if (!sentence)
        return;
    auto& d = sentence->data;
    if (I62_IsFormatter(sentence, "SSD")) {
        // The Valid and Present flags are not consulted: blank codes travel back as they are, and
        // the composer turns them into empty fields.
        I62_CopyText(d.ssd.callSign, r.ssdCallSign);
        I62_CopyText(d.ssd.name, r.ssdName);
        d.ssd.a = r.ssdA;
        d.ssd.b = r.ssdB;
        d.ssd.c = r.ssdC;
        d.ssd.d = r.ssdD;
        d.ssd.dte = r.ssdDte;
        I62_CopyText(d.ssd.source, r.ssdSource);
    } else if (I62_IsFormatter(sentence, "VSD")) {
        d.vsd.shipType = r.vsdShipType;
        d.vsd.draught = r.vsdDraught;
        d.vsd.persons = r.vsdPersons;
        I62_CopyText(d.vsd.destination, r.vsdDestination);
        // These are the shared time fields, so they are the VSD's own as long as no ACA or ACS was
        // stored after it.
        d.vsd.etaTime = r.time;
        d.vsd.etaDay = r.day;
        d.vsd.etaMonth = r.month;
        d.vsd.navStatus = r.vsdNavStatus;
        d.vsd.regionalFlags = r.vsdRegionalFlags;
    } else if (I62_IsFormatter(sentence, "ALR")) {
        d.alr = r.alr;
    } else if (I62_IsFormatter(sentence, "ACK")) {
        d.ack.alarmId = r.ackAlarmId;
    } else if (I62_IsFormatter(sentence, "ACA")) {
        d.aca.sequenceNumber = r.sequenceNumber;
        d.aca.northEast = r.acaNorthEast;
        d.aca.southWest = r.acaSouthWest;
        d.aca.transitionZone = r.acaTransitionZone;
        d.aca.channelA = r.acaChannelA;
        d.aca.bandwidthA = r.acaBandwidthA;
        d.aca.channelB = r.acaChannelB;
        d.aca.bandwidthB = r.acaBandwidthB;
        d.aca.txRxMode = r.acaTxRxMode;
        d.aca.powerLevel = r.acaPowerLevel;
        d.aca.source = r.acaSource;
        d.aca.inUse = r.acaInUse;
        d.aca.inUseTime = r.time;
    } else if (I62_IsFormatter(sentence, "ACS")) {
        d.acs.sequenceNumber = r.sequenceNumber;
        d.acs.mmsi = r.mmsi;
        d.acs.utc = r.time;
        d.acs.day = r.day;
        d.acs.month = r.month;
        d.acs.year = r.year;
    } else if (I62_IsFormatter(sentence, "BBM")) {
        d.encap.total = r.encapTotal;
        d.encap.number = r.encapNumber;
        d.encap.sequenceId = r.encapSequenceId;
        d.encap.fillBits = r.encapFillBits;
        I62_CopyText(d.encap.payload, r.encapPayload);
        d.encap.channel = r.channel;
        d.encap.messageId = r.messageId;
    }
}
