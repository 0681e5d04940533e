#include "app/helpers/financial_year_helper.h"

#include "app/core/container.h"
#include "app/data/api/services/financial_year_services.h"
#include "app/data/json/codec.h"
#include "app/helpers/socket_service.h"
#include "app/main_window.h"
#include "app/modules/dashboard/controllers/userstate_controller.h"
#include "app/routes/app_navigator.h"
#include "app/widgets/snackbar.h"

#include <QApplication>
#include <QPointer>
#include <QTimer>

#include <exception>

using namespace Qt::StringLiterals;

namespace {

// The application window's page stack (or, in a window of its own, a bare one).
AppNavigator *topNavigator()
{
    const QWidgetList windows = QApplication::topLevelWidgets();
    for (QWidget *window : windows) {
        if (auto *main = qobject_cast<MainWindow *>(window))
            return main->navigator();
    }
    for (QWidget *window : windows) {
        if (auto *navigator = qobject_cast<AppNavigator *>(window))
            return navigator;
    }
    return nullptr;
}

// What belongs to the login goes; the login itself stays, so that "/auth" signs in again at
// once. The chosen year is set after the teardown, which clears it.
void endSessionForSwitch(UserstateController *session, const FinancialYearModel &year)
{
    SocketService::instance()->closeSocket();
    // Pending on the session controller: its module teardown (handleModulesActivation(true))
    // and the removal of the long-lived list controllers (handleRemoveAllControllers) belong
    // here, before the reset, once it offers them.
    session->resetSession();
    session->financialYear = year;

    QTimer::singleShot(FinancialYearHelper::returnToAuthDelayMs, qApp, [] {
        if (AppNavigator *navigator = topNavigator())
            navigator->replaceAllUntil(u"/auth"_s);
    });
}

} // namespace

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
        if (switched)
            endSessionForSwitch(session, year);
    } catch (const std::exception &) {
        if (session)
            session->isLoading = false;
        snackbarV2(AlertType::error, u"Something went wrong, please try again"_s);
    }
}
