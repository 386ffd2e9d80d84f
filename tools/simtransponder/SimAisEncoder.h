#pragma once
// The transponder's own AIS message encoder: bit packing, six-bit text, armouring and
// the split into VDM/VDO fragments. Kept apart from the configurator's codec on purpose,
// so that the two can check each other.
#include <cstdint>
#include <string>
#include <vector>

namespace Sim {

class CSimAisBits {
public:
    void putUnsigned(uint32_t uValue, int iBits);
    void putSigned(int32_t iValue, int iBits);
    // Six-bit text, padded with '@' (or cut) to iChars characters.
    void putText(const std::string& strText, int iChars);
    int size() const { return static_cast<int>(vBits.size()); }
    // Armoured payload and the number of fill bits that complete its last character.
    std::string armoured(int* piFillBits) const;

private:
    std::vector<bool> vBits;
};

struct SSimAisPosition {
    uint32_t uMmsi = 0;
    int iNavStatus = 0;     // message 1 only
    double dLat = 91.0;     // degrees, 91 = not available
    double dLon = 181.0;    // degrees, 181 = not available
    double dSog = 102.3;    // knots
    double dCog = 360.0;    // degrees
    int iHeading = 511;     // degrees, 511 = not available
    int iSecond = 60;       // UTC second of the report, 60 = not available
};

struct SSimAisStatic {
    uint32_t uMmsi = 0;
    std::string strCallSign;
    std::string strName;
    int iShipType = 0;
    int iDimA = 0, iDimB = 0, iDimC = 0, iDimD = 0;
    std::string strDestination;
    double dDraught = 0.0;
};

CSimAisBits EncodeMsg1(const SSimAisPosition& oPos);
CSimAisBits EncodeMsg18(const SSimAisPosition& oPos);
CSimAisBits EncodeMsg5(const SSimAisStatic& oStatic);
CSimAisBits EncodeMsg24A(const SSimAisStatic& oStatic);
CSimAisBits EncodeMsg24B(const SSimAisStatic& oStatic);

// Complete sentences ("!AIVDM,..*HH\r\n" or "!AIVDO"), one per fragment. A payload of more
// than 60 characters is split; the fragments share iSeqId (0..9).
std::vector<std::string> AisSentences(const CSimAisBits& oBits, bool bOwn, char cChannel, int iSeqId);

} // namespace Sim
