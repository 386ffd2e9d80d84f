// The device link across port failures: a hang-up repaired through the symlink, a port
// that stays away, and quick connect, disconnect and unplug cycles while the simulated
// transponder streams (run under the sanitizers: no use of a released link).
#include "E2eRig.h"

#include <QtTest>

#include <memory>

class TstLinkRepairE2e : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<CE2eRig> poRig;

    CE2eRig& rig(const Sim::SSimOptions& oOptions = Sim::QuietSimOptions())
    {
        poRig.reset(new CE2eRig(oOptions));
        if (!poRig->start()) qFatal("the rig did not start");
        return *poRig;
    }

private slots:
    void cleanup() { poRig.reset(); }

    void hangUpIsRepairedThroughTheSymlink()
    {
        CE2eRig& r = rig();
        QVERIFY(r.connectAndIdentify());
        const int iReports = r.sim().reportsSent();
        QVERIFY(r.sim().hangUpAndReplug());
        // A re-created link is detected afresh: the window's tick sends the full query again.
        QVERIFY2(QTest::qWaitFor([&] { return r.sim().reportsSent() > iReports; }, 9000),
                 "the hung-up link was not re-created and queried again");
        QTRY_COMPARE_WITH_TIMEOUT(r.handle().getDevDetectState(), COMM_KELV_DEV_IDENTIFIED, 3000);
        QVERIFY(r.device().hasLink());
        QCOMPARE(r.manage().getCommCount(), 1);
    }

    void threeFailedReopeningsReleaseTheLink()
    {
        CE2eRig& r = rig();
        QVERIFY(r.connectAndIdentify());
        const int iDeleted = r.deletedSignals();
        r.sim().unplug();
        // Two releases: the hung-up link's, which re-creates it from its profile in the same
        // tick (so the list is empty for a moment there), and the final one after three
        // failed reopenings.
        QVERIFY2(QTest::qWaitFor([&] {
                     return r.deletedSignals() >= iDeleted + 2 && !r.device().hasLink() &&
                            r.manage().getCommCount() == 0;
                 }, 9000),
                 "the link whose port stayed away was not released");
        QVERIFY(r.sim().replug());
        QTest::qWait(2500);
        QVERIFY(!r.device().hasLink());
        QCOMPARE(r.manage().getCommCount(), 0);
        QCOMPARE(r.deletedSignals(), iDeleted + 2);
    }

    void quickCyclesWhileStreaming()
    {
        Sim::SSimOptions o;
        o.iOwnVdoPeriodMs = 300;
        o.iTargetPeriodMs = 300;
        CE2eRig& r = rig(o);
        r.setDetectionTick(true);
        for (int i = 0; i < 12; ++i) {
            const int iSaved = r.savedSignals();
            QVERIFY(r.connectDevice());
            // As the window does: the next request only once this one was answered.
            (void)QTest::qWaitFor([&] { return r.savedSignals() > iSaved; }, 2500);
            // The module's "+ok" queues a mode switch that may arrive after the link is gone.
            r.manage().sendCmdToSwitchWiFiMode(WiFiScope::WIFI_SYS_MODE_CONFIG);
            QTest::qWait((i * 97) % 700);
            switch (i % 3) {
            case 0: r.manage().disconnectDeviceComm(); break;
            case 1: QVERIFY(r.sim().hangUpAndReplug()); break;
            default:
                r.sim().unplug();
                QTest::qWait(50);
                QVERIFY(r.sim().replug());
                break;
            }
            r.sendSentence("$PZEK,Q,CFG,8117,,,");
            r.device().sendCommand("AT+VER", nullptr);
            r.device().switchRawDataType(i % 2 ? COMM::RAWDATA_TYPE_WIFI_MESSAGE : COMM::RAWDATA_TYPE_SENTENCE);
            QTest::qWait((i * 53) % 400);
            r.manage().disconnectDeviceComm();
            (void)QTest::qWaitFor([&] { return !r.device().hasLink(); }, 2500);
        }
        QTest::qWait(1200); // a re-created link is stored by now
        r.manage().disconnectDeviceComm();
        QTRY_VERIFY_WITH_TIMEOUT(!r.device().hasLink() && r.manage().getCommCount() == 0, 6000);
        QCOMPARE(r.handle().getDevDetectState(), COMM_KELV_DEV_IDLE);
        // And the facade still works: a fresh connect identifies the device.
        QVERIFY(r.connectAndIdentify());
    }
};

QTEST_GUILESS_MAIN(TstLinkRepairE2e)
#include "tst_link_repair_e2e.moc"
