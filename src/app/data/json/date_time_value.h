#pragma once

#include <QDateTime>
#include <QString>

#include <optional>

// An instant with microsecond precision, marked UTC or local, as the server's dates travel.
// QDateTime stops at milliseconds, so the remaining microseconds ride alongside.
class DateTimeValue
{
public:
    DateTimeValue() = default;
    // `dateTime` in Qt::UTC or Qt::LocalTime; `microseconds` 0..999 beyond its milliseconds.
    explicit DateTimeValue(QDateTime dateTime, int microseconds = 0);

    static DateTimeValue utc(QDateTime dateTime, int microseconds = 0);
    static DateTimeValue local(QDateTime dateTime, int microseconds = 0);

    // The ISO-8601 grammar the server and older clients write (see the .cpp). Returns nullopt
    // on any other text.
    static std::optional<DateTimeValue> parse(QStringView text);

    // "YYYY-MM-DDTHH:MM:SS.mmm", three more digits only when the microseconds are not zero,
    // "Z" only for UTC.
    QString toIsoString() const;

    const QDateTime &dateTime() const { return m_dateTime; }
    int microseconds() const { return m_microseconds; }
    bool isUtc() const;
    bool isValid() const { return m_dateTime.isValid(); }
    qint64 toMicrosecondsSinceEpoch() const;

    DateTimeValue toLocal() const;
    DateTimeValue toUtc() const;

    // Same instant, same zone marking.
    friend bool operator==(const DateTimeValue &a, const DateTimeValue &b)
    {
        return a.isUtc() == b.isUtc()
               && a.toMicrosecondsSinceEpoch() == b.toMicrosecondsSinceEpoch();
    }

private:
    QDateTime m_dateTime;
    int m_microseconds = 0;
};
