// Framing, checksum and result codes of Parser, the address field and the query slots.
#include <QtTest>

#include "sentence/FieldReaders.h"
#include "sentence/I62Records.h"
#include "sentence/LibraryReset.h"
#include "sentence/SentenceDispatch.h"
#include "sentence/SentenceRecords.h"

#include <cstring>
#include <string>

namespace {

// A line with its checksum and CR LF, in a buffer with room to spare.
std::string withChecksum(const std::string& body)
{
    char buffer[256];
    snprintf(buffer, sizeof(buffer), "%s", body.c_str());
    I62_Compose_CheckSum(buffer);
    return buffer;
}

int parse(const std::string& line, I61162_Data_Structure* sentence = nullptr)
{
    static I61162_Data_Structure scratch;
    char buffer[256];
    snprintf(buffer, sizeof(buffer), "%s", line.c_str());
    return Parser(buffer, sentence ? sentence : &scratch);
}

}  // namespace

class TestParseFraming : public QObject {
    Q_OBJECT

private slots:
    void init() { I62_ResetLibrary(); }

    void resultCodes_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<int>("result");
        const std::string gga = "$GPGGA,123519,4807.038,N,01131.000,E,1,08,0.9,545.4,M,46.9,M,,";
        QTest::newRow("checksum right") << QString::fromStdString(withChecksum(gga)) << 0;
        QTest::newRow("checksum absent") << QString::fromStdString(gga + "\r\n") << 0;
        QTest::newRow("checksum wrong") << QString::fromStdString(gga + "*00\r\n") << 1;
        QTest::newRow("LF alone") << QString::fromStdString(gga + "\n") << 2;
        QTest::newRow("no LF") << QString::fromStdString(gga + "\r") << 3;
        QTest::newRow("empty") << QString("") << 3;
        QTest::newRow("lone LF") << QString("\n") << 3;
        QTest::newRow("three characters") << QString("$\r\n") << 1;
        QTest::newRow("unknown formatter") << QString::fromStdString(withChecksum("$GPXYZ,1,2")) << 8;
        QTest::newRow("wrong comma count") << QString::fromStdString(withChecksum("$GPGGA,1,2")) << 8;
        QTest::newRow("first comma before 5") << QString::fromStdString(withChecksum("$P,1,2")) << 8;
        QTest::newRow("GRS has no group") << QString::fromStdString(withChecksum("$GPGRS,123519,1,1,2,3,4,5,6,7,8,9,10,11,12")) << 0;
        QTest::newRow("DSC has no parser") << QString::fromStdString(withChecksum("$CDDSC,1,2,3,4,5,6,7,8,9,A,E")) << 8;
        QTest::newRow("ZEK rewritten to CFG") << QString::fromStdString(withChecksum("$PZEK,R,CFG,8117,1,2,")) << 8;
        QTest::newRow("ZEK without its commas") << QString::fromStdString(withChecksum("$PZEK,RR,CFG,1")) << 8;
    }

    void resultCodes()
    {
        QFETCH(QString, line);
        QFETCH(int, result);
        QCOMPARE(parse(line.toStdString()), result);
    }

    void addressField_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("talker");
        QTest::addColumn<QString>("formatter");
        QTest::addColumn<int>("command");
        QTest::newRow("standard") << QString::fromStdString(withChecksum("$HEHDT,123.4,T")) << "HE" << "HDT" << 0;
        QTest::newRow("query") << QString::fromStdString(withChecksum("$ECGPQ,RMC")) << "EC" << "Q" << 0;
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

    void querySlotsFillAndDrop()
    {
        const char* formatters[] = {"RMC", "GGA", "VTG", "HDT", "ZDA"};
        for (const char* formatter : formatters) {
            I61162_Data_Structure sentence;
            QCOMPARE(parse(withChecksum(std::string("$ECGPQ,") + formatter), &sentence), 0);
            QCOMPARE(int(sentence.group), int(I62_GROUP_QUERY));
        }
        QCOMPARE(QString(I62QueryData.formatter[0]), QString("RMC"));
        QCOMPARE(QString(I62QueryData.formatter[3]), QString("HDT"));
        for (int i = 0; i < 4; ++i)
            QCOMPARE(int(I62QueryData.used[i]), 1);
    }
};

QTEST_APPLESS_MAIN(TestParseFraming)
#include "tst_parse_framing.moc"
