#include "app/modules/quotations/widgets/quotation_cards.h"

#include "app/modules/quotations/controllers/quotations_controller.h"
#include "app/modules/quotations/quotations_constants.h"
#include "app/modules/sales/widgets/sale_card_parts.h"
#include "app/theme/theme_helper.h"
#include "app/utils/start_task.h"
#include "app/widgets/custom_text.h"
#include "app/widgets/layout_builder.h"
#include "app/widgets/option_menu.h"
#include "app/widgets/svg_picture.h"

#include <QCoreApplication>
#include <QPointer>
#include <QVBoxLayout>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

void remove(const QPointer<QuotationsController> &controller, const QuotationModel &quotation)
{
    if (controller)
        startTask(controller->deleteQuoteHandler(quotation));
}

// The total in the settled colour: a quotation owes nothing yet, it is an offer.
QWidget *amountLine(const QuotationModel &quotation)
{
    const auto colour = [] { return ThemeHelper::roles().settled; };
    CustomText::Style style = CustomText::style(13, 500, Qt::AlignLeft, 1);
    style.color = colour();
    auto *icon = new SvgPicture(u":/assets/icons/payments.svg"_s, QSize(16, 16));
    icon->setTint(colour);
    auto *amount =
        new CustomText(u' ' + sale_cards::amountText(quotation.finalTotal.value_or(0)), style);
    amount->setObjectName(u"quoteAmount"_s);
    auto *mark = new SvgPicture(u":/assets/icons/verified.svg"_s, QSize(16, 16));
    mark->setTint(colour);
    return ui::widget(ui::row({icon, amount, mark, ui::stretch()}, 4));
}

QLayout *information(const QuotationModel &quotation, bool small)
{
    const SaleModel view = quotation_cards::cardView(quotation, small);
    auto *day =
        new CustomText(sale_cards::dayText(view), CustomText::style(12, 400, Qt::AlignRight, 1));
    day->setObjectName(u"quoteDate"_s);
    const QString label =
        small ? quotations::smallNumberLabel.toString() : quotations::numberLabel.toString();
    auto *number = new CustomText(label + quotation.voucherNo.value_or(QString()),
                                  CustomText::style(18, 500, Qt::AlignLeft, 1));
    number->setObjectName(u"quoteNo"_s);
    QVBoxLayout *column = ui::column({day, number, ui::gap(10), sale_cards::customerLine(view, 15),
                                      ui::gap(10), sale_cards::badgeRow(view, small, false)},
                                     0);
    if (!small)
        ui::addItems(column, {ui::gap(10), amountLine(quotation)});
    ui::addItems(column, {ui::stretch()});
    return column;
}

QList<MenuOption> largeMenu(const QuotationModel &quotation,
                            const QPointer<QuotationsController> &controller, QWidget *context)
{
    QPointer<QWidget> window(context);
    return {
        {u"Print"_s, u"print"_s,
         [quotation, window] { QuotationsController::printQuoteHandler(quotation, window); }},
        {u"Edit"_s, u"edit"_s, [quotation] { QuotationsController::editQuoteHandler(quotation); }},
        {u"Delete"_s, u"delete"_s, [controller, quotation] { remove(controller, quotation); }},
        {u"Save PDF"_s, u"download"_s,
         [quotation] { QuotationsController::savePdfHandler(quotation); }},
        {u"Send Whatsapp Notification"_s, u"whatsapp_icon"_s,
         [quotation] { QuotationsController::whatsAppHandler(quotation); }}};
}

// The small window has no entry screen of its own, so its card prints and deletes.
QList<MenuOption> smallSheet(const QuotationModel &quotation,
                             const QPointer<QuotationsController> &controller, QWidget *context)
{
    QPointer<QWidget> window(context);
    return {{u"View"_s, u"visibility"_s,
             [quotation, window] { QuotationsController::printQuoteHandler(quotation, window); }},
            {u"Delete"_s, u"delete"_s, [controller, quotation] { remove(controller, quotation); }}};
}

QStringList titlesOf(const QList<MenuOption> &options)
{
    QStringList titles;
    for (const MenuOption &option : options)
        titles.append(option.title);
    return titles;
}

} // namespace

SaleModel quotation_cards::cardView(const QuotationModel &quotation, bool withReturn)
{
    SaleModel view;
    view.customer = quotation.customer;
    view.saleDate = quotation.date;
    view.gstType = quotation.gstType;
    view.isForOrder = quotation.isForOrder;
    view.isForRepair = quotation.isForRepair;
    view.isForProject = quotation.isForProject;
    view.location = quotation.location;
    if (withReturn)
        view.saleReturnTotal = quotation.saleReturnTotal;
    return view;
}

QuotationCardLarge::QuotationCardLarge(QuotationModel quotation, QuotationsController *controller,
                                       QWidget *parent)
    : QWidget(parent)
    , m_quotation(std::move(quotation))
    , m_controller(controller)
{
    auto shared = std::make_shared<const QuotationModel>(m_quotation);
    QPointer<QuotationsController> owner(controller);
    QPointer<QWidget> window(this);
    const QList<sale_cards::StripButton> buttons{
        {u"View"_s, u"visibility"_s, {}, {}, true},
        {u"Print"_s, u":/assets/svg/printer.svg"_s,
         [shared, window] { QuotationsController::printQuoteHandler(*shared, window); }},
        {u"Edit"_s, u"edit"_s, [shared] { QuotationsController::editQuoteHandler(*shared); }},
        {u"Delete"_s, u"delete"_s, [owner, shared] { remove(owner, *shared); }},
        {u"More"_s, u"more"_s, [this] { openMenu(); }}};
    QWidget *strip = sale_cards::actionStrip(buttons, true);
    m_more = strip->findChild<QWidget *>(u"More"_s);
    ui::setLayout(this,
                  ui::column({sale_cards::card(information(m_quotation, false), strip, false)}, 0));
}

QStringList QuotationCardLarge::menuTitles()
{
    return titlesOf(largeMenu({}, nullptr, nullptr));
}

void QuotationCardLarge::openMenu()
{
    openOptionMenu(m_more ? m_more : this, largeMenu(m_quotation, m_controller, this));
}

QuotationCardMobile::QuotationCardMobile(QuotationModel quotation, QuotationsController *controller,
                                         QWidget *parent)
    : QWidget(parent)
    , m_quotation(std::move(quotation))
    , m_controller(controller)
{
    auto shared = std::make_shared<const QuotationModel>(m_quotation);
    QPointer<QuotationsController> owner(controller);
    QPointer<QWidget> window(this);
    const QList<sale_cards::StripButton> buttons{
        {u"View"_s, u"visibility"_s,
         [shared, window] { QuotationsController::printQuoteHandler(*shared, window); }},
        {u"Delete"_s, u"delete"_s, [owner, shared] { remove(owner, *shared); }},
        {u"More"_s, u"more"_s, [this] { openSheet(); }}};
    ui::setLayout(this,
                  ui::column({sale_cards::card(information(m_quotation, true),
                                               sale_cards::actionStrip(buttons, false), true)},
                             0));
}

QStringList QuotationCardMobile::sheetTitles()
{
    return titlesOf(smallSheet({}, nullptr, nullptr));
}

void QuotationCardMobile::openSheet()
{
    openOptionSheet(this, smallSheet(m_quotation, m_controller, this));
}
