#pragma once

#include <QDateTime>
#include <QString>

#include <optional>
#include <string_view>

// An instant with microsecond precision, marked UTC or local, as the server's dates travel.
// Held as microseconds since the epoch plus the marking; the local wall-clock time is worked out
// only when asked for (a time-zone lookup costs far more than reading the text), so reading a
// list of records under the local date rule does no time-zone work at all.
class DateTimeValue
{
public:
    DateTimeValue() = default;
    // `dateTime` in Qt::UTC or Qt::LocalTime (any other zone is kept as the same instant in UTC);
    // `microseconds` 0..999 beyond its milliseconds (others carry into the milliseconds).
    explicit DateTimeValue(QDateTime dateTime, int microseconds = 0);

    static DateTimeValue utc(QDateTime dateTime, int microseconds = 0);
    static DateTimeValue local(QDateTime dateTime, int microseconds = 0);

    // The ISO-8601 grammar the server and older clients write (see the .cpp). Returns nullopt
    // on any other text.
    static std::optional<DateTimeValue> parse(QStringView text);
    // The same grammar on UTF-8 bytes, so a JSON string is read without a QString in between.
    static std::optional<DateTimeValue> parse(std::string_view text);

    // "YYYY-MM-DDTHH:MM:SS.mmm", three more digits only when the microseconds are not zero,
    // "Z" only for UTC.
    QString toIsoString() const;

    // In Qt::UTC or Qt::LocalTime as marked; built on each call, so keep it when used often.
    QDateTime dateTime() const;
    int microseconds() const { return m_microseconds; }
    bool isUtc() const { return m_zone == Zone::Utc; }
    bool isValid() const { return m_zone != Zone::Invalid; }
    qint64 toMicrosecondsSinceEpoch() const { return m_msecs * 1000 + m_microseconds; }

    DateTimeValue toLocal() const;
    DateTimeValue toUtc() const;

    // Same instant, same zone marking (two invalid values are equal).
    friend bool operator==(const DateTimeValue &a, const DateTimeValue &b)
    {
        if (!a.isValid() || !b.isValid())
            return a.isValid() == b.isValid();
        return a.isUtc() == b.isUtc() &&
               a.toMicrosecondsSinceEpoch() == b.toMicrosecondsSinceEpoch();
    }

private:
    enum class Zone : quint8 { Invalid, Utc, Local };
    DateTimeValue(qint64 msecs, int microseconds, Zone zone);

    qint64 m_msecs = 0; // since 1970-01-01T00:00:00Z
    int m_microseconds = 0;
    Zone m_zone = Zone::Invalid;
};
