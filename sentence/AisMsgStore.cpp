/*
 * Spreads a decoded message over the global records: what describes the sending station goes into
 * its ShipData entry, while binary, safety and management content goes into a mailbox for its
 * reader. StoreAisMsg first finds or makes the entry, then stamps its times, and only then lets
 * the message id decide which fields change, so an entry builds up from several kinds of message.
 * Small helpers convert message fields into the packed bits and trimmed texts of the entry. The
 * application identifier functions at the end do not touch the station table.
 */
#include "sentence/AisMsgStore.h"

#include <cstring>
#include <ctime>

#include "sentence/AisMailboxes.h"
#include "sentence/AisMsgCodec.h"
#include "sentence/StationTable.h"
#include "sentence/GlobalRecords.h"

namespace {

// Bit positions in statusBits: EPFD takes bits 0-3, navigation status bits 4-7, then accuracy,
// RAIM and DTE one bit each. AisOwnMessages.cpp reads these fields with literal positions, so a
// change here must be made there too.
enum STATUS_BITS_FIELD {
    STATUS_EPFD_SHIFT = 0,
    STATUS_NAV_SHIFT = 4,
    STATUS_ACCURACY_SHIFT = 8,
    STATUS_RAIM_SHIFT = 9,
    STATUS_DTE_SHIFT = 10
};

// Replaces one field of statusBits and keeps the others. With shift 4, width 4 and value 5 the
// mask is 0xF0, so bits 4-7 become 0x50; a value too wide for its field is cut by the mask.
void setStatus(GENERIC_SHIP_DATA& s, int shift, int width, unsigned value)
{
    const unsigned mask = ((1u << width) - 1u) << shift;
    s.statusBits = static_cast<uint16_t>((s.statusBits & ~mask) | ((value << shift) & mask));
}

// Copies between rooms of different sizes. The smaller size less one is copied, so neither array
// is overrun, and the terminator is written before trimming because TrimAisString gets no length.
template <std::size_t N, std::size_t M>
void copyText(char (&to)[N], const char (&from)[M])
{
    constexpr std::size_t n = (N < M ? N : M) - 1;
    std::memcpy(to, from, n);
    to[n] = 0;
    to[N - 1] = 0;
    TrimAisString(to);
}

// A six-bit text (name, call sign, destination) ends at its first at sign, the six-bit "no
// character": what follows it is padding or garbage ("IBC G BUOY@?????????").
template <std::size_t N, std::size_t M>
void copySixBitText(char (&to)[N], const char (&from)[M])
{
    copyText(to, from);
    if (char* at = std::strchr(to, '@'))
        *at = 0;
}

// Undoes the packing of packedDimensions in AisOwnMessages.cpp. For example 209920652 gives bow
// 100, stern 50, port 10 and starboard 12.
void setDimensions(GENERIC_SHIP_DATA& s, uint32_t packed)
{
    s.dimBow = (packed >> 21) & 0x1FF;
    s.dimStern = (packed >> 12) & 0x1FF;
    s.dimPort = (packed >> 6) & 0x3F;
    s.dimStarboard = packed & 0x3F;
}

// Same scheme for the arrival time: 357150 gives month 5, day 14, hour 12 and minute 30.
void setEta(GENERIC_SHIP_DATA& s, uint32_t packed)
{
    s.etaMonth = (packed >> 16) & 0x0F;
    s.etaDay = (packed >> 11) & 0x1F;
    s.etaHour = (packed >> 6) & 0x1F;
    s.etaMinute = packed & 0x3F;
}

template <typename Msg>
void setPosition(GENERIC_SHIP_DATA& s, const Msg& m)
{
    setStatus(s, STATUS_ACCURACY_SHIFT, 1, m.posAccuracy);
    s.longitude = m.longitude;
    s.latitude = m.latitude;
}

// What the position reports of ships and aircraft share.
template <typename Msg>
void setMotion(GENERIC_SHIP_DATA& s, const Msg& m)
{
    s.sog = m.sog;
    setPosition(s, m);
    s.cog = m.cog;
    setStatus(s, STATUS_RAIM_SHIFT, 1, m.raim);
}

bool isSartMmsi(uint32_t mmsi)
{
    return mmsi >= 970000000u && mmsi <= 970999999u;
}

// Overwrites the first two data bytes with the identifier as a native integer. Call it once, on
// the mailbox copy: the decoded message must keep its bytes for AisMsgAppIdOf. The copy goes
// through memcpy because the packed data may be unaligned.
template <typename Msg>
void putAppIdInHostOrder(Msg& m)
{
    const unsigned short appId = AisMsgCodec_GetAppIdentifier(m.data);
    std::memcpy(m.data, &appId, sizeof(appId));
}

// Returns the table index for a sender and reports through isNew whether the entry was just taken.
// Own messages go to entry 0 whatever their MMSI; others are looked up by MMSI and get an entry if
// none matches.
int takeEntry(uint32_t mmsi, bool own, bool* isNew)
{
    *isNew = false;
    if (own) {
        if (NoStation < 1) {
            NoStation = 1;
            *isNew = true;
        }
        // Only an empty MMSI is filled in, so a later own message with another MMSI does not
        // change the one held.
        if (ShipData[0].mmsi == 0) {
            ShipData[0].mmsi = mmsi;
            *isNew = true;
        }
        return 0;
    }
    // The search includes entry 0, so a message received with the own MMSI updates the own entry
    // instead of making a second one.
    for (int i = 0; i < NoStation && i < I62_MAX_STATIONS; ++i) {
        if (ShipData[i].mmsi == mmsi)
            return i;
    }
    int index;
    // Keeps index 0 for the own ship even if nothing was heard from it yet: the first other
    // station gets index 1 and NoStation becomes 2.
    if (NoStation < 1)
        NoStation = 1;
    if (NoStation < I62_MAX_STATIONS) {
        index = NoStation++;
        // The entry may hold a station dropped earlier: it starts clean.
        ResetShipData(&ShipData[index]);
    } else {
        index = DeleteOldestShipData();
    }
    ShipData[index].mmsi = mmsi;
    *isNew = true;
    return index;
}

// Writes only the fields the message carries; the rest of the entry keeps what earlier messages
// left there.
void storeStationData(GENERIC_SHIP_DATA& s, UN_AIS_MESSAGE& m, int channelIndex, int reserved)
{
    switch (m.msgId) {
    case 1:
    case 2:
    case 3: {
        const AIS_MESSAGE_01& r = m.msg01;
        // Class 5 needs both a navigation status of 14 or 15 and an MMSI from 970000000 to
        // 970999999; either one alone gives class 3.
        s.stationClass = (r.navStatus == 14 || r.navStatus == 15) && isSartMmsi(r.mmsi) ? 5 : 3;
        setStatus(s, STATUS_NAV_SHIFT, 4, r.navStatus);
        s.rateOfTurn = r.rateOfTurn;
        setMotion(s, r);
        s.heading = r.heading;
        break;
    }
    case 4: {
        const AIS_MESSAGE_04& r = m.msg04;
        s.stationClass = 0;
        setPosition(s, r);
        setStatus(s, STATUS_EPFD_SHIFT, 4, r.epfd);
        setStatus(s, STATUS_RAIM_SHIFT, 1, r.raim);
        break;
    }
    case 5: {
        const AIS_MESSAGE_05& r = m.msg05;
        s.stationClass = 3;
        s.aisVersion = r.aisVersion & 0x3;
        s.imoNumber = r.imoNumber;
        s.shipType = r.shipType;
        setDimensions(s, r.dimensions);
        setStatus(s, STATUS_EPFD_SHIFT, 4, r.epfd);
        setEta(s, r.eta);
        s.draught = r.draught;
        setStatus(s, STATUS_DTE_SHIFT, 1, r.dte);
        copySixBitText(s.destination, r.destination);
        copySixBitText(s.callSign, r.callSign);
        copySixBitText(s.shipName, r.shipName);
        break;
    }
    case 6:
        RxBinaryAddressMsg = m.msg06;
        putAppIdInHostOrder(RxBinaryAddressMsg);
        break;
    case 8:
        RxBinaryBroadcastMsg.msg = m.msg08;
        putAppIdInHostOrder(RxBinaryBroadcastMsg.msg);
        RxBinaryBroadcastMsg.newData = true;
        break;
    case 9: {
        const AIS_MESSAGE_09& r = m.msg09;
        s.stationClass = 1;
        s.altitude = r.altitude;
        setMotion(s, r);
        setStatus(s, STATUS_DTE_SHIFT, 1, r.dte);
        break;
    }
    case 12:
        RxSafetyAddressedMsg.msg = m.msg12;
        RxSafetyAddressedMsg.newData = true;
        break;
    case 14:
        RxSafetyBroadcastMsg.msg = m.msg14;
        RxSafetyBroadcastMsg.newData = true;
        break;
    case 15:
        InterrogateMsg.msg = m.msg15;
        InterrogateMsg.newData = true;
        InterrogateMsg.channelIndex = channelIndex;
        InterrogateMsg.reserved = reserved;
        break;
    case 16:
    case 17:
        s.stationClass = 0;
        break;
    case 18: {
        const AIS_MESSAGE_18& r = m.msg18;
        s.stationClass = 4;
        setMotion(s, r);
        s.heading = r.heading;
        // Bit order must match buildClassB, which unpacks these flags for sending. With unit, DSC,
        // band and message 22 set and the other two clear, the byte is 2 + 8 + 16 + 32 = 58.
        s.classBFlags = static_cast<uint8_t>((r.assigned & 1) | (r.classBUnit & 1) << 1 |
                                             (r.display & 1) << 2 | (r.dsc & 1) << 3 |
                                             (r.band & 1) << 4 | (r.msg22 & 1) << 5);
        break;
    }
    case 19: {
        const AIS_MESSAGE_19& r = m.msg19;
        s.stationClass = 4;
        setMotion(s, r);
        s.heading = r.heading;
        copySixBitText(s.shipName, r.shipName);
        s.shipType = r.shipType;
        setDimensions(s, r.dimensions);
        setStatus(s, STATUS_EPFD_SHIFT, 4, r.epfd);
        setStatus(s, STATUS_DTE_SHIFT, 1, r.dte);
        break;
    }
    case 20:
        s.stationClass = 0;
        DataLinkManageMsg.msg = m.msg20;
        DataLinkManageMsg.newData = true;
        DataLinkManageMsg.channelIndex = channelIndex;
        DataLinkManageMsg.reserved = reserved;
        break;
    case 21: {
        const AIS_MESSAGE_21& r = m.msg21;
        s.stationClass = 2;
        // Off position is bit 0, the type bits 1-5, virtual bit 6 and assigned bit 7: a virtual
        // aid of type 14 on position, not assigned, gives 28 + 64 = 92.
        s.atonBits = static_cast<uint8_t>((r.offPosition & 1) | (r.atonType & 0x1F) << 1 |
                                          (r.virtualAton & 1) << 6 | (r.assigned & 1) << 7);
        copySixBitText(s.shipName, r.name);
        setPosition(s, r);
        setDimensions(s, r.dimensions);
        setStatus(s, STATUS_EPFD_SHIFT, 4, r.epfd);
        setStatus(s, STATUS_RAIM_SHIFT, 1, r.raim);
        s.atonStatus = r.atonStatus;
        s.atonSpare = 0;
        static_assert(sizeof(s.atonNameExtension) <= sizeof(r.nameExtension), "copy stays within the decoded text");
        std::memcpy(s.atonNameExtension, r.nameExtension, sizeof(s.atonNameExtension));
        s.atonNameExtension[sizeof(s.atonNameExtension) - 1] = 0;
        RxAtoNReportMsg = r;
        break;
    }
    case 22:
        s.stationClass = 0;
        ChnlManageMsg.msg = m.msg22;
        ChnlManageMsg.newData = true;
        break;
    case 23:
        s.stationClass = 0;
        GrpAssignCmdMsg.msg = m.msg23;
        GrpAssignCmdMsg.newData = true;
        break;
    case 24:
        s.stationClass = 4;
        s.msg24Part = m.msg24A.partNumber;
        // Both parts begin with the same members, so the part number can be read through part A
        // before the layout is known. A part number other than 1 is taken as a name.
        if (m.msg24A.partNumber == 1) {
            const AIS_MESSAGE_24B& r = m.msg24B;
            s.shipType = r.shipType;
            // Copied without the cut at an at sign that the call sign gets.
            copyText(s.vendorId, r.vendorId);
            copySixBitText(s.callSign, r.callSign);
            setDimensions(s, r.dimensions);
        } else {
            copySixBitText(s.shipName, m.msg24A.shipName);
        }
        break;
    case 25:
        // A raw copy from the start of the union carries over the addressed or the broadcast form
        // alike; the reader tells them apart by destIndicator.
        std::memcpy(&RxSingleSlotBinaryMsg.msg, &m, sizeof(RxSingleSlotBinaryMsg.msg));
        RxSingleSlotBinaryMsg.newData = true;
        break;
    case 26:
        std::memcpy(&RxMultipleSlotBinaryMsg.msg, &m, sizeof(RxMultipleSlotBinaryMsg.msg));
        RxMultipleSlotBinaryMsg.newData = true;
        break;
    default: // 7, 10, 11, 13: nothing kept
        break;
    }
}

} // namespace

// An accepted message refreshes the sender's entry even when its content goes only to a mailbox or
// is not kept.
int StoreAisMsg(UN_AIS_MESSAGE* msg, int channelIndex, int reserved, bool own)
{
    if (!msg || !AisMessageIDCheck(msg->msgId))
        return -1;
    bool isNew = false;
    const int index = takeEntry(msg->header.mmsi, own, &isNew);
    GENERIC_SHIP_DATA& s = ShipData[index];
    // Clears the counters and sets the first-heard time only for an entry just taken; a known
    // station keeps both.
    if (isNew) {
        s.vdmCount = 0;
        s.vdoCount = 0;
        s.firstDate = SysUtcDate;
        s.firstTime = SysUtcTime;
    }
    s.lastDate = SysUtcDate;
    s.lastTime = SysUtcTime;
    // Lost-station ageing measures from the last message heard.
    s.createdTime = static_cast<int64_t>(std::time(nullptr));
    RxAisShipId = index;
    // Part B of message 24 is reported as 124 so that readers of RxAisMsgId can tell it from part
    // A, which stays 24.
    RxAisMsgId = msg->msgId == 24 && msg->msg24A.partNumber == 1 ? 124 : msg->msgId;
    storeStationData(s, *msg, channelIndex, reserved);
    return index;
}

unsigned short AisMsgAppIdOf(const UN_AIS_MESSAGE* msg)
{
    if (!msg)
        return 0;
    switch (msg->msgId) {
    case 6:
        return AisMsgCodec_GetAppIdentifier(msg->msg06.data);
    case 8:
        return AisMsgCodec_GetAppIdentifier(msg->msg08.data);
    case 25:
        if (msg->msg25A.binaryFlag != 1)
            return 0;
        // The broadcast form has no destination MMSI, so its data starts four bytes earlier; the
        // wrong layout would read the identifier from other bytes. The binary flag tested before
        // lies at the same place in both.
        return AisMsgCodec_GetAppIdentifier(msg->msg25A.destIndicator == 1 ? msg->msg25A.data : msg->msg25B.data);
    default:
        return 0;
    }
}

int DecodeAisBinaryMessage(UN_AIS_MESSAGE* msg, int /*channel*/)
{
    if (!msg || (msg->msgId != 6 && msg->msgId != 8 && msg->msgId != 25))
        return 1;
    // For a message 25 without binary data this stores 0, and the call still returns 0.
    RxBinMsgAppId = AisMsgAppIdOf(msg);
    return 0;
}

void GetAppIdentifier(UN_AIS_MESSAGE* msg, int* dac, int* fi)
{
    if (!msg || !dac || !fi)
        return;
    // An identifier of 75, for example, stands for DAC 1 and FI 11, since 1 * 64 + 11 = 75.
    const unsigned short appId = AisMsgAppIdOf(msg);
    *dac = AisMsgCodec_GetDAC(appId);
    *fi = AisMsgCodec_GetFI(appId);
}
