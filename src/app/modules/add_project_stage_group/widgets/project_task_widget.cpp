#include "app/modules/add_project_stage_group/widgets/project_task_widget.h"

#include "app/theme/theme_helper.h"
#include "app/widgets/buttons/icon_button_v2.h"
#include "app/widgets/custom_text.h"
#include "app/widgets/layout_builder.h"

#include <QGraphicsDropShadowEffect>
#include <QHBoxLayout>
#include <QPainter>
#include <QStringList>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

using project_stage_group_model::StageGroupTask;

ProjectTaskWidget::ProjectTaskWidget(const StageGroupTask &task, bool isSubTask, bool small,
                                     std::function<void()> onAddSubTask, QWidget *parent)
    : QFrame(parent)
    , m_isSubTask(isSubTask)
{
    setObjectName(isSubTask ? u"subTaskCard"_s : u"taskCard"_s);
    const ThemeRoles roles = ThemeHelper::roles();
    auto *column = new QVBoxLayout(this);
    // The left edge is the card's only border: 4 for a task, 2 for a sub-task.
    column->setContentsMargins(10 + (isSubTask ? 2 : 4), 10, 10, 10);
    column->setSpacing(6);

    auto *title = new CustomText(task.title.value_or(QString()), CustomText::style(14, 500));
    title->setObjectName(u"taskTitle"_s);
    column->addWidget(title);

    CustomText::Style grey = CustomText::style(13, 400);
    grey.color = roles.muted;
    auto *priorityCaption = new CustomText(u"Priority: "_s, grey);
    auto *priority = new CustomText(task.priority.value_or(QString()), CustomText::style(13, 400));
    priority->setObjectName(u"taskPriority"_s);
    column->addLayout(ui::row({priorityCaption, priority, ui::stretch()}, 0));

    auto *checkCaption = new CustomText(u"CheckList"_s, CustomText::style(13, 400));
    auto *checks = new CustomText(checkListText(task), CustomText::style(13, 400));
    checks->setObjectName(u"taskCheckList"_s);
    column->addWidget(checkCaption);
    column->addWidget(checks);

    if (!isSubTask) {
        auto *subCaption = new CustomText(u"Sub Tasks: "_s, grey);
        IconButtonV2Options o;
        o.icon = u":/assets/icons/plus.svg"_s;
        o.iconColor = roles.primary;
        o.bgColor = roles.primaryTint10;
        o.borderColor = roles.primary;
        o.onTap = std::move(onAddSubTask);
        if (!small) {
            o.title = u"Add Sub Task"_s;
            o.titleColor = roles.primary;
            o.size = 10;
            o.iconsize = 20;
        } else {
            o.radius = 16;
        }
        auto *add = new IconButtonV2(o);
        add->setObjectName(u"addSubTask"_s);
        add->setAccessibleName(u"Add Sub Task"_s);
        if (small)
            add->setFixedSize(32, 32);
        else
            add->setFixedWidth(150);
        column->addLayout(ui::row({subCaption, ui::stretch(), add}, 0));
    }
    column->addSpacing(10);
    auto *children = new QVBoxLayout;
    const int inset = small ? 10 : 20;
    children->setContentsMargins(inset, 0, inset, 0);
    children->setSpacing(5);
    for (const StageGroupTask &child : task.childTasks)
        children->addWidget(new ProjectTaskWidget(child, true, small));
    column->addLayout(children);

    if (small) {
        auto *shadow = new QGraphicsDropShadowEffect(this);
        shadow->setBlurRadius(10);
        shadow->setOffset(0, 3);
        shadow->setColor(roles.veil);
        setGraphicsEffect(shadow);
    }
}

QString ProjectTaskWidget::checkListText(const StageGroupTask &task)
{
    QStringList titles;
    for (const project_stage_group_model::CheckList &item : task.checkLists)
        titles.append(item.title.value_or(QString()));
    return titles.join(u',');
}

void ProjectTaskWidget::paintEvent(QPaintEvent *)
{
    const ThemeRoles roles = ThemeHelper::roles();
    QPainter painter(this);
    painter.fillRect(rect(), roles.raised);
    const int edge = m_isSubTask ? 2 : 4;
    painter.fillRect(QRect(0, 0, edge, height()), m_isSubTask ? roles.warning : roles.primary);
}
