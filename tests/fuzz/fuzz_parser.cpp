// libFuzzer target over the sentence library's Parser, fed the way the device's receive path
// feeds it: the input is cut at LF into lines, each line that starts with '$' or '!' is given
// its CR LF and, when it is then at most 199 characters long, parsed from a heap buffer of
// exactly its size plus the three bytes of checksum headroom (so the sanitizer sees any write
// past it). Before each line the station table is prepared as the sentence handler does; the
// library is reset for every input and its clock advances 40 ms per line, so a run depends on
// the input alone. Several lines per input exercise the multi-sentence assembly. Each line is
// also given to the read-only checksum check that the device uses on its replies.

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <mutex>

#include "sentence/AisMailboxes.h"
#include "sentence/CpaTcpa.h"
#include "sentence/FieldReaders.h"
#include "sentence/GlobalRecords.h"
#include "sentence/I62Records.h"
#include "sentence/LibraryClock.h"
#include "sentence/LibraryLock.h"
#include "sentence/LibraryReset.h"
#include "sentence/OwnShipSensor.h"
#include "sentence/SentenceDispatch.h"
#include "sentence/StationTable.h"

namespace {

constexpr size_t kMaxParsedLine = 199;  // line ending included
constexpr size_t kHeadroom = 3;         // Parser may append "*FF"
constexpr size_t kPackageChars = 200;   // the sentence handler's copy of a line

uint64_t gMilliseconds = 0;
uint64_t fuzzClock() { return gMilliseconds; }

// The line ending in CR LF, as the receive path recomposes it: a line cut at its LF keeps a
// CR LF it has, a lone LF becomes CR LF, and a line without LF (the input's tail) gets one.
size_t withCrLf(const uint8_t* text, size_t length, char* out)
{
    memcpy(out, text, length);
    const bool crLf = length >= 2 && out[length - 2] == '\r' && out[length - 1] == '\n';
    if (!crLf) {
        if (out[length - 1] == '\n')
            out[length - 1] = '\r';
        else if (out[length - 1] != '\r')
            out[length++] = '\r';
        out[length++] = '\n';
    }
    out[length] = 0;
    return length;
}

// What the sentence handler does after a message that the codec cannot decode.
void resetCodecs()
{
    AisMessageInitial();
    AisBinMsgCodecInitial();
    MsgCodecInitial();
    ShipInitial();
    CpaInitial();
}

// The device checks its configuration replies (any line of the package's 200 characters)
// without letting the library touch them: an exact-size buffer, read only.
void checkReply(const uint8_t* text, size_t length)
{
    if (length > kPackageChars)
        return;
    std::unique_ptr<char[]> reply(new char[length + 1]);
    memcpy(reply.get(), text, length);
    reply[length] = 0;
    std::lock_guard<std::mutex> lock(I62_LibraryLock());
    I62_Check_CheckSum(reply.get());
}

void parseLine(const uint8_t* text, size_t length, uint64_t* lastSecond)
{
    if (length == 0 || (text[0] != '$' && text[0] != '!') || length > kMaxParsedLine)
        return;
    char line[kMaxParsedLine + 3];
    const size_t lineLength = withCrLf(text, length, line);
    if (lineLength > kMaxParsedLine)
        return;
    std::unique_ptr<char[]> buffer(new char[lineLength + 1 + kHeadroom]);
    memcpy(buffer.get(), line, lineLength + 1);

    std::lock_guard<std::mutex> lock(I62_LibraryLock());
    NoStation = 1;
    ShipData[0] = ShipData[2];
    ShipData[1] = ShipData[3];
    gMilliseconds += 40;
    T1msTimerEvent();
    I61162_Data_Structure sentence;
    const int result = Parser(buffer.get(), &sentence);
    if (result == I62_PARSE_AIS_DECODE_ERROR)
        resetCodecs();
    // The first line of each new second runs the own-ship upkeep when it parsed.
    const uint64_t second = gMilliseconds / 1000;
    if (second > *lastSecond) {
        *lastSecond = second;
        if (result == I62_PARSE_OK)
            UpdataShipSensorData();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    {
        std::lock_guard<std::mutex> lock(I62_LibraryLock());
        I62_ResetLibrary();
        I62_SetMillisecondSource(&fuzzClock);
        gMilliseconds = 0;
    }
    uint64_t lastSecond = 0;
    size_t start = 0;
    while (start < size) {
        const void* lf = memchr(data + start, '\n', size - start);
        const size_t end = lf ? static_cast<size_t>(static_cast<const uint8_t*>(lf) - data) + 1 : size;
        checkReply(data + start, end - start);
        parseLine(data + start, end - start, &lastSecond);
        start = end;
    }
    return 0;
}
