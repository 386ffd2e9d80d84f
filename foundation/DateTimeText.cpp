/*
 * Turns a count of seconds into a zoned date-time or a display text, and a date-time back into
 * seconds. ConvtFmtDateTimeToStr is the longest path: it reads the system's short date format,
 * lets BuildDateTimePattern and BuildDatePattern reshape it into a Qt pattern, and formats the
 * zoned date-time with the result. Fixed offsets come from one constant table, and nothing is kept
 * between calls.
 */
#include "foundation/DateTimeText.h"

#include <QLocale>

namespace Portal {
namespace QDt {

namespace {

const float s_afZoneHours[TIME_ZONE_LAST + 1] = {
    -12.0f, -11.0f, -10.0f, -9.0f, -8.0f, -7.0f, -6.0f, -5.0f, -4.5f, -4.0f, -3.5f, -3.0f,
    -2.0f,  -1.0f,  0.0f,   1.0f,  2.0f,  3.0f,  3.5f,  4.0f,  4.5f,  5.0f,  5.5f,  5.75f,
    6.0f,   6.5f,   7.0f,   8.0f,  9.0f,  9.5f,  10.0f, 11.0f, 12.0f, 13.0f};

int zoneOffsetSeconds(TIME_ZONE eZone)
{
    // The table's half and quarter hours are exact in a float, so the cast loses nothing: 5.75
    // gives 20700.
    return static_cast<int>(GetTimeZoneOffset(eZone) * 3600.0f);
}

} // namespace

float GetTimeZoneOffset(TIME_ZONE eZone)
{
    if (eZone < TIME_ZONE_FIRST || eZone > TIME_ZONE_LAST)
        return 0.0f;
    return s_afZoneHours[eZone];
}

float GetSysTimeZoneOffset()
{
    return static_cast<float>(QDateTime::currentDateTime().offsetFromUtc() / 3600);
}

QDateTime TimeStreamToQDataTime(long long llTime, TIME_ZONE eZone)
{
    // The cast keeps the low 32 bits, so -1 reads as 4294967295 and no result lies before 1970.
    const qint64 llSeconds = static_cast<quint32>(llTime);
    // Tested before the offset path, because 35 lies outside the table and would get offset 0
    // there.
    if (eZone == TIME_ZONE_LOCAL)
        return QDateTime::fromSecsSinceEpoch(llSeconds, Qt::LocalTime);
    if (eZone == TIME_ZONE_UTC)
        return QDateTime::fromSecsSinceEpoch(llSeconds, Qt::UTC);
    return QDateTime::fromSecsSinceEpoch(llSeconds, Qt::OffsetFromUTC, zoneOffsetSeconds(eZone));
}

unsigned int QDataTimeToTimeStream(const QDateTime& oDateTime, TIME_ZONE eZone)
{
    // For zone 16 (+2 hours), 10:00 becomes 08:00 here and is then read as UTC.
    const QDateTime oShifted = oDateTime.addSecs(-zoneOffsetSeconds(eZone));
    const QDateTime oAsUtc(oShifted.date(), oShifted.time(), Qt::UTC);
    return static_cast<unsigned int>(oAsUtc.toSecsSinceEpoch());
}

QString BuildDatePattern(const QString& strShortFormat, DATE_FORMAT eDateFormat, char cSeparator)
{
    if (eDateFormat == DATE_FORMAT_NONE)
        return QString();
    QString strPattern = strShortFormat;
    if (cSeparator != 0)
        strPattern.replace('/', QChar::fromLatin1(cSeparator));
    if (eDateFormat == DATE_FORMAT_NO_YEAR) {
        // The position is taken before the removal, which would lose it: "M/d/yy" has it at 4,
        // becomes "M/d/" and loses its last character, while "yyyy/MM/dd" has it at 0 and loses
        // the leading separator.
        const int iFirstY = strPattern.indexOf('y');
        if (iFirstY >= 0) {
            strPattern.remove('y');
            // Drop the separator that stood beside the year.
            if (iFirstY == 0)
                strPattern.remove(0, 1);
            else
                strPattern.chop(1);
        }
    }
    return strPattern;
}

QString BuildDateTimePattern(const QString& strShortFormat, DATE_FORMAT eDateFormat,
                             TIME_FORMAT eTimeFormat, char cSeparator)
{
    QString strPattern = BuildDatePattern(strShortFormat, eDateFormat, cSeparator);
    if (eDateFormat != DATE_FORMAT_NONE && eTimeFormat != TIME_FORMAT_NONE)
        strPattern += ' ';
    if (eTimeFormat == TIME_FORMAT_HM)
        strPattern += QStringLiteral("hh:mm");
    else if (eTimeFormat == TIME_FORMAT_HMS)
        strPattern += QStringLiteral("hh:mm:ss");
    return strPattern;
}

std::string ConvtFmtDateTimeToStr(long long llTime, TIME_ZONE eZone, DATE_FORMAT eDateFormat,
                                  TIME_FORMAT eTimeFormat, char cSeparator)
{
    const QString strShort = QLocale::system().dateFormat(QLocale::ShortFormat);
    const QString strPattern = BuildDateTimePattern(strShort, eDateFormat, eTimeFormat, cSeparator);
    return TimeStreamToQDataTime(llTime, eZone).toString(strPattern).toStdString();
}

} // namespace QDt
} // namespace Portal
