#include "app/modules/draft_sales/widgets/draft_cards.h"

#include "app/modules/draft_sales/controllers/draft_sales_controller.h"
#include "app/modules/draft_sales/draft_sales_constants.h"
#include "app/modules/sales/widgets/sale_actions.h"
#include "app/modules/sales/widgets/sale_card_parts.h"
#include "app/utils/start_task.h"
#include "app/widgets/layout_builder.h"
#include "app/widgets/option_menu.h"

#include <QPointer>

using namespace Qt::StringLiterals;

namespace {

std::function<void()> removing(DraftSalesController *controller, const SaleModel &draft)
{
    return [controller = QPointer(controller), draft] {
        if (controller)
            startTask(controller->deleteSaleHandler(draft));
    };
}

QString numberOf(const SaleModel &draft)
{
    const QString number = draft.invoiceNo.value_or(QString());
    return number.isEmpty() ? draft_sales::noNumber.toString() : number;
}

// The large card's menu and the small card's sheet: the same actions, worded and ordered each
// its own way. A draft's PDF goes to the desktop's share in both.
QList<MenuOption> menuOf(const SaleModel &draft, DraftSalesController *controller, QWidget *context,
                         bool small)
{
    QPointer<QWidget> window(context);
    const auto dialog = [draft, window] { sale_actions::printDialog(draft, window); };
    const auto share = [draft] { sale_actions::sharePdf(draft); };
    const auto carryOn = [draft] { sale_actions::continueDraft(draft); };
    const auto preview = [draft] { sale_actions::preview(draft); };
    if (small) {
        return {{u"Edit"_s, u"edit"_s, carryOn},
                {u"Print Invoice"_s, u"print"_s, dialog},
                {u"Delete"_s, u"delete"_s, removing(controller, draft)},
                {u"Preview PDF"_s, u"pdf"_s, preview},
                {u"Download PDF"_s, u"download"_s, share}};
    }
    return {{u"Print"_s, u"print"_s, dialog},
            {u"Save PDF"_s, u"download"_s, share},
            {u"Edit"_s, u"edit"_s, carryOn},
            {u"Delete"_s, u"delete"_s, removing(controller, draft)},
            {u"Preview PDF"_s, u"pdf"_s, preview}};
}

} // namespace

DraftCard::DraftCard(SaleModel sale, DraftSalesController *controller, bool small, QWidget *parent)
    : QWidget(parent)
    , m_sale(std::move(sale))
    , m_controller(controller)
    , m_small(small)
{
    QPointer<QWidget> window(this);
    const SaleModel &d = m_sale;
    const QList<sale_cards::StripButton> buttons{
        {.name = u"View"_s, .icon = u"visibility"_s, .onTap = {}, .dimmed = true},
        {u"Print"_s, u":/assets/svg/printer.svg"_s, [d] { sale_actions::printNow(d); },
         [d, window] { sale_actions::printDialog(d, window); }},
        {u"Edit"_s, u"edit"_s, [d] { sale_actions::continueDraft(d); }},
        {u"Delete"_s, u"delete"_s, removing(controller, d)},
        {u"More"_s, u"more"_s, [this] { openMenu(); }}};
    QWidget *strip = sale_cards::actionStrip(buttons, !small);
    m_more = strip->findChild<QWidget *>(u"More"_s);
    QLayout *information = sale_cards::information(m_sale, small, numberOf(m_sale), false);
    ui::setLayout(this, ui::column({sale_cards::card(information, strip, small)}, 0));
}

QStringList DraftCard::menuTitles(bool small)
{
    QStringList titles;
    for (const MenuOption &option : menuOf({}, nullptr, nullptr, small))
        titles.append(option.title);
    return titles;
}

void DraftCard::openMenu()
{
    const QList<MenuOption> options = menuOf(m_sale, m_controller, this, m_small);
    if (m_small)
        openOptionSheet(this, options);
    else
        openOptionMenu(m_more ? m_more : this, options);
}
