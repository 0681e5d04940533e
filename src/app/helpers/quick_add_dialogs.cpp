#include "app/helpers/quick_add_dialogs.h"

#include "app/core/toast_center.h"
#include "app/helpers/add_account_form.h"
#include "app/helpers/select_variation_view.h"
#include "app/routes/app_pages.h"
#include "app/routes/page_stack.h"
#include "app/routes/route_names.h"
#include "app/session/session_state.h"
#include "app/theme/screen_size.h"
#include "app/theme/theme_helper.h"
#include "app/widgets/alert_helper.h"
#include "app/widgets/awaited_dialog.h"
#include "app/widgets/custom_dialogue.h"
#include "app/widgets/dialog_frame.h"
#include "app/widgets/modal_layer.h"

#include <QPointer>
#include <QTimer>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

CustomDialogue *addAccountDialog(const QString &type,
                                 std::function<void(std::optional<AccountModel>)> callback,
                                 QWidget *context, const QString &name)
{
    if (!SessionState::granted({u"Add Account"_s}) &&
        SessionState::granted({u"Add New Customer"_s}) && type != u"sundry-debtors"_s) {
        snackbarV2(AlertType::warning, u"You have only added new customer permission"_s);
        return nullptr;
    }
    const PageEntry *route = AppPages::find(routes::addNewAccount);
    if (!route)
        return nullptr;

    // The form's controller, as the accounts feature provided it with the route.
    const QList<ControllerKind> kinds = AppPages::controllersOf(routes::addNewAccount);
    if (kinds.isEmpty())
        return nullptr;
    const ControllerKind form = kinds.first();
    // A fresh form: one left from an earlier dialog would still hold that dialog's entries.
    form.remove(true);
    QPointer<QObject> controller = form.put({});
    if (auto *filling = dynamic_cast<AddAccountForm *>(controller.data())) {
        AccountModel account;
        account.type = type;
        if (!name.trimmed().isEmpty())
            account.name = name.trimmed();
        const SessionState *session = SessionState::instance();
        account.locations = {session ? session->selectedLocation().id.value_or(QString())
                                     : QString()};
        filling->setDataHandler(account);
    }

    DialogSurface surface;
    const bool small = isMobileScreen(context);
    surface.box = [](QSize window) { return window; };
    surface.radius = small ? 10 : 0;
    surface.dismissible = false;
    CustomDialogue *dialog = DialogFrame::present(route->page(), std::move(surface), context);
    QObject::connect(dialog, &QDialog::finished, dialog, [dialog, controller, callback, form] {
        const QVariant value = dialog->closeValue();
        std::optional<AccountModel> saved;
        if (value.canConvert<AccountModel>())
            saved = value.value<AccountModel>();
        if (callback)
            callback(std::move(saved));
        // Only the controller of this dialog: a dialog opened meanwhile has its own.
        QTimer::singleShot(quick_add::controllerGraceMs, [controller, form] {
            if (controller && form.find() == controller)
                form.remove(true);
        });
    });
    return dialog;
}

namespace {

// The small-window chooser, made from the page's arguments: the product and its candidates.
void provideVariationPage()
{
    static bool provided = false;
    if (provided)
        return;
    provided = true;
    PageStack::provide(quick_add::variationPage, [](const quick_add::VariationChoice *choice) {
        const quick_add::VariationChoice given = choice ? *choice : quick_add::VariationChoice{};
        return new SelectVariationMobileView(
            given.product, given.candidates,
            [](const ProductVariationModel &line) { PageStack::finish(line); });
    });
}

} // namespace

QCoro::Task<std::optional<ProductVariationModel>>
selectVariationHandlerView(ProductModel product, QList<ProductVariationModel> candidates,
                           QWidget *context)
{
    // A page of the stack would open beneath a dialog or sheet that `context` sits on, out of
    // the user's sight: there the small-window chooser comes as a sheet of its own above it.
    const bool overSurface = context && modal_layer::surfaceOf(context);
    if (isMobileScreen(context) && overSurface) {
        auto chosen = std::make_shared<std::optional<ProductVariationModel>>();
        auto *card = new QWidget;
        auto *column = new QVBoxLayout(card);
        column->setContentsMargins(0, 0, 0, 0);
        column->addWidget(
            new SelectVariationMobileView(std::move(product), std::move(candidates),
                                          [chosen, card](const ProductVariationModel &line) {
                                              *chosen = line;
                                              CustomDialogue::closeWith(card, true);
                                          }));
        CustomDialogue *sheet =
            DialogFrame::present(card, {.sheetAtEveryWidth = true, .dismissible = false}, context);
        sheet->setObjectName(u"selectVariationSheet"_s);
        co_await awaitDialog(QPointer<QDialog>(sheet));
        co_return *chosen;
    }
    if (isMobileScreen(context)) {
        provideVariationPage();
        // The page and its wait are made before the await: GCC 12 destroys an argument built in
        // a co_await expression twice.
        QCoro::Task<std::optional<ProductVariationModel>> chosen =
            PageStack::pushForResult<ProductVariationModel>(
                quick_add::variationPage, {std::move(product), std::move(candidates)});
        co_return co_await std::move(chosen);
    }

    auto chosen = std::make_shared<std::optional<ProductVariationModel>>();
    auto *card = new QWidget;
    card->setObjectName(u"selectVariationCard"_s);
    auto *column = new QVBoxLayout(card);
    column->setContentsMargins(40, 40, 40, 40);
    auto *view = new SelectVariationView(std::move(product), std::move(candidates),
                                         [chosen, card](const ProductVariationModel &line) {
                                             *chosen = line;
                                             CustomDialogue::closeWith(card, true);
                                         });
    column->addWidget(view);

    DialogSurface shape;
    shape.radius = 10;
    shape.dismissible = false;
    shape.background = [] {
        return ThemeHelper::isDark() ? ThemeHelper::getDarkThemeColor(2) : QColor(Qt::white);
    };
    // The whole width on a medium window, three quarters of it on a large one.
    shape.box = [](QSize window) {
        const int width =
            window.width() >= largeScreenMinWidth ? int(window.width() * 0.75) : window.width();
        return QSize(width, int(window.height() * 0.8));
    };
    CustomDialogue *surface = DialogFrame::present(card, std::move(shape), context);
    surface->setObjectName(u"selectVariationDialogue"_s);
    view->table()->view()->setFocus();
    co_await awaitDialog(QPointer<QDialog>(surface));
    co_return *chosen;
}
