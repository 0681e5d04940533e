#include "app/modules/spare_request_manage/controllers/spare_request_manage_controller.h"

#include "app/data/api/services/repair_services.h"
#include "app/helpers/repair_helper/spare_request_dialog.h"
#include "app/helpers/repair_helpers.h"
#include "app/session/session_state.h"
#include "app/theme/theme_helper.h"

using namespace Qt::StringLiterals;

namespace {

QString productName(const ProductModel &p)
{
    return p.name.value_or(QString());
}

QString userName(const UserModel &u)
{
    return u.name.value_or(QString());
}

QString nameOr(const std::optional<UserModel> &user, const QString &none)
{
    return user && user->name ? *user->name : none;
}

struct Move
{
    QString from;
    QString to;
    QString caption;
    bool byApprover;
};

// The flow's moves offered on a row, in the order shown. The validator's rejection is the
// spare-line dialog's alone.
const QList<Move> &moves()
{
    static const QList<Move> all{
        {u"Requested"_s, u"Approved"_s, u"Approve"_s, true},
        {u"Requested"_s, u"Rejected"_s, u"Reject"_s, true},
        {u"Approved"_s, u"Allotted"_s, u"Allot"_s, true},
        {u"Approved"_s, u"Rejected"_s, u"Reject"_s, true},
        {u"Allotted"_s, u"Received By Technician"_s, u"Received By Technician"_s, false},
        {u"Received By Technician"_s, u"Used"_s, u"Used"_s, false},
        {u"Received By Technician"_s, u"Returned By Technician"_s, u"Returned By Technician"_s,
         false},
        {u"Returned By Technician"_s, u"Return Received"_s, u"Return Received"_s, true},
    };
    return all;
}

const QString verifyKey = u"verify"_s;
const QString logsKey = u"logs"_s;

QColor actionColour(const QString &key)
{
    const ThemeRoles roles = ThemeHelper::roles();
    if (key == logsKey)
        return roles.primary;
    if (key == verifyKey)
        return RepairHelpers().getSpareStatusColor(u"Requested"_s);
    if (key == u"Received By Technician"_s)
        return roles.primary;
    return RepairHelpers().getSpareStatusColor(key);
}

} // namespace

const QStringList SpareRequestManageController::statusList{u"Requested"_s,
                                                           u"Approved"_s,
                                                           u"Allotted"_s,
                                                           u"Used"_s,
                                                           u"Rejected"_s,
                                                           u"Received By Technician"_s,
                                                           u"Returned By Technician"_s,
                                                           u"Return Received"_s,
                                                           u"All"_s};

SpareRequestManageController::SpareRequestManageController()
    : spare(u"Spare"_s, &productName, rule::hint(u"Search Spare"_s))
    , period(u"Date"_s, &periodText, rule::hint(u"Select Date"_s))
    , servicer(u"Servicer"_s, &userName, rule::hint(u"Select Servicer"_s))
    , advisor(u"Advisor"_s, &userName, rule::hint(u"Select Advisor"_s))
    , spareRequestList(
          api::RecordList<SpareRequestModel>::QuerySource(&RepairServices::getSpareOrders),
          api::FailureToast::followedBy(repair_failures::spareOrdersFetched))
    , filter([this](bool) { getData(); },
             {{spare, u"item"_s}, {period}, {servicer, u"servicer"_s}, {advisor, u"advisor"_s}})
{
    getData();
}

QList<SpareRequestManageController::Action>
SpareRequestManageController::actionsFor(const SpareRequestModel &request, bool approver,
                                         bool servicer)
{
    const QString status = request.status.value_or(QString());
    QList<Action> out;
    for (const Move &m : moves()) {
        if (m.from == status && (m.byApprover ? approver : servicer))
            out.append({m.to, m.caption, m.to});
    }
    if (!out.isEmpty())
        return out;
    const bool unchecked = !request.originalSpare || !request.originalSpare->verifiedBy;
    if (status == u"Used"_s && unchecked && approver)
        return {{verifyKey, u"Verify"_s, std::nullopt}};
    return {{logsKey, u"View Logs"_s, std::nullopt}};
}

QList<SpareRequestManageController::Action>
SpareRequestManageController::actionsFor(const SpareRequestModel &request)
{
    const SessionState *session = SessionState::instance();
    const QString me = session ? session->user().id.value_or(QString()) : QString();
    const QString servicer =
        request.servicer ? request.servicer->id.value_or(QString()) : QString();
    return actionsFor(request, SessionState::granted({u"SpareParts Approval"_s}),
                      !me.isEmpty() && me == servicer);
}

QColor SpareRequestManageController::colourOf(const Action &action)
{
    return actionColour(action.key);
}

QStringList SpareRequestManageController::actionKeys()
{
    QStringList keys;
    for (const Move &m : moves())
        if (!keys.contains(m.to))
            keys.append(m.to);
    keys << verifyKey << logsKey;
    return keys;
}

api::Query SpareRequestManageController::getPayload() const
{
    api::Query query;
    query.append({u"status"_s, statusList.value(selectedStatusIndex(), statusList.first())});
    if (const std::optional<DatePeriod::Range> &range = period(); range) {
        const QString from = DatePeriod::text(range->start);
        const QString to = DatePeriod::text(range->end);
        if (!from.isEmpty() && !to.isEmpty()) {
            query.append({u"from"_s, from});
            query.append({u"to"_s, to});
        }
    }
    const SessionState *session = SessionState::instance();
    const QString location =
        session ? session->selectedLocation().id.value_or(QString()) : QString();
    if (!location.isEmpty())
        query.append({u"location"_s, location});
    if (const QString id = servicer.chosenId(); !id.isEmpty())
        query.append({u"servicer"_s, id});
    if (const QString id = advisor.chosenId(); !id.isEmpty())
        query.append({u"advisor"_s, id});
    if (const QString id = spare.chosenId(); !id.isEmpty())
        query.append({u"item"_s, id});
    return query;
}

void SpareRequestManageController::getData()
{
    spareRequestList.setParams(getPayload());
}

void SpareRequestManageController::selectStatus(int index)
{
    if (index < 0 || index >= statusList.size())
        return;
    selectedStatusIndex = index;
    getData();
}

QList<SpareRequestModel> SpareRequestManageController::spareRequests() const
{
    const QList<SpareRequestModel> &all = spareRequestList();
    const qsizetype start = qsizetype(pageIndex()) * pageSize();
    return start >= all.size() ? QList<SpareRequestModel>{} : all.mid(start, pageSize());
}

int SpareRequestManageController::itemStartCount() const
{
    return pageIndex() * pageSize() + 1;
}

int SpareRequestManageController::itemEndCount() const
{
    return std::min(pageIndex() * pageSize() + pageSize(), int(spareRequestList.size()));
}

int SpareRequestManageController::totalPageCount() const
{
    const int size = std::max(1, pageSize());
    return (int(spareRequestList.size()) + size - 1) / size;
}

void SpareRequestManageController::getDataPagination(int page, int size)
{
    pageIndex = std::max(0, page);
    // "All" asks for every loaded request on one page.
    pageSize = size > 0 ? size : std::max(1, int(spareRequestList.size()));
    getData();
}

grid::RecordColumns<SpareRequestModel> SpareRequestManageController::columns()
{
    using namespace grid::look;
    using M = SpareRequestModel;
    grid::RecordColumns<M> c;
    c.add(grid::idColumn(10), [](const M &r) { return grid::gridValue(r.id); });
    c.serial(6);
    c.add(
        u"Name"_s, u"spareName"_s, 13,
        [](const M &r) { return r.item ? r.item->name.value_or(QString()) : QString(); }, centre);
    c.add(
        u"Job No"_s, u"jobNo"_s, 7, [](const M &r) { return r.jobSheetNo.value_or(QString()); },
        centre);
    c.add(
        u"Date"_s, u"date"_s, 10,
        [](const M &r) -> grid::GridValue {
            if (r.date && r.date->isValid())
                return grid::gridValue(*r.date);
            return u"N/A"_s;
        },
        date | centre);
    c.drawn(
        {.title = u"Current Status"_s,
         .field = u"currentStatus"_s,
         .width = 13,
         .minWidth = 13,
         .alignment = Qt::AlignCenter},
        [](const M &r) { return r.status.value_or(QString()); },
        [](const M &r, const QString &) {
            const QString status = r.status.value_or(QString());
            const QColor tone = status == u"Received By Technician"_s
                                    ? ThemeHelper::roles().primary
                                    : RepairHelpers().getSpareStatusColor(status);
            QColor fill = tone;
            fill.setAlphaF(0.1);
            return QList<grid::CellPiece>{grid::CellPiece::chip(status, fill, tone)};
        });
    c.add(
        u"Technician Name"_s, u"techName"_s, 11,
        [](const M &r) { return nameOr(r.servicer, u"N/A"_s); }, centre);
    c.add(
        u"Advisor Name"_s, u"advisorName"_s, 11,
        [](const M &r) { return nameOr(r.advisor, u"N/A"_s); }, centre);
    c.drawn(
        {.title = u"\u2022\u2022\u2022"_s,
         .field = u"action"_s,
         .width = 27,
         .minWidth = 27,
         .alignment = Qt::AlignCenter,
         .noMenu = true},
        [](const M &r) { return r.status.value_or(QString()); },
        [](const M &r, const QString &) {
            QList<grid::CellPiece> pieces;
            const ThemeRoles roles = ThemeHelper::roles();
            for (const Action &a : actionsFor(r)) {
                grid::CellPiece chip =
                    grid::CellPiece::chip(a.caption, actionColour(a.key), roles.onPrimary);
                chip.key = a.key;
                pieces.append(chip);
            }
            return pieces;
        });
    return c;
}

CustomDialogue *SpareRequestManageController::sparePartsStatusUpdateHandler(
    const SpareRequestModel &request, std::optional<QString> actionStatus, QWidget *context)
{
    JobSheetModel sheet;
    sheet.id = request.jobSheetId;
    sheet.servicer = request.servicer;
    SparesUsedModel line;
    line.id = request.id;
    ProductModel item;
    if (request.item) {
        item.id = request.item->id;
        item.name = request.item->name;
    }
    line.item = item;
    line.logs = request.logs;
    line.currentStatus = request.status;
    line.originalSpare = request.originalSpare;
    return showSpareRequestHandler(sheet, line, spareRequestList.reloader(), actionStatus, context);
}
