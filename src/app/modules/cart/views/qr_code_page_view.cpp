#include "app/modules/cart/views/qr_code_page_view.h"

#include "app/core/container.h"
#include "app/helpers/template_values/invoice_values.h"
#include "app/modules/cart/controllers/cart_controller.h"
#include "app/session/session_state.h"
#include "app/theme/theme_data.h"
#include "app/theme/theme_helper.h"
#include "app/utils/formatting.h"
#include "app/widgets/buttons/icon_button_v2.h"
#include "app/widgets/custom_text.h"
#include "app/widgets/layout_builder.h"
#include "app/widgets/panel_parts.h"
#include "app/widgets/qr_code_box.h"

#include <QDesktopServices>
#include <QFrame>
#include <QScrollArea>
#include <QUrl>

using namespace Qt::StringLiterals;

namespace {

CustomText *detailRow(QBoxLayout *rows, const QString &label, const QString &name)
{
    auto *value = new CustomText(QString(), CustomText::style(14, 600, Qt::AlignRight, 1));
    value->setObjectName(name);
    ui::addItems(
        rows,
        {ui::row({ui::Item(new CustomText(label, CustomText::style(14, 400))).grow(1), value})});
    return value;
}

} // namespace

QrCodePageView::QrCodePageView(QWidget *parent)
    : ScreenBase(u"Payment"_s, parent)
{
    setObjectName(u"qrCodePageView"_s);
    auto *c = Container::find<CartController>();
    const SessionState *session = SessionState::instance();
    const AccountModel customer = c ? c->selectedCustomer() : AccountModel{};
    const double total = c ? c->grandTotal() : 0;
    const int places = c ? c->decimalPlaces : 2;
    const QString upiId =
        session ? session->businessSettings().generalSettings.upiId.value_or(QString()) : QString();
    const QString payee = session ? session->business().name.value_or(QString()) : QString();
    if (!upiId.trimmed().isEmpty())
        m_link = upiPaymentLink(upiId.trimmed(), payee, total, std::nullopt);

    auto *heading = new CustomText(u"Scan QR Code"_s, CustomText::style(20, 700, Qt::AlignCenter));
    m_code = new QrCodeBox(200);
    m_code->setObjectName(u"paymentQr"_s);
    m_code->setText(m_link);
    CustomText::Style noteLook = CustomText::style(13, 500, Qt::AlignCenter);
    noteLook.color = m_link.isEmpty() ? ThemeHelper::roles().danger : ThemeHelper::roles().muted;
    m_note = new CustomText(m_link.isEmpty() ? u"Please add upi id in settings"_s
                                             : u"Scan with any UPI app to pay"_s,
                            noteLook);
    m_note->setObjectName(u"paymentNote"_s);
    m_code->setVisible(!m_link.isEmpty());

    auto *rows = ui::column({new CustomText(u"Customer Details"_s, CustomText::style(15, 600))},
                            ui::space::tight);
    m_name = detailRow(rows, u"Name :"_s, u"paymentName"_s);
    m_phone = detailRow(rows, u"Phone No :"_s, u"paymentPhone"_s);
    m_amount = detailRow(rows, u"Amount :"_s, u"paymentAmount"_s);
    m_name->setText(customer.name.value_or(QString()));
    m_phone->setText(customer.phone ? QString::number(*customer.phone) : QString());
    m_amount->setText(formatting::amount(total, places));

    IconButtonV2::Options pay;
    pay.title = u"Pay With UPI"_s;
    pay.titleWeight = 600;
    pay.titleColor = ThemeHelper::roles().onPrimary;
    pay.bgColor = ThemeHelper::roles().primary;
    pay.showBorder = false;
    pay.radius = 10;
    pay.verticalPadding = 10;
    // On a device with a UPI app the link opens it; elsewhere the system says it has none.
    pay.onTap = [link = m_link] {
        if (!link.isEmpty())
            QDesktopServices::openUrl(QUrl(link));
    };
    m_pay = new IconButtonV2(pay);
    m_pay->setObjectName(u"payWithUpi"_s);
    m_pay->setEnabled(!m_link.isEmpty());
    m_pay->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);

    auto *card = new QFrame;
    card->setObjectName(u"paymentCard"_s);
    setSurface(card, 1, 12);
    card->setFixedWidth(420);
    ui::setLayout(card,
                  ui::column({heading, ui::aligned(m_code, Qt::AlignHCenter), m_note, ui::divider(),
                              ui::tintedBox(rows), m_pay},
                             ui::space::normal),
                  QMargins(24, 24, 24, 24));
    QWidget *page = ui::roundedFill([] { return ThemeHelper::roles().primary; }, 0);
    ui::setLayout(page, ui::column({ui::aligned(card, Qt::AlignHCenter), ui::stretch()}),
                  QMargins(16, 24, 16, 24));
    setBody(ui::scrolling(page));
}
