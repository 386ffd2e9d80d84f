#pragma once

// Helpers of the sensor tests: sentences go through the sentence library's Parser under its
// lock, as the device layer feeds them.

#include <cstring>
#include <memory>
#include <mutex>
#include <string>

#include "sentence/GlobalRecords.h"
#include "sentence/I62Records.h"
#include "sentence/LibraryLock.h"
#include "sentence/LibraryReset.h"
#include "sentence/SentenceDispatch.h"

namespace SensorTest {

// The library's sentence type of a GPS-group formatter (1 GGA ... 9 DTM), 0 for others.
inline int gpsSentenceType(const char* pcLine)
{
    static const char* const FORMATTERS[] = {"GGA", "GLL", "GBS", "GSA", "GSV", "RMC", "VTG", "ZDA", "DTM"};
    const char* pcFmt = pcLine + 3;
    for (int i = 0; i < 9; ++i) {
        if (strncmp(pcFmt, FORMATTERS[i], 3) == 0)
            return i + 1;
    }
    return 0;
}

// Parses one line (without CR LF) under the library lock; returns the parse result.
inline int parseLine(const std::string& strLine)
{
    static std::unique_ptr<I61162_Data_Structure> record(new I61162_Data_Structure());
    std::string strText = strLine + "\r\n";
    char szBuf[256] = {};
    strncpy(szBuf, strText.c_str(), sizeof(szBuf) - 4);
    memset(record.get(), 0, sizeof(I61162_Data_Structure));
    return Parser(szBuf, record.get());
}

inline void resetLibrary()
{
    std::lock_guard<std::mutex> lock(I62_LibraryLock());
    I62_ResetLibrary();
}

} // namespace SensorTest
