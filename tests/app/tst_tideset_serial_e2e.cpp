// The Serial Data page end to end: what the simulated transponder writes reaches the log
// and the display line by line, the log is saved as received, and the command line sends
// a typed sentence unchanged.
#include <QtTest>

#include <atomic>

#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTextBrowser>

#include "Screenshot.h"
#include "app/CTidesetView.h"
#include "app/Tideset.h"
#include "app/forms/TidesetForm.h"
#include "device/CommSpacesManage.h"

#include "WindowRig.h"

namespace {

// A complete sentence without its line end. Tests cut it at byte 30, which falls inside the
// longitude field, and add "\r\n" themselves.
const std::string kGga = "$GPGGA,120000.00,5400.0000,N,01000.0000,E,1,08,0.9,10.0,M,40.0,M,,*5B";

Sim::SSimOptions serialOptions()
{
    Sim::SSimOptions o = Sim::QuietSimOptions();
    o.oDevice.iWiFiModule = 0;
    return o;
}

// QString::count() counts substrings, so the result also includes hits inside longer lines. Use a
// split on '\n' where the whole line has to match.
int occurrences(const QString& strText, const QString& strPart)
{
    return strText.count(strPart);
}

} // namespace

// The tests share one rig and one open connection, and Qt Test runs the slots in the order they
// are declared. That order matters: the first test reads the report that connecting brought in,
// failedSaveNamesTheFile() needs a log that is not empty, and the last test closes the connection.
// A typical test writes raw bytes through the simulator, waits for a marker line to show, and then
// checks the display, the log buffer or the saved file.
class TstTidesetSerialE2e : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void showsTheReportLineByLine();
    void lineCutting_data();
    void lineCutting();
    void stopLogIgnoresData();
    void savesTheReceivedBytes();
    void failedSaveNamesTheFile();
    void clearLogEmptiesDisplayAndBuffer();
    void sendsTheTypedCommand();
    void sendWhileDisconnectedSendsNothing();

private:
    // Writes the text and waits until the display shows the marker line after it.
    bool sendAndShow(const std::string& strChunk, const QString& strMarker);
    QString display() const { return poRig->ui().txbwSerialRx->toPlainText(); }

    std::unique_ptr<CWindowRig> poRig;
    // Counts up over the whole run, so no marker text repeats and an older marker still on display
    // cannot end a wait early.
    int iMarker = 0;
};

void TstTidesetSerialE2e::initTestCase()
{
    poRig = std::make_unique<CWindowRig>(serialOptions());
    QVERIFY(poRig->start());
    QVERIFY(poRig->connectAndIdentify());
    poRig->win().updateCurPageDisp(Tideset::PAGE_SERIAL_DATA);
}

void TstTidesetSerialE2e::cleanupTestCase()
{
    poRig.reset();
}

// The marker travels behind the chunk on the same stream, so once it shows, the chunk before it
// has been handled too. That lets callers check that a text is absent without guessing a delay. An
// empty chunk just waits for earlier data. It returns false after 15 s, so the caller's QVERIFY
// fails in the right test.
bool TstTidesetSerialE2e::sendAndShow(const std::string& strChunk, const QString& strMarker)
{
    poRig->sim().sendRaw(strChunk);
    const QString strLine = strMarker + QString::number(++iMarker);
    poRig->sim().sendRaw(strLine.toStdString() + "\r\n");
    QElapsedTimer oTimer;
    oTimer.start();
    while (!display().contains(strLine)) {
        if (oTimer.elapsed() > 15000)
            return false;
        // qWait() runs the event loop. Without it, the window would never receive the data this
        // loop is waiting for.
        QTest::qWait(20);
    }
    return true;
}

void TstTidesetSerialE2e::showsTheReportLineByLine()
{
    // Nothing here asks for the report; it must already be on its way from the setup in
    // initTestCase().
    QTRY_VERIFY_WITH_TIMEOUT(display().contains("[SYSTEM DATA END]"), 10000);
    const QStringList lstLines = display().split('\n');
    QVERIFY(lstLines.contains("MMSI:(211555001)"));
    QVERIFY(lstLines.contains("[SYSTEM DATA BEGIN]"));

    // A sentence in two writes 300 ms apart is shown once, whole.
    poRig->sim().sendRaw(kGga.substr(0, 30));
    QTest::qWait(300);
    // The first 30 bytes have no line end yet, so even a partial display of them would be a
    // failure.
    QVERIFY(!display().contains(QString::fromStdString(kGga.substr(0, 30))));
    QVERIFY(sendAndShow(kGga.substr(30) + "\r\n", "MARK"));
    QCOMPARE(occurrences(display(), QString::fromStdString(kGga)), 1);
    QVERIFY(display().split('\n').contains(QString::fromStdString(kGga)));
}

void TstTidesetSerialE2e::lineCutting_data()
{
    QTest::addColumn<QStringList>("chunks");   // written one after another
    QTest::addColumn<QStringList>("shown");    // whole display lines that must appear
    QTest::addColumn<QString>("notShown");     // a text that must not appear
    QTest::newRow("CR LF") << QStringList{"ALPHA\r\nBRAVO\r\n"} << QStringList{"ALPHA", "BRAVO"} << "";
    QTest::newRow("LF only") << QStringList{"CHARLIE\nDELTA\n"} << QStringList{"CHARLIE", "DELTA"} << "";
    // A CR at the end of the data might be half of a CR LF, so FOXTROT can stay held until the
    // first byte of the marker line settles it.
    QTest::newRow("CR only") << QStringList{"ECHO\rFOXTROT\r"} << QStringList{"ECHO", "FOXTROT"} << "";
    QTest::newRow("CR LF split over writes") << QStringList{"GOLF\r", "\nHOTEL\r\n"} << QStringList{"GOLF", "HOTEL"}
                                             << "";
    QTest::newRow("line over writes") << QStringList{"IND", "IA", "-JULIET\r\n"} << QStringList{"INDIA-JULIET"} << "";
    // The two writes make 5000 bytes without a line end, which is over the limit. The whole line
    // is dropped, and LIMA shows that cutting resumes after the next line end. Looking for 100 K's
    // also catches a partly shown line.
    QTest::newRow("over 4 KB") << QStringList{QString(2500, 'K'), QString(2500, 'K') + "\r\nLIMA\r\n"}
                               << QStringList{"LIMA"} << QString(100, 'K');
}

void TstTidesetSerialE2e::lineCutting()
{
    QFETCH(QStringList, chunks);
    QFETCH(QStringList, shown);
    QFETCH(QString, notShown);
    // Clearing first keeps lines from earlier rows out of the exact count of 1 below.
    poRig->ui().btnClearLog->click();
    for (int i = 0; i + 1 < chunks.size(); ++i) {
        poRig->sim().sendRaw(chunks.at(i).toStdString());
        // The pause makes it likely that the chunks arrive as separate messages, which the split
        // rows are about.
        QTest::qWait(100);
    }
    QVERIFY(sendAndShow(chunks.last().toStdString(), "MARK"));
    const QStringList lstLines = display().split('\n');
    for (const QString& strLine : shown)
        QVERIFY2(lstLines.count(strLine) == 1, qPrintable(strLine));
    if (!notShown.isEmpty())
        QVERIFY(!display().contains(notShown));
}

void TstTidesetSerialE2e::stopLogIgnoresData()
{
    Ui::Tideset& ui = poRig->ui();
    ui.btnEnableLog->click();
    QCOMPARE(ui.btnEnableLog->text(), QString("Start Log"));
    QVERIFY(ui.txbwSerialRx->isEnabled());
    QVERIFY(!ui.txbwSerialRx->isReadOnly());
    // Noted on the worker as the message is emitted; the window's queued delivery was
    // posted before (its connection is older), so the next event pass hands it over.
    std::atomic<bool> bEmitted{false};
    CSensorSentenceHandle* poHandle = &poRig->win().commManage()->getDeviceComm()->getSentenceHandle();
    // A direct connection runs the lambda on the emitting thread, hence the atomic flag.
    const QMetaObject::Connection oSeen = connect(
        poHandle, &CSensorSentenceHandle::signalRxLogMsg, poHandle,
        [&bEmitted](int, QString strText) {
            if (strText.contains("IGNORED-LINE"))
                bEmitted = true;
        },
        Qt::DirectConnection);
    poRig->sim().sendRaw("IGNORED-LINE\r\n");
    QTRY_VERIFY_WITH_TIMEOUT(bEmitted.load(), 10000);
    disconnect(oSeen);
    QCoreApplication::processEvents();
    ui.btnEnableLog->click();
    QCOMPARE(ui.btnEnableLog->text(), QString("Stop Log"));
    QVERIFY(!ui.txbwSerialRx->isEnabled());
    // Showing a new marker proves that logging runs again, so the missing line was discarded and
    // is not merely late.
    QVERIFY(sendAndShow("", "AFTER"));
    QVERIFY(!display().contains("IGNORED-LINE"));
    QVERIFY(poRig->win().logBuffer().find("IGNORED-LINE") == std::string::npos);
}

void TstTidesetSerialE2e::savesTheReceivedBytes()
{
    // The report again, so the log holds it whole.
    poRig->ui().btnClearLog->click();
    QVERIFY(poRig->win().enableDebugPortView(Tideset::PTST_REPORT_VALUE, false));
    QTRY_VERIFY_WITH_TIMEOUT(display().contains("[SYSTEM DATA END]"), 10000);
    QVERIFY(sendAndShow("", "SAVED"));

    poRig->setSavePath("serial.txt");
    // The rig's prompt count carries over between tests, so only the difference counts.
    const int iPrompts = poRig->savePrompts();
    poRig->ui().btnSaveToFile->click();
    QCOMPARE(poRig->savePrompts(), iPrompts + 1);
    QFile oFile("serial.txt");
    QVERIFY(oFile.open(QIODevice::ReadOnly));
    const QByteArray oSaved = oFile.readAll();
    QCOMPARE(oSaved, QByteArray::fromStdString(poRig->win().logBuffer()));
    QVERIFY(oSaved.contains("[SYSTEM DATA END]\r\n"));
    QVERIFY(oSaved.contains("MMSI:(211555001)\r\n"));
    // The received bytes unchanged: a stretch of what the transponder wrote.
    QVERIFY(QByteArray::fromStdString(poRig->sim().writtenText()).contains(oSaved));
    QVERIFY(poRig->boxes().empty());
    VERIFY_SCREENSHOT(&poRig->win(), "e2e", "SerialDataPage");
}

void TstTidesetSerialE2e::failedSaveNamesTheFile()
{
    QVERIFY(!poRig->win().logBuffer().empty());
    // The folder does not exist, so the file cannot be opened for writing.
    poRig->setSavePath("no-such-folder/serial.txt");
    poRig->ui().btnSaveToFile->click();
    QCOMPARE(int(poRig->boxes().size()), 1);
    QCOMPARE(poRig->boxes()[0].eKind, MSG_BOX_WARNING);
    QCOMPARE(poRig->boxes()[0].strTitle, QString("Save Log File"));
    QVERIFY(poRig->boxes()[0].strText.contains("no-such-folder/serial.txt"));
    // Later tests expect no message boxes, so the expected one is removed here.
    poRig->clearBoxes();
}

void TstTidesetSerialE2e::clearLogEmptiesDisplayAndBuffer()
{
    poRig->ui().btnClearLog->click();
    QVERIFY(display().isEmpty());
    QVERIFY(poRig->win().logBuffer().empty());
    const int iPrompts = poRig->savePrompts();
    poRig->ui().btnSaveToFile->click();
    // With an empty buffer, Save must return before it asks for a file name.
    QCOMPARE(poRig->savePrompts(), iPrompts);
}

void TstTidesetSerialE2e::sendsTheTypedCommand()
{
    // Taken before the click, so the lines read from this index are only those sent by it.
    const size_t uFrom = poRig->sim().receivedCount();
    poRig->ui().edtSendCommand->setText("$PZEK,Q,CFG,108,,,*2E");
    poRig->ui().btnSendCommand->click();
    QVERIFY(poRig->waitForLines(uFrom, 1, 10000));
    // Only the line end is added; the typed checksum 2E goes out as it is.
    QCOMPARE(poRig->linesFrom(uFrom).front(), std::string("$PZEK,Q,CFG,108,,,*2E\r\n"));
    QTRY_VERIFY_WITH_TIMEOUT(display().split('\n').contains("$PZEK,R,CFG,108,6,0,*2B"), 10000);
    QCOMPARE(poRig->ui().edtSendCommand->text(), QString("$PZEK,Q,CFG,108,,,*2E"));
}

void TstTidesetSerialE2e::sendWhileDisconnectedSendsNothing()
{
    Ui::Tideset& ui = poRig->ui();
    ui.btnCommConnt->click();
    // The button is enabled and unchecked again only when the disconnect has finished. Sending
    // earlier could still use the open connection.
    QTRY_VERIFY_WITH_TIMEOUT(ui.btnCommConnt->isEnabled() && !ui.btnCommConnt->isChecked(), 15000);
    QVERIFY(display().isEmpty());
    const size_t uFrom = poRig->sim().receivedCount();
    ui.edtSendCommand->setText("$PZEK,Q,CFG,108,,,*2E");
    ui.btnSendCommand->click();
    // Nothing signals that no bytes were sent, so the test allows half a second for any to arrive.
    QTest::qWait(500);
    QCOMPARE(poRig->sim().receivedCount(), uFrom);
    QVERIFY(poRig->boxes().empty());
}

QTEST_MAIN(TstTidesetSerialE2e)
#include "tst_tideset_serial_e2e.moc"
