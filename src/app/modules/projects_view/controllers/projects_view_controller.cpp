#include "app/modules/projects_view/controllers/projects_view_controller.h"

#include "app/data/api/services/project_services.h"
#include "app/data/api/session_location.h"
#include "app/helpers/guarded_action.h"
#include "app/modules/projects_view/project_query.h"
#include "app/routes/arguments/projects.h"
#include "app/routes/page_stack.h"
#include "app/theme/theme_helper.h"
#include "app/utils/start_task.h"
#include "app/widgets/grid/record_columns.h"

#include <QPointer>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

using M = ProjectModel;

QString accountName(const AccountModel &account)
{
    return account.name.value_or(QString());
}

ChoiceField::Choices choicesOf(const QStringList &values)
{
    ChoiceField::Choices choices;
    for (const QString &value : values)
        choices.append({value, value});
    return choices;
}

// The page as the server sends it; a reply that does not say its page size keeps the default
// rather than the size asked for. A load the screen starts by being shown, before the panel was
// read, still asks for the selected location's projects.
QCoro::Task<api::Result<api::Page<M>>> projectPage(api::Query query)
{
    const bool located = std::any_of(query.cbegin(), query.cend(),
                                     [](const auto &item) { return item.first == u"location"; });
    if (!located)
        query.append({u"location"_s, api::selectedLocationId()});
    api::Query asked = project_query::ordered(std::move(query));
    api::Result<api::Page<M>> page = co_await ProjectServices::getAllProjects(std::move(asked));
    if (page && page->limit <= 0)
        page->limit = ProjectsViewController::defaultPageSize;
    co_return page;
}

// The pickers' first page: "location", "limit" 25, "pageNo" 0.
QCoro::Task<api::Result<QList<M>>> pickerPage()
{
    api::Query query;
    query.append({u"location"_s, api::selectedLocationId()});
    query.append({u"limit"_s, QString::number(ProjectsViewController::defaultPageSize)});
    query.append({u"pageNo"_s, u"0"_s});
    api::Result<api::Page<M>> page = co_await ProjectServices::getAllProjects(std::move(query));
    if (!page)
        co_return page.error();
    co_return std::move(page->records);
}

// The delete as the guard's call: a failed call is told here, with what failed; a refusal
// answers false untold (the server's refusal stands for itself).
QCoro::Task<api::Result<bool>> removeProject(QString id)
{
    api::Result<bool> removed = co_await ProjectServices::deleteProject(std::move(id));
    if (!removed)
        api::failureToast(removed.error(),
                          api::FailureToast::followedBy(project_failures::deleted));
    co_return removed;
}

QString textOf(const std::optional<QString> &text)
{
    return text.value_or(QString());
}

} // namespace

ProjectsViewController::ProjectsViewController(QObject *parent)
    : QObject(parent)
    , projects(&projectPage, {.ownKeysFirst = true, .delayMs = reloadPause})
    , search(u"Search"_s, rule::hint(u"Search.."_s))
    , customer(u"Customer"_s, &accountName)
    , status(u"Status"_s, rule::hint(u"Select Status"_s), rule::choices(choicesOf(statusList())))
    , priority(u"Priority"_s, rule::hint(u"Select Priority"_s),
               rule::choices(choicesOf(priorityList())))
    , filter(
          [this](bool reset) {
              if (reset)
                  resetFilterHandler();
              else
                  filterHandler();
          },
          {{search, u"search"_s},
           {customer, u"customer"_s},
           {status, u"status"_s},
           {priority, u"priority"_s}})
    , m_pickerList(&pickerPage, project_failures::told(project_failures::projects))
{
    projects.failure = project_failures::told(project_failures::projects);
    // Every page move (the pager, the grid's sort and filters) reads the panel as it stands.
    projects.setParamsOnMove([this] { return ownKeys(); });
}

const QStringList &ProjectsViewController::statusList()
{
    static const QStringList all{u"Pending"_s, u"Processing"_s, u"Completed"_s};
    return all;
}

const QStringList &ProjectsViewController::priorityList()
{
    static const QStringList all{u"Low"_s, u"Normal"_s, u"Medium"_s, u"High"_s};
    return all;
}

grid::ConditionTitles ProjectsViewController::conditionTitles()
{
    return {.contains = u"Search"_s};
}

grid::RecordColumns<M> ProjectsViewController::columns()
{
    using namespace grid::look;
    using grid::CellPiece;
    using grid::GridColumn;
    grid::RecordColumns<M> c;
    c.id(0);
    GridColumn name{.title = u"Project Name"_s, .field = u"name"_s, .width = 15, .minWidth = 15};
    c.drawn(
        name, [](const M &p) { return textOf(p.name); },
        [](const M &, const QString &text) {
            return QList<CellPiece>{
                {.text = text, .colour = ThemeHelper::roles().primary, .key = u"open"_s}};
        });
    c.add(u"Client Name"_s, u"customer"_s, 15,
          [](const M &p) { return p.customer ? accountName(*p.customer) : QString(); });
    c.add(
        u"Team"_s, u"team"_s, 10,
        [](const M &p) {
            const QString staff =
                p.assignedStaff ? p.assignedStaff->name.value_or(QString()) : QString();
            return staff.isEmpty() ? u"N/A"_s : staff;
        },
        centre | hidden);
    c.add(u"Start Date"_s, &M::startDate, 10, date | centre);
    c.add(u"Dead-End"_s, &M::endDate, 10, date | centre);
    c.add(u"Status"_s, &M::status, 10, centre);
    c.add(u"Priority"_s, &M::priority, 10, centre);
    const grid::RowAction view{u"view"_s, u"visibility"_s, &ThemeRoles::primary, u"View"_s};
    const grid::RowAction remove{u"delete"_s, u"delete"_s, &ThemeRoles::warning, u"Delete"_s};
    c.actions(15, {view, grid::RowAction::edit(), remove});
    return c;
}

api::Query ProjectsViewController::ownKeys() const
{
    api::Query keys{{u"location"_s, api::selectedLocationId()}};
    // As typed: the server searches for what the user wrote.
    if (!search().isEmpty())
        keys.append({u"search"_s, search()});
    if (const std::optional<AccountModel> &chosen = customer(); chosen && chosen->id)
        keys.append({u"customer"_s, *chosen->id});
    if (!status().isEmpty())
        keys.append({u"status"_s, status()});
    if (!priority().isEmpty())
        keys.append({u"priority"_s, priority()});
    return keys;
}

void ProjectsViewController::loadProjectList()
{
    if (m_pickerList.error() && !m_pickerList.isLoading())
        m_pickerList.reload();
    else
        m_pickerList.loadOnce();
}

void ProjectsViewController::followLocation()
{
    if (m_pickerList.hasLoaded())
        m_pickerList.reload();
    if (projects.hasLoaded())
        getData();
}

void ProjectsViewController::getData()
{
    projects.setParams(ownKeys(), true);
}

void ProjectsViewController::getDataByPage(int page, int size)
{
    projects.goTo(page, size);
}

void ProjectsViewController::filterHandler()
{
    projects.goTo(0, defaultPageSize);
}

void ProjectsViewController::resetFilterHandler()
{
    // The panel's reset has emptied the fields already when it called; a reset from elsewhere
    // empties them here. The page size chosen stays.
    search = QString();
    customer = std::optional<AccountModel>();
    status = QString();
    priority = QString();
    projects.goTo(0, projects.limit());
}

void ProjectsViewController::openDetail(const ProjectModel &project)
{
    PageStack::push(routes::projectDetail, {.id = project.id.value_or(QString())});
}

void ProjectsViewController::openEdit(const ProjectModel &project)
{
    const QPointer self(this);
    QCoro::Task<std::optional<bool>> closed =
        PageStack::pushForResult<bool>(routes::addProject, {.isEdit = true, .project = project});
    startTask(std::move(closed), this, [self](const std::optional<bool> &) {
        if (self)
            self->filterHandler();
    });
}

void ProjectsViewController::openNew(bool reloads)
{
    if (!reloads) {
        PageStack::push(routes::addProject);
        return;
    }
    const QPointer self(this);
    QCoro::Task<std::optional<bool>> closed =
        PageStack::pushForResult<bool>(routes::addProject, route_args::AddProject{});
    startTask(std::move(closed), this, [self](const std::optional<bool> &) {
        if (self)
            self->getData();
    });
}

QCoro::Task<bool> ProjectsViewController::deleteProjectHandler(ProjectModel project)
{
    const QString id = project.id.value_or(QString());
    const QString name = project.name.value_or(QString());
    const auto remove = [id] { return removeProject(id); };
    QPointer self(this);
    // removeProject tells a failed call; a delete answered "success": false keeps the row and
    // says nothing, which a failure text here would not.
    QCoro::Task<std::optional<bool>> removing =
        guardedAction({.confirm = u"Are you sure you want to remove "_s + name}, remove,
                      u"Project Deleted Successfully"_s, api::FailureToast::off());
    const std::optional<bool> removed = co_await std::move(removing);
    if (!self || !removed)
        co_return false;
    getData();
    co_return true;
}
