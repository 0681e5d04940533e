#include "csv_export.h"

using namespace Qt::StringLiterals;

namespace grid_export {

namespace {

void appendField(QString &out, const QString &field)
{
    out += u'"';
    for (QChar c : field) {
        if (c == u'"')
            out += u'"';
        out += c;
    }
    out += u'"';
}

} // namespace

QString writeCsv(const ExportTable &table)
{
    QString out;
    const size_t columns = table.columns.size();
    for (size_t c = 0; c < columns; ++c) {
        if (c > 0)
            out += u',';
        appendField(out, table.columns[c].header);
    }
    for (const ExportRow &row : table.rows) {
        out += u"\r\n"_s;
        for (size_t c = 0; c < columns; ++c) {
            if (c > 0)
                out += u',';
            appendField(out, cellText(cellAt(row, c), table.columns[c]));
        }
    }
    return out;
}

QByteArray writeCsvUtf8(const ExportTable &table)
{
    return writeCsv(table).toUtf8();
}

} // namespace grid_export
