// Navigation items and tracks: node editing, track upkeep, and the item file with its
// rejections (in the test's own temporary folder).

#include <QtTest>

#include <cstdio>
#include <cstring>
#include <vector>

#include "sensor/NaviItem.h"
#include "sensor/TargetMetaData.h"

using NaviScope::CTrackItem;
using NaviScope::SNaviNodeData;

namespace {

// Checks CTrackItem both as a list of nodes in memory and as a binary file. The memory tests
// insert, delete, select, clone and trim nodes. The file tests write a sample with exportItem()
// and read it into a fresh item with importItem(); the rejection tests first damage known bytes
// through patch() and expect the import to refuse them. The offsets below repeat the exported
// layout, so a change of the format has to be made here as well. The file tests share this one
// relative name, and each writes the file anew before reading it.
const char* const FILE_NAME = "item.bin";

// Byte offsets of the item file.
const long ITEM_TYPE_AT = 16;
const long CREATED_AT = 24;
// Works out at 400: 16 bytes of head, a block of 128 that holds item type and creation time, then
// 256 more.
const long COUNT_AT = 16 + 128 + 256;
// The node count takes two bytes, so the first node begins at 402.
const long FIRST_NODE_AT = COUNT_AT + 2;
const long NODE_LAT_AT = FIRST_NODE_AT + 128 + 32;

std::vector<unsigned char> readAll(const char* pcPath)
{
    std::vector<unsigned char> bytes;
    FILE* pFile = fopen(pcPath, "rb");
    if (!pFile)
        return bytes;
    // int rather than char, so that EOF stays distinct from a data byte of 0xFF.
    int c;
    while ((c = fgetc(pFile)) != EOF)
        bytes.push_back(static_cast<unsigned char>(c));
    fclose(pFile);
    return bytes;
}

void writeAll(const char* pcPath, const std::vector<unsigned char>& bytes)
{
    FILE* pFile = fopen(pcPath, "wb");
    fwrite(bytes.data(), 1, bytes.size(), pFile);
    fclose(pFile);
}

// T fixes how many bytes are overwritten, so callers name it explicitly. lAt + sizeof(T) must lie
// within the vector.
template <typename T>
void patch(std::vector<unsigned char>& bytes, long lAt, T value)
{
    // memcpy because the offsets need not be aligned: the first latitude, a double, sits at 562.
    memcpy(&bytes[static_cast<size_t>(lAt)], &value, sizeof(T));
}

bool importFile(CTrackItem& item, const char* pcPath)
{
    FILE* pFile = fopen(pcPath, "rb");
    if (!pFile)
        return false;
    const bool bOk = item.importItem(pFile);
    fclose(pFile);
    return bOk;
}

// Gives each node different values, so that a swapped or shifted node shows up. Node 1 gets no
// description, which puts both empty and filled texts into the file, and ucAttr is set so that
// fileRoundTrip() can show it is not read back.
void fillSample(CTrackItem& item)
{
    item.setNaviType(NaviScope::NAVI_ITEM_TRACK);
    item.setVisible(false);
    item.itemBlock.tCreated = 1700000000;
    item.feature.ucValues[0] = 0xAB;
    item.feature.ucValues[247] = 0xCD;
    item.addNodes(3, 0);
    for (short i = 0; i < 3; ++i) {
        SNaviNodeData node = *item.nodeData(i);
        char szName[16];
        snprintf(szName, sizeof(szName), "WP%d", i);
        QVERIFY(node.setName(szName));
        node.ptPos.dLat = 50.0 + i;
        node.ptPos.dLon = -1.5 - i;
        node.feature.fSog = 5.0f + i;
        node.feature.fCog = 90.0f;
        node.feature.fHeading = 91.0f;
        node.ucAttr[0] = 7;
        if (i != 1)
            node.strDescription = "note " + std::to_string(i);
        item.setNodeData(node, i);
    }
}

} // namespace

class TestNaviItems : public QObject
{
    Q_OBJECT

private slots:
    void newTrackNode()
    {
        CTrackItem track;
        QCOMPARE(int(track.size()), 0);
        QCOMPARE(int(track.cScreenIdx), 255);
        track.addNode();
        QCOMPARE(int(track.size()), 1);
        const SNaviNodeData& node = track.front();
        QCOMPARE(node.feature.fSog, 102.3f);
        QCOMPARE(node.feature.fCog, 360.0f);
        QCOMPARE(node.feature.fHeading, 511.0f);
        QCOMPARE(node.ptPos.dLat, 91.0);
        QCOMPARE(node.ptPos.dLon, 181.0);
        QCOMPARE(node.measure.dRange, -1.0);
        QCOMPARE(node.measure.dBearing, 360.0);
        QCOMPARE(node.measure.dBearing2, 360.0);
        // pData points into the node itself, so a copied or moved node needs it set again;
        // insertPositions() checks this after inserts.
        QCOMPARE(node.feature.pData, static_cast<const void*>(&node.feature));
    }

    void nodeEditing()
    {
        CTrackItem track;
        track.addNodes(2, 0);
        QVERIFY(!track.nodeData(2));
        QVERIFY(!track.nodeData(-1));
        QVERIFY(!track.node()); // nothing selected
        track.setItemIdx(1);
        QCOMPARE(track.node(), track.nodeData(1));
        QVERIFY(!track.updateNode(SNaviNodeData(), -1));
        QVERIFY(!track.deleteItem(5));
        QVERIFY(track.deleteItem(0));
        QCOMPARE(int(track.size()), 1);

        // Without a selected screen no screen point is touched.
        Unit::SPointC2dI pt;
        pt.iX = 10;
        pt.iY = 20;
        track.setNodeScreen(pt, 0);
        QCOMPARE(track.front().ptScreen[0].iX, 999999999);
        // With 4 as first argument, index 4 is refused and 2 accepted; with 3, even index 0 is
        // refused. The index taken decides which entry of ptScreen is written.
        QVERIFY(!track.initial(4, 4));
        QVERIFY(!track.initial(3, 0));
        QVERIFY(track.initial(4, 2));
        track.setNodeScreen(pt, 0);
        QCOMPARE(track.front().ptScreen[2].iX, 10);
        track.setNodeMoving(true, 0);
        QVERIFY(track.isNodeMoving(0));
        // Selects a node first, so that finished() has a selection, a moving flag and a screen to
        // clear.
        track.setItemIdx(0);
        track.finished();
        QVERIFY(!track.isNodeMoving(0));
        QCOMPARE(int(track.cScreenIdx), 255);
        QCOMPARE(int(track.sCurNode), -1);
        track.calNodeMovingDelta(0, 0, 0); // no screen selected: nothing, no crash
    }

    // Node 1 lies at (10, 100) between (0, 0) and (20, 200). Both neighbours are 10 away in x and
    // 100 in y, and the expected deltas are positive.
    void moveDeltas()
    {
        CTrackItem track;
        QVERIFY(track.initial(4, 1));
        track.addNodes(3, 0);
        for (short i = 0; i < 3; ++i) {
            Unit::SPointC2dI pt;
            pt.iX = i * 10;
            pt.iY = i * 100;
            track.setNodeScreen(pt, i);
        }
        track.calNodeDelta(1);
        QCOMPARE(track.ptMoveDelta[0].iX, 10);
        QCOMPARE(track.ptMoveDelta[1].iY, 100);
    }

    void insertPositions()
    {
        CTrackItem track;
        track.addNodes(2, 0);
        SNaviNodeData node = track.front();
        node.setName("FIRST");
        track.setNodeData(node, 0);
        track.addNodes(1, 1); // before node 1
        track.addNodes(1, 99); // at the end
        QCOMPARE(int(track.size()), 4);
        QCOMPARE(QString(track.at(0).name()), QString("FIRST"));
        QCOMPARE(QString(track.at(1).name()), QString());
        // Inserting moves nodes in memory. A pData left at the old address would point into
        // another node or into freed storage.
        for (const SNaviNodeData& n : track)
            QCOMPARE(n.feature.pData, static_cast<const void*>(&n.feature));
    }

    void holdNodeDeletion()
    {
        CTrackItem track;
        track.addNodes(3, 0);
        track.sHoldNode = 2;
        track.deleteHoldItem();
        QCOMPARE(int(track.size()), 2);
        // The held node was the last one. Its index drops from 2 to 1 so that it still names an
        // existing node.
        QCOMPARE(int(track.sHoldNode), 1);
    }

    void cloneCopiesDescriptions()
    {
        CTrackItem from;
        fillSample(from);
        CTrackItem to;
        // The target starts with more nodes than the source, so the clone has to replace them:
        // five become three.
        to.addNodes(5, 0);
        from.cloneData(&to);
        QCOMPARE(int(to.size()), 3);
        QCOMPARE(to.at(2).strDescription, std::string("note 2"));
        // Changing the source afterwards shows that the clone owns its text.
        from.at(2).strDescription = "changed";
        QCOMPARE(to.at(2).strDescription, std::string("note 2"));
        QCOMPARE(int(to.feature.ucValues[0]), 0xAB);
        QCOMPARE(to.feature.pData, static_cast<void*>(&to.feature));
        QVERIFY(!to.itemBlock.bVisible);
    }

    // The latitude i * 0.01 marks each node with its index. After nodes 0 and 2 go, the track
    // starts with 0.01 and 0.03.
    void trackTrim()
    {
        SensorScope::Target::CTargetMetaData record;
        record.assignTargetModel(SensorScope::SENSOR_TARGET_AIS, true, SensorScope::SENSOR_I62_LISTENER_NONE);
        for (int i = 0; i < 723; ++i) {
            record.pAisData->dLatitude = i * 0.01;
            record.pAisData->dLongitude = 1.0;
            record.recordTargetTrack();
        }
        QCOMPARE(int(record.track.size()), 723);
        QCOMPARE(record.track.at(5).feature.fHeading, 511.0f);
        record.doTargetsTrackLoseNode();
        QCOMPARE(int(record.track.size()), 721);
        // The removed nodes were those first at indexes 0 and 2.
        QCOMPARE(record.track.at(0).ptPos.dLat, 0.01);
        QCOMPARE(record.track.at(1).ptPos.dLat, 0.03);
    }

    void fileRoundTrip()
    {
        CTrackItem item;
        fillSample(item);
        FILE* pFile = fopen(FILE_NAME, "wb");
        QVERIFY(pFile);
        QVERIFY(item.exportItem(pFile));
        fclose(pFile);
        // Comes to 402 + 3 * 292 + 12 = 1290. The 292 fixed bytes of a node end with a four-byte
        // description length, and "note 0" and "note 2" add six characters each.
        QCOMPARE(int(readAll(FILE_NAME).size()), int(FIRST_NODE_AT + 3 * (128 + 32 + 16 + 112 + 4) + 6 + 6));

        CTrackItem back;
        QVERIFY(importFile(back, FILE_NAME));
        QCOMPARE(back.itemBlock.iNaviType, int(NaviScope::NAVI_ITEM_TRACK));
        QVERIFY(!back.itemBlock.bVisible);
        QCOMPARE(back.itemBlock.tCreated, 1700000000LL);
        QCOMPARE(int(back.feature.ucValues[0]), 0xAB);
        QCOMPARE(int(back.feature.ucValues[247]), 0xCD);
        // An address from the file would mean nothing here; the pointer has to be set to the new
        // item's own feature.
        QCOMPARE(back.feature.pData, static_cast<void*>(&back.feature));
        QCOMPARE(int(back.size()), 3);
        for (short i = 0; i < 3; ++i) {
            const SNaviNodeData& node = back.at(static_cast<size_t>(i));
            QCOMPARE(QString(node.name()), QString("WP%1").arg(i));
            QCOMPARE(node.ptPos.dLat, 50.0 + i);
            QCOMPARE(node.ptPos.dLon, -1.5 - i);
            QCOMPARE(node.feature.fSog, 5.0f + i);
            QCOMPARE(node.feature.fHeading, 91.0f);
            QCOMPARE(int(node.ucAttr[0]), 0); // attributes are not taken
        }
        QCOMPARE(back.at(0).strDescription, std::string("note 0"));
        QCOMPARE(back.at(1).strDescription, std::string());
    }

    // The numbers are the case labels of the switch in fileRejections(), so both lists must be
    // kept in step.
    void fileRejections_data()
    {
        QTest::addColumn<int>("what");
        QTest::newRow("version 2") << 0;
        QTest::newRow("item type 8") << 1;
        QTest::newRow("negative creation time") << 2;
        QTest::newRow("latitude 91") << 3;
        QTest::newRow("name of 32 characters") << 4;
        QTest::newRow("negative description length") << 5;
        QTest::newRow("description longer than the file") << 6;
        QTest::newRow("node count beyond the file") << 7;
        QTest::newRow("short head") << 8;
        QTest::newRow("cut in a node") << 9;
    }

    void fileRejections()
    {
        QFETCH(int, what);
        CTrackItem item;
        fillSample(item);
        FILE* pFile = fopen(FILE_NAME, "wb");
        QVERIFY(item.exportItem(pFile));
        fclose(pFile);
        std::vector<unsigned char> bytes = readAll(FILE_NAME);
        // Offset 690, the length field of node 0's description.
        const long lFirstDescription = FIRST_NODE_AT + 128 + 32 + 16 + 112;
        switch (what) {
        case 0: patch<int16_t>(bytes, 0, 2); break;
        case 1: patch<int32_t>(bytes, ITEM_TYPE_AT, 8); break;
        case 2: patch<int64_t>(bytes, CREATED_AT, -5); break;
        case 3: patch<double>(bytes, NODE_LAT_AT, 91.0); break;
        // 32 letters fill the name completely and leave no terminating zero.
        case 4: memset(&bytes[FIRST_NODE_AT + 1], 'N', 32); break;
        case 5: patch<int32_t>(bytes, lFirstDescription, -1); break;
        case 6: patch<int32_t>(bytes, lFirstDescription, 0x7FFFFFF0); break;
        // 30000 nodes of at least 292 bytes would need over 8 million bytes, while the file has
        // 1290.
        case 7: patch<int16_t>(bytes, COUNT_AT, 30000); break;
        case 8: bytes.resize(10); break;
        // Cuts the file at byte 502, inside the first 128-byte block of node 0.
        case 9: bytes.resize(static_cast<size_t>(FIRST_NODE_AT + 100)); break;
        }
        writeAll(FILE_NAME, bytes);
        CTrackItem back;
        QVERIFY(!importFile(back, FILE_NAME));
    }

    void emptyNodeCount()
    {
        CTrackItem item;
        item.itemBlock.tCreated = 5;
        FILE* pFile = fopen(FILE_NAME, "wb");
        QVERIFY(item.exportItem(pFile));
        fclose(pFile);
        std::vector<unsigned char> bytes = readAll(FILE_NAME);
        // A negative count is read as an empty track and accepted, unlike a count too large for
        // the file.
        patch<int16_t>(bytes, COUNT_AT, -3);
        writeAll(FILE_NAME, bytes);
        CTrackItem back;
        QVERIFY(importFile(back, FILE_NAME));
        QCOMPARE(int(back.size()), 0);
    }
};

QTEST_GUILESS_MAIN(TestNaviItems)
#include "tst_navi_items.moc"
