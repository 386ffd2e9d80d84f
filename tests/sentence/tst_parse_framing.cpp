// Framing, checksum and result codes of Parser, the address field and the query slots.
#include <QtTest>

#include "ParseTestHelpers.h"
#include "sentence/FieldReaders.h"
#include "sentence/I62Records.h"
#include "sentence/LibraryReset.h"
#include "sentence/SentenceDispatch.h"
#include "sentence/SentenceRecords.h"

#include <cstring>
#include <memory>
#include <string>

using ParseTest::withChecksum;

namespace {

// Parser on a buffer of exactly the line and its headroom; the record is a scratch one unless given.
int parse(const std::string& line, I61162_Data_Structure* sentence = nullptr)
{
    // One record serves the calls that pass none and is written over by the next of them, so a
    // test that looks at fields has to bring its own.
    static I61162_Data_Structure scratch;
    return ParseTest::parse(line, sentence ? sentence : &scratch);
}

}  // namespace

// Qt Test runs each private slot as a test; a slot ending in _data supplies the rows for the slot
// of the same name without that ending.
class TestParseFraming : public QObject {
    Q_OBJECT

private slots:
    // Runs before each test function and before each data row. The query slots are global: the
    // query row of addressField stores an RMC query, and querySlotsFillAndDrop later needs slot 0
    // to be free again.
    void init() { I62_ResetLibrary(); }

    // Expected results: 0 is a parsed line, 1 a checksum mismatch, 2 an LF without its CR, 3 a
    // line without an LF, and 8 a line that is framed correctly but has no parser that takes it.
    void resultCodes_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<int>("result");
        const std::string gga = "$GPGGA,123519,4807.038,N,01131.000,E,1,08,0.9,545.4,M,46.9,M,,";
        QTest::newRow("checksum right") << QString::fromStdString(withChecksum(gga)) << 0;
        QTest::newRow("checksum absent") << QString::fromStdString(gga + "\r\n") << 0;
        // The XOR of the characters between $ and * is 47 hex here, so 00 cannot match.
        QTest::newRow("checksum wrong") << QString::fromStdString(gga + "*00\r\n") << 1;
        QTest::newRow("LF alone") << QString::fromStdString(gga + "\n") << 2;
        QTest::newRow("no LF") << QString::fromStdString(gga + "\r") << 3;
        QTest::newRow("empty") << QString("") << 3;
        // A lone LF counts as an empty line and gives 3, not the 2 of a longer line whose LF lacks
        // its CR.
        QTest::newRow("lone LF") << QString("\n") << 3;
        // Three characters are enough to pass the LF and CR checks, so the result is neither 2 nor
        // 3.
        QTest::newRow("three characters") << QString("$\r\n") << 1;
        QTest::newRow("unknown formatter") << QString::fromStdString(withChecksum("$GPXYZ,1,2")) << 8;
        QTest::newRow("wrong comma count") << QString::fromStdString(withChecksum("$GPGGA,1,2")) << 8;
        // The first comma is at index 2, too early for an address field such as $GPGGA, whose
        // comma is at index 6.
        QTest::newRow("first comma before 5") << QString::fromStdString(withChecksum("$P,1,2")) << 8;
        // GRS gets group -1 in groupAndType, yet it parses: a missing group is not an error.
        QTest::newRow("GRS has no group") << QString::fromStdString(withChecksum("$GPGRS,123519,1,1,2,3,4,5,6,7,8,9,10,11,12")) << 0;
        // The reverse of GRS: DSC has group 5 and type 32, but the line is still refused.
        QTest::newRow("DSC has no parser") << QString::fromStdString(withChecksum("$CDDSC,1,2,3,4,5,6,7,8,9,A,E")) << 8;
        QTest::newRow("ZEK rewritten to CFG") << QString::fromStdString(withChecksum("$PZEK,R,CFG,8117,1,2,")) << 8;
        // The two-letter command moves the second comma from index 7 to index 8, so the envelope
        // is not recognized.
        QTest::newRow("ZEK without its commas") << QString::fromStdString(withChecksum("$PZEK,RR,CFG,1")) << 8;
    }

    void resultCodes()
    {
        QFETCH(QString, line);
        QFETCH(int, result);
        QCOMPARE(parse(line.toStdString()), result);
    }

    void lowerCaseChecksum()
    {
        // Find a heading whose checksum has a letter as its second digit, then write it in
        // lower case: that never matches.
        bool seen = false;
        // Heading 0 already serves: in HEHDT,0.0,T the repeated characters cancel out, leaving E,
        // D and the point, 45 ^ 44 ^ 2E = 2F hex, whose second digit is the letter F.
        for (int heading = 0; heading < 360 && !seen; ++heading) {
            std::string line = withChecksum("$HEHDT," + std::to_string(heading) + ".0,T");
            const size_t star = line.find('*');
            if (isalpha(static_cast<unsigned char>(line[star + 2]))) {
                // The untouched line has to pass first, so that the 1 below can come only from the
                // change of case.
                QCOMPARE(parse(line), 0);
                line[star + 2] = char(tolower(line[star + 2]));
                QCOMPARE(parse(line), 1);
                seen = true;
            }
        }
        // Without this the test would pass with nothing compared if no heading gave a letter.
        QVERIFY(seen);
    }

    void addressField_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("talker");
        QTest::addColumn<QString>("formatter");
        QTest::addColumn<int>("command");
        QTest::newRow("standard") << QString::fromStdString(withChecksum("$HEHDT,123.4,T")) << "HE" << "HDT" << 0;
        // The talker is the asking device, EC; the formatter shrinks to the single letter Q, and
        // the GP between them appears in neither field.
        QTest::newRow("query") << QString::fromStdString(withChecksum("$ECGPQ,RMC")) << "EC" << "Q" << 0;
        QTest::newRow("proprietary") << QString::fromStdString(withChecksum("$PMID,,")) << "P" << "MID" << 0;
        // The envelope is taken apart: its first field becomes the command and its second replaces
        // ZEK as the formatter. In the other rows the command stays 0.
        QTest::newRow("ZEK envelope") << QString::fromStdString(withChecksum("$PZEK,C,MRK,1,2,3,4,5,abc,6,")) << "P" << "MRK" << int('C');
    }

    void addressField()
    {
        QFETCH(QString, line);
        QFETCH(QString, talker);
        QFETCH(QString, formatter);
        QFETCH(int, command);
        I61162_Data_Structure sentence;
        QCOMPARE(parse(line.toStdString(), &sentence), 0);
        QCOMPARE(QString(sentence.talker), talker);
        QCOMPARE(QString(sentence.formatter), formatter);
        QCOMPARE(int(sentence.command), command);
    }

    // Group and type are separate numbers: types run on across the groups, and a formatter without
    // an entry gets -1 and 64. The lookup is case sensitive, so gga finds nothing although GGA is
    // 1, 1.
    void groupAndType_data()
    {
        QTest::addColumn<QString>("formatter");
        QTest::addColumn<int>("group");
        QTest::addColumn<int>("type");
        const struct { const char* name; int group; int type; } table[] = {
            {"GGA", 1, 1}, {"GLL", 1, 2}, {"GBS", 1, 3}, {"GSA", 1, 4}, {"GSV", 1, 5}, {"RMC", 1, 6},
            {"VTG", 1, 7}, {"ZDA", 1, 8}, {"DTM", 1, 9},
            {"ROT", 2, 10}, {"HDT", 2, 11}, {"VBW", 2, 12}, {"GNS", 2, 13}, {"HDM", 2, 14},
            {"LRI", 3, 15}, {"LRF", 3, 16}, {"LR1", 3, 17}, {"LR2", 3, 18}, {"LR3", 3, 19},
            {"ABK", 4, 20}, {"ACA", 4, 21}, {"ACK", 4, 22}, {"ACS", 4, 23}, {"ALR", 4, 24},
            {"SSD", 4, 25}, {"VSD", 4, 26}, {"ABM", 4, 27}, {"BBM", 4, 28}, {"VDM", 4, 29},
            {"VDO", 4, 30}, {"TXT", 4, 31},
            {"DSC", 5, 32}, {"DSE", 5, 33}, {"DSI", 5, 34}, {"DSR", 5, 35},
            {"MID", 6, 36}, {"BDY", 6, 37}, {"TST", 6, 38}, {"FRQ", 6, 39}, {"BTH", 6, 40},
            {"DBG", 6, 41}, {"MOB", 6, 43}, {"MRK", 6, 44}, {"GBP", 6, 45},
            {"AAR", 7, 46}, {"ACE", 7, 47}, {"ACF", 7, 48}, {"AFB", 7, 49}, {"AFC", 7, 50},
            {"AID", 7, 51}, {"AKE", 7, 52}, {"ARW", 7, 53}, {"MCR", 7, 54}, {"MPR", 7, 55},
            {"TSP", 7, 56}, {"VER", 7, 57},
            {"OSD", 8, 58}, {"RSD", 8, 59}, {"TTM", 8, 63},
            {"Q", 88, 0},
            {"GRS", -1, 64}, {"GST", -1, 64}, {"RMA", -1, 64}, {"WPL", -1, 64}, {"AIQ", -1, 64},
            {"Smg", -1, 64}, {"CFG", -1, 64}, {"gga", -1, 64}, {"", -1, 64},
        };
        for (const auto& row : table)
            QTest::newRow(row.name[0] ? row.name : "empty") << QString(row.name) << row.group << row.type;
    }

    void groupAndType()
    {
        QFETCH(QString, formatter);
        QFETCH(int, group);
        QFETCH(int, type);
        // Starting from 0 shows that the call itself writes -1 and 64 for an unknown formatter.
        int foundGroup = 0, foundType = 0;
        I62_GetGroupType(&foundGroup, &foundType, formatter.toLatin1().constData());
        QCOMPARE(foundGroup, group);
        QCOMPARE(foundType, type);
    }

    // The limit is 98 characters with CR LF included. A line without a star is measured with the
    // three characters of its checksum added, so 95 + 3 = 98 passes.
    void overLongLines_data()
    {
        QTest::addColumn<int>("length");
        QTest::addColumn<bool>("withStar");
        QTest::addColumn<int>("result");
        QTest::newRow("98 with star") << 98 << true << 0;
        QTest::newRow("99 with star") << 99 << true << 8;
        QTest::newRow("95 without star") << 95 << false << 0;
        QTest::newRow("96 without star") << 96 << false << 8;  // 99 once "*FF" is added
        QTest::newRow("199 without star") << 199 << false << 8;
    }

    void overLongLines()
    {
        QFETCH(int, length);
        QFETCH(bool, withStar);
        QFETCH(int, result);
        // A query line padded with its text to the length wanted.
        std::string body = "$ECGPQ,";
        // Characters besides the body: star, two digits, CR and LF make 5, CR and LF alone 2. For
        // 98 with star the padding is 98 - 12 = 86 letters.
        const int fixed = int(body.size()) + (withStar ? 5 : 2);
        body += std::string(length - fixed, 'R');
        std::string line = withStar ? withChecksum(body) : body + "\r\n";
        QCOMPARE(int(line.size()), length);
        // Room for the line, the three characters Parser may append and the terminating null, with
        // nothing to spare.
        std::unique_ptr<char[]> buffer(new char[line.size() + 4]);
        memcpy(buffer.get(), line.c_str(), line.size() + 1);
        I61162_Data_Structure sentence;
        QCOMPARE(Parser(buffer.get(), &sentence), result);
    }

    // The parsers tokenize the library's own copy of the line; after Parser the cursor must not
    // be left pointing into it.
    void tokenizerCursorDoesNotOutliveTheLine()
    {
        QCOMPARE(parse(withChecksum("$HEHDT,1.0,T")), 0);
        QVERIFY(StrTokenPtr == nullptr);
        // A null first argument means continue from the cursor; with the cursor cleared there is
        // no line left to read.
        QVERIFY(StrToken(nullptr, ",") == nullptr);
        // The refused line takes the error path, which has to clear the cursor as well.
        QCOMPARE(parse(withChecksum("$GPGGA,1,2")), 8);
        QVERIFY(StrTokenPtr == nullptr);
    }

    void parserClearsTheRecord()
    {
        I61162_Data_Structure sentence;
        // A nonzero pattern, so that the zeros found below must come from Parser.
        memset(&sentence, 0x5A, sizeof(sentence));
        QCOMPARE(parse(withChecksum("$HEHDT,1.0,T"), &sentence), 0);
        QCOMPARE(int(sentence.command), 0);
        // The last byte shows that the clearing reaches the end of data, not just the fields that
        // HDT fills.
        QCOMPARE(int(reinterpret_cast<unsigned char*>(&sentence.data)[sizeof(sentence.data) - 1]), 0);
    }

    void querySlotsFillAndDrop()
    {
        // Five queries for four slots: the fifth, ZDA, still returns 0 but is dropped.
        const char* formatters[] = {"RMC", "GGA", "VTG", "HDT", "ZDA"};
        for (const char* formatter : formatters) {
            I61162_Data_Structure sentence;
            QCOMPARE(parse(withChecksum(std::string("$ECGPQ,") + formatter), &sentence), 0);
            QCOMPARE(int(sentence.group), int(I62_GROUP_QUERY));
        }
        // Slots fill in order of arrival, and slot 0 still holding RMC shows that ZDA did not wrap
        // round onto the oldest query.
        QCOMPARE(QString(I62QueryData.formatter[0]), QString("RMC"));
        QCOMPARE(QString(I62QueryData.formatter[3]), QString("HDT"));
        for (int i = 0; i < 4; ++i)
            QCOMPARE(int(I62QueryData.used[i]), 1);
    }
};

QTEST_APPLESS_MAIN(TestParseFraming)
#include "tst_parse_framing.moc"
