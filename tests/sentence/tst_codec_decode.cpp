// Decoding AIS messages from armour to UN_AIS_MESSAGE: every message type against golden
// fields, the sentinels the target model tests exactly, refused messages and messages of
// the greatest length a sentence payload carries.
#include <QtTest>

#include "CodecTestSupport.h"
#include "sentence/AisEncoder.h"
#include "sentence/AisMsgBits.h"
#include "sentence/AisMsgCodec.h"
#include "sentence/AisMsgFormats.h"
#include "sentence/LibraryReset.h"

#include <cstring>
#include <random>

using codectest::BitWriter;

namespace {

// Divides in double and leaves the narrowing to float to the caller, so a golden value is rounded
// once: -73451640 / 600000 gives -122.4194.
double deg(long long raw, double perDegree)
{
    return double(raw) / perDegree;
}

// Clears the whole union, not just its first member, so golden() need only set the fields that
// differ from zero, whichever record it fills.
UN_AIS_MESSAGE blank()
{
    UN_AIS_MESSAGE m;
    std::memset(&m, 0, sizeof(m));
    return m;
}

// Golden values, as an independent decoder reads these payloads, in our units.
UN_AIS_MESSAGE golden(const QByteArray& name)
{
    // The name is the data tag of a goldenFields row, so tag and branch must be spelled alike. A
    // name with no branch yields an all-zero record, which would then fail the comparison on the
    // message id.
    UN_AIS_MESSAGE m = blank();
    if (name == "1") {
        AIS_MESSAGE_01& r = m.msg01;
        // The transmitted turn rate is 4.733 times the square root of the real one, so a raw 20
        // reads back as (20 / 4.733) squared, about 17.86 degrees per minute.
        r.msgId = 1; r.mmsi = 366123456; r.navStatus = 0; r.rateOfTurn = float((20 / 4.733) * (20 / 4.733));
        r.sog = 12.3f; r.posAccuracy = 1; r.longitude = float(deg(-73451640, 600000)); r.latitude = float(deg(22664940, 600000));
        r.cog = 254.7f; r.heading = 255; r.timeStamp = 34; r.raim = 1; r.commState = 4660;
    } else if (name == "2") {
        // Apart from the ids and the navigation status, these are the "not available" values: turn
        // rate 9999, speed 102.3, position 181/91, course 360, heading 511 and second 60.
        AIS_MESSAGE_01& r = m.msg01;
        r.msgId = 2; r.repeat = 1; r.mmsi = 211222333; r.navStatus = 5; r.rateOfTurn = 9999.0f; r.sog = 102.3f;
        r.longitude = 181.0f; r.latitude = 91.0f; r.cog = 360.0f; r.heading = 511; r.timeStamp = 60;
    } else if (name == "3") {
        AIS_MESSAGE_01& r = m.msg01;
        // Squaring loses the sign, so a left turn needs it put back in front.
        r.msgId = 3; r.mmsi = 970123456; r.navStatus = 14; r.rateOfTurn = -float((20 / 4.733) * (20 / 4.733));
        r.sog = 0.5f; r.longitude = 10.5f; r.latitude = -33.25f; r.cog = 90.0f; r.heading = 511; r.timeStamp = 10; r.commState = 7;
    } else if (name == "4" || name == "11") {
        // Messages 4 and 11 have the same fields and share one record; only the values differ
        // between the two payloads.
        AIS_MESSAGE_04& r = m.msg04;
        const bool four = name == "4";
        r.msgId = four ? 4 : 11; r.mmsi = four ? 2442000 : 366999999;
        r.year = four ? 2024 : 2025; r.month = four ? 6 : 12; r.day = four ? 15 : 31;
        r.hour = four ? 13 : 23; r.minute = four ? 45 : 59; r.second = four ? 30 : 59;
        r.posAccuracy = four ? 1 : 0; r.longitude = four ? 4.2f : -70.25f; r.latitude = four ? 51.9f : -45.5f;
        r.epfd = four ? 7 : 1; r.raim = four ? 0 : 1; r.commState = four ? 174762 : 0;
    } else if (name == "5") {
        AIS_MESSAGE_05& r = m.msg05;
        r.msgId = 5; r.mmsi = 244123456; r.aisVersion = 1; r.imoNumber = 9123456;
        // The decoder keeps the @ padding, so the golden strings carry it up to the full 7 and 20
        // characters. Removing it is a separate step, done by TrimAisString().
        std::strcpy(r.callSign, "PD1234@"); std::strcpy(r.shipName, "NORDIC STAR@@@@@@@@@");
        // The four dimensions stay packed in one 30-bit number as sent, 9 + 9 + 6 + 6 bits from
        // the top: 120, 30, 10 and 12 give 251781772.
        r.shipType = 70; r.dimensions = (120u << 21) | (30u << 12) | (10u << 6) | 12u; r.epfd = 1;
        // The arrival time is also kept packed: month, day, hour and minute in 4 + 5 + 5 + 6 bits,
        // so 17 June 14:30 is 428958.
        r.eta = (6u << 16) | (17u << 11) | (14u << 6) | 30u; r.draught = 8.5f;
        std::strcpy(r.destination, "ROTTERDAM@@@@@@@@@@@");
    } else if (name == "6") {
        AIS_MESSAGE_06& r = m.msg06;
        r.msgId = 6; r.mmsi = 244000111; r.sequence = 2; r.destMmsi = 366123456;
        // The first two bytes are the application identifier and count towards byteCount: 0x0040
        // is 1 * 64 + 0, so DAC 1 and FI 0.
        const uint8_t data[] = {0x00, 0x40, 0xDE, 0xAD, 0xBE, 0xEF};
        std::memcpy(r.data, data, sizeof(data)); r.byteCount = 6;
    } else if (name == "7") {
        AIS_MESSAGE_07& r = m.msg07;
        r.msgId = 7; r.mmsi = 366123456; r.dest[0].mmsi = 244000111; r.dest[0].sequence = 2;
        r.dest[1].mmsi = 244000222; r.dest[1].sequence = 3; r.pairsUsed = 2;
    } else if (name == "8") {
        AIS_MESSAGE_08& r = m.msg08;
        r.msgId = 8; r.mmsi = 244000333;
        // 0x320A is 200 * 64 + 10, so DAC 200 and FI 10, followed by eight bytes of content.
        const uint8_t data[] = {0x32, 0x0A, 1, 2, 3, 4, 5, 6, 7, 8};
        std::memcpy(r.data, data, sizeof(data)); r.byteCount = 10;
    } else if (name == "9") {
        AIS_MESSAGE_09& r = m.msg09;
        r.msgId = 9; r.mmsi = 111232511; r.altitude = 1500; r.sog = 140.0f; r.posAccuracy = 1;
        r.longitude = -5.5f; r.latitude = 50.1f; r.cog = 180.0f; r.timeStamp = 20; r.raim = 1; r.commState = 4369;
    } else if (name == "10") {
        m.msg10.msgId = 10; m.msg10.mmsi = 366123456; m.msg10.destMmsi = 2442000;
    } else if (name == "12") {
        AIS_MESSAGE_12& r = m.msg12;
        r.msgId = 12; r.mmsi = 244000111; r.sequence = 1; r.destMmsi = 366123456;
        std::strcpy(r.text, "MAYDAY RELAY 123");
    } else if (name == "13") {
        AIS_MESSAGE_07& r = m.msg07;
        r.msgId = 13; r.mmsi = 366123456; r.dest[0].mmsi = 244000111; r.dest[0].sequence = 1; r.pairsUsed = 1;
    } else if (name == "14") {
        m.msg14.msgId = 14; m.msg14.mmsi = 244000111; std::strcpy(m.msg14.text, "SART ACTIVE?");
    } else if (name == "15") {
        AIS_MESSAGE_15& r = m.msg15;
        r.msgId = 15; r.mmsi = 2442000; r.dest1Mmsi = 366123456; r.msgId11 = 5; r.slotOffset11 = 100;
        r.msgId12 = 24; r.slotOffset12 = 200; r.dest2Mmsi = 244123456; r.msgId21 = 3; r.slotOffset21 = 300;
    } else if (name == "16") {
        AIS_MESSAGE_16& r = m.msg16;
        r.msgId = 16; r.mmsi = 2442000; r.destAMmsi = 366123456; r.offsetA = 1000; r.incrementA = 25;
        r.destBMmsi = 244123456; r.offsetB = 2000; r.incrementB = 50;
    } else if (name == "17") {
        AIS_MESSAGE_17& r = m.msg17;
        r.msgId = 17; r.mmsi = 2442000; r.longitude = 4.5f; r.latitude = 52.1f; r.dgnssType = 9;
        r.stationId = 321; r.zCount = 4321; r.sequence = 5; r.words = 2;
    } else if (name == "18") {
        AIS_MESSAGE_18& r = m.msg18;
        // -47999400 / 600000 is -79.999 degrees, given as a raw value so that the expected float
        // comes from the number on the air.
        r.msgId = 18; r.mmsi = 338123456; r.sog = 5.2f; r.longitude = float(deg(-47999400, 600000));
        r.latitude = 25.75f; r.cog = 123.4f; r.heading = 123; r.timeStamp = 15; r.classBUnit = 1;
        r.display = 0; r.dsc = 1; r.band = 1; r.msg22 = 1; r.assigned = 0; r.raim = 1; r.commSelector = 1; r.commState = 0x60000;
    } else if (name == "19") {
        AIS_MESSAGE_19& r = m.msg19;
        r.msgId = 19; r.mmsi = 338654321; r.sog = 7.1f; r.posAccuracy = 1; r.longitude = 151.2f; r.latitude = -33.85f;
        r.cog = 45.0f; r.heading = 44; r.timeStamp = 5; std::strcpy(r.shipName, "SEA BREEZE@@@@@@@@@@");
        r.shipType = 37; r.dimensions = (8u << 21) | (4u << 12) | (2u << 6) | 2u; r.epfd = 1; r.raim = 1;
    } else if (name == "20") {
        AIS_MESSAGE_20& r = m.msg20;
        r.msgId = 20; r.mmsi = 2442000;
        r.block[0].offset = 100; r.block[0].slotCount = 2; r.block[0].timeout = 7; r.block[0].increment = 225;
        r.block[1].offset = 200; r.block[1].slotCount = 3; r.block[1].timeout = 5; r.block[1].increment = 750;
    } else if (name == "21") {
        AIS_MESSAGE_21& r = m.msg21;
        // The name fills all 20 characters, its last one a space, which must survive decoding. The
        // extension is held apart in its own member.
        r.msgId = 21; r.mmsi = 992446000; r.atonType = 14; std::strcpy(r.name, "NORTH CARDINAL BUOY ");
        r.posAccuracy = 1; r.longitude = 3.25f; r.latitude = 51.5f; r.dimensions = (1u << 21) | (2u << 12) | (3u << 6) | 4u;
        r.epfd = 7; r.timeStamp = 61; r.offPosition = 1; r.atonStatus = 0x20; r.virtualAton = 1;
        std::strcpy(r.nameExtension, "EXT1");
    } else if (name == "22 broadcast") {
        AIS_MESSAGE_22& r = m.msg22;
        r.msgId = 22; r.mmsi = 2442000; r.channelA = 2087; r.channelB = 2088;
        r.longitude1 = 4.1f; r.latitude1 = 52.2f; r.longitude2 = 3.1f; r.latitude2 = 51.2f; r.zoneSize = 4;
    } else if (name == "23") {
        AIS_MESSAGE_23& r = m.msg23;
        r.msgId = 23; r.mmsi = 2442000; r.longitude1 = 4.0f; r.latitude1 = 52.0f; r.longitude2 = 3.0f;
        r.latitude2 = 51.0f; r.stationType = 6; r.txRxMode = 1; r.interval = 9;
    } else if (name == "24A") {
        m.msg24A.msgId = 24; m.msg24A.mmsi = 338123456; std::strcpy(m.msg24A.shipName, "LADY K@@@@@@@@@@@@@@");
    } else if (name == "24B") {
        AIS_MESSAGE_24B& r = m.msg24B;
        // Both parts of message 24 carry id 24 and the same MMSI; the part number alone tells
        // which record applies.
        r.msgId = 24; r.mmsi = 338123456; r.partNumber = 1; r.shipType = 37; std::strcpy(r.vendorId, "SRTKX12");
        std::strcpy(r.callSign, "WDE1234"); r.dimensions = (6u << 21) | (3u << 12) | (1u << 6) | 2u;
    } else if (name == "25 addressed") {
        AIS_MESSAGE_25A& r = m.msg25A;
        r.msgId = 25; r.mmsi = 244000111; r.destIndicator = 1; r.binaryFlag = 1; r.destMmsi = 366123456;
        const uint8_t data[] = {0x00, 0x40, 0xAB, 0xCD, 0xEF};
        // bitCount covers the data only, with the identifier but without the message header: five
        // bytes are 40 bits.
        std::memcpy(r.data, data, sizeof(data)); r.bitCount = 40;
    } else if (name == "25 broadcast") {
        AIS_MESSAGE_25B& r = m.msg25B;
        r.msgId = 25; r.mmsi = 244000111; r.binaryFlag = 1;
        // 0x3AD4 is 235 * 64 + 20, so DAC 235 and FI 20. The binary flag is set because the data
        // starts with such an identifier.
        const uint8_t data[] = {0x3A, 0xD4, 0xCA, 0xFE};
        std::memcpy(r.data, data, sizeof(data)); r.bitCount = 32;
    } else if (name == "26 addressed") {
        AIS_MESSAGE_26A& r = m.msg26A;
        r.msgId = 26; r.mmsi = 244000111; r.destIndicator = 1; r.binaryFlag = 1; r.destMmsi = 366123456;
        const uint8_t data[] = {0x00, 0x40, 0xBE, 0xEF};
        std::memcpy(r.data, data, sizeof(data)); r.bitCount = 32; r.commSelector = 0; r.commState = 0x4ABCD;
    } else if (name == "26 broadcast") {
        AIS_MESSAGE_26B& r = m.msg26B;
        r.msgId = 26; r.mmsi = 244000111;
        const uint8_t data[] = {0x11, 0x22, 0x33, 0x44, 0x50};
        // 36 bits are four bytes and a half: the last four bits, 0101, are stored at the top of
        // the fifth byte with zeros below, hence 0x50.
        std::memcpy(r.data, data, sizeof(data)); r.bitCount = 36; r.commSelector = 1; r.commState = 0x12345;
    }
    return m;
}

} // namespace

class TestCodecDecode : public QObject {
    Q_OBJECT

private slots:
    // Runs before each test function and each data row, so no case depends on library state left
    // by an earlier one.
    void init() { I62_ResetLibrary(); }

    void fieldPick_data()
    {
        QTest::addColumn<int>("bitPos");
        QTest::addColumn<int>("width");
        QTest::addColumn<uint>("value");
        // Bits are numbered from the top of the first byte: 0x48 is 01001000, whose first six bits
        // are 010010, or 0x12.
        QTest::newRow("first six bits") << 0 << 6 << 0x12u;
        QTest::newRow("inside one byte") << 1 << 3 << 0x4u;
        QTest::newRow("across two bytes") << 12 << 8 << 0x34u;
        // Starting at bit 4, the field ends at bit 35 and touches five bytes, more than a 32-bit
        // accumulator holds at once. Its top bit is set, so the result must also stay unsigned.
        QTest::newRow("32 bits across five bytes") << 4 << 32 << 0x82345678u;
        QTest::newRow("last bit") << 39 << 1 << 0x1u;
    }
    void fieldPick()
    {
        QFETCH(int, bitPos);
        QFETCH(int, width);
        QFETCH(uint, value);
        unsigned char bits[] = {0x48, 0x23, 0x45, 0x67, 0x89, 0xAB};
        QCOMPARE(AisMsgCodec_FieldPick(bits, short(bitPos), short(width)), value);
    }

    void fieldPickNullBuffer() { QCOMPARE(AisMsgCodec_FieldPick(nullptr, 0, 8), 0u); }

    // Each record's members are the rows of its layout, in the widths the walker writes.
    void layoutsMatchRecords_data()
    {
        // The index is the message number less one for single-layout messages, and an AIS_FMT_
        // constant for the two-layout ones. Messages 11 and 13 have no rows here.
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("rowBytes");
        QTest::addColumn<int>("rowBits");
        QTest::newRow("01") << 0 << int(sizeof(AIS_MESSAGE_01)) << 168;
        QTest::newRow("04") << 3 << int(sizeof(AIS_MESSAGE_04)) << 168;
        QTest::newRow("05") << 4 << int(sizeof(AIS_MESSAGE_05)) << 424;
        // Where the record ends in members the decoder works out itself, such as byteCount or
        // pairsUsed, the expected size stops at the first of them, because no layout row describes
        // them.
        QTest::newRow("06") << 5 << int(offsetof(AIS_MESSAGE_06, byteCount)) << 72;
        QTest::newRow("07") << 6 << int(offsetof(AIS_MESSAGE_07, pairsUsed)) << 168;
        QTest::newRow("08") << 7 << int(offsetof(AIS_MESSAGE_08, byteCount)) << 40;
        QTest::newRow("09") << 8 << int(sizeof(AIS_MESSAGE_09)) << 168;
        QTest::newRow("10") << 9 << int(sizeof(AIS_MESSAGE_10)) << 72;
        // The 72 bits are the fixed header alone. The text is a row of its own, so it counts in
        // the record size but not in the bits.
        QTest::newRow("12") << 11 << int(sizeof(AIS_MESSAGE_12)) << 72;
        QTest::newRow("14") << 13 << int(sizeof(AIS_MESSAGE_14)) << 40;
        QTest::newRow("15") << 14 << int(sizeof(AIS_MESSAGE_15)) << 160;
        QTest::newRow("16") << 15 << int(sizeof(AIS_MESSAGE_16)) << 148;
        QTest::newRow("17") << 16 << int(sizeof(AIS_MESSAGE_17)) << 120;
        QTest::newRow("18") << 17 << int(sizeof(AIS_MESSAGE_18)) << 168;
        QTest::newRow("19") << 18 << int(sizeof(AIS_MESSAGE_19)) << 312;
        QTest::newRow("20") << 19 << int(sizeof(AIS_MESSAGE_20)) << 160;
        QTest::newRow("21") << 20 << int(sizeof(AIS_MESSAGE_21)) << 276;
        // The record ends in a second reading of the corner bits as two destinations; the layout
        // rows describe only the part in front of that.
        QTest::newRow("22") << 21 << int(offsetof(AIS_MESSAGE_22, dest1Mmsi)) << 168;
        QTest::newRow("23") << 22 << int(sizeof(AIS_MESSAGE_23)) << 160;
        QTest::newRow("24A") << int(AIS_FMT_24A) << int(sizeof(AIS_MESSAGE_24A)) << 160;
        QTest::newRow("24B") << int(AIS_FMT_24B) << int(sizeof(AIS_MESSAGE_24B)) << 168;
        QTest::newRow("25A") << int(AIS_FMT_25A) << int(offsetof(AIS_MESSAGE_25A, bitCount)) << 70;
        QTest::newRow("25B") << int(AIS_FMT_25B) << int(offsetof(AIS_MESSAGE_25B, bitCount)) << 40;
        QTest::newRow("26A") << int(AIS_FMT_26A) << int(offsetof(AIS_MESSAGE_26A, bitCount)) << 90;
        QTest::newRow("26B") << int(AIS_FMT_26B) << int(offsetof(AIS_MESSAGE_26B, bitCount)) << 60;
    }
    void layoutsMatchRecords()
    {
        QFETCH(int, index);
        QFETCH(int, rowBytes);
        QFETCH(int, rowBits);
        const AIS_message_formatter* fmt = AisMsgFmt[index];
        int bytes = 0;
        int bits = 0;
        for (uint64_t i = 0; i < fmt->rows; ++i) {
            // The walker writes members one after another, so the sum can equal the record's size
            // only if the compiler put no padding between them. A member added or resized without
            // its layout row shows up here.
            bytes += AisMsgFieldMemberSize(fmt->field[i]);
            // A width of zero or less marks a field that runs to the end of the message; it has no
            // fixed bit count and adds nothing.
            bits += fmt->field[i].width > 0 ? fmt->field[i].width : 0;
        }
        QCOMPARE(bytes, rowBytes);
        QCOMPARE(bits, rowBits);
        QVERIFY(bytes <= int(sizeof(UN_AIS_MESSAGE)));
    }

    void goldenFields_data()
    {
        QTest::addColumn<QByteArray>("payload");
        QTest::addColumn<int>("fill");
        QTest::addColumn<int>("index");
        // fill is the number of padding bits at the end of the last armour character. For message
        // 5, 71 characters give 426 bits, less 2 for the real 424. index picks the layout used for
        // the comparison.
        struct Row { const char* name; const char* payload; int fill; int index; };
        const Row rows[] = {
            {"1", "15M:Ih051so?Vt@EWFs9tow4218l", 0, 0},
            {"2", "2C9Kw?EP?w<tSF0l4Q@>4?wp0000", 0, 0},
            {"3", "3>M;`h>s050h4;1dvFD3Q<PD0007", 0, 0},
            {"4", "402E341vQWeeNPC>N0Md``700bbb", 0, 3},
            {"5", "53`l7@42;=`10C7;?@0pu8@T>1=@580000000016?0N:<5`fNEDSm51DQ0C@00000000000", 2, 4},
            {"6", "63`dUKqGBVL0043NcKsg", 0, 5},
            {"7", "75M:Ih0r;9Fv>RjGNh", 4, 6},
            {"8", "83`dVC@j2P420h@51PL8", 0, 7},
            {"9", "91b55wmo2<wVlc0Lbep72500414A", 0, 8},
            {"10", ":5M:Ih00U@i0", 0, 9},
            {"11", ";5MwqgivW?ossJvJtQUugH102000", 0, 10},
            {"12", "<3`dUKmGBVL0=1I41IPB5<1IPijk", 0, 11},
            {"13", "=5M:Ih0r;9Fu", 0, 12},
            {"14", ">3`dUKi<59B04=@UHGt", 2, 13},
            {"15", "?02E341GBVL0D6@H383`l7@0i;0", 2, 14},
            {"16", "@02E341GBVL0vP6C`l7@7l0j0", 2, 15},
            {"17", "A02E3402`hu3P2E1Qhl@4SAFN9bt", 0, 16},
            {"18", "B52MJh00=6TLdd3cgq1=8uWUoP00", 0, 17},
            {"19", "C52ulL@0Are2>0K:610L8F2PV:304T::l:0000000000BPP21130", 0, 18},
            {"20", "D02E3406@f>4<Prfp0", 2, 19},
            {"21", "E>jN6<777a:4@1Pa24W0V@1:Wdh@7L4h>fwT010@HSvj11F5<@", 0, 20},
            {"22 broadcast", "F02E3422N2P04kQrF07A3h020000", 0, 21},
            {"23", "G02E3402F0tt03Q1oR600000I00", 2, 22},
            {"24A", "H52MJh0h4AV0d00000000000000", 2, AIS_FMT_24A},
            {"24B", "H52MJh4UCBD;HijG45ijkl0h3120", 0, AIS_FMT_24B},
            {"25 addressed", "I3`dUKuGBVL00@:g=sh", 4, AIS_FMT_25A},
            {"25 broadcast", "I3`dUKlrm<cv", 0, AIS_FMT_25B},
            {"26 addressed", "J3`dUKuGBVL00@;sgBck@", 4, AIS_FMT_26A},
            {"26 broadcast", "J3`dUKhA8S=4FB=5", 0, AIS_FMT_26B},
        };
        for (const Row& r : rows)
            QTest::newRow(r.name) << QByteArray(r.payload) << r.fill << r.index;
    }
    void goldenFields()
    {
        QFETCH(QByteArray, payload);
        QFETCH(int, fill);
        QFETCH(int, index);
        // Left uninitialised on purpose of coverage: a field the decoder failed to write would
        // hold whatever was on the stack instead of a plausible zero.
        UN_AIS_MESSAGE got;
        QVERIFY(codectest::decodePayload(payload.toStdString(), fill, &got));
        // The row's tag is the key into golden(), so each payload meets its expected record
        // without a further column.
        const UN_AIS_MESSAGE want = golden(QTest::currentDataTag());
        // The comparison walks the fields of the given layout and returns a description of the
        // difference, so an empty string means equal and a failure names what differs.
        const QString diff = codectest::compareByLayout(index, got, want);
        QVERIFY2(diff.isEmpty(), qPrintable(diff));
    }

    // The addressed message 22 carries two destinations where the broadcast one has corners.
    void channelManagementAddressed()
    {
        UN_AIS_MESSAGE got;
        QVERIFY(codectest::decodePayload("F02E3422N2PJfU<p03`l7@0B0000", 0, &got));
        QCOMPARE(got.msg22.addressed, uint8_t(1));
        QCOMPARE(got.msg22.dest1Mmsi, 366123456u);
        QCOMPARE(got.msg22.dest2Mmsi, 244123456u);
        QCOMPARE(got.msg22.zoneSize, uint8_t(4));
        QCOMPARE(got.msg22.txRxMode, uint8_t(1));
    }

    // A message 25 without structure carries no application identifier in its data.
    void unstructuredSingleSlot()
    {
        UN_AIS_MESSAGE got;
        QVERIFY(codectest::decodePayload("I3`dUKh10P<4", 0, &got));
        QCOMPARE(got.msg25B.binaryFlag, uint8_t(0));
        // Twelve characters are 72 bits; without the 40-bit header, 32 bits of data remain, and
        // all four bytes are content.
        QCOMPARE(got.msg25B.bitCount, uint16_t(32));
        const uint8_t data[] = {1, 2, 3, 4};
        QVERIFY(std::memcmp(got.msg25B.data, data, 4) == 0);
    }

    void rateOfTurn_data()
    {
        QTest::addColumn<int>("raw");
        QTest::addColumn<float>("rot");
        // The field is 8 bits in two's complement, so 128 is -128, 129 is -127 and 236 is -20. The
        // three values at the ends are special codes and do not go through the square formula.
        QTest::newRow("not available") << 128 << 9999.0f;
        QTest::newRow("faster right") << 127 << 1001.0f;
        QTest::newRow("faster left") << 129 << -1001.0f;
        QTest::newRow("20 right") << 20 << float((20 / 4.733) * (20 / 4.733));
        QTest::newRow("20 left") << 236 << -float((20 / 4.733) * (20 / 4.733));
        QTest::newRow("none") << 0 << 0.0f;
    }
    void rateOfTurn()
    {
        QFETCH(int, raw);
        QFETCH(float, rot);
        BitWriter w;
        // The fields up to the turn rate take 6 + 2 + 30 + 4 + 8 = 50 bits; the rest is filled so
        // that the message reaches its full 168.
        w.u(6, 1).u(2, 0).u(30, 123456789).u(4, 0).u(8, unsigned(raw)).fill(168 - 50);
        const AIS_raw_message bits = w.raw();
        UN_AIS_MESSAGE got;
        QVERIFY(AisMsgDecodeBits(bits.bits, bits.bitCount, &got));
        QVERIFY2(codectest::sameFloat(got.msg01.rateOfTurn, rot), qPrintable(QString::number(double(got.msg01.rateOfTurn))));
    }

    // The target model compares these exactly.
    void sentinelsExact()
    {
        UN_AIS_MESSAGE got;
        QVERIFY(codectest::decodePayload("2C9Kw?EP?w<tSF0l4Q@>4?wp0000", 0, &got));
        // Plain == is used here because QCOMPARE accepts floats that are merely close, which would
        // hide a decoder one rounding step away from the constant.
        QVERIFY(got.msg01.longitude == 181.0f);
        QVERIFY(got.msg01.latitude == 91.0f);
        // 102.3 has no exact binary form, so this holds only if the decoder turns 1023 tenths into
        // the very float the literal gives.
        QVERIFY(got.msg01.sog == 102.3f);
        QVERIFY(got.msg01.cog == 360.0f);
        QCOMPARE(got.msg01.heading, uint16_t(511));
        QVERIFY(got.msg01.rateOfTurn == 9999.0f);
        // A raw true heading of 400 is out of range and reads as not available.
        QVERIFY(codectest::decodePayload("3>M;`h>s050h4;1dvFD3Q<PD0007", 0, &got));
        QCOMPARE(got.msg01.heading, uint16_t(511));
    }

    void formatChoice_data()
    {
        QTest::addColumn<int>("id");
        // Despite its name this column holds two bits, 38 and 39. Message 24 reads both as the
        // part number; in messages 25 and 26 bit 38 alone marks an addressed message, so the value
        // 2 sets it.
        QTest::addColumn<int>("bit38");
        QTest::addColumn<int>("index");
        QTest::newRow("24 part 0") << 24 << 0 << int(AIS_FMT_24A);
        QTest::newRow("24 part 1") << 24 << 1 << int(AIS_FMT_24B);
        // A part number other than 1 falls back to the part A layout instead of being refused.
        QTest::newRow("24 part 2") << 24 << 2 << int(AIS_FMT_24A);
        QTest::newRow("25 addressed") << 25 << 2 << int(AIS_FMT_25A);
        QTest::newRow("25 broadcast") << 25 << 0 << int(AIS_FMT_25B);
        QTest::newRow("26 addressed") << 26 << 2 << int(AIS_FMT_26A);
        QTest::newRow("26 broadcast") << 26 << 0 << int(AIS_FMT_26B);
        // Message 11 keeps its own table index, 10, even though its fields are those of message 4.
        QTest::newRow("11 shares 4") << 11 << 0 << 10;
        QTest::newRow("0 none") << 0 << 0 << -1;
        QTest::newRow("27 none") << 27 << 0 << -1;
        QTest::newRow("63 none") << 63 << 0 << -1;
    }
    void formatChoice()
    {
        QFETCH(int, id);
        QFETCH(int, bit38);
        QFETCH(int, index);
        BitWriter w;
        w.u(6, unsigned(id)).u(2, 0).u(30, 1).u(2, unsigned(bit38)).fill(200);
        const AIS_raw_message raw = w.raw();
        QCOMPARE(AisMsgFormatIndex(raw.bits), index);
        const AIS_message_formatter* fmt = nullptr;
        // raw is const, so the lookup by message is given a writable copy of the bits.
        unsigned char bits[sizeof(raw.bits)];
        std::memcpy(bits, raw.bits, sizeof(bits));
        // Two ways to find a layout must agree: where the index function says -1, the lookup
        // returns 1 and leaves nothing to compare; otherwise it returns 0 and the same table
        // entry.
        QCOMPARE(AisMsg_GetFormat_ByMsg(bits, &fmt), index < 0 ? 1 : 0);
        if (index >= 0)
            QCOMPARE(fmt, AisMsgFmt[index]);
    }

    // Too short or undecodable: refused, and the record written is never taken as a position.
    void refusedMessages_data()
    {
        QTest::addColumn<int>("id");
        QTest::addColumn<int>("bit38");
        QTest::addColumn<int>("bitCount");
        // The last number is the shortest length accepted. It can be less than the full layout:
        // 149 is 168 less the 19-bit radio status, and 148 in messages 9 and 18 also leaves out
        // the selector bit before it.
        const struct { const char* name; int id; int bit38; int minimum; } shortest[] = {
            // The position reports up to their RAIM flag, the last field the station keeps.
            {"1", 1, 0, 149}, {"2", 2, 0, 149}, {"3", 3, 0, 149}, {"4", 4, 0, 149}, {"5", 5, 0, 420},
            {"6", 6, 0, 88}, {"7", 7, 0, 72}, {"8", 8, 0, 40}, {"9", 9, 0, 148}, {"10", 10, 0, 72},
            {"11", 11, 0, 149}, {"12", 12, 0, 72}, {"13", 13, 0, 72}, {"14", 14, 0, 40},
            {"15", 15, 0, 88}, {"16", 16, 0, 96}, {"17", 17, 0, 80}, {"18", 18, 0, 148},
            {"19", 19, 0, 312}, {"20", 20, 0, 72}, {"21", 21, 0, 272}, {"22", 22, 0, 168},
            {"23", 23, 0, 160}, {"24A", 24, 0, 160}, {"24B", 24, 1, 168}, {"25 addressed", 25, 2, 70},
            {"25 broadcast", 25, 0, 40}, {"26 addressed", 26, 2, 90}, {"26 broadcast", 26, 0, 60}};
        // Each type is tested one bit below its minimum, so message 1 comes with 148 bits. A limit
        // loosened by a single bit makes its row fail.
        for (const auto& s : shortest)
            QTest::newRow(qPrintable(QString("%1 one bit short").arg(s.name))) << s.id << s.bit38 << s.minimum - 1;
        QTest::newRow("id 0") << 0 << 0 << 168;
        QTest::newRow("id 27") << 27 << 0 << 96;
        QTest::newRow("id 40") << 40 << 0 << 168;
        QTest::newRow("one bit") << 1 << 0 << 1;
        QTest::newRow("no bits") << 1 << 0 << 0;
        // One bit more than 1360, the longest message that arbitraryBitsStayInBounds lets the
        // packer produce.
        QTest::newRow("beyond the buffer") << 8 << 0 << 1361;
    }
    void refusedMessages()
    {
        QFETCH(int, id);
        QFETCH(int, bit38);
        QFETCH(int, bitCount);
        BitWriter w;
        // A position-like pattern so that a fabricated decode would show.
        w.u(6, unsigned(id)).u(2, 0).u(30, 244000111).u(2, unsigned(bit38)).fill(1320, 1);
        AIS_raw_message raw = w.raw();
        // Only the claimed length is changed, not the bits, so the refusal has to come from the
        // length check or the message id.
        raw.bitCount = uint16_t(bitCount);
        UN_AIS_MESSAGE out;
        std::memset(&out, 0xA5, sizeof(out));
        QVERIFY(!AisMessageUnpack(&raw, &out));
    }

    // Position reports whose radio status is cut short: decoded from the fields they carry,
    // the missing bits of the radio status read 0 (not the armour's fill bits).
    void shortRadioStatus_data()
    {
        QTest::addColumn<QByteArray>("payload");
        QTest::addColumn<int>("fill");
        QTest::addColumn<int>("bitCount");
        // 28 characters are 168 bits, and dropping 5 fill bits leaves 163, so the radio status
        // keeps 14 of its 19 bits.
        QTest::newRow("1, 163 bits") << QByteArray("13aIkM@P00PJ@qPNL=e@0?wJ28JO") << 5 << 163;
        QTest::newRow("1, up to RAIM") << QByteArray("13aIkM@P00PJ@qPNL=e@0?wJ2") << 1 << 149;
        // Message 18 ends here at 148 bits, which removes the selector as well as the radio
        // status.
        QTest::newRow("18, up to RAIM") << QByteArray("B52MJh00=6TLdd3cgq1=8uWUo") << 2 << 148;
        QTest::newRow("4, 160 bits") << QByteArray("402E341vQWeeNPC>N0Md``700bb") << 2 << 160;
    }
    void shortRadioStatus()
    {
        QFETCH(QByteArray, payload);
        QFETCH(int, fill);
        QFETCH(int, bitCount);
        AIS_raw_message raw{};
        QVERIFY(codectest::dearmour(payload.toStdString(), fill, &raw));
        QCOMPARE(int(raw.bitCount), bitCount);
        UN_AIS_MESSAGE got;
        QVERIFY(AisMessageUnpack(&raw, &got));
        // The whole message, its missing bits as zero bits, decodes to the same record.
        AIS_raw_message whole = raw;
        // Clears everything from the cut to the end of byte 21, since the fill bits of the armour
        // may still sit there. Bit 163, for instance, is the fourth bit of byte 20, mask 0x10.
        for (int bit = bitCount; bit < 176; ++bit)
            whole.bits[bit / 8] &= uint8_t(~(0x80u >> (bit % 8)));
        whole.bitCount = 168;
        UN_AIS_MESSAGE expected;
        QVERIFY(AisMessageUnpack(&whole, &expected));
        // Whole records are compared byte by byte, so the bytes outside the message's own fields
        // must come out the same too.
        QCOMPARE(codectest::bytesOf(got), codectest::bytesOf(expected));
        // The radio status ends in zero bits wherever the message stopped.
        uint32_t commState = got.msgId == 18 ? got.msg18.commState : got.msgId == 4 ? got.msg04.commState : got.msg01.commState;
        const int missing = 168 - bitCount;
        // With 163 bits, 5 are missing and the mask is 31, so the low five bits must be zero. With
        // 149 or 148 bits the mask covers the whole radio status.
        QCOMPARE(commState & ((1u << missing) - 1u), 0u);
        QVERIFY(got.header.mmsi != 0);
    }

    // The unrolled decoders of the common layouts fill exactly what the table walk fills,
    // for random bits of every length from the whole layout to the longest message.
    void unrolledLayoutsMatchTheTable_data()
    {
        QTest::addColumn<int>("id");
        QTest::addColumn<int>("layoutBits");
        QTest::newRow("1") << 1 << 168;
        QTest::newRow("2") << 2 << 168;
        QTest::newRow("3") << 3 << 168;
        QTest::newRow("18") << 18 << 168;
        QTest::newRow("19") << 19 << 312;
        QTest::newRow("5") << 5 << 424;
        QTest::newRow("24A") << 24 << 160;
        // 124 is no message number but this test's mark for part B of message 24, translated back
        // to 24 before the bits are built.
        QTest::newRow("24B") << 124 << 168;
    }
    void unrolledLayoutsMatchTheTable()
    {
        QFETCH(int, id);
        QFETCH(int, layoutBits);
        // The generator is seeded from the id alone, so a round that fails gives the same bits
        // again on the next run.
        std::mt19937 random(uint32_t(id) * 7919u);
        // The lengths below start at the full layout, so this makes sure none of them falls under
        // the accepted minimum.
        QCOMPARE(AisMsgMinBits[id == 124 ? int(AIS_FMT_24B) : id == 24 ? int(AIS_FMT_24A) : id - 1] <= layoutBits, true);
        for (int round = 0; round < 400; ++round) {
            AIS_raw_message raw{};
            for (uint8_t& byte : raw.bits)
                byte = uint8_t(random());
            // 124: message 24 part B (part number 1 at bit 38), 24: part A.
            const int msgId = id == 124 ? 24 : id;
            // The message id takes the top six bits of the first byte; the two bits below it stay
            // random.
            raw.bits[0] = uint8_t((msgId << 2) | (raw.bits[0] & 3));
            if (msgId == 24) {
                // Bits 38 and 39 are the lowest two of byte 4. Both are cleared for part A, and
                // setting the last one again gives part number 1.
                raw.bits[4] = uint8_t(raw.bits[4] & ~0x03);
                if (id == 124)
                    raw.bits[4] |= 0x01;
            }
            // The first 40 rounds grow the message one bit at a time, passing through each
            // alignment of its end within a byte. Later rounds draw up to 799 extra bits.
            const int bitCount = round < 40 ? layoutBits + round : layoutBits + int(random() % 800);
            UN_AIS_MESSAGE fast;
            // The two records start from different bytes, 0xA5 here and zero for the table walk.
            // They can only match if the unrolled decoder also clears everything it does not fill.
            std::memset(&fast, 0xA5, sizeof(fast));
            QVERIFY(AisMsgDecodeBits(raw.bits, bitCount, &fast));
            UN_AIS_MESSAGE table;
            std::memset(&table, 0, sizeof(table));
            const int index = id == 124 ? int(AIS_FMT_24B) : id == 24 ? int(AIS_FMT_24A) : id - 1;
            // UnpackRows reports success with 1 and a refusal with 2, unlike the bool of
            // AisMsgDecodeBits(). It only walks the rows, which is why the record is zeroed
            // beforehand.
            QCOMPARE(AisMsgCodec_UnpackRows(raw.bits, bitCount, table.bytes, int(sizeof(table)), AisMsgFmt[index], nullptr), 1);
            if (codectest::bytesOf(fast) != codectest::bytesOf(table))
                QFAIL(qPrintable(QString("round %1, %2 bits").arg(round).arg(bitCount)));
        }
    }

    void refusedNullArguments()
    {
        AIS_raw_message raw{};
        UN_AIS_MESSAGE out;
        QVERIFY(!AisMessageUnpack(nullptr, &out));
        QVERIFY(!AisMessageUnpack(&raw, nullptr));
        // 0x04 is message id 1 in the top six bits, so the bits match the layout passed and each
        // call below is refused for its one bad argument.
        unsigned char bits[4] = {0x04, 0, 0, 0};
        QCOMPARE(AisMsgCodec_Unpack(nullptr, 168, out.bytes, &AisMsgFmt01, nullptr), 2);
        QCOMPARE(AisMsgCodec_Unpack(bits, 1, out.bytes, &AisMsgFmt01, nullptr), 2);
        // The buffer has only 4 bytes although 168 bits are claimed, so the missing layout must be
        // noticed before any field is read.
        QCOMPARE(AisMsgCodec_Unpack(bits, 168, out.bytes, nullptr, nullptr), 2);
    }

    // A message shorter than any layout is refused without reading the bits that choose
    // a layout (bit 38 of messages 24 to 26 lies beyond this buffer).
    void shortBufferNotReadPastItsBits_data()
    {
        QTest::addColumn<int>("id");
        QTest::newRow("24") << 24;
        QTest::newRow("25") << 25;
        QTest::newRow("26") << 26;
        QTest::newRow("1") << 1;
    }
    void shortBufferNotReadPastItsBits()
    {
        QFETCH(int, id);
        // Three bytes are 24 bits, while bit 38 lies in the fifth byte, so the length has to be
        // checked before the layout is chosen.
        unsigned char* bits = new unsigned char[3]; // on the heap so ASan sees a read past it
        bits[0] = uint8_t(id << 2);
        bits[1] = 0xFF;
        bits[2] = 0xFF;
        UN_AIS_MESSAGE out;
        QVERIFY(!AisMsgDecodeBits(bits, 24, &out));
        delete[] bits;
    }

    // Rows that would place a member beyond the room given are refused; nothing is read
    // or written past it.
    void layoutBeyondRoomRefused()
    {
        // The first two rows take 806 of the 1000 bits given below, so the input is long enough
        // for them. What must stop the walk is the 16-byte room of the output.
        const AIS_message_field rows[] = {
            {6, 0, AIS_FT_U8, 0.0f},
            {800, 0, AIS_FT_SKIP, 0.0f},
            {0, 0, AIS_FT_ROUTE_POINTS, 0.0001f}};
        const AIS_message_formatter fmt{3, rows};
        unsigned char bits[I62_AIS_RAW_BYTES] = {0x04};
        unsigned char* out = new unsigned char[16]; // on the heap so ASan sees an overrun
        QCOMPARE(AisMsgCodec_UnpackRows(bits, 1000, out, 16, &fmt, nullptr), 2);
        delete[] out;
    }

    // A payload character outside the armour fails before any decoding.
    void badArmour()
    {
        AIS_raw_message raw{};
        // X comes right after W, where the first range of armour characters ends; the second range
        // starts only at the backquote.
        QVERIFY(!codectest::dearmour("15M:Ih051so?Vt@EWFs9tow421X", 0, &raw));
    }

    // 175 payload characters give 1050 bits; fields that run to the end are cut to their
    // room and nothing is written beyond the record.
    void maximumLength_data()
    {
        QTest::addColumn<int>("id");
        QTest::addColumn<int>("bit38");
        // What must remain after the cut: bytes for binary data, characters for text. The text
        // rows subtract one because the terminating zero takes a place in the room.
        QTest::addColumn<int>("kept");
        QTest::newRow("8 binary") << 8 << 0 << int(AIS_ROOM_MSG08_BINARY);
        QTest::newRow("12 text") << 12 << 0 << int(AIS_ROOM_MSG12_TEXT) - 1;
        QTest::newRow("14 text") << 14 << 0 << int(AIS_ROOM_MSG14_TEXT) - 1;
        QTest::newRow("21 name extension") << 21 << 0 << int(AIS_ROOM_MSG21_NAME_EXT) - 1;
        // These fit without being cut: 1050 bits less the 70-bit header leave 980, or 122 whole
        // bytes.
        QTest::newRow("25 addressed") << 25 << 2 << (1050 - 70) / 8;
        QTest::newRow("25 broadcast") << 25 << 0 << (1050 - 40) / 8;
        // 90 is the 70-bit addressed header plus the 20 bits of selector and radio status at the
        // very end, which are not part of the data.
        QTest::newRow("26 addressed") << 26 << 2 << (1050 - 90) / 8;
        QTest::newRow("26 broadcast") << 26 << 0 << (1050 - 60) / 8;
        QTest::newRow("6 binary") << 6 << 0 << (1050 - 72) / 8;
    }
    void maximumLength()
    {
        QFETCH(int, id);
        QFETCH(int, bit38);
        QFETCH(int, kept);
        const BitWriter w = codectest::longestMessage(id, bit38);
        int fill = 0;
        const std::string payload = w.armour(&fill);
        // Confirms that the message really has the greatest length, since 175 * 6 is 1050; a
        // shorter one would not reach the limits tested below.
        QCOMPARE(int(payload.size()), 175);
        UN_AIS_MESSAGE* out = new UN_AIS_MESSAGE; // on the heap so ASan sees any overrun
        QVERIFY(codectest::decodePayload(payload, fill, out));
        switch (id) {
        case 6:
            QCOMPARE(int(out->msg06.byteCount), kept);
            break;
        case 8:
            QCOMPARE(int(out->msg08.byteCount), kept);
            // Compares the last byte kept with the raw bits at its place, so cutting the field
            // must drop bytes from the end only and not shift the rest.
            QCOMPARE(out->msg08.data[kept - 1], uint8_t(AisMsgCodec_FieldPick(w.raw().bits, short(40 + 8 * (kept - 1)), 8)));
            break;
        case 12:
            QCOMPARE(int(std::strlen(out->msg12.text)), kept);
            break;
        case 14:
            QCOMPARE(int(std::strlen(out->msg14.text)), kept);
            break;
        case 21:
            QCOMPARE(int(std::strlen(out->msg21.nameExtension)), kept);
            break;
        case 25:
            // Single-slot messages count their data in bits, so the division brings it to the
            // whole bytes of the expected column.
            QCOMPARE(int(bit38 ? out->msg25A.bitCount : out->msg25B.bitCount) / 8, kept);
            break;
        case 26:
            // The selector is bit 1030 and the radio status fills bits 1031 to 1049, so the data
            // must end before them.
            QCOMPARE(int(bit38 ? out->msg26A.bitCount : out->msg26B.bitCount) / 8, kept);
            // The communication state still comes from the last 20 bits.
            QCOMPARE(uint32_t(bit38 ? out->msg26A.commState : out->msg26B.commState),
                     uint32_t(AisMsgCodec_FieldPick(w.raw().bits, 1031, 19)));
            break;
        }
        delete out;
    }

    // Arbitrary bits of any length from the device decode or are refused, never overrun
    // the decoded record, and pack again within the raw buffer.
    void arbitraryBitsStayInBounds()
    {
        // A small generator with a fixed seed makes the same 20000 messages on each run. Unsigned
        // overflow wraps at 32 bits, which the recurrence relies on.
        quint32 seed = 12345u;
        auto next = [&seed]() {
            seed = seed * 1664525u + 1013904223u;
            // The low bits of such a generator repeat after very few steps, so the lowest eight
            // are thrown away.
            return seed >> 8;
        };
        AIS_raw_message* raw = new AIS_raw_message;
        UN_AIS_MESSAGE* out = new UN_AIS_MESSAGE;
        AIS_raw_message* again = new AIS_raw_message;
        int decoded = 0;
        for (int i = 0; i < 20000; ++i) {
            for (uint8_t& b : raw->bits)
                b = uint8_t(next());
            // Ids run from 0 to 27, so both ends lie just outside the messages with a layout and
            // the refusal path is taken as well.
            raw->bits[0] = uint8_t((next() % 28) << 2 | (raw->bits[0] & 3));
            // Lengths go up to 1399, past the 1360 bits that are accepted at most, while the
            // buffer itself stays the same size.
            raw->bitCount = uint16_t(next() % 1400);
            if (AisMessageUnpack(raw, out)) {
                ++decoded;
                QVERIFY(out->msgId >= 1 && out->msgId <= 26);
                AisMessagePack(again, out);
                QVERIFY(again->bitCount <= 1360);
            }
        }
        // Guards the test itself: if nearly all messages were refused, the checks inside the loop
        // would prove nothing.
        QVERIFY(decoded > 1000);
        delete again;
        delete out;
        delete raw;
    }

    void appIdentifierParts()
    {
        unsigned char bytes[] = {0x3A, 0xD4};
        const unsigned short appId = AisMsgCodec_GetAppIdentifier(bytes);
        // The two bytes are read as one big-endian number, 15060. Its upper ten bits are the DAC
        // and its lower six the FI, hence the factor 64.
        QCOMPARE(appId, static_cast<unsigned short>(235 * 64 + 20));
        QCOMPARE(AisMsgCodec_GetDAC(appId), static_cast<unsigned short>(235));
        QCOMPARE(AisMsgCodec_GetFI(appId), static_cast<unsigned short>(20));
    }

    void trimPadding_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QByteArray>("trimmed");
        QTest::newRow("three letters and padding") << QByteArray("ABC@@@@@@@@@@@@@@@@@") << QByteArray("ABC");
        QTest::newRow("all padding") << QByteArray("@@@@@@@@@@@@@@@@@@@@") << QByteArray("");
        // Only the run of @ at the end is padding; one with text after it belongs to the string.
        QTest::newRow("inner at sign kept") << QByteArray("A@B") << QByteArray("A@B");
    }
    void trimPadding()
    {
        QFETCH(QByteArray, text);
        QFETCH(QByteArray, trimmed);
        // Trimming works in place. data() gives the copy its own storage, so the row's original
        // text is not changed.
        QByteArray copy = text;
        QCOMPARE(TrimAisString(copy.data()), trimmed.size());
        // The byte array keeps its old size after trimming, so it is rebuilt from the C string,
        // which ends at the zero that TrimAisString() wrote.
        QCOMPARE(QByteArray(copy.constData()), trimmed);
    }
};

// Builds a main() without an application object, which these tests do not need. The moc include
// after it is required because the Q_OBJECT class is defined in this source and not in a header.
QTEST_APPLESS_MAIN(TestCodecDecode)
#include "tst_codec_decode.moc"
