// The port catalogue: the simulated transponder's entry and the two orders of the list.

#include <QSerialPort>
#include <QTemporaryFile>
#include <QtTest>

#include "FakePortCatalogue.h"
#include "PtyPair.h"

// Checks whether CSystemPortCatalogue lists the port named by an environment variable, and in what
// order PortOrder puts entries. The first tests set the variable, ask the catalogue and unset it
// again, since it is shared by the whole process. The order tests need no ports: they build
// entries from short texts with CFakePortCatalogue, and the last one calls the two comparison
// functions directly.
class TestPortCatalogue : public QObject
{
    Q_OBJECT

private slots:
    void simulatedPortEntry_data();
    void simulatedPortEntry();
    void simulatedPortOpens();
    void order_data();
    void order();
    void orderIsStrict();
};

void TestPortCatalogue::simulatedPortEntry_data()
{
    QTest::addColumn<int>("iVariable");   // 0 unset, 1 an existing path, 2 a missing path, 3 empty
    QTest::addColumn<bool>("bListed");
    QTest::newRow("variable unset") << 0 << false;
    QTest::newRow("existing path") << 1 << true;
    QTest::newRow("missing path") << 2 << false;
    QTest::newRow("empty variable") << 3 << false;
}

void TestPortCatalogue::simulatedPortEntry()
{
    QFETCH(int, iVariable);
    QFETCH(bool, bListed);

    // Stands for the existing port path. The file must be open before its name is asked for,
    // because QTemporaryFile picks the name on opening, and it is deleted when the row ends.
    QTemporaryFile oPort;
    QVERIFY(oPort.open());
    const QString strPath = oPort.fileName();
    switch (iVariable) {
    case 0: qunsetenv(CSystemPortCatalogue::SIM_PORT_VARIABLE); break;
    case 1: qputenv(CSystemPortCatalogue::SIM_PORT_VARIABLE, strPath.toLocal8Bit()); break;
    case 2: qputenv(CSystemPortCatalogue::SIM_PORT_VARIABLE, QByteArray("/nonexistent/ttyVELTA")); break;
    default: qputenv(CSystemPortCatalogue::SIM_PORT_VARIABLE, QByteArray()); break;
    }

    const QVector<SPortEntry> oPorts = CSystemPortCatalogue().availablePorts();
    // A failing check returns from the function at once, so the variable is unset before the first
    // one; otherwise it would stay set for later rows.
    qunsetenv(CSystemPortCatalogue::SIM_PORT_VARIABLE);

    int iFound = 0;
    for (const SPortEntry& oEntry : oPorts) {
        // Entries at other locations are skipped, so ports the machine itself has do not disturb
        // the count.
        if (oEntry.strSystemLocation != strPath)
            continue;
        ++iFound;
        QCOMPARE(oEntry.strPortName, strPath);
        QCOMPARE(oEntry.strDescription, QStringLiteral("AIS Virtual Com"));
        QCOMPARE(oEntry.bBusy, false);
    }
    // Counting instead of stopping at the first match makes an entry listed twice fail too.
    QCOMPARE(iFound, bListed ? 1 : 0);
}

void TestPortCatalogue::simulatedPortOpens()
{
    // The entry's port name is what the serial link hands to QSerialPort: a real
    // pseudo-terminal, as the simulated transponder offers it, must open by that name.
    PtyPair oPty;
    QVERIFY(oPty.isOpen());
    qputenv(CSystemPortCatalogue::SIM_PORT_VARIABLE, oPty.slaveName().toLocal8Bit());
    SPortEntry oEntry;
    const bool bListed = CSystemPortCatalogue::simulatedPort(&oEntry);
    qunsetenv(CSystemPortCatalogue::SIM_PORT_VARIABLE);
    QVERIFY(bListed);

    QSerialPort oPort;
    oPort.setPortName(oEntry.strPortName);
    QVERIFY2(oPort.open(QIODevice::ReadWrite), qPrintable(oPort.errorString()));
    QVERIFY(oPort.write("$PZEK,Q,CFG*00\r\n") > 0);
    // QSerialPort::write only queues the bytes; this call pushes them out without an event loop.
    QVERIFY(oPort.waitForBytesWritten(5000));
    QByteArray oReceived;
    // The condition is evaluated again on each retry and appends what has come in since, so a line
    // that arrives in pieces still matches.
    QTRY_VERIFY_WITH_TIMEOUT((oReceived += oPty.read(100)).contains("CFG*00"), 10000);
}

void TestPortCatalogue::order_data()
{
    QTest::addColumn<bool>("bFirstFill");
    QTest::addColumn<QStringList>("names");          // name=description, in catalogue order
    QTest::addColumn<QStringList>("expected");       // names in list order

    const QStringList twoPorts = {"COM1=USB Serial", "COM3=AIS Virtual Com"};
    QTest::newRow("first fill: AIS Virtual Com first") << true << twoPorts << QStringList{"COM3", "COM1"};
    QTest::newRow("refresh: by COM number") << false << twoPorts << QStringList{"COM1", "COM3"};
    // Compared as plain text, COM10 would come before COM2. The numbers are compared as numbers:
    // 1, 2, 9, 10.
    const QStringList numbers = {"COM10=", "COM2=", "COM9=", "COM1="};
    QTest::newRow("COM10 after COM9") << false << numbers << QStringList{"COM1", "COM2", "COM9", "COM10"};
    QTest::newRow("description match is case-sensitive")
        << true << QStringList{"COM1=x", "COM2=ais virtual com"} << QStringList{"COM1", "COM2"};
    // COM4 goes ahead of the tty names although it stands third. Among the others ttyS0 precedes
    // ttyUSB, and 2 precedes 10.
    QTest::newRow("other names after COM ports, in natural order")
        << false << QStringList{"ttyUSB10=", "ttyUSB2=", "COM4=", "ttyS0="}
        << QStringList{"COM4", "ttyS0", "ttyUSB2", "ttyUSB10"};
    QTest::newRow("first fill: simulated path first")
        << true << QStringList{"ttyS0=", "/dev/pts/7=AIS Virtual Com"} << QStringList{"/dev/pts/7", "ttyS0"};
}

void TestPortCatalogue::order()
{
    QFETCH(bool, bFirstFill);
    QFETCH(QStringList, names);
    QFETCH(QStringList, expected);

    QVector<SPortEntry> oPorts;
    // Splits at the first "=": "COM1=USB Serial" gives name and description, "COM10=" an empty
    // description. Any further "=" would stay in the description.
    for (const QString& strItem : names)
        oPorts.append(CFakePortCatalogue::port(strItem.section('=', 0, 0), strItem.section('=', 1)));
    PortOrder::sortPorts(&oPorts, bFirstFill);

    QStringList sorted;
    for (const SPortEntry& oEntry : oPorts)
        sorted << oEntry.strPortName;
    QCOMPARE(sorted, expected);
}

void TestPortCatalogue::orderIsStrict()
{
    // Equal names at different locations still have one order, whichever comes first.
    SPortEntry a = CFakePortCatalogue::port("COM1", "");
    SPortEntry b = a;
    b.strSystemLocation = "/dev/other";
    // Sorting needs a strict order: no entry is less than itself, and of two different entries
    // exactly one is less. Here name and description are equal, so the location has to decide.
    for (auto less : {PortOrder::lessFirstFill, PortOrder::lessRefresh}) {
        QVERIFY(!less(a, a));
        QVERIFY(less(a, b) != less(b, a));
    }
}

QTEST_GUILESS_MAIN(TestPortCatalogue)
#include "tst_portcatalogue.moc"
