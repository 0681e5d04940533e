#include "app/modules/hrm_landing/widgets/pie_chart_hrm.h"

#include "app/core/container.h"
#include "app/theme/hrm_tones.h"
#include "app/theme/theme_config_controller.h"
#include "app/theme/theme_helper.h"
#include "app/widgets/charts/chart_library.h"
#include "app/widgets/custom_text.h"
#include "app/widgets/layout_builder.h"
#include "app/widgets/panel_parts.h"

#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

QWidget *indicator(const QColor &colour, const QString &text)
{
    auto *square = ui::roundedFill([colour] { return colour; }, 2);
    square->setFixedSize(16, 16);
    auto *caption = new CustomText(text, CustomText::style(13, 400, Qt::AlignLeft, 1));
    caption->setObjectName(u"hrmLegend"_s);
    return ui::widget(ui::row({square, ui::Item(caption).grow(1)}, ui::space::tight));
}

} // namespace

PieChartHrm::PieChartHrm(QWidget *parent)
    : QWidget(parent)
    , m_legend(new QVBoxLayout)
{
    setObjectName(u"pieChartHrm"_s);
    m_legend->setSpacing(4);
    m_legend->setContentsMargins(20, 0, 20, 18);
    QWidget *pie = nullptr;
    if (const charts::Library *library = charts::library()) {
        m_chart = library->makePieChart(nullptr);
        pie = m_chart->widget();
        pie->setMinimumSize(120, 120);
        pie->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    } else {
        pie = new CustomText(charts::missingMessage(), CustomText::style(13, 400, Qt::AlignCenter));
    }
    ui::setLayout(this, ui::column({ui::gap(18), ui::Item(pie).grow(1), m_legend}, 0));
    if (auto *theme = Container::find<ThemeConfigController>())
        connect(theme, &ThemeConfigController::themeChanged, this, [this] { refresh(); });
}

void PieChartHrm::setStats(const AttendanceStats &stats)
{
    m_stats = stats;
    refresh();
}

QStringList PieChartHrm::sliceLabels() const
{
    return m_chart ? m_chart->sliceLabels() : QStringList();
}

QStringList PieChartHrm::legend() const
{
    QStringList rows;
    for (const CustomText *text : findChildren<CustomText *>(u"hrmLegend"_s))
        rows.append(text->text());
    return rows;
}

void PieChartHrm::refresh()
{
    while (QLayoutItem *item = m_legend->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    const qint64 total = m_stats.total;
    const QString present = hrm_attendance::percent(m_stats.present, total);
    const QString absent = hrm_attendance::percent(m_stats.absent, total);
    const QString leave = hrm_attendance::percent(m_stats.leave, total);
    const QColor presentColour = QColor::fromRgba(HrmTone::presentSlice);
    const QColor absentColour = QColor::fromRgba(HrmTone::absentSlice);
    const QColor leaveColour = QColor::fromRgba(HrmTone::leaveSlice);
    m_legend->addWidget(indicator(presentColour, u"Present ("_s + present + u"%)"_s));
    m_legend->addWidget(indicator(absentColour, u"Absent ("_s + absent + u"%)"_s));
    m_legend->addWidget(indicator(leaveColour, u"Leave ("_s + leave + u"%)"_s));
    if (!m_chart)
        return;
    const auto share = [total](qint64 count) {
        return total > 0 ? double(count) * 100.0 / double(total) : 0.0;
    };
    m_chart->setSlices({{share(m_stats.present), presentColour, present + u'%'},
                        {share(m_stats.absent), absentColour, absent + u'%'},
                        {share(m_stats.leave), leaveColour, leave + u'%'}},
                       ThemeHelper::isDark() ? ThemeHelper::getDarkThemeColor(2)
                                             : ThemeHelper::roles().surface);
}
