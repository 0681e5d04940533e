#include "app/helpers/import_excel/import_excel_helper.h"

#include "app/helpers/import_excel/sheet_reading.h"
#include "app/utils/formatting.h"
#include "app/widgets/file_picker.h"

#include <QDateTime>
#include <QFuture>
#include <QLocale>
#include <QtConcurrent/QtConcurrentRun>

#include <qcorofuture.h>

#include <algorithm>
#include <cmath>
#include <deque>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

// The shortest text that reads back as the same number, with at least one decimal ("1000.0").
QString decimalText(double value)
{
    QString text = formatting::plainNumber(value);
    if (std::isfinite(value) && !text.contains(u'.'))
        text += u".0"_s;
    return text;
}

} // namespace

std::optional<QVariant> recordValue(const spreadsheet::Cell &cell)
{
    using spreadsheet::CellType;
    switch (cell.type) {
    case CellType::Empty: return std::nullopt;
    case CellType::Text:
        if (cell.text() == u"true"_s)
            return QVariant(true);
        if (cell.text() == u"false"_s)
            return QVariant(false);
        return QVariant(cell.text());
    case CellType::Error: return QVariant(cell.text());
    case CellType::Boolean: return QVariant(cell.boolean());
    case CellType::Number:
        if (cell.isInteger()) {
            bool ok = false;
            const qint64 whole = cell.text().toLongLong(&ok);
            if (ok)
                return QVariant(whole);
        }
        return QVariant(cell.number);
    case CellType::Date: {
        // The reader's own conversion, rounded to the millisecond: a serial is rarely exact in
        // binary, and cutting it would give 00:17:59.999 for 00:18.
        const double serial = cell.timeOnly ? cell.number - std::floor(cell.number) : cell.number;
        const QDateTime at = spreadsheet::dateTimeFromSerial(serial);
        // A serial no calendar date answers (Excel shows "#####"): the number it holds.
        if (!at.isValid())
            return QVariant(cell.number);
        if (cell.timeOnly)
            return QVariant(at.time().toString(u"HH:mm:ss"_s));
        return QVariant(at.toString(u"yyyy-MM-ddTHH:mm:ss.zzz"_s));
    }
    }
    return std::nullopt;
}

QString headerText(const spreadsheet::Cell &cell)
{
    const std::optional<QVariant> value = recordValue(cell);
    if (!value)
        return {};
    if (cell.type == spreadsheet::CellType::Text || cell.type == spreadsheet::CellType::Error)
        return cell.text();
    switch (value->typeId()) {
    case QMetaType::Bool: return value->toBool() ? u"true"_s : u"false"_s;
    case QMetaType::LongLong: return QString::number(value->toLongLong());
    case QMetaType::Double: return decimalText(value->toDouble());
    default: return value->toString();
    }
}

namespace import_excel {

// The records of one sheet, stored by cell: a value of 16 bytes each, in the order of their rows
// and columns, with the texts in large shared blocks. Both lists grow in fixed blocks, never by
// copying what they hold, so reading a large file never needs a second copy of its records.
class SheetStore
{
public:
    enum class Kind : quint8 { text, whole, decimal, truth };
    struct Value
    {
        union
        {
            double decimal;
            qint64 whole;
            struct
            {
                quint32 block;
                quint32 offset;
            } text;
        } is{};
        quint32 length = 0;
        quint16 column = 0;
        Kind kind = Kind::text;
    };
    static_assert(sizeof(Value) == 16);

    // The header's key of each column; empty where the first row holds nothing.
    QStringList keys;
    std::deque<Value> values;
    // Where each data row's values start in `values`; they end where the next row's start.
    std::deque<qint64> rowStarts;

    qsizetype rowCount() const { return qsizetype(rowStarts.size()); }
    std::pair<qint64, qint64> range(qsizetype row) const
    {
        if (row < 0 || row >= rowCount())
            return {0, 0};
        const qint64 end =
            row + 1 < rowCount() ? rowStarts[size_t(row + 1)] : qint64(values.size());
        return {rowStarts[size_t(row)], end};
    }
    QString keyOf(int column) const { return column < keys.size() ? keys.at(column) : QString(); }

    QVariant variant(const Value &value) const
    {
        switch (value.kind) {
        case Kind::text:
            return QVariant(QStringView(m_texts[value.is.text.block])
                                .sliced(value.is.text.offset, value.length)
                                .toString());
        case Kind::whole: return QVariant(value.is.whole);
        case Kind::decimal: return QVariant(value.is.decimal);
        case Kind::truth: return QVariant(value.is.whole != 0);
        }
        return {};
    }

    Value valueOf(int column, const QVariant &variant)
    {
        Value value;
        value.column = quint16(column);
        switch (variant.typeId()) {
        case QMetaType::Bool:
            value.kind = Kind::truth;
            value.is.whole = variant.toBool() ? 1 : 0;
            break;
        case QMetaType::LongLong:
            value.kind = Kind::whole;
            value.is.whole = variant.toLongLong();
            break;
        case QMetaType::Double:
            value.kind = Kind::decimal;
            value.is.decimal = variant.toDouble();
            break;
        default: {
            const QString text = variant.toString();
            value.kind = Kind::text;
            value.length = quint32(text.size());
            if (m_texts.empty() ||
                m_texts.back().capacity() - m_texts.back().size() < text.size()) {
                m_texts.emplace_back();
                m_texts.back().reserve(std::max<qsizetype>(kTextBlock, text.size()));
            }
            value.is.text.block = quint32(m_texts.size() - 1);
            value.is.text.offset = quint32(m_texts.back().size());
            m_texts.back().append(text);
        }
        }
        return value;
    }

private:
    // A block of texts holds 1 MiB of characters, or one longer text alone.
    static constexpr qsizetype kTextBlock = qsizetype(1) << 19;
    std::vector<QString> m_texts;
};

namespace {

// Makes a sheet's records from its rows as the reader hands them over. Rows come top to bottom
// from every writer; a hand-made file may repeat a row or store one out of order, and those rows
// are put in place when the sheet ends, the later cell of two at one position winning as it
// does when a workbook is read whole.
class SheetBuilder
{
public:
    explicit SheetBuilder(QString name)
        : m_name(std::move(name))
        , m_store(std::make_shared<SheetStore>())
    {}

    const QString &name() const { return m_name; }

    void addRow(const QList<spreadsheet::Cell> &cells)
    {
        if (cells.isEmpty())
            return;
        const int row = cells.constFirst().row;
        if (row == 0) {
            for (const spreadsheet::Cell &cell : cells) {
                const QString key = headerText(cell);
                if (m_store->keys.size() <= cell.column)
                    m_store->keys.resize(cell.column + 1);
                if (!key.isEmpty() || m_store->keys.at(cell.column).isEmpty())
                    m_store->keys[cell.column] = key;
            }
            return;
        }
        if (row <= m_lastRow) {
            m_late.append({row, cells});
            return;
        }
        while (m_lastRow < row) {
            m_store->rowStarts.push_back(qint64(m_store->values.size()));
            ++m_lastRow;
        }
        for (const spreadsheet::Cell &cell : cells) {
            if (const std::optional<QVariant> value = recordValue(cell))
                m_store->values.push_back(m_store->valueOf(cell.column, *value));
        }
    }

    ImportedSheet finish()
    {
        if (!m_late.isEmpty())
            placeLateRows();
        return {m_name, ImportedRows(std::move(m_store))};
    }

private:
    void placeLateRows()
    {
        std::stable_sort(m_late.begin(), m_late.end(),
                         [](const auto &a, const auto &b) { return a.first < b.first; });
        auto placed = std::make_shared<SheetStore>();
        placed->keys = m_store->keys;
        qsizetype late = 0;
        for (int row = 1; row <= m_lastRow; ++row) {
            // The row's values by column, the later of two at one column kept.
            QList<std::pair<int, QVariant>> cells;
            const auto put = [&cells](int column, QVariant value) {
                const auto same = std::find_if(cells.begin(), cells.end(), [column](const auto &c) {
                    return c.first == column;
                });
                if (same != cells.end())
                    same->second = std::move(value);
                else
                    cells.append({column, std::move(value)});
            };
            const auto [from, to] = m_store->range(row - 1);
            for (qint64 at = from; at < to; ++at) {
                const SheetStore::Value &value = m_store->values[size_t(at)];
                put(value.column, m_store->variant(value));
            }
            for (; late < m_late.size() && m_late.at(late).first == row; ++late) {
                for (const spreadsheet::Cell &cell : m_late.at(late).second) {
                    if (const std::optional<QVariant> value = recordValue(cell))
                        put(cell.column, *value);
                }
            }
            std::sort(cells.begin(), cells.end(),
                      [](const auto &a, const auto &b) { return a.first < b.first; });
            placed->rowStarts.push_back(qint64(placed->values.size()));
            for (const auto &[column, value] : cells)
                placed->values.push_back(placed->valueOf(column, value));
        }
        m_store = std::move(placed);
        m_late.clear();
    }

    QString m_name;
    std::shared_ptr<SheetStore> m_store;
    int m_lastRow = 0; // the sheet row of the last data row stored
    QList<std::pair<int, QList<spreadsheet::Cell>>> m_late;
};

ImportError damagedWorkbook()
{
    return ImportError("\nDamaged Excel file: Corrupted Excel file.\n");
}

} // namespace

} // namespace import_excel

using import_excel::SheetStore;

QStringList RowRecord::keys() const
{
    QStringList out;
    if (!m_store)
        return out;
    const auto [from, to] = m_store->range(m_row);
    for (qint64 at = from; at < to; ++at) {
        const QString key = m_store->keyOf(m_store->values[size_t(at)].column);
        if (!key.isEmpty() && !out.contains(key))
            out.append(key);
    }
    return out;
}

bool RowRecord::contains(const QString &key) const
{
    return value(key).isValid();
}

QVariant RowRecord::value(const QString &key) const
{
    if (!m_store)
        return {};
    const auto [from, to] = m_store->range(m_row);
    for (qint64 at = to - 1; at >= from; --at) {
        const SheetStore::Value &value = m_store->values[size_t(at)];
        if (m_store->keyOf(value.column) == key && !key.isEmpty())
            return m_store->variant(value);
    }
    return {};
}

bool RowRecord::isEmpty() const
{
    return keys().isEmpty();
}

std::optional<QVariant> RowRecord::valueAt(int column) const
{
    if (!m_store)
        return std::nullopt;
    const auto [from, to] = m_store->range(m_row);
    for (qint64 at = from; at < to; ++at) {
        const SheetStore::Value &value = m_store->values[size_t(at)];
        if (value.column == column)
            return m_store->variant(value);
    }
    return std::nullopt;
}

bool RowRecord::operator==(const RowRecord &other) const
{
    const QStringList mine = keys();
    if (mine != other.keys())
        return false;
    return std::all_of(mine.cbegin(), mine.cend(),
                       [&](const QString &key) { return value(key) == other.value(key); });
}

qsizetype ImportedRows::size() const
{
    return m_store ? m_store->rowCount() : 0;
}

QList<int> ImportedRows::headerColumns() const
{
    QList<int> columns;
    if (!m_store)
        return columns;
    for (int column = 0; column < m_store->keys.size(); ++column) {
        if (!m_store->keys.at(column).isEmpty())
            columns.append(column);
    }
    return columns;
}

bool ImportedRows::operator==(const ImportedRows &other) const
{
    if (size() != other.size())
        return false;
    for (qsizetype row = 0; row < size(); ++row) {
        if (!(at(row) == other.at(row)))
            return false;
    }
    return true;
}

QList<ImportedSheet> workbookToRecords(const spreadsheet::Workbook &workbook)
{
    if (workbook.sheets.isEmpty())
        throw import_excel::damagedWorkbook();
    QList<ImportedSheet> out;
    for (const spreadsheet::Sheet &sheet : workbook.sheets) {
        import_excel::SheetBuilder builder(sheet.name);
        // Cells are sorted by row, then column.
        qsizetype at = 0;
        while (at < sheet.cells.size()) {
            qsizetype end = at + 1;
            while (end < sheet.cells.size() && sheet.cells[end].row == sheet.cells[at].row)
                ++end;
            builder.addRow(sheet.cells.mid(at, end - at));
            at = end;
        }
        out.append(builder.finish());
    }
    return out;
}

QList<ImportedSheet> readRecords(const QString &path, const spreadsheet::ReadLimits &limits)
{
    std::vector<std::unique_ptr<import_excel::SheetBuilder>> builders;
    import_excel::SheetBuilder *current = nullptr;
    const spreadsheet::RowHandler onRow = [&](const QString &sheet,
                                              const QList<spreadsheet::Cell> &row) {
        if (!current || current->name() != sheet) {
            const auto known = std::find_if(builders.begin(), builders.end(),
                                            [&sheet](const auto &b) { return b->name() == sheet; });
            if (known != builders.end()) {
                current = known->get();
            } else {
                builders.push_back(std::make_unique<import_excel::SheetBuilder>(sheet));
                current = builders.back().get();
            }
        }
        current->addRow(row);
        return true;
    };
    const spreadsheet::ReadResult read = sheet_reading::readRowsNow(path, onRow, limits);
    if (!read.ok())
        throw ImportError(read.error.toStdString());
    if (read.workbook.sheets.isEmpty())
        throw import_excel::damagedWorkbook();
    QList<ImportedSheet> out;
    for (const spreadsheet::Sheet &sheet : read.workbook.sheets) {
        const auto built = std::find_if(builders.begin(), builders.end(), [&sheet](const auto &b) {
            return b->name() == sheet.name;
        });
        out.append(built != builders.end() ? (*built)->finish() : ImportedSheet{sheet.name, {}});
    }
    return out;
}

QCoro::Task<std::optional<QList<ImportedSheet>>> ExcelToJson::convert()
{
    const auto chooser = pick ? pick : [] {
        return pickFile(u"Select a spreadsheet"_s, {u"xlsx"_s, u"xls"_s, u"csv"_s});
    };
    const std::optional<QString> path = co_await chooser();
    if (!path || path->isEmpty())
        co_return std::nullopt;
    // The records are made on the worker too: a sheet of thousands of rows would otherwise
    // hold the window while its cells become records.
    struct Converted
    {
        QString error;
        QList<ImportedSheet> sheets;
    };
    QFuture<Converted> converting = QtConcurrent::run([file = *path] {
        try {
            return Converted{{}, readRecords(file)};
        } catch (const ImportError &error) {
            return Converted{error.message(), {}};
        }
    });
    Converted converted = co_await converting;
    if (!converted.error.isEmpty())
        throw ImportError(converted.error.toStdString());
    co_return std::move(converted.sheets);
}
