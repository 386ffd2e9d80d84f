/*
 * Builds AIS messages as bit sequences and turns them into finished sentences. An Encode function
 * appends fixed-width fields to a CSimAisBits in the order the message lays down, so the order of
 * the put calls is the wire format. AisSentences then armours the bits into six-bit characters,
 * cuts them into fragments and has FinishSentence complete each one. No state outlives a call, so
 * the caller supplies the channel and the sequence number.
 */
#include "SimAisEncoder.h"

#include "SimNmeaText.h"

#include <cmath>

namespace Sim {

namespace {
// With six bits to a character, one full fragment carries 360 bits.
constexpr size_t kFragmentChars = 60;

// Maps a character to its six-bit code: 'A' (65) becomes 1, '_' (95) becomes 31, and space to '?'
// (32 to 63) keep their value. Lower case is folded to upper case first, since the alphabet has
// none.
int SixBitOfChar(char c)
{
    unsigned char u = static_cast<unsigned char>(c);
    if (u >= 'a' && u <= 'z') u = static_cast<unsigned char>(u - 'a' + 'A');
    if (u >= 64 && u <= 95) return u - 64;
    if (u >= 32 && u <= 63) return u;
    return 0; // '@': anything the alphabet lacks
}

// Takes 0 to 63. The characters between 'W' and '`' are skipped: 39 gives 87 ('W') and 40 gives 96
// ('`').
char ArmourChar(int iValue)
{
    return static_cast<char>(iValue < 40 ? iValue + 48 : iValue + 56);
}

// Converts degrees to 1/10000 minute: 54.5 becomes 32,700,000. The markers 91 and 181 become
// 54,600,000 and 108,600,000, which still fit the signed 27 and 28 bits they are put into.
int32_t Minutes10k(double dDegrees) { return static_cast<int32_t>(std::lround(dDegrees * 600000.0)); }

// 12.0 knots becomes 120. From 102.2 up the result is 1023, the largest value ten bits hold, which
// also covers the default of 102.3. Speeds must not be negative.
uint32_t SogTenths(double dSog) { return dSog >= 102.2 ? 1023u : static_cast<uint32_t>(std::lround(dSog * 10.0)); }

uint32_t CogTenths(double dCog) { return dCog >= 360.0 ? 3600u : static_cast<uint32_t>(std::lround(dCog * 10.0)) % 3600u; }

// Appends the 93 bits that messages 1 and 18 have in common, longitude before latitude. Changing a
// width here shifts every later field in both messages.
void PutPositionBlock(CSimAisBits& oBits, const SSimAisPosition& oPos)
{
    oBits.putUnsigned(SogTenths(oPos.dSog), 10);
    oBits.putUnsigned(1, 1); // position accuracy: high
    oBits.putSigned(Minutes10k(oPos.dLon), 28);
    oBits.putSigned(Minutes10k(oPos.dLat), 27);
    oBits.putUnsigned(CogTenths(oPos.dCog), 12);
    oBits.putUnsigned(static_cast<uint32_t>(oPos.iHeading), 9);
    oBits.putUnsigned(static_cast<uint32_t>(oPos.iSecond), 6);
}
} // namespace

// Appends the low iBits bits, highest first. Higher bits are dropped without notice, so callers
// must keep values within the field width.
void CSimAisBits::putUnsigned(uint32_t uValue, int iBits)
{
    for (int i = iBits - 1; i >= 0; --i)
        vBits.push_back(((uValue >> i) & 1u) != 0);
}

void CSimAisBits::putSigned(int32_t iValue, int iBits)
{
    // The mask keeps the two's complement pattern of the low bits: -128 in 8 bits becomes 0x80. A
    // shift by 32 would be undefined, hence the separate case for full width.
    putUnsigned(static_cast<uint32_t>(iValue) & ((iBits >= 32) ? 0xFFFFFFFFu : ((1u << iBits) - 1u)), iBits);
}

void CSimAisBits::putText(const std::string& strText, int iChars)
{
    for (int i = 0; i < iChars; ++i)
        putUnsigned(static_cast<uint32_t>(i < static_cast<int>(strText.size()) ? SixBitOfChar(strText[i]) : 0), 6);
}

std::string CSimAisBits::armoured(int* piFillBits) const
{
    std::string strOut;
    // The outer modulo turns 6 into 0 when the bits already fill whole characters. The 424 bits of
    // message 5 leave 4 over, so 2 fill bits are added and 71 characters result.
    const int iFill = (6 - size() % 6) % 6;
    for (int i = 0; i < size() + iFill; i += 6) {
        int iValue = 0;
        // Positions past the end count as zero, which supplies the fill bits without changing
        // vBits.
        for (int k = 0; k < 6; ++k)
            iValue = (iValue << 1) | ((i + k < size() && vBits[i + k]) ? 1 : 0);
        strOut += ArmourChar(iValue);
    }
    if (piFillBits) *piFillBits = iFill;
    return strOut;
}

// The fields add up to 168 bits, exactly 28 characters, so the message needs no fill bits and fits
// one sentence.
CSimAisBits EncodeMsg1(const SSimAisPosition& oPos)
{
    CSimAisBits oBits;
    oBits.putUnsigned(1, 6);
    oBits.putUnsigned(0, 2);
    oBits.putUnsigned(oPos.uMmsi, 30);
    oBits.putUnsigned(static_cast<uint32_t>(oPos.iNavStatus), 4);
    oBits.putSigned(-128, 8); // rate of turn not available
    PutPositionBlock(oBits, oPos);
    oBits.putUnsigned(0, 2);  // manoeuvre
    oBits.putUnsigned(0, 3);  // spare
    oBits.putUnsigned(0, 1);  // RAIM
    oBits.putUnsigned(0, 19); // radio status
    return oBits;
}

// Also 168 bits. Navigational status and rate of turn have no field here, so iNavStatus is
// ignored.
CSimAisBits EncodeMsg18(const SSimAisPosition& oPos)
{
    CSimAisBits oBits;
    oBits.putUnsigned(18, 6);
    oBits.putUnsigned(0, 2);
    oBits.putUnsigned(oPos.uMmsi, 30);
    oBits.putUnsigned(0, 8); // regional
    PutPositionBlock(oBits, oPos);
    oBits.putUnsigned(0, 2); // regional
    oBits.putUnsigned(1, 1); // carrier-sense unit
    oBits.putUnsigned(0, 1); // display
    oBits.putUnsigned(1, 1); // DSC
    oBits.putUnsigned(1, 1); // whole band
    oBits.putUnsigned(1, 1); // message 22
    oBits.putUnsigned(0, 1); // autonomous mode
    oBits.putUnsigned(0, 1); // RAIM
    oBits.putUnsigned(0x60006, 20); // carrier-sense radio status
    return oBits;
}

// The fields add up to 424 bits, or 71 characters, which AisSentences splits into 60 and 11.
CSimAisBits EncodeMsg5(const SSimAisStatic& oStatic)
{
    CSimAisBits oBits;
    oBits.putUnsigned(5, 6);
    oBits.putUnsigned(0, 2);
    oBits.putUnsigned(oStatic.uMmsi, 30);
    oBits.putUnsigned(0, 2);  // AIS version
    oBits.putUnsigned(0, 30); // IMO number
    oBits.putText(oStatic.strCallSign, 7);
    oBits.putText(oStatic.strName, 20);
    oBits.putUnsigned(static_cast<uint32_t>(oStatic.iShipType), 8);
    oBits.putUnsigned(static_cast<uint32_t>(oStatic.iDimA), 9);
    oBits.putUnsigned(static_cast<uint32_t>(oStatic.iDimB), 9);
    oBits.putUnsigned(static_cast<uint32_t>(oStatic.iDimC), 6);
    oBits.putUnsigned(static_cast<uint32_t>(oStatic.iDimD), 6);
    oBits.putUnsigned(1, 4);  // GPS
    oBits.putUnsigned(6, 4);  // ETA month
    oBits.putUnsigned(15, 5); // ETA day
    oBits.putUnsigned(14, 5); // ETA hour
    oBits.putUnsigned(30, 6); // ETA minute
    // Draught goes out in tenths of a metre in eight bits: 6.4 becomes 64, and 25.5 is the most
    // that fits.
    oBits.putUnsigned(static_cast<uint32_t>(std::lround(oStatic.dDraught * 10.0)), 8);
    oBits.putText(oStatic.strDestination, 20);
    oBits.putUnsigned(0, 1); // DTE ready
    oBits.putUnsigned(0, 1); // spare
    return oBits;
}

// Carries only the MMSI and the name; type, call sign and dimensions travel in part B. A receiver
// joins the two by MMSI.
CSimAisBits EncodeMsg24A(const SSimAisStatic& oStatic)
{
    CSimAisBits oBits;
    oBits.putUnsigned(24, 6);
    oBits.putUnsigned(0, 2);
    oBits.putUnsigned(oStatic.uMmsi, 30);
    oBits.putUnsigned(0, 2); // part A
    oBits.putText(oStatic.strName, 20);
    oBits.putUnsigned(0, 8); // spare up to a whole slot of six-bit characters
    return oBits;
}

CSimAisBits EncodeMsg24B(const SSimAisStatic& oStatic)
{
    CSimAisBits oBits;
    oBits.putUnsigned(24, 6);
    oBits.putUnsigned(0, 2);
    oBits.putUnsigned(oStatic.uMmsi, 30);
    oBits.putUnsigned(1, 2); // part B
    oBits.putUnsigned(static_cast<uint32_t>(oStatic.iShipType), 8);
    oBits.putText("SIM", 3);  // vendor
    oBits.putUnsigned(1, 4);  // unit model
    oBits.putUnsigned(4242, 20); // serial number
    oBits.putText(oStatic.strCallSign, 7);
    oBits.putUnsigned(static_cast<uint32_t>(oStatic.iDimA), 9);
    oBits.putUnsigned(static_cast<uint32_t>(oStatic.iDimB), 9);
    oBits.putUnsigned(static_cast<uint32_t>(oStatic.iDimC), 6);
    oBits.putUnsigned(static_cast<uint32_t>(oStatic.iDimD), 6);
    oBits.putUnsigned(1, 4); // GPS
    oBits.putUnsigned(0, 2); // spare
    return oBits;
}

std::vector<std::string> AisSentences(const CSimAisBits& oBits, bool bOwn, char cChannel, int iSeqId)
{
    int iFill = 0;
    const std::string strPayload = oBits.armoured(&iFill);
    // Division rounded up: 60 characters give 1 fragment, 61 give 2. An empty payload still yields
    // one sentence.
    const size_t uTotal = strPayload.empty() ? 1 : (strPayload.size() + kFragmentChars - 1) / kFragmentChars;
    std::vector<std::string> vOut;
    for (size_t i = 0; i < uTotal; ++i) {
        const bool bLast = i + 1 == uTotal;
        std::string strBody = bOwn ? "!AIVDO," : "!AIVDM,";
        strBody += std::to_string(uTotal) + "," + std::to_string(i + 1) + ",";
        // The sequence number ties fragments together, so a single sentence leaves the field
        // empty. The modulo keeps it to one digit.
        if (uTotal > 1) strBody += std::to_string(iSeqId % 10);
        strBody += ",";
        strBody += cChannel;
        strBody += "," + strPayload.substr(i * kFragmentChars, kFragmentChars) + ",";
        // Only the last fragment can hold a partly filled character; the others end on a character
        // boundary and report 0.
        strBody += std::to_string(bLast ? iFill : 0);
        vOut.push_back(FinishSentence(strBody));
    }
    return vOut;
}

} // namespace Sim
