// The transport's debug dumps of sent packages and received command chunks go through the
// log filter a layer above may set, as text and as hexadecimal.

#include "StubComm.h"
#include "TestLog.h"

#include <QtTest>

namespace {

const char* const kSecret = "secret";

// What the layer above would hide: every "secret" becomes "***".
std::string hideSecret(const std::string& strBytes)
{
    std::string strOut = strBytes;
    for (size_t u = strOut.find(kSecret); u != std::string::npos; u = strOut.find(kSecret, u))
        strOut.replace(u, std::strlen(kSecret), "***");
    return strOut;
}

QString hexOf(const QByteArray& oBytes)
{
    return QString::fromLatin1(oBytes.toHex(' ').toUpper());
}

// The dump as the log shows it.
QString shown(const QByteArray& oBytes, bool bTextOut)
{
    return bTextOut ? QString::fromLatin1(oBytes) : hexOf(oBytes);
}

void dumpAll(StubComm& oLink, bool bTextOut)
{
    COMM::SDebugConfig oDebug;
    oDebug.bTextOut = bTextOut;
    oDebug.iDebugMsgOut = COMM::DEBUG_OUT_TX_PACKAGE | COMM::DEBUG_OUT_RX_COMMAND;
    oLink.setDebugConfig(oDebug);
}

} // namespace

class TestDumpFilter : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void filterAppliedToDumps_data();
    void filterAppliedToDumps();
    void withoutFilterBytesAsTheyAre();
    void filterSetFromInsideReceiveSignal();
};

void TestDumpFilter::initTestCase()
{
    QVERIFY(TestLog::enableInTempDir());
}

void TestDumpFilter::filterAppliedToDumps_data()
{
    QTest::addColumn<bool>("bTextOut");
    QTest::addColumn<bool>("bSendOk");
    QTest::addColumn<QByteArray>("oMark");   // keeps this row's lines apart from the others
    QTest::newRow("text, sent") << true << true << QByteArray("1");
    QTest::newRow("text, failed") << true << false << QByteArray("2");
    QTest::newRow("hex, sent") << false << true << QByteArray("3");
    QTest::newRow("hex, failed") << false << false << QByteArray("4");
}

void TestDumpFilter::filterAppliedToDumps()
{
    QFETCH(bool, bTextOut);
    QFETCH(bool, bSendOk);
    QFETCH(QByteArray, oMark);
    StubComm oLink(COMM::RAWDATA_TYPE_COMMAND);
    dumpAll(oLink, bTextOut);
    oLink.setLogTextFilter(hideSecret);
    oLink.bSendOk = bSendOk;

    oLink.appendTxPackageToQ(StubComm::package("SET=" + oMark + "secret\r\n"));
    oLink.tickAt(1000);
    oLink.rxPackageProc("+ok=" + oMark + "secret\r\n", false);

    // The device still gets the bytes as they are.
    QCOMPARE(oLink.lstSent, (QList<QByteArray>{"SET=" + oMark + "secret\r\n"}));
    const QString strLog = TestLog::text();
    const QString strSendTag = bSendOk ? "send " : "failed to send ";
    QVERIFY2(strLog.contains(strSendTag + shown("SET=" + oMark + "***\r\n", bTextOut)), qPrintable(strLog));
    QVERIFY2(strLog.contains("receive " + shown("+ok=" + oMark + "***\r\n", bTextOut)), qPrintable(strLog));
    QVERIFY(!strLog.contains(shown(kSecret, bTextOut)));
}

void TestDumpFilter::withoutFilterBytesAsTheyAre()
{
    StubComm oLink(COMM::RAWDATA_TYPE_COMMAND);
    dumpAll(oLink, true);
    oLink.appendTxPackageToQ(StubComm::package("PLAIN=5"));
    oLink.tickAt(1000);
    oLink.rxPackageProc("+ok=5", false);
    // A filter set and cleared again leaves the bytes alone too.
    oLink.setLogTextFilter(hideSecret);
    oLink.setLogTextFilter(nullptr);
    oLink.rxPackageProc("+ok=6", false);
    const QString strLog = TestLog::text();
    QVERIFY(strLog.contains("send PLAIN=5"));
    QVERIFY(strLog.contains("receive +ok=5"));
    QVERIFY(strLog.contains("receive +ok=6"));
}

void TestDumpFilter::filterSetFromInsideReceiveSignal()
{
    StubComm oLink(COMM::RAWDATA_TYPE_COMMAND);
    dumpAll(oLink, true);
    // The receive signal is emitted with the link's mutex held: setting the filter there
    // must not wait for it.
    connect(&oLink, &COMM::CServiceComm::signalRxCmdData, &oLink,
            [&oLink](void*) { oLink.setLogTextFilter(hideSecret); }, Qt::DirectConnection);
    oLink.rxPackageProc("+ok=7secret", false);
    oLink.rxPackageProc("+ok=8secret", false);
    const QString strLog = TestLog::text();
    QVERIFY(strLog.contains("receive +ok=7secret"));
    QVERIFY(strLog.contains("receive +ok=8***"));
}

QTEST_GUILESS_MAIN(TestDumpFilter)
#include "tst_dumpfilter.moc"
