#pragma once
// The configurator's side of the simulated transponder's pty, in plain POSIX I/O, for
// tests that look at exact bytes and at how they were split into writes.
#include <chrono>
#include <string>
#include <vector>

struct SReadChunk {
    std::chrono::steady_clock::time_point tWhen;
    std::string strData;
};

class CSimPortClient {
public:
    ~CSimPortClient() { close(); }
    bool open(const std::string& strPath);
    void close();
    bool isOpen() const { return iFd >= 0; }

    void send(const std::string& strText);
    // "<body>*HH\r\n".
    void sendSentence(const std::string& strBody);

    // Everything that arrives within iMs, one entry per read.
    std::vector<SReadChunk> readChunks(int iMs);
    // Same, but done once iIdleMs pass without data after the first chunk.
    std::vector<SReadChunk> readChunksUntilIdle(int iMaxMs, int iIdleMs);
    // Reads until uBytes arrived or iMaxMs passed, one entry per read.
    std::vector<SReadChunk> readBytes(size_t uBytes, int iMaxMs);
    // Lines (with their CR LF) that arrive within iMs; a partial line waits for the next call.
    std::vector<std::string> readLines(int iMs);
    // Reads until a line containing strText arrived or iMs passed; all lines read so far.
    std::vector<std::string> readUntil(const std::string& strText, int iMs);
    // True once the other end hung up (end of file or an error on read) within iMs.
    bool waitForHangUp(int iMs);
    // Drops what is waiting.
    void drain(int iMs = 100) { readChunks(iMs); strPartial.clear(); }

private:
    std::vector<std::string> cutLines(const std::string& strData);

    int iFd = -1;
    std::string strPartial;
};

std::string WithChecksum(const std::string& strBody);
