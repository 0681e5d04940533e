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

// A spreadsheet program opening the file reads a field starting with one of these as a formula
// (a customer named "=1+1", or "=HYPERLINK(...)" that calls out): such a text gets a leading
// apostrophe, which the program takes as "this is text" and does not show.
void appendTextField(QString &out, const QString &text)
{
    const bool formula =
        !text.isEmpty() && (text[0] == u'=' || text[0] == u'+' || text[0] == u'-' ||
                            text[0] == u'@' || text[0] == u'\t' || text[0] == u'\r');
    appendField(out, formula ? QString(u'\'' + text) : text);
}

} // namespace

QString writeCsv(const ExportTable &table)
{
    QString out;
    const size_t columns = table.columns.size();
    for (size_t c = 0; c < columns; ++c) {
        if (c > 0)
            out += u',';
        appendTextField(out, table.columns[c].header);
    }
    for (const ExportRow &row : table.rows) {
        out += u"\r\n"_s;
        for (size_t c = 0; c < columns; ++c) {
            if (c > 0)
                out += u',';
            const ExportCell &cell = cellAt(row, c);
            if (std::holds_alternative<QString>(cell))
                appendTextField(out, std::get<QString>(cell));
            else
                appendField(out, cellText(cell, table.columns[c]));
        }
    }
    return out;
}

QByteArray writeCsvUtf8(const ExportTable &table)
{
    return writeCsv(table).toUtf8();
}

} // namespace grid_export
