#include "app/helpers/quick_add_dialogs.h"

#include "app/core/toast_center.h"
#include "app/helpers/add_account_form.h"
#include "app/routes/app_pages.h"
#include "app/routes/controller_registry.h"
#include "app/routes/route_names.h"
#include "app/session/session_state.h"
#include "app/widgets/alert_helper.h"
#include "app/widgets/custom_dialogue.h"

#include <QPointer>
#include <QTimer>

using namespace Qt::StringLiterals;

namespace {

const QString formControllerName = u"AddNewAccountController"_s;

bool holds(const QString &permission)
{
    const SessionState *session = SessionState::instance();
    return session && session->handlePermissionCheck({permission});
}

} // namespace

CustomDialogue *addAccountDialog(const QString &type,
                                 std::function<void(std::optional<AccountModel>)> callback,
                                 QWidget *context)
{
    if (!holds(u"Add Account"_s) && holds(u"Add New Customer"_s) && type != u"sundry-debtors"_s) {
        snackbarV2(AlertType::warning, u"You have only added new customer permission"_s);
        return nullptr;
    }
    const PageEntry *route = AppPages::find(routes::addNewAccount);
    if (!route)
        return nullptr;

    // A fresh form: one left from an earlier dialog would still hold that dialog's entries.
    ControllerRegistry::remove(formControllerName, true);
    QPointer<QObject> controller = ControllerRegistry::put(formControllerName);
    if (auto *form = dynamic_cast<AddAccountForm *>(controller.data())) {
        AccountModel account;
        account.type = type;
        const SessionState *session = SessionState::instance();
        account.locations = {session ? session->selectedLocation().id.value_or(QString())
                                     : QString()};
        form->setDataHandler(account);
    }

    CustomDialogue::Frame frame;
    const bool small = isMobileScreen(context);
    frame.box = [](QSize window) { return window; };
    frame.radius = small ? 10 : 0;
    frame.dismissible = false;
    CustomDialogue *dialog = CustomDialogue::open(context, route->page(), frame);
    QObject::connect(dialog, &QDialog::finished, dialog, [dialog, controller, callback] {
        const QVariant value = dialog->closeValue();
        std::optional<AccountModel> saved;
        if (value.canConvert<AccountModel>())
            saved = value.value<AccountModel>();
        if (callback)
            callback(std::move(saved));
        // Only the controller of this dialog: a dialog opened meanwhile has its own.
        QTimer::singleShot(quick_add::controllerGraceMs, [controller] {
            if (controller && ControllerRegistry::find(formControllerName) == controller)
                ControllerRegistry::remove(formControllerName, true);
        });
    });
    return dialog;
}
