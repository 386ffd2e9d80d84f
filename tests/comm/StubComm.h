#pragma once

// A transport without a device, for driving the transport base directly: its clock is set
// by the test and every package it is asked to write is recorded.

#include "CommTestData.h"

#include "comm/ServiceComm.h"

#include <QByteArray>
#include <QList>

class StubComm : public COMM::CServiceComm
{
public:
    explicit StubComm(COMM::RAWDATA_TYPE eType = COMM::RAWDATA_TYPE_SENTENCE,
                      COMM::SENSOR_DEVICE_T eSensor = COMM::SENSOR_DEVICE_DEFAULT)
        : CServiceComm(COMM::BuildConntSetting(eSensor, L"stub", COMM::PRIMARY_POS_DEV_AUTO, false), eType)
    {
        setCommType(COMM::COMM_TYPE_SERIAL);
        // Driven by calling onTxDataTimer() by hand.
        timerSetup(false);
    }

    COMM::SCommConntProfile getProfile() override
    {
        COMM::SCommConntProfile oProfile;
        oProfile.oSetting = getConntSetting();
        oProfile.eCommType = getCommType();
        return oProfile;
    }

    bool commTxPackageSender(COMM::STxPackage oPkg) override
    {
        lstSent.append(QByteArray(oPkg.cData, oPkg.iLen));
        lstSentAt.append(llNow);
        return bSendOk;
    }

    long long clockMs() const override { return llNow; }

    static COMM::STxPackage package(const QByteArray& oText, int iInterval = COMM::DEFAULT_TX_INTERVAL_MS,
                                    int iTimeout = 0, const char* pKeyword = "")
    {
        return CommTest::Package(oText, iInterval, iTimeout, pKeyword);
    }

    // Ticks at the given clock value.
    void tickAt(long long llMs)
    {
        llNow = llMs;
        onTxDataTimer();
    }

    long long llNow = 1000;
    bool bSendOk = true;
    QList<QByteArray> lstSent;
    QList<long long> lstSentAt;
};
