// The AIS encoder: packing decoded messages back into the same bits, the layouts of the
// messages sent shorter, value packing at its limits, and the own station's messages.
#include <QtTest>

#include "CodecTestSupport.h"
#include "sentence/AisEncoder.h"
#include "sentence/AisMailboxes.h"
#include "sentence/AisMsgBits.h"
#include "sentence/AisOwnMessages.h"
#include "sentence/GlobalRecords.h"
#include "sentence/LibraryReset.h"
#include "sentence/StationTable.h"

#include <cmath>
#include <cstring>
#include <limits>

using codectest::BitWriter;

namespace {

// Each QPoint is a bit range: x is the first bit, y the number of bits, and the end is not
// included. QPoint(61, 28) therefore covers bits 61 to 88 and leaves bit 89 to the next range.
// With an empty list the answer is false for every bit, which makes roundTrip compare them all.
bool inRanges(int bit, const QVector<QPoint>& ranges)
{
    for (const QPoint& r : ranges)
        if (bit >= r.x() && bit < r.x() + r.y())
            return true;
    return false;
}

// The result of the decoder is not passed on. The record is cleared first, so members that are not
// written read as zero, and roundTrip takes a non-zero msgId as the sign that decoding worked.
UN_AIS_MESSAGE decodeRaw(const AIS_raw_message& raw)
{
    UN_AIS_MESSAGE m;
    std::memset(&m, 0, sizeof(m));
    AisMsgDecodeBits(raw.bits, raw.bitCount, &m);
    return m;
}

// The message is taken by value because the packer wants a writable pointer; whatever it does to
// the record stays in this copy. Its result is dropped too, so callers judge the outcome by
// bitCount and the bits.
AIS_raw_message pack(UN_AIS_MESSAGE m)
{
    AIS_raw_message raw{};
    AisMessagePack(&raw, &m);
    return raw;
}

// A message 1 with the given members, packed.
AIS_raw_message packedPosition(float lon, float lat, float cog, uint16_t heading)
{
    UN_AIS_MESSAGE m{};
    m.msg01.msgId = 1;
    m.msg01.mmsi = 244000111;
    // 9999 stands for a turn rate that is not available. It must come out as raw 128, which
    // notAvailableValues checks at bits 42 to 49 in each row.
    m.msg01.rateOfTurn = 9999.0f;
    m.msg01.longitude = lon;
    m.msg01.latitude = lat;
    m.msg01.cog = cog;
    m.msg01.heading = heading;
    return pack(m);
}

// Fills record 0 of ShipData and the system clock, the sources of the own station's messages. The
// sensor flags are left alone, so a test that depends on them calls setSensors as well.
void ownShip()
{
    GENERIC_SHIP_DATA& s = ShipData[0];
    s.mmsi = 211000123;
    s.longitude = 4.25f;
    s.latitude = 52.5f;
    s.sog = 6.5f;
    s.cog = 123.5f;
    s.heading = 124.0f;
    s.rateOfTurn = 0.0f;
    // The sum is 0x351. The low four bits come back as epfd 1 and the next four as navStatus 5;
    // bits 8 and 9 come back as posAccuracy and raim.
    s.statusBits = uint16_t(1 | (5 << 4) | (1 << 8) | (1 << 9)); // GPS, moored, accurate, RAIM, DTE 0
    std::strcpy(s.shipName, "NORDIC STAR");
    std::strcpy(s.callSign, "PD1234");
    std::strcpy(s.destination, "ROTTERDAM");
    std::strcpy(s.vendorId, "TLV");
    s.shipType = 37;
    s.imoNumber = 9123456;
    // The four distances all differ, so two swapped fields would show. They travel as one word, (8
    // << 21) | (4 << 12) | (2 << 6) | 1, which is 16793729.
    s.dimBow = 8;
    s.dimStern = 4;
    s.dimPort = 2;
    s.dimStarboard = 1;
    s.etaMonth = 6;
    s.etaDay = 17;
    s.etaHour = 14;
    s.etaMinute = 30;
    s.aisVersion = 2;
    s.draught = 2.4f;
    // 0x3A is binary 111010, four bits set. ownClassBReports expects four flags set from it
    // (classBUnit, dsc, band, msg22) and two clear (display, assigned).
    s.classBFlags = 0x3A;
    SysUtcDate = UTC_DATE{2026, 12, 18};
    SysUtcTime = UTC_TIME{14, 5, 42, 0};
}

// Switches position, course, heading and UTC together, so the tests see either a complete fix or
// none. The values in ShipData stay as they are; only the flags say whether they may be sent.
void setSensors(bool valid)
{
    SensorData[SENSOR_POSITION_VALID] = valid;
    SensorData[SENSOR_COURSE_VALID] = valid;
    SensorData[SENSOR_HEADING_VALID] = valid;
    bSysUtcAvail = valid;
}

// Builds an own message, packs it and decodes the bits again, so the tests see what a receiver
// would get, with the resolution of the transmitted fields. The communication state is always
// 0x1ABCD, which fits the 19 bits sent for it.
UN_AIS_MESSAGE createdAndSent(int msgId, uint8_t part = 0)
{
    UN_AIS_MESSAGE built{};
    // For message 24 the part wanted is handed over inside the record itself, so it has to be set
    // before CreateAisMsg runs. For the other messages it is 0, which changes nothing in a cleared
    // record.
    built.msg24A.partNumber = part;
    // A refused message comes back all zero, so the checks of its id or values in the calling test
    // fail instead of reading a half-built record.
    if (!CreateAisMsg(msgId, &built, 0x1ABCD))
        return UN_AIS_MESSAGE{};
    return decodeRaw(pack(built));
}

} // namespace

// Qt Test runs each private slot as a test and feeds a slot such as roundTrip from the rows of
// roundTrip_data. The first tests go from bits or values to the packer and back; the later ones
// fill ShipData, SensorData, the clock or the mailboxes and check what CreateAisMsg makes of them.
// That state is global, so no test may count on what another has left behind.
class TestCodecEncoder : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls this before every test and again before every data row. Without it, sensor
    // flags, ship data and a position once valid would carry over; ownClassBReports in particular
    // needs a start where the position has never been valid.
    void init()
    {
        I62_ResetLibrary();
        ShipInitial();
        AisMessageInitial();
    }

    // pack(unpack(x)) gives x again, but for the fields the decoded form keeps lossily:
    // 28/27-bit positions in f32 (a step or two of 1/10 000 minute), a heading out of
    // range, the DGNSS words of message 17 and the spare of a short message 20 (sent to a
    // whole byte).
    void roundTrip_data()
    {
        QTest::addColumn<QByteArray>("payload");
        // The number of padding bits in the last six-bit character. Message 5 has 71 characters,
        // 426 bits, and a fill of 2 leaves its 424 bits.
        QTest::addColumn<int>("fill");
        // The length expected after packing; -1 means the same length as the original. Any other
        // value also switches off the final comparison of decoded values in roundTrip.
        QTest::addColumn<int>("packedBits");
        QTest::addColumn<QVector<QPoint>>("lossy");
        // Longitude and latitude lie next to each other: 61 + 28 = 89 is where the 27 bits of
        // latitude begin. Messages with the position elsewhere have their own pair, such as 57 and
        // 85 for messages 18 and 19.
        const QVector<QPoint> pos61{QPoint(61, 28), QPoint(89, 27)};
        const QVector<QPoint> pos57{QPoint(57, 28), QPoint(85, 27)};
        QTest::newRow("1") << QByteArray("15M:Ih051so?Vt@EWFs9tow4218l") << 0 << -1 << pos61;
        QTest::newRow("2") << QByteArray("2C9Kw?EP?w<tSF0l4Q@>4?wp0000") << 0 << -1 << QVector<QPoint>{};
        // Bits 128 to 136 hold a heading of 400 here. No such heading exists, so it is packed as
        // 511 and these nine bits cannot match the original.
        QTest::newRow("3 heading 400") << QByteArray("3>M;`h>s050h4;1dvFD3Q<PD0007") << 0 << -1
                                       << (pos61 + QVector<QPoint>{QPoint(128, 9)});
        QTest::newRow("4") << QByteArray("402E341vQWeeNPC>N0Md``700bbb") << 0 << -1
                           << QVector<QPoint>{QPoint(79, 28), QPoint(107, 27)};
        QTest::newRow("5") << QByteArray("53`l7@42;=`10C7;?@0pu8@T>1=@580000000016?0N:<5`fNEDSm51DQ0C@00000000000") << 2 << -1 << QVector<QPoint>{};
        QTest::newRow("6") << QByteArray("63`dUKqGBVL0043NcKsg") << 0 << -1 << QVector<QPoint>{};
        QTest::newRow("7") << QByteArray("75M:Ih0r;9Fv>RjGNh") << 4 << -1 << QVector<QPoint>{};
        QTest::newRow("8") << QByteArray("83`dVC@j2P420h@51PL8") << 0 << -1 << QVector<QPoint>{};
        QTest::newRow("9") << QByteArray("91b55wmo2<wVlc0Lbep72500414A") << 0 << -1 << pos61;
        QTest::newRow("10") << QByteArray(":5M:Ih00U@i0") << 0 << -1 << QVector<QPoint>{};
        QTest::newRow("11") << QByteArray(";5MwqgivW?ossJvJtQUugH102000") << 0 << -1
                            << QVector<QPoint>{QPoint(79, 28), QPoint(107, 27)};
        QTest::newRow("12") << QByteArray("<3`dUKmGBVL0=1I41IPB5<1IPijk") << 0 << -1 << QVector<QPoint>{};
        QTest::newRow("13") << QByteArray("=5M:Ih0r;9Fu") << 0 << -1 << QVector<QPoint>{};
        QTest::newRow("14") << QByteArray(">3`dUKi<59B04=@UHGt") << 2 << -1 << QVector<QPoint>{};
        QTest::newRow("15") << QByteArray("?02E341GBVL0D6@H383`l7@0i;0") << 2 << -1 << QVector<QPoint>{};
        QTest::newRow("16") << QByteArray("@02E341GBVL0vP6C`l7@7l0j0") << 2 << -1 << QVector<QPoint>{};
        // The original has 28 characters, 168 bits, of which 120 are sent again. Only those 120
        // are compared.
        QTest::newRow("17 words dropped") << QByteArray("A02E3402`hu3P2E1Qhl@4SAFN9bt") << 0 << 120 << QVector<QPoint>{};
        QTest::newRow("18") << QByteArray("B52MJh00=6TLdd3cgq1=8uWUoP00") << 0 << -1 << pos57;
        QTest::newRow("19") << QByteArray("C52ulL@0Are2>0K:610L8F2PV:304T::l:0000000000BPP21130") << 0 << -1 << pos57;
        // 18 characters less 2 fill bits make 106 bits. Two blocks need 40 + 2 * 30 = 100, and
        // rounding up to a whole byte gives 104, the same length shortLayouts expects.
        QTest::newRow("20 spare to a whole byte") << QByteArray("D02E3406@f>4<Prfp0") << 2 << 104 << QVector<QPoint>{};
        QTest::newRow("21") << QByteArray("E>jN6<777a:4@1Pa24W0V@1:Wdh@7L4h>fwT010@HSvj11F5<@") << 0 << -1
                            << QVector<QPoint>{QPoint(164, 28), QPoint(192, 27)};
        QTest::newRow("22 broadcast") << QByteArray("F02E3422N2P04kQrF07A3h020000") << 0 << -1 << QVector<QPoint>{};
        QTest::newRow("22 addressed") << QByteArray("F02E3422N2PJfU<p03`l7@0B0000") << 0 << -1 << QVector<QPoint>{};
        QTest::newRow("23") << QByteArray("G02E3402F0tt03Q1oR600000I00") << 2 << -1 << QVector<QPoint>{};
        QTest::newRow("24A") << QByteArray("H52MJh0h4AV0d00000000000000") << 2 << -1 << QVector<QPoint>{};
        QTest::newRow("24B") << QByteArray("H52MJh4UCBD;HijG45ijkl0h3120") << 0 << -1 << QVector<QPoint>{};
        QTest::newRow("25 addressed") << QByteArray("I3`dUKuGBVL00@:g=sh") << 4 << -1 << QVector<QPoint>{};
        QTest::newRow("25 broadcast") << QByteArray("I3`dUKlrm<cv") << 0 << -1 << QVector<QPoint>{};
        QTest::newRow("25 unstructured") << QByteArray("I3`dUKh10P<4") << 0 << -1 << QVector<QPoint>{};
        QTest::newRow("26 addressed") << QByteArray("J3`dUKuGBVL00@;sgBck@") << 4 << -1 << QVector<QPoint>{};
        QTest::newRow("26 broadcast, 36 data bits") << QByteArray("J3`dUKhA8S=4FB=5") << 0 << -1 << QVector<QPoint>{};
    }
    void roundTrip()
    {
        QFETCH(QByteArray, payload);
        QFETCH(int, fill);
        QFETCH(int, packedBits);
        QFETCH(QVector<QPoint>, lossy);
        AIS_raw_message original{};
        QVERIFY(codectest::dearmour(payload.toStdString(), fill, &original));
        const UN_AIS_MESSAGE decoded = decodeRaw(original);
        QVERIFY(decoded.msgId != 0);
        const AIS_raw_message packed = pack(decoded);
        QCOMPARE(int(packed.bitCount), packedBits < 0 ? int(original.bitCount) : packedBits);
        // The loop runs over the packed length, not the original one, so rows that come back
        // shorter are compared as far as they go.
        for (int i = 0; i < packed.bitCount; ++i) {
            if (inRanges(i, lossy))
                continue;
            const unsigned a = AisBitsPick(original.bits, sizeof(original.bits), i, 1);
            const unsigned b = AisBitsPick(packed.bits, sizeof(packed.bits), i, 1);
            QVERIFY2(a == b, qPrintable(QString("bit %1 differs").arg(i)));
        }
        // Everything from the end of the message to the end of the buffer must still be zero. A
        // field written too wide or too far along would pass the comparison above but leave a set
        // bit here.
        for (int i = packed.bitCount; i < int(sizeof(packed.bits)) * 8; ++i)
            QVERIFY2(AisBitsPick(packed.bits, sizeof(packed.bits), i, 1) == 0, "nothing written past the end");
        // What is lossy still decodes to the same values.
        const UN_AIS_MESSAGE again = decodeRaw(packed);
        // The layout for the comparison is chosen from the packed bits, and both records are then
        // compared member by member through it. This is what holds the skipped position bits to
        // account: they may differ by a step, but not in the value they decode to.
        const QString diff = codectest::compareByLayout(AisMsgFormatIndex(packed.bits), again, decoded);
        // Rows with their own packed length are left out, as bits dropped on purpose can change
        // what the second decoding holds.
        if (packedBits < 0)
            QVERIFY2(diff.isEmpty(), qPrintable(diff));
    }

    void notAvailableValues_data()
    {
        QTest::addColumn<float>("lon");
        QTest::addColumn<float>("lat");
        QTest::addColumn<float>("cog");
        QTest::addColumn<int>("heading");
        QTest::addColumn<uint>("lonRaw");
        QTest::addColumn<uint>("latRaw");
        QTest::addColumn<uint>("cogRaw");
        QTest::addColumn<uint>("headingRaw");
        // Positions are counted in 1/10 000 minute, 600 000 to a degree. 0x6791AC0 is 108 600 000,
        // or 181 degrees, the mark for no longitude, while the latitude of 10 degrees stays 6 000
        // 000. One bad coordinate does not take the other with it.
        QTest::newRow("longitude 200") << 200.0f << 10.0f << 10.0f << 10 << 0x6791AC0u << 6000000u << 100u << 10u;
        // The mark for no latitude is 91 degrees: 91 * 600 000 = 54 600 000.
        QTest::newRow("latitude 95") << 10.0f << 95.0f << 10.0f << 10 << 6000000u << 54600000u << 100u << 10u;
        // The course is sent in tenths of a degree, so 3600 is 360.0, the mark for no course. 511
        // is the mark for no heading.
        QTest::newRow("course 400 and heading 400") << 10.0f << 10.0f << 400.0f << 400 << 6000000u << 6000000u
                                                    << 3600u << 511u;
        // 361 would still fit the 12 bits as 3610, but it must go out as 3600 like any other
        // course out of range.
        QTest::newRow("course 361 after a reset") << 10.0f << 10.0f << 361.0f << 511 << 6000000u << 6000000u
                                                  << 3600u << 511u;
        // 359 is the last real heading, and a course of 0.0 is due north, sent as 0. Neither may
        // be taken for "not available".
        QTest::newRow("heading 359") << 10.0f << 10.0f << 0.0f << 359 << 6000000u << 6000000u << 0u << 359u;
    }
    void notAvailableValues()
    {
        QFETCH(float, lon);
        QFETCH(float, lat);
        QFETCH(float, cog);
        QFETCH(int, heading);
        QFETCH(uint, lonRaw);
        QFETCH(uint, latRaw);
        QFETCH(uint, cogRaw);
        QFETCH(uint, headingRaw);
        AIS_raw_message raw = packedPosition(lon, lat, cog, uint16_t(heading));
        QCOMPARE(int(raw.bitCount), 168);
        QCOMPARE(AisMsgCodec_FieldPick(raw.bits, 61, 28), lonRaw);
        QCOMPARE(AisMsgCodec_FieldPick(raw.bits, 89, 27), latRaw);
        QCOMPARE(AisMsgCodec_FieldPick(raw.bits, 116, 12), cogRaw);
        QCOMPARE(AisMsgCodec_FieldPick(raw.bits, 128, 9), headingRaw);
        QCOMPARE(AisMsgCodec_FieldPick(raw.bits, 42, 8), 128u);
    }

    void rateOfTurnPacking_data()
    {
        QTest::addColumn<float>("rot");
        // Held as an int because 128, the mark for "not available", does not fit a signed byte. In
        // the eight bits sent it is the pattern of -128.
        QTest::addColumn<int>("raw");
        QTest::newRow("not available") << 9999.0f << 128;
        // A NaN fails every comparison with a limit, so range checks written as "greater than" or
        // "less than" do not catch it.
        QTest::newRow("not a number") << std::nanf("") << 128;
        QTest::newRow("faster right") << 1001.0f << 127;
        QTest::newRow("faster left") << -1001.0f << -127;
        // The raw value is 4.733 times the square root of the rate, with the sign put back. Raw 20
        // stands for about 17.86 degrees per minute, and packing that rate must give 20 again.
        QTest::newRow("raw 20 back") << float((20 / 4.733) * (20 / 4.733)) << 20;
        QTest::newRow("raw -20 back") << -float((20 / 4.733) * (20 / 4.733)) << -20;
        QTest::newRow("none") << 0.0f << 0;
        // 4.733 * sqrt(0.01) is about 0.47, which rounds to 0, so a very slow turn loses its
        // direction.
        QTest::newRow("small left") << -0.01f << 0;
        // 4.733 * sqrt(708) is about 125.94 and rounds to 126. For 900 the formula would give
        // about 142, which is held at 126 because 127 is kept for turns faster than the scale can
        // show.
        QTest::newRow("708 per minute is the last step") << 708.0f << 126;
        QTest::newRow("beyond the last step") << 900.0f << 126;
        QTest::newRow("beyond the last step, left") << -900.0f << -126;
    }
    void rateOfTurnPacking()
    {
        QFETCH(float, rot);
        QFETCH(int, raw);
        QCOMPARE(AisPackRateOfTurn(rot), raw);
    }

    void positionPacking()
    {
        // 10 degrees 30 minutes is 10 * 600 000 + 30 * 10 000 = 6 300 000. South and west are
        // negative and stored as two's complement in the width given, here 2^27 - 6 300 000.
        QCOMPARE(AisMsgCodec_PosPack(10, 30, 0, 'S', 27), (1u << 27) - 6300000u);
        QCOMPARE(AisMsgCodec_PosPack(10, 30, 0, 'N', 27), 6300000u);
        // 122 * 600 000 + 25 * 10 000 + 1640 = 73 451 640. Longitude needs 28 bits, so the west
        // value is taken from 2^28 instead of 2^27.
        QCOMPARE(AisMsgCodec_PosPack(122, 25, 1640, 'W', 28), (1u << 28) - 73451640u);
        unsigned char degrees = 0;
        unsigned char minutes = 0;
        unsigned short tenThousandths = 0;
        // The raw field goes in without sign extension; the width of 27 tells which bit is the
        // sign. The sign is the return value, -1 for south or west and 1 otherwise, and the three
        // parts are always positive.
        QCOMPARE(AisMsgCodec_PosUnpack(int((1u << 27) - 6300000u), &degrees, &minutes, &tenThousandths, 27), -1);
        QCOMPARE(int(degrees), 10);
        QCOMPARE(int(minutes), 30);
        QCOMPARE(int(tenThousandths), 0);
        QCOMPARE(AisMsgCodec_PosUnpack(73451640, &degrees, &minutes, &tenThousandths, 28), 1);
        QCOMPARE(int(degrees), 122);
        QCOMPARE(int(minutes), 25);
        QCOMPARE(int(tenThousandths), 1640);
    }

    void valueHelpers()
    {
        unsigned char buffer[8] = {};
        // The offset of 1 puts the float on an odd address. The helpers must cope with this, since
        // a value may start at any byte of a record.
        PackFloatData(buffer + 1, 12.5f);
        QCOMPARE(UnpackFloatData(buffer + 1), 12.5f);
        // Reading the value back with memcpy gives the same number only if it was stored in the
        // byte order of the host, so this holds on either kind of machine.
        PackLongData(buffer, 0x01020304u);
        uint32_t l = 0;
        std::memcpy(&l, buffer, 4);
        QCOMPARE(l, 0x01020304u);
        PackWordData(buffer + 5, 0xBEEF);
        uint16_t w = 0;
        std::memcpy(&w, buffer + 5, 2);
        QCOMPARE(w, uint16_t(0xBEEF));
        // The top bit of the width given is the sign: 0x3FF in 10 bits is 1023 - 1024 = -1, while
        // 0x1FF has that bit clear and stays 511.
        QCOMPARE(AisRestoreFloatData(0x3FF, 10), -1.0f);
        QCOMPARE(AisRestoreFloatData(0x1FF, 10), 511.0f);
        // Truncated towards zero, so -3.7 becomes -3 and not -4.
        QCOMPARE(AisStoreFloatData(-3.7f), -3L);
        // No truncation exists beyond the range of long: held at its ends, never undefined.
        QCOMPARE(AisStoreFloatData(1e30f), std::numeric_limits<long>::max());
        QCOMPARE(AisStoreFloatData(-1e30f), std::numeric_limits<long>::min());
        QCOMPARE(AisStoreFloatData(std::nanf("")), 0L);
        char a = 'a';
        char b = 'b';
        Swap_byte(&a, &b);
        QCOMPARE(a, 'b');
        QCOMPARE(b, 'a');
        unsigned char bits[4] = {0xFF, 0xFF, 0, 0};
        // Writes eight zeros across a byte boundary, over bits 4 to 11. Both bytes were 0xFF, so
        // 0xF0 and 0x0F show that old ones are cleared and the neighbouring bits are kept.
        AisMsgInsertPut(bits, 4, 8, 0x00);
        QCOMPARE(int(bits[0]), 0xF0);
        QCOMPARE(int(bits[1]), 0x0F);
        // Bits are counted from the most significant bit of byte 0, so bits 20 to 23 are the low
        // half of byte 2.
        AisMsgCodec_FieldPut(bits, 20, 4, 0xA);
        QCOMPARE(int(bits[2]), 0x0A);
    }

    void shortLayouts_data()
    {
        QTest::addColumn<int>("id");
        // What the number means depends on the message: pairs for 7 and 13, the number of blocks
        // for 20, and for 15 and 16 how many further requests or stations are filled in.
        QTest::addColumn<int>("variant");
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("bits");
        // Each pair adds two rows and 32 bits to the 4 rows and 40 bits of the start, so four
        // pairs give 12 rows and 168 bits. Five pairs are more than the message holds and must
        // give the same as four.
        for (int pairs = 0; pairs <= 5; ++pairs)
            QTest::newRow(qPrintable(QString("7 with %1 pairs").arg(pairs)))
                << 7 << pairs << (pairs < 5 ? 4 + 2 * pairs : 12) << (pairs < 5 ? 40 + 32 * pairs : 168);
        QTest::newRow("13 with 1 pair") << 13 << 1 << 6 << 72;
        QTest::newRow("15 to one station, one message") << 15 << 0 << 8 << 90;
        QTest::newRow("15 to one station, two messages") << 15 << 1 << 11 << 110;
        QTest::newRow("15 to two stations") << 15 << 2 << 15 << 160;
        QTest::newRow("16 to one station") << 16 << 0 << 7 << 96;
        QTest::newRow("16 to two stations") << 16 << 1 << 11 << 148;
        // Each block takes 30 bits after the first 40, and the sum is rounded up to a whole byte:
        // 70 becomes 72, 100 becomes 104, 130 becomes 136, and 160 is one already.
        QTest::newRow("20 one block") << 20 << 1 << 8 << 72;
        QTest::newRow("20 two blocks") << 20 << 2 << 12 << 104;
        QTest::newRow("20 three blocks") << 20 << 3 << 16 << 136;
        QTest::newRow("20 four blocks") << 20 << 4 << 20 << 160;
    }
    void shortLayouts()
    {
        QFETCH(int, id);
        QFETCH(int, variant);
        QFETCH(int, rows);
        QFETCH(int, bits);
        UN_AIS_MESSAGE m{};
        m.msgId = uint8_t(id);
        m.header.mmsi = 2442000;
        if (id == 7 || id == 13) {
            m.msg07.pairsUsed = uint8_t(variant);
        } else if (id == 15) {
            m.msg15.msgId11 = 5;
            // An id of 0 means that nothing is requested there. Variant 2 fills this one as well
            // as the second station, so the longest layout is the one that has to be chosen.
            m.msg15.msgId12 = variant >= 1 ? 24 : 0;
            m.msg15.msgId21 = variant >= 2 ? 3 : 0;
        } else if (id == 16) {
            m.msg16.destAMmsi = 1;
            m.msg16.destBMmsi = variant ? 2 : 0;
        } else if (id == 20) {
            // Only the offset is set, and that alone must mark a block as used; a block whose
            // offset is 0 ends the message.
            for (int i = 0; i < variant; ++i)
                m.msg20.block[i].offset = uint16_t(100 + i);
        }
        AIS_message_formatter fmt{};
        // AisMsg_GetFormat_ByData returns 0 when it has found a layout and 1 when there is none,
        // the reverse of the bool from AisMessagePack.
        QCOMPARE(AisMsg_GetFormat_ByData(&m, &fmt), 0);
        QCOMPARE(int(fmt.rows), rows);
        const AIS_raw_message raw = pack(m);
        QCOMPARE(int(raw.bitCount), bits);
        // What is sent decodes again (an acknowledgement needs a pair).
        UN_AIS_MESSAGE back;
        // An acknowledgement without pairs can be packed into 40 bits, but the decoder turns it
        // down, so for that variant of 7 or 13 false is the right answer.
        QCOMPARE(AisMsgDecodeBits(raw.bits, raw.bitCount, &back), !((id == 7 || id == 13) && variant == 0));
    }

    void noLayout_data()
    {
        QTest::addColumn<int>("id");
        QTest::addColumn<int>("part");
        // 0 and 27 lie just outside the ids 1 to 26, all of which roundTrip packs. For message 24
        // the id is not enough: only parts 0 and 1 have a layout.
        QTest::newRow("id 0") << 0 << 0;
        QTest::newRow("id 27") << 27 << 0;
        QTest::newRow("24 part 2") << 24 << 2;
        QTest::newRow("24 part 3") << 24 << 3;
    }
    void noLayout()
    {
        QFETCH(int, id);
        QFETCH(int, part);
        UN_AIS_MESSAGE m{};
        m.msgId = uint8_t(id);
        m.msg24A.partNumber = uint8_t(part);
        AIS_message_formatter fmt{};
        QCOMPARE(AisMsg_GetFormat_ByData(&m, &fmt), 1);
        AIS_raw_message raw{};
        QVERIFY(!AisMessagePack(&raw, &m));
        QVERIFY(!AisMessagePack(nullptr, &m));
    }

    // A layout whose members would run past the decoded record packs nothing and reads
    // nothing beyond it.
    void layoutBeyondRecordRefused()
    {
        const AIS_message_field rows[] = {
            {6, 0, AIS_FT_U8, 0.0f},
            {0, 0, AIS_FT_BINARY_END, 100.0f},
            {0, 0, AIS_FT_BINARY_END, 100.0f}};
        // The table is made by hand, so the test calls AisMsgCodec_Pack directly; pack() offers no
        // way to pass a layout in.
        const AIS_message_formatter fmt{3, rows};
        UN_AIS_MESSAGE* m = new UN_AIS_MESSAGE{}; // on the heap so ASan sees a read past it
        m->msgId = 8;
        unsigned char bits[I62_AIS_RAW_BYTES] = {};
        unsigned short bitCount = 0;
        QCOMPARE(AisMsgCodec_Pack(bits, &bitCount, m->bytes, &fmt, 100), 0);
        delete m;
    }

    // Message 26 sends its data bits and then the 20 communication-state bits.
    void multiSlotTrailer()
    {
        UN_AIS_MESSAGE m{};
        AIS_MESSAGE_26B& r = m.msg26B;
        r.msgId = 26;
        r.mmsi = 244000111;
        r.data[0] = 0xAB;
        // Only the upper half of this byte is sent: 12 bits from 0xAB 0xC0 make 0xABC.
        r.data[1] = 0xC0;
        r.bitCount = 12;
        r.commSelector = 1;
        // All 19 bits are set. With the selector bit in front the trailer is 20 ones, 0xFFFFF, and
        // it must start right after the data, at bit 40 + 12 = 52.
        r.commState = 0x7FFFF;
        const AIS_raw_message raw = pack(m);
        QCOMPARE(int(raw.bitCount), 40 + 12 + 20);
        QCOMPARE(AisMsgCodec_FieldPick(const_cast<unsigned char*>(raw.bits), 40, 12), 0xABCu);
        QCOMPARE(AisMsgCodec_FieldPick(const_cast<unsigned char*>(raw.bits), 52, 20), 0xFFFFFu);
        const UN_AIS_MESSAGE back = decodeRaw(raw);
        // The length of the data is not sent. The decoder has to get it from the total: 72 - 40 -
        // 20 = 12.
        QCOMPARE(int(back.msg26B.bitCount), 12);
        QCOMPARE(back.msg26B.commState, 0x7FFFFu);
    }

    void ownPositionReport()
    {
        ownShip();
        setSensors(true);
        // The three ids share one body, so the same checks apply to each.
        for (int id : {1, 2, 3}) {
            const UN_AIS_MESSAGE m = createdAndSent(id);
            const AIS_MESSAGE_01& r = m.msg01;
            QCOMPARE(int(r.msgId), id);
            QCOMPARE(r.mmsi, 211000123u);
            QCOMPARE(int(r.navStatus), 5);
            QVERIFY(codectest::sameFloat(r.sog, 6.5f));
            QVERIFY(codectest::sameFloat(r.longitude, 4.25f));
            QVERIFY(codectest::sameFloat(r.latitude, 52.5f));
            QVERIFY(codectest::sameFloat(r.cog, 123.5f));
            QCOMPARE(int(r.heading), 124);
            QCOMPARE(int(r.posAccuracy), 1);
            QCOMPARE(int(r.raim), 1);
            QCOMPARE(int(r.timeStamp), 42);
            QCOMPARE(r.commState, 0x1ABCDu);
        }
        setSensors(false);
        // ShipData still holds the valid fix and only the flags have changed, so old values must
        // not be sent. The position accuracy also drops to 0 although its bit in statusBits is
        // still set, and the second of 42 gives way to 60.
        const AIS_MESSAGE_01 r = createdAndSent(1).msg01;
        QVERIFY(r.sog == 102.3f);
        QVERIFY(r.longitude == 181.0f);
        QVERIFY(r.latitude == 91.0f);
        QVERIFY(r.cog == 360.0f);
        QCOMPARE(int(r.heading), 511);
        QCOMPARE(int(r.posAccuracy), 0);
        QCOMPARE(int(r.timeStamp), 60);
    }

    void ownBaseReport()
    {
        ownShip();
        setSensors(true);
        const AIS_MESSAGE_04 r = createdAndSent(4).msg04;
        QCOMPARE(int(r.msgId), 4);
        QCOMPARE(int(r.year), 2026);
        QCOMPARE(int(r.month), 12);
        QCOMPARE(int(r.day), 18);
        QCOMPARE(int(r.hour), 14);
        QCOMPARE(int(r.minute), 5);
        QCOMPARE(int(r.second), 42);
        // Comes from the low four bits of statusBits, like the message 1 fields taken from the
        // same word.
        QCOMPARE(int(r.epfd), 1);
        QVERIFY(codectest::sameFloat(r.latitude, 52.5f));
    }

    void ownStaticData()
    {
        ownShip();
        const AIS_MESSAGE_05 r = createdAndSent(5).msg05;
        QCOMPARE(int(r.msgId), 5);
        QCOMPARE(r.imoNumber, 9123456u);
        QCOMPARE(int(r.aisVersion), 2);
        // Texts are filled up with spaces to their full width, 7 characters for the call sign and
        // 20 for the name and destination.
        QCOMPARE(QByteArray(r.callSign), QByteArray("PD1234 "));
        QCOMPARE(QByteArray(r.shipName), QByteArray("NORDIC STAR         "));
        QCOMPARE(QByteArray(r.destination), QByteArray("ROTTERDAM           "));
        QCOMPARE(r.dimensions, (8u << 21) | (4u << 12) | (2u << 6) | 1u);
        // Month, day, hour and minute in one word, with 5 bits for the day, 5 for the hour and 6
        // for the minute: 393216 + 34816 + 896 + 30 = 428958.
        QCOMPARE(r.eta, (6u << 16) | (17u << 11) | (14u << 6) | 30u);
        QVERIFY(codectest::sameFloat(r.draught, 2.4f));
        QCOMPARE(int(r.shipType), 37);
        // Empty texts go out as "not available".
        ShipData[0].callSign[0] = 0;
        ShipData[0].shipName[0] = 0;
        const AIS_MESSAGE_05 e = createdAndSent(5).msg05;
        // An empty text is filled with '@' over its whole width, not with spaces, which would read
        // as a blank name.
        QCOMPARE(QByteArray(e.callSign), QByteArray("@@@@@@@"));
        QCOMPARE(QByteArray(e.shipName), QByteArray(20, '@'));
    }

    void ownSarReport()
    {
        ownShip();
        setSensors(true);
        ShipData[0].altitude = 320.0f;
        const AIS_MESSAGE_09 r = createdAndSent(9).msg09;
        QCOMPARE(int(r.msgId), 9);
        QCOMPARE(int(r.altitude), 320);
        // 6.5 lies exactly between two whole knots, so either neighbour is accepted and the
        // direction of rounding stays open.
        QVERIFY(codectest::sameFloat(r.sog, 6.0f) || codectest::sameFloat(r.sog, 7.0f)); // whole knots
        QCOMPARE(int(r.commSelector), 1);
        QCOMPARE(r.commState, 0x1ABCDu);
        setSensors(false);
        const AIS_MESSAGE_09 n = createdAndSent(9).msg09;
        QVERIFY(n.longitude == 181.0f);
        QVERIFY(n.cog == 360.0f);
    }

    void ownClassBReports()
    {
        ownShip();
        setSensors(false);
        // Until the position has once been valid everything reads "not available".
        AIS_MESSAGE_18 r = createdAndSent(18).msg18;
        QVERIFY(r.longitude == 181.0f);
        QVERIFY(r.latitude == 91.0f);
        QVERIFY(r.sog == 102.3f);
        QVERIFY(r.cog == 360.0f);
        setSensors(true);
        // Called for its effect only: a report made while the sensors are valid is what lets later
        // ones go on using the position. Without this call the values below would still read "not
        // available".
        createdAndSent(18);
        setSensors(false);
        r = createdAndSent(18).msg18;
        // The sensors are off again, yet the fix is still sent. Messages 1 and 9 behave
        // differently and fall back to "not available" at once.
        QVERIFY(codectest::sameFloat(r.longitude, 4.25f));
        QVERIFY(codectest::sameFloat(r.cog, 123.5f));
        QCOMPARE(int(r.heading), 124);
        QCOMPARE(int(r.classBUnit), 1);
        QCOMPARE(int(r.display), 0);
        QCOMPARE(int(r.dsc), 1);
        QCOMPARE(int(r.band), 1);
        QCOMPARE(int(r.msg22), 1);
        QCOMPARE(int(r.assigned), 0);
        QCOMPARE(int(r.commSelector), 1);
        QCOMPARE(r.commState, 0x1ABCDu);
        // Standing still: no course; a course of 360: no speed either.
        ShipData[0].sog = 0.0f;
        QVERIFY(createdAndSent(18).msg18.cog == 360.0f);
        ShipData[0].sog = 5.0f;
        ShipData[0].cog = 361.0f;
        r = createdAndSent(18).msg18;
        QVERIFY(r.sog == 102.3f);
        QVERIFY(r.cog == 360.0f);

        // A real course again, with the speed still 5, so message 19 can carry it. The sensors
        // stay off here, and the position that was once valid still counts.
        ShipData[0].cog = 10.0f;
        const AIS_MESSAGE_19 x = createdAndSent(19).msg19;
        QCOMPARE(int(x.msgId), 19);
        QCOMPARE(QByteArray(x.shipName), QByteArray("NORDIC STAR         "));
        QCOMPARE(int(x.shipType), 37);
        QCOMPARE(x.dimensions, (8u << 21) | (4u << 12) | (2u << 6) | 1u);
        QCOMPARE(int(x.epfd), 1);
        QVERIFY(codectest::sameFloat(x.cog, 10.0f));
    }

    void ownStaticDataParts()
    {
        ownShip();
        const AIS_MESSAGE_24A a = createdAndSent(24, 0).msg24A;
        QCOMPARE(int(a.msgId), 24);
        QCOMPARE(int(a.partNumber), 0);
        QCOMPARE(QByteArray(a.shipName), QByteArray("NORDIC STAR         "));
        const AIS_MESSAGE_24B b = createdAndSent(24, 1).msg24B;
        QCOMPARE(int(b.partNumber), 1);
        QCOMPARE(int(b.shipType), 37);
        // The vendor id takes 7 characters like the call sign and is filled up with spaces.
        QCOMPARE(QByteArray(b.vendorId), QByteArray("TLV    "));
        QCOMPARE(QByteArray(b.callSign), QByteArray("PD1234 "));
        QCOMPARE(b.dimensions, (8u << 21) | (4u << 12) | (2u << 6) | 1u);
    }

    void ownMessagesFromMailboxes()
    {
        ownShip();
        // The id in the mailbox is left at 0; CreateAisMsg has to put in 14 and the own MMSI from
        // ShipData. The text is checked without packing, so it carries no padding.
        TxSafetyBroadcastMsg.msg.msgId = 0;
        std::strcpy(TxSafetyBroadcastMsg.msg.text, "TEST");
        UN_AIS_MESSAGE out{};
        QVERIFY(CreateAisMsg(14, &out, 0));
        QCOMPARE(int(out.msgId), 14);
        QCOMPARE(out.msg14.mmsi, 211000123u);
        QCOMPARE(QByteArray(out.msg14.text), QByteArray("TEST"));
        // The acknowledgement is filled in here completely, id and sender included, before
        // CreateAisMsg is asked for it.
        TxAckMsg.msgId = 7;
        TxAckMsg.mmsi = 211000123;
        TxAckMsg.dest[0].mmsi = 244000111;
        TxAckMsg.pairsUsed = 1;
        QVERIFY(CreateAisMsg(7, &out, 0));
        QCOMPARE(out.msg07.dest[0].mmsi, 244000111u);
        UN_AIS_MESSAGE untouched{};
        // 99 is a mark that must survive. Message 10 has a layout, as roundTrip shows, but is not
        // one the own station creates, and a refused id must leave the caller's record as it was.
        untouched.msgId = 99;
        QVERIFY(!CreateAisMsg(10, &untouched, 0));
        QVERIFY(!CreateAisMsg(27, &untouched, 0));
        QCOMPARE(int(untouched.msgId), 99);
    }
};

// Gives a main without an application object, which is enough as nothing here needs an event loop.
// The moc file has to be included below because the Q_OBJECT class is declared in a .cpp file.
QTEST_APPLESS_MAIN(TestCodecEncoder)
#include "tst_codec_encoder.moc"
