#include "app/helpers/business_switch_helper.h"

#include "app/core/container.h"
#include "app/core/event_hub.h"
#include "app/helpers/auth_storage.h"
#include "app/helpers/financial_year_helper.h"
#include "app/helpers/socket_service.h"
#include "app/session/session_events.h"
#include "app/session/userstate_controller.h"
#include "app/utils/log.h"
#include "app/widgets/snackbar.h"

#include <QApplication>
#include <QPointer>
#include <QTimer>

#include <exception>

using namespace Qt::StringLiterals;

namespace {

bool isPlaygroundBusiness(const BusinessModel &business)
{
    return business.playground && business.playground->isForPlayground;
}

// The saved login the sign-in check will use: the default one that opened the current
// business, else the first default one; -1 when no login is the default.
qsizetype loginToRepoint(const QList<SessionModel> &sessions, const QString &currentBusinessId)
{
    qsizetype firstDefault = -1;
    for (qsizetype i = 0; i < sessions.size(); ++i) {
        if (!sessions[i].isDefault)
            continue;
        if (sessions[i].businessId.value_or(QString()) == currentBusinessId)
            return i;
        if (firstDefault < 0)
            firstDefault = i;
    }
    return firstDefault;
}

} // namespace

QCoro::Task<bool> BusinessSwitchHelper::switchToBusinessHandler(BusinessModel business,
                                                                std::function<void()> closePicker)
{
    QPointer<UserstateController> session(Container::find<UserstateController>());
    if (!session)
        co_return false;
    const auto close = [&closePicker] {
        if (closePicker)
            closePicker();
    };
    const QString chosenId = business.id.value_or(QString());
    const QString currentId = session->business().id.value_or(QString());

    if (chosenId == currentId && !currentId.isEmpty()) {
        snackbarV2(AlertType::warning, u"You Are Already On This Business"_s);
        close();
        co_return false;
    }
    if (chosenId.isEmpty()) {
        // A record without an id cannot be signed in to; switching would only end the session.
        snackbarV2(AlertType::error, u"Something went wrong, BID Not Found"_s);
        co_return false;
    }

    try {
        const bool playground = isPlaygroundBusiness(business);
        AuthStorage &storage = session->storage();
        const AuthStorage::Sessions saved = co_await storage.readSessions();
        if (!session)
            co_return false;
        if (saved.status != AuthStorage::ReadStatus::Ok || saved.sessions.isEmpty()) {
            snackbarV2(AlertType::error, u"Something went wrong, BID Not Found"_s);
            co_return false;
        }
        // A playground is remembered for the next sign-in only (playgroundBusinessId): the
        // saved logins keep pointing at the real business.
        if (!playground) {
            // Without a default login the next sign-in would open the old business again, so
            // the switch stops here instead of ending the session for nothing.
            if (loginToRepoint(saved.sessions, currentId) < 0) {
                snackbarV2(AlertType::error, u"Something went wrong, Default Login Not Found"_s);
                co_return false;
            }
            // Named, not a temporary of the await expression: GCC 12 destroys such a lambda
            // twice.
            const AuthStorage::Change repoint = [currentId, chosenId](QList<SessionModel> &all) {
                const qsizetype index = loginToRepoint(all, currentId);
                if (index >= 0)
                    all[index].businessId = chosenId;
            };
            const bool written = co_await storage.updateSessions(repoint);
            if (!session)
                co_return false;
            if (!written) {
                snackbarV2(AlertType::error,
                           u"Something went wrong, The Business Choice Could Not Be Saved"_s);
                co_return false;
            }
        }
        close();
        const QString nextPlayground = playground ? chosenId : QString();
        FinancialYearHelper::endSessionForSwitch(
            *session,
            [nextPlayground](UserstateController &s) { s.playgroundBusinessId = nextPlayground; });
        EventHub::publish(BusinessSwitchedEvent{chosenId, playground});
        co_return true;
    } catch (const std::exception &e) {
        writeLog(u"[ERROR] Business switch: "_s + QString::fromUtf8(e.what()));
        snackbarV2(AlertType::error, u"Something went wrong, please try again"_s);
    }
    co_return false;
}
