#pragma once

// What the classic POS's tests share: the session at "Main Shop" (L1) with an open day register,
// the inventory's look-ups answered by the test, a user holding only the rights a case names,
// and a controller started for a new sale with its choosers answered by the test.

#include "app/core/container.h"
#include "app/modules/pending/pending_screens.h"
#include "app/modules/pos/controllers/pos_controller.h"
#include "app/modules/pos/pos_screens.h"
#include "app/modules/pos/views/pos_large_screen_view.h"
#include "app/modules/pos/views/pos_view.h"
#include "app/routes/app_navigator.h"
#include "app/routes/app_pages.h"
#include "app/routes/page_stack.h"
#include "app/routes/route_names.h"
#include "app/session/day_register_store.h"
#include "app/widgets/custom_dialogue.h"
#include "support/product_lookup_double.h"
#include "support/session_fixture.h"
#include "support/shop_session.h"

#include <QApplication>
#include <QTest>

#include <QCoroTask>

#include <memory>

namespace pos_test {

using lookup_double::FakeLookup;
using lookup_double::product;
using lookup_double::provideLookup;

inline void openRegister()
{
    DayRegisterModel open;
    open.id = QStringLiteral("DR1");
    open.location = QStringLiteral("L1");
    DayRegisterStore::instance()->dayRegister = open;
}

// The session at L1 with the till open; false when the server does not start.
inline bool startSelling(SessionFixture &fixture, bool gst = true, bool vat = false)
{
    if (!shop_session::start(fixture, gst, vat))
        return false;
    openRegister();
    return true;
}

// A user who is no administrator and holds `permissions` alone.
inline void userWith(SessionFixture &fixture, const QStringList &permissions)
{
    fixture.session().user.update([&](UserModel &user) {
        user.admin = false;
        UserRoleModel role;
        role.permissions = permissions;
        user.role = role;
    });
}

// The batch chooser's answer: the candidates it was offered, and the one it picks (none: the
// chooser is closed without a choice).
struct Chooser
{
    QList<QList<ProductVariationModel>> offered;
    std::optional<qsizetype> pick = 0;
};

// A controller of a new sale, started as its route starts it, whose batch chooser is `chooser`.
inline std::unique_ptr<PosController> newSale(Chooser *chooser = nullptr,
                                              std::optional<route_args::Pos> arguments = {})
{
    auto c = std::make_unique<PosController>();
    c->batchPicker = [chooser](ProductModel, QList<ProductVariationModel> candidates)
        -> QCoro::Task<std::optional<ProductVariationModel>> {
        if (!chooser)
            co_return std::nullopt;
        chooser->offered.append(candidates);
        if (!chooser->pick || *chooser->pick >= candidates.size())
            co_return std::nullopt;
        co_return candidates.at(*chooser->pick);
    };
    c->onInit(arguments);
    return c;
}

// Puts `p` into the entry row with its first batch and types the texts given (an empty text is
// left as the product gave it), then adds the line; false when it was refused.
struct Typed
{
    QString quantity = {};
    QString price = {};
    QString discount = {};
};
inline bool addLine(PosController &c, const ProductModel &p, const Typed &typed = {})
{
    c.addProductHandler(p, p.variationLines->first());
    if (!typed.quantity.isEmpty())
        c.setEntryText(&PosLine::quantity, typed.quantity);
    if (!typed.price.isEmpty())
        c.setEntryText(&PosLine::unitPrice, typed.price);
    if (!typed.discount.isEmpty())
        c.setEntryText(&PosLine::lineDiscountAmount, typed.discount);
    return c.subTotalAmountHandler(true) && c.confirmAddProductHandler();
}

// What a screen test of the classic POS stands on: the session at L1 with the till open, the
// look-ups above and a shown, active window whose page stack holds "/sales", over which the test
// opens "/pos".
struct ScreenVisit
{
    std::unique_ptr<SessionFixture> session = std::make_unique<SessionFixture>();
    FakeLookup lookup;
    std::shared_ptr<void> provided;
    std::unique_ptr<AppNavigator> navigator;

    // False when the server or the window does not start.
    bool start(bool gst = true, bool vat = false)
    {
        registerPendingScreens();
        registerPosScreens();
        if (!startSelling(*session, gst, vat))
            return false;
        provided = provideLookup(&lookup);
        navigator = std::make_unique<AppNavigator>();
        AppPages::install(*navigator);
        navigator->show();
        if (!QTest::qWaitForWindowExposed(navigator.get()))
            return false;
        activate();
        PageStack::push(routes::sales);
        session->toasts().clear();
        return true;
    }
    // A toast is a window of its own and takes the activation: the screen's keys need their
    // window active again.
    void activate()
    {
        QApplication::setActiveWindow(navigator.get());
        (void)QTest::qWaitForWindowActive(navigator.get());
    }
    // Opens "/pos" at `size` and waits for its screen; null when it never showed.
    PosLargeScreenView *open(QSize size = {1366, 768}, std::optional<route_args::Pos> args = {})
    {
        navigator->resize(size);
        if (args)
            PageStack::push(routes::pos, *args);
        else
            PageStack::push(routes::pos);
        PosLargeScreenView *screen = nullptr;
        (void)QTest::qWaitFor([&] {
            QWidget *page = navigator->currentWidget();
            screen = page ? page->findChild<PosLargeScreenView *>() : nullptr;
            return screen && screen->isVisible();
        });
        // The screen gives its first field the keys once it shows; a case moves them after.
        QCoreApplication::processEvents();
        return screen;
    }
    PosController *controller() const { return Container::find<PosController>(); }
    ~ScreenVisit()
    {
        while (CustomDialogue *top = CustomDialogue::topmost())
            delete top;
        navigator.reset();
        provided.reset();
        session.reset();
    }
};

} // namespace pos_test
