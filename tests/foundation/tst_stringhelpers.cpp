/*
 * Checks the text conversions in Portal::Str and the path helpers in Portal::File. The _data slots
 * supply rows to the test of the same name. Many of these functions write into a buffer owned by
 * the caller, so the tests fill it with a marker byte first and then check that the byte after the
 * permitted area is unchanged. Input that cannot be read is expected to give a defined value such
 * as 0 or an empty text, and there is no separate error result.
 */
#include <QtTest>

#include <cfloat>
#include <clocale>
#include <cmath>
#include <cstring>

#include "foundation/FileHelpers.h"
#include "foundation/StringHelpers.h"

using namespace Portal;

class TestStringHelpers : public QObject
{
    Q_OBJECT

private slots:
    void floatToChar_data();
    void floatToChar();
    void floatToCharStaysInItsSize();
    void strToDouble_data();
    void strToDouble();
    void strToDoubleIgnoresApplicationLocale();
    void hexCharToInt_data();
    void hexCharToInt();
    void hexStrToChar_data();
    void hexStrToChar();
    void hexStrToCharSizedStopsAtSize();
    void trimUpperAndCopy();
    void extension_data();
    void extension();
    void fileExists();
};

void TestStringHelpers::floatToChar_data()
{
    QTest::addColumn<float>("fValue");
    QTest::addColumn<int>("iDecimals");
    QTest::addColumn<QString>("strExpected");
    // Zeros at the end of the decimals are dropped, and the point goes too when nothing follows
    // it: 12.50 becomes 12.5 and 3.0 becomes 3.
    QTest::newRow("12.50, 2") << 12.5f << 2 << "12.5";
    QTest::newRow("3.0, 1") << 3.0f << 1 << "3";
    QTest::newRow("0, 1") << 0.0f << 1 << "0";
    // Only zeros behind the point may go: 100.0 becomes 100 and not 1.
    QTest::newRow("100, 1") << 100.0f << 1 << "100";
    QTest::newRow("100, 2") << 100.0f << 2 << "100";
    QTest::newRow("0.05, 1 rounds") << 0.06f << 1 << "0.1";
    QTest::newRow("18.52, 1") << 18.52f << 1 << "18.5";
    QTest::newRow("-2.25, 2") << -2.25f << 2 << "-2.25";
    QTest::newRow("-0.5, 1") << -0.5f << 1 << "-0.5";
    // Without decimals a whole number keeps its zeros.
    QTest::newRow("100, 0") << 100.0f << 0 << "100";
    // 2.5 is an exact tie and goes to the even neighbour 2, as printf does by default.
    QTest::newRow("negative decimals held at 0") << 2.5f << -3 << "2";
    QTest::newRow("nan") << std::nanf("") << 1 << "nan";
    QTest::newRow("inf") << INFINITY << 1 << "inf";
}

void TestStringHelpers::floatToChar()
{
    QFETCH(float, fValue);
    QFETCH(int, iDecimals);
    QFETCH(QString, strExpected);
    char szOut[Str::FLOAT_TEXT_SIZE];
    Str::ConvtFloatToChar(szOut, fValue, char(iDecimals));
    QCOMPARE(QString(szOut), strExpected);
}

void TestStringHelpers::floatToCharStaysInItsSize()
{
    // The largest float with the most decimals fills the stated size exactly.
    char szOut[Str::FLOAT_TEXT_SIZE + 16];
    // The 16 extra bytes hold the marker, so a write beyond the stated size shows up without
    // leaving the array.
    std::memset(szOut, 'Z', sizeof(szOut));
    Str::ConvtFloatToChar(szOut, -FLT_MAX, char(Str::MAX_DECIMALS));
    QVERIFY(std::strlen(szOut) < Str::FLOAT_TEXT_SIZE);
    QCOMPARE(szOut[Str::FLOAT_TEXT_SIZE], 'Z');
    // The whole part of -FLT_MAX alone takes 40 characters: the sign and 39 digits.
    QVERIFY(QByteArray(szOut).startsWith("-340282346638528859811704183484516925440"));

    char szSmall[6];
    std::memset(szSmall, 'Z', sizeof(szSmall));
    // The size of 4 includes the terminating zero, so three digits fit and the rest of 123456 is
    // cut off.
    Str::ConvtFloatToChar(szSmall, 4, 123456.0f, 1);
    QCOMPARE(QByteArray(szSmall), QByteArray("123"));
    QCOMPARE(szSmall[4], 'Z');
}

void TestStringHelpers::strToDouble_data()
{
    QTest::addColumn<QByteArray>("baText");
    QTest::addColumn<double>("dExpected");
    QTest::newRow("12,75") << QByteArray("12,75") << 12.75;
    // A comma counts as the decimal point only after something else; at the very start it ends the
    // number before it began.
    QTest::newRow(",5 leading comma") << QByteArray(",5") << 0.0;
    QTest::newRow("12.75") << QByteArray("12.75") << 12.75;
    // Only the first comma becomes a point, so reading stops at the second and gives 1.5.
    QTest::newRow("only first comma") << QByteArray("1,5,7") << 1.5;
    QTest::newRow("negative") << QByteArray("-3,25") << -3.25;
    QTest::newRow("blank first") << QByteArray("  7.5x") << 7.5;
    QTest::newRow("no number") << QByteArray("abc") << 0.0;
    QTest::newRow("empty") << QByteArray("") << 0.0;
    // Values out of range are held at the largest finite double, so callers do not receive an
    // infinity.
    QTest::newRow("huge clamped") << QByteArray("1e999") << DBL_MAX;
    QTest::newRow("huge negative clamped") << QByteArray("-1e999") << -DBL_MAX;
    QTest::newRow("inf clamped") << QByteArray("inf") << DBL_MAX;
    QTest::newRow("nan reads 0") << QByteArray("nan") << 0.0;
    QTest::newRow("tiny") << QByteArray("1e-999") << 0.0;
}

void TestStringHelpers::strToDouble()
{
    QFETCH(QByteArray, baText);
    QFETCH(double, dExpected);
    // A writable copy is passed, and it is compared with the original afterwards: the comma must
    // not be replaced in the caller's own text.
    QByteArray baCopy = baText;
    QCOMPARE(Str::ConvtStrToDouble(baCopy.data()), dExpected);
    QCOMPARE(baCopy, baText);
}

void TestStringHelpers::strToDoubleIgnoresApplicationLocale()
{
    // Qt sets the environment's locale; a comma locale must not change what "2.5" reads as.
    const char* pszOld = std::setlocale(LC_NUMERIC, nullptr);
    // Copied at once, because the text returned by setlocale may be overwritten by the next call
    // to it.
    const QByteArray baOld(pszOld ? pszOld : "C");
    if (!std::setlocale(LC_NUMERIC, "de_DE.UTF-8"))
        QSKIP("no de_DE locale installed");
    const double dValue = Str::ConvtStrToDouble("2.5");
    // Restored before the comparison: a failing QCOMPARE returns from the function and would leave
    // the German locale set for the tests that follow.
    std::setlocale(LC_NUMERIC, baOld.constData());
    QCOMPARE(dValue, 2.5);
}

void TestStringHelpers::hexCharToInt_data()
{
    QTest::addColumn<char>("c");
    QTest::addColumn<int>("iExpected");
    QTest::newRow("0") << '0' << 0;
    QTest::newRow("9") << '9' << 9;
    QTest::newRow("A") << 'A' << 10;
    QTest::newRow("f") << 'f' << 15;
    // A character that is not a hex digit gives 0, the same as '0', so the caller cannot tell the
    // two apart.
    QTest::newRow("G") << 'G' << 0;
    QTest::newRow("blank") << ' ' << 0;
}

void TestStringHelpers::hexCharToInt()
{
    QFETCH(char, c);
    QFETCH(int, iExpected);
    QCOMPARE(Str::ConvtHexCharToInt(c), iExpected);
}

void TestStringHelpers::hexStrToChar_data()
{
    QTest::addColumn<QByteArray>("baHex");
    QTest::addColumn<QByteArray>("baBytes");
    QTest::newRow("0aF unpaired ignored") << QByteArray("0aF") << QByteArray("\x0a", 1);
    // The length is given explicitly because the bytes may include a zero, which would otherwise
    // end the array.
    QTest::newRow("pairs") << QByteArray("00ff7E") << QByteArray("\x00\xff\x7e", 3);
    QTest::newRow("empty") << QByteArray("") << QByteArray();
    QTest::newRow("single") << QByteArray("A") << QByteArray();
    // Each bad digit counts as 0 on its own: zz gives 0x00 and 1g gives 0x10.
    QTest::newRow("non-hex reads 0") << QByteArray("zz1g") << QByteArray("\x00\x10", 2);
}

void TestStringHelpers::hexStrToChar()
{
    QFETCH(QByteArray, baHex);
    QFETCH(QByteArray, baBytes);
    unsigned char aucOut[16];
    std::memset(aucOut, 0xEE, sizeof(aucOut));
    const size_t uCount = Str::ConvtHexStrToChar(aucOut, baHex.constData());
    QCOMPARE(int(uCount), baBytes.size());
    QCOMPARE(QByteArray(reinterpret_cast<const char*>(aucOut), int(uCount)), baBytes);
    // The byte after the last one written still holds the marker: the output is raw bytes without
    // a terminating zero, so the returned count is the only measure of its length.
    QCOMPARE(aucOut[uCount], static_cast<unsigned char>(0xEE));
}

void TestStringHelpers::hexStrToCharSizedStopsAtSize()
{
    unsigned char aucOut[4];
    std::memset(aucOut, 0xEE, sizeof(aucOut));
    // The text holds five pairs, but the size limits the output to two, and the third byte keeps
    // its marker.
    QCOMPARE(int(Str::ConvtHexStrToChar(aucOut, 2, "0102030405")), 2);
    QCOMPARE(aucOut[0], static_cast<unsigned char>(1));
    QCOMPARE(aucOut[1], static_cast<unsigned char>(2));
    QCOMPARE(aucOut[2], static_cast<unsigned char>(0xEE));
}

void TestStringHelpers::trimUpperAndCopy()
{
    char szText[32] = "value,.. \t";
    // The second argument is a set of characters, not a suffix: they are removed from the end in
    // any order until one outside the set, here the e, is reached.
    Str::TrimEnd(szText, " \t.,");
    QCOMPARE(QByteArray(szText), QByteArray("value"));
    char szAll[8] = "xxx";
    // When every character belongs to the set, trimming must stop at the start of the text and
    // leave it empty.
    Str::TrimEnd(szAll, "x");
    QCOMPARE(QByteArray(szAll), QByteArray());

    char szUpper[16] = "abZ1-q";
    Str::UpperCase(szUpper);
    QCOMPARE(QByteArray(szUpper), QByteArray("ABZ1-Q"));

    char szInt[Str::INT_TEXT_SIZE];
    // The longest int text: 11 characters with the sign, so INT_TEXT_SIZE must be at least 12.
    Str::ConvtIntToChar(szInt, -2147483647 - 1);
    QCOMPARE(QByteArray(szInt), QByteArray("-2147483648"));

    char szCopy[5];
    std::memset(szCopy, 'Z', sizeof(szCopy));
    // The size counts the terminating zero, so three characters are copied and the fifth byte is
    // not touched.
    Str::SafeStrCpy(szCopy, "abcdefgh", 4);
    QCOMPARE(QByteArray(szCopy), QByteArray("abc"));
    QCOMPARE(szCopy[4], 'Z');
}

void TestStringHelpers::extension_data()
{
    QTest::addColumn<QByteArray>("baPath");
    QTest::addColumn<QString>("strExtension");
    QTest::newRow("a.tar.gz") << QByteArray("a.tar.gz") << "gz";
    QTest::newRow("README") << QByteArray("README") << "";
    // The text after the last dot is returned and slashes play no part, so a dot in a directory
    // name counts when the file name has none.
    QTest::newRow("./dir.old/file") << QByteArray("./dir.old/file") << "old/file";
    QTest::newRow("trailing dot") << QByteArray("name.") << "";
    QTest::newRow("log") << QByteArray("/tmp/x.log") << "log";
}

void TestStringHelpers::extension()
{
    QFETCH(QByteArray, baPath);
    QFETCH(QString, strExtension);
    QCOMPARE(QString::fromStdString(File::GetExtension(baPath.constData())), strExtension);
}

void TestStringHelpers::fileExists()
{
    // The directory and its contents are removed when this object goes out of scope, also after a
    // failed check.
    QTemporaryDir oDir;
    const QByteArray baFile = oDir.filePath("present.txt").toLocal8Bit();
    QFile oFile(QString::fromLocal8Bit(baFile));
    // Opening for writing is what creates the file; it can stay empty.
    QVERIFY(oFile.open(QIODevice::WriteOnly));
    oFile.close();
    QVERIFY(File::CheckFileExists(baFile.constData()));
    // A directory counts as existing too, so a true result does not mean that the path can be read
    // as a file.
    QVERIFY(File::CheckFileExists(oDir.path().toLocal8Bit().constData()));
    QVERIFY(!File::CheckFileExists(oDir.filePath("absent").toLocal8Bit().constData()));
    QVERIFY(!File::CheckFileExists(nullptr));
}

// Supplies main() for this test program; the file included below holds the moc code for the class
// above.
QTEST_GUILESS_MAIN(TestStringHelpers)
#include "tst_stringhelpers.moc"
