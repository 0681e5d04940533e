#include "app/modules/projects_view/views/projects_view_view.h"

#include "app/modules/projects_view/controllers/projects_view_controller.h"
#include "app/modules/projects_view/project_query.h"
#include "app/theme/theme_helper.h"
#include "app/utils/formatting.h"
#include "app/utils/start_task.h"
#include "app/widgets/buttons/rounded_icon_button.h"
#include "app/widgets/card_list.h"
#include "app/widgets/custom_text.h"
#include "app/widgets/customer_dropdown_search.h"
#include "app/widgets/grid/record_grid.h"
#include "app/widgets/list_screen.h"
#include "app/widgets/option_menu.h"
#include "app/widgets/picker/picker_field.h"
#include "app/widgets/screen_layouts.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

constexpr QStringView listTitle = u"Projects";

CustomText *line(const QString &text, int size, int weight, QColor colour = {},
                 Qt::Alignment align = Qt::AlignLeft)
{
    CustomText::Style style = CustomText::style(size, weight, align | Qt::AlignVCenter, 1);
    style.color = colour;
    return new CustomText(text, style);
}

// A rounded label of white text on `fill`.
class Chip : public QWidget
{
public:
    Chip(QString text, QColor fill)
        : m_text(std::move(text))
        , m_fill(fill)
    {
        setObjectName(u"projectChip"_s);
        QFont small = font();
        small.setPixelSize(12);
        small.setWeight(QFont::Medium);
        setFont(small);
        const int width = fontMetrics().horizontalAdvance(m_text) + 20;
        setFixedSize(m_text.isEmpty() ? 0 : width, 22);
    }
    QString text() const { return m_text; }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        QPainterPath path;
        path.addRoundedRect(QRectF(rect()), 11, 11);
        painter.fillPath(path, m_fill);
        painter.setPen(ThemeHelper::roles().onPrimary);
        painter.drawText(rect(), Qt::AlignCenter, m_text);
    }

private:
    QString m_text;
    QColor m_fill;
};

// A label at the left and a chip of `fill` at the right.
QHBoxLayout *chipRow(const QString &label, const QString &value, QColor fill)
{
    auto *row = new QHBoxLayout;
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(line(label, 14, 500));
    row->addStretch(1);
    auto *chip = new Chip(value, fill);
    chip->setAccessibleName(value);
    row->addWidget(chip);
    return row;
}

RoundedIconButton *iconButton(const QString &icon, QColor fill, std::function<void()> onTap,
                              const QString &name)
{
    auto *button = new RoundedIconButton({.icon = optionIconAsset(icon),
                                          .iconColor = ThemeHelper::roles().onPrimary,
                                          .bgColor = fill,
                                          .onTap = std::move(onTap)});
    button->setObjectName(name);
    return button;
}

} // namespace

QWidget *projectsViewPage(ProjectsViewController *controller, bool backArrow)
{
    const QPointer guarded(controller);
    // The panel's customer is one of the sundry debtors and creditors.
    if (controller)
        bindPicker<CustomerDropDownSearch>(controller->customer,
                                           QStringList{u"sundry-debtors"_s, u"sundry-creditors"_s});
    return screenPage({.permissions = {ProjectsViewController::viewPermission.toString()},
                       .large =
                           [guarded, backArrow](QWidget *parent) {
                               auto *view = new ProjectViewLargeScreenView(guarded, parent);
                               view->setBackVisible(backArrow);
                               return view;
                           },
                       .small =
                           [guarded, backArrow](QWidget *parent) {
                               auto *view = new ProjectsViewMobileView(guarded, parent);
                               view->setBackVisible(backArrow);
                               return view;
                           },
                       .backArrow = backArrow});
}

ProjectViewLargeScreenView::ProjectViewLargeScreenView(ProjectsViewController *c, QWidget *parent)
    : ScreenBase(listTitle.toString(), parent)
    , m_table(new RecordGrid<ProjectModel>(ProjectsViewController::columns()))
{
    setObjectName(u"projectsViewLarge"_s);
    setTitleAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_table->setConditionTitles(ProjectsViewController::conditionTitles());
    m_table->setFilterRowVisible(true);
    m_table->setMode(RecordTableModel::Mode::select);
    // The controller may go before the page that shows it.
    const QPointer guarded(c);
    addAction(u"Refresh"_s, u"refresh"_s, [guarded] {
        if (guarded)
            guarded->getData();
    });
    bindList(this, m_table, &c->projects,
             {.exports = false,
              .filter = &c->filter,
              .paging = {.keepsPage = true, .writes = &project_query::sorting}});
    addAction(u"New Project"_s, u"plus"_s, [guarded] {
        if (guarded)
            guarded->openNew();
    });
    m_table->onAction(u"open"_s, this, &ProjectsViewController::openDetail);
    m_table->onAction(u"view"_s, this, &ProjectsViewController::openDetail);
    m_table->onAction(u"edit"_s, c, [c](const ProjectModel &p) { c->openEdit(p); });
    m_table->onAction(u"delete"_s, c,
                      [c](const ProjectModel &p) { startTask(c->deleteProjectHandler(p)); });
    setDefaultFocus(m_table->view());
}

ProjectsViewMobileView::ProjectsViewMobileView(ProjectsViewController *c, QWidget *parent)
    : ScreenBase(listTitle.toString(), parent)
{
    setObjectName(u"projectsViewMobile"_s);
    const QPointer guarded(c);
    m_cards = bindCards(this, &c->projects,
                        CardMakers<ProjectModel>{[guarded](const ProjectModel &p, qsizetype) {
                                                     return new ProjectCardMobile(p, guarded);
                                                 },
                                                 [guarded](const ProjectModel &p, qsizetype) {
                                                     return new ProjectCardMobile(p, guarded);
                                                 }},
                        {.filter = &c->filter, .refresh = [guarded] {
                             if (guarded)
                                 guarded->filterHandler();
                         }});
    // The form opened here reloads nothing when it closes.
    m_add = iconButton(
        u"plus"_s, ThemeHelper::roles().primary,
        [guarded] {
            if (guarded)
                guarded->openNew(false);
        },
        u"projectsAdd"_s);
    m_add->setParent(this);
    m_add->setToolTip(u"New Project"_s);
    m_add->raise();
}

void ProjectsViewMobileView::resizeEvent(QResizeEvent *event)
{
    ScreenBase::resizeEvent(event);
    const QSize size = m_add->sizeHint().expandedTo(QSize(48, 48));
    m_add->resize(size);
    // Over the room left under the pager, clear of its buttons.
    m_add->move(width() - size.width() - 20, height() - size.height() - 110);
    m_add->raise();
}

ProjectCardMobile::ProjectCardMobile(const ProjectModel &project, ProjectsViewController *c,
                                     QWidget *parent)
    : QFrame(parent)
{
    setObjectName(u"projectCard"_s);
    const QPointer guarded(c);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(14, 10, 14, 10);
    column->setSpacing(6);
    auto *top = new QHBoxLayout;
    top->addWidget(line(project.name.value_or(QString()), 20, 500), 1);
    const ThemeRoles &roles = ThemeHelper::roles();
    top->addWidget(iconButton(
        u"visibility"_s, roles.primary, [project] { ProjectsViewController::openDetail(project); },
        u"projectView"_s));
    top->addWidget(iconButton(
        u"edit"_s, roles.warning,
        [guarded, project] {
            if (guarded)
                guarded->openEdit(project);
        },
        u"projectEdit"_s));
    column->addLayout(top);
    column->addWidget(line(clientLine(project), 14, 400));
    column->addWidget(line(teamLine(project), 14, 400));
    column->addLayout(chipRow(u"Status:"_s, project.status.value_or(QString()), roles.primary));
    column->addLayout(chipRow(u"Priority:"_s, project.priority.value_or(QString()), roles.success));
    column->addWidget(line(deadlineLine(project), 14, 500, roles.warning, Qt::AlignCenter));
}

QString ProjectCardMobile::clientLine(const ProjectModel &project)
{
    return u"Client Name:   "_s +
           (project.customer ? project.customer->name.value_or(QString()) : QString());
}

QString ProjectCardMobile::teamLine(const ProjectModel &project)
{
    return u"Team:   "_s +
           (project.assignedStaff ? project.assignedStaff->name.value_or(QString()) : QString());
}

QString ProjectCardMobile::deadlineLine(const ProjectModel &project)
{
    // A project without a deadline still shows its card, the line without a date.
    const bool dated = project.endDate && project.endDate->isValid();
    return u"Dead-End: "_s +
           (dated ? formatting::date(project.endDate->dateTime(), u"dd-MM-yyyy") : QString());
}

void ProjectCardMobile::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath path;
    path.addRoundedRect(QRectF(rect()), 10, 10);
    painter.fillPath(path, ThemeHelper::roles().surface);
}
