#pragma once
// A link without a device: chunks are fed through the transport base's receive path,
// and what the transmit tick would send is captured instead of written.

#include "comm/ServiceComm.h"

#include <QByteArray>
#include <QList>

class CTestLink : public COMM::CServiceComm
{
public:
    explicit CTestLink(COMM::PRIMARY_POS_DEV ePos = COMM::PRIMARY_POS_DEV_AUTO,
                       COMM::COMM_TYPE eType = COMM::COMM_TYPE_SERIAL)
        : COMM::CServiceComm(COMM::BuildConntSetting(COMM::SENSOR_DEVICE_DEFAULT, L"TestLink", ePos, true),
                             COMM::RAWDATA_TYPE_SENTENCE)
    {
        setCommType(eType);
        setEnable(true);
    }

    COMM::SCommConntProfile getProfile() override { return COMM::SCommConntProfile(); }
    bool commTxPackageSender(COMM::STxPackage oPkg) override
    {
        lstSent << QByteArray(oPkg.cData, oPkg.iLen);
        return true;
    }

    void feed(const QByteArray& oChunk) { rxPackageProc(oChunk, false); }

    // The packages queued so far, oldest first, without sending them.
    QList<COMM::STxPackage> queued()
    {
        std::deque<COMM::STxPackage> q;
        swapTxPackages(&q);
        QList<COMM::STxPackage> lst;
        for (const COMM::STxPackage& o : q)
            lst << o;
        std::deque<COMM::STxPackage> qBack(q);
        swapTxPackages(&qBack);
        return lst;
    }

    QList<QByteArray> lstSent;
};
