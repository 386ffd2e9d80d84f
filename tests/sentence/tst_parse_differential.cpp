// The parser against the results it gave before its fast roads were built: a large mixed
// corpus (the benchmark corpus), every line also cut and merged, and single-part sentences
// arriving between the parts of numbered and unnumbered two-part messages. After each line
// the result code, the sentence record, the caller's line and every library record a line
// can change are folded into a digest; the digests of each run of 64 inputs are compared
// with stored ones (data/parse_differential.txt).
//
// PARSE_DIFFERENTIAL_WRITE=<file> writes the digests instead of comparing them (run it on the
// revision whose results are the reference); PARSE_DIFFERENTIAL_LINES=1 prints one digest per
// input, to find the line that differs.
#include <QtTest>

#include "bench/ParserCorpus.h"
#include "sentence/AisMailboxes.h"
#include "sentence/EncapRecords.h"
#include "sentence/FieldReaders.h"
#include "sentence/GlobalRecords.h"
#include "sentence/I62Records.h"
#include "sentence/LibraryClock.h"
#include "sentence/LibraryReset.h"
#include "sentence/SentenceDispatch.h"
#include "sentence/SentenceRecords.h"

#include <cstdio>
#include <cstring>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr int kChunk = 64;

uint64_t gNowMs = 0;
uint64_t testClock() { return gNowMs; }

struct Digest {
    uint64_t value = 1469598103934665603ull;
    void add(const void* data, size_t size)
    {
        const auto* p = static_cast<const unsigned char*>(data);
        for (size_t i = 0; i < size; ++i) {
            value ^= p[i];
            value *= 1099511628211ull;
        }
    }
    template <typename T>
    void add(const T& record) { add(&record, sizeof(record)); }
};

// A station entry without the wall-clock stamp of its creation.
void addStation(Digest& d, int index)
{
    if (index < 0 || index >= I62_MAX_STATIONS)
        return;
    GENERIC_SHIP_DATA entry = ShipData[index];
    entry.createdTime = 0;
    d.add(entry);
}

// Everything one line can change, but the slots of the assembly store, whose contents are
// the store's own business (their effect shows in the results of the sentences after).
uint64_t digestOf(int result, const I61162_Data_Structure& sentence, const char* line, size_t room)
{
    Digest d;
    d.add(result);
    d.add(sentence);
    d.add(line, strnlen(line, room));
    d.add(Un_RxMsg);
    d.add(RxEncapTuple);
    d.add(RxAisRawMsgTuple);
    d.add(RxAisShipId);
    d.add(RxAisMsgId);
    d.add(RxBinMsgAppId);
    d.add(NoStation);
    addStation(d, 0);
    addStation(d, RxAisShipId);
    d.add(GpsData);
    d.add(EXTGnssData);
    d.add(OwnShipSpData);
    d.add(SensorData);
    d.add(SysUtcDate);
    d.add(SysUtcTime);
    d.add(bSysUtcAvail);
    d.add(EXTAISData);
    d.add(EXTPriData);
    d.add(EXTRadarData);
    d.add(I62QueryData);
    d.add(RxSafetyAddressedMsg);
    d.add(RxSafetyBroadcastMsg);
    d.add(RxBinaryBroadcastMsg);
    d.add(EncapSentenNext);
    d.add(EncapSentenCount);
    const bool tokenCursorCleared = StrTokenPtr == nullptr;
    d.add(tokenCursorCleared);
    return d.value;
}

template <size_t N>
std::vector<std::string> linesOf(const char* const (&corpus)[N])
{
    return std::vector<std::string>(corpus, corpus + N);
}

std::string bodyOf(const std::string& line)
{
    return line.size() >= 2 && line.compare(line.size() - 2, 2, "\r\n") == 0 ? line.substr(0, line.size() - 2) : line;
}

std::string withChecksum(const std::string& body)
{
    unsigned sum = 0;
    for (size_t i = 1; i < body.size(); ++i)
        sum ^= static_cast<unsigned char>(body[i]);
    char tail[8];
    std::snprintf(tail, sizeof(tail), "*%02X\r\n", sum);
    return body + tail;
}

// Each line as it is, cut at three places (with its line end kept), without its line end,
// without its checksum, and merged with the next line.
std::vector<std::string> variantsOf(const std::vector<std::string>& lines)
{
    std::vector<std::string> out;
    for (size_t i = 0; i < lines.size(); ++i) {
        const std::string& line = lines[i];
        const std::string body = bodyOf(line);
        out.push_back(line);
        for (const size_t cut : {body.size() / 3, body.size() * 2 / 3, body.size() > 4 ? body.size() - 4 : 0})
            out.push_back(body.substr(0, cut) + "\r\n");
        out.push_back(body);
        const size_t star = body.rfind('*');
        if (star != std::string::npos)
            out.push_back(body.substr(0, star) + "\r\n");
        if (i + 1 < lines.size())
            out.push_back(body + lines[i + 1]);
        // The line again, so that a line that follows a refused one is also seen.
        out.push_back(line);
    }
    return out;
}

// Two-part messages with single-part sentences between their parts: a 1-of-1 sentence with
// the same sequential id, one with another id, and unnumbered ones around an unnumbered
// two-part message.
std::vector<std::string> interleavedParts(const std::vector<std::string>& mixed, const std::vector<std::string>& single)
{
    std::vector<std::string> firsts, seconds;
    for (size_t i = 0; i + 1 < mixed.size(); ++i) {
        if (mixed[i].compare(0, 11, "!AIVDM,2,1,") == 0 && mixed[i + 1].compare(0, 11, "!AIVDM,2,2,") == 0) {
            firsts.push_back(bodyOf(mixed[i]));
            seconds.push_back(bodyOf(mixed[i + 1]));
        }
    }
    auto fieldsAfter = [](const std::string& body, int commas) {
        size_t at = 0;
        for (int k = 0; k < commas && at != std::string::npos; ++k)
            at = body.find(',', at + 1);
        return at == std::string::npos ? std::string() : body.substr(at);
    };
    // "!AIVDM,2,n,<id>,<rest>" with another sequential id (blank for -1).
    auto withId = [&](const std::string& body, int id) {
        const std::string head = body.substr(0, 11);
        const std::string rest = fieldsAfter(body, 4);
        const size_t star = rest.rfind('*');
        return withChecksum(head + (id < 0 ? std::string() : std::to_string(id)) + rest.substr(0, star));
    };
    auto singleWithId = [&](size_t k, int id) {
        const std::string body = bodyOf(single[k % single.size()]);
        const std::string rest = fieldsAfter(body, 4);
        const size_t star = rest.rfind('*');
        return withChecksum("!AIVDM,1,1," + (id < 0 ? std::string() : std::to_string(id)) + rest.substr(0, star));
    };
    std::vector<std::string> out;
    for (size_t k = 0; k < firsts.size() && k < 60; ++k) {
        const int id = int(k % 10);
        const int other = (id + 3) % 10;
        // Undisturbed, then with a single-part sentence of the same id, of another id, and
        // unnumbered, between the parts.
        out.push_back(withId(firsts[k], id));
        out.push_back(withId(seconds[k], id));
        out.push_back(withId(firsts[k], id));
        out.push_back(singleWithId(k, id));
        out.push_back(withId(seconds[k], id));
        out.push_back(withId(firsts[k], id));
        out.push_back(singleWithId(k + 1, other));
        out.push_back(withId(seconds[k], id));
        out.push_back(withId(firsts[k], id));
        out.push_back(singleWithId(k + 2, -1));
        out.push_back(withId(seconds[k], id));
        // An unnumbered two-part message with unnumbered and numbered singles between.
        out.push_back(withId(firsts[k], -1));
        out.push_back(singleWithId(k + 3, -1));
        out.push_back(withId(seconds[k], -1));
        out.push_back(withId(firsts[k], -1));
        out.push_back(singleWithId(k + 4, id));
        out.push_back(withId(seconds[k], -1));
        // A part 2 whose part 1 never came, and a part 1 given twice.
        out.push_back(withId(seconds[k], other));
        out.push_back(withId(firsts[k], other));
        out.push_back(withId(firsts[k], other));
        out.push_back(withId(seconds[k], other));
    }
    return out;
}

// A few hand-made edge lines: empty fields, blanks, bad fill bits, long payloads, VDO,
// lower-case checksums, a proprietary envelope and a query.
std::vector<std::string> edgeLines(const std::vector<std::string>& single)
{
    std::vector<std::string> out;
    const std::string payload = "13aIkM@P00PJ@qPNL=e@0?wJ28JO";
    for (const char* body : {"!AIVDM,1,1,,A,", "!AIVDM,1,1,,B,", "!AIVDO,1,1,,A,", "!AIVDM,1,1,, ,", "!AIVDM,1,1,,,",
                             "!AIVDM,1,1,3,A,", "!AIVDM,1,1,10,A,", "!AIVDM,0,1,,A,", "!AIVDM,1,0,,A,", "!AIVDM,1,2,,A,",
                             "!AIVDM,01,01,,A,", "!AIVDM, 1,1,,A,", "!AIVDM,1,1,,AB,", "!BSVDM,1,1,,A,", "!AIVDQ,1,1,,A,"}) {
        for (const char* fill : {"5", "0", "6", "", " 5", "-1", "05"})
            out.push_back(withChecksum(body + payload + "," + fill));
    }
    out.push_back(withChecksum("!AIVDM,1,1,,A," + std::string(62, '1') + ",0"));
    out.push_back(withChecksum("!AIVDM,1,1,,A," + std::string(63, '1') + ",0"));
    out.push_back(withChecksum("!AIVDM,1,1,1,A," + std::string(63, '1') + ",0"));
    out.push_back(withChecksum("!AIVDM,1,1,1,A," + std::string(64, '1') + ",0"));
    out.push_back(withChecksum("!AIVDM,1,1,,A,1" + std::string(20, 'X') + ",0"));
    out.push_back(withChecksum("!AIVDM,1,1,,A," + payload.substr(0, 24) + ",2"));
    out.push_back(withChecksum("!AIVDM,1,1,,A," + payload + ",5,"));
    out.push_back(withChecksum("!AIVDM,1,1,,A,,0"));
    out.push_back("!AIVDM,1,1,,A," + payload + ",5*63\r\n");
    out.push_back("!AIVDM,1,1,,A," + payload + ",5*6c\r\n");
    out.push_back("!AIVDM,1,1,,A," + payload + ",5*6\r\n");
    out.push_back("!AIVDM,1,1,,A," + payload + ",5*\r\n");
    out.push_back("!AIVDM,1,1,,A," + payload + ",5\n");
    out.push_back("!AIVDM,1,1,,A," + payload + ",5\r");
    out.push_back("!AIVDM,1,1,,A," + payload + ",5*63*00\r\n");
    out.push_back(withChecksum("!AIABM,1,1,0,123456789,2,12,8@,0"));
    out.push_back(withChecksum("!AIBBM,1,1,,0,8,8@,0"));
    out.push_back(withChecksum("$PZEK,C,DBG,163,1,,,,,,"));
    out.push_back(withChecksum("$AIVDQ"));
    out.push_back(withChecksum("$GPGSA,A,3,07,30,19,11,15,,,,,,,,2.88,1.20,2.62,1"));
    out.push_back(withChecksum("$GPGSV,3,1,11,07,79,048,42,30,62,293,46,19,33,216,39,11,27,069,44,1"));
    out.push_back(withChecksum("$GPRMC,123519,A,4807.038,N,01131.000,E,022.4,084.4,230394,003.1,W"));
    out.push_back(withChecksum("$GPGGA,123519,4807.038,N,01131.000,E,1,08,0.9,545.4,M,46.9,M,,"));
    out.push_back(withChecksum("$GPGGA,,,,,,,,,,,,,,"));
    out.push_back("\r\n");
    out.push_back("!\r\n");
    out.push_back(std::string(120, ',') + "\r\n");
    // Every single-part line as own VDO, and with an unnumbered and a numbered id.
    for (size_t k = 0; k < single.size(); k += 7) {
        std::string body = bodyOf(single[k]);
        const size_t star = body.rfind('*');
        body = body.substr(0, star);
        if (body.compare(0, 6, "!AIVDM") != 0)
            continue;
        out.push_back(withChecksum("!AIVDO" + body.substr(6)));
        out.push_back(withChecksum("!AIVDM,1,1," + std::to_string(k % 10) + body.substr(10)));
    }
    return out;
}

struct Corpus {
    const char* name;
    std::vector<std::string> inputs;
};

std::vector<Corpus> corpora()
{
    const std::vector<std::string> single = linesOf(kSingleAis);
    const std::vector<std::string> mixed = linesOf(kMixed);
    const std::vector<std::string> gnss = linesOf(kGnss);
    return {{"single", variantsOf(single)},
            {"mixed", variantsOf(mixed)},
            {"gnss", variantsOf(gnss)},
            {"interleaved", interleavedParts(mixed, single)},
            {"edge", edgeLines(single)}};
}

// The digests of one corpus run from a reset library, one per chunk of inputs.
std::vector<uint64_t> runCorpus(const Corpus& corpus, bool printLines)
{
    I62_ResetLibrary();
    gNowMs = 0;
    I62_SetMillisecondSource(&testClock);
    T1msTimerEvent();
    SensorInitial();
    std::vector<uint64_t> chunks;
    Digest chunk;
    int inChunk = 0;
    for (size_t i = 0; i < corpus.inputs.size(); ++i) {
        const std::string& input = corpus.inputs[i];
        // The receive path's buffer: the line, its terminator and three bytes of headroom.
        const size_t room = input.size() + 4;
        std::unique_ptr<char[]> buffer(new char[room]);
        std::memset(buffer.get(), 0, room);
        std::memcpy(buffer.get(), input.c_str(), input.size() + 1);
        I61162_Data_Structure sentence;
        std::memset(&sentence, 0x5A, sizeof(sentence));
        const int result = Parser(buffer.get(), &sentence);
        const uint64_t digest = digestOf(result, sentence, buffer.get(), room);
        if (printLines)
            std::printf("%s %zu %d %016llx %s", corpus.name, i, result, static_cast<unsigned long long>(digest),
                        input.back() == '\n' ? input.c_str() : (input + "\n").c_str());
        chunk.add(digest);
        gNowMs += 100;
        T1msTimerEvent();
        if (++inChunk == kChunk) {
            chunks.push_back(chunk.value);
            chunk = Digest();
            inChunk = 0;
        }
    }
    // The whole station table at the end.
    for (int s = 0; s < I62_MAX_STATIONS; ++s)
        addStation(chunk, s);
    chunks.push_back(chunk.value);
    return chunks;
}

QString referencePath()
{
    return QStringLiteral(PARSE_DIFFERENTIAL_DATA);
}

}  // namespace

class TestParseDifferential : public QObject {
    Q_OBJECT

private slots:
    void corpusMatchesReference()
    {
        const bool printLines = qEnvironmentVariableIsSet("PARSE_DIFFERENTIAL_LINES");
        const QString writePath = qEnvironmentVariable("PARSE_DIFFERENTIAL_WRITE");
        std::map<std::string, std::vector<uint64_t>> reference;
        if (writePath.isEmpty()) {
            QFile file(referencePath());
            QVERIFY2(file.open(QIODevice::ReadOnly | QIODevice::Text), "data/parse_differential.txt missing");
            while (!file.atEnd()) {
                const QList<QByteArray> words = file.readLine().trimmed().split(' ');
                if (words.size() != 3 || words[0].startsWith('#'))
                    continue;
                reference[words[0].toStdString()].push_back(words[2].toULongLong(nullptr, 16));
            }
        }
        QFile out(writePath);
        if (!writePath.isEmpty()) {
            QVERIFY(out.open(QIODevice::WriteOnly | QIODevice::Text));
            out.write("# corpus chunk digest: each chunk folds the digests of 64 inputs; the last one also the station table\n");
        }
        int inputs = 0;
        for (const Corpus& corpus : corpora()) {
            inputs += int(corpus.inputs.size());
            const std::vector<uint64_t> chunks = runCorpus(corpus, printLines);
            if (!writePath.isEmpty()) {
                for (size_t k = 0; k < chunks.size(); ++k)
                    out.write(QString("%1 %2 %3\n").arg(corpus.name).arg(k).arg(chunks[k], 16, 16, QChar('0')).toLatin1());
                continue;
            }
            const std::vector<uint64_t>& expected = reference[corpus.name];
            QCOMPARE(chunks.size(), expected.size());
            for (size_t k = 0; k < chunks.size(); ++k) {
                if (chunks[k] != expected[k])
                    QFAIL(qPrintable(QString("corpus %1: inputs %2 to %3 differ (run with PARSE_DIFFERENTIAL_LINES=1 "
                                             "here and on the reference revision to find the line)")
                                         .arg(corpus.name).arg(k * kChunk).arg(k * kChunk + kChunk - 1)));
            }
        }
        QVERIFY(inputs > 5000);
    }
};

QTEST_APPLESS_MAIN(TestParseDifferential)
#include "tst_parse_differential.moc"
