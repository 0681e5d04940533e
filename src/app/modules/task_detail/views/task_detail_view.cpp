#include "app/modules/task_detail/views/task_detail_view.h"

#include "app/core/container.h"
#include "app/modules/task/controllers/task_controller.h"
#include "app/modules/task_detail/controllers/task_detail_controller.h"
#include "app/theme/task_tones.h"
#include "app/theme/theme_helper.h"
#include "app/widgets/avathar_helper.h"
#include "app/widgets/buttons/main_tab_button.h"
#include "app/widgets/custom_loading.h"
#include "app/widgets/custom_text.h"
#include "app/widgets/layout_builder.h"
#include "app/widgets/panel_parts.h"
#include "app/widgets/screen_layouts.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QPainter>
#include <QScrollArea>
#include <QStackedWidget>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

CustomText *text(const QString &shown, int size, int weight, QColor colour = {})
{
    CustomText::Style style = CustomText::style(size, weight);
    style.color = colour;
    return new CustomText(shown, style);
}

QWidget *heading(const QString &title)
{
    auto *label = text(title, 15, 500);
    auto *band = ui::roundedFill([] { return ThemeHelper::getTableHeaderColor(); }, 0);
    ui::setLayout(band, ui::row({label}, 0));
    band->layout()->setContentsMargins(10, 8, 10, 8);
    return band;
}

QWidget *person(const QString &name)
{
    auto *row = new QWidget;
    ui::setLayout(row, ui::row({AvatharHelper::getAvatharCustomSize(name, 22, 10),
                                text(name.isEmpty() ? u"N/A"_s : name, 13, 400), ui::stretch()},
                               6));
    row->layout()->setContentsMargins(0, 0, 0, 0);
    return row;
}

QStringList boardStageNames()
{
    QStringList names;
    if (!Container::isRegistered<TaskController>())
        return names;
    for (const TaskStageModel &stage : Container::find<TaskController>()->stageList())
        names.append(stage.name.value_or(QString()));
    return names;
}

} // namespace

namespace task_detail {

QString dayOrMissing(const std::optional<DateTimeValue> &value)
{
    if (!value || !value->dateTime().isValid())
        return u"N/A"_s;
    return value->dateTime().toLocalTime().toString(u"dd-MM-yyyy"_s);
}

} // namespace task_detail

QWidget *taskDetailPage()
{
    return screenLayouts([](QWidget *parent) { return new TaskDetailView(false, parent); },
                         [](QWidget *parent) { return new TaskDetailView(true, parent); });
}

TaskStageStrip::TaskStageStrip(QStringList names, int current, QWidget *parent)
    : QWidget(parent)
    , m_names(std::move(names))
    , m_current(current)
{
    setObjectName(u"taskStageStrip"_s);
    setMinimumHeight(sizeHint().height());
}

QSize TaskStageStrip::sizeHint() const
{
    return {int(m_names.size()) * 120, 24 + 10 + 22};
}

void TaskStageStrip::paintEvent(QPaintEvent *)
{
    if (m_names.isEmpty())
        return;
    const ThemeRoles &roles = ThemeHelper::roles();
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const qreal share = qreal(width()) / m_names.size();
    QFont number = font();
    number.setPixelSize(13);
    number.setWeight(QFont::Medium);
    for (int i = 0; i < m_names.size(); ++i) {
        const qreal left = share * i;
        const QRectF marker(left + 1, 1, 22, 22);
        const bool reached = isReached(i);
        painter.setPen(QPen(reached ? roles.primary : Qt::transparent, 1));
        QColor inner = reached ? roles.primary : roles.muted;
        if (!reached)
            inner.setAlphaF(0.5);
        painter.setBrush(inner);
        painter.drawEllipse(marker);
        painter.setFont(number);
        painter.setPen(reached ? roles.onPrimary : roles.muted);
        painter.drawText(marker, Qt::AlignCenter, QString::number(i + 1));
        if (hasConnector(i)) {
            // Thirty equal dashes filling the rest of the column, every other one drawn.
            const qreal from = left + 28;
            const qreal dash = (share - 32) / 30;
            painter.setPen(QPen(roles.muted, 1.5));
            for (int d = 0; d < 30; d += 2)
                painter.drawLine(QPointF(from + d * dash, 12), QPointF(from + (d + 1) * dash, 12));
        }
        QFont name = font();
        name.setPixelSize(13);
        painter.setFont(name);
        painter.setPen(roles.text);
        painter.drawText(
            QRectF(left, 34, share - 4, 20), Qt::AlignLeft | Qt::AlignVCenter,
            painter.fontMetrics().elidedText(m_names.at(i), Qt::ElideRight, int(share - 4)));
    }
}

TaskDetailView::TaskDetailView(bool small, QWidget *parent)
    : ScreenBase(QString(), parent)
    , m_c(Container::isRegistered<TaskDetailController>() ? Container::find<TaskDetailController>()
                                                          : nullptr)
    , m_small(small)
    , m_content(new QWidget)
{
    setObjectName(small ? u"taskDetailSmall"_s : u"taskDetailLarge"_s);
    m_content->setObjectName(u"taskDetailContent"_s);
    ui::setLayout(m_content, new QVBoxLayout);
    if (small) {
        setBody(ui::scrolling(m_content));
    } else {
        m_body = new QStackedWidget;
        m_body->addWidget(ui::scrolling(m_content));
        auto *loading = new CustomLoading;
        loading->setObjectName(u"taskDetailLoading"_s);
        m_body->addWidget(ui::widget(ui::column({ui::stretch(), loading, ui::stretch()})));
        setBody(m_body);
    }
    if (!m_c)
        return;
    rx::observe(this, {&m_c->task, &m_c->isLoading, &m_c->selectedTab}, [this] { showTask(); });
    showTask();
}

QString TaskDetailView::valueOf(const QString &label) const
{
    const QList<CustomText *> texts = m_content->findChildren<CustomText *>();
    for (qsizetype i = 0; i + 1 < texts.size(); ++i) {
        if (texts.at(i)->text() == label)
            return texts.at(i + 1)->text();
    }
    return QString();
}

void TaskDetailView::showTask()
{
    if (!m_c)
        return;
    if (m_body)
        m_body->setCurrentIndex(m_c->isLoading() ? 1 : 0);
    const TaskModel &task = m_c->task();
    setTitle(task.title.value_or(QString()));
    QLayout *column = m_content->layout();
    while (QLayoutItem *item = column->takeAt(0)) {
        if (item->widget())
            item->widget()->deleteLater();
        delete item;
    }
    auto *layout = static_cast<QVBoxLayout *>(column);
    layout->setContentsMargins(m_small ? 10 : 30, 10, m_small ? 10 : 30, 10);
    layout->setSpacing(10);
    layout->addWidget(heading(u"Task Status"_s));
    m_strip = new TaskStageStrip(boardStageNames(), m_c->stageIndex);
    layout->addWidget(m_strip);
    layout->addWidget(heading(u"Staff"_s));
    for (const QString &title : {u"Project"_s, u"Attachment"_s, u"Playbook"_s})
        layout->addWidget(
            ui::widget(ui::row({text(title, 13, 500), ui::stretch(),
                                text(u"View"_s, 12, 400, ThemeHelper::roles().muted)}),
                       QMargins(10, 4, 10, 4)));
    layout->addWidget(heading(u"Task Info"_s));

    auto *info = new QWidget;
    auto *grid = new QGridLayout(info);
    grid->setColumnStretch(0, 1);
    grid->setColumnStretch(1, 2);
    int row = 0;
    const auto line = [&](const QString &label, QWidget *value) {
        grid->addWidget(text(label, 13, 400, ThemeHelper::roles().muted), row, 0);
        grid->addWidget(value, row, 1);
        ++row;
    };
    line(u"Project Name :"_s,
         text(task.project ? task.project->name.value_or(u"N/A"_s) : u"N/A"_s, 13, 500));
    line(u"Task Owner By :"_s,
         person(task.addedBy ? task.addedBy->name.value_or(QString()) : QString()));
    auto *assigned = new QWidget;
    auto *people = new QVBoxLayout(assigned);
    people->setContentsMargins(0, 0, 0, 0);
    for (const UserModel &user : task.assignedStaffs)
        people->addWidget(person(user.name.value_or(QString())));
    line(u"Assign By :"_s, assigned);
    line(u"Start Date :"_s, text(task_detail::dayOrMissing(task.createdAt), 13, 500,
                                 QColor::fromRgba(TaskTone::completed)));
    line(u"End Date :"_s, text(task_detail::dayOrMissing(task.deadline), 13, 500,
                               QColor::fromRgba(TaskTone::cancelled)));
    layout->addWidget(info);

    auto *tabs = new QWidget;
    auto *tabRow = new QHBoxLayout(tabs);
    tabRow->setContentsMargins(0, 0, 0, 0);
    tabRow->setSpacing(0);
    const QStringList titles = TaskDetailController::tabTitles();
    const QPointer<TaskDetailController> guard(m_c);
    for (int i = 0; i < titles.size(); ++i) {
        auto *tab = new MainTabButton({.title = titles.at(i),
                                       .isSelected = i == m_c->selectedTab(),
                                       .height = 45,
                                       .width = std::nullopt,
                                       .fontSize = m_small ? 14 : 16,
                                       .isFirst = i == 0,
                                       .isLast = i + 1 == titles.size()});
        connect(tab, &QAbstractButton::clicked, this, [guard, i] {
            if (guard)
                guard->selectedTab.set(i);
        });
        tab->setObjectName(u"taskTab:"_s + titles.at(i));
        tabRow->addWidget(tab, 1);
    }
    layout->addWidget(tabs);
    // The tabs' bodies hold nothing yet.
    auto *tabBody = new QWidget;
    tabBody->setObjectName(u"taskTabBody"_s);
    tabBody->setMinimumHeight(120);
    layout->addWidget(tabBody);
    layout->addStretch(1);
}
