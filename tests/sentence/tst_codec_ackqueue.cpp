// The queue of acknowledgements owed for addressed binary and safety messages: what is
// queued, the ring's bounds and wrap-around, and the acknowledgement messages built from it.
#include <QtTest>

#include <limits>

#include "sentence/AckQueue.h"
#include "sentence/AisEncoder.h"
#include "sentence/AisMailboxes.h"
#include "sentence/AisMsgCodec.h"
#include "sentence/EncapRecords.h"
#include "sentence/GlobalRecords.h"
#include "sentence/LibraryReset.h"
#include "sentence/StationTable.h"

namespace {

constexpr uint32_t kOwnMmsi = 211000123;

// Every id other than 6 fills the message 12 member, so a caller that wants another type must set
// that type's own fields afterwards.
UN_AIS_MESSAGE addressed(int id, uint32_t from, uint32_t to, int sequence)
{
    UN_AIS_MESSAGE m{};
    m.msgId = uint8_t(id);
    if (id == 6) {
        m.msg06.mmsi = from;
        m.msg06.destMmsi = to;
        m.msg06.sequence = uint8_t(sequence);
    } else {
        m.msg12.mmsi = from;
        m.msg12.destMmsi = to;
        m.msg12.sequence = uint8_t(sequence);
    }
    return m;
}

} // namespace

class TestCodecAckQueue : public QObject {
    Q_OBJECT

private slots:
    // The tests share the global ShipData and AckMsgQueue, so each starts from initialised state.
    // Station 0 is the own ship: its MMSI decides whether a message is addressed to us, and it is
    // the sender of the acknowledgements built.
    void init()
    {
        I62_ResetLibrary();
        ShipInitial();
        AisMessageInitial();
        ShipData[0].mmsi = kOwnMmsi;
    }

    void checkReceived_data()
    {
        QTest::addColumn<int>("id");
        QTest::addColumn<uint>("from");
        QTest::addColumn<uint>("to");
        QTest::addColumn<int>("sequence");
        QTest::addColumn<int>("result");
        QTest::addColumn<int>("queued");
        QTest::addColumn<int>("ackId");
        // The acknowledgement's id is the received id plus one: 6 is answered by 7, and 12 by 13.
        QTest::newRow("binary to us") << 6 << 244000111u << kOwnMmsi << 2 << 0 << 1 << 7;
        QTest::newRow("safety to us") << 12 << 244000111u << kOwnMmsi << 3 << 0 << 1 << 13;
        QTest::newRow("binary to another station") << 6 << 244000111u << 244999999u << 0 << 0 << 0 << 0;
        QTest::newRow("source MMSI 0") << 6 << 0u << kOwnMmsi << 0 << 1 << 0 << 0;
        // One more than the largest nine-digit MMSI; addArguments shows that 999999999 itself is
        // still accepted.
        QTest::newRow("source MMSI too large") << 12 << 1000000000u << kOwnMmsi << 0 << 1 << 0 << 0;
        // Result 0 with nothing queued means that the message was fine but needs no answer, as for
        // one addressed to another station. Result 1 is kept for refusals.
        QTest::newRow("broadcast safety owes nothing") << 14 << 244000111u << kOwnMmsi << 0 << 0 << 0 << 0;
    }
    void checkReceived()
    {
        QFETCH(int, id);
        QFETCH(uint, from);
        QFETCH(uint, to);
        QFETCH(int, sequence);
        QFETCH(int, result);
        QFETCH(int, queued);
        QFETCH(int, ackId);
        UN_AIS_MESSAGE m = addressed(id, from, to, sequence);
        if (id == 14)
            m.msg14.mmsi = from;
        QCOMPARE(AisMsg_Ack_Check(&m, 'B'), result);
        QCOMPARE(AisMsg_Ack_CheckData(), queued);
        char gotId = 0;
        char channel = 0;
        // CheckProc only looks at the head and reports its id and channel; it removes nothing,
        // which is why the entry can still be inspected below.
        QCOMPARE(AisMsg_Ack_CheckProc(&gotId, &channel), queued);
        if (queued) {
            QCOMPARE(int(gotId), ackId);
            QCOMPARE(channel, 'B');
            // Entry 0 is the head because the queue was initialised just before and the ring
            // starts there.
            QCOMPARE(AckMsgQueue.entry[0].sequence, uint8_t(sequence));
        }
        // A null message is refused with 1, whatever the queue holds.
        QCOMPARE(AisMsg_Ack_Check(nullptr, 'A'), 1);
    }

    void addArguments_data()
    {
        QTest::addColumn<int>("id");
        QTest::addColumn<int>("mmsi");
        QTest::addColumn<int>("sequence");
        QTest::addColumn<int>("result");
        QTest::newRow("binary") << 6 << 244000111 << 0 << 0;
        QTest::newRow("safety") << 12 << 244000111 << 3 << 0;
        QTest::newRow("message 8 owes nothing") << 8 << 244000111 << 0 << 1;
        QTest::newRow("sequence 4") << 6 << 244000111 << 4 << 1;
        // Cast to char, -1 is either -1 or 255 depending on the platform's char, and both lie
        // outside the accepted range 0 to 3.
        QTest::newRow("sequence -1") << 6 << 244000111 << -1 << 1;
        QTest::newRow("MMSI 0") << 6 << 0 << 0 << 1;
        QTest::newRow("MMSI negative") << 6 << -5 << 0 << 1;
        QTest::newRow("MMSI 999999999") << 12 << 999999999 << 1 << 0;
    }
    void addArguments()
    {
        QFETCH(int, id);
        QFETCH(int, mmsi);
        QFETCH(int, sequence);
        QFETCH(int, result);
        QCOMPARE(AisMsg_Ack_Add(char(id), mmsi, char(sequence), 'A'), result);
        // A refused entry must leave the queue as it was, so the count stays 0.
        QCOMPARE(AisMsg_Ack_CheckData(), result == 0 ? 1 : 0);
        if (result == 0)
            QCOMPARE(int(AckMsgQueue.entry[0].ackId), id + 1);
    }

    void fullQueue()
    {
        // The ring has 20 slots but holds 19 entries. One slot stays free, so that equal read and
        // write indices can only mean an empty queue.
        for (int i = 0; i < 19; ++i)
            QCOMPARE(AisMsg_Ack_Add(6, 244000000 + i, 0, 'A'), 0);
        QCOMPARE(AisMsg_Ack_CheckData(), 19);
        QCOMPARE(AisMsg_Ack_Add(6, 244999999, 0, 'A'), 1);
        // A received message that does owe an acknowledgement is also refused with 1 when there is
        // no room, and the 19 waiting entries are kept.
        UN_AIS_MESSAGE m = addressed(12, 244000111, kOwnMmsi, 0);
        QCOMPARE(AisMsg_Ack_Check(&m, 'A'), 1);
        QCOMPARE(AisMsg_Ack_CheckData(), 19);
    }

    // Adding and taking across the end of the ring keeps the count right and never
    // negative, and the entries come out in order.
    void wrapAround()
    {
        int next = 0;
        int expected = 0;
        // Twelve rounds of three make 36 entries, so both indices pass the end of the 20 slots
        // once.
        for (int round = 0; round < 12; ++round) {
            for (int i = 0; i < 3; ++i)
                QCOMPARE(AisMsg_Ack_Add(6, 244000000 + next++, char(i), 'A'), 0);
            QCOMPARE(AisMsg_Ack_CheckData(), 3);
            AIS_MESSAGE_07 ack{};
            // Create takes the entries it puts into the message out of the queue, so the count
            // returns to 0 in each round.
            QCOMPARE(AisMsg_Ack_Create(7, 'A', &ack), 0);
            QCOMPARE(int(ack.pairsUsed), 3);
            for (int i = 0; i < 3; ++i)
                QCOMPARE(ack.dest[i].mmsi, uint32_t(244000000 + expected++));
            QCOMPARE(AisMsg_Ack_CheckData(), 0);
            QVERIFY(AckMsgQueue.read >= 0 && AckMsgQueue.read < ACK_QUEUE_SIZE);
            QVERIFY(AckMsgQueue.write >= 0 && AckMsgQueue.write < ACK_QUEUE_SIZE);
        }
        // Write behind read: the count is still the distance forward.
        AckMsgQueue.read = 15;
        AckMsgQueue.write = 3;
        // Slots 15 to 19 give five entries and slots 0 to 2 give three more, so the count is 8.
        QCOMPARE(AisMsg_Ack_CheckData(), 8);
        // Indices out of range (a stray write) are taken modulo the ring, never negative.
        AckMsgQueue.read = -3;
        AckMsgQueue.write = 2;
        // Index -3 stands for slot 17, and from 17 forward to 2 is 5.
        QCOMPARE(AisMsg_Ack_CheckData(), 5);
        AckMsgQueue.read = 41;
        AckMsgQueue.write = 1;
        // Index 41 falls on slot 1, the same as the write index, so the queue counts as empty.
        // CheckProc may then be called with null pointers.
        QCOMPARE(AisMsg_Ack_CheckData(), 0);
        QCOMPARE(AisMsg_Ack_CheckProc(nullptr, nullptr), 0);
        // At the ends of the index range nothing overflows (UBSan halts on it).
        AckMsgQueue.read = std::numeric_limits<int32_t>::min();
        AckMsgQueue.write = std::numeric_limits<int32_t>::max();
        // Taken modulo 20, the smallest value leaves -8, which is slot 12, and the largest leaves
        // 7: eight slots up to the end and seven after it make 15.
        QCOMPARE(AisMsg_Ack_CheckData(), 15); // from ring index 12 forward to 7
        // There is room for this entry, and adding it must also bring the write index back into
        // the ring.
        QCOMPARE(AisMsg_Ack_Add(6, 244000999, 0, 'A'), 0);
        QVERIFY(AckMsgQueue.write >= 0 && AckMsgQueue.write < ACK_QUEUE_SIZE);
    }

    void createGroupsByIdAndChannel()
    {
        for (int i = 0; i < 3; ++i)
            QCOMPARE(AisMsg_Ack_Add(12, 244000100 + i, char(i), 'A'), 0);
        QCOMPARE(AisMsg_Ack_Add(6, 244000200, 1, 'A'), 0);
        AIS_MESSAGE_07 ack{};
        // The head is a message 13 entry on A: other requests build nothing.
        QCOMPARE(AisMsg_Ack_Create(7, 'A', &ack), 1);
        QCOMPARE(AisMsg_Ack_Create(13, 'B', &ack), 1);
        // Takes entries from the head as long as id and channel match. The three for message 13 go
        // out together, and the message 7 entry behind them ends the group.
        QCOMPARE(AisMsg_Ack_Create(13, 'A', &ack), 0);
        QCOMPARE(int(ack.msgId), 13);
        QCOMPARE(ack.mmsi, kOwnMmsi);
        QCOMPARE(int(ack.pairsUsed), 3);
        QCOMPARE(ack.dest[2].mmsi, 244000102u);
        QCOMPARE(int(ack.dest[2].sequence), 2);
        // Pairs beyond pairsUsed are left zero.
        QCOMPARE(ack.dest[3].mmsi, 0u);
        char id = 0;
        char channel = 0;
        // With the message 13 group gone, the entry for message 7 is now the head and can be
        // requested.
        QCOMPARE(AisMsg_Ack_CheckProc(&id, &channel), 1);
        QCOMPARE(int(id), 7);
        QCOMPARE(channel, 'A');
        QCOMPARE(AisMsg_Ack_CheckData(), 1);
        QCOMPARE(AisMsg_Ack_Create(7, 'A', &ack), 0);
        QCOMPARE(int(ack.pairsUsed), 1);
        // The queue is empty by now, so the same request that succeeded before builds nothing.
        QCOMPARE(AisMsg_Ack_Create(7, 'A', &ack), 1);
        QCOMPARE(AisMsg_Ack_Create(7, 'A', nullptr), 1);
    }

    void atMostFourPairs()
    {
        for (int i = 0; i < 6; ++i)
            QCOMPARE(AisMsg_Ack_Add(6, 244000000 + i, 0, 'B'), 0);
        AIS_MESSAGE_07 ack{};
        // One acknowledgement has room for four stations. The other two entries stay queued for a
        // further call.
        QCOMPARE(AisMsg_Ack_Create(7, 'B', &ack), 0);
        QCOMPARE(int(ack.pairsUsed), 4);
        QCOMPARE(AisMsg_Ack_CheckData(), 2);
        // Sent, it carries exactly its four pairs.
        UN_AIS_MESSAGE m{};
        m.msg07 = ack;
        AIS_raw_message raw{};
        QVERIFY(AisMessagePack(&raw, &m));
        // 40 bits of id, repeat indicator, own MMSI and spare, plus 4 pairs of 32 bits (30 for the
        // MMSI, 2 for the sequence), make 168.
        QCOMPARE(int(raw.bitCount), 168);
        UN_AIS_MESSAGE back;
        QVERIFY(AisMsgDecodeBits(raw.bits, raw.bitCount, &back));
        QCOMPARE(back.msg07.dest[3].mmsi, 244000003u);
        QCOMPARE(int(back.msg07.pairsUsed), 4);
    }

    void initialisationEmpties()
    {
        QCOMPARE(AisMsg_Ack_Add(6, 244000111, 0, 'A'), 0);
        AisMsg_Ack_Init();
        QCOMPARE(AisMsg_Ack_CheckData(), 0);
        QCOMPARE(AisMsg_Ack_Add(6, 244000111, 0, 'A'), 0);
        // Initialising the message module must empty this queue too, not only the queue's own
        // routine.
        AisMessageInitial();
        QCOMPARE(AisMsg_Ack_CheckData(), 0);
    }
};

QTEST_APPLESS_MAIN(TestCodecAckQueue)
#include "tst_codec_ackqueue.moc"
