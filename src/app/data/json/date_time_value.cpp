#include "app/data/json/date_time_value.h"

#include <QTime>

#include <array>
#include <chrono>
#include <cstdlib>
#include <string>
#include <utility>

namespace {

constexpr qint64 MsPerDay = 86'400'000;
constexpr qint64 JulianDayOfEpoch = 2'440'588; // 1970-01-01
// Instants are kept within 100,000,000 days of 1970-01-01, the range the server's own date
// type covers; this also keeps microseconds since the epoch well inside 64 bits.
constexpr qint64 MaxMsFromEpoch = 100'000'000 * MsPerDay;

// ISO 8601 counts a year 0 (1 BC); QDate does not, and calls 1 BC year -1.
int qtYear(qint64 isoYear)
{
    return int(isoYear <= 0 ? isoYear - 1 : isoYear);
}

int isoYear(int qtYear)
{
    return qtYear < 0 ? qtYear + 1 : qtYear;
}

qint64 floorDiv(qint64 a, qint64 b)
{
    const qint64 q = a / b;
    return (a % b != 0 && ((a < 0) != (b < 0))) ? q - 1 : q;
}

struct Fields
{
    qint64 year = 0;
    int month = 0;
    int day = 0;
    int hour = 0;
    int minute = 0;
    int second = 0;
    int microsecond = 0;
    bool zoned = false;
    int offsetMinutes = 0;
};

// A cursor over the text; the grammar is pure ASCII, so bytes and UTF-16 units scan alike and
// any other character simply fails to match.
template<typename C>
class Scanner
{
public:
    Scanner(const C *begin, const C *end)
        : m_p(begin)
        , m_end(end)
    {}

    bool atEnd() const { return m_p == m_end; }
    bool peek(char c, std::ptrdiff_t ahead = 0) const
    {
        return m_end - m_p > ahead && m_p[ahead] == C(c);
    }
    bool peekDigit(std::ptrdiff_t ahead = 0) const
    {
        return m_end - m_p > ahead && m_p[ahead] >= C('0') && m_p[ahead] <= C('9');
    }
    bool accept(char c)
    {
        if (!peek(c))
            return false;
        ++m_p;
        return true;
    }
    // Exactly `count` digits.
    bool digits(int count, qint64 &out)
    {
        if (m_end - m_p < count)
            return false;
        qint64 v = 0;
        for (int i = 0; i < count; ++i) {
            if (!peekDigit(i))
                return false;
            v = v * 10 + (m_p[i] - C('0'));
        }
        m_p += count;
        out = v;
        return true;
    }
    bool twoDigits(int &out)
    {
        qint64 v = 0;
        if (!digits(2, v))
            return false;
        out = int(v);
        return true;
    }
    // ":?\d\d" taken only when the digits are there, like an optional group of a pattern.
    bool optionalColonPair(int &out)
    {
        const std::ptrdiff_t skip = peek(':') ? 1 : 0;
        if (!peekDigit(skip) || !peekDigit(skip + 1))
            return false;
        m_p += skip;
        return twoDigits(out);
    }
    // The fraction after the seconds: any number of digits, the seventh and later cut off.
    bool fraction(int &microsecond)
    {
        if (!(peek('.') || peek(',')) || !peekDigit(1))
            return false;
        ++m_p;
        int value = 0;
        int taken = 0;
        while (peekDigit()) {
            if (taken < 6) {
                value = value * 10 + (*m_p - C('0'));
                ++taken;
            }
            ++m_p;
        }
        for (; taken < 6; ++taken)
            value *= 10;
        microsecond = value;
        return true;
    }

private:
    const C *m_p;
    const C *m_end;
};

// The grammar: [+-]YYYY[YY] -? MM -? DD, then optionally [T ] HH (:?MM (:?SS ([.,]F+)?)?)?
// followed by an optional zone " ?[zZ]" or " ?[+-]HH(:?MM)?". The year takes as many of its
// four to six digits as lets the rest match, which is what makes "20230710" a date.
template<typename C>
std::optional<Fields> scanWithYearDigits(const C *begin, const C *end, int yearDigits)
{
    Scanner<C> s(begin, end);
    Fields f;
    bool negative = false;
    if (s.accept('-'))
        negative = true;
    else
        s.accept('+');
    if (!s.digits(yearDigits, f.year))
        return std::nullopt;
    if (negative)
        f.year = -f.year;
    s.accept('-');
    if (!s.twoDigits(f.month))
        return std::nullopt;
    s.accept('-');
    if (!s.twoDigits(f.day))
        return std::nullopt;
    if (s.atEnd())
        return f;

    if (!s.accept('T') && !s.accept(' '))
        return std::nullopt;
    if (!s.twoDigits(f.hour))
        return std::nullopt;
    if (s.optionalColonPair(f.minute) && s.optionalColonPair(f.second))
        s.fraction(f.microsecond);

    const std::ptrdiff_t at = s.peek(' ') ? 1 : 0;
    if (s.peek('Z', at) || s.peek('z', at)) {
        s.accept(' ');
        if (!s.accept('Z'))
            s.accept('z');
        f.zoned = true;
    } else if (s.peek('+', at) || s.peek('-', at)) {
        s.accept(' ');
        const int sign = s.peek('-') ? -1 : 1;
        if (!s.accept('-'))
            s.accept('+');
        int hours = 0;
        int minutes = 0;
        if (!s.twoDigits(hours))
            return std::nullopt;
        s.optionalColonPair(minutes);
        if (hours > 23 || minutes > 59)
            return std::nullopt;
        f.zoned = true;
        f.offsetMinutes = sign * (hours * 60 + minutes);
    }
    if (!s.atEnd())
        return std::nullopt;
    return f;
}

// The instant a text names: UTC when it carries a zone, local wall-clock time otherwise.
struct Instant
{
    qint64 msecs = 0;
    int microseconds = 0;
    bool utc = false;
};

bool inRange(qint64 msecs)
{
    return msecs >= -MaxMsFromEpoch && msecs <= MaxMsFromEpoch;
}

// The instant of a local wall-clock time (milliseconds as if it were UTC), or nullopt when there
// is none in range.
std::optional<qint64> localWallToEpoch(qint64 wallMs)
{
    const qint64 days = floorDiv(wallMs, MsPerDay);
    const QDate date = QDate::fromJulianDay(days + JulianDayOfEpoch);
    const QTime time = QTime::fromMSecsSinceStartOfDay(int(wallMs - days * MsPerDay));
    QDateTime local(date, time, Qt::LocalTime);
    if (!local.isValid()) {
        // A wall-clock time that a daylight-saving change skips (02:30 on the night the clocks
        // go from 02:00 to 03:00) is read with the offset in force before the change, so it
        // lands as far past the change as it was written past 02:00 (03:30), as mktime() does.
        const int before =
            QDateTime::fromMSecsSinceEpoch(wallMs - MsPerDay, Qt::LocalTime).offsetFromUtc();
        local = QDateTime::fromMSecsSinceEpoch(wallMs - qint64(before) * 1000, Qt::LocalTime);
        if (!local.isValid())
            return std::nullopt;
    }
    const qint64 ms = local.toMSecsSinceEpoch();
    if (!inRange(ms))
        return std::nullopt;
    return ms;
}

// Local wall-clock times converted in the last second on this thread. The C library checks the
// system's zone file on every local conversion, a file-system lookup that costs far more than
// reading the text; the same local texts recur within a page (dates at midnight, one product
// in many sales), so a conversion is asked for once per text and second. A new zone file is
// still seen within a second, and a change of the process's TZ at once.
class LocalTimeCache
{
public:
    std::optional<qint64> epochMs(qint64 wallMs)
    {
        const auto now = std::chrono::steady_clock::now();
        const char *zone = std::getenv("TZ");
        if (now - m_started > std::chrono::seconds(1) || bool(zone) != m_zone.has_value() ||
            (zone && (!m_zone || *m_zone != zone))) {
            m_entries.fill(Entry());
            m_started = now;
            m_zone = zone ? std::optional<std::string>(zone) : std::nullopt;
        }
        Entry &entry = m_entries[slotOf(wallMs)];
        if (!entry.filled || entry.wallMs != wallMs)
            entry = Entry{wallMs, localWallToEpoch(wallMs), true};
        return entry.ms;
    }

private:
    struct Entry
    {
        qint64 wallMs = 0;
        std::optional<qint64> ms;
        bool filled = false;
    };
    static constexpr std::size_t Slots = 256;

    static std::size_t slotOf(qint64 wallMs)
    {
        return std::size_t((quint64(wallMs) * 0x9E3779B97F4A7C15ULL) >> 56) % Slots;
    }

    std::array<Entry, Slots> m_entries{};
    std::chrono::steady_clock::time_point m_started;
    std::optional<std::string> m_zone; // TZ when the entries were made
};

thread_local LocalTimeCache localTimeCache;

template<typename C>
std::optional<Instant> parseText(const C *begin, const C *end)
{
    std::optional<Fields> fields;
    for (int yearDigits = 6; yearDigits >= 4 && !fields; --yearDigits)
        fields = scanWithYearDigits(begin, end, yearDigits);
    if (!fields)
        return std::nullopt;
    const Fields &f = *fields;

    if (f.hour > 23 || f.minute > 59 || f.second > 59)
        return std::nullopt;
    const QDate date(qtYear(f.year), f.month, f.day); // rejects month 13, 31 April, 29 Feb 2023
    if (!date.isValid())
        return std::nullopt;

    const qint64 wallMs = (date.toJulianDay() - JulianDayOfEpoch) * MsPerDay +
                          ((f.hour * 60 + f.minute) * 60 + f.second) * qint64(1000) +
                          f.microsecond / 1000;
    const int microseconds = f.microsecond % 1000;

    if (f.zoned) {
        const qint64 ms = wallMs - qint64(f.offsetMinutes) * 60'000;
        if (!inRange(ms))
            return std::nullopt;
        return Instant{ms, microseconds, true};
    }

    if (!inRange(wallMs))
        return std::nullopt;
    const std::optional<qint64> ms = localTimeCache.epochMs(wallMs);
    if (!ms)
        return std::nullopt;
    return Instant{*ms, microseconds, false};
}

void appendDigits(QString &out, qint64 value, int width)
{
    std::array<char16_t, 24> buf{};
    int n = 0;
    do {
        buf[std::size_t(n++)] = char16_t(u'0' + value % 10);
        value /= 10;
    } while (value > 0);
    for (int i = n; i < width; ++i)
        out.append(u'0');
    while (n > 0)
        out.append(QChar(buf[std::size_t(--n)]));
}

} // namespace

DateTimeValue::DateTimeValue(qint64 msecs, int microseconds, Zone zone)
    : m_msecs(msecs)
    , m_microseconds(microseconds)
    , m_zone(zone)
{}

// Instants further than 100,000,000 days from 1970 give an invalid value, as the reader does.
DateTimeValue::DateTimeValue(QDateTime dateTime, int microseconds)
{
    if (!dateTime.isValid())
        return;
    const qint64 ms = dateTime.toMSecsSinceEpoch();
    if (!inRange(ms))
        return;
    // Microseconds beyond 0..999 carry into the milliseconds.
    const qint64 carry = floorDiv(microseconds, 1000);
    if (!inRange(ms + carry))
        return;
    m_msecs = ms + carry;
    m_microseconds = int(microseconds - carry * 1000);
    // Fixed offsets and named zones carry an instant but no marking of ours: it stays UTC,
    // since the value it came from named a zone.
    m_zone = dateTime.timeSpec() == Qt::LocalTime ? Zone::Local : Zone::Utc;
}

DateTimeValue DateTimeValue::utc(QDateTime dateTime, int microseconds)
{
    return DateTimeValue(std::move(dateTime), microseconds).toUtc();
}

DateTimeValue DateTimeValue::local(QDateTime dateTime, int microseconds)
{
    return DateTimeValue(std::move(dateTime), microseconds).toLocal();
}

// Accepts the ISO 8601 forms the server and older clients write:
//   date:   YYYY-MM-DD, dashes optional, year with an optional sign and four to six digits
//   time:   after "T" or a space: HH, HH:MM or HH:MM:SS, colons optional; the seconds may
//           carry a fraction after "." or ",", digits past the sixth are cut off (not rounded)
//   zone:   after the time, optionally after a space: "Z"/"z" or +HH, +HHMM, +HH:MM (or "-")
// A text with a zone is a UTC instant; one without is local wall-clock time. Fields are range
// checked (no month 13, 31 April, hour 24, second 60) and any other text gives nullopt.
std::optional<DateTimeValue> DateTimeValue::parse(QStringView text)
{
    const char16_t *begin = text.utf16();
    const std::optional<Instant> instant = parseText(begin, begin + text.size());
    if (!instant)
        return std::nullopt;
    return DateTimeValue(instant->msecs, instant->microseconds,
                         instant->utc ? Zone::Utc : Zone::Local);
}

std::optional<DateTimeValue> DateTimeValue::parse(std::string_view text)
{
    const std::optional<Instant> instant = parseText(text.data(), text.data() + text.size());
    if (!instant)
        return std::nullopt;
    return DateTimeValue(instant->msecs, instant->microseconds,
                         instant->utc ? Zone::Utc : Zone::Local);
}

// Years 0..9999 are written with four digits. Years outside that range (which the reader
// accepts with a sign and up to six digits) are written the extended ISO 8601 way, with a sign
// and six digits ("-000001", "+010000"), so they read back to the same instant.
QString DateTimeValue::toIsoString() const
{
    if (!isValid())
        return QString();
    QDate date;
    QTime time;
    if (isUtc()) {
        // Plain arithmetic: no time-zone lookup for UTC.
        const qint64 days = floorDiv(m_msecs, MsPerDay);
        date = QDate::fromJulianDay(days + JulianDayOfEpoch);
        time = QTime::fromMSecsSinceStartOfDay(int(m_msecs - days * MsPerDay));
    } else {
        const QDateTime local = dateTime();
        date = local.date();
        time = local.time();
    }
    QString out;
    out.reserve(40);
    const int year = isoYear(date.year());
    if (year >= 0 && year <= 9999) {
        appendDigits(out, year, 4);
    } else {
        out.append(year < 0 ? u'-' : u'+');
        appendDigits(out, std::llabs(qint64(year)), 6);
    }
    out.append(u'-');
    appendDigits(out, date.month(), 2);
    out.append(u'-');
    appendDigits(out, date.day(), 2);
    out.append(u'T');
    appendDigits(out, time.hour(), 2);
    out.append(u':');
    appendDigits(out, time.minute(), 2);
    out.append(u':');
    appendDigits(out, time.second(), 2);
    out.append(u'.');
    appendDigits(out, time.msec(), 3);
    if (m_microseconds != 0)
        appendDigits(out, m_microseconds, 3);
    if (isUtc())
        out.append(u'Z');
    return out;
}

QDateTime DateTimeValue::dateTime() const
{
    switch (m_zone) {
    case Zone::Utc: return QDateTime::fromMSecsSinceEpoch(m_msecs, Qt::UTC);
    case Zone::Local: return QDateTime::fromMSecsSinceEpoch(m_msecs, Qt::LocalTime);
    case Zone::Invalid: break;
    }
    return QDateTime();
}

// Same instant, other marking: no time-zone work until the local time is shown or written.
DateTimeValue DateTimeValue::toLocal() const
{
    return isValid() ? DateTimeValue(m_msecs, m_microseconds, Zone::Local) : DateTimeValue();
}

DateTimeValue DateTimeValue::toUtc() const
{
    return isValid() ? DateTimeValue(m_msecs, m_microseconds, Zone::Utc) : DateTimeValue();
}
