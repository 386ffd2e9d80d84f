// The word-wide bit picks of the codec against a plain bit-by-bit reading: random buffers,
// every offset and every width from 1 to 32, fields that run past the end of the buffer, and
// six-bit text at every alignment through the row walk (padded and unpadded messages). Each
// buffer is exactly as long as its bytes, on the heap, so ASan sees any read past it.
#include <QtTest>

#include "sentence/AisMsgBits.h"
#include "sentence/AisMsgCodec.h"
#include "sentence/AisMsgFormats.h"

#include <cstring>
#include <random>
#include <vector>

namespace {

// Bit `pos` of the buffer, most significant bit first; bits at or past `byteLength` read 0.
uint32_t bitAt(const uint8_t* bits, int byteLength, int pos)
{
    if (pos / 8 >= byteLength)
        return 0;
    return (bits[pos / 8] >> (7 - pos % 8)) & 1u;
}

uint32_t referencePick(const uint8_t* bits, int byteLength, int pos, int width)
{
    uint32_t value = 0;
    for (int i = 0; i < width; ++i)
        value = (value << 1) | bitAt(bits, byteLength, pos + i);
    return value;
}

int32_t referenceSigned(uint32_t value, int width)
{
    const int64_t full = int64_t(1) << width;
    return (value >> (width - 1)) & 1u ? int32_t(int64_t(value) - full) : int32_t(value);
}

char referenceSixBit(uint32_t v)
{
    return char(v < 32 ? v + 64 : v);
}

// A heap buffer of exactly `length` random bytes.
struct Buffer {
    explicit Buffer(int length, std::mt19937& random)
        : bytes(new uint8_t[length > 0 ? length : 1]), length(length)
    {
        for (int i = 0; i < length; ++i)
            bytes[i] = uint8_t(random());
    }
    ~Buffer() { delete[] bytes; }
    Buffer(const Buffer&) = delete;
    Buffer& operator=(const Buffer&) = delete;
    uint8_t* bytes;
    int length;
};

constexpr AIS_message_field row(int16_t width, int32_t type, float scale = 0.0f)
{
    return AIS_message_field{width, 0, type, scale};
}

} // namespace

class TestCodecBitPick : public QObject {
    Q_OBJECT

private slots:
    // Bounded picks, signed and unsigned, for buffers up to past the eight-byte window and
    // the largest message; offsets run 40 bits past the end, where the bytes read as zero.
    void boundedPickMatchesBitByBit_data()
    {
        QTest::addColumn<int>("length");
        for (int length : {0, 1, 2, 4, 5, 7, 8, 9, 12, 16, 21, 33, 170})
            QTest::addRow("%d bytes", length) << length;
    }
    void boundedPickMatchesBitByBit()
    {
        QFETCH(int, length);
        std::mt19937 random{uint32_t(1000 + length)};
        const Buffer buffer(length, random);
        for (int pos = 0; pos < length * 8 + 40; ++pos) {
            for (int width = 1; width <= 32; ++width) {
                const uint32_t expected = referencePick(buffer.bytes, length, pos, width);
                const uint32_t got = AisBitsPick(buffer.bytes, length, pos, width);
                if (got != expected)
                    QFAIL(qPrintable(QString("pos %1 width %2: %3, expected %4").arg(pos).arg(width).arg(got).arg(expected)));
                if (AisBitsSignExtend(got, width) != (width == 32 ? int32_t(expected) : referenceSigned(expected, width)))
                    QFAIL(qPrintable(QString("signed, pos %1 width %2").arg(pos).arg(width)));
            }
        }
    }

    // The unbounded pick reads only the bytes the field covers: each field is read from a
    // buffer that ends with its last bit.
    void unboundedPickReadsOnlyItsBytes()
    {
        std::mt19937 random(7);
        for (int pos = 0; pos < 64; ++pos) {
            for (int width = 1; width <= 32; ++width) {
                const int covered = (pos + width + 7) / 8;
                const Buffer buffer(covered, random);
                QCOMPARE(AisMsgCodec_FieldPick(buffer.bytes, short(pos), short(width)),
                         referencePick(buffer.bytes, covered, pos, width));
            }
        }
    }

    // The window read itself: wherever eight bytes follow, at every offset and width.
    void windowPickMatchesBitByBit()
    {
        std::mt19937 random(11);
        const Buffer buffer(24, random);
        for (unsigned pos = 0; pos / 8 + 8 <= 24; ++pos) {
            for (unsigned width = 1; width <= 32; ++width)
                QCOMPARE(AisBitsPickWindow(buffer.bytes, pos, width), referencePick(buffer.bytes, 24, int(pos), int(width)));
            const uint64_t window = AisBitsWindowAt(buffer.bytes, pos);
            QCOMPARE(uint32_t(window >> 7) & 0x1FFFFFFu, referencePick(buffer.bytes, 24, int(pos), 57) & 0x1FFFFFFu);
        }
    }

    // Out-of-range arguments give 0, as before.
    void refusedArguments()
    {
        const uint8_t bits[8] = {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF};
        QCOMPARE(AisBitsPick(nullptr, 8, 0, 8), 0u);
        QCOMPARE(AisBitsPick(bits, 8, 0, 0), 0u);
        QCOMPARE(AisBitsPick(bits, 8, 0, 33), 0u);
        QCOMPARE(AisBitsPick(bits, 8, -1, 8), 0u);
        QCOMPARE(AisBitsPick(bits, 8, 0, 32), 0xFFFFFFFFu);
    }

    // Six-bit text behind a lead field of every width from 1 to 8 (every alignment of the
    // text), cut by the message end at every character, the trailing value after it; in a
    // message that fits the padded copy and in one too long for it.
    void textAtEveryAlignment_data()
    {
        QTest::addColumn<int>("lead");
        QTest::addColumn<int>("extraBits");
        for (int lead = 1; lead <= 8; ++lead) {
            QTest::addRow("lead %d, padded", lead) << lead << 0;
            QTest::addRow("lead %d, longer than the raw buffer", lead) << lead << 1500;
        }
    }
    void textAtEveryAlignment()
    {
        QFETCH(int, lead);
        QFETCH(int, extraBits);
        const AIS_message_field rows[] = {row(int16_t(lead), AIS_FT_U8), row(120, AIS_FT_TEXT), row(30, AIS_FT_U32),
                                          row(0, AIS_FT_TEXT_END, 12.0f)};
        const AIS_message_formatter fmt{4, rows};
        std::mt19937 random{uint32_t(lead)};
        const int fullBits = lead + 120 + 30 + 11 * 6;
        for (int bitCount = lead + 1; bitCount <= fullBits; ++bitCount) {
            const int count = bitCount + extraBits;
            const int bytes = (count + 7) / 8;
            const Buffer buffer(bytes, random);
            uint8_t out[1 + 21 + 4 + 12];
            std::memset(out, 0x55, sizeof(out));
            QCOMPARE(AisMsgCodec_UnpackRows(buffer.bytes, count, out, int(sizeof(out)), &fmt, nullptr), 1);
            // The bits after the message end read 0, also those of its last byte.
            auto referencePick = [&](const uint8_t* bits, int, int pos, int width) {
                uint32_t value = 0;
                for (int i = 0; i < width; ++i)
                    value = (value << 1) | (pos + i < count ? bitAt(bits, bytes, pos + i) : 0u);
                return value;
            };
            QCOMPARE(uint32_t(out[0]), referencePick(buffer.bytes, bytes, 0, lead));
            // The walk stops at the row that starts at or past the end; rows it reached are
            // read with zeros past the buffer.
            if (lead >= count)
                continue;
            for (int i = 0; i < 20; ++i) {
                const char expected = referenceSixBit(referencePick(buffer.bytes, bytes, lead + 6 * i, 6));
                if (char(out[1 + i]) != expected)
                    QFAIL(qPrintable(QString("bit count %1, character %2").arg(count).arg(i)));
            }
            QCOMPARE(out[21], uint8_t(0));
            if (lead + 120 >= count)
                continue;
            uint32_t trailing;
            std::memcpy(&trailing, out + 22, sizeof(trailing));
            QCOMPARE(trailing, referencePick(buffer.bytes, bytes, lead + 120, 30));
            if (lead + 150 >= count)
                continue;
            const int chars = (count - lead - 150) / 6;
            const int kept = chars < 11 ? chars : 11;
            for (int i = 0; i < kept; ++i) {
                const char expected = referenceSixBit(referencePick(buffer.bytes, bytes, lead + 150 + 6 * i, 6));
                if (char(out[26 + i]) != expected)
                    QFAIL(qPrintable(QString("to-end text, bit count %1, character %2").arg(count).arg(i)));
            }
            QCOMPARE(out[26 + kept], uint8_t(0x55)); // the walk writes no terminator of its own
        }
    }
};

QTEST_APPLESS_MAIN(TestCodecBitPick)
#include "tst_codec_bitpick.moc"
