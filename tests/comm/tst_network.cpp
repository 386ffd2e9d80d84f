// TCP and UDP transports on loopback (127.0.0.1, ports picked by binding port 0).

#include "CommTestData.h"
#include "comm/NetworkSocket.h"
#include "comm/NetworkTcp.h"
#include "comm/NetworkUdp.h"

#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QUdpSocket>
#include <QtTest>

#include <memory>
#include <string>
#include <vector>

namespace {

std::unique_ptr<COMM::CNetworkSocket> makeSocket(COMM::SENSOR_DEVICE_T eSensor, int iSocketType, const char* pIp,
                                                 int iPort)
{
    const COMM::SConntSetting oSetting = COMM::BuildConntSetting(eSensor, L"net", COMM::PRIMARY_POS_DEV_AUTO, true);
    // The type is a plain int so that socketTypeOutOfRange() can pass a number that is no socket
    // type.
    const COMM::SNetworkConntConfig oConfig = COMM::BuildNetworkConfig(iSocketType, pIp, iPort);
    const COMM::RAWDATA_TYPE eType = COMM::GetRawDataTypeBasisSensor(eSensor, COMM::COMM_TYPE_NETWORK, oConfig.eSocketType);
    auto poSocket = std::make_unique<COMM::CNetworkSocket>(oSetting, oConfig, eType);
    // For a type out of range there is no service, so the pointer must be checked before the link
    // is enabled.
    if (poSocket->getSocketService())
        poSocket->getSocketService()->setEnable(true);
    return poSocket;
}

// Bytes the link has received so far, as its log queue holds them (nobody drains it here).
qint64 ReceivedBytes(COMM::CServiceComm* poLink, qint64* pllSeen)
{
    QByteArray oChunk;
    // Reading takes the entries out of the queue, so the total must live with the caller. QTRY
    // evaluates this call again and again, and each time only the new bytes are added.
    while (poLink->getRawDataHandle()->queueNextLogMsg(&oChunk))
        *pllSeen += oChunk.size();
    return *pllSeen;
}

// One write of a test client: which client, and what.
struct SClientWrite
{
    // An index into the test's own sockets; it says nothing of the order in which the server took
    // the clients on.
    int iClient;
    QByteArray oData;
};

} // namespace

// Lets QTest::addColumn() and QFETCH carry the list inside a QVariant. The macro has to stand at
// global scope, outside the unnamed namespace.
Q_DECLARE_METATYPE(QList<SClientWrite>)

class TestNetwork : public QObject
{
    Q_OBJECT

private slots:
    void tcpServerBroadcastAndClientLeaving();
    void tcpServerClientLimit();
    void tcpServerReceivesLines();
    void tcpServerCutsPerClient_data();
    void tcpServerCutsPerClient();
    void udpEmptyDatagramEndsBurst();
    void tcpClientReconnectsAfterServerRestart();
    void udpThreeDatagramsOneSignal();
    void udpSenderOpensNothing();
    void socketTypeOutOfRange();
    void receiveQueuesBoundedWhenNotDrained();
};

void TestNetwork::tcpServerBroadcastAndClientLeaving()
{
    auto poServer = makeSocket(COMM::SENSOR_DEVICE_NET_BROADCAST, COMM::SOCKET_TYPE_TCP_SERVER, "", 0);
    QVERIFY(poServer->enableSocket(true));
    COMM::CNetworkTcp* poTcp = poServer->getTcp();
    QVERIFY(poTcp->isListening());
    // Port 0 lets the system choose a free port, so the real number is known only once the server
    // listens.
    const quint16 uPort = static_cast<quint16>(poTcp->listeningPort());

    QTcpSocket oFirst;
    QTcpSocket oSecond;
    oFirst.connectToHost(QHostAddress::LocalHost, uPort);
    oSecond.connectToHost(QHostAddress::LocalHost, uPort);
    QVERIFY(oFirst.waitForConnected(2000));
    QVERIFY(oSecond.waitForConnected(2000));
    // The system completes a connection before the server's code has seen it, so
    // waitForConnected() proves nothing about the list. The count rises only when the event loop
    // runs, which QTRY sees to.
    QTRY_COMPARE(poTcp->clientCount(), 2);

    QVERIFY(poTcp->commTxPackageSender(CommTest::Package("$ALL,1\r\n")));
    QTRY_COMPARE(oFirst.bytesAvailable(), qint64(8));
    QTRY_COMPARE(oSecond.bytesAvailable(), qint64(8));
    QCOMPARE(oFirst.readAll(), QByteArray("$ALL,1\r\n"));
    // Empties the second client, so that the 8 bytes awaited after the next broadcast are those of
    // "$ALL,2\r\n" alone.
    oSecond.readAll();

    // A client that leaves is dropped from the list; the broadcast then succeeds for the rest.
    oFirst.disconnectFromHost();
    QTRY_COMPARE(poTcp->clientCount(), 1);
    QVERIFY(poTcp->commTxPackageSender(CommTest::Package("$ALL,2\r\n")));
    QTRY_COMPARE(oSecond.bytesAvailable(), qint64(8));
    QCOMPARE(oSecond.readAll(), QByteArray("$ALL,2\r\n"));
}

void TestNetwork::tcpServerClientLimit()
{
    auto poServer = makeSocket(COMM::SENSOR_DEVICE_DEFAULT, COMM::SOCKET_TYPE_TCP_SERVER, "", 0);
    QVERIFY(poServer->enableSocket(true));
    COMM::CNetworkTcp* poTcp = poServer->getTcp();
    const quint16 uPort = static_cast<quint16>(poTcp->listeningPort());
    std::vector<std::unique_ptr<QTcpSocket>> vecClients;
    // Two clients more than allowed. All of them reach the connected state at first, because the
    // system accepts them before the server can turn any away.
    for (int i = 0; i < COMM::CNetworkTcp::MAX_CLIENTS + 2; ++i) {
        vecClients.push_back(std::make_unique<QTcpSocket>());
        vecClients.back()->connectToHost(QHostAddress::LocalHost, uPort);
        QVERIFY(vecClients.back()->waitForConnected(2000));
    }
    QTRY_COMPARE(poTcp->clientCount(), COMM::CNetworkTcp::MAX_CLIENTS);
    // The ones beyond the limit are closed by the server.
    int iClosed = 0;
    // The lambda counts afresh on each try, as the closings arrive one by one through the event
    // loop.
    QTRY_VERIFY([&]() {
        iClosed = 0;
        for (auto& poClient : vecClients)
            iClosed += poClient->state() == QAbstractSocket::UnconnectedState ? 1 : 0;
        return iClosed == 2;
    }());
    // Checked again after the closings: turning the extra clients away must not remove one of
    // those already accepted.
    QCOMPARE(poTcp->clientCount(), COMM::CNetworkTcp::MAX_CLIENTS);
}

void TestNetwork::tcpServerReceivesLines()
{
    auto poServer = makeSocket(COMM::SENSOR_DEVICE_DEFAULT, COMM::SOCKET_TYPE_TCP_SERVER, "", 0);
    QVERIFY(poServer->enableSocket(true));
    COMM::CNetworkTcp* poTcp = poServer->getTcp();
    QSignalSpy oSpy(poTcp, &COMM::CServiceComm::signalRxSentence);
    QTcpSocket oClient;
    oClient.connectToHost(QHostAddress::LocalHost, static_cast<quint16>(poTcp->listeningPort()));
    QVERIFY(oClient.waitForConnected(2000));
    oClient.write("$GPZDA,1\r\n$GP");
    oClient.flush();
    // Waiting for the first signal makes sure that the server has read the first write before the
    // second goes out. "$GP" is then left as a tail that "ZDA,2\r\n" must complete.
    QTRY_VERIFY(oSpy.count() >= 1);
    oClient.write("ZDA,2\r\n");
    oClient.flush();
    QStringList lstLines;
    // Each try drains the queue and adds to the same list, so lines that arrive in separate reads
    // are collected until there are two.
    QTRY_VERIFY((lstLines << CommTest::DrainLines(poTcp)).size() >= 2);
    QCOMPARE(lstLines, (QStringList{"$GPZDA,1\r\n", "$GPZDA,2\r\n"}));
}

void TestNetwork::tcpServerCutsPerClient_data()
{
    QTest::addColumn<QList<SClientWrite>>("writes");
    QTest::addColumn<QStringList>("lines");   // in any order

    // With one cutter for the whole server, the first two writes would run together as
    // "$GPAAA,1$GPBBB,2". Each client needs its own tail.
    QTest::newRow("partial lines of two clients")
        << QList<SClientWrite>{{0, "$GPAAA,1"}, {1, "$GPBBB,2"}, {0, ",x\r\n"}, {1, ",y\r\n"}}
        << QStringList{"$GPAAA,1,x\r\n", "$GPBBB,2,y\r\n"};
    // The 5000 characters pass the line bound and are dropped up to client 1's own CR LF. Client
    // 0's line, sent in between, must neither end that dropping nor be lost in it.
    QTest::newRow("one client's over-long text")
        << QList<SClientWrite>{{1, QByteArray(5000, 'z')}, {0, "$GPAAA,1\r\n"}, {1, "\r\n$GPBBB,2\r\n"}}
        << QStringList{"$GPAAA,1\r\n", "$GPBBB,2\r\n"};
    // Client 0's CR is held when client 1 sends an LF. That LF ends an empty line of client 1 and
    // must not complete client 0's line, which waits for its own LF.
    QTest::newRow("CR of one client, LF of the other")
        << QList<SClientWrite>{{0, "$GPAAA,1\r"}, {1, "\n$GPBBB,2"}, {0, "\n"}, {1, "\r\n"}}
        << QStringList{"$GPAAA,1\r\n", "$GPBBB,2\r\n"};
}

void TestNetwork::tcpServerCutsPerClient()
{
    QFETCH(QList<SClientWrite>, writes);
    QFETCH(QStringList, lines);

    auto poServer = makeSocket(COMM::SENSOR_DEVICE_DEFAULT, COMM::SOCKET_TYPE_TCP_SERVER, "", 0);
    QVERIFY(poServer->enableSocket(true));
    COMM::CNetworkTcp* poTcp = poServer->getTcp();
    // No transmit tick: no quiet time may end a held CR between two writes.
    poTcp->timerSetup(false);
    QTcpSocket oClients[2];
    for (QTcpSocket& oClient : oClients) {
        oClient.connectToHost(QHostAddress::LocalHost, static_cast<quint16>(poTcp->listeningPort()));
        QVERIFY(oClient.waitForConnected(2000));
    }
    // Both clients must be on the server's list before the first write, so that the byte counts
    // below start from a settled state.
    QTRY_COMPARE(poTcp->clientCount(), 2);
    qint64 llSeen = 0;
    qint64 llSent = 0;
    QStringList lstLines;
    for (const SClientWrite& oWrite : writes) {
        oClients[oWrite.iClient].write(oWrite.oData);
        oClients[oWrite.iClient].flush();
        llSent += oWrite.oData.size();
        // Each write is read whole before the next one goes out.
        QTRY_COMPARE_WITH_TIMEOUT(ReceivedBytes(poTcp, &llSeen), llSent, 5000);
        lstLines << CommTest::DrainLines(poTcp);
    }
    // Lines of different clients may finish in either order, so both lists are sorted before they
    // are compared.
    lstLines.sort();
    QStringList lstExpected = lines;
    lstExpected.sort();
    QCOMPARE(lstLines, lstExpected);
}

void TestNetwork::udpEmptyDatagramEndsBurst()
{
    auto poReceiver = makeSocket(COMM::SENSOR_DEVICE_DEFAULT, COMM::SOCKET_TYPE_UDP_SERVER, "127.0.0.1", 0);
    QVERIFY(poReceiver->enableSocket(true));
    COMM::CNetworkUdp* poRecv = poReceiver->getUdp();
    const int iPort = poRecv->boundPort();
    QUdpSocket oSender;
    QSignalSpy oSpy(poRecv, &COMM::CServiceComm::signalRxSentence);
    // Both are sent before this thread's event loop lets the receiver read: one burst,
    // the empty datagram last.
    QCOMPARE(oSender.writeDatagram("$A,1\r\n", QHostAddress::LocalHost, static_cast<quint16>(iPort)), 6LL);
    // A datagram of no bytes is valid in UDP, so 0 means sent here, while a failure would give -1.
    QCOMPARE(oSender.writeDatagram("", 0, QHostAddress::LocalHost, static_cast<quint16>(iPort)), 0LL);
    // The signal for a burst is due after its last datagram. An empty one at that place must not
    // swallow the signal for the line before it.
    QTRY_COMPARE(oSpy.count(), 1);
    QCOMPARE(CommTest::DrainLines(poRecv), QStringList{"$A,1\r\n"});
}

void TestNetwork::tcpClientReconnectsAfterServerRestart()
{
    auto poServer = std::make_unique<QTcpServer>();
    QVERIFY(poServer->listen(QHostAddress::LocalHost, 0));
    const quint16 uPort = poServer->serverPort();

    auto poClientLink = makeSocket(COMM::SENSOR_DEVICE_DEFAULT, COMM::SOCKET_TYPE_TCP_CLIENT, "127.0.0.1", uPort);
    COMM::CNetworkTcp* poTcp = poClientLink->getTcp();
    QVERIFY(poClientLink->enableSocket(true));
    // Checked with no wait, so enableSocket(true) has to finish the connection before it returns.
    QVERIFY(poTcp->isConnected());
    QTRY_VERIFY(poServer->hasPendingConnections());
    // The server is the Qt parent of this socket, so the peer must be deleted first. Declared
    // after poServer, it is; the other way round it would be deleted twice.
    std::unique_ptr<QTcpSocket> poPeer(poServer->nextPendingConnection());

    // The server goes away: the client sees the close and its socket is closed.
    poPeer->close();
    poPeer.reset();
    poServer->close();
    QTRY_VERIFY(!poTcp->isConnected());

    // The same port as before, since the client link goes on trying the one it was configured
    // with.
    QVERIFY(poServer->listen(QHostAddress::LocalHost, uPort));
    // The manager's tick calls enableSocket(false) while the link is down.
    QTRY_VERIFY([&]() {
        // Called again on each try until the link is up, as the first attempts may come to
        // nothing.
        poClientLink->enableSocket(false);
        return poTcp->isConnected();
    }());
    QTRY_VERIFY(poServer->hasPendingConnections());
    poPeer.reset(poServer->nextPendingConnection());

    // Reconnecting wired nothing twice: one chunk, one receive signal, one line.
    QSignalSpy oSpy(poTcp, &COMM::CServiceComm::signalRxSentence);
    poPeer->write("$GPGLL,1\r\n");
    poPeer->flush();
    QTRY_COMPARE(oSpy.count(), 1);
    // The first signal alone proves little: a slot connected twice would raise a second one, and
    // this wait gives it time to show.
    QTest::qWait(100);
    QCOMPARE(oSpy.count(), 1);
    QCOMPARE(CommTest::DrainLines(poTcp), QStringList{"$GPGLL,1\r\n"});
}

void TestNetwork::udpThreeDatagramsOneSignal()
{
    auto poReceiver = makeSocket(COMM::SENSOR_DEVICE_DEFAULT, COMM::SOCKET_TYPE_UDP_SERVER, "127.0.0.1", 0);
    QVERIFY(poReceiver->enableSocket(true));
    COMM::CNetworkUdp* poRecv = poReceiver->getUdp();
    QVERIFY(poRecv->isConnected());
    const int iPort = poRecv->boundPort();
    QVERIFY(iPort > 0);

    auto poSender = makeSocket(COMM::SENSOR_DEVICE_DEFAULT, COMM::SOCKET_TYPE_UDP_CLIENT, "127.0.0.1", iPort);
    QVERIFY(poSender->enableSocket(true));
    COMM::CNetworkUdp* poSend = poSender->getUdp();
    QVERIFY(poSend->isConnected());

    QSignalSpy oSpy(poRecv, &COMM::CServiceComm::signalRxSentence);
    // The three go out with no event loop in between, so they lie waiting together and the
    // receiver reads them in one go. It signals once for the burst but still cuts a line from
    // each, in the order sent.
    for (const char* pText : {"$A,1\r\n", "$B,2\r\n", "$C,3\r\n"})
        QVERIFY(poSend->writeDataSender(pText, static_cast<int>(strlen(pText)), "127.0.0.1", iPort));
    QTRY_COMPARE(oSpy.count(), 1);
    QTest::qWait(100);
    QCOMPARE(oSpy.count(), 1);
    QCOMPARE(CommTest::DrainLines(poRecv), (QStringList{"$A,1\r\n", "$B,2\r\n", "$C,3\r\n"}));
    // The UDP transport itself does not send packages.
    QVERIFY(!poSend->commTxPackageSender(CommTest::Package("x")));
}

void TestNetwork::udpSenderOpensNothing()
{
    auto poSender = makeSocket(COMM::SENSOR_DEVICE_DEFAULT, COMM::SOCKET_TYPE_UDP_CLIENT, "127.0.0.1", 1);
    QVERIFY(poSender->enableSocket(true));
    // Enabling a sender succeeds without binding or connecting its socket; the address is given
    // with each datagram, as in writeDataSender() above.
    QCOMPARE(poSender->getUdp()->getSendSocket()->state(), QAbstractSocket::UnconnectedState);
}

void TestNetwork::socketTypeOutOfRange()
{
    // 4 is not a valid socket type: the object is still created, but without a service, and
    // enabling it fails instead of using a null pointer.
    auto poSocket = makeSocket(COMM::SENSOR_DEVICE_DEFAULT, 4, "127.0.0.1", 1);
    QVERIFY(!poSocket->getSocketService());
    QVERIFY(!poSocket->enableSocket(true));
}

void TestNetwork::receiveQueuesBoundedWhenNotDrained()
{
    auto poServer = makeSocket(COMM::SENSOR_DEVICE_DEFAULT, COMM::SOCKET_TYPE_TCP_SERVER, "", 0);
    QVERIFY(poServer->enableSocket(true));
    COMM::CNetworkTcp* poTcp = poServer->getTcp();
    QTcpSocket oClient;
    oClient.connectToHost(QHostAddress::LocalHost, static_cast<quint16>(poTcp->listeningPort()));
    QVERIFY(oClient.waitForConnected(2000));
    QSignalSpy oSpy(poTcp, &COMM::CServiceComm::signalRxSentence);
    // 1500 lines in 15 batches of 100, and nobody takes them from the link. The queues must hold
    // to their limit while the signals go on.
    for (int i = 0; i < 1500; ++i) {
        oClient.write(QByteArray("$GPTXT,") + QByteArray::number(i) + "\r\n");
        if (i % 100 == 99) {
            oClient.flush();
            // Waits for the server to read something of this batch, and the clear below makes the
            // next wait count from zero. Otherwise the signals of the first batch would satisfy
            // all later waits.
            QTRY_VERIFY(oSpy.count() > 0);
            oSpy.clear();
        }
    }
    QTest::qWait(100);
    CRawDataHandle* poHandle = poTcp->getRawDataHandle();
    QVERIFY(poHandle->sentenceCount() <= CRawDataHandle::QUEUE_LIMIT);
    QVERIFY(poHandle->logMsgCount() <= CRawDataHandle::QUEUE_LIMIT);
    // Staying within the limit by throwing everything away would pass the two checks above, so
    // some lines must still be there.
    QVERIFY(poHandle->sentenceCount() > 0);
}

QTEST_GUILESS_MAIN(TestNetwork)
#include "tst_network.moc"
