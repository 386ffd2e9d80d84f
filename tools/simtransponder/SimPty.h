#pragma once
// The transponder's end of a pseudo-terminal. The slave is put in raw mode and one slave
// descriptor stays open for the pty's life, so that nothing is echoed back before the
// configurator opens the port and its closing of the port does not hang the pair up.
#include <string>

namespace Sim {

class CSimPty {
public:
    CSimPty() = default;
    ~CSimPty();
    CSimPty(const CSimPty&) = delete;
    CSimPty& operator=(const CSimPty&) = delete;

    bool open(std::string* pstrError);
    // Closes the master and the kept slave: whoever holds the port sees it hang up.
    void close();

    bool isOpen() const { return iMaster >= 0; }
    int masterFd() const { return iMaster; }
    int slaveFd() const { return iSlave; }
    const std::string& slavePath() const { return strSlave; }

private:
    int iMaster = -1;
    int iSlave = -1;
    std::string strSlave;
};

// Points strLink at strTarget, replacing what was there in one step.
bool PointSymlink(const std::string& strLink, const std::string& strTarget, std::string* pstrError);
void RemoveSymlink(const std::string& strLink);

} // namespace Sim
