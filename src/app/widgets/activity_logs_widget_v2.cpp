#include "app/widgets/activity_logs_widget_v2.h"

#include "app/theme/theme_helper.h"
#include "app/utils/formatting.h"
#include "app/widgets/avathar_helper.h"
#include "app/widgets/custom_text.h"
#include "app/widgets/responsive_widget.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

QColor withAlpha(QColor colour, double opacity)
{
    colour.setAlphaF(float(opacity));
    return colour;
}

// A box filled and outlined by the given colours, with rounded corners.
class Panel : public QWidget
{
public:
    Panel(QColor fill, QColor border, qreal radius, QWidget *parent = nullptr)
        : QWidget(parent)
        , m_fill(fill)
        , m_border(border)
        , m_radius(radius)
    {}

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(m_border.isValid() ? QPen(m_border, 1) : Qt::NoPen);
        p.setBrush(m_fill);
        p.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), m_radius, m_radius);
    }

private:
    QColor m_fill;
    QColor m_border;
    qreal m_radius;
};

// The dot of a day on the timeline and the line under it, 150 for each of the day's entries.
class Timeline : public QWidget
{
public:
    Timeline(int entries, QWidget *parent)
        : QWidget(parent)
        , m_lineHeight(150 * entries)
    {
        setObjectName(u"activityTimeline"_s);
        setFixedSize(35, 35 + m_lineHeight);
    }
    int lineHeight() const { return m_lineHeight; }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        const QColor primary = ThemeHelper::roles().primary;
        p.setPen(Qt::NoPen);
        p.setBrush(ThemeHelper::isDark() ? ThemeHelper::getDarkThemeColor(4)
                                         : withAlpha(primary, 0.1));
        p.drawEllipse(QRectF(0, 0, 35, 35));
        p.setBrush(primary);
        p.drawEllipse(QRectF(10, 10, 15, 15));
        p.fillRect(QRectF(17.25, 35, 0.5, m_lineHeight), QColor(0x9A, 0x9A, 0x9A));
    }

private:
    int m_lineHeight;
};

} // namespace

ActivityLogsWidgetV2::ActivityLogsWidgetV2(const RxList<ActivityLogModel> &logs, QWidget *parent)
    : ActivityLogsWidgetV2(
          logs, [&logs] { return logs.get(); }, parent)
{}

ActivityLogsWidgetV2::ActivityLogsWidgetV2(const api::PagedList<ActivityLogModel> &logs,
                                           QWidget *parent)
    : ActivityLogsWidgetV2(
          logs, [&logs] { return logs.get(); }, parent)
{}

ActivityLogsWidgetV2::ActivityLogsWidgetV2(const RxBase &source,
                                           std::function<QList<ActivityLogModel>()> read,
                                           QWidget *parent)
    : QWidget(parent)
    , m_logs(std::move(read))
{
    setObjectName(u"activityLogs"_s);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    connect(&source, &RxBase::changed, this, &ActivityLogsWidgetV2::rebuild);
    rebuild();
}

QList<ActivityLogsWidgetV2::Day>
ActivityLogsWidgetV2::groupByDay(const QList<ActivityLogModel> &logs)
{
    QList<Day> days;
    for (const ActivityLogModel &log : logs) {
        if (!log.date)
            continue;
        const QString title = formatting::date(log.date->dateTime(), u"dd MMMM yyyy");
        auto day = std::find_if(days.begin(), days.end(),
                                [&title](const Day &d) { return d.title == title; });
        if (day == days.end())
            days.append({title, {log}});
        else
            day->entries.append(log);
    }
    return days;
}

QString ActivityLogsWidgetV2::amountsText(const ActivityLogModel &log)
{
    return formatting::plainNumber(log.oldAmount) + u" => "_s +
           formatting::plainNumber(log.newAmount);
}

void ActivityLogsWidgetV2::rebuild()
{
    delete m_responsive;
    m_responsive =
        new ResponsiveWidget([this](QWidget *parent) { return largeLayout(parent); }, {},
                             [this](QWidget *parent) { return smallLayout(parent); }, this);
    layout()->addWidget(m_responsive);
}

QWidget *ActivityLogsWidgetV2::card(const ActivityLogModel &log, bool small) const
{
    const QColor primary = ThemeHelper::roles().primary;
    const QColor fill = ThemeHelper::isDark() ? ThemeHelper::getDarkThemeColor(small ? 2 : 3)
                                              : withAlpha(primary, 0.06);
    auto *card = new Panel(fill, withAlpha(primary, 0.1), 0);
    card->setObjectName(u"activityCard"_s);
    auto *column = new QVBoxLayout(card);
    column->setContentsMargins(10, 10, 10, 10);
    column->setSpacing(8);

    const QString name = log.addedBy ? log.addedBy->name.value_or(QString()) : QString();
    auto *first = new QHBoxLayout;
    first->setSpacing(10);
    first->addWidget(AvatharHelper::getAvathar(name, card));
    auto *who = new CustomText(name.isEmpty() ? u"N/A"_s : name, CustomText::style(15, 500), card);
    who->setObjectName(u"activityUser"_s);
    first->addWidget(who, 1);
    auto *time =
        new CustomText(log.date ? formatting::date(log.date->dateTime(), u"hh:mm a") : QString(),
                       CustomText::style(13, 400), card);
    time->setObjectName(u"activityTime"_s);
    first->addWidget(time);
    column->addLayout(first);

    auto *description =
        new CustomText(log.description.value_or(QString()), CustomText::style(15, 500), card);
    description->setObjectName(u"activityDescription"_s);
    column->addWidget(description);
    auto *amounts = new CustomText(amountsText(log), CustomText::style(14, 400), card);
    amounts->setObjectName(u"activityAmounts"_s);
    column->addWidget(amounts);
    return card;
}

QWidget *ActivityLogsWidgetV2::smallLayout(QWidget *parent) const
{
    auto *list = new QWidget(parent);
    list->setObjectName(u"activityLogsSmall"_s);
    auto *column = new QVBoxLayout(list);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    for (const Day &day : groupByDay(m_logs())) {
        auto *block = new QWidget(list);
        auto *blockColumn = new QVBoxLayout(block);
        blockColumn->setContentsMargins(10, 5, 10, 5);
        blockColumn->setSpacing(10);
        auto *caption = new Panel(Qt::transparent, QColor(0x9E, 0x9E, 0x9E), 4, block);
        auto *captionBox = new QHBoxLayout(caption);
        captionBox->setContentsMargins(5, 3, 5, 3);
        auto *title = new CustomText(day.title, CustomText::style(15, 600), caption);
        title->setObjectName(u"activityDay"_s);
        captionBox->addWidget(title);
        blockColumn->addWidget(caption, 0, Qt::AlignLeft);
        for (const ActivityLogModel &log : day.entries)
            blockColumn->addWidget(card(log, true));
        column->addWidget(block);
    }
    column->addStretch();
    return list;
}

QWidget *ActivityLogsWidgetV2::largeLayout(QWidget *parent) const
{
    auto *panel =
        new Panel(ThemeHelper::isDark() ? ThemeHelper::getDarkThemeColor(2) : QColor(Qt::white),
                  QColor(), 5, parent);
    panel->setObjectName(u"activityLogsLarge"_s);
    auto *column = new QVBoxLayout(panel);
    column->setContentsMargins(20, 20, 20, 20);
    column->setSpacing(0);
    for (const Day &day : groupByDay(m_logs())) {
        auto *row = new QHBoxLayout;
        row->setContentsMargins(0, 10, 0, 10);
        row->setSpacing(10);
        auto *title = new CustomText(day.title, CustomText::style(15, 500), panel);
        title->setObjectName(u"activityDay"_s);
        row->addWidget(title, 0, Qt::AlignTop);
        row->addWidget(new Timeline(int(day.entries.size()), panel), 0, Qt::AlignTop);
        auto *cards = new QVBoxLayout;
        cards->setSpacing(10);
        for (const ActivityLogModel &log : day.entries)
            cards->addWidget(card(log, false));
        cards->addStretch();
        row->addLayout(cards, 1);
        column->addLayout(row);
    }
    column->addStretch();
    return panel;
}
