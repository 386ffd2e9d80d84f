// The sixteen-at-a-time search for one of three characters against a plain search: every
// start alignment, every position of the hit, texts ending right before an unmapped page.
#include <QtTest>

#include "sentence/ByteScan.h"

#include <sys/mman.h>
#include <unistd.h>

#include <cstring>
#include <string>

namespace {

// Gives the expected value for the fast search: the first hit, or the terminating NUL when there
// is none, never null. The end of the text is tested before the three characters.
const char* plainFirstOfThree(const char* text, char a, char b, char c)
{
    while (*text && *text != a && *text != b && *text != c)
        ++text;
    return text;
}

} // namespace

class TestByteScan : public QObject {
    Q_OBJECT

private slots:
    void everyAlignmentAndPosition()
    {
        alignas(16) char buffer[96];
        for (size_t start = 0; start < 16; ++start) {
            for (size_t length = 0; length < 48; ++length) {
                // The last round, with hit equal to length, puts no hit in the text, so the
                // terminator is the expected answer.
                for (size_t hit = 0; hit <= length; ++hit) {
                    // The largest index used is 15 + 47 = 62, so bytes that count as hits remain
                    // both before the text and after its terminator.
                    std::memset(buffer, '(', sizeof(buffer));   // hits outside the text must not count
                    char* text = buffer + start;
                    std::memset(text, 'x', length);
                    text[length] = '\0';
                    if (hit < length)
                        text[hit] = "([F"[hit % 3];
                    const char* found = I62Scan::firstOfThree(text, '(', '[', 'F');
                    if (found != plainFirstOfThree(text, '(', '[', 'F'))
                        QFAIL(qPrintable(QString("start %1 length %2 hit %3").arg(start).arg(length).arg(hit)));
                }
            }
        }
    }

    void noneOfThemGivesTheTerminator()
    {
        const char* line = "!AIVDM,1,1,,A,15MgK45P3@G?fl0E`JbR0OwT0@MS,0*4E\r\n";
        QCOMPARE(I62Scan::firstOfThree(line, '(', '[', '{'), line + std::strlen(line));
        // The line holds a lower-case f but no F, so this also checks that case matters.
        QCOMPARE(I62Scan::firstOfThree(line, '(', '[', 'F'), line + std::strlen(line));
        QCOMPARE(*I62Scan::firstOfThree(line, '(', 'E', 'F'), 'E');
    }

    void textAtTheEndOfAPage()
    {
        const long page = sysconf(_SC_PAGESIZE);
        void* area = mmap(nullptr, static_cast<size_t>(page) * 2, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        QVERIFY(area != MAP_FAILED);
        char* first = static_cast<char*>(area);
        QCOMPARE(mprotect(first + page, static_cast<size_t>(page), PROT_NONE), 0);
        for (size_t length = 0; length < 40; ++length) {
            // Places the terminator on the last byte of the readable page: length 39 starts the
            // text 40 bytes before the boundary. Any read that crosses into the second page
            // faults.
            char* text = first + page - length - 1;
            std::memset(text, 'x', length);
            text[length] = '\0';
            QCOMPARE(I62Scan::firstOfThree(text, '(', '[', 'F'), text + length);
            if (length > 0) {
                // A hit in the last character must win over the terminator right behind it.
                text[length - 1] = '[';
                QCOMPARE(I62Scan::firstOfThree(text, '(', '[', 'F'), text + length - 1);
            }
        }
        munmap(area, static_cast<size_t>(page) * 2);
    }
};

QTEST_APPLESS_MAIN(TestByteScan)
#include "tst_byte_scan.moc"
