#pragma once

#include <cstring>

#include <QString>
#include <QVariant>

// A text of up to 15 UTF-16 units held in place, so that comparing or copying it reads no other
// memory (a QString's characters lie elsewhere on the heap). Nearly every cell text of the
// vessel tables is this short. A longer text is not held.
struct SShortText
{
    enum { CAPACITY = 15 };
    static const unsigned char NONE = 0xFF;

    unsigned char ucLength = NONE;
    char16_t acUnits[CAPACITY] = {};

    static SShortText of(const QString& strText)
    {
        SShortText text;
        if (strText.size() <= CAPACITY) {
            text.ucLength = static_cast<unsigned char>(strText.size());
            memcpy(text.acUnits, strText.utf16(), sizeof(char16_t) * static_cast<size_t>(strText.size()));
        }
        return text;
    }
    bool held() const { return ucLength != NONE; }
    // Both held.
    bool sameAs(const SShortText& other) const
    {
        return ucLength == other.ucLength && memcmp(acUnits, other.acUnits, sizeof(char16_t) * ucLength) == 0;
    }
    bool sameAs(const QString& strText) const
    {
        return held() && ucLength == strText.size() &&
               memcmp(acUnits, strText.utf16(), sizeof(char16_t) * ucLength) == 0;
    }
    QString toString() const
    {
        return held() ? QString(reinterpret_cast<const QChar*>(acUnits), ucLength) : QString();
    }
};

// A cell's text with the sort key the grid gives it in its column, the key's number decoded
// once, and the text held in place when it is short.
struct SCellText
{
    QString strText;
    QVariant sortKey;
    double dKey = 0.0;
    qlonglong llKey = 0;
    SShortText shortText;
};
