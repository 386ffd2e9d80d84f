/*
 * Talks to a pseudo-terminal through one non-blocking descriptor, with every wait bounded by a
 * steady-clock deadline. The chunk readers keep each read() apart and timestamp it, while the line
 * readers pass those chunks through cutLines, whose unfinished tail survives in strPartial until
 * the next call. open() must succeed before anything is exchanged: with iFd at -1 nothing is sent
 * and the readers return empty results.
 */
#include "SimPortClient.h"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <poll.h>
#include <termios.h>
#include <unistd.h>

std::string WithChecksum(const std::string& strBody)
{
    unsigned char uSum = 0;
    // Starts at 1 because the checksum leaves out the leading '$' or '!'.
    for (size_t i = 1; i < strBody.size(); ++i) uSum ^= static_cast<unsigned char>(strBody[i]);
    char cTail[8];
    std::snprintf(cTail, sizeof cTail, "*%02X\r\n", uSum);
    return strBody + cTail;
}

bool CSimPortClient::open(const std::string& strPath)
{
    // Closing first lets the same client be reopened without leaking a descriptor or carrying over
    // half a line from the previous port.
    close();
    iFd = ::open(strPath.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK);
    if (iFd < 0) return false;
    termios oTio{};
    tcgetattr(iFd, &oTio);
    // Raw mode stops the terminal layer from echoing, turning CR into LF or holding bytes back
    // until a line is complete; the exact bytes depend on it.
    cfmakeraw(&oTio);
    tcsetattr(iFd, TCSANOW, &oTio);
    return true;
}

void CSimPortClient::close()
{
    if (iFd >= 0) ::close(iFd);
    iFd = -1;
    strPartial.clear();
}

void CSimPortClient::send(const std::string& strText)
{
    // The port is non-blocking: a text larger than the pty's buffer goes out as the
    // transponder reads it.
    size_t uDone = 0;
    const auto tEnd = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (iFd >= 0 && uDone < strText.size() && std::chrono::steady_clock::now() < tEnd) {
        const ssize_t iWritten = ::write(iFd, strText.data() + uDone, strText.size() - uDone);
        if (iWritten > 0) {
            uDone += static_cast<size_t>(iWritten);
        } else if (iWritten < 0 && (errno == EAGAIN || errno == EINTR)) {
            // Waits in 50 ms slices so the ten-second limit is looked at again even if the port
            // never becomes writable.
            pollfd oPoll{iFd, POLLOUT, 0};
            ::poll(&oPoll, 1, 50);
        } else {
            std::perror("write");
            return;
        }
    }
}

void CSimPortClient::sendSentence(const std::string& strBody) { send(WithChecksum(strBody)); }

// With both limits equal the idle limit cannot end the read before the deadline, so this listens
// for the whole iMs unless the port hangs up.
std::vector<SReadChunk> CSimPortClient::readChunks(int iMs) { return readChunksUntilIdle(iMs, iMs); }

std::vector<SReadChunk> CSimPortClient::readChunksUntilIdle(int iMaxMs, int iIdleMs)
{
    std::vector<SReadChunk> vOut;
    const auto tEnd = std::chrono::steady_clock::now() + std::chrono::milliseconds(iMaxMs);
    while (iFd >= 0) {
        const auto tNow = std::chrono::steady_clock::now();
        if (tNow >= tEnd) break;
        if (!vOut.empty() && tNow - vOut.back().tWhen >= std::chrono::milliseconds(iIdleMs)) break;
        pollfd oPoll{iFd, POLLIN, 0};
        // The cast rounds down, so the extra millisecond keeps a remainder of 0.4 ms from becoming
        // a zero wait and a busy loop.
        const int iWait = static_cast<int>(std::chrono::duration_cast<std::chrono::milliseconds>(tEnd - tNow).count()) + 1;
        if (::poll(&oPoll, 1, iWait) <= 0) continue;
        char cBuf[4096];
        const ssize_t iRead = ::read(iFd, cBuf, sizeof cBuf);
        if (iRead > 0) vOut.push_back({std::chrono::steady_clock::now(), std::string(cBuf, static_cast<size_t>(iRead))});
        else if (iRead == 0 || (oPoll.revents & (POLLHUP | POLLERR))) break;
    }
    return vOut;
}

std::vector<std::string> CSimPortClient::cutLines(const std::string& strData)
{
    std::vector<std::string> vLines;
    // From 'ab', LF, 'cd' the first line is returned and 'cd' stays behind for the next call.
    strPartial += strData;
    size_t uEnd;
    while ((uEnd = strPartial.find('\n')) != std::string::npos) {
        vLines.push_back(strPartial.substr(0, uEnd + 1));
        strPartial.erase(0, uEnd + 1);
    }
    return vLines;
}

std::vector<SReadChunk> CSimPortClient::readBytes(size_t uBytes, int iMaxMs)
{
    std::vector<SReadChunk> vOut;
    size_t uGot = 0;
    const auto tEnd = std::chrono::steady_clock::now() + std::chrono::milliseconds(iMaxMs);
    while (iFd >= 0 && uGot < uBytes) {
        const auto tNow = std::chrono::steady_clock::now();
        if (tNow >= tEnd) break;
        pollfd oPoll{iFd, POLLIN, 0};
        const int iWait = static_cast<int>(std::chrono::duration_cast<std::chrono::milliseconds>(tEnd - tNow).count()) + 1;
        if (::poll(&oPoll, 1, iWait) <= 0) continue;
        char cBuf[4096];
        const ssize_t iRead = ::read(iFd, cBuf, sizeof cBuf);
        if (iRead > 0) {
            vOut.push_back({std::chrono::steady_clock::now(), std::string(cBuf, static_cast<size_t>(iRead))});
            // A read may bring more than is still missing, so the result can exceed uBytes.
            uGot += static_cast<size_t>(iRead);
        } else if (iRead == 0 || (oPoll.revents & (POLLHUP | POLLERR))) {
            break;
        }
    }
    return vOut;
}

std::vector<std::string> CSimPortClient::readLines(int iMs)
{
    std::vector<std::string> vLines;
    for (const SReadChunk& o : readChunks(iMs))
        for (const std::string& strLine : cutLines(o.strData)) vLines.push_back(strLine);
    return vLines;
}

std::vector<std::string> CSimPortClient::readUntil(const std::string& strText, int iMs)
{
    std::vector<std::string> vLines;
    const auto tEnd = std::chrono::steady_clock::now() + std::chrono::milliseconds(iMs);
    while (std::chrono::steady_clock::now() < tEnd) {
        for (const std::string& strLine : readLines(50)) {
            vLines.push_back(strLine);
            // The list ends at the matching line, which lets callers look at back() for it.
            if (strLine.find(strText) != std::string::npos) return vLines;
        }
    }
    return vLines;
}

bool CSimPortClient::waitForHangUp(int iMs)
{
    const auto tEnd = std::chrono::steady_clock::now() + std::chrono::milliseconds(iMs);
    while (iFd >= 0 && std::chrono::steady_clock::now() < tEnd) {
        pollfd oPoll{iFd, POLLIN, 0};
        if (::poll(&oPoll, 1, 50) <= 0) continue;
        if (oPoll.revents & (POLLHUP | POLLERR)) return true;
        char cBuf[4096];
        // Pending bytes are read only to get past them and are thrown away.
        const ssize_t iRead = ::read(iFd, cBuf, sizeof cBuf);
        if (iRead == 0 || (iRead < 0 && errno != EAGAIN && errno != EINTR)) return true;
    }
    return false;
}
