#pragma once

// Reading a version-2 table back: the texts of its element tree, cell by cell, its laid-out row
// heights, and the text pdftotext finds once it is written to a PDF (checked by qpdf first).

#include "app/utils/pdf/pdf_document.h"
#include "app/utils/pdf/pdf_table.h"
#include "app/utils/pdf/pdf_text.h"
#include "support/outside_readers.h"

#include <QFile>
#include <QStandardPaths>
#include <QStringList>
#include <QTemporaryDir>

#include <memory>
#include <vector>

namespace pdf_table_probe {

inline void collect(const pdf::ElementPtr &element, QStringList &out)
{
    if (!element)
        return;
    if (auto text = std::dynamic_pointer_cast<pdf::Text>(element))
        out.append(text->text);
    else if (auto flex = std::dynamic_pointer_cast<pdf::Flex>(element))
        for (const auto &child : flex->children)
            collect(child, out);
    else if (auto box = std::dynamic_pointer_cast<pdf::Box>(element))
        collect(box->child, out);
    else if (auto flexible = std::dynamic_pointer_cast<pdf::Flexible>(element))
        collect(flexible->child, out);
    else if (auto table = std::dynamic_pointer_cast<pdf::Table>(element))
        for (const auto &row : table->rows)
            for (const auto &cell : row.cells)
                collect(cell.child, out);
}

inline QStringList texts(const pdf::ElementPtr &element)
{
    QStringList out;
    collect(element, out);
    return out;
}

inline std::shared_ptr<pdf::Table> asTable(const pdf::ElementPtr &element)
{
    return std::dynamic_pointer_cast<pdf::Table>(element);
}

// The texts of one row, cell by cell; a cell's non-empty lines joined by "|".
inline QStringList rowTexts(const pdf::ElementPtr &element, std::size_t row)
{
    QStringList cells;
    for (const auto &cell : asTable(element)->rows.at(row).cells) {
        QStringList lines;
        collect(cell.child, lines);
        lines.removeAll(QString());
        cells.append(lines.join(u'|'));
    }
    return cells;
}

// The row heights of a table laid out `width` points wide.
inline std::vector<double> rowHeights(const pdf::ElementPtr &element, double width = 500)
{
    auto table = asTable(element);
    table->layout(pdf::Constraints{width, width, 0, pdf::infinity});
    return table->rowHeights();
}

// Each element on a page of its own, written out, checked by qpdf and read back page by page
// with pdftotext -layout. A failure comes back as the only "page", naming the fault.
inline QStringList pagesText(const std::vector<pdf::ElementPtr> &elements,
                             pdf::PageFormat format = pdf::PageFormat::a4())
{
    QTemporaryDir dir;
    pdf::Document document;
    for (const pdf::ElementPtr &element : elements)
        document.addPage(format, [element](int, int) { return element; });
    const QByteArray bytes = document.write();
    const QString path = dir.filePath(QStringLiteral("table.pdf"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        return {QStringLiteral("not written")};
    file.close();
    const QString qpdf = QStandardPaths::findExecutable(QStringLiteral("qpdf"));
    if (!qpdf.isEmpty()) {
        const outside_readers::Run check =
            outside_readers::run(qpdf, {QStringLiteral("--check"), path});
        if (!check.ok)
            return {QStringLiteral("qpdf: ") + check.error};
    }
    QStringList pages =
        QString::fromUtf8(
            outside_readers::run(QStandardPaths::findExecutable(QStringLiteral("pdftotext")),
                                 {QStringLiteral("-layout"), path, QStringLiteral("-")})
                .out)
            .split(u'\f');
    if (!pages.isEmpty() && pages.last().trimmed().isEmpty())
        pages.removeLast();
    return pages;
}

} // namespace pdf_table_probe
