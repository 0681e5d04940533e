#pragma once

#include "app/core/form_field.h"
#include "app/core/rx.h"
#include "app/data/models/job_sheet_model.h"
#include "app/data/models/repair_log_model.h"
#include "app/data/models/spares_used_model.h"

#include <QByteArray>
#include <QObject>
#include <QStringList>

#include <QCoroTask>

#include <functional>
#include <optional>

class CustomDialogue;
class QWidget;

// One spare line of a job sheet moved along the spare flow: the statuses the signed-in user may
// set next (by the line's status, the spare rights and whether the user is the sheet's
// servicer), the part the spare replaced, its check by an approver, and the line's history.
// One controller serves one opening of the dialog.
class SparePartRequestController : public QObject
{
    Q_OBJECT
public:
    SparePartRequestController();

    // What a user may be, as the flow asks.
    struct Who
    {
        bool approver = false;  // holds "SpareParts Approval"
        bool validator = false; // holds "SpareParts Validation"
        bool servicer = false;  // the job sheet's technician
    };
    // The statuses a line of `status` may move to, for `who`, in the flow's order, each once.
    static QStringList nextStatusesFor(const QString &status, Who who);
    // The signed-in user, against `jobSheet`'s servicer.
    static Who whoFor(const JobSheetModel &jobSheet);

    Rx<JobSheetModel> jobSheet;
    Rx<SparesUsedModel> spareLine;
    RxList<QString> nextStatuses;
    Rx<bool> isOriginalSpareEditable{false};
    Rx<bool> isReverifyOpen{false};
    const QStringList tabTitles{QStringLiteral("Control"), QStringLiteral("Logs")};
    RxList<RepairLogModel> logEntries;
    Rx<QString> selectedStatus;
    Rx<int> selectedTab{0};
    Rx<bool> isLoading{false};
    Who who;
    std::function<void()> onDone = [] {};

    TextField comments{QStringLiteral("Comments"), rule::hint(QStringLiteral("Comments"))};
    TextField partName{QStringLiteral("Part Name"), rule::hint(QStringLiteral("Part Name"))};
    TextField partNumber{QStringLiteral("Part No"), rule::hint(QStringLiteral("Part No"))};
    // A lone "." reads as no number: refused under the field, nothing is sent.
    QuantityField partQty{QStringLiteral("Part Qty"), rule::hint(QStringLiteral("Part Qty")),
                          rule::unsignedDecimal(),
                          rule::invalid(QStringLiteral("Please Enter A Valid Quantity"))};
    ChoiceField condition{QStringLiteral("Conditions"), rule::hint(QStringLiteral("Conditions"))};
    ChoiceField disposalStatus{QStringLiteral("Disposal Status"),
                               rule::hint(QStringLiteral("Disposal Status"))};
    MultiLineField note{QStringLiteral("Note"), rule::hint(QStringLiteral("Note")), rule::lines(3)};
    FormGroup statusForm{comments};
    FormGroup originalForm{partName, partNumber, partQty, condition, disposalStatus, note};

    static const QStringList conditions;
    static const QStringList disposalStatuses;

    // `selectedAction` is taken only when the flow offers it to this user: a status passed in by
    // a caller is never sent on the user's behalf otherwise.
    void setDataOnInit(const JobSheetModel &sheet, const SparesUsedModel &line,
                       std::function<void()> done, const std::optional<QString> &selectedAction);
    void setOGSpareData(const OriginalSpareModel &original);
    // A status's box ticked or unticked: it becomes the one chosen.
    void selectStatus(const QString &status);

    // The line's original part, as the dialog shows its check.
    bool isVerified() const;
    bool isRejected() const;
    // The approver's "Verify" and "Reject" are shown.
    bool showsVerification() const;

    // The move's body, and the check's ("Verified" or "Rejected").
    QByteArray statusBody() const;
    QByteArray verifyBody(const QString &result) const;

    // Checks the choice and the part's fields (the first refusal shown), sends the move and
    // answers whether the server took it; `onDone` runs then. A refusal or a failure keeps
    // everything as typed.
    QCoro::Task<bool> sparePartsStatusUpdateHandler();
    QCoro::Task<bool> sparePartsVerifyHandler(QString result);
    void resetSpareRequest();

    // The "Logs" tab's view of the line's history. The repairs' own day-grouped log when the
    // job-sheet page has installed it; a plain list otherwise.
    using LogView = std::function<QWidget *(const QList<RepairLogModel> &logs, bool small)>;
    static void setLogView(LogView view);
    static QWidget *makeLogView(const QList<RepairLogModel> &logs, bool small);
};

// The side panel of one spare line: its item's name as the title, "Control" and "Logs", Cancel
// and Save. It stays open until the server took the move (or the check); `onDone` runs once it
// has. A fresh controller for every opening.
CustomDialogue *showSpareRequestHandler(const JobSheetModel &jobSheet, const SparesUsedModel &line,
                                        std::function<void()> onDone,
                                        std::optional<QString> selectedAction = std::nullopt,
                                        QWidget *context = nullptr);
