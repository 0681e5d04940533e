#pragma once

// Reading what a node renderer drew back: the texts of its element tree, a table's cell by cell
// and its laid-out row heights, the shapes both renderers draw alike, and the text pdftotext
// finds once it is written to a PDF (checked by qpdf first).

#include "app/utils/pdf/pdf_document.h"
#include "app/utils/pdf/pdf_table.h"
#include "app/utils/pdf/pdf_text.h"

#include "../template_helper/pdf_read_back.h"

#include <QStandardPaths>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>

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

// The font families of the right-to-left texts in a tree, in order.
inline void collectRightToLeftFamilies(const pdf::ElementPtr &element, QStringList &out)
{
    if (!element)
        return;
    if (auto text = std::dynamic_pointer_cast<pdf::Text>(element)) {
        if (text->direction == Qt::RightToLeft)
            out.append(text->style.family);
    } else if (auto flex = std::dynamic_pointer_cast<pdf::Flex>(element)) {
        for (const auto &child : flex->children)
            collectRightToLeftFamilies(child, out);
    } else if (auto box = std::dynamic_pointer_cast<pdf::Box>(element)) {
        collectRightToLeftFamilies(box->child, out);
    } else if (auto flexible = std::dynamic_pointer_cast<pdf::Flexible>(element)) {
        collectRightToLeftFamilies(flexible->child, out);
    } else if (auto table = std::dynamic_pointer_cast<pdf::Table>(element)) {
        for (const auto &row : table->rows)
            for (const auto &cell : row.cells)
                collectRightToLeftFamilies(cell.child, out);
    }
}

inline QStringList rightToLeftFamilies(const pdf::ElementPtr &element)
{
    QStringList out;
    collectRightToLeftFamilies(element, out);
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

// Draws nothing and takes no room.
inline bool isNothing(const pdf::ElementPtr &e)
{
    const auto *box = dynamic_cast<const pdf::Box *>(e.get());
    return box && !box->child && box->width == 0.0 && box->height == 0.0 &&
           box->decoration.isEmpty();
}

// A dashed line: `dashes` boxes filled in `color`, spread from end to end.
inline void compareDashes(const pdf::ElementPtr &element, int dashes, QColor color)
{
    const auto line = std::dynamic_pointer_cast<pdf::Flex>(element);
    QVERIFY(line);
    QCOMPARE(line->mainAxisAlignment, pdf::MainAxisAlignment::spaceBetween);
    QCOMPARE(int(line->children.size()), dashes);
    const auto *dash = dynamic_cast<const pdf::Box *>(line->children.front().get());
    QVERIFY(dash);
    QCOMPARE(dash->decoration.fill, color);
}

// A box's border widths: left, top, right, bottom; 0 where a side is not drawn.
inline QList<double> sideWidths(const pdf::Decoration &d)
{
    return {d.left ? d.left->width : 0, d.top ? d.top->width : 0, d.right ? d.right->width : 0,
            d.bottom ? d.bottom->width : 0};
}

// A container's border flags and width as both renderers read them, and the side widths drawn.
inline void containerBorderRows()
{
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<QList<double>>("sides"); // as sideWidths() gives them
    QTest::newRow("no width: top and right hairlines, left and bottom none")
        << QByteArray(R"({"id":"c","type":"container","fixed":true})") << QList<double>{0, 1, 1, 0};
    QTest::newRow("a width on all four")
        << QByteArray(R"({"id":"c","type":"container","fixed":true,"boarderWidth":2})")
        << QList<double>{2, 2, 2, 2};
    QTest::newRow("sides switched off")
        << QByteArray(R"({"id":"c","type":"container","fixed":true,"boarderWidth":2,
                          "topBorder":false,"leftBorder":false})")
        << QList<double>{0, 0, 2, 2};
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
    if (!pdf_read_back::saved(bytes, path))
        return {QStringLiteral("not written")};
    if (!QStandardPaths::findExecutable(QStringLiteral("qpdf")).isEmpty()) {
        const outside_readers::Run check =
            pdf_read_back::tool(QStringLiteral("qpdf"), {QStringLiteral("--check"), path});
        if (!check.ok)
            return {QStringLiteral("qpdf: ") + check.error};
    }
    return pdf_read_back::pagesText(path);
}

} // namespace pdf_table_probe
