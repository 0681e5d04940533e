#include "app/helpers/import_excel/import_excel_helper.h"

#include "app/helpers/import_excel/sheet_reading.h"
#include "app/utils/formatting.h"
#include "app/widgets/file_picker.h"

#include <QDateTime>
#include <QFuture>
#include <QLocale>
#include <QtConcurrent/QtConcurrentRun>

#include <qcorofuture.h>

#include <cmath>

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

QStringList RowRecord::keys() const
{
    QStringList out;
    for (const auto &entry : m_entries)
        out.append(entry.first);
    return out;
}

bool RowRecord::contains(const QString &key) const
{
    for (const auto &entry : m_entries) {
        if (entry.first == key)
            return true;
    }
    return false;
}

QVariant RowRecord::value(const QString &key) const
{
    for (const auto &entry : m_entries) {
        if (entry.first == key)
            return entry.second;
    }
    return {};
}

void RowRecord::insert(const QString &key, const QVariant &value)
{
    for (auto &entry : m_entries) {
        if (entry.first == key) {
            entry.second = value;
            return;
        }
    }
    m_entries.append({key, value});
}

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

QList<ImportedSheet> workbookToRecords(const spreadsheet::Workbook &workbook)
{
    if (workbook.sheets.isEmpty())
        throw ImportError("\nDamaged Excel file: Corrupted Excel file.\n");
    QList<ImportedSheet> out;
    for (const spreadsheet::Sheet &sheet : workbook.sheets) {
        ImportedSheet imported;
        imported.name = sheet.name;
        // The header keys by column; cells are sorted by row, then column.
        QList<QPair<int, QString>> headers;
        qsizetype at = 0;
        while (at < sheet.cells.size() && sheet.cells[at].row == 0) {
            const QString key = headerText(sheet.cells[at]);
            if (!key.isEmpty())
                headers.append({sheet.cells[at].column, key});
            ++at;
        }
        for (int row = 1; row < sheet.rowCount; ++row) {
            RowRecord record;
            QHash<int, const spreadsheet::Cell *> cells;
            while (at < sheet.cells.size() && sheet.cells[at].row == row) {
                cells.insert(sheet.cells[at].column, &sheet.cells[at]);
                ++at;
            }
            for (const auto &[column, key] : headers) {
                const spreadsheet::Cell *cell = cells.value(column);
                if (!cell)
                    continue;
                if (const std::optional<QVariant> value = recordValue(*cell))
                    record.insert(key, *value);
            }
            imported.rows.append(std::move(record));
        }
        out.append(std::move(imported));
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
        const spreadsheet::ReadResult read = sheet_reading::readFileNow(file);
        if (!read.ok())
            return Converted{read.error, {}};
        try {
            return Converted{{}, workbookToRecords(read.workbook)};
        } catch (const ImportError &error) {
            return Converted{error.message(), {}};
        }
    });
    Converted converted = co_await converting;
    if (!converted.error.isEmpty())
        throw ImportError(converted.error.toStdString());
    co_return std::move(converted.sheets);
}
