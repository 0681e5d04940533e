#include "csv_export.h"

#include "app/utils/formatting.h"

#include <array>
#include <cstring>
#include <vector>

using namespace Qt::StringLiterals;

namespace grid_export {

namespace {

// The file's bytes, written in place: a report of 100,000 rows is tens of megabytes, and
// building it a character at a time through a text and then converting it cost most of the
// export.
class Utf8Out
{
public:
    // Room for `count` more bytes; commit() says how many were written.
    char *room(qsizetype count)
    {
        if (m_size + count > m_bytes.size())
            m_bytes.resize(std::max(m_bytes.size() * 2, m_size + count + 4096));
        return m_bytes.data() + m_size;
    }
    void commit(const char *end) { m_size = end - m_bytes.constData(); }

    // Room for `total` rows like the `written` ones so far, and an eighth more.
    void reserveFor(size_t total, size_t written)
    {
        const double perRow = double(m_size) / double(written);
        const auto wanted = qsizetype(perRow * double(total) * 1.125) + 4096;
        if (wanted > m_bytes.size())
            m_bytes.resize(wanted);
    }

    void append(std::string_view bytes)
    {
        char *out = room(qsizetype(bytes.size()));
        std::memcpy(out, bytes.data(), bytes.size());
        commit(out + bytes.size());
    }

    // A field in double quotes with inner quotes doubled.
    void quoted(std::string_view bytes)
    {
        char *out = room(qsizetype(bytes.size()) * 2 + 2);
        *out++ = '"';
        for (const char c : bytes) {
            if (c == '"')
                *out++ = '"';
            *out++ = c;
        }
        *out++ = '"';
        commit(out);
    }

    void quoted(QStringView text)
    {
        // Plain ASCII, most of a shop's texts, goes straight over; anything else through Qt's
        // own conversion, so that the bytes are what QString::toUtf8 gives.
        const char16_t *data = text.utf16();
        const qsizetype size = text.size();
        char *out = room(size * 2 + 2);
        *out++ = '"';
        for (qsizetype i = 0; i < size; ++i) {
            const char16_t c = data[i];
            if (c >= 0x80) {
                // Nothing is committed yet: the field starts over.
                const QByteArray bytes = text.toUtf8();
                quoted(std::string_view(bytes.constData(), std::size_t(bytes.size())));
                return;
            }
            if (c == u'"')
                *out++ = '"';
            *out++ = char(c);
        }
        *out++ = '"';
        commit(out);
    }

    QByteArray take()
    {
        m_bytes.resize(m_size);
        return std::move(m_bytes);
    }

private:
    QByteArray m_bytes;
    qsizetype m_size = 0;
};

// A spreadsheet program opening the file reads a field starting with one of these as a formula
// (a customer named "=1+1", or "=HYPERLINK(...)" that calls out): such a text gets a leading
// apostrophe, which the program takes as "this is text" and does not show.
void appendTextField(Utf8Out &out, const QString &text)
{
    const bool formula =
        !text.isEmpty() && (text[0] == u'=' || text[0] == u'+' || text[0] == u'-' ||
                            text[0] == u'@' || text[0] == u'\t' || text[0] == u'\r');
    if (formula)
        out.quoted(QString(u'\'' + text));
    else
        out.quoted(QStringView(text));
}

// How one column writes its numbers and dates. A report repeats its dates (a day's sales share
// one), so the texts of the last dates seen are kept rather than formatted again.
class ColumnWriter
{
public:
    explicit ColumnWriter(const ExportColumn &column)
        : m_numbers(column.kind == ColumnKind::number ? QStringView(column.pattern) : QStringView())
        , m_datePattern(column.kind == ColumnKind::date && !column.pattern.isEmpty()
                            ? column.pattern
                            : u"dd-MM-yyyy"_s)
    {}

    void write(Utf8Out &out, const ExportCell &cell)
    {
        if (const auto *text = std::get_if<QString>(&cell)) {
            appendTextField(out, *text);
        } else if (const auto *number = std::get_if<double>(&cell)) {
            formatting::NumberPattern::Buffer buffer;
            out.quoted(m_numbers.format(*number, buffer));
        } else if (const auto *when = std::get_if<QDateTime>(&cell)) {
            if (!when->isValid()) {
                out.append("\"\"");
                return;
            }
            const QDate day = when->date();
            const QTime time = when->time();
            const qint64 key = day.toJulianDay() * 86'400'000 + time.msecsSinceStartOfDay();
            if (m_dates.empty())
                m_dates.resize(std::size_t(1) << dateSlotBits);
            // Midnights are multiples of a day's milliseconds: the slot comes from the key's
            // mixed bits.
            Remembered &slot =
                m_dates[std::size_t((quint64(key) * 0x9E3779B97F4A7C15ULL) >> (64 - dateSlotBits))];
            if (!slot.used || slot.key != key) {
                const QByteArray text = formatting::date(*when, m_datePattern).toUtf8();
                slot = {key, true, {}};
                slot.quoted.reserve(text.size() + 2);
                slot.quoted += '"';
                for (const char c : text) {
                    if (c == '"')
                        slot.quoted += '"';
                    slot.quoted += c;
                }
                slot.quoted += '"';
            }
            out.append(std::string_view(slot.quoted.constData(), std::size_t(slot.quoted.size())));
        } else {
            out.append("\"\"");
        }
    }

private:
    struct Remembered
    {
        qint64 key = 0;
        bool used = false;
        QByteArray quoted;
    };

    formatting::NumberPattern m_numbers;
    QString m_datePattern;
    // A year of days, each once, mostly finds its slot.
    static constexpr int dateSlotBits = 10;
    std::vector<Remembered> m_dates;
};

} // namespace

QString writeCsv(const ExportTable &table)
{
    return QString::fromUtf8(writeCsvUtf8(table));
}

QByteArray writeCsvUtf8(const ExportTable &table)
{
    Utf8Out out;
    const size_t columns = table.columns.size();
    std::vector<ColumnWriter> writers;
    writers.reserve(columns);
    for (size_t c = 0; c < columns; ++c) {
        if (c > 0)
            out.append(",");
        appendTextField(out, table.columns[c].header);
        writers.emplace_back(table.columns[c]);
    }
    for (size_t r = 0; r < table.rows.size(); ++r) {
        // Once the first rows tell how long a line is, the whole file is asked for at once
        // instead of being moved as it doubles.
        if (r == 64)
            out.reserveFor(table.rows.size(), r);
        const ExportRow &row = table.rows[r];
        out.append("\r\n");
        for (size_t c = 0; c < columns; ++c) {
            if (c > 0)
                out.append(",");
            writers[c].write(out, cellAt(row, c));
        }
    }
    return out.take();
}

} // namespace grid_export
