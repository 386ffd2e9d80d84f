#pragma once
// The Serial Data display's line cutting: the log messages of each comm type go through
// their own line cutter of the communication layer, so a line shown is the same line the
// receive road cut (a CR at the end of one message is held until the next shows whether an
// LF follows). GUI thread only.

#include <map>
#include <memory>

#include <QString>

#include "comm/LineCutter.h"

class CSerialLogLines
{
public:
    // The complete lines this message finishes for its comm type, each without its own
    // terminator and followed by one "\n"; empty when it finishes none. The text is taken
    // as Latin-1, as the log signals make it.
    QString completeLines(int iCommType, const QString& strMsg);
    // Forgets every unfinished line (Clear Log, disconnect).
    void reset();

private:
    std::map<int, std::unique_ptr<COMM::CLineCutter>> mapCutters;
};
