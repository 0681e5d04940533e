#include "app/modules/pos_v2/views/payment_view/payment_buttons.h"

#include "app/modules/pos_v2/controllers/pos_v2_controller.h"
#include "app/theme/theme_helper.h"
#include "app/utils/start_task.h"
#include "app/widgets/buttons/icon_button_to.h"
#include "app/widgets/customer_dropdown_search.h"
#include "app/widgets/panel_parts.h"
#include "app/widgets/picker/picker_text.h"
#include "app/widgets/user_dropdown_search.h"

#include <QBoxLayout>
#include <QCoroTask>
#include <QFrame>
#include <QScrollArea>

using namespace Qt::StringLiterals;

namespace {

void saveFromPanel(const QPointer<PosV2Controller> &owner, bool print)
{
    if (!owner || !owner->saveSaleHandler)
        return;
    startTask(owner->saveSaleHandler(print));
}

void quickSale(const QPointer<PosV2Controller> &owner, const QString &mode, bool print)
{
    if (owner)
        startTask(owner->addPaymentLineHandler(QString(), mode, print));
}

IconButtonV2 *panelButton(const QColor &fill, const QColor &ink, IconButtonV2::Options o)
{
    o.size = 16;
    o.iconsize = 22;
    o.titleWeight = 600;
    o.verticalPadding = 12;
    o.horizontalPadding = 16;
    auto *button = new IconButtonTo(fill, ink, ink, {}, std::move(o));
    button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    return button;
}

} // namespace

void payment_buttons::closePanel(QWidget *from)
{
    ui::closeSurface(from);
}

IconButtonV2 *payment_buttons::saveArrow(PosV2Controller &controller, QWidget *parent,
                                         bool iconOnly)
{
    QPointer<PosV2Controller> owner(&controller);
    const ThemeRoles roles = ThemeHelper::roles();
    IconButtonV2::Options o;
    o.icon = u":/assets/icons/arrow_forward.svg"_s;
    o.onTap2 = [owner] { saveFromPanel(owner, false); };
    auto *button = panelButton(roles.primary, roles.onPrimary, o);
    if (!iconOnly)
        button->setMinimumHeight(50);
    button->setParent(parent);
    button->setObjectName(u"saveArrow"_s);
    QObject::connect(button, &IconButtonV2::tapped, button,
                     [owner] { saveFromPanel(owner, true); });
    return button;
}

IconButtonV2 *payment_buttons::cancelButton(QWidget *parent)
{
    const ThemeRoles roles = ThemeHelper::roles();
    IconButtonV2::Options o;
    o.title = u"Cancel"_s;
    auto *button = panelButton(roles.raised, roles.text, o);
    button->setParent(parent);
    button->setObjectName(u"panelCancel"_s);
    QObject::connect(button, &IconButtonV2::tapped, button, [button] { closePanel(button); });
    return button;
}

IconButtonV2 *payment_buttons::quickSaleButton(PosV2Controller &controller, bool bank,
                                               bool iconOnly, QWidget *parent)
{
    QPointer<PosV2Controller> owner(&controller);
    const QString mode = bank ? u"Bank Sale"_s : u"Cash Sale"_s;
    const ThemeRoles roles = ThemeHelper::roles();
    IconButtonV2::Options o;
    if (iconOnly)
        o.icon = bank ? u":/assets/icons/bank.svg"_s : u":/assets/icons/cash.svg"_s;
    else
        o.title = mode;
    o.onTap2 = [owner, mode] { quickSale(owner, mode, false); };
    auto *button = panelButton(roles.success, roles.onPrimary, o);
    button->setParent(parent);
    button->setObjectName(bank ? u"bankSale"_s : u"cashSale"_s);
    // An icon alone does not say which of the two takes the whole total; the name does, for a
    // hovering cashier and for a screen reader.
    if (iconOnly) {
        button->setToolTip(mode);
        button->setAccessibleName(mode);
    }
    QObject::connect(button, &IconButtonV2::tapped, button,
                     [owner, mode] { quickSale(owner, mode, true); });
    return button;
}

IconButtonV2 *payment_buttons::draftButton(PosV2Controller &controller, bool iconOnly,
                                           QWidget *parent)
{
    QPointer<PosV2Controller> owner(&controller);
    const ThemeRoles roles = ThemeHelper::roles();
    IconButtonV2::Options o;
    if (iconOnly)
        o.icon = u":/assets/icons/receipt_long.svg"_s;
    else
        o.title = u"Draft"_s;
    auto *button = panelButton(roles.text, roles.surface, o);
    button->setParent(parent);
    button->setObjectName(u"draft"_s);
    if (iconOnly) {
        button->setToolTip(u"Draft"_s);
        button->setAccessibleName(u"Draft"_s);
    }
    QObject::connect(button, &IconButtonV2::tapped, button, [owner] {
        if (owner)
            startTask(owner->draftHandler());
    });
    return button;
}

void payment_buttons::bindCustomerPicker(CustomerDropDownSearch &picker,
                                         PosV2Controller &controller)
{
    followTextField(picker, controller.contact.customerNameController);
    picker.onSelected(
        [owner = QPointer<PosV2Controller>(&controller)](const AccountModel &account) {
            if (owner)
                owner->handleCustomerSelecion(account);
        });
}

void payment_buttons::bindStaffPicker(UserDropDownSearch &picker, PosV2Controller &controller)
{
    followTextField(picker, controller.staffNameController);
    picker.onSelected([owner = QPointer<PosV2Controller>(&controller)](const UserModel &user) {
        if (!owner)
            return;
        owner->staffNameController.setValue(user.name.value_or(QString()));
        owner->selectedStaff.set(user);
    });
}
