/*
 * Creates and closes a pseudo-terminal pair and maintains the symbolic link through which others
 * find its changing slave path. Opening replaces any earlier pair and either yields both
 * descriptors or leaves the object closed. The link helpers are independent of the class and work
 * on paths alone.
 */
#include "SimPty.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <termios.h>
#include <unistd.h>

namespace Sim {

namespace {
std::string ErrnoText(const char* pWhat) { return std::string(pWhat) + ": " + std::strerror(errno); }
} // namespace

CSimPty::~CSimPty() { close(); }

bool CSimPty::open(std::string* pstrError)
{
    close();
    // Close-on-exec: a child process holding a copy of either end would keep the pair
    // alive, and closing ours would no longer hang the port up.
    iMaster = posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
    if (iMaster < 0) {
        if (pstrError) *pstrError = ErrnoText("posix_openpt");
        return false;
    }
    char cName[128] = {};
    if (grantpt(iMaster) != 0 || unlockpt(iMaster) != 0 || ptsname_r(iMaster, cName, sizeof cName) != 0) {
        // The error text is built before close(), whose system calls could overwrite errno.
        if (pstrError) *pstrError = ErrnoText("grantpt/unlockpt/ptsname");
        close();
        return false;
    }
    strSlave = cName;
    iSlave = ::open(cName, O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (iSlave < 0) {
        if (pstrError) *pstrError = ErrnoText("open slave");
        close();
        return false;
    }
    termios oTio{};
    if (tcgetattr(iSlave, &oTio) == 0) {
        // Raw mode turns off echo, line buffering and CR/LF translation, so bytes pass unchanged
        // both ways.
        cfmakeraw(&oTio);
        cfsetispeed(&oTio, B38400);
        cfsetospeed(&oTio, B38400);
        tcsetattr(iSlave, TCSANOW, &oTio);
    }
    // A full pty buffer (nobody reading the port) must not stall the device.
    fcntl(iMaster, F_SETFL, fcntl(iMaster, F_GETFL) | O_NONBLOCK);
    return true;
}

// May be called repeatedly: the descriptors are reset to -1, so no number is closed twice.
void CSimPty::close()
{
    if (iMaster >= 0) ::close(iMaster);
    if (iSlave >= 0) ::close(iSlave);
    iMaster = iSlave = -1;
    strSlave.clear();
}

bool PointSymlink(const std::string& strLink, const std::string& strTarget, std::string* pstrError)
{
    // The new link is made beside the old one and renamed over it, so whoever follows strLink
    // finds the old or the new target, but no gap.
    const std::string strTemp = strLink + ".new";
    ::unlink(strTemp.c_str());
    if (::symlink(strTarget.c_str(), strTemp.c_str()) != 0 || ::rename(strTemp.c_str(), strLink.c_str()) != 0) {
        if (pstrError) *pstrError = ErrnoText("symlink");
        ::unlink(strTemp.c_str());
        return false;
    }
    return true;
}

void RemoveSymlink(const std::string& strLink)
{
    // lstat looks at the link itself, even a dangling one, and an ordinary file at that path is
    // left in place.
    struct stat oStat{};
    if (!strLink.empty() && ::lstat(strLink.c_str(), &oStat) == 0 && S_ISLNK(oStat.st_mode))
        ::unlink(strLink.c_str());
}

} // namespace Sim
