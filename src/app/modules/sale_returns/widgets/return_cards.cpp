#include "app/modules/sale_returns/widgets/return_cards.h"

#include "app/modules/sale_returns/controllers/sale_returns_controller.h"
#include "app/modules/sales/widgets/sale_actions.h"
#include "app/modules/sales/widgets/sale_card_parts.h"
#include "app/utils/start_task.h"
#include "app/widgets/layout_builder.h"
#include "app/widgets/option_menu.h"

#include <QPointer>

using namespace Qt::StringLiterals;

namespace {

std::function<void()> removing(SaleReturnsController *controller, const SaleModel &sale)
{
    return [controller = QPointer(controller), sale] {
        if (controller)
            startTask(controller->deleteSaleHandler(sale));
    };
}

QList<MenuOption> menuOf(const SaleModel &sale, SaleReturnsController *controller, QWidget *context)
{
    QPointer<QWidget> window(context);
    return {{u"View"_s, u"visibility"_s, [sale] { sale_actions::view(sale); }},
            {u"Print Invoice"_s, u"print"_s,
             [sale, window] { sale_actions::printDialog(sale, window); }},
            {u"Edit"_s, u"edit"_s, [sale] { startTask(sale_actions::editReturn(sale)); }},
            {u"Delete"_s, u"delete"_s, removing(controller, sale)},
            {u"Share PDF"_s, u"share"_s, [sale] { sale_actions::sharePdf(sale); }},
            {u"Download PDF"_s, u"download"_s, [sale] { sale_actions::sharePdf(sale, true); }}};
}

} // namespace

ReturnCard::ReturnCard(SaleModel sale, SaleReturnsController *controller, bool small,
                       QWidget *parent)
    : QWidget(parent)
    , m_sale(std::move(sale))
    , m_controller(controller)
    , m_small(small)
{
    QPointer<QWidget> window(this);
    const SaleModel &s = m_sale;
    const QList<sale_cards::StripButton> buttons{
        {u"View"_s, u"visibility"_s, [s] { sale_actions::view(s); }},
        {u"Print"_s, u":/assets/svg/printer.svg"_s, [s] { sale_actions::printNow(s); },
         [s, window] { sale_actions::printDialog(s, window); }},
        {u"Edit"_s, u"edit"_s, [s] { startTask(sale_actions::editReturn(s)); }},
        {u"Delete"_s, u"delete"_s, removing(controller, s)},
        {u"More"_s, u"more"_s, [this] { openMenu(); }}};
    QWidget *strip = sale_cards::actionStrip(buttons, !small);
    m_more = strip->findChild<QWidget *>(u"More"_s);
    QLayout *information =
        sale_cards::information(m_sale, small, m_sale.invoiceNo.value_or(QString()), false);
    ui::setLayout(this, ui::column({sale_cards::card(information, strip, small)}, 0));
}

QStringList ReturnCard::menuTitles()
{
    QStringList titles;
    for (const MenuOption &option : menuOf({}, nullptr, nullptr))
        titles.append(option.title);
    return titles;
}

void ReturnCard::openMenu()
{
    const QList<MenuOption> options = menuOf(m_sale, m_controller, this);
    if (m_small)
        openOptionSheet(this, options);
    else
        openOptionMenu(m_more ? m_more : this, options);
}
