// DAC 1 application messages: FI 22 area notices with their point list and its positions,
// FI 27 routes with the point count bounded, and packing them back.
#include <QtTest>

#include "CodecTestSupport.h"
#include "sentence/AisMsgBits.h"
#include "sentence/Dac1AppMsg.h"
#include "sentence/LibraryReset.h"

#include <cmath>
#include <cstring>

using codectest::BitWriter;

namespace {

// Writes the 76 bits shared by the area notices built here: application 1/22, linkage, notice, a
// fixed start time, a duration of 120, then the shape and scale factor. circle() and points()
// append their own bodies straight after it, so field order and widths must stay exact.
BitWriter areaHeader(int linkage, int notice, int shape, int scaleFactor)
{
    BitWriter w;
    w.u(10, 1).u(6, 22).u(10, unsigned(linkage)).u(7, unsigned(notice)).u(4, 12).u(5, 18).u(5, 14)
        .u(6, 30).u(18, 120).u(3, unsigned(shape)).u(2, unsigned(scaleFactor));
    return w;
}

BitWriter circle(int linkage, int notice, double lon, double lat)
{
    BitWriter w = areaHeader(linkage, notice, FI22_SHAPE_CIRCLE, 0);
    w.s(25, std::llround(lon * 60000)).s(24, std::llround(lat * 60000)).u(3, 4).u(12, 100).u(18, 0);
    return w;
}

// A polyline or polygon message with up to four (raw angle, raw distance) points.
BitWriter points(int linkage, int notice, int shape, int scaleFactor, QVector<QPoint> list)
{
    BitWriter w = areaHeader(linkage, notice, shape, scaleFactor);
    // A short list is padded with zero points, so the message is always 76 + 4 * 20 = 156 bits
    // long and only the point values tell how many are real.
    while (list.size() < 4)
        list.append(QPoint(0, 0));
    for (const QPoint& p : list)
        w.u(10, unsigned(p.x())).u(10, unsigned(p.y()));
    return w;
}

// The announced count and the points really written are separate arguments, so a test can make
// them disagree. The fixed part is 77 bits and each point adds 55, so 16 points make 957 bits.
BitWriter route(int count, int pointsPresent)
{
    BitWriter w;
    w.u(10, 1).u(6, 27).u(10, 7).u(3, 2).u(5, 3).u(4, 6).u(5, 1).u(5, 12).u(6, 0).u(18, 60).u(5, unsigned(count));
    for (int i = 0; i < pointsPresent; ++i)
        w.s(28, std::llround((4.0 + i * 0.25) * 600000)).s(27, std::llround((-52.0 - i * 0.125) * 600000));
    return w;
}

// Returns the decoder's own result, 0 for a message taken and 1 for one refused. The decoded
// fields land in globals such as RxAppDataFI22_Area0 and RecordLinkId, which the tests read
// afterwards.
int unpack22(const BitWriter& w)
{
    AIS_raw_message raw = w.raw();
    return BinaryAppData_Unpack_FI22(raw.bits, raw.bitCount);
}

int unpack27(const BitWriter& w)
{
    AIS_raw_message raw = w.raw();
    return BinaryAppData_Unpack_FI27(raw.bits, raw.bitCount);
}

// Lengths are compared first, then only the bits inside that length, so whatever the buffers hold
// after the last message bit cannot fail a round trip.
bool sameBits(const BitWriter& w, const APP_DATA_BITS& packed)
{
    const AIS_raw_message raw = w.raw();
    if (raw.bitCount != packed.bitCount)
        return false;
    for (int i = 0; i < raw.bitCount; ++i)
        if (AisBitsPick(raw.bits, sizeof(raw.bits), i, 1) != AisBitsPick(packed.bits, sizeof(packed.bits), i, 1))
            return false;
    return true;
}

} // namespace

class TestCodecDac1 : public QObject {
    Q_OBJECT

private slots:
    // Qt Test runs this before each test function and each data row. The decoders keep their
    // results and the point list in globals, so without the reset one case would see points left
    // by another.
    void init()
    {
        I62_ResetLibrary();
        QVERIFY(AppDataInitial());
    }

    void layoutTable()
    {
        // FI 27 sits at its own number, while the FI 22 layouts sit at 40 plus the shape: 40 for
        // the circle, 43 for the polyline and 44 for the polygon. Shapes 1 and 2 leave their slots
        // null.
        QCOMPARE(FataFmt[27], &FmtFI27);
        QCOMPARE(FataFmt[40], &FmtFI22Area0);
        QCOMPARE(FataFmt[43], &FmtFI22Area3);
        QCOMPARE(FataFmt[44], &FmtFI22Area4);
        QVERIFY(!FataFmt[41] && !FataFmt[42]);
        // -1 cannot come from a 10-bit linkage field, so it marks a link record that no circle has
        // opened yet.
        QCOMPARE(RecordLinkId.linkageId, -1);
    }

    void circleNotice()
    {
        const BitWriter w = circle(600, 3, 4.5, -52.25);
        QCOMPARE(w.size(), 158);
        AIS_raw_message raw = w.raw();
        // The shape can be read from the raw bits before anything is unpacked; 0 means a circle.
        QCOMPARE(AisMsgCodec_GetAppIdentifier_FI22(raw.bits), 0);
        QCOMPARE(unpack22(w), 0);
        QCOMPARE(GetFI22_Area(), 0);
        const APPLICATION_DATA_FI22_AREA0& a = RxAppDataFI22_Area0;
        QCOMPARE(int(a.dac), 1);
        QCOMPARE(int(a.fi), 22);
        QCOMPARE(int(a.linkageId), 600); // 10 bits, kept whole
        QCOMPARE(int(a.notice), 3);
        QCOMPARE(int(a.month), 12);
        QCOMPARE(int(a.minute), 30);
        QCOMPARE(a.duration, 120u);
        QVERIFY(codectest::sameFloat(a.longitude, 4.5f));
        QVERIFY(codectest::sameFloat(a.latitude, -52.25f));
        QCOMPARE(int(a.precision), 4);
        QCOMPARE(a.radius, 100u);
        // A circle opens the link record: its linkage is remembered and its centre counts as the
        // first point, the anchor for later polyline or polygon offsets.
        QVERIFY(RecordLinkId.started);
        QCOMPARE(RecordLinkId.linkageId, 600);
        QCOMPARE(RecordLinkId.pointCount, 1);
        QVERIFY(codectest::sameFloat(RecordLinkId.centreLongitude, 4.5f));
    }

    void pointListAndPositions()
    {
        // The circle has to come first, because the points that follow are only angles and
        // distances measured from its centre.
        QCOMPARE(unpack22(circle(5, 3, 4.5, 52.0)), 0);
        // 90 degrees for 1000 m, then 0 degrees for 500 m; the empty point ends the list.
        QCOMPARE(unpack22(points(5, 3, FI22_SHAPE_POLYLINE, 1, {QPoint(180, 100), QPoint(0, 50)})), 0);
        QCOMPARE(GetFI22_Area(), 3);
        // The centre plus two real points. The angle is in half degrees, so 180 gives 90 degrees,
        // and scale factor 1 multiplies the distance by 10, so 100 gives 1000 m.
        QCOMPARE(RecordLinkId.pointCount, 3);
        QCOMPARE(int(RecordLinkId.shape), 3);
        QCOMPARE(WayPoint_AngDist[1].angle, 90.0f);
        QCOMPARE(WayPoint_AngDist[1].distance, 1000.0f);
        QCOMPARE(WayPoint_AngDist[2].angle, 0.0f);
        QCOMPARE(WayPoint_AngDist[2].distance, 500.0f);
        QCOMPARE(CalAngDist2LatLon(), 3);
        // 1000 m is 0.53996 nautical miles or 0.0089993 degrees of latitude; dividing by the
        // cosine of 52 degrees widens it to about 0.014617 degrees of longitude.
        const double east = 1000.0 / 1852.0 / 60.0 / std::cos(52.0 / 57.29577950560105);
        QVERIFY(std::fabs(WayPoint_Gps[0].longitude - 4.5) < 1e-6);
        QVERIFY2(std::fabs(WayPoint_Gps[1].longitude - (4.5 + east)) < 1e-5, qPrintable(QString::number(double(WayPoint_Gps[1].longitude), 'f', 6)));
        QVERIFY(std::fabs(WayPoint_Gps[1].latitude - 52.0) < 1e-5);
        QVERIFY(std::fabs(WayPoint_Gps[2].latitude - (52.0 + 500.0 / 1852.0 / 60.0)) < 1e-5);
        // Offsets chain from point to point: the second leg runs due north from the first point,
        // so it keeps that point's longitude and not the centre's 4.5.
        QVERIFY(std::fabs(WayPoint_Gps[2].longitude - WayPoint_Gps[1].longitude) < 1e-6);
        // A polygon does not join a polyline list; another linkage adds nothing.
        QCOMPARE(unpack22(points(5, 3, FI22_SHAPE_POLYGON, 0, {QPoint(10, 10)})), 0);
        QCOMPARE(RecordLinkId.pointCount, 3);
        QCOMPARE(unpack22(points(6, 3, FI22_SHAPE_POLYLINE, 0, {QPoint(10, 10)})), 0);
        QCOMPARE(RecordLinkId.pointCount, 3);
        // The linkage matches here but the notice does not, and that too is enough to keep the
        // points out.
        QCOMPARE(unpack22(points(5, 4, FI22_SHAPE_POLYLINE, 0, {QPoint(10, 10)})), 0);
        QCOMPARE(RecordLinkId.pointCount, 3);
    }

    void pointListBounded()
    {
        QCOMPARE(unpack22(circle(5, 3, 4.5, 52.0)), 0);
        const QVector<QPoint> four{QPoint(2, 1), QPoint(2, 1), QPoint(2, 1), QPoint(2, 1)};
        for (int i = 0; i < 8; ++i)
            QCOMPARE(unpack22(points(5, 3, FI22_SHAPE_POLYGON, 0, four)), 0);
        // Eight messages of four points would bring the list to 33 with the centre. Each message
        // is still accepted, but the list stops at its limit.
        QCOMPARE(RecordLinkId.pointCount, FI22_POINTS_MAX);
        QCOMPARE(CalAngDist2LatLon(), FI22_POINTS_MAX);
        // The loop covers the whole array, so an entry left at zero would fail. The points are 1 m
        // apart, far inside the 0.01 degree tolerance.
        for (const FI22_POSITION& p : WayPoint_Gps)
            QVERIFY(std::fabs(p.latitude - 52.0) < 0.01);
    }

    void polylineRecordBounded()
    {
        QCOMPARE(unpack22(circle(5, 3, 4.5, 52.0)), 0);
        const QVector<QPoint> four{QPoint(2, 1), QPoint(2, 1), QPoint(2, 1), QPoint(2, 1)};
        QCOMPARE(unpack22(points(5, 3, FI22_SHAPE_POLYLINE, 0, four)), 0);
        QCOMPARE(RecordLinkId.pointCount, 5);
        // Called directly, this appends the points of the last polyline again, which drives the
        // count up without another message.
        RecordFor_FI22_Area3();
        QCOMPARE(RecordLinkId.pointCount, 9);
        RecordFor_FI22_Area3();
        QCOMPARE(RecordLinkId.pointCount, 10); // stops once past 9
        RecordFor_FI22_Area3();
        QCOMPARE(RecordLinkId.pointCount, 10);
    }

    void otherShapesKeepNothing_data()
    {
        QTest::addColumn<int>("shape");
        QTest::newRow("shape 1") << 1;
        QTest::newRow("shape 2") << 2;
        QTest::newRow("shape 7") << 7;
    }
    void otherShapesKeepNothing()
    {
        QFETCH(int, shape);
        QCOMPARE(unpack22(circle(5, 3, 4.5, 52.0)), 0);
        const FI22_LINK_RECORD before = RecordLinkId;
        // Copied so that the later byte comparison shows the circle's record untouched by a shape
        // that is accepted but not stored.
        const APPLICATION_DATA_FI22_AREA0 area = RxAppDataFI22_Area0;
        QCOMPARE(unpack22(points(5, 3, shape, 0, {QPoint(10, 10)})), 0);
        QCOMPARE(GetFI22_Area(), shape);
        QCOMPARE(RecordLinkId.pointCount, before.pointCount);
        QVERIFY(std::memcmp(&RxAppDataFI22_Area0, &area, sizeof(area)) == 0);
        QCOMPARE(BinaryAppData_Unpack_FI22(nullptr, 100), 1);
    }

    void routeCount_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("present");
        QTest::addColumn<int>("result");
        QTest::newRow("no points") << 0 << 0 << 0;
        QTest::newRow("three points") << 3 << 3 << 0;
        QTest::newRow("sixteen points") << 16 << 16 << 0;
        // All seventeen points are present, so the refusal comes from the limit of 16 and not from
        // a short message. The 5-bit count field could announce up to 31.
        QTest::newRow("seventeen refused") << 17 << 17 << 1;
        QTest::newRow("count 31 refused") << 31 << 16 << 1;
        // Five points need 77 + 5 * 55 = 352 bits, but three points give only 242.
        QTest::newRow("more than the bits hold") << 5 << 3 << 1;
    }
    void routeCount()
    {
        QFETCH(int, count);
        QFETCH(int, present);
        QFETCH(int, result);
        QCOMPARE(unpack27(route(count, present)), result);
        const APPLICATION_DATA_FI27& r = RxAppDataFI27;
        // A refused route leaves count and FI at 0, so a reader of the global record finds no
        // partly decoded route.
        if (result != 0) {
            QCOMPARE(int(r.pointCount), 0);
            QCOMPARE(int(r.fi), 0);
            return;
        }
        QCOMPARE(int(r.fi), 27);
        QCOMPARE(int(r.linkageId), 7);
        QCOMPARE(int(r.senderClass), 2);
        QCOMPARE(int(r.routeType), 3);
        QCOMPARE(r.duration, 60u);
        QCOMPARE(int(r.pointCount), count);
        for (int i = 0; i < count; ++i) {
            QVERIFY(codectest::sameFloat(r.point[i].longitude, float(4.0 + i * 0.25)));
            QVERIFY(codectest::sameFloat(r.point[i].latitude, float(-52.0 - i * 0.125)));
        }
    }

    void packRoundTrip_data()
    {
        QTest::addColumn<int>("kind");
        QTest::newRow("route of 16 points") << 0;
        QTest::newRow("circle") << 1;
        QTest::newRow("polyline") << 2;
        QTest::newRow("polygon") << 3;
    }
    void packRoundTrip()
    {
        QFETCH(int, kind);
        BitWriter w;
        switch (kind) {
        case 0: w = route(16, 16); QCOMPARE(unpack27(w), 0); break;
        case 1: w = circle(600, 3, 4.5, -52.25); QCOMPARE(unpack22(w), 0); break;
        // 719 is 359.5 degrees and 1023 fills all ten distance bits, so the upper end of both
        // fields is packed as well.
        case 2: w = points(5, 3, FI22_SHAPE_POLYLINE, 2, {QPoint(180, 100), QPoint(719, 1023)}); QCOMPARE(unpack22(w), 0); break;
        default: w = points(5, 3, FI22_SHAPE_POLYGON, 3, {QPoint(1, 2), QPoint(3, 4), QPoint(5, 6), QPoint(7, 8)}); QCOMPARE(unpack22(w), 0); break;
        }
        // Packing reads BinaryAppData, while unpacking fills RxBinaryAppData, so the record must
        // be copied across before AppDataPack() writes TxAppDataBits.
        BinaryAppData = RxBinaryAppData;
        QVERIFY(AppDataPack());
        QVERIFY(sameBits(w, TxAppDataBits));
    }

    void packRefused_data()
    {
        QTest::addColumn<int>("fi");
        QTest::addColumn<int>("shape");
        QTest::addColumn<int>("count");
        QTest::newRow("FI 23") << 23 << 0 << 0;
        QTest::newRow("FI 0") << 0 << 0 << 0;
        QTest::newRow("FI 22 shape 1") << 22 << 1 << 0;
        QTest::newRow("FI 22 shape 5") << 22 << 5 << 0;
        QTest::newRow("FI 27 with 17 points") << 27 << 0 << 17;
        QTest::newRow("FI 27 with 31 points") << 27 << 0 << 31;
    }
    void packRefused()
    {
        QFETCH(int, fi);
        QFETCH(int, shape);
        QFETCH(int, count);
        BinaryAppData = BINARY_APP_DATD{};
        BinaryAppData.header.dac = 1;
        BinaryAppData.header.fi = uint8_t(fi);
        if (fi == 27)
            BinaryAppData.route.pointCount = uint8_t(count);
        else
            BinaryAppData.area0.shape = uint8_t(shape);
        QVERIFY(!AppDataPack());
        AIS_message_formatter fmt{};
        // FI 27 does have a layout, so its refusal above comes from the point count alone. The
        // other rows are refused because no layout matches their FI and shape.
        QCOMPARE(AppData_GetFormat_ByData(&BinaryAppData, &fmt), fi == 27 ? 0 : 1);
    }
};

QTEST_APPLESS_MAIN(TestCodecDac1)
#include "tst_codec_dac1.moc"
