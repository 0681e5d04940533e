#include "app/modules/repairs/views/jobs_list_tabs_settings.h"

#include "app/modules/repairs/controllers/repairs_controller.h"
#include "app/theme/theme_helper.h"
#include "app/widgets/buttons/rounded_icon_button.h"
#include "app/widgets/custom_drop_down_list.h"
#include "app/widgets/dialog_frame.h"
#include "app/widgets/layout_builder.h"
#include "app/widgets/snackbar.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QSvgRenderer>

using namespace Qt::StringLiterals;

namespace {

constexpr int crossWidth = 30;

QIcon removeIcon()
{
    QSvgRenderer renderer(u":/assets/icons/delete.svg"_s);
    QPixmap pixmap(40, 40);
    pixmap.fill(Qt::transparent);
    {
        QPainter painter(&pixmap);
        renderer.render(&painter);
        painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
        painter.fillRect(pixmap.rect(), ThemeHelper::roles().danger);
    }
    return QIcon(pixmap);
}

// The rows: dragged into their order, a press on a row's cross takes it away.
class TabRows : public QListWidget
{
public:
    explicit TabRows(JobsListTabsSettings *owner)
        : m_owner(owner)
    {
        setObjectName(u"tabRows"_s);
        setDragDropMode(QAbstractItemView::InternalMove);
        setDefaultDropAction(Qt::MoveAction);
        setSpacing(3);
        setIconSize(QSize(20, 20));
        setFrameShape(QFrame::NoFrame);
    }

protected:
    void mousePressEvent(QMouseEvent *event) override
    {
        QListWidgetItem *item = itemAt(event->position().toPoint());
        if (item && event->position().x() - visualItemRect(item).left() < crossWidth) {
            m_owner->itemRemoveHandler(item->text());
            return;
        }
        QListWidget::mousePressEvent(event);
    }

private:
    JobsListTabsSettings *m_owner;
};

} // namespace

JobsListTabsSettings::JobsListTabsSettings(QStringList tabs, QWidget *parent)
    : QWidget(parent)
    , m_list(new TabRows(this))
{
    setObjectName(u"jobsListTabsSettings"_s);
    QList<DropDownItem> items;
    for (const QString &choice : RepairsController::tabChoices())
        items.append({choice, choice});
    m_choice = new CustomDropDownList(
        u"Select Tab"_s, items, [this](const QString &value, QWidget *) { m_selectedTab = value; });
    m_choice->setObjectName(u"tabChoice"_s);
    m_add = new RoundedIconButton({.icon = u":/assets/icons/plus.svg"_s,
                                   .iconColor = ThemeHelper::roles().onPrimary,
                                   .bgColor = ThemeHelper::roles().primary,
                                   .splashColor = ThemeHelper::roles().primaryTint40,
                                   .onTap = [this] { addItemHandler(); },
                                   .iconSize = 18,
                                   .padding = 8});
    m_add->setObjectName(u"addTab"_s);
    m_add->setAccessibleName(u"Add"_s);
    fill(tabs);
    m_list->setMinimumHeight(280);
    ui::setLayout(
        this,
        ui::column({ui::Item(m_list).grow(1), ui::row({ui::Item(m_choice).grow(1), m_add}, 5)}, 10),
        {0, 0, 0, 0});
}

void JobsListTabsSettings::fill(const QStringList &tabs)
{
    m_list->clear();
    const QIcon cross = removeIcon();
    for (const QString &tab : tabs) {
        auto *item = new QListWidgetItem(cross, tab);
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsDragEnabled);
        item->setSizeHint(QSize(0, 36));
        m_list->addItem(item);
    }
}

QStringList JobsListTabsSettings::tabs() const
{
    QStringList out;
    for (int i = 0; i < m_list->count(); ++i)
        out.append(m_list->item(i)->text());
    return out;
}

void JobsListTabsSettings::setSelectedTab(const QString &tab)
{
    m_selectedTab = tab;
    m_choice->setValue(tab);
}

bool JobsListTabsSettings::addItemHandler()
{
    if (m_selectedTab.isEmpty()) {
        snackbarV2(AlertType::error, u"Select Tab First"_s);
        return false;
    }
    QStringList current = tabs();
    if (current.contains(m_selectedTab)) {
        snackbarV2(AlertType::error, u"Item already added"_s);
        return false;
    }
    current.append(m_selectedTab);
    fill(current);
    return true;
}

void JobsListTabsSettings::itemRemoveHandler(const QString &tab)
{
    QStringList current = tabs();
    if (current.removeOne(tab))
        fill(current);
}

void JobsListTabsSettings::moveItem(int from, int to)
{
    QStringList current = tabs();
    if (from < 0 || from >= current.size())
        return;
    // The drop lands before the row at `to`; taking the row out first shifts those below it.
    if (from < to)
        --to;
    to = std::clamp(to, 0, int(current.size()) - 1);
    current.move(from, to);
    fill(current);
}

CustomDialogue *openJobsListTabSettings(RepairsController *controller, QWidget *context)
{
    if (!controller)
        return nullptr;
    auto *panel = new JobsListTabsSettings(controller->jobsheetsQuickAccessTabsList());
    QPointer<RepairsController> c = controller;
    QPointer<JobsListTabsSettings> guardedPanel(panel);
    return DialogFrame::show(
        u"Job Sheets List Tabs"_s, panel,
        [c, guardedPanel]() -> QCoro::Task<bool> {
            if (!c || !guardedPanel)
                co_return false;
            co_return co_await c->saveTabs(guardedPanel->tabs());
        },
        {.width = 520, .dismissible = false}, context);
}
