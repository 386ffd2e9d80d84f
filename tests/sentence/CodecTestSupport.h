// Helpers of the AIS codec tests: building message bits field by field, armouring them,
// decoding armour through the library, and comparing decoded records member by member.
#pragma once

#include <QByteArray>
#include <QString>
#include <QtGlobal>

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "sentence/AisMsgCodec.h"
#include "sentence/AisMsgFormats.h"
#include "sentence/AisMsgRecords.h"
#include "sentence/EncapRecords.h"

namespace codectest {

// Message bits written field by field, most significant bit first.
class BitWriter {
public:
    BitWriter& u(int width, unsigned long long value)
    {
        for (int i = width - 1; i >= 0; --i)
            m_bits.push_back(int((value >> i) & 1u));
        return *this;
    }
    BitWriter& s(int width, long long value)
    {
        return u(width, static_cast<unsigned long long>(value) & ((1ull << width) - 1));
    }
    // Six-bit text padded with at signs to `chars` characters.
    BitWriter& t(int chars, const char* text)
    {
        const int length = int(std::strlen(text));
        for (int i = 0; i < chars; ++i) {
            const int c = i < length ? static_cast<unsigned char>(text[i]) : '@';
            u(6, c >= 64 ? c - 64 : c);
        }
        return *this;
    }
    BitWriter& fill(int count, int bit = 0)
    {
        m_bits.insert(m_bits.end(), size_t(count), bit);
        return *this;
    }
    int size() const { return int(m_bits.size()); }

    // The bits in a raw message buffer.
    AIS_raw_message raw() const
    {
        AIS_raw_message r{};
        for (size_t i = 0; i < m_bits.size() && i < sizeof(r.bits) * 8; ++i)
            if (m_bits[i])
                r.bits[i / 8] |= uint8_t(0x80u >> (i % 8));
        r.bitCount = uint16_t(m_bits.size());
        return r;
    }

    // Six-bit armour and its fill bits.
    std::string armour(int* fillBits) const
    {
        std::vector<int> bits = m_bits;
        const int fill = (6 - int(bits.size()) % 6) % 6;
        bits.insert(bits.end(), size_t(fill), 0);
        std::string out;
        for (size_t i = 0; i < bits.size(); i += 6) {
            int v = 0;
            for (size_t k = 0; k < 6; ++k)
                v = v * 2 + bits[i + k];
            v += 48;
            if (v > 87)
                v += 8;
            out.push_back(char(v));
        }
        if (fillBits)
            *fillBits = fill;
        return out;
    }

private:
    std::vector<int> m_bits;
};

// A message of the greatest length a sentence payload carries (175 characters, 1050 bits):
// the header, then six-bit 'a' characters, then one bits to the end.
inline BitWriter longestMessage(int id, int bit38)
{
    BitWriter w;
    w.u(6, unsigned(id)).u(2, 0).u(30, 244000111).u(2, unsigned(bit38));
    while (w.size() + 6 <= 1050)
        w.u(6, 0x21);
    w.fill(1050 - w.size(), 1);
    return w;
}

// De-armours a payload through the library's assembly record.
inline bool dearmour(const std::string& payload, int fillBits, AIS_raw_message* raw)
{
    Encapsulation_Sentence_Structure message{};
    std::strcpy(message.formatter, "VDM");
    if (payload.size() > I62_ENCAP_PAYLOAD_MAX)
        return false;
    std::memcpy(message.payload, payload.data(), payload.size());
    message.total = 1;
    message.number = 1;
    message.fillBits = uint8_t(fillBits);
    return I62_EncapSentenceDecode(&message, raw);
}

// Armour to decoded message, the way a completed VDM goes.
inline bool decodePayload(const std::string& payload, int fillBits, UN_AIS_MESSAGE* out)
{
    AIS_raw_message raw{};
    if (!dearmour(payload, fillBits, &raw))
        return false;
    return AisMessageUnpack(&raw, out);
}

inline QByteArray bytesOf(const UN_AIS_MESSAGE& m)
{
    return QByteArray(reinterpret_cast<const char*>(m.bytes), sizeof(m.bytes));
}

inline bool sameFloat(float a, float b)
{
    if (a == b)
        return true;
    return std::fabs(double(a) - double(b)) <= 1e-6 * std::max(std::fabs(double(a)), std::fabs(double(b)));
}

// Compares two decoded records of the layout at `formatIndex` member by member (floats to
// a relative 1e-6, everything else exactly), then the bytes after the last row. Returns an
// empty text when equal, else where they differ.
inline QString compareByLayout(int formatIndex, const UN_AIS_MESSAGE& got, const UN_AIS_MESSAGE& want)
{
    const AIS_message_formatter* fmt = AisMsgFmt[formatIndex];
    int pos = 0;
    for (uint64_t i = 0; i < fmt->rows; ++i) {
        const AIS_message_field& row = fmt->field[i];
        const int size = AisMsgFieldMemberSize(row);
        bool equal;
        QString shown;
        switch (row.type) {
        case AIS_FT_SIGNED: case AIS_FT_SCALED: case AIS_FT_COG: case AIS_FT_ROT:
        case AIS_FT_LONGITUDE: case AIS_FT_LATITUDE: {
            float a, b;
            std::memcpy(&a, got.bytes + pos, 4);
            std::memcpy(&b, want.bytes + pos, 4);
            equal = sameFloat(a, b);
            shown = QString("%1 != %2").arg(double(a), 0, 'g', 10).arg(double(b), 0, 'g', 10);
            break;
        }
        default:
            equal = std::memcmp(got.bytes + pos, want.bytes + pos, size_t(size)) == 0;
            shown = QString("%1 != %2").arg(QString(QByteArray(reinterpret_cast<const char*>(got.bytes + pos), size).toHex()),
                                            QString(QByteArray(reinterpret_cast<const char*>(want.bytes + pos), size).toHex()));
        }
        if (!equal)
            return QString("row %1 (offset %2): %3").arg(i).arg(pos).arg(shown);
        pos += size;
    }
    if (std::memcmp(got.bytes + pos, want.bytes + pos, sizeof(got.bytes) - size_t(pos)) != 0)
        return QString("bytes after the rows differ from offset %1").arg(pos);
    return QString();
}

} // namespace codectest
