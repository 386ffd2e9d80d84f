// Link profile builders and the routing chosen for a new link.

#include "comm/CommProfile.h"

#include <QtTest>

#include <cwchar>
#include <string>

// Checks the functions that fill in the plain settings of a link and the one that picks how its
// received data is routed. Qt runs a test that has a _data partner once per row; the partner
// declares the columns and the test fetches them by name and type, so a column and its QFETCH must
// change together. The rows pair inputs, many of them at the edge of a range, with the values
// expected in the built struct. The tests share no state, so their order does not matter.
class TestProfile : public QObject
{
    Q_OBJECT

private slots:
    void connSettingName_data();
    void connSettingName();
    void serialConfig_data();
    void serialConfig();
    void networkConfig_data();
    void networkConfig();
    void routing_data();
    void routing();
    void emptyProfileIsZero();
};

void TestProfile::connSettingName_data()
{
    QTest::addColumn<int>("length");
    QTest::addColumn<bool>("copied");
    // 31 characters is the longest name that must be copied. One more and the name is left out
    // altogether, not cut short, so it reads back with length 0.
    QTest::newRow("31 characters") << 31 << true;
    QTest::newRow("32 characters") << 32 << false;
    // -1 is a marker for a null pointer, not a length; the result must be an empty name.
    QTest::newRow("null") << -1 << false;
}

void TestProfile::connSettingName()
{
    QFETCH(int, length);
    QFETCH(bool, copied);
    // The marker must not reach size_t: -1 would become a huge count and the string constructor
    // would throw.
    std::wstring strName(length > 0 ? static_cast<size_t>(length) : 0, L'n');
    const COMM::SConntSetting oSetting = COMM::BuildConntSetting(
        COMM::SENSOR_DEVICE_MESSAGE, length < 0 ? nullptr : strName.c_str(), COMM::PRIMARY_POS_DEV_PRIMARY, true);
    QCOMPARE(oSetting.eSensorType, COMM::SENSOR_DEVICE_MESSAGE);
    QCOMPARE(oSetting.ePrimaryPosDev, COMM::PRIMARY_POS_DEV_PRIMARY);
    QVERIFY(oSetting.bActive);
    QCOMPARE(static_cast<int>(wcslen(oSetting.wcDevName)), copied ? length : 0);
}

void TestProfile::serialConfig_data()
{
    QTest::addColumn<bool>("nullPort");
    QTest::addColumn<int>("portLength");
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("expectedIndex");
    QTest::addColumn<int>("expectedRate");
    QTest::newRow("index 2") << false << 12 << 2 << 2 << 38400;
    QTest::newRow("index 7") << false << 12 << 7 << 7 << 1200;
    // 8 and -1 lie just outside the indexes 0 to 7. The builder stores -1 for both, and the rate
    // lookup answers -1 with -1, so a bad index does not turn into some usable rate.
    QTest::newRow("index 8") << false << 12 << 8 << -1 << -1;
    QTest::newRow("index -1") << false << 12 << -1 << -1 << -1;
    // A port name that cannot be taken over does not spoil the index: 0 still gives 115200 here
    // and 1 still gives 57600 in the next row.
    QTest::newRow("null port") << true << 0 << 0 << 0 << 115200;
    QTest::newRow("port of 256 characters") << false << 256 << 1 << 1 << 57600;
}

void TestProfile::serialConfig()
{
    QFETCH(bool, nullPort);
    QFETCH(int, portLength);
    QFETCH(int, index);
    QFETCH(int, expectedIndex);
    QFETCH(int, expectedRate);
    const std::string strPort(static_cast<size_t>(portLength), 'p');
    const COMM::SSerialConntConfig oConfig = COMM::BuildSerialConfig(nullPort ? nullptr : strPort.c_str(), index);
    QCOMPARE(oConfig.iBaudIndex, expectedIndex);
    QCOMPARE(COMM::BaudRateOfIndex(oConfig.iBaudIndex), expectedRate);
    // The strict comparison keeps one place for the terminating NUL. A name of exactly
    // PORT_NAME_SIZE characters must therefore come out empty.
    const bool bCopied = !nullPort && portLength < COMM::PORT_NAME_SIZE;
    QCOMPARE(std::string(oConfig.cPortName), bCopied ? strPort : std::string());
}

void TestProfile::networkConfig_data()
{
    QTest::addColumn<int>("socket");
    QTest::addColumn<QString>("ip");
    QTest::addColumn<int>("port");
    QTest::addColumn<int>("expectedSocket");
    QTest::addColumn<QString>("expectedIp");
    QTest::addColumn<int>("expectedPort");
    QTest::newRow("valid") << 1 << "127.0.0.1" << 65535 << 1 << "127.0.0.1" << 65535;
    // 65536 is one above the largest 16-bit port. Only the port becomes -1; socket 0 is kept, as
    // each field is judged on its own.
    QTest::newRow("port 65536") << 0 << "" << 65536 << 0 << "" << -1;
    QTest::newRow("port -1") << 2 << "" << -1 << 2 << "" << -1;
    QTest::newRow("socket 4") << 4 << "10.0.0.1" << 10110 << -1 << "10.0.0.1" << 10110;
    QTest::newRow("address of 254 characters") << 3 << QString(254, 'a') << 1 << 3 << "" << 1;
}

void TestProfile::networkConfig()
{
    QFETCH(int, socket);
    QFETCH(QString, ip);
    QFETCH(int, port);
    QFETCH(int, expectedSocket);
    QFETCH(QString, expectedIp);
    QFETCH(int, expectedPort);
    const COMM::SNetworkConntConfig oConfig = COMM::BuildNetworkConfig(socket, ip.toStdString(), port);
    QCOMPARE(static_cast<int>(oConfig.eSocketType), expectedSocket);
    QCOMPARE(QString(oConfig.cIp), expectedIp);
    QCOMPARE(oConfig.iPort, expectedPort);
}

void TestProfile::routing_data()
{
    QTest::addColumn<int>("comm");
    QTest::addColumn<int>("sensor");
    QTest::addColumn<int>("socket");
    QTest::addColumn<int>("routing");
    // The columns hold the bare enum values. For sensor 4 on a network link the socket decides: 2
    // gives routing 5, 1 gives 6 and 3 gives 4.
    QTest::newRow("network message") << 2 << 16 << 0 << 2;
    QTest::newRow("network broadcast") << 2 << 8 << 1 << 1;
    QTest::newRow("network binary UDP receiver") << 2 << 4 << 2 << 5;
    QTest::newRow("network binary TCP client") << 2 << 4 << 1 << 6;
    QTest::newRow("network binary UDP sender") << 2 << 4 << 3 << 4;
    QTest::newRow("network sentence") << 2 << 0 << 0 << 4;
    QTest::newRow("serial message") << 1 << 16 << -1 << 2;
    QTest::newRow("serial device link") << 1 << 0 << -1 << 4;
    QTest::newRow("log binary") << 0 << 4 << -1 << 5;
    QTest::newRow("log sentences") << 0 << 2 << -1 << 4;
    // Sensor 16 gives routing 2 on both network and serial links; without a transport it falls
    // back to 4.
    QTest::newRow("no transport") << -1 << 16 << -1 << 4;
}

void TestProfile::routing()
{
    QFETCH(int, comm);
    QFETCH(int, sensor);
    QFETCH(int, socket);
    QFETCH(int, routing);
    // The enum result is cast because QCOMPARE wants the same type on both sides. Rows without a
    // network socket pass -1 as the socket.
    QCOMPARE(static_cast<int>(COMM::GetRawDataTypeBasisSensor(static_cast<COMM::SENSOR_DEVICE_T>(sensor),
                                                              static_cast<COMM::COMM_TYPE>(comm),
                                                              static_cast<COMM::SOCKET_TYPE>(socket))),
             routing);
}

void TestProfile::emptyProfileIsZero()
{
    // Nothing is assigned here, so the values come from the struct's own initialization.
    const COMM::SCommConntProfile oProfile;
    QCOMPARE(oProfile.eCommType, COMM::COMM_TYPE_NONE);
    QCOMPARE(oProfile.oSetting.ePrimaryPosDev, COMM::PRIMARY_POS_DEV_AUTO);
    QCOMPARE(oProfile.oNetwork.iPort, 0);
    QCOMPARE(oProfile.oNetwork.cIp[COMM::IP_TEXT_SIZE - 1], '\0');
    QCOMPARE(oProfile.oDebug.iDebugMsgOut, 0);
}

// Makes a main() with a QCoreApplication, so no display is needed. The moc include after it is
// required because the Q_OBJECT class is declared in a .cpp file.
QTEST_GUILESS_MAIN(TestProfile)
#include "tst_profile.moc"
