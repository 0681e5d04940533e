#include "app/modules/crm_dashboard/views/pie_chart_crm.h"

#include "app/core/container.h"
#include "app/theme/crm_tones.h"
#include "app/theme/theme_config_controller.h"
#include "app/theme/theme_helper.h"
#include "app/widgets/charts/chart_library.h"
#include "app/widgets/custom_text.h"
#include "app/widgets/layout_builder.h"
#include "app/widgets/panel_parts.h"

#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

QWidget *legendRow(const QColor &colour, const QString &text)
{
    auto *square = ui::roundedFill([colour] { return colour; }, 2);
    square->setFixedSize(16, 16);
    auto *caption = new CustomText(text, CustomText::style(13, 400, Qt::AlignLeft, 1));
    caption->setObjectName(u"crmLegend"_s);
    return ui::widget(ui::row({square, ui::Item(caption).grow(1)}, 4));
}

} // namespace

PieChartCrm::PieChartCrm(QWidget *parent)
    : QWidget(parent)
    , m_legend(new QVBoxLayout)
{
    setObjectName(u"pieChartCrm"_s);
    m_legend->setSpacing(4);
    m_legend->setContentsMargins(20, 0, 20, 12);
    QWidget *pie = nullptr;
    if (const charts::Library *library = charts::library()) {
        m_chart = library->makePieChart(nullptr);
        pie = m_chart->widget();
        pie->setMinimumSize(120, 120);
        pie->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    } else {
        pie = new CustomText(charts::missingMessage(), CustomText::style(13, 400, Qt::AlignCenter));
    }
    ui::setLayout(this, ui::column({ui::gap(12), ui::Item(pie).grow(1), m_legend}, 0));
    if (auto *theme = Container::find<ThemeConfigController>())
        connect(theme, &ThemeConfigController::themeChanged, this, [this] { refresh(); });
}

void PieChartCrm::setStats(const StageItemStats &stats)
{
    m_stats = stats;
    refresh();
}

QStringList PieChartCrm::sliceLabels() const
{
    return m_chart ? m_chart->sliceLabels() : QStringList();
}

QStringList PieChartCrm::legend() const
{
    QStringList rows;
    for (const CustomText *text : findChildren<CustomText *>(u"crmLegend"_s))
        rows.append(text->text());
    return rows;
}

void PieChartCrm::refresh()
{
    while (QLayoutItem *item = m_legend->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    // The shares are of open, won and lost together, not of every lead counted.
    const qint64 total = m_stats.totalCount;
    const QString open = CrmDashboardController::percent(m_stats.openCount, total);
    const QString won = CrmDashboardController::percent(m_stats.wonCount, total);
    const QString lost = CrmDashboardController::percent(m_stats.lostCount, total);
    const QColor openColour = ThemeHelper::roles().primary;
    const QColor wonColour = QColor::fromRgba(CrmTone::wonSlice);
    const QColor lostColour = QColor::fromRgba(CrmTone::lostSlice);
    m_legend->addWidget(legendRow(openColour, u"Open ("_s + open + u"%)"_s));
    m_legend->addWidget(legendRow(wonColour, u"Won ("_s + won + u"%)"_s));
    m_legend->addWidget(legendRow(lostColour, u"Lost ("_s + lost + u"%)"_s));
    if (!m_chart)
        return;
    const auto share = [total](qint64 count) {
        return total > 0 ? double(count) * 100.0 / double(total) : 0.0;
    };
    m_chart->setSlices({{share(m_stats.openCount), openColour, open + u'%'},
                        {share(m_stats.wonCount), wonColour, won + u'%'},
                        {share(m_stats.lostCount), lostColour, lost + u'%'}},
                       ThemeHelper::isDark() ? ThemeHelper::getDarkThemeColor(2)
                                             : ThemeHelper::roles().surface);
}
