#include "app/helpers/repair_helper/spare_request_dialog.h"

#include "app/core/busy_guard.h"
#include "app/core/toast_center.h"
#include "app/data/api/failure_toast.h"
#include "app/data/api/services/repair_services.h"
#include "app/data/json/codec.h"
#include "app/session/session_state.h"
#include "app/theme/theme_data.h"
#include "app/theme/theme_helper.h"
#include "app/utils/start_task.h"
#include "app/widgets/alert_helper.h"
#include "app/widgets/buttons/icon_button_v2.h"
#include "app/widgets/custom_checkbox_mobile.h"
#include "app/widgets/custom_dialogue.h"
#include "app/widgets/custom_text.h"
#include "app/widgets/custom_toggle_buttons.h"
#include "app/widgets/dialog_frame.h"
#include "app/widgets/empty_data_widget.h"
#include "app/widgets/form_view.h"
#include "app/widgets/layout_builder.h"
#include "app/widgets/panel_parts.h"

#include <QLocale>
#include <QPointer>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

#include <QScrollArea>
#include <boost/json.hpp>

using namespace Qt::StringLiterals;

namespace {

const QString requested = u"Requested"_s;
const QString approved = u"Approved"_s;
const QString rejected = u"Rejected"_s;
const QString allotted = u"Allotted"_s;
const QString received = u"Received By Technician"_s;
const QString used = u"Used"_s;
const QString returned = u"Returned By Technician"_s;
const QString returnReceived = u"Return Received"_s;

SparePartRequestController::LogView &installedLogView()
{
    static SparePartRequestController::LogView view;
    return view;
}

QString jsonText(const std::optional<QString> &value)
{
    return value.value_or(QString());
}

boost::json::string_view view(const QByteArray &utf8)
{
    return {utf8.constData(), std::size_t(utf8.size())};
}

void put(boost::json::object &o, const char *key, const QString &value)
{
    o[key] = view(value.toUtf8());
}

// A choice list of the fixed entries, with the field's own text first when it is none of them
// (a part recorded elsewhere keeps what it says).
ChoiceField::Choices choicesWith(const QStringList &fixed, const QString &current)
{
    ChoiceField::Choices out;
    if (!current.isEmpty() && !fixed.contains(current))
        out.append({current, current});
    for (const QString &c : fixed)
        out.append({c, c});
    return out;
}

QString stamp(const std::optional<DateTimeValue> &at)
{
    const QDateTime moment =
        at && at->dateTime().isValid() ? at->dateTime() : QDateTime::currentDateTime();
    return QLocale::c()
        .toString(moment, u"dd-MM-yyyy h:mm AP"_s)
        .replace(u"AM"_s, u"am"_s)
        .replace(u"PM"_s, u"pm"_s);
}

CustomText *caption(const QString &text, int size, int weight, const QColor &colour = {})
{
    CustomText::Style style = CustomText::style(size, weight);
    if (colour.isValid())
        style.color = colour;
    return new CustomText(text, style);
}

} // namespace

const QStringList SparePartRequestController::conditions{u"Fully Damaged"_s, u"Partially Damaged"_s,
                                                         u"Working"_s};
const QStringList SparePartRequestController::disposalStatuses{
    u"Returned to Customer"_s, u"Sent for Servicing"_s, u"Reusable"_s, u"Scrap"_s};

SparePartRequestController::SparePartRequestController()
{
    condition.setChoices(choicesWith(conditions, {}));
    disposalStatus.setChoices(choicesWith(disposalStatuses, {}));
    connect(&isOriginalSpareEditable, &RxBase::changed, this, [this] {
        for (FieldBase *f : originalForm.fields())
            f->setEnabled(isOriginalSpareEditable());
    });
    for (FieldBase *f : originalForm.fields())
        f->setEnabled(false);
}

QStringList SparePartRequestController::nextStatusesFor(const QString &status, Who who)
{
    QStringList out;
    const auto add = [&out](const QString &s) {
        if (!out.contains(s))
            out.append(s);
    };
    if (who.approver) {
        if (status == requested) {
            add(approved);
            add(rejected);
        } else if (status == approved) {
            add(allotted);
            add(rejected);
        } else if (status == returned) {
            add(returnReceived);
        }
    }
    if (who.servicer) {
        if (status == allotted) {
            add(received);
        } else if (status == received) {
            add(used);
            add(returned);
        }
    }
    // A validator may stop a line at any point; a rejected line has no move left.
    if (who.validator && status != rejected)
        add(rejected);
    return out;
}

SparePartRequestController::Who SparePartRequestController::whoFor(const JobSheetModel &sheet)
{
    Who w;
    w.approver = SessionState::granted({u"SpareParts Approval"_s});
    w.validator = SessionState::granted({u"SpareParts Validation"_s});
    const SessionState *session = SessionState::instance();
    const QString me = session ? session->user().id.value_or(QString()) : QString();
    const QString servicer = sheet.servicer ? sheet.servicer->id.value_or(QString()) : QString();
    w.servicer = !me.isEmpty() && me == servicer;
    return w;
}

void SparePartRequestController::setDataOnInit(const JobSheetModel &sheet,
                                               const SparesUsedModel &line,
                                               std::function<void()> done,
                                               const std::optional<QString> &selectedAction)
{
    jobSheet = sheet;
    spareLine = line;
    onDone = done ? std::move(done) : [] {};
    who = whoFor(sheet);
    nextStatuses.assign(nextStatusesFor(line.currentStatus.value_or(QString()), who));
    if (selectedAction && nextStatuses().contains(*selectedAction))
        selectedStatus = *selectedAction;
    QList<RepairLogModel> entries;
    for (const SpareLogModel &log : line.logs) {
        RepairLogModel entry;
        entry.date = log.timestamp;
        entry.user = log.performedBy;
        entry.title = log.action;
        entry.description = log.comments;
        entries.append(entry);
    }
    logEntries.assign(entries);
}

void SparePartRequestController::setOGSpareData(const OriginalSpareModel &o)
{
    partName = jsonText(o.partName);
    partNumber = jsonText(o.partNumber);
    condition.setChoices(choicesWith(conditions, jsonText(o.condition)));
    condition = jsonText(o.condition);
    disposalStatus.setChoices(choicesWith(disposalStatuses, jsonText(o.disposalStatus)));
    disposalStatus = jsonText(o.disposalStatus);
    note = jsonText(o.note);
    partQty = o.quantity ? std::optional<double>(*o.quantity) : std::nullopt;
    originalForm.markClean();
}

void SparePartRequestController::selectStatus(const QString &status)
{
    selectedStatus = status;
    isOriginalSpareEditable = who.servicer && status == used;
}

bool SparePartRequestController::isVerified() const
{
    const auto &o = spareLine().originalSpare;
    return o && o->isVerified.value_or(false);
}

bool SparePartRequestController::isRejected() const
{
    const auto &o = spareLine().originalSpare;
    return o && o->isRejected.value_or(false) && !isVerified();
}

bool SparePartRequestController::showsVerification() const
{
    if (!who.approver || spareLine().currentStatus.value_or(QString()) != used)
        return false;
    const auto &o = spareLine().originalSpare;
    const bool unchecked = o && !o->isVerified.value_or(false) && !o->verifiedOn;
    return unchecked || isReverifyOpen();
}

QByteArray SparePartRequestController::statusBody() const
{
    const SparesUsedModel &line = spareLine();
    boost::json::object body;
    put(body, "_id", line.id.value_or(QString()));
    put(body, "jobsheetId", jobSheet().id.value_or(QString()));
    put(body, "spareId", line.item ? line.item->id.value_or(QString()) : QString());
    put(body, "currentStatus", selectedStatus());
    put(body, "comments", comments());
    boost::json::object og;
    put(og, "note", note());
    put(og, "partNumber", partNumber());
    put(og, "partName", partName());
    og["quantity"] = partQty().value_or(0);
    put(og, "condition", condition());
    put(og, "disposalStatus", disposalStatus());
    og["isVerified"] = nullptr;
    og["verifiedBy"] = nullptr;
    og["verifiedOn"] = nullptr;
    body["originalSpare"] = std::move(og);
    return codec::encodeBytes(body);
}

QByteArray SparePartRequestController::verifyBody(const QString &result) const
{
    const SparesUsedModel &line = spareLine();
    boost::json::object body;
    put(body, "_id", line.id.value_or(QString()));
    put(body, "spareId", line.item ? line.item->id.value_or(QString()) : QString());
    put(body, "currentStatus", result);
    return codec::encodeBytes(body);
}

QCoro::Task<bool> SparePartRequestController::sparePartsStatusUpdateHandler()
{
    if (isLoading())
        co_return false;
    if (selectedStatus().isEmpty()) {
        snackbarV2(AlertType::error, u"Please Select Current Status Value"_s);
        co_return false;
    }
    if (isOriginalSpareEditable()) {
        const std::pair<const FieldBase *, QString> required[] = {
            {&partName, u"Part Name Is Required"_s},
            {&condition, u"Condition Is Required"_s},
            {&disposalStatus, u"Disposal Status Is Required"_s}};
        for (const auto &[field, message] : required) {
            const QString typed = field == &partName    ? partName()
                                  : field == &condition ? condition()
                                                        : disposalStatus();
            if (typed.isEmpty()) {
                snackbarV2(AlertType::error, message);
                co_return false;
            }
        }
    }
    // A quantity that reads as no number stays under its field; nothing is sent.
    if (!partQty.validate())
        co_return false;
    QPointer self(this);
    BusyGuard busy(isLoading);
    const api::Result<bool> kept = co_await RepairServices::sparesPartsApprove(
        jobSheet().id.value_or(QString()), statusBody());
    if (!kept)
        api::failureToast(kept.error(),
                          api::FailureToast::followedBy(repair_failures::spareStatusUpdated));
    if (!self)
        co_return false;
    const bool ok = kept && *kept;
    if (ok)
        onDone();
    co_return ok;
}

QCoro::Task<bool> SparePartRequestController::sparePartsVerifyHandler(QString result)
{
    if (isLoading())
        co_return false;
    QPointer self(this);
    BusyGuard busy(isLoading);
    const api::Result<bool> kept = co_await RepairServices::sparesPartsVerify(
        jobSheet().id.value_or(QString()), verifyBody(result));
    if (!kept)
        api::failureToast(kept.error(),
                          api::FailureToast::followedBy(repair_failures::sparesVerified));
    if (!self)
        co_return false;
    const bool ok = kept && *kept;
    if (ok)
        onDone();
    co_return ok;
}

void SparePartRequestController::resetSpareRequest()
{
    statusForm.reset();
    originalForm.reset();
    selectedStatus = QString();
    selectedTab = 0;
    isReverifyOpen = false;
}

void SparePartRequestController::setLogView(LogView view)
{
    installedLogView() = std::move(view);
}

QWidget *SparePartRequestController::makeLogView(const QList<RepairLogModel> &logs, bool small)
{
    if (const LogView &view = installedLogView())
        return view(logs, small);
    auto *box = new QWidget;
    auto *column = ui::column({}, ui::space::tight);
    if (logs.isEmpty())
        column->addWidget(caption(u"No Logs Found"_s, 13, 400, ThemeHelper::roles().muted));
    for (const RepairLogModel &log : logs) {
        column->addWidget(caption(log.title.value_or(QString()), 13, 500));
        const QString by = log.user ? log.user->name.value_or(u"N/A"_s) : u"N/A"_s;
        column->addWidget(
            caption(by + u" \u2022 "_s + stamp(log.date), 12, 400, ThemeHelper::roles().muted));
        if (log.description && !log.description->isEmpty())
            column->addWidget(caption(*log.description, 12, 400));
    }
    column->addStretch(1);
    ui::setLayout(box, column);
    return box;
}

// ---- The dialog ------------------------------------------------------------------------------

namespace {

// The "Control" tab: the moves offered, the comment, the replaced part, and on a used line its
// check. Made once per opening; the controller's values keep it in step.
QWidget *controlTab(SparePartRequestController *c, QWidget *owner)
{
    auto *page = new QWidget;
    page->setObjectName(u"spareControl"_s);
    auto *column = ui::column({}, ui::space::normal);
    const SparesUsedModel line = c->spareLine();
    const QString status = line.currentStatus.value_or(QString());
    if (status == rejected) {
        auto *denied = new EmptyDataWidget(u"assets/svg/access_denid.svg"_s);
        column->addStretch(1);
        column->addWidget(denied, 0, Qt::AlignHCenter);
        auto *text = caption(u"You Have No Control Over Spare Approval"_s, 14, 500);
        text->setObjectName(u"spareNoControl"_s);
        column->addWidget(text, 0, Qt::AlignHCenter);
        column->addStretch(1);
        ui::setLayout(page, column);
        return page;
    }
    column->addWidget(caption(u"Update Spare Status"_s, 14, 600));
    QList<CustomCheckboxMobile *> boxes;
    for (const QString &next : c->nextStatuses()) {
        // A tick or an untick alike chooses the status: one is chosen at most, and a status
        // chosen in advance by the caller opens the part's fields once ticked.
        auto *box = new CustomCheckboxMobile(next, c->selectedStatus() == next,
                                             [c, next](bool) { c->selectStatus(next); });
        box->setObjectName(u"spareStatusChoice"_s);
        boxes.append(box);
        column->addWidget(box);
    }
    QObject::connect(&c->selectedStatus, &RxBase::changed, owner, [c, boxes] {
        for (CustomCheckboxMobile *b : boxes)
            b->setValue(b->title() == c->selectedStatus());
    });
    column->addWidget(new FormView(c->statusForm));

    column->addWidget(ui::divider());
    column->addWidget(caption(u"Original Spare Info"_s, 14, 600));
    column->addWidget(
        caption(u"Add Original Spare Info If Required"_s, 12, 400, ThemeHelper::roles().muted));
    auto *original = new FormView(c->originalForm);
    original->setObjectName(u"originalSpareForm"_s);
    original->setMaxColumns(1);
    column->addWidget(original);

    if (status == used) {
        const OriginalSpareModel o = line.originalSpare.value_or(OriginalSpareModel{});
        const bool approver = c->who.approver;
        const auto checkBox = [&](bool verified) {
            const QColor tone =
                verified ? ThemeHelper::roles().success : ThemeHelper::roles().danger;
            auto *words = ui::column({}, 2);
            words->addWidget(
                caption(verified ? u"Original Spare Verified"_s : u"Original Spare Rejected"_s, 13,
                        600, tone));
            const std::optional<UserModel> &by = verified ? o.verifiedBy : o.rejectedBy;
            const QString name = by ? by->name.value_or(u"N/A"_s) : u"N/A"_s;
            words->addWidget(
                caption((verified ? u"Verified By: "_s : u"Rejected By: "_s) + name, 12, 400));
            words->addWidget(
                caption((verified ? u"Verified On: "_s : u"Rejected On: "_s) + stamp(o.verifiedOn),
                        12, 400));
            auto *row = ui::row({}, ui::space::tight);
            row->addLayout(words, 1);
            if (approver) {
                auto *again = new QPushButton(u"Check Again"_s);
                again->setObjectName(u"spareReverify"_s);
                setThemeRole(again, u"outlined"_s);
                QObject::connect(again, &QPushButton::clicked, again,
                                 [c] { c->isReverifyOpen = !c->isReverifyOpen(); });
                row->addWidget(again, 0, Qt::AlignVCenter);
            }
            QWidget *box = ui::bordered(ui::widget(row, {10, 8, 10, 8}), [tone] { return tone; });
            box->setObjectName(verified ? u"spareVerifiedBox"_s : u"spareRejectedBox"_s);
            return box;
        };
        if (c->isVerified())
            column->addWidget(checkBox(true));
        else if (c->isRejected())
            column->addWidget(checkBox(false));
        if (approver) {
            auto *check = new QWidget;
            check->setObjectName(u"spareVerification"_s);
            auto *words = ui::column({caption(u"Original Spare Verification"_s, 14, 600),
                                      caption(u"Verify Original Spare Part Information?"_s, 12, 400,
                                              ThemeHelper::roles().muted)},
                                     2);
            const auto filled = [](const QString &title, const QColor &fill) {
                IconButtonV2::Options o;
                o.title = title;
                o.bgColor = fill;
                o.titleColor = ThemeHelper::roles().onPrimary;
                o.titleWeight = 500;
                o.showBorder = false;
                o.horizontalPadding = 14;
                return new IconButtonV2(o);
            };
            IconButtonV2 *reject = filled(u"Reject"_s, ThemeHelper::roles().danger);
            reject->setObjectName(u"spareOgReject"_s);
            IconButtonV2 *verify = filled(u"Verify"_s, ThemeHelper::roles().success);
            verify->setObjectName(u"spareOgVerify"_s);
            auto *row = ui::row({}, ui::space::tight);
            row->addLayout(words, 1);
            row->addWidget(reject, 0, Qt::AlignVCenter);
            row->addWidget(verify, 0, Qt::AlignVCenter);
            ui::setLayout(check, row);
            const QPointer<QWidget> held(owner);
            const auto send = [c, held](const QString &result) {
                startTask(c->sparePartsVerifyHandler(result), c, [held](bool ok) {
                    if (ok && held)
                        CustomDialogue::closeWith(held, true);
                });
            };
            QObject::connect(reject, &QAbstractButton::clicked, reject,
                             [send] { send(u"Rejected"_s); });
            QObject::connect(verify, &QAbstractButton::clicked, verify,
                             [send] { send(u"Verified"_s); });
            column->addWidget(check);
            const QPointer<QWidget> shown(check);
            const auto follow = [c, shown] {
                if (shown)
                    shown->setVisible(c->showsVerification());
            };
            QObject::connect(&c->isReverifyOpen, &RxBase::changed, owner, follow);
            follow();
        }
    }
    column->addStretch(1);
    ui::setLayout(page, column);
    return page;
}

QWidget *spareBody(SparePartRequestController *c, bool small)
{
    auto *body = new QWidget;
    body->setObjectName(u"spareRequest"_s);
    c->setParent(body);
    auto *stack = new QStackedWidget;
    stack->addWidget(ui::scrolling(controlTab(c, body)));
    stack->addWidget(
        ui::scrolling(SparePartRequestController::makeLogView(c->logEntries(), small)));
    auto *tabs = new CustomToggleButtons(
        c->tabTitles, c->tabTitles.value(c->selectedTab()),
        [c](const QString &tab) { c->selectedTab = int(c->tabTitles.indexOf(tab)); }, 300);
    tabs->setObjectName(u"spareTabs"_s);
    QObject::connect(&c->selectedTab, &RxBase::changed, body, [c, tabs, stack] {
        tabs->setValue(c->tabTitles.value(c->selectedTab()));
        stack->setCurrentIndex(c->selectedTab());
    });
    stack->setCurrentIndex(c->selectedTab());
    ui::setLayout(body, ui::column({ui::aligned(tabs, Qt::AlignHCenter), stack}, ui::space::normal),
                  {ui::space::large, ui::space::normal, ui::space::large, 0});
    return body;
}

} // namespace

CustomDialogue *showSpareRequestHandler(const JobSheetModel &jobSheet, const SparesUsedModel &line,
                                        std::function<void()> onDone,
                                        std::optional<QString> selectedAction, QWidget *context)
{
    // A fresh controller for every opening: nothing of another line's dialog carries over.
    auto *c = new SparePartRequestController;
    c->setDataOnInit(jobSheet, line, std::move(onDone), selectedAction);
    if (line.originalSpare)
        c->setOGSpareData(*line.originalSpare);
    const bool small = isMobileScreen(context);
    const QPointer<SparePartRequestController> held(c);
    const QString title = line.item ? line.item->name.value_or(QString()) : QString();
    return DialogFrame::show(
        title, spareBody(c, small),
        [held]() -> QCoro::Task<bool> {
            if (!held)
                co_return false;
            co_return co_await held->sparePartsStatusUpdateHandler();
        },
        {.dismissible = !small, .dockedRight = true}, context);
}
