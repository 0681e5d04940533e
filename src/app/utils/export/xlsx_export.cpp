#include "xlsx_export.h"

#include "app/utils/formatting.h"

#include <QFile>
#include <QHash>
#include <QTemporaryDir>

#include "xlsx_library.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>

using namespace Qt::StringLiterals;

namespace grid_export {

namespace {

// Excel's own limit on the characters of one cell.
constexpr qsizetype maxCellText = 32767;

struct WorkbookCloser
{
    const xlsx::Library *lib;
    void operator()(lxw_workbook *workbook) const
    {
        if (workbook)
            lib->workbookClose(workbook);
    }
};

QString cellName(size_t row, size_t column)
{
    QString letters;
    for (size_t c = column + 1; c > 0; c = (c - 1) / 26)
        letters.prepend(QChar(u'A' + int((c - 1) % 26)));
    return letters + QString::number(row + 1);
}

bool isXlsxHexDigit(QChar c)
{
    return (c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f') || (c >= u'A' && c <= u'F');
}

// "_xHHHH_" starting at `at`: what a reader decodes as one escaped character.
bool xlsxEscapeAt(const QString &text, qsizetype at)
{
    if (at + 7 > text.size() || text[at] != u'_' ||
        (text[at + 1] != u'x' && text[at + 1] != u'X') || text[at + 6] != u'_')
        return false;
    for (qsizetype i = at + 2; i < at + 6; ++i) {
        if (!isXlsxHexDigit(text[i]))
            return false;
    }
    return true;
}

// The characters of a date pattern written as they are; every other literal is escaped, so
// that a letter or a point in quoted text is never read as a field of the format.
bool plainXlsxDateLiteral(QChar c)
{
    return c == u' ' || c == u'-' || c == u'/' || c == u':';
}

void appendXlsxDateLiteral(QString &out, QChar c)
{
    if (!plainXlsxDateLiteral(c))
        out += u'\\';
    out += c;
}

// A numeric field of `count` digits where the format knows one or two: the extra padding
// zeros are literals.
void appendXlsxPaddedCode(QString &out, QChar code, qsizetype count)
{
    for (qsizetype i = 2; i < count; ++i)
        appendXlsxDateLiteral(out, u'0');
    out += QString(std::min<qsizetype>(count, 2), code);
}

// A number format with `decimals` fixed decimals; `signless`: a negative value shown without
// its minus sign (one the grid rounds to zero).
QString fixedNumberFormat(bool grouped, std::size_t decimals, bool signless)
{
    // The grid always writes at least one whole digit ("0", never "" or ".5").
    QString format = grouped ? u"#,##0"_s : u"0"_s;
    if (decimals > 0)
        format += u'.' + QString(qsizetype(decimals), u'0');
    if (signless)
        return format + u';' + format;
    return format;
}

class SheetWriter
{
public:
    SheetWriter(const xlsx::Library &lib, lxw_workbook *workbook, lxw_worksheet *sheet,
                const ExportTable &table)
        : m_lib(lib)
        , m_sheet(sheet)
        , m_workbook(workbook)
    {
        m_numberColumns.reserve(table.columns.size());
        m_dateFormats.reserve(table.columns.size());
        for (const ExportColumn &column : table.columns) {
            const bool number = column.kind == ColumnKind::number;
            m_numberColumns.emplace_back(number ? QStringView(column.pattern) : QStringView());
            // The grid shows a date under its date column's pattern, any other date in the
            // default one.
            const bool own = column.kind == ColumnKind::date && !column.pattern.isEmpty();
            m_dateFormats.push_back(format(xlsxDateFormat(own ? column.pattern : u"dd-MM-yyyy"_s)));
        }
    }

    void text(size_t row, size_t column, const QString &value)
    {
        if (value.size() > maxCellText)
            throw ExportError(
                u"The text in cell %1 is longer than a spreadsheet cell can hold."_s.arg(
                    cellName(row, column)));
        check(m_lib.writeString(m_sheet, lxw_row_t(row), lxw_col_t(column),
                                xlsxText(value).toUtf8().constData(), nullptr),
              row, column);
    }

    void cell(size_t row, size_t column, const ExportCell &value)
    {
        if (const auto *text = std::get_if<QString>(&value)) {
            this->text(row, column, *text);
        } else if (const auto *number = std::get_if<double>(&value)) {
            // Infinity and NaN have no spreadsheet form; the cell stays empty.
            if (std::isfinite(*number)) {
                check(m_lib.writeNumber(m_sheet, lxw_row_t(row), lxw_col_t(column), *number,
                                        column < m_numberColumns.size()
                                            ? numberFormat(m_numberColumns[column], *number)
                                            : nullptr),
                      row, column);
            }
        } else if (const auto *when = std::get_if<QDateTime>(&value)) {
            if (!when->isValid())
                return;
            const QDate day = when->date();
            const QTime time = when->time();
            lxw_datetime stamp{day.year(),  day.month(),   day.day(),
                               time.hour(), time.minute(), time.second() + time.msec() / 1000.0};
            check(m_lib.writeDatetime(m_sheet, lxw_row_t(row), lxw_col_t(column), &stamp,
                                      column < m_dateFormats.size() ? m_dateFormats[column]
                                                                    : format(u"dd-mm-yyyy"_s)),
                  row, column);
        }
    }

private:
    // A number column's formats by what a value makes of its pattern (the decimals it shows,
    // a minus sign rounded away), so that a cell costs neither a format's text nor a lookup by
    // it: one format object per distinct pattern of the workbook.
    struct NumberColumn
    {
        explicit NumberColumn(QStringView pattern)
            : plain(pattern.isEmpty())
            , grouped(pattern.contains(u','))
            , shown(pattern)
        {
            // The decimals the pattern always writes and at most writes, read as the grid's
            // pattern reads them: a "0" makes every decimal before it fixed.
            int most = 0;
            int fewest = 0;
            if (const qsizetype point = pattern.indexOf(u'.'); point >= 0) {
                for (qsizetype i = point + 1; i < pattern.size(); ++i) {
                    if (pattern[i] == u'0')
                        fewest = ++most;
                    else if (pattern[i] == u'#')
                        ++most;
                    else
                        break;
                }
            }
            most = std::min(most, 100);
            if (std::min(fewest, most) == most)
                fixedDecimals = std::size_t(most);
        }

        bool plain;
        bool grouped;
        formatting::NumberPattern shown;
        // Set when every value shows the same decimals ("#,##0.00"): a value that is not
        // negative then needs no text to find its format.
        std::optional<std::size_t> fixedDecimals;
        std::vector<lxw_format *> formats; // [decimals * 2 + signless negative]
    };

    lxw_format *numberFormat(NumberColumn &column, double value)
    {
        if (column.plain)
            return nullptr;
        std::size_t decimals = 0;
        bool signless = false;
        if (column.fixedDecimals && !(value < 0)) {
            decimals = *column.fixedDecimals;
        } else {
            formatting::NumberPattern::Buffer buffer;
            const std::string_view shown = column.shown.format(value, buffer);
            const auto point = shown.find('.');
            decimals = point == std::string_view::npos ? 0 : shown.size() - point - 1;
            signless = value < 0 && (shown.empty() || shown.front() != '-');
        }
        const std::size_t slot = decimals * 2 + (signless ? 1 : 0);
        if (slot >= column.formats.size())
            column.formats.resize(slot + 1, nullptr);
        if (!column.formats[slot])
            column.formats[slot] = format(fixedNumberFormat(column.grouped, decimals, signless));
        return column.formats[slot];
    }

    // One workbook format per distinct number format; null for the general format.
    lxw_format *format(const QString &numberFormat)
    {
        if (numberFormat.isEmpty())
            return nullptr;
        if (auto found = m_formatsByText.constFind(numberFormat);
            found != m_formatsByText.constEnd())
            return *found;
        lxw_format *made = m_lib.addFormat(m_workbook);
        if (!made)
            throw ExportError(u"Could not create the spreadsheet."_s);
        m_lib.setNumberFormat(made, numberFormat.toUtf8().constData());
        m_formatsByText.insert(numberFormat, made);
        return made;
    }

    void check(lxw_error error, size_t row, size_t column) const
    {
        if (error != LXW_NO_ERROR)
            throw ExportError(u"Could not write cell %1 of the spreadsheet: %2"_s.arg(
                cellName(row, column), QString::fromUtf8(m_lib.errorText(error))));
    }

    const xlsx::Library &m_lib;
    lxw_worksheet *m_sheet;
    lxw_workbook *m_workbook;
    std::vector<NumberColumn> m_numberColumns;
    std::vector<lxw_format *> m_dateFormats;
    QHash<QString, lxw_format *> m_formatsByText;
};

} // namespace

QString xlsxNumberFormat(double value, QStringView pattern)
{
    if (pattern.isEmpty() || !std::isfinite(value))
        return {};
    const QString shown = numberText(value, pattern);
    const qsizetype point = shown.indexOf(u'.');
    return fixedNumberFormat(pattern.contains(u','),
                             point < 0 ? 0 : std::size_t(shown.size() - point - 1),
                             value < 0 && !shown.startsWith(u'-'));
}

QString xlsxDateFormat(QStringView pattern)
{
    QString out;
    qsizetype i = 0;
    while (i < pattern.size()) {
        const QChar c = pattern[i];
        if (c == u'\'') {
            // Quoted text is literal; '' is one quote, inside quotes or out.
            if (i + 1 < pattern.size() && pattern[i + 1] == u'\'') {
                appendXlsxDateLiteral(out, u'\'');
                i += 2;
                continue;
            }
            ++i;
            while (i < pattern.size()) {
                if (pattern[i] == u'\'') {
                    if (i + 1 < pattern.size() && pattern[i + 1] == u'\'') {
                        appendXlsxDateLiteral(out, u'\'');
                        i += 2;
                        continue;
                    }
                    ++i;
                    break;
                }
                appendXlsxDateLiteral(out, pattern[i++]);
            }
            continue;
        }
        if (!((c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z'))) {
            appendXlsxDateLiteral(out, c);
            ++i;
            continue;
        }
        qsizetype count = 1;
        while (i + count < pattern.size() && pattern[i + count] == c)
            ++count;
        i += count;
        switch (c.unicode()) {
        case u'y':
            if (count == 2) {
                out += u"yy"_s;
            } else {
                for (qsizetype z = 4; z < count; ++z)
                    appendXlsxDateLiteral(out, u'0');
                out += u"yyyy"_s;
            }
            break;
        case u'M':
        case u'L': out += count <= 5 ? QString(count, u'm') : u"mmmm"_s; break;
        case u'd': appendXlsxPaddedCode(out, u'd', count); break;
        case u'E': out += count == 4 || count > 5 ? u"dddd"_s : u"ddd"_s; break;
        case u'a': out += u"AM/PM"_s; break;
        // The format has one hour code: 12-hour beside AM/PM, 24-hour without.
        case u'h':
        case u'H':
        case u'k':
        case u'K': appendXlsxPaddedCode(out, u'h', count); break;
        case u'm': appendXlsxPaddedCode(out, u'm', count); break;
        case u's': appendXlsxPaddedCode(out, u's', count); break;
        case u'S': out += QString(std::min<qsizetype>(count, 3), u'0'); break;
        default:
            // A letter the grid writes as it is.
            for (qsizetype n = 0; n < count; ++n)
                appendXlsxDateLiteral(out, c);
        }
    }
    return out;
}

QString xlsxText(const QString &text)
{
    // Most texts need nothing: they are handed back shared, not copied.
    const auto changed = std::find_if(text.cbegin(), text.cend(), [](QChar c) {
        return c == u'_' || c.isSurrogate() || c.unicode() >= 0xFFFE;
    });
    if (changed == text.cend())
        return text;
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            out += c;
            out += text[++i];
        } else if (c.isSurrogate() || c.unicode() == 0xFFFE || c.unicode() == 0xFFFF) {
            out += QChar(QChar::ReplacementCharacter);
        } else {
            if (xlsxEscapeAt(text, i))
                out += u"_x005F"_s;
            out += c;
        }
    }
    return out;
}

QByteArray writeXlsx(const ExportTable &table)
{
    const size_t columns = table.columns.size();
    const size_t footerStart = table.rows.size() + 1 + xlsxGapRows;
    const size_t lastRow =
        table.footerRows.empty() ? table.rows.size() : footerStart + table.footerRows.size() - 1;
    if (lastRow >= LXW_ROW_MAX)
        throw ExportError(
            u"%1 rows are more than a spreadsheet can hold."_s.arg(table.rows.size()));
    if (columns > LXW_COL_MAX)
        throw ExportError(u"%1 columns are more than a spreadsheet can hold."_s.arg(columns));

    const xlsx::Library *lib = xlsx::library();
    if (!lib)
        throw ExportError(u"Spreadsheets cannot be written: a part of the program is missing."_s);

    // The writer only writes files: the workbook goes to a private folder of its own, which
    // also holds the writer's scratch files, and is read back from there.
    QTemporaryDir folder;
    if (!folder.isValid())
        throw ExportError(u"Could not create a temporary folder: "_s + folder.errorString());
    const QString path = folder.filePath(u"export.xlsx"_s);
    QByteArray scratch = QFile::encodeName(folder.path());
    lxw_workbook_options options{};
    options.tmpdir = scratch.data();
    // Rows go out in order, so each can be flushed as written: memory stays flat for large
    // grids (texts are then stored inline rather than in a shared table).
    options.constant_memory = LXW_TRUE;
    {
        std::unique_ptr<lxw_workbook, WorkbookCloser> workbook(
            lib->workbookNew(QFile::encodeName(path).constData(), &options), WorkbookCloser{lib});
        if (!workbook)
            throw ExportError(u"Could not create the spreadsheet."_s);
        lxw_worksheet *sheet = lib->addWorksheet(workbook.get(), nullptr);
        if (!sheet)
            throw ExportError(u"Could not create the spreadsheet."_s);
        SheetWriter writer(*lib, workbook.get(), sheet, table);
        for (size_t c = 0; c < columns; ++c)
            writer.text(0, c, table.columns[c].header);
        for (size_t r = 0; r < table.rows.size(); ++r) {
            for (size_t c = 0; c < columns; ++c)
                writer.cell(r + 1, c, cellAt(table.rows[r], c));
        }
        for (size_t f = 0; f < table.footerRows.size(); ++f) {
            for (size_t c = 0; c < columns; ++c)
                writer.cell(footerStart + f, c, cellAt(table.footerRows[f], c));
        }
        const lxw_error closed = lib->workbookClose(workbook.release());
        if (closed != LXW_NO_ERROR)
            throw ExportError(u"Could not write the spreadsheet: "_s +
                              QString::fromUtf8(lib->errorText(closed)));
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw ExportError(u"Could not read the spreadsheet back: "_s + file.errorString());
    return file.readAll();
}

} // namespace grid_export
