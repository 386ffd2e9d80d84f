/*
 * Feeds each log message to the cutter of its comm type, created on first use, and returns the
 * lines that are now complete; text without a line end stays in that cutter for a later call.
 */
#include "SerialLogLines.h"

#include <string>

#include <QByteArray>

QString CSerialLogLines::completeLines(int iCommType, const QString& strMsg)
{
    auto& poCutter = mapCutters[iCommType];
    if (!poCutter)
        poCutter = std::make_unique<COMM::CLineCutter>(COMM::CLineCutter::kDefaultMaxLine, "SerialDataDisplay");

    const QByteArray oBytes = strMsg.toLatin1();
    poCutter->append(oBytes.constData(), static_cast<size_t>(oBytes.size()));

    QString strLines;
    std::string strLine;
    while (poCutter->nextLine(&strLine)) {
        // A blank line is stripped to nothing but still adds its "\n", so it stays visible.
        while (!strLine.empty() && (strLine.back() == '\n' || strLine.back() == '\r'))
            strLine.pop_back();
        strLines += QString::fromLatin1(strLine.data(), static_cast<int>(strLine.size()));
        strLines += QLatin1Char('\n');
    }
    return strLines;
}

void CSerialLogLines::reset()
{
    mapCutters.clear();
}
