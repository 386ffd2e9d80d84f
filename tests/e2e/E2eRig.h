#pragma once
// One end-to-end set-up: the simulated transponder on a pty behind a symlink, the device
// facade with its worker thread, and the window's detection tick as the main window will
// run it (the full configuration query every 5 s while the device is being detected).
#include "device/CommSpacesManage.h"

#include "tools/simtransponder/SimTransponder.h"

#include <QElapsedTimer>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTimer>

#include <atomic>
#include <memory>
#include <string>

// "<body>*HH\r\n", finished by the library's composer as the window does.
std::string WindowSentence(const std::string& strBody);
// The window's caret escapes of ! $ * , \ ^ ~ in a free-text field.
std::string WindowEscaped(const std::string& strText);

class CE2eRig : public QObject
{
    Q_OBJECT

public:
    explicit CE2eRig(const Sim::SSimOptions& oOptions);
    ~CE2eRig() override;

    bool start();
    Sim::CSimTransponder& sim() { return *poSim; }
    CCommSpacesManage& manage() { return *poManage; }
    CDeviceComm& device() { return *poManage->getDeviceComm(); }
    CAisSentenceHandle& handle() { return poManage->getDeviceComm()->getSentenceHandle(); }
    const std::string& linkPath() const { return strLink; }

    COMM::SCommConntProfile profile() const;
    bool connectDevice();
    // The four sentences of the full configuration query; true when all were queued.
    bool sendFullQuery();
    bool sendSentence(const std::string& strBody);
    // The window's tick: full query every 5 s while detecting.
    void setDetectionTick(bool bOn);
    int fullQueries() const { return iFullQueries; }
    // Connect and wait for state 1; false on time-out.
    bool connectAndIdentify(int iTimeoutMs = 7000);

    int deletedSignals() const { return iDeleted; }
    int savedSignals() const { return iSaved; }
    int targetFillSignals() const { return iTargetFills.load(); }
    QStringList logTexts() const { return lstLogTexts; }

private slots:
    void onTick();

private:
    std::unique_ptr<Sim::CSimTransponder> poSim;
    std::unique_ptr<CCommSpacesManage> poManage;
    std::string strLink;
    QTimer oTick;
    QElapsedTimer oClock;
    qint64 llLastQuery = -1;
    int iFullQueries = 0;
    int iDeleted = 0;
    int iSaved = 0;
    bool bReady = false;
    std::atomic<int> iTargetFills{0};
    QStringList lstLogTexts;
};
