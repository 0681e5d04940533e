#include "app/helpers/financial_year_helper.h"

#include "app/core/container.h"
#include "app/core/event_hub.h"
#include "app/data/api/services/financial_year_services.h"
#include "app/data/json/codec.h"
#include "app/data/theme/screen_size.h"
#include "app/helpers/socket_service.h"
#include "app/routes/controller_registry.h"
#include "app/routes/page_stack.h"
#include "app/session/session_events.h"
#include "app/session/userstate_controller.h"
#include "app/utils/log.h"
#include "app/widgets/awaited_dialog.h"
#include "app/widgets/snackbar.h"

#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFrame>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

#include <QCoroSignal>
#include <QPointer>
#include <QTimer>

#include <exception>

using namespace Qt::StringLiterals;

void FinancialYearHelper::endSessionForSwitch(
    UserstateController &session, const std::function<void(UserstateController &)> &choose)
{
    SocketService::instance()->closeSocket();
    // The business page's controller holds the old business's and year's lists and devices.
    ControllerRegistry::remove(u"SubscriptionController"_s, true);
    // Before the reset: the feature controllers and the long-lived lists would otherwise show
    // the old business's or year's records.
    session.handleModulesActivation(true);
    session.handleRemoveAllControllers();
    session.resetSession();
    if (choose)
        choose(session);

    QTimer::singleShot(returnToAuthDelayMs, qApp, [] { PageStack::replaceAll(u"/auth"_s); });
}

// The dialog belongs to the business page's screen library; it is reached by name.
void FinancialYearHelper::switchFY()
{
    QObject *subscription = ControllerRegistry::put(u"SubscriptionController"_s);
    if (!subscription ||
        !QMetaObject::invokeMethod(subscription, "switchFinancialYearDialog", Qt::DirectConnection))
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
        session->isLoading = true;
        const bool switched =
            co_await FinancialYearServices::switchFinantialYear(codec::encodeBytes(body.take()));
        if (!session)
            co_return;
        session->isLoading = false;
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
        if (session)
            session->isLoading = false;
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
    auto *dialog = new QDialog(window);
    dialog->setObjectName(u"multiFinancialYearFilter"_s);
    dialog->setModal(true);
    auto *layout = new QVBoxLayout(dialog);
    layout->setContentsMargins(0, 0, 0, 0);

    auto *list = new QWidget;
    auto *rows = new QVBoxLayout(list);
    rows->setContentsMargins(12, 8, 12, 8);
    // One row per year as the list stands now; each row re-reads both lists when either changes.
    const qsizetype count = years->size();
    for (qsizetype index = 0; index < count; ++index) {
        auto *box = new QCheckBox;
        box->setObjectName(u"yearRow"_s);
        const auto refresh = [box, index, selected, years] {
            if (!selected || !years || index >= years->size())
                return;
            const FinancialYearModel &year = years->at(index);
            const QSignalBlocker blocker(box);
            box->setText(year.name.value_or(QString()));
            box->setChecked(isTicked(*selected, year));
        };
        refresh();
        QObject::connect(selected.data(), &RxBase::changed, box, refresh);
        QObject::connect(years.data(), &RxBase::changed, box, refresh);
        QObject::connect(box, &QCheckBox::clicked, box, [index, selected, years] {
            if (selected && years && index < years->size())
                toggle(*selected, years->at(index));
        });
        rows->addWidget(box);
        auto *divider = new QFrame;
        divider->setFrameShape(QFrame::HLine);
        rows->addWidget(divider);
    }
    rows->addStretch();
    auto *scroll = new QScrollArea;
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidget(list);
    layout->addWidget(scroll);

    // Both buttons only close: the ticks have taken effect already.
    auto *buttons = new QDialogButtonBox;
    buttons->setContentsMargins(12, 0, 12, 12);
    QPushButton *cancel = buttons->addButton(u"Cancel"_s, QDialogButtonBox::RejectRole);
    QPushButton *submit = buttons->addButton(u"Submit"_s, QDialogButtonBox::AcceptRole);
    cancel->setObjectName(u"cancel"_s);
    submit->setObjectName(u"submit"_s);
    QObject::connect(buttons, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
    QObject::connect(buttons, &QDialogButtonBox::accepted, dialog, &QDialog::reject);
    layout->addWidget(buttons);

    const QSizeF windowSize = windowSizeOf(window);
    if (screenSizeClassForWidth(windowSize.width()) == ScreenSizeClass::small) {
        dialog->resize(int(windowSize.width() * 0.9), int(windowSize.height() * 0.7));
    } else if (windowSize.height() > 0) {
        dialog->resize(dialog->sizeHint().width(), int(windowSize.height() * 0.5));
    }

    QPointer<QDialog> guard(dialog);
    dialog->open();
    co_await awaitDialog(guard);
    if (guard)
        guard->deleteLater();
    if (onClosed)
        onClosed(QVariant());
}
