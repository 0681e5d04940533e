#include "app/widgets/detail_page.h"

#include "app/theme/theme_helper.h"
#include "app/widgets/custom_text.h"
#include "app/widgets/layout_builder.h"
#include "app/widgets/panel_parts.h"

#include <QGridLayout>
#include <QScrollArea>

using namespace Qt::StringLiterals;

namespace {

constexpr int summaryWidth = 320;

CustomText *caption(const QString &text)
{
    CustomText::Style style = CustomText::style(12, 400);
    style.color = ThemeHelper::roles().muted;
    return new CustomText(text, style);
}

} // namespace

DetailPage::DetailPage(const QString &title, QWidget *parent)
    : ScreenBase(title, parent)
    , m_header(new QGridLayout)
    , m_summaryRow(ui::row({}))
{
    m_header->setHorizontalSpacing(ui::space::large);
    m_header->setVerticalSpacing(ui::space::normal);
    auto *content = new QWidget;
    m_column = ui::column({ui::widget(m_header), m_summaryRow, ui::stretch()}, ui::space::large);
    ui::setLayout(content, m_column, ui::pagePadding(this));
    setBody(ui::scrolling(content));
    connect(this, &ScreenBase::smallChanged, this, &DetailPage::arrange);
}

void DetailPage::setFields(QList<Field> fields)
{
    m_fields = std::move(fields);
    m_columns = 0;
    arrange(isSmall());
}

void DetailPage::setLines(QWidget *lines)
{
    if (m_lines)
        m_lines->deleteLater();
    m_lines = lines;
    // Tall enough for a page of lines; the page scrolls past it.
    lines->setMinimumHeight(320);
    m_column->insertWidget(1, lines);
}

void DetailPage::setSummary(QList<Field> rows)
{
    m_summaryRows = std::move(rows);
    if (m_summary)
        m_summary->deleteLater();
    auto *column = ui::column({}, ui::space::tight);
    for (qsizetype i = 0; i < m_summaryRows.size(); ++i) {
        const bool total = i + 1 == m_summaryRows.size();
        const int weight = total ? 700 : 500;
        auto *label = new CustomText(m_summaryRows[i].label, CustomText::style(13, weight));
        auto *value = new CustomText(m_summaryRows[i].value,
                                     CustomText::style(total ? 15 : 13, weight, Qt::AlignRight));
        value->setObjectName(u"summaryValue"_s);
        ui::addItems(column, {ui::row({ui::Item(label).grow(1), value})});
    }
    m_summary = ui::tintedBox(column);
    m_summary->setObjectName(u"taxSummary"_s);
    m_summaryRow->addWidget(m_summary);
    m_columns = 0;
    arrange(isSmall());
}

QString DetailPage::fieldText(const QString &label) const
{
    for (const QList<Field> *list : {&m_fields, &m_summaryRows}) {
        for (const Field &field : *list) {
            if (field.label == label)
                return field.value;
        }
    }
    return {};
}

void DetailPage::arrange(bool small)
{
    const int columns = small ? 2 : 4;
    if (columns != m_columns) {
        m_columns = columns;
        while (QLayoutItem *item = m_header->takeAt(0)) {
            delete item->widget();
            delete item;
        }
        for (qsizetype i = 0; i < m_fields.size(); ++i) {
            auto *value = new CustomText(m_fields[i].value, CustomText::style(14, 500));
            QWidget *cell = ui::widget(ui::column({caption(m_fields[i].label), value}, 2));
            m_header->addWidget(cell, int(i / columns), int(i % columns));
        }
        for (int c = 0; c < 4; ++c)
            m_header->setColumnStretch(c, c < columns ? 1 : 0);
    }
    if (m_summary) {
        m_summary->setMaximumWidth(small ? QWIDGETSIZE_MAX : summaryWidth);
        m_summaryRow->setAlignment(m_summary, small ? Qt::Alignment() : Qt::AlignRight);
    }
}
