#pragma once

// Small builders and readers the transport tests share.

#include "comm/RawDataHandle.h"
#include "comm/ServiceComm.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <algorithm>
#include <cstring>
#include <string>

namespace CommTest {

// A transmit package holding the text (cut at the package size) with its pacing and reply wait.
inline COMM::STxPackage Package(const QByteArray& oText, int iInterval = COMM::DEFAULT_TX_INTERVAL_MS,
                                int iTimeout = 0, const char* pKeyword = "")
{
    COMM::STxPackage oPkg;
    const int iLen = std::min(oText.size(), COMM::TX_DATA_SIZE);
    memcpy(oPkg.cData, oText.constData(), static_cast<size_t>(iLen));
    oPkg.iLen = iLen;
    oPkg.iInterval = iInterval;
    oPkg.oResponse.iTimeout = iTimeout;
    strncpy(oPkg.oResponse.cKeyword, pKeyword, COMM::KEYWORD_SIZE - 1);
    return oPkg;
}

// Takes every line the receive queues hold.
inline QStringList DrainLines(CRawDataHandle* poHandle)
{
    QStringList lstLines;
    std::string strLine;
    while (poHandle->queueNextSentence(&strLine))
        lstLines << QString::fromStdString(strLine);
    return lstLines;
}

inline QStringList DrainLines(COMM::CServiceComm* poLink) { return DrainLines(poLink->getRawDataHandle()); }

} // namespace CommTest
