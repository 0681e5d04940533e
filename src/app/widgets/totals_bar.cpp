#include "app/widgets/totals_bar.h"

#include "app/theme/theme_helper.h"
#include "app/widgets/custom_text.h"
#include "app/widgets/layout_builder.h"
#include "app/widgets/panel_parts.h"

#include <QHBoxLayout>

TotalsBar::TotalsBar(const RxBase &source, QList<Figure> figures, QWidget *parent)
    : QWidget(parent)
    , m_figures(std::move(figures))
{
    auto *row = ui::row({ui::stretch()}, ui::space::large);
    for (const Figure &figure : m_figures) {
        CustomText::Style caption = CustomText::style(12, 400, Qt::AlignRight);
        caption.color = ThemeHelper::roles().muted;
        auto *value = new CustomText({}, CustomText::style(15, 600, Qt::AlignRight));
        m_values.append(value);
        ui::addItems(row, {ui::column({new CustomText(figure.caption, caption), value}, 2)});
    }
    ui::setLayout(this, ui::column({ui::tintedBox(row)}, 0));
    connect(&source, &RxBase::changed, this, &TotalsBar::refresh);
    refresh();
}

QString TotalsBar::valueText(int figure) const
{
    return figure >= 0 && figure < int(m_values.size()) ? m_values[figure]->text() : QString();
}

void TotalsBar::refresh()
{
    for (qsizetype i = 0; i < m_figures.size(); ++i)
        m_values[i]->setText(m_figures[i].value());
}
