#include "app/modules/sales/widgets/sale_cards.h"

#include "app/modules/sales/controllers/sales_controller.h"
#include "app/modules/sales/widgets/sale_actions.h"
#include "app/modules/sales/widgets/sale_card_parts.h"
#include "app/utils/start_task.h"
#include "app/widgets/custom_text.h"
#include "app/widgets/layout_builder.h"
#include "app/widgets/option_menu.h"
#include "app/widgets/panel_parts.h"

#include <QPointer>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

void remove(SalesController *controller, const SaleModel &sale)
{
    if (controller)
        startTask(controller->deleteSaleHandler(sale));
}

// What every sale's menu offers, in the large card's order; the small card's sheet words and
// orders them its own way.
struct SaleMenu
{
    QList<MenuOption> large;
    QList<MenuOption> small;
};

SaleMenu menuOf(const SaleModel &sale, SalesController *controller, QWidget *context)
{
    QPointer<QWidget> window(context);
    const auto view = [sale] { sale_actions::view(sale); };
    const auto editPos = [sale] { startTask(sale_actions::edit(sale, false)); };
    const auto dialog = [sale, window] { sale_actions::printDialog(sale, window); };
    const auto giveBack = [sale] { sale_actions::saleReturn(sale); };
    const auto del = [controller = QPointer(controller), sale] { remove(controller, sale); };
    const auto preview = [sale] { sale_actions::preview(sale); };
    const auto whatsApp = [sale] { sale_actions::whatsApp(sale); };
    const auto save = [sale] { sale_actions::sharePdf(sale, true); };
    const auto share = [sale] { sale_actions::sharePdf(sale); };
    QList<MenuOption> large = sale_actions::saleMenu(sale, del, context);
    large.append({u"Save PDF"_s, u"download"_s, save});
    return {large,
            {{u"View"_s, u"visibility"_s, view},
             {u"Edit"_s, u"edit"_s, editPos},
             {u"Print Invoice"_s, u"print"_s, dialog},
             {u"Sale Return"_s, u"receipt_long"_s, giveBack},
             {u"Delete"_s, u"delete"_s, del},
             {u"Share Invoice"_s, u"share"_s, share},
             {u"Preview Invoice"_s, u"pdf"_s, preview},
             {u"Save PDF to Downloads"_s, u"download"_s, save},
             {u"Send Whatsapp Notification"_s, u"whatsapp_icon"_s, whatsApp}}};
}

QStringList titlesOf(const QList<MenuOption> &options)
{
    QStringList titles;
    for (const MenuOption &option : options)
        titles.append(option.title);
    return titles;
}

// The strip both cards share: view, print (a long press: the dialog), edit (a long press: the
// classic POS), delete, and more. The buttons share the card's copy of the sale: the one shown
// when they are tapped, whichever record the card was last filled with.
QList<sale_cards::StripButton> stripOf(std::shared_ptr<const SaleModel> sale,
                                       SalesController *controller, QWidget *context,
                                       std::function<void()> more)
{
    QPointer<QWidget> window(context);
    return {{u"View"_s, u"visibility"_s, [sale] { sale_actions::view(*sale); }},
            {u"Print"_s, u":/assets/svg/printer.svg"_s, [sale] { sale_actions::printNow(*sale); },
             [sale, window] { sale_actions::printDialog(*sale, window); }},
            {u"Edit"_s, u"edit"_s, [sale] { startTask(sale_actions::edit(*sale, false)); },
             [sale] { startTask(sale_actions::edit(*sale, true)); }},
            {u"Delete"_s, u"delete"_s,
             [controller = QPointer(controller), sale] { remove(controller, *sale); }},
            {u"More"_s, u"more"_s, std::move(more)}};
}

} // namespace

SaleCardLarge::SaleCardLarge(SaleModel sale, SalesController *controller, QWidget *parent)
    : QWidget(parent)
    , m_sale(std::make_shared<SaleModel>(std::move(sale)))
    , m_controller(controller)
{
    const SaleModel &shown = *m_sale;
    auto *number = new CustomText(u' ' + shown.invoiceNo.value_or(QString()),
                                  CustomText::style(15, 500, Qt::AlignLeft, 1));
    number->setObjectName(u"invoiceNo"_s);
    auto *day =
        new CustomText(sale_cards::dayText(shown), CustomText::style(12, 400, Qt::AlignRight, 1));
    day->setObjectName(u"saleDate"_s);
    auto *information = ui::column({ui::row({ui::Item(number).grow(1), day}), ui::gap(3),
                                    ui::divider(), ui::gap(5), sale_cards::customerLine(shown, 13),
                                    ui::gap(10), sale_cards::badgeRow(shown, false), ui::gap(10),
                                    sale_cards::paymentLine(shown, false), ui::stretch()},
                                   0);
    QWidget *strip =
        sale_cards::actionStrip(stripOf(m_sale, controller, this, [this] { openMenu(); }), true);
    m_more = strip->findChild<QWidget *>(u"More"_s);
    ui::setLayout(this, ui::column({sale_cards::card(information, strip, false)}, 0));
}

QStringList SaleCardLarge::menuTitles()
{
    return titlesOf(menuOf({}, nullptr, nullptr).large);
}

void SaleCardLarge::openMenu()
{
    openOptionMenu(m_more ? m_more : this, menuOf(*m_sale, m_controller, this).large);
}

bool SaleCardLarge::refill(const SaleModel &sale)
{
    auto *number = findChild<CustomText *>(u"invoiceNo"_s);
    if (!number || !sale_cards::refill(this, sale, false))
        return false;
    number->setText(u' ' + sale.invoiceNo.value_or(QString()));
    *m_sale = sale;
    return true;
}

SaleCardMobile::SaleCardMobile(SaleModel sale, SalesController *controller, QWidget *parent)
    : QWidget(parent)
    , m_sale(std::make_shared<SaleModel>(std::move(sale)))
    , m_controller(controller)
{
    QLayout *information =
        sale_cards::information(*m_sale, true, m_sale->invoiceNo.value_or(QString()));
    QWidget *strip =
        sale_cards::actionStrip(stripOf(m_sale, controller, this, [this] { openSheet(); }), false);
    ui::setLayout(this, ui::column({sale_cards::card(information, strip, true)}, 0));
}

QStringList SaleCardMobile::sheetTitles()
{
    return titlesOf(menuOf({}, nullptr, nullptr).small);
}

void SaleCardMobile::openSheet()
{
    openOptionSheet(this, menuOf(*m_sale, m_controller, this).small);
}

bool SaleCardMobile::refill(const SaleModel &sale)
{
    auto *number = findChild<CustomText *>(u"invoiceNo"_s);
    if (!number || !sale_cards::refill(this, sale, true))
        return false;
    number->setText(sale.invoiceNo.value_or(QString()));
    *m_sale = sale;
    return true;
}

bool sale_cards::refillCard(QWidget *card, const SaleModel &sale)
{
    if (auto *large = qobject_cast<SaleCardLarge *>(card))
        return large->refill(sale);
    if (auto *small = qobject_cast<SaleCardMobile *>(card))
        return small->refill(sale);
    return false;
}
