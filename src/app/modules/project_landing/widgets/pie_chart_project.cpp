#include "app/modules/project_landing/widgets/pie_chart_project.h"

#include "app/core/container.h"
#include "app/theme/theme_config_controller.h"
#include "app/theme/theme_helper.h"
#include "app/utils/formatting.h"
#include "app/widgets/charts/chart_library.h"
#include "app/widgets/custom_text.h"
#include "app/widgets/layout_builder.h"
#include "app/widgets/named_colours.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// A 16-pixel square of the slice's colour.
class Swatch : public QWidget
{
public:
    explicit Swatch(QColor colour)
        : m_colour(colour)
    {
        setFixedSize(16, 16);
    }

protected:
    void paintEvent(QPaintEvent *) override { QPainter(this).fillRect(rect(), m_colour); }

private:
    QColor m_colour;
};

} // namespace

PieChartProject::PieChartProject(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(u"projectsStrength"_s);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 18, 0, 0);
    column->setSpacing(0);
    if (const charts::Library *library = charts::library()) {
        m_chart = library->makePieChart(nullptr);
        m_chart->widget()->setMinimumSize(120, 120);
        m_chart->widget()->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        column->addWidget(m_chart->widget(), 1);
    } else {
        column->addWidget(
            new CustomText(charts::missingMessage(), CustomText::style(13, 400, Qt::AlignCenter)),
            1);
    }
    auto *legend = new QWidget;
    m_legendRows = new QVBoxLayout(legend);
    m_legendRows->setContentsMargins(20, 0, 20, 18);
    m_legendRows->setSpacing(4);
    column->addWidget(legend);
    column->addSpacing(28);
    // The gaps between the slices are the panel's colour, which follows the theme.
    if (auto *theme = Container::find<ThemeConfigController>())
        connect(theme, &ThemeConfigController::themeChanged, this, [this] { redraw(); });
}

QString PieChartProject::shareText(double percentage)
{
    return formatting::amount(percentage, 1) + u'%';
}

void PieChartProject::setEntries(const QList<project_dashboard::PercentageWise> &entries)
{
    m_entries = entries;
    redraw();
}

void PieChartProject::redraw()
{
    const QColor primary = ThemeHelper::roles().primary;
    m_colours.clear();
    m_labels.clear();
    m_legend.clear();
    QList<charts::PieSlice> slices;
    for (const project_dashboard::PercentageWise &entry : std::as_const(m_entries)) {
        // A share that is absent, 0 or below draws nothing.
        if (!entry.percentage || !(*entry.percentage > 0))
            continue;
        const QColor colour = named_colours::ofName(entry.color.value_or(QString()), primary);
        const QString share = shareText(*entry.percentage);
        slices.append({*entry.percentage, colour, share});
        m_colours.append(colour);
        m_labels.append(share);
        m_legend.append(entry.status.value_or(QString()) + u" ("_s + share + u')');
    }
    while (QLayoutItem *item = m_legendRows->takeAt(0)) {
        if (QLayout *row = item->layout()) {
            while (QLayoutItem *inner = row->takeAt(0)) {
                delete inner->widget();
                delete inner;
            }
        }
        delete item;
    }
    for (qsizetype i = 0; i < m_legend.size(); ++i) {
        auto *row = new QHBoxLayout;
        row->setSpacing(4);
        row->addWidget(new Swatch(m_colours.at(i)));
        auto *text = new CustomText(m_legend.at(i), CustomText::style(13, 400));
        text->setObjectName(u"strengthLegend"_s);
        row->addWidget(text, 1);
        m_legendRows->addLayout(row);
    }
    if (m_chart)
        m_chart->setSlices(slices, ThemeHelper::roles().surface);
}

QStringList PieChartProject::sliceLabels() const
{
    return m_chart ? m_chart->sliceLabels() : m_labels;
}

int PieChartProject::touchedIndex() const
{
    return m_chart ? m_chart->enlarged() : -1;
}

void PieChartProject::touch(int index)
{
    if (m_chart)
        m_chart->hover(index);
}
