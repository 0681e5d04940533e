#include "app/modules/help_support/widgets/date_timeline.h"

#include "app/modules/help_support/widgets/support_parts.h"
#include "app/theme/support_tones.h"
#include "app/theme/theme_helper.h"
#include "app/widgets/custom_text.h"
#include "app/widgets/layout_builder.h"
#include "app/widgets/tap_area.h"

#include <QLocale>
#include <QPainter>
#include <QScrollArea>

using namespace Qt::StringLiterals;

namespace {

// A day's cell: filled in the accent while chosen, its texts white then and in the mode's dark
// text colour otherwise.
class DayCell : public TapArea
{
public:
    DayCell(const QStringList &texts)
    {
        setObjectName(u"dayCell"_s);
        setCursor(Qt::PointingHandCursor);
        setFixedWidth(60);
        auto *column = ui::column({}, 2);
        column->addStretch();
        const int sizes[] = {11, 20, 11};
        const int weights[] = {500, 600, 500};
        for (int i = 0; i < 3; ++i) {
            auto *shown = new CustomText(
                texts.value(i), CustomText::style(sizes[i], weights[i], Qt::AlignCenter, 1));
            m_texts.append(shown);
            column->addWidget(shown);
        }
        column->addStretch();
        ui::setLayout(this, column, QMargins(0, 0, 0, 0));
        refresh();
    }
    void setFilled(bool filled)
    {
        m_filled = filled;
        refresh();
    }
    bool filled() const { return m_filled; }
    QStringList texts() const
    {
        QStringList shown;
        for (CustomText *t : m_texts)
            shown.append(t->text());
        return shown;
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        if (!m_filled)
            return;
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(support::accent());
        p.drawRoundedRect(QRectF(rect()), 8, 8);
    }

private:
    void refresh()
    {
        const QColor colour =
            m_filled ? QColor::fromRgba(SupportTone::white) : ThemeHelper::textColor();
        for (CustomText *t : m_texts) {
            CustomText::Style look = t->style();
            look.color = colour;
            t->setStyle(look);
        }
        update();
    }

    QList<CustomText *> m_texts;
    bool m_filled = false;
};

} // namespace

DateTimeline::DateTimeline(QDate first, QWidget *parent)
    : QWidget(parent)
    , m_first(first)
{
    setObjectName(u"dateTimeline"_s);
    const QLocale english(QLocale::English, QLocale::UnitedStates);
    auto *row = ui::row({}, 6);
    for (int i = 0; i < days; ++i) {
        const QDate day = first.addDays(i);
        auto *cell =
            new DayCell({english.monthName(day.month(), QLocale::ShortFormat).toUpper(),
                         QString::number(day.day()),
                         english.dayName(day.dayOfWeek(), QLocale::ShortFormat).toUpper()});
        connect(cell, &TapArea::tapped, this, [this, i] { select(i); });
        m_cells.append(cell);
        row->addWidget(cell);
    }
    row->addStretch();
    auto *strip = ui::widget(row);
    strip->setFixedHeight(90);
    auto *area = new QScrollArea;
    area->setWidget(strip);
    area->setWidgetResizable(true);
    area->setFrameShape(QFrame::NoFrame);
    area->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    area->setFixedHeight(90 + 12);
    area->viewport()->setAutoFillBackground(false);
    strip->setAutoFillBackground(false);

    auto *frame = new support::Box({}, 10);
    frame->setBorder([] { return ThemeHelper::withOpacity(ThemeHelper::roles().muted, 0.5); });
    ui::setLayout(frame, ui::column({area}, 0), QMargins(5, 5, 5, 5));
    ui::setLayout(this, ui::column({frame}, 0));
    // As high as its row of days, however much room the form leaves.
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
}

QStringList DateTimeline::cellTexts(int index) const
{
    auto *cell = static_cast<DayCell *>(m_cells.value(index));
    return cell ? cell->texts() : QStringList();
}

bool DateTimeline::isFilled(int index) const
{
    auto *cell = static_cast<DayCell *>(m_cells.value(index));
    return cell && cell->filled();
}

void DateTimeline::select(int index)
{
    for (int i = 0; i < int(m_cells.size()); ++i)
        static_cast<DayCell *>(m_cells[i])->setFilled(i == index);
    m_selected = m_first.addDays(index);
    Q_EMIT selectedChanged(m_selected);
}
