#include "app/modules/add_new_account/views/add_new_account_views.h"

#include "app/core/container.h"
#include "app/modules/add_new_account/controllers/add_new_account_controller.h"
#include "app/routes/page_stack.h"
#include "app/widgets/alert_helper.h"
#include "app/widgets/custom_dialogue.h"
#include "app/widgets/form_view.h"
#include "app/widgets/permission_checker_view.h"

#include <QVariant>

using namespace Qt::StringLiterals;

namespace {

const QString formTitle = u"Add New Account"_s;
const QString editTitle = u"Edit Account"_s;

QString titleOf(const AddNewAccountController *c)
{
    return c && c->isEdit() ? editTitle : formTitle;
}

// Both layouts: the form of the controller's fields, saved by its handler, closed with the saved
// account (the dialog it stands in, or the page that was pushed for it).
FormView *accountForm(FormScreen *screen, bool small)
{
    auto *c = screen->controller<AddNewAccountController>();
    FormView *form =
        screen->build(c, c->form, &AddNewAccountController::saveHandler,
                      {.title = titleOf(c), .columns = small ? 1 : 2, .focus = &c->name});
    QObject::connect(c, &AddNewAccountController::saved, screen,
                     [screen](const AccountModel &account) {
                         if (!CustomDialogue::closeWith(screen, QVariant::fromValue(account)))
                             PageStack::finish(account);
                     });
    return form;
}

} // namespace

AddNewAccountLargescreenView::AddNewAccountLargescreenView(QWidget *parent)
    : FormScreen(titleOf(Container::find<AddNewAccountController>()), parent)
{
    m_form = accountForm(this, false);
}

AddNewAccountMobileView::AddNewAccountMobileView(QWidget *parent)
    : FormScreen(titleOf(Container::find<AddNewAccountController>()), parent)
{
    m_form = accountForm(this, true);
}

QWidget *add_new_account::guardedForm(QWidget *context)
{
    auto *c = Container::find<AddNewAccountController>();
    const QStringList permissions =
        c ? c->getPermissions(c->isEdit()) : QStringList{u"Add Account"_s};
    const bool small = isMobileScreen(context);
    return new PermissionCheckerView(permissions, [small](QWidget *parent) -> QWidget * {
        if (small)
            return new AddNewAccountMobileView(parent);
        return new AddNewAccountLargescreenView(parent);
    });
}
