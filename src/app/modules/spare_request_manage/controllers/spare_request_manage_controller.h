#pragma once

#include "app/core/form_field.h"
#include "app/core/rx.h"
#include "app/data/api/list_filter.h"
#include "app/data/api/paged_list.h"
#include "app/data/models/product_model.h"
#include "app/data/models/spare_request_model.h"
#include "app/data/models/user_model.h"
#include "app/widgets/grid/record_columns.h"

#include <QObject>
#include <QStringList>

#include <optional>

class CustomDialogue;
class QWidget;

// "/spare-request-manage": the spare lines asked for on the business's job sheets, one status
// at a time, narrowed by spare, period, servicer and advisor. The server sends every match; the
// grid pages, sorts and filters them itself. A row offers the moves of the spare flow its viewer
// may make, each through the spare-line dialog, after which the list loads again.
class SpareRequestManageController : public QObject
{
    Q_OBJECT
public:
    SpareRequestManageController();

    static const QStringList statusList;

    // One button of a row: the status it moves the line to (none for "Verify" and "View Logs"),
    // its caption and the key the grid reports it by.
    struct Action
    {
        QString key;
        QString caption;
        std::optional<QString> status;
    };
    // The buttons a request offers: the flow's moves for an approver and for the line's
    // servicer, else "Verify" on a used line whose replaced part nobody checked (approvers
    // only), else "View Logs".
    static QList<Action> actionsFor(const SpareRequestModel &request, bool approver, bool servicer);
    // The same for the signed-in user.
    static QList<Action> actionsFor(const SpareRequestModel &request);
    // The fill of a button: the colour of the status it moves to.
    static QColor colourOf(const Action &action);
    // Every key a row's button may be reported by.
    static QStringList actionKeys();

    Rx<int> selectedStatusIndex{0};
    PickerField<ProductModel> spare;
    PeriodField period;
    PickerField<UserModel> servicer;
    PickerField<UserModel> advisor;
    api::RecordList<SpareRequestModel> spareRequestList;
    api::ListFilter filter;

    // The list's query: the tab's status, the period when both its days are set, the location
    // and the chosen servicer, advisor and spare; the client encodes each value.
    api::Query getPayload() const;
    // The current tab and filters, loaded; only the latest load's reply is shown.
    void getData();
    void selectStatus(int index);

    // The small window's pages, counted from 0, of `pageSize` requests; a load keeps the page.
    Rx<int> pageIndex{0};
    Rx<int> pageSize{25};
    QList<SpareRequestModel> spareRequests() const;
    int itemStartCount() const;
    int itemEndCount() const;
    int totalPageCount() const;
    // The pager's move: that page and size, then a load.
    void getDataPagination(int page, int size);

    static grid::RecordColumns<SpareRequestModel> columns();
    // The spare-line dialog of `request`, with the move `actionStatus` chosen when the flow
    // offers it; the list loads again after the server took a move.
    CustomDialogue *sparePartsStatusUpdateHandler(const SpareRequestModel &request,
                                                  std::optional<QString> actionStatus,
                                                  QWidget *context = nullptr);

private:
    static QString periodText(const DatePeriod::Range &range) { return DatePeriod::text(range); }
};
