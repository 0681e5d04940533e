#include "app/modules/vouchers/widgets/voucher_card_mobile.h"

#include "app/core/container.h"
#include "app/helpers/location_helper.h"
#include "app/helpers/voucher_helper.h"
#include "app/modules/vouchers/controllers/voucher_list_controller.h"
#include "app/session/session_state.h"
#include "app/theme/theme_helper.h"
#include "app/utils/formatting.h"
#include "app/utils/start_task.h"
#include "app/widgets/buttons/rounded_icon_button.h"
#include "app/widgets/custom_text.h"
#include "app/widgets/detail_page.h"
#include "app/widgets/layout_builder.h"
#include "app/widgets/option_menu.h"
#include "app/widgets/panel_parts.h"
#include "app/widgets/svg_picture.h"

#include <QPointer>

using namespace Qt::StringLiterals;

namespace {

// The registered list of the voucher's own type at the moment it is needed; none while its
// list is not open.
VoucherListController *listOf(const VoucherModel &voucher)
{
    const QString type = voucher.type.value_or(QString());
    if (type == u"payment")
        return Container::find<PaymentsController>();
    if (type == u"receipt")
        return Container::find<ReceiptsController>();
    return Container::find<JournalController>();
}

QWidget *stripButton(const QString &name, const QString &icon, std::function<void()> onTap)
{
    const ThemeRoles roles = ThemeHelper::roles();
    auto *control = new RoundedIconButton({.icon = optionIconAsset(icon),
                                           .iconColor = roles.onPrimary,
                                           .bgColor = roles.primary,
                                           .splashColor = roles.primaryTint40,
                                           .onTap = std::move(onTap),
                                           .iconSize = name == u"More" ? 22 : 18,
                                           .padding = 6});
    control->setObjectName(name);
    control->setAccessibleName(name);
    control->setToolTip(name);
    return control;
}

} // namespace

VoucherCardMobile::VoucherCardMobile(VoucherModel voucher, QWidget *parent)
    : QWidget(parent)
    , m_voucher(std::move(voucher))
{
    const ThemeRoles roles = ThemeHelper::roles();
    const QString day =
        m_voucher.date && m_voucher.date->isValid()
            ? formatting::date(m_voucher.date->dateTime().toLocalTime(), u"dd-MM-yyyy")
            : QString();
    auto *date = new CustomText(day, CustomText::style(12, 400, Qt::AlignRight, 1));
    date->setObjectName(u"voucherDate"_s);
    auto *number = new CustomText(u"Voucher No: "_s + m_voucher.voucherNo.value_or(QString()),
                                  CustomText::style(17, 500, Qt::AlignLeft, 1));
    number->setObjectName(u"voucherNo"_s);

    const QStringList texts = badgeTexts(m_voucher);
    QHBoxLayout *badges = ui::row({}, 8);
    const BadgeLook place = ThemeHelper::badge(DocumentBadge::location);
    for (qsizetype i = 0; i < texts.size(); ++i) {
        const bool isLocation = i == texts.size() - 1;
        const bool isType = i == 0;
        const QColor tone = isType ? roles.primary : (isLocation ? place.text : roles.text);
        badges->addWidget(DetailPage::badge(
            texts[i], tone, false, QSize(90, 30),
            isType ? u"typeBadge"_s : (isLocation ? u"locationBadge"_s : u"modeBadge"_s)));
    }
    badges->addStretch(1);

    CustomText::Style payLook = CustomText::style(13, 500, Qt::AlignLeft, 1);
    payLook.color = roles.settled;
    auto *money = new SvgPicture(u":/assets/icons/payments.svg"_s, QSize(16, 16));
    money->setTint([] { return ThemeHelper::roles().settled; });
    auto *amount = new CustomText(amountText(m_voucher), payLook);
    amount->setObjectName(u"voucherAmount"_s);
    auto *paid = new CustomText(u"Paid"_s, payLook);
    paid->setObjectName(u"voucherPaid"_s);
    auto *mark = new SvgPicture(u":/assets/icons/verified.svg"_s, QSize(16, 16));
    mark->setTint([] { return ThemeHelper::roles().settled; });

    QVBoxLayout *column =
        ui::column({date, number, ui::gap(6), badges, ui::gap(6),
                    ui::row({money, amount, ui::gap(5), paid, mark, ui::stretch()}, 4)},
                   0);
    if (m_voucher.description) {
        auto *note = new CustomText(u"Note : "_s + *m_voucher.description,
                                    CustomText::style(13, 400, Qt::AlignLeft, 1));
        note->setObjectName(u"voucherNote"_s);
        column->addSpacing(6);
        column->addWidget(note);
    }
    QWidget *strip = ui::widget(ui::row(
        {ui::stretch(), stripButton(u"View"_s, u"visibility"_s, [this] { view(); }), ui::stretch(),
         stripButton(u"Print"_s, u":/assets/svg/printer.svg"_s, [this] { print(); }), ui::stretch(),
         stripButton(u"Edit"_s, u"edit"_s, [this] { edit(); }), ui::stretch(),
         stripButton(u"Delete"_s, u"delete"_s, [this] { remove(); }), ui::stretch(),
         stripButton(u"More"_s, u"more"_s, [this] { openSheet(); }), ui::stretch()},
        0));
    strip->setObjectName(u"cardActions"_s);
    column->addSpacing(6);
    column->addWidget(strip);
    QWidget *box = ui::bordered(ui::widget(column, QMargins(12, 8, 12, 8)));
    box->setObjectName(u"voucherCard"_s);
    ui::setLayout(this, ui::column({box}, 0), {4, 4, 4, 4});
}

QString VoucherCardMobile::amountText(const VoucherModel &voucher)
{
    const SessionState *session = SessionState::instance();
    const QString symbol = session ? session->currency().symbol.value_or(QString()) : QString();
    return u' ' + symbol + formatting::twoDecimals(voucher.finalTotal.value_or(0));
}

QStringList VoucherCardMobile::badgeTexts(const VoucherModel &voucher)
{
    QStringList texts{voucher.type.value_or(QString()).toUpper()};
    const QString mode = getVoucherMode(voucher);
    if (mode != u"N/A")
        texts.append(mode);
    const std::optional<LocationModel> location =
        getLocationFromId(voucher.location.value_or(QString()));
    texts.append(location ? location->name.value_or(QString()) : QString());
    return texts;
}

void VoucherCardMobile::view() const
{
    VoucherListController::openDetails(m_voucher);
}

void VoucherCardMobile::print()
{
    printPaymentVoucherHandler(m_voucher, this);
}

void VoucherCardMobile::edit() const
{
    const QString type = m_voucher.type.value_or(QString());
    vouchers::openEntry(VoucherListKind::ofType(type), m_voucher, [voucher = m_voucher] {
        if (VoucherListController *list = listOf(voucher))
            list->getVouchers();
    });
}

void VoucherCardMobile::remove() const
{
    if (VoucherListController *list = listOf(m_voucher))
        startTask(list->deleteHandler(m_voucher));
}

void VoucherCardMobile::openSheet()
{
    const QPointer<VoucherCardMobile> self(this);
    const VoucherModel voucher = m_voucher;
    openOptionSheet(this, {{u"View"_s, u"visibility"_s,
                            [voucher] { VoucherListController::openDetails(voucher); }},
                           {u"Edit"_s, u"edit"_s,
                            [self] {
                                if (self)
                                    self->edit();
                            }},
                           {u"Print"_s, u"print"_s,
                            [self] {
                                if (self)
                                    self->print();
                            }},
                           {u"Delete"_s, u"delete"_s, [self] {
                                if (self)
                                    self->remove();
                            }}});
}
