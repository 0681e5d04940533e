#include "app/modules/purchases/widgets/purchase_card.h"

#include "app/helpers/location_helper.h"
#include "app/modules/purchases/controllers/purchase_list_controller.h"
#include "app/modules/purchases/widgets/purchase_actions.h"
#include "app/modules/purchases/widgets/purchase_menus.h"
#include "app/session/session_state.h"
#include "app/theme/theme_helper.h"
#include "app/utils/formatting.h"
#include "app/widgets/buttons/rounded_icon_button.h"
#include "app/widgets/custom_text.h"
#include "app/widgets/layout_builder.h"
#include "app/widgets/option_menu.h"
#include "app/widgets/panel_parts.h"
#include "app/widgets/svg_picture.h"

#include <QHBoxLayout>

using namespace Qt::StringLiterals;

namespace {

QString symbol()
{
    const SessionState *session = SessionState::instance();
    return session ? session->currency().symbol.value_or(QString()) : QString();
}

QString amountText(double value)
{
    return symbol() + formatting::twoDecimals(value);
}

QWidget *stripButton(const QString &name, const QString &icon, std::function<void()> onTap)
{
    const ThemeRoles roles = ThemeHelper::roles();
    auto *control = new RoundedIconButton({.icon = optionIconAsset(icon),
                                           .iconColor = roles.onPrimary,
                                           .bgColor = roles.primary,
                                           .splashColor = roles.primaryTint40,
                                           .onTap = std::move(onTap),
                                           .iconSize = 18,
                                           .padding = 6});
    control->setObjectName(name);
    control->setAccessibleName(name);
    control->setToolTip(name);
    return control;
}

} // namespace

PurchaseCardMobile::PurchaseCardMobile(PurchaseModel purchase, PurchaseListController *controller,
                                       QWidget *parent)
    : QWidget(parent)
    , m_purchase(std::move(purchase))
    , m_controller(controller)
{
    const ThemeRoles roles = ThemeHelper::roles();
    const QString day =
        m_purchase.purchaseDate && m_purchase.purchaseDate->isValid()
            ? formatting::date(m_purchase.purchaseDate->dateTime().toLocalTime(), u"dd-MM-yyyy")
            : QString();
    auto *date = new CustomText(day, CustomText::style(12, 400, Qt::AlignRight, 1));
    date->setObjectName(u"purchaseDate"_s);
    auto *number = new CustomText(u"Voucher No: "_s + m_purchase.voucherNo.value_or(QString()),
                                  CustomText::style(17, 500, Qt::AlignLeft, 1));
    number->setObjectName(u"voucherNo"_s);
    auto *person = new SvgPicture(u":/assets/icons/person.svg"_s, QSize(16, 16));
    person->setTint([] { return ThemeHelper::roles().muted; });
    // The expense purchase list reads "N/A" for a voucher of no supplier, as its grid does.
    const bool saysNone =
        m_controller && m_controller->kind().family->expense && !m_controller->kind().returns;
    auto *supplier =
        new CustomText(m_purchase.supplier ? m_purchase.supplier->name.value_or(QString())
                                           : (saysNone ? u"N/A"_s : QString()),
                       CustomText::style(14, 400, Qt::AlignLeft, 1));
    supplier->setObjectName(u"supplier"_s);

    QHBoxLayout *badges = ui::row({}, 8);
    for (const QString &text : badgeTexts(m_purchase)) {
        CustomText::Style look = CustomText::style(12, 500, Qt::AlignLeft, 1);
        look.color = roles.primary;
        auto *badge = new CustomText(text, look);
        badge->setObjectName(u"badge"_s);
        badges->addWidget(badge);
    }
    badges->addStretch(1);

    const bool paid = m_purchase.isPaid;
    CustomText::Style payLook = CustomText::style(13, 500, Qt::AlignLeft, 1);
    payLook.color = paid ? roles.settled : roles.danger;
    auto *amount = new CustomText(paymentText(m_purchase), payLook);
    amount->setObjectName(u"paymentAmount"_s);
    auto *state = new CustomText(paid ? u"Paid"_s : u"Due"_s, payLook);
    state->setObjectName(u"paymentState"_s);
    SvgPicture *mark = paid ? new SvgPicture(u":/assets/icons/verified.svg"_s, QSize(16, 16))
                            : new SvgPicture(u":/assets/svg/error.svg"_s, QSize(16, 16));
    if (paid)
        mark->setTint([] { return ThemeHelper::roles().settled; });

    const PurchaseModel record = m_purchase;
    const QPointer<PurchaseListController> guarded = m_controller;
    QWidget *strip = ui::widget(ui::row(
        {ui::stretch(),
         stripButton(u"View"_s, u"visibility"_s,
                     [record, family = m_controller ? m_controller->kind().family
                                                    : &PurchaseFamily::stock()] {
                         purchase_actions::view(record, *family);
                     }),
         ui::stretch(),
         stripButton(u"Print"_s, u":/assets/svg/printer.svg"_s,
                     [record] { purchase_actions::printShare(record); }),
         ui::stretch(),
         stripButton(u"Edit"_s, u"edit"_s,
                     [guarded, record] {
                         if (guarded)
                             guarded->editHandler(record);
                     }),
         ui::stretch(), stripButton(u"More"_s, u"more"_s, [this] { openSheet(); }), ui::stretch()},
        0));
    strip->setObjectName(u"cardActions"_s);

    auto *information = ui::column(
        {date, number, ui::gap(6), ui::row({person, ui::Item(supplier).grow(1)}, 4), ui::gap(6),
         badges, ui::gap(6), ui::row({amount, ui::gap(5), state, mark, ui::stretch()}, 4),
         ui::gap(6), strip},
        0);
    QWidget *box = ui::bordered(ui::widget(information, QMargins(12, 8, 12, 8)));
    box->setObjectName(u"purchaseCard"_s);
    ui::setLayout(this, ui::column({box}, 0), {4, 4, 4, 4});
}

QString PurchaseCardMobile::paymentText(const PurchaseModel &purchase)
{
    const double total = purchase.finalTotal.value_or(0);
    if (purchase.isPaid)
        return u' ' + amountText(total);
    return u' ' + amountText(purchase.dueAmount.value_or(0)) + u" of  "_s + amountText(total);
}

QStringList PurchaseCardMobile::badgeTexts(const PurchaseModel &purchase)
{
    QStringList texts;
    if (!purchase.gstType.value_or(QString()).isEmpty())
        texts.append(purchase.gstType->toUpper());
    if (purchase.purchaseReturnTotal.value_or(0) > 0)
        texts.append(u"RETURN"_s);
    const std::optional<LocationModel> location =
        getLocationFromId(purchase.location.value_or(QString()));
    texts.append(location ? location->name.value_or(QString()) : QString());
    return texts;
}

void PurchaseCardMobile::openSheet()
{
    if (m_controller)
        openOptionSheet(this, purchase_menus::cardSheet(m_controller, m_purchase));
}
