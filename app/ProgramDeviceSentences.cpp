/*
 * Builds device sentences in stages: the pair functions choose item numbers and values from a
 * configuration record, the body functions lay out the comma-separated fields, and withCheckSum()
 * finishes the text. Ship's name and call sign pass through escapedText() first, since a raw comma
 * or asterisk in them would be read as sentence structure. Nothing is kept between calls, so the
 * functions can be used in any order and on separate data at once.
 */
#include "ProgramDeviceSentences.h"

#include <cstdio>
#include <cstring>

#include "sentence/FieldReaders.h"

namespace ProgramDevice {

namespace {

bool isReserved(unsigned char c)
{
    switch (c) {
    case '!': case '$': case '*': case ',': case '\\': case '^': case '~': case '\r': case '\n':
        return true;
    default:
        return false;
    }
}

// ",%d" or "," for an empty value.
void appendValue(std::string& strOut, int iValue)
{
    strOut += ',';
    if (iValue != kNoValue)
        strOut += std::to_string(iValue);
}

// Entry i of one array belongs to entry i of the other, and pdbgBody() writes the pairs in this
// same order.
DBG_CMD_PARAM pairsOf(const int (&aItems)[4], const int (&aValues)[4])
{
    DBG_CMD_PARAM oPairs;
    for (int i = 0; i < 4; ++i) {
        oPairs.aPair[i].iItem = aItems[i];
        oPairs.aPair[i].iValue = aValues[i];
    }
    return oPairs;
}

int rateCode(int iBaud)
{
    // Any negative code is folded into kNoValue, the one value that appendValue() leaves out.
    const int iCode = CSensorConfig::codeOfRate(iBaud);
    return iCode < 0 ? kNoValue : iCode;
}

} // namespace

void recomposeSentForReservedChar(char* dst, const char* src)
{
    static const char kHex[] = "0123456789ABCDEF";
    for (; *src; ++src) {
        // As plain char, a byte above 0x7F could be negative and c >> 4 would index before kHex. A
        // comma, 0x2C, becomes "^2C".
        const auto c = static_cast<unsigned char>(*src);
        if (isReserved(c)) {
            *dst++ = '^';
            *dst++ = kHex[c >> 4];
            *dst++ = kHex[c & 0x0F];
        } else {
            *dst++ = static_cast<char>(c);
        }
    }
    *dst = '\0';
}

std::string escapedText(const char* src)
{
    // Sized for the worst case, every character tripled, plus the terminator, then cut back to
    // what was written: "A,B" reserves 10 bytes and ends as the 5 of "A^2CB".
    std::string strOut(std::strlen(src) * 3 + 1, '\0');
    recomposeSentForReservedChar(&strOut[0], src);
    strOut.resize(std::strlen(strOut.c_str()));
    return strOut;
}

DBG_CMD_PARAM gpsDscPairs(const CSensorConfig& oConfig)
{
    const int iDsc = oConfig.cDscMonitor[0] == '1' ? 1 : 0;
    const int iInterval = oConfig.iGpsReportInterval;
    const bool bOffered = iInterval >= 0 && iInterval <= kGpsIntervalMax;
    const int iMode = oConfig.iGpsNav5DynModel;
    const int aItems[4] = {PDBG_ITEM_DSC_MONITOR, PDBG_ITEM_GPS_REPORT_OFF, PDBG_ITEM_GPS_REPORT_INTERVAL,
                           PDBG_ITEM_GPS_MODE};
    // Interval 0 gives off = 1 and interval 0; interval 5 gives off = 0 and interval 5; 11 or -1
    // leaves both empty.
    const int aValues[4] = {iDsc, bOffered ? (iInterval == 0 ? 1 : 0) : kNoValue, bOffered ? iInterval : kNoValue,
                            (iMode == 4 || iMode == 5) ? iMode : kNoValue};
    return pairsOf(aItems, aValues);
}

DBG_CMD_PARAM ratePairs(const CSensorConfig& oConfig)
{
    const int aItems[4] = {PDBG_ITEM_NMEA1_OUT, PDBG_ITEM_NMEA1_IN, PDBG_ITEM_NMEA2_OUT, PDBG_ITEM_NMEA2_IN};
    const int aValues[4] = {rateCode(oConfig.iNmea1OutBaud), rateCode(oConfig.iNmea1InBaud),
                            rateCode(oConfig.iNmea2OutBaud), rateCode(oConfig.iNmea2InBaud)};
    return pairsOf(aItems, aValues);
}

std::string pdbgBody(const DBG_CMD_PARAM& oPairs)
{
    std::string strBody = "$PDBG";
    for (const auto& oPair : oPairs.aPair) {
        // An empty value still gets its comma, so later pairs keep their field positions: 42
        // without a value is written ",42,".
        strBody += ',' + std::to_string(oPair.iItem);
        appendValue(strBody, oPair.iValue);
    }
    return strBody + ',';
}

std::string ecssdBody(const char* pCallSign, const char* pShipName, int iDimA, int iDimB, int iDimC, int iDimD)
{
    return "$ECSSD," + escapedText(pCallSign) + ',' + escapedText(pShipName) + ',' + std::to_string(iDimA) + ','
           + std::to_string(iDimB) + ',' + std::to_string(iDimC) + ',' + std::to_string(iDimD) + ",,";
}

std::string pmidBody(int iMmsi)
{
    return "$PMID," + std::to_string(iMmsi) + ',';
}

std::string ecvsdBody(int iShipType)
{
    return "$ECVSD," + std::to_string(iShipType) + ",,,,,,,,";
}

std::string pzekBody(bool bCommand, CFG_CONTENT eItem, CFG_DEVICE_MODEL eField, int iValue)
{
    std::string strBody = bCommand ? "$PZEK,C,CFG," : "$PZEK,Q,CFG,";
    strBody += std::to_string(static_cast<int>(eItem)) + ',';
    // Without a field iValue is ignored, and the two commas stand in for field and value, so both
    // forms have the same number of fields.
    if (eField == CFG_DEVICE_MODEL_NONE)
        return strBody + ",,";
    return strBody + std::to_string(static_cast<int>(eField)) + ',' + std::to_string(iValue) + ',';
}

std::string ptstBody(unsigned short usValue)
{
    return "$PTST,,,,," + std::to_string(usValue);
}

// The longest body accepted is 250 characters, which with the 6 added fills the buffer exactly. An
// empty result means either that the body was too long or that the checksum could not be composed.
std::string withCheckSum(const std::string& strBody)
{
    // "*hh" CR LF and the terminator.
    if (strBody.size() + 6 > static_cast<size_t>(kSentenceBuffer))
        return std::string();
    char cBuffer[kSentenceBuffer];
    // The terminator is copied too, because the checksum is appended in place to a C string and
    // the rest of the buffer is uninitialised.
    std::memcpy(cBuffer, strBody.c_str(), strBody.size() + 1);
    if (!I62_Compose_CheckSum(cBuffer))
        return std::string();
    return cBuffer;
}

} // namespace ProgramDevice
