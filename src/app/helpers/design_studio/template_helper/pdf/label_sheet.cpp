#include "app/helpers/design_studio/template_helper/pdf/label_sheet.h"

#include "app/helpers/design_studio/template_helper/pdf/page_format.h"

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace design_studio {

namespace label_sheet {

// Counts below 1 lay nothing out; a count past any page is as good as the largest.
int atLeastOne(const std::optional<qint64> &value)
{
    return value && *value >= 1 ? int(std::min<qint64>(*value, 1'000'000)) : 1;
}

double millimetres(const std::optional<double> &value)
{
    return value && std::isfinite(*value) ? *value * pdf::mm : 0;
}

LabelLayout layoutOf(const QString &format)
{
    if (format == u"Custom"_s)
        return LabelLayout::custom;
    if (format == u"Roll57"_s || format == u"Roll58"_s || format == u"Roll80"_s)
        return LabelLayout::roll;
    return LabelLayout::sheet;
}

QList<QList<qsizetype>> chunks(const QList<qsizetype> &labels, int perPage, bool fillLast)
{
    QList<QList<qsizetype>> pages;
    for (qsizetype from = 0; from < labels.size(); from += perPage)
        pages.append(labels.mid(from, perPage));
    if (fillLast && !pages.isEmpty())
        pages.last().resize(perPage, -1);
    return pages;
}

} // namespace label_sheet

pdf::PageFormat getPageFormat(const TemplateModel &templateModel)
{
    const QString format = templateModel.pageFormat.value_or(QString());
    if (format == u"Roll58"_s)
        return {58 * pdf::mm, pdf::infinity,
                QMarginsF(5 * pdf::mm, 5 * pdf::mm, 5 * pdf::mm, 5 * pdf::mm)};
    if (format != u"Custom"_s)
        return getPageFormat(format);
    const double width = label_sheet::millimetres(templateModel.pageWidth);
    const double height = label_sheet::millimetres(templateModel.height);
    return {width > 0 ? width : pdf::PageFormat::a4().width,
            templateModel.isHeightInfinity.value_or(false) || height <= 0 ? pdf::infinity : height,
            QMarginsF()};
}

QList<qsizetype> labelItems(const QList<qint64> &labelCounts)
{
    QList<qsizetype> labels;
    for (qsizetype item = 0; item < labelCounts.size(); ++item)
        for (qint64 n = 0; n < labelCounts.at(item); ++n)
            labels.append(item);
    return labels;
}

LabelSheet labelSheet(const TemplateModel &templateModel, const QList<qint64> &labelCounts)
{
    LabelSheet sheet;
    sheet.layout = label_sheet::layoutOf(templateModel.pageFormat.value_or(QString()));
    sheet.columns = label_sheet::atLeastOne(templateModel.noOfItemPerRow);
    sheet.perPage = label_sheet::atLeastOne(templateModel.noOfItemPerPage);
    const pdf::PageFormat format = getPageFormat(templateModel);
    const QList<qsizetype> labels = labelItems(labelCounts);

    switch (sheet.layout) {
    case LabelLayout::sheet: {
        const double across = label_sheet::millimetres(templateModel.horizontalPadding);
        const double down = label_sheet::millimetres(templateModel.verticalPadding);
        sheet.format = format.withMargins(QMarginsF(across, down, across, down));
        sheet.pages = label_sheet::chunks(labels, sheet.perPage, true);
        break;
    }
    case LabelLayout::roll: {
        // Without a margin the roll has none at all, the unprintable edge included.
        const double m = label_sheet::millimetres(templateModel.margin);
        sheet.format = format.withMargins(
            templateModel.margin ? QMarginsF(m, m, m + 25 * pdf::mm, m) : QMarginsF());
        if (!labels.isEmpty())
            sheet.pages = {labels};
        break;
    }
    case LabelLayout::custom: {
        const double m = label_sheet::millimetres(templateModel.margin);
        sheet.format = format.withMargins(QMarginsF(m, m, m, m));
        const double ratio = templateModel.aspectRatio.value_or(1);
        sheet.aspectRatio = std::isfinite(ratio) && ratio > 0 ? ratio : 1;
        sheet.columnGap = label_sheet::millimetres(templateModel.horizontalPadding);
        sheet.rowGap = label_sheet::millimetres(templateModel.verticalPadding);
        if (sheet.format.isRoll())
            sheet.pages =
                labels.isEmpty() ? QList<QList<qsizetype>>() : QList<QList<qsizetype>>{labels};
        else
            sheet.pages = label_sheet::chunks(labels, sheet.perPage, false);
        break;
    }
    }
    return sheet;
}

QSizeF LabelSheet::cellSize(qsizetype cellCount) const
{
    const QMarginsF &m = format.margins;
    const double contentWidth = format.width - m.left() - m.right();
    const double width = std::max(0.0, (contentWidth - (columns - 1) * columnGap) / columns);
    double height = width * aspectRatio;
    if (!format.isRoll()) {
        const qsizetype rows = std::max<qsizetype>(1, (cellCount + columns - 1) / columns);
        const double contentHeight = format.height - m.top() - m.bottom();
        height = std::min(height, (contentHeight - double(rows - 1) * rowGap) / double(rows));
    }
    return {width, std::max(0.0, height)};
}

pdf::ElementPtr labelGrid(std::vector<pdf::ElementPtr> cells, const LabelSheet &sheet)
{
    const QSizeF cell = sheet.cellSize(qsizetype(cells.size()));
    std::vector<pdf::ElementPtr> rows;
    for (std::size_t first = 0; first < cells.size(); first += std::size_t(sheet.columns)) {
        if (!rows.empty() && sheet.rowGap > 0)
            rows.push_back(pdf::sizedBox(0, sheet.rowGap));
        std::vector<pdf::ElementPtr> row;
        const std::size_t end = std::min(cells.size(), first + std::size_t(sheet.columns));
        for (std::size_t i = first; i < end; ++i) {
            if (!row.empty() && sheet.columnGap > 0)
                row.push_back(pdf::sizedBox(sheet.columnGap, 0));
            row.push_back(pdf::sizedBox(cell.width(), cell.height(), std::move(cells[i])));
        }
        rows.push_back(pdf::row(std::move(row), pdf::MainAxisAlignment::start,
                                pdf::CrossAxisAlignment::start));
    }
    return pdf::column(std::move(rows), pdf::MainAxisAlignment::start,
                       pdf::CrossAxisAlignment::start);
}

} // namespace design_studio
