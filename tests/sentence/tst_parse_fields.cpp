// Field readers, checksum, padding, tokenizer and six-bit armour.
#include <QtTest>

#include "ParseTestHelpers.h"
#include "sentence/FieldReaders.h"
#include "sentence/FieldTokens.h"
#include "sentence/LibraryReset.h"

#include <climits>
#include <cstdlib>
#include <cstring>
#include <string>

// Checks the low-level text routines a sentence passes through: checksum, padding of empty fields,
// splitting into tokens, and the readers that turn a token into a number, position, time or date.
// Most tests are table driven, with a _data slot giving the rows for the slot of the same name.
// The tokenizer keeps its position between calls, so tests that use it first pass the text, then
// null, and the position and date readers fetch the following token themselves. Number readers are
// also held against strtol and strtod.
class TestParseFields : public QObject {
    Q_OBJECT

private slots:
    // Runs before every test and every data row, so no row sees library state left by the one
    // before.
    void init() { I62_ResetLibrary(); }

    void parseCheckSum_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<int>("result");
        QTest::addColumn<QString>("after");
        // The verdicts are 0 for a match, 1 for a mismatch or a line too short to hold a checksum,
        // and 9 for a line without a star.
        QTest::newRow("match") << "$PDBG,163,1,,,,,,*14\r\n" << 0 << "$PDBG,163,1,,,,,,*14\r\n";
        QTest::newRow("mismatch") << "$PDBG,163,1,,,,,,*15\r\n" << 1 << "$PDBG,163,1,,,,,,*15\r\n";
        QTest::newRow("three characters") << "$\r\n" << 1 << "$\r\n";
        // This row alone changes the line: *FF goes in before the line end, so the caller's buffer
        // needs room for three more characters.
        QTest::newRow("no star appends FF") << "$PDBG,163,1,,,,,,\r\n" << 9 << "$PDBG,163,1,,,,,,*FF\r\n";
        // Sum of "GPHDT,1,T" is 0x1A... whichever: the upper-case form matches, lower case not.
        QTest::newRow("lower-case second digit") << "$AB*1a\r\n" << 1 << "$AB*1a\r\n";
    }

    void parseCheckSum()
    {
        QFETCH(QString, line);
        QFETCH(int, result);
        QFETCH(QString, after);
        char buffer[64] = {};
        strcpy(buffer, line.toLatin1().constData());
        QCOMPARE(int(I62_Parse_CheckSum(buffer)), result);
        QCOMPARE(QString(buffer), after);
        // The check that modifies nothing gives the same verdict.
        QCOMPARE(int(I62_Check_CheckSum(line.toLatin1().constData())), result);
    }

    void caseOfHexDigits()
    {
        // 'A' ^ 'B' = 0x03; build a body whose sum is 0x1A to see the two digit forms.
        std::string body = "$" + std::string(1, char(0x1A ^ 'Q')) + "Q";
        // The body is "KQ", since 0x1A ^ 0x51 = 0x4B, and its sum is 0x1A. Only the case of the
        // second digit differs between the two checks, so the refusal comes from the case and not
        // from the sum.
        QCOMPARE(int(I62_Check_CheckSum((body + "*1A\r\n").c_str())), 0);
        QCOMPARE(int(I62_Check_CheckSum((body + "*1a\r\n").c_str())), 1);
        std::string bodyAB = "$" + std::string(1, char(0xAB ^ 'Q')) + "Q";
        QCOMPARE(int(I62_Check_CheckSum((bodyAB + "*aB\r\n").c_str())), 0);  // first digit reads like upper case
    }

    void composeCheckSum()
    {
        // The star, two digits and line end are added in place, so the array must have five
        // characters to spare beyond the text and its terminator.
        char buffer[64] = "$PDBG,163,1,,,,,,";
        QVERIFY(I62_Compose_CheckSum(buffer));
        QCOMPARE(QString(buffer), QString("$PDBG,163,1,,,,,,*14\r\n"));
        char bang[64] = "!AIVDM,1,1,,A,1,0";
        QVERIFY(I62_Compose_CheckSum(bang));
        QCOMPARE(int(I62_Check_CheckSum(bang)), 0);
    }

    void preParse_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<QString>("after");
        // A blank goes between two commas and between a comma and the star, so an empty field
        // becomes the single blank that the reader tests below use as their blank token.
        QTest::newRow("empty fields") << "$GPHDT,,*hh\r\n" << true << "$GPHDT, , *hh\r\n";
        QTest::newRow("nothing to pad") << "$GPHDT,1,T*hh\r\n" << true << "$GPHDT,1,T*hh\r\n";
        // A comma followed directly by the line end gets no blank.
        QTest::newRow("trailing empty without star") << "$GPHDT,1,\r\n" << true << "$GPHDT,1,\r\n";
        const QString exact98 = "$" + QString(95, 'A') + "\r\n";
        QTest::newRow("98 characters") << exact98 << true << exact98;
        // The line has 1 + 93 + 2 + 2 = 98 characters, and the one blank it needs would make 99.
        // The limit applies to the padded length, and a refused line stays as it was.
        const QString padTo99 = "$" + QString(93, 'A') + ",*\r\n";
        QTest::newRow("padding to 99 refused") << padTo99 << false << padTo99;
    }

    void preParse()
    {
        QFETCH(QString, line);
        QFETCH(bool, ok);
        QFETCH(QString, after);
        char buffer[128] = {};
        strcpy(buffer, line.toLatin1().constData());
        QCOMPARE(I62_PreParse(buffer), ok);
        QCOMPARE(QString(buffer), after);
    }

    void strToken()
    {
        // Blanks before a value are skipped, but a field of one blank comes back as that blank. A
        // field counts only when a delimiter follows it, so "last" is not returned; the position
        // and date tests end their text with "next," for this reason.
        char text[] = "$X,  12, ,last";
        QCOMPARE(QString(StrToken(text, ",")), QString("$X"));
        QCOMPARE(QString(StrToken(nullptr, ",")), QString("12"));
        QCOMPARE(QString(StrToken(nullptr, ",")), QString(" "));
        QVERIFY(StrToken(nullptr, ",") == nullptr);  // no delimiter after the last field
        QVERIFY(StrToken(nullptr, ",") == nullptr);
    }

    void decimalReader_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<qlonglong>("value");
        QTest::newRow("plain") << "123" << 123LL;
        QTest::newRow("leading blanks") << "  42" << 42LL;
        QTest::newRow("plus") << "+8" << 8LL;
        QTest::newRow("minus") << "-13" << -13LL;
        QTest::newRow("stops at a letter") << "12A3" << 12LL;
        QTest::newRow("blank") << " " << 0LL;
        // 23 digits overflow a long of either usual width. The result sticks at the limit, as with
        // strtol, and the limits are named because the size of long depends on the platform.
        QTest::newRow("too large") << "99999999999999999999999" << qlonglong(LONG_MAX);
        QTest::newRow("too small") << "-99999999999999999999999" << qlonglong(LONG_MIN);
    }

    void decimalReader()
    {
        QFETCH(QString, text);
        QFETCH(qlonglong, value);
        QCOMPARE(qlonglong(I62Field::toInt(text.toLatin1().constData())), value);
        QCOMPARE(qlonglong(I62Field::toInt(text.toLatin1().constData())),
                 qlonglong(strtol(text.toLatin1().constData(), nullptr, 10)));
    }

    void decimalFractionsReadLikeStrtod()
    {
        // Covers the shapes where a hand-written reader can part from strtod: no digits before or
        // after the point, an exponent, 16 digits, a trailing letter, and text without a number,
        // which gives 0.
        const char* fixed[] = {"4916.45", "-0.031", "+12.5", "  3.0", "12311.12", "0.9", "545.4", ".5", "7.",
                               "1e3", "123456789012345.6", "1234567890123456", "12.5M", "-0", "abc", ".", "99.9"};
        for (const char* text : fixed)
            QCOMPARE(I62Field::toDouble(text), strtod(text, nullptr));
        // Random fields of the usual shapes.
        uint32_t seed = 12345;
        // The fixed seed gives the same fields on every run, so a failure can be repeated.
        for (int i = 0; i < 20000; ++i) {
            seed = seed * 1103515245u + 12345u;
            char text[32];
            const unsigned whole = seed % 100000;
            seed = seed * 1103515245u + 12345u;
            const unsigned fraction = seed % 100000;
            const int width = int(seed >> 28) % 6;
            // The width, 0 to 5, is a minimum: it adds leading zeros, as 42 with width 5 gives
            // "00042", but does not shorten 12345. Width 0 prints a single 0 after the point.
            snprintf(text, sizeof(text), "%s%u.%0*u", (seed & 1) ? "-" : "", whole, width, width ? fraction % 100000 : 0);
            QCOMPARE(I62Field::toDouble(text), strtod(text, nullptr));
        }
    }

    void longLinesCountAndSum()
    {
        // Commas and checksums across whole eight-character words and their remainders.
        for (int fields = 1; fields <= 30; ++fields) {
            // The body grows from 8 characters with one field to 109 with thirty, so its length
            // meets word boundaries and many remainders.
            std::string body = "$GPXYZ";
            for (int i = 0; i < fields; ++i)
                body += "," + std::to_string(i * 7);
            QVERIFY(I62_CalFieldDelimiter(body.c_str(), fields));
            // Asking for one comma more than the line has must fail, so the count may not run
            // over.
            QVERIFY(!I62_CalFieldDelimiter(body.c_str(), fields + 1));
            char buffer[256];
            snprintf(buffer, sizeof(buffer), "%s", body.c_str());
            QVERIFY(I62_Compose_CheckSum(buffer));
            QCOMPARE(int(I62_Check_CheckSum(buffer)), 0);
            unsigned char sum = 0;
            // The plain byte-by-byte sum starts at 1 because the leading $ is not part of the
            // checksum.
            for (size_t i = 1; i < body.size(); ++i)
                sum ^= static_cast<unsigned char>(body[i]);
            char expected[8];
            snprintf(expected, sizeof(expected), "*%02X", sum);
            // The body holds no star, so the first hit is the one added, and it must follow the
            // body directly.
            QVERIFY(std::string(buffer).find(expected) == body.size());
        }
    }

    void fieldDelimiter()
    {
        QVERIFY(I62_CalFieldDelimiter("$A,B,C*00", 2));
        QVERIFY(!I62_CalFieldDelimiter("$A,B,C*00", 3));
        // A line without commas is refused even when 0 is asked for.
        QVERIFY(!I62_CalFieldDelimiter("$ABC*00", 0));
        QVERIFY(I62_CalFieldDelimiter("$A,B*0,0", 2));  // the whole line counts
    }

    void degree_data()
    {
        // A coordinate is degrees times 100 plus minutes: 4916.45 is 49 degrees and 16.45 minutes,
        // or 49 + 16.45 / 60 = 49.27417.
        QTest::addColumn<QString>("fields");
        QTest::addColumn<double>("latitude");
        QTest::addColumn<double>("longitude");
        // Both coordinates in full double precision: at longitudes above 100 degrees single
        // precision would be off by up to 1.6e-5 degrees.
        QTest::newRow("north east") << "4916.45,N,12311.12,E," << 49.0 + 16.45 / 60 << 123.0 + 11.12 / 60;
        QTest::newRow("west") << "4916.45,N,12311.12,W," << 49.0 + 16.45 / 60 << -(123.0 + 11.12 / 60);
        QTest::newRow("south") << "3352.00,S,15112.00,E," << -(33.0 + 52.0 / 60) << 151.2;
        QTest::newRow("long minutes") << "0000.00,N,17959.99999,E," << 0.0 << 179.0 + 59.99999 / 60;
        QTest::newRow("fine east") << "0000.00,N,11423.45678,E," << 0.0 << 114.0 + 23.45678 / 60;
        QTest::newRow("latitude above 90") << "9100.00,N,00000.00,E," << 91.0 << 0.0;
        QTest::newRow("longitude above 180") << "0000.00,N,18100.00,E," << 0.0 << 181.0;
        // A blank coordinate gives 91 or 181, just outside the valid range, and S or W must not
        // turn it into -91 or -181. A caller can therefore test for one value whatever the
        // hemisphere.
        QTest::newRow("blank") << " ,N, ,E," << 91.0 << 181.0;
        QTest::newRow("blank never negated") << " ,S, ,W," << 91.0 << 181.0;
    }

    void degree()
    {
        QFETCH(QString, fields);
        QFETCH(double, latitude);
        QFETCH(double, longitude);
        char buffer[64] = {};
        strcpy(buffer, ("$X," + fields + "next,").toLatin1().constData());
        StrToken(buffer, ",");
        I62_DEGREE position{};
        // The reader gets only the latitude token and takes the hemisphere, longitude and second
        // hemisphere from the tokenizer itself. It returns the token after them, so the caller
        // must not skip those fields again.
        char* after = I62_GetDegree(StrToken(nullptr, ","), &position);
        // An absolute bound is used because some expected values are 0, where the relative
        // comparison of QCOMPARE leaves no tolerance.
        QVERIFY2(qAbs(position.latitude - latitude) < 1e-9, qPrintable(QString::number(position.latitude, 'g', 17)));
        QVERIFY2(qAbs(position.longitude - longitude) < 1e-9, qPrintable(QString::number(position.longitude, 'g', 17)));
        QCOMPARE(QString(after), QString("next"));
    }

    void time_data()
    {
        QTest::addColumn<QString>("token");
        QTest::addColumn<int>("hour");
        QTest::addColumn<int>("minute");
        QTest::addColumn<int>("second");
        QTest::addColumn<int>("hundredths");
        QTest::newRow("whole seconds") << "123519" << 12 << 35 << 19 << 0;
        QTest::newRow("hundredths") << "123519.25" << 12 << 35 << 19 << 25;
        QTest::newRow("rounded to nearest") << "000000.994" << 0 << 0 << 0 << 99;
        // 0.999 would round to 100 hundredths, which is no valid value, so it is held at 99.
        QTest::newRow("never 100") << "000000.999" << 0 << 0 << 0 << 99;
        // A blank sets 24, 60 and 60, each one past its valid range, and leaves the hundredths
        // alone: the 7 is the value the test put there.
        QTest::newRow("blank") << " " << 24 << 60 << 60 << 7;
    }

    void time()
    {
        QFETCH(QString, token);
        QFETCH(int, hour);
        QFETCH(int, minute);
        QFETCH(int, second);
        QFETCH(int, hundredths);
        QByteArray text = token.toLatin1();
        I62_UTC_TIME value{0, 0, 0, 7};
        // Unlike the position and date readers, this one gives back the token it was passed and
        // does not move on to the next.
        QCOMPARE(I62_GetTime(text.data(), &value), text.data());
        QCOMPARE(int(value.hour), hour);
        QCOMPARE(int(value.minute), minute);
        QCOMPARE(int(value.second), second);
        QCOMPARE(int(value.hundredths), hundredths);
    }

    void date()
    {
        char buffer[] = "$X,230394,next,";
        StrToken(buffer, ",");
        I62_DATE value{};
        char* after = I62_GetDate(StrToken(nullptr, ","), &value);
        // Two-digit years fall in the 2000s, so 94 becomes 2094; the eight-digit form below
        // carries its century and gives 1994.
        QCOMPARE(int(value.year), 2094);
        QCOMPARE(int(value.month), 3);
        QCOMPARE(int(value.day), 23);
        QCOMPARE(QString(after), QString("next"));

        char blank[] = " ";
        // value still holds the date read above, so zeros here show that a blank clears the
        // record.
        I62_GetDate(blank, &value);
        QCOMPARE(int(value.year) + value.month + value.day, 0);

        char longDate[] = "23031994";
        LRng_DATE lrng{};
        I62_GetLRngDate(longDate, &lrng);
        QCOMPARE(int(lrng.year), 1994);
        QCOMPARE(int(lrng.month), 3);
        QCOMPARE(int(lrng.day), 23);
    }

    void conversions()
    {
        QVERIFY(qAbs(I62_Conv2Deg(4916.45, 90) - 49.2741666) < 1e-6);
        QCOMPARE(I62_Conv2Deg(9100.0, 90), 91.0);
        short degrees = 0, minutes = 0;
        long fraction = 0;
        I62_Deg2DegMin(49.5, &degrees, &minutes, &fraction);
        QCOMPARE(int(degrees), 49);
        QCOMPARE(int(minutes), 30);
        QCOMPARE(fraction, 0L);
        // The degrees do not fit a short, and a direct conversion would be undefined in C++. The
        // call only has to return; no result is checked.
        I62_Deg2DegMin(1e30, &degrees, &minutes, &fraction);  // stays defined
    }

    void sixBit_data()
    {
        QTest::addColumn<int>("character");
        QTest::addColumn<int>("value");
        // The characters '0' to 'W' map to 0 to 39 and '`' to 'w' to 40 to 63. The eight
        // characters from 'X' to '_' lie in the gap and are refused.
        QTest::newRow("0") << int('0') << 0;
        QTest::newRow("W") << int('W') << 39;
        QTest::newRow("grave") << int('`') << 40;
        QTest::newRow("w") << int('w') << 63;
        QTest::newRow("X") << int('X') << -1;
        QTest::newRow("underscore") << int('_') << -1;
        QTest::newRow("x") << int('x') << -1;
        QTest::newRow("blank") << int(' ') << -1;
    }

    void sixBit()
    {
        QFETCH(int, character);
        QFETCH(int, value);
        QCOMPARE(I62_ConvAscii2Six(static_cast<unsigned char>(character)), value);
        // Only a valid value has a way back to its character; -1 marks a refusal.
        if (value >= 0)
            QCOMPARE(I62_ConvSix2Ascii(static_cast<unsigned char>(value)), character);
    }

    void sixBitOutOfRange() { QCOMPARE(I62_ConvSix2Ascii(64), -1); }

    void hexByte_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<int>("value");
        QTest::newRow("empty") << "" << true << 0;
        QTest::newRow("two digits") << "1B" << true << 0x1B;
        QTest::newRow("last two count") << "ABC" << true << 0xBC;
        // The output is written even on failure: it holds 1 from the digit read before the refused
        // 'b'. Callers must look at the return value first.
        QTest::newRow("lower case") << "1b" << false << 1;
    }

    void hexByte()
    {
        QFETCH(QString, text);
        QFETCH(bool, ok);
        QFETCH(int, value);
        // A start value no row expects shows that the output is set in each case, also for the
        // empty text.
        unsigned char result = 0xEE;
        QCOMPARE(HexStrToHexValue_Byte(text.toLatin1().constData(), &result), ok);
        QCOMPARE(int(result), value);
    }

    void boundedCopy()
    {
        char small[4];
        // No size is passed, so the bound comes from the array itself: three characters and the
        // terminator fit.
        I62_CopyText(small, "ABCDEFG");
        QCOMPARE(QString(small), QString("ABC"));
        // A null source gives an empty text and does not leave the old "ABC" in place.
        I62_CopyText(small, nullptr);
        QCOMPARE(QString(small), QString(""));
    }
};

QTEST_APPLESS_MAIN(TestParseFields)
#include "tst_parse_fields.moc"
