#include "app/helpers/financial_year_helper.h"

#include "app/core/busy_guard.h"
#include "app/core/container.h"
#include "app/core/event_hub.h"
#include "app/core/provided.h"
#include "app/data/api/failure_toast.h"
#include "app/data/api/services/financial_year_services.h"
#include "app/data/json/codec.h"
#include "app/helpers/feature_acts.h"
#include "app/helpers/socket_service.h"
#include "app/routes/page_stack.h"
#include "app/routes/route_names.h"
#include "app/session/session_events.h"
#include "app/session/userstate_controller.h"
#include "app/theme/screen_size.h"
#include "app/utils/log.h"
#include "app/widgets/awaited_dialog.h"
#include "app/widgets/custom_dialogue.h"
#include "app/widgets/dialog_frame.h"
#include "app/widgets/multi_select.h"
#include "app/widgets/snackbar.h"

#include <QApplication>
#include <QCheckBox>
#include <QDialog>

#include <QCoroSignal>
#include <QPointer>
#include <QTimer>

#include <cmath>
#include <exception>
#include <memory>

using namespace Qt::StringLiterals;

void FinancialYearHelper::endSessionForSwitch(
    UserstateController &session, const std::function<void(UserstateController &)> &choose)
{
    SocketService::instance()->closeSocket();
    // Before the reset: the session's controllers (the business page's switch lists among them)
    // would otherwise show the old business's or year's records.
    session.handleModulesActivation(true);
    session.handleRemoveAllControllers();
    session.resetSession();
    if (choose)
        choose(session);

    QTimer::singleShot(returnToAuthDelayMs, qApp, [] { PageStack::replaceAll(routes::auth); });
}

// The dialog belongs to the business page's screen library, which provides it.
void FinancialYearHelper::switchFY()
{
    if (auto *switching = provided::find<BusinessSwitching>())
        switching->switchFinancialYearDialog();
    else
        writeLog(u"[WARNING] The financial-year switch is not available"_s);
}

QCoro::Task<void> FinancialYearHelper::switchFYConfirmHandler(FinancialYearModel year,
                                                              bool isCarryForwardEnabled,
                                                              std::function<void()> closeDialog)
{
    QPointer<UserstateController> session(Container::find<UserstateController>());
    if (!session)
        co_return;
    const auto close = [&closeDialog] {
        if (closeDialog)
            closeDialog();
    };

    if (session->financialYear().id == year.id) {
        snackbarV2(AlertType::warning, u"You Are Already On This Financial Year"_s);
        close();
        co_return;
    }
    close();

    try {
        codec::Writer body;
        body.add("id", year.id).add("isCarryForwardEnabled", isCarryForwardEnabled);
        BusyGuard busy(session->isLoading);
        const api::Result<boost::json::object> switched =
            co_await FinancialYearServices::switchFinantialYear(codec::encodeBytes(body.take()));
        if (!session)
            co_return;
        busy.release();
        // A refusal ("success": false) keeps the session without a word, as the server gave
        // none; a failed call says why and what did not happen.
        if (!switched && switched.error().kind != api::ErrorKind::refused)
            api::failureToast(switched.error(),
                              api::FailureToast::followedBy(u"Financial Year Switch Failed"_s));
        if (switched) {
            // The reset forgets a playground too; without it the next sign-in would open the
            // real business in the playground's year, and test entries would land in real books.
            const QString playground = session->playgroundBusinessId();
            endSessionForSwitch(*session, [year, playground](UserstateController &s) {
                s.financialYear = year;
                s.playgroundBusinessId = playground;
            });
            EventHub::publish(YearSwitchedEvent{year});
        }
    } catch (const std::exception &) {
        snackbarV2(AlertType::error, u"Something went wrong, please try again"_s);
    }
}

namespace {

boost::json::value yearValue(const FinancialYearModel &year)
{
    if (!year.id)
        return nullptr;
    const QByteArray id = year.id->toUtf8();
    return boost::json::string(id.constData(), std::size_t(id.size()));
}

// A picker row is ticked when any selected item carries the year's id.
bool isTicked(const RxList<MultiSelectItem> &selected, const FinancialYearModel &year)
{
    const boost::json::value id = yearValue(year);
    return std::any_of(selected().begin(), selected().end(),
                       [&](const MultiSelectItem &item) { return item.value == id; });
}

void toggle(RxList<MultiSelectItem> &selected, const FinancialYearModel &year)
{
    const boost::json::value id = yearValue(year);
    if (isTicked(selected, year)) {
        // Duplicates go too: after unticking no item of that year is left.
        selected.update([&](QList<MultiSelectItem> &items) {
            items.removeIf([&](const MultiSelectItem &item) { return item.value == id; });
        });
    } else {
        selected.append(MultiSelectItem{year.name.value_or(QString()), id});
    }
}

} // namespace

QCoro::Task<void> showMultiFinancialYearFilter(QPointer<RxList<MultiSelectItem>> selected,
                                               QPointer<RxList<FinancialYearModel>> years,
                                               std::function<void(QVariant)> onClosed)
{
    if (!selected || !years)
        co_return;
    QWidget *window = QApplication::activeWindow();
    // The rows tick a draft of the caller's list; only "Submit" hands it over, so "Cancel"
    // leaves the filter as it was.
    auto draft = std::make_shared<RxList<MultiSelectItem>>();
    draft->assign(selected->get());
    QList<QWidget *> rows;
    // One row per year as the list stands now; each row re-reads the draft and the years when
    // either changes.
    const qsizetype count = years->size();
    for (qsizetype index = 0; index < count; ++index) {
        auto *box = new QCheckBox;
        box->setObjectName(u"yearRow"_s);
        const auto refresh = [box, index, draft, years] {
            if (!years || index >= years->size())
                return;
            const FinancialYearModel &year = years->at(index);
            const QSignalBlocker blocker(box);
            box->setText(year.name.value_or(QString()));
            box->setChecked(isTicked(*draft, year));
        };
        refresh();
        QObject::connect(draft.get(), &RxBase::changed, box, refresh);
        QObject::connect(years.data(), &RxBase::changed, box, refresh);
        QObject::connect(box, &QCheckBox::clicked, box, [index, draft, years] {
            if (years && index < years->size())
                toggle(*draft, years->at(index));
        });
        rows.append(box);
    }
    auto *panel = new MultiSelect(rows, [selected, draft] {
        if (selected)
            selected->assign(draft->get());
    });

    const QSizeF windowSize = windowSizeOf(window);
    QSize box(qMax(400, panel->sizeHint().width()), 400);
    if (!std::isnan(windowSize.width()) && !std::isnan(windowSize.height())) {
        if (screenSizeClassForWidth(windowSize.width()) == ScreenSizeClass::small)
            box = QSize(int(windowSize.width() * 0.9), int(windowSize.height() * 0.7));
        else
            box.setHeight(int(windowSize.height() * 0.5));
    }
    CustomDialogue *dialog =
        DialogFrame::present(panel, {.box = [box](QSize) { return box; }}, window);
    dialog->setObjectName(u"multiFinancialYearFilter"_s);

    co_await awaitDialog(QPointer<QDialog>(dialog));
    if (onClosed)
        onClosed(QVariant());
}
