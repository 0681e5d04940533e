#include "app/widgets/figure_grid.h"

#include "app/theme/theme_helper.h"

#include <QGridLayout>

FigureGrid::FigureGrid(int size, QWidget *parent)
    : QWidget(parent)
    , m_grid(new QGridLayout(this))
    , m_size(size)
{
    m_grid->setContentsMargins(0, 0, 0, 0);
    m_grid->setHorizontalSpacing(8);
    m_grid->setVerticalSpacing(2);
    m_grid->setColumnStretch(1, 1);
}

CustomText *FigureGrid::label(const QString &text)
{
    // One line: its height does not follow its width, which spares the layouts the
    // height-for-width pass over every figure when new texts are set.
    CustomText::Style style = CustomText::style(m_size, 400, Qt::AlignLeft, 1);
    QColor faded = ThemeHelper::textColor();
    faded.setAlphaF(0.5);
    style.color = faded;
    return new CustomText(text, style);
}

CustomText *FigureGrid::value(const Value &look)
{
    CustomText::Style style = CustomText::style(m_size, look.weight, Qt::AlignRight, 1);
    style.color = look.colour;
    return new CustomText(QString(), style);
}

CustomText *FigureGrid::add(const QString &text)
{
    m_grid->addWidget(label(text), m_rows, 0, Qt::AlignLeft | Qt::AlignTop);
    CustomText *shown = value({});
    m_grid->addWidget(shown, m_rows++, 1);
    return shown;
}

QList<CustomText *> FigureGrid::addStack(const QString &text, const QList<Value> &values)
{
    m_grid->addWidget(label(text), m_rows, 0, Qt::AlignLeft | Qt::AlignTop);
    QList<CustomText *> shown;
    for (const Value &look : values) {
        shown.append(value(look));
        m_grid->addWidget(shown.last(), m_rows++, 1);
    }
    return shown;
}
