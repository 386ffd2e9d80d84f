/*
 * Builds the messages to be sent from global state. CreateAisMsg picks a source by message id:
 * reports about the own station are put together from ShipData entry 0, the sensor flags and the
 * system clock, while other messages are copied from the mailbox that holds them. The work is done
 * in a local record that reaches the caller only once the id is known to be supported. One piece
 * of state outlives a call, the mark that a class B position has been valid, and the registered
 * reset clears it.
 */
#include "sentence/AisOwnMessages.h"

#include <cstdio>
#include <cstring>

#include "sentence/AisMailboxes.h"
#include "sentence/GlobalRecords.h"
#include "sentence/LibraryReset.h"

UN_AIS_MESSAGE Un_TxMsg;
AIS_raw_message TxAisRawMsgTuple;

namespace {

// Class B reports send "not available" until the own position has once been valid.
bool gClassBPositionSeen;

void resetOwnMessages()
{
    Un_TxMsg = UN_AIS_MESSAGE{};
    TxAisRawMsgTuple = AIS_raw_message{};
    gClassBPositionSeen = false;
}
// Exists for its initializer, which registers the reset during static initialization, before any
// message is built.
const bool kResetRegistered = I62_RegisterReset(&resetOwnMessages);

constexpr float kSogNotAvailable = 102.3f;

const GENERIC_SHIP_DATA& own()
{
    return ShipData[0];
}

uint32_t ownMmsi()
{
    return static_cast<uint32_t>(own().mmsi);
}

// Reads back a field written by setStatus in AisMsgStore.cpp: with statusBits 0x0150, shift 4 and
// width 4 give 5, and shift 8 and width 1 give 1. The literal positions used by the callers must
// follow the layout there.
int statusField(int shift, int width)
{
    return (own().statusBits >> shift) & ((1 << width) - 1);
}

// Real seconds run from 0 to 59; 60 is the AIS value for no time stamp available.
uint8_t timeStamp()
{
    return bSysUtcAvail ? SysUtcTime.second : 60;
}

// Parts are not masked here, so bow and stern must fit 9 bits and port and starboard 6, or they
// would run into the neighbouring field.
uint32_t packedDimensions()
{
    const GENERIC_SHIP_DATA& s = own();
    return (uint32_t(s.dimBow) << 21) | (uint32_t(s.dimStern) << 12) | (uint32_t(s.dimPort) << 6) |
           uint32_t(s.dimStarboard);
}

uint32_t packedEta()
{
    const GENERIC_SHIP_DATA& s = own();
    return (uint32_t(s.etaMonth) << 16) | (uint32_t(s.etaDay) << 11) | (uint32_t(s.etaHour) << 6) |
           uint32_t(s.etaMinute);
}

// A text left-aligned in `width` characters, or all at signs (six-bit "not available")
// when empty.
template <std::size_t N, std::size_t M>
void paddedText(char (&to)[N], const char (&from)[M])
{
    // The array size includes the terminator. A call sign "ABC" in a room of 8 becomes "ABC" and
    // four spaces; a longer text is cut at 7 characters by the precision. The at signs sent for an
    // empty text turn back into an empty text in copySixBitText.
    constexpr int width = int(N) - 1;
    if (from[0] == 0) {
        std::memset(to, '@', width);
        to[width] = 0;
        return;
    }
    std::snprintf(to, N, "%-*.*s", width, width, from);
}

struct Motion {
    float longitude;
    float latitude;
    float sog;
    float cog;
    uint8_t accuracy;
};

// Class A and SAR motion: each part only while SensorData says it is valid.
Motion validatedMotion()
{
    // Longitude 181, latitude 91, speed 102.3 and course 360 are the AIS values for not available;
    // they stay unless a sensor flag lets the own value replace them.
    Motion m{181.0f, 91.0f, kSogNotAvailable, 360.0f, 0};
    if (SensorData[SENSOR_COURSE_VALID])
        m.sog = own().sog;
    if (SensorData[SENSOR_POSITION_VALID]) {
        m.longitude = own().longitude;
        m.latitude = own().latitude;
        m.cog = own().cog;
        m.accuracy = uint8_t(statusField(8, 1));
    }
    return m;
}

// Class B motion: the own entry once a valid position has been seen.
Motion classBMotion()
{
    // The mark is set here and not taken back when the position becomes invalid, so later reports
    // go on using the position held in the own entry.
    if (SensorData[SENSOR_POSITION_VALID])
        gClassBPositionSeen = true;
    Motion m{181.0f, 91.0f, kSogNotAvailable, 360.0f, 0};
    if (gClassBPositionSeen)
        m = Motion{own().longitude, own().latitude, own().sog, own().cog, uint8_t(statusField(8, 1))};
    // A course that is not available also makes the speed not available.
    if (m.cog >= 360.0f) {
        m.sog = kSogNotAvailable;
        m.cog = 360.0f;
    }
    // Must come after the test above. At speed 0 and course 45 the report carries speed 0 and
    // course 360; the other way round, that 360 would wipe out the valid zero speed as well.
    if (m.sog <= 1e-5f)
        m.cog = 360.0f;
    return m;
}

// The range is tested before the conversion because converting an out-of-range float to an integer
// is undefined. Fractions are dropped, so 359.9 gives 359; anything outside 0 to 360, or not a
// number, gives 511, the AIS value for not available.
uint16_t ownHeading()
{
    const float h = own().heading;
    return h >= 0.0f && h < 360.0f ? uint16_t(h) : uint16_t(511);
}

void buildPosition(AIS_MESSAGE_01& r, int msgId, COMMUNICATION_STATE state)
{
    const Motion m = validatedMotion();
    r.msgId = uint8_t(msgId);
    r.mmsi = ownMmsi();
    r.navStatus = uint8_t(statusField(4, 4));
    r.rateOfTurn = own().rateOfTurn;
    r.sog = m.sog;
    r.posAccuracy = m.accuracy;
    r.longitude = m.longitude;
    r.latitude = m.latitude;
    r.cog = m.cog;
    r.heading = SensorData[SENSOR_HEADING_VALID] ? ownHeading() : uint16_t(511);
    r.timeStamp = timeStamp();
    r.raim = uint8_t(statusField(9, 1));
    r.commState = state;
}

void buildBaseReport(AIS_MESSAGE_04& r)
{
    const Motion m = validatedMotion();
    r.msgId = 4;
    r.mmsi = ownMmsi();
    r.year = uint16_t(SysUtcDate.year);
    r.month = SysUtcDate.month;
    r.day = SysUtcDate.day;
    r.hour = SysUtcTime.hour;
    r.minute = SysUtcTime.minute;
    r.second = SysUtcTime.second;
    r.posAccuracy = m.accuracy;
    r.longitude = m.longitude;
    r.latitude = m.latitude;
    r.epfd = uint8_t(statusField(0, 4));
    r.raim = uint8_t(statusField(9, 1));
}

void buildStatic(AIS_MESSAGE_05& r)
{
    const GENERIC_SHIP_DATA& s = own();
    r.msgId = 5;
    r.mmsi = ownMmsi();
    r.aisVersion = s.aisVersion;
    r.imoNumber = uint32_t(s.imoNumber);
    paddedText(r.callSign, s.callSign);
    paddedText(r.shipName, s.shipName);
    r.shipType = s.shipType;
    r.dimensions = packedDimensions();
    r.epfd = uint8_t(statusField(0, 4));
    r.eta = packedEta();
    r.draught = s.draught;
    paddedText(r.destination, s.destination);
    r.dte = uint8_t(statusField(10, 1));
}

void buildSar(AIS_MESSAGE_09& r, COMMUNICATION_STATE state)
{
    const Motion m = validatedMotion();
    r.msgId = 9;
    r.mmsi = ownMmsi();
    const float altitude = own().altitude;
    // Range tests come before the conversion here too: 1200.7 becomes 1200, and a negative
    // altitude becomes 0.
    r.altitude = altitude > 0.0f && altitude < 4095.0f ? uint16_t(altitude) : uint16_t(altitude >= 4095.0f ? 4095 : 0);
    r.sog = m.sog;
    r.posAccuracy = m.accuracy;
    r.longitude = m.longitude;
    r.latitude = m.latitude;
    r.cog = m.cog;
    r.timeStamp = timeStamp();
    r.dte = uint8_t(statusField(10, 1));
    r.raim = uint8_t(statusField(9, 1));
    r.commSelector = 1;
    r.commState = state;
}

// Messages 18 and 19 name these members alike, so one template fills both; each caller then adds
// what its own layout has.
template <typename R>
void buildClassBMotion(R& r, int msgId)
{
    const Motion m = classBMotion();
    r.msgId = uint8_t(msgId);
    r.mmsi = ownMmsi();
    r.sog = m.sog;
    r.posAccuracy = m.accuracy;
    r.longitude = m.longitude;
    r.latitude = m.latitude;
    r.cog = m.cog;
    r.heading = ownHeading();
    r.timeStamp = timeStamp();
}

void buildClassB(AIS_MESSAGE_18& r, COMMUNICATION_STATE state)
{
    buildClassBMotion(r, 18);
    const uint8_t f = own().classBFlags;
    // Unpacks the flags in the bit order storeStationData packs them in: 58 gives 0 for assigned
    // and display and 1 for the other four.
    r.assigned = f & 1;
    r.classBUnit = (f >> 1) & 1;
    r.display = (f >> 2) & 1;
    r.dsc = (f >> 3) & 1;
    r.band = (f >> 4) & 1;
    r.msg22 = (f >> 5) & 1;
    r.raim = uint8_t(statusField(9, 1));
    r.commSelector = 1;
    r.commState = state;
}

void buildClassBExtended(AIS_MESSAGE_19& r)
{
    buildClassBMotion(r, 19);
    paddedText(r.shipName, own().shipName);
    r.shipType = own().shipType;
    r.dimensions = packedDimensions();
    r.epfd = uint8_t(statusField(0, 4));
    r.raim = uint8_t(statusField(9, 1));
    r.dte = uint8_t(statusField(10, 1));
    r.assigned = own().classBFlags & 1;
}

// Fills only the view of the requested part, because parts A and B overlap in the union. A part
// other than 1 yields part A.
void buildStaticPart(UN_AIS_MESSAGE& m, uint8_t part)
{
    if (part == 1) {
        AIS_MESSAGE_24B& r = m.msg24B;
        r.msgId = 24;
        r.mmsi = ownMmsi();
        r.partNumber = 1;
        r.shipType = own().shipType;
        // Padded with spaces even when empty, unlike the texts that go through paddedText.
        std::snprintf(r.vendorId, sizeof(r.vendorId), "%-7.7s", own().vendorId);
        paddedText(r.callSign, own().callSign);
        r.dimensions = packedDimensions();
    } else {
        AIS_MESSAGE_24A& r = m.msg24A;
        r.msgId = 24;
        r.mmsi = ownMmsi();
        r.partNumber = 0;
        paddedText(r.shipName, own().shipName);
    }
}

// Copies a mailbox record over the start of the message, so the record must begin with the message
// layout. With stamp set, id and own MMSI are written over the copied ones, which must therefore
// come second. Without it msgId is not used, and whoever fills the mailbox must have set both.
template <typename Box>
void fromMailbox(UN_AIS_MESSAGE& m, const Box& box, int msgId, bool stamp)
{
    static_assert(sizeof(box) <= sizeof(m), "mailbox record fits the message");
    std::memcpy(&m, &box, sizeof(box));
    if (stamp) {
        m.header.msgId = uint8_t(msgId);
        m.header.mmsi = ownMmsi();
    }
}

} // namespace

// Returns false and leaves the output alone for a null pointer or an id without a case, such as
// 10, 11, 16 or 17.
bool CreateAisMsg(int msgId, UN_AIS_MESSAGE* out, COMMUNICATION_STATE state)
{
    if (!out)
        return false;
    UN_AIS_MESSAGE m{};
    switch (msgId) {
    case 1:
    case 2:
    case 3:
        buildPosition(m.msg01, msgId, state);
        break;
    case 4:
        buildBaseReport(m.msg04);
        break;
    case 5:
        buildStatic(m.msg05);
        break;
    case 6:
        fromMailbox(m, TxBinaryAddressMsg, 6, false);
        break;
    case 7:
    case 13:
        fromMailbox(m, TxAckMsg, msgId, false);
        break;
    case 8:
        fromMailbox(m, TxBinaryBroadcastMsg.msg, 8, false);
        break;
    case 9:
        buildSar(m.msg09, state);
        break;
    case 12:
        fromMailbox(m, TxSafetyAddressedMsg.msg, 12, true);
        break;
    case 14:
        fromMailbox(m, TxSafetyBroadcastMsg.msg, 14, true);
        break;
    case 15:
        // StoreAisMsg puts received interrogations into this same mailbox, so it holds whichever
        // was written last. The mailboxes of messages 20, 22 and 23 are shared in the same way.
        fromMailbox(m, InterrogateMsg.msg, 15, true);
        break;
    case 18:
        buildClassB(m.msg18, state);
        break;
    case 19:
        buildClassBExtended(m.msg19);
        break;
    case 20:
        fromMailbox(m, DataLinkManageMsg.msg, 20, true);
        break;
    case 21:
        fromMailbox(m, TxAtoNReportMsg, 21, false);
        break;
    case 22:
        fromMailbox(m, ChnlManageMsg.msg, 22, true);
        break;
    case 23:
        fromMailbox(m, GrpAssignCmdMsg.msg, 23, true);
        break;
    case 24:
        // The output record is also an input here: the caller sets partNumber in it to choose the
        // part. It can still be read because the result is copied over it only at the end.
        buildStaticPart(m, out->msg24A.partNumber);
        break;
    case 25:
        fromMailbox(m, TxSingleSlotBinaryMsg.msg, 25, true);
        break;
    case 26:
        fromMailbox(m, TxMultipleSlotBinaryMsg.msg, 26, true);
        break;
    default:
        return false;
    }
    *out = m;
    return true;
}
