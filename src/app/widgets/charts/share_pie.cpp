#include "app/widgets/charts/share_pie.h"

#include "app/core/container.h"
#include "app/theme/theme_config_controller.h"
#include "app/theme/theme_helper.h"
#include "app/widgets/charts/chart_library.h"
#include "app/widgets/custom_text.h"
#include "app/widgets/layout_builder.h"
#include "app/widgets/panel_parts.h"

#include <QVBoxLayout>

using namespace Qt::StringLiterals;

SharePie::SharePie(Look look, std::function<QString(qint64, qint64)> percent, QWidget *parent)
    : QWidget(parent)
    , m_look(std::move(look))
    , m_percent(std::move(percent))
    , m_legend(new QVBoxLayout)
{
    m_legend->setSpacing(4);
    m_legend->setContentsMargins(20, 0, 20, m_look.legendBottom);
    QWidget *pie = nullptr;
    if (const charts::Library *library = charts::library()) {
        m_chart = library->makePieChart(nullptr);
        pie = m_chart->widget();
        pie->setMinimumSize(120, 120);
        pie->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    } else {
        pie = new CustomText(charts::missingMessage(), CustomText::style(13, 400, Qt::AlignCenter));
    }
    ui::setLayout(this, ui::column({ui::gap(m_look.top), ui::Item(pie).grow(1), m_legend}, 0));
    if (auto *theme = Container::find<ThemeConfigController>())
        connect(theme, &ThemeConfigController::themeChanged, this, [this] { refresh(); });
}

void SharePie::setParts(QList<Part> parts, qint64 total)
{
    m_parts = std::move(parts);
    m_total = total;
    refresh();
}

QStringList SharePie::sliceLabels() const
{
    return m_chart ? m_chart->sliceLabels() : QStringList();
}

QStringList SharePie::legend() const
{
    QStringList rows;
    for (const CustomText *text : findChildren<CustomText *>(m_look.legendName))
        rows.append(text->text());
    return rows;
}

void SharePie::refresh()
{
    while (QLayoutItem *item = m_legend->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    QList<charts::PieSlice> slices;
    for (const Part &part : std::as_const(m_parts)) {
        const QString share = m_percent(part.count, m_total);
        const QColor colour = part.colour ? part.colour() : QColor();
        auto *square = ui::roundedFill([colour] { return colour; }, 2);
        square->setFixedSize(16, 16);
        auto *caption = new CustomText(part.name + u" ("_s + share + u"%)"_s,
                                       CustomText::style(13, 400, Qt::AlignLeft, 1));
        caption->setObjectName(m_look.legendName);
        m_legend->addWidget(
            ui::widget(ui::row({square, ui::Item(caption).grow(1)}, m_look.legendGap)));
        const double shown = m_total > 0 ? double(part.count) * 100.0 / double(m_total) : 0.0;
        slices.append({shown, colour, share + u'%'});
    }
    if (!m_chart)
        return;
    m_chart->setSlices(slices, ThemeHelper::isDark() ? ThemeHelper::getDarkThemeColor(2)
                                                     : ThemeHelper::roles().surface);
}
