#include "app/modules/purchases/views/purchase_list_views.h"

#include "app/modules/purchases/controllers/purchase_list_controller.h"
#include "app/modules/purchases/widgets/purchase_actions.h"
#include "app/modules/purchases/widgets/purchase_card.h"
#include "app/modules/purchases/widgets/purchase_menus.h"
#include "app/routes/page_stack.h"
#include "app/routes/route_names.h"
#include "app/utils/formatting.h"
#include "app/widgets/card_list.h"
#include "app/widgets/custom_text.h"
#include "app/widgets/customer_dropdown_search.h"
#include "app/widgets/layout_builder.h"
#include "app/widgets/option_menu.h"
#include "app/widgets/panel_parts.h"
#include "app/widgets/picker/picker_field.h"
#include "app/widgets/screen_layouts.h"

#include <QCursor>
#include <QGridLayout>
#include <QMenu>

using namespace Qt::StringLiterals;

namespace {

void bindSupplier(PurchaseListController *c)
{
    bindPicker<CustomerDropDownSearch>(c->supplierController,
                                       QStringList{u"sundry-debtors"_s, u"sundry-creditors"_s});
}

// A new voucher from the list, its entry reloading the list when it closes.
void addNew(PurchaseListController *c)
{
    const QPointer guarded(c);
    const auto reload = [guarded] {
        if (guarded)
            guarded->getList();
    };
    if (c->kind().returns)
        purchase_actions::newReturn(reload, *c->kind().family);
    else
        purchase_actions::newPurchase(reload, *c->kind().family);
}

} // namespace

PurchaseListLargeView::PurchaseListLargeView(PurchaseListController *controller, QWidget *parent)
    : ScreenBase(controller->kind().title, parent)
    , m_controller(controller)
    , m_table(new RecordGrid<PurchaseModel>(controller->columns(), this))
{
    PurchaseListController *c = m_controller;
    const QPointer guarded(c);
    bindSupplier(c);
    m_table->setConditionTitles(PurchaseListController::conditionTitles());
    m_table->setFilterRowVisible(true);
    // A tap on a row opens its voucher.
    m_table->setMode(RecordTableModel::Mode::select);
    addAction(u"Refresh"_s, u"refresh"_s, [guarded] {
        if (guarded)
            guarded->getList();
    });
    m_list = bindList(this, m_table, &c->purchases,
                      {.filter = &c->filter, .paging = {.keepsPage = true}});
    // The workbook's "Total:" row sums the amounts a voucher is judged by.
    m_list->exportOptions.totalFields = {u"taxableValue"_s, u"taxValue"_s, u"discount"_s,
                                         u"dueAmount"_s, u"finalTotal"_s};
    addAction(c->kind().returns ? u"Add New"_s : u"New Purchase"_s, u"plus"_s, [guarded] {
        if (guarded)
            addNew(guarded);
    });
    m_table->onRecordActivated(this, [family = c->kind().family](const PurchaseModel &purchase) {
        purchase_actions::view(purchase, *family);
    });
    m_table->onAction(u"menu"_s, this,
                      [this](const PurchaseModel &purchase) { openRowMenu(purchase); });
    setDefaultFocus(m_table->view());
}

void PurchaseListLargeView::openRowMenu(const PurchaseModel &purchase)
{
    if (QMenu *menu =
            openOptionMenu(m_table->view(), purchase_menus::rowMenu(m_controller, purchase)))
        menu->move(QCursor::pos());
}

PurchaseListMobileView::PurchaseListMobileView(PurchaseListController *controller, QWidget *parent)
    : ScreenBase(controller->kind().title, parent)
    , m_controller(controller)
{
    PurchaseListController *c = m_controller;
    const QPointer guarded(c);
    bindSupplier(c);
    const auto card = [guarded](const PurchaseModel &purchase, qsizetype) -> QWidget * {
        return new PurchaseCardMobile(purchase, guarded);
    };
    m_cards = bindCards(this, &c->purchases, CardMakers<PurchaseModel>{card, card},
                        {.filter = &c->filter,
                         .refresh =
                             [guarded] {
                                 if (guarded)
                                     guarded->getList();
                             },
                         .largeColumns = 1,
                         .mediumColumns = 1});
    if (!c->kind().returns)
        addAction(u"New Purchase"_s, u"plus"_s, [guarded] {
            if (guarded)
                addNew(guarded);
        });

    QStringList labels{u"Taxable Value"_s, u"Tax Value"_s, u"Discount"_s, u"Total Amount"_s};
    if (!c->kind().returns)
        labels.append(u"Total Due"_s);
    auto *grid = new QGridLayout;
    for (int i = 0; i < labels.size(); ++i) {
        grid->addWidget(new CustomText(labels[i], CustomText::style(13, 400)), i, 0);
        auto *value = new CustomText(QString(), CustomText::style(13, 500, Qt::AlignRight));
        value->setObjectName(u"total_"_s + labels[i]);
        grid->addWidget(value, i, 1);
        m_totals.append(value);
    }
    QWidget *totals = ui::tintedBox(grid);
    totals->setObjectName(u"purchaseTotals"_s);
    setFooter(totals);
    connect(&c->purchases, &RxBase::changed, this, &PurchaseListMobileView::showTotals);
    showTotals();
}

void PurchaseListMobileView::showTotals()
{
    if (!m_controller)
        return;
    using M = PurchaseModel;
    const QList<double> values{m_controller->sumOf(&M::taxableValue),
                               m_controller->sumOf(&M::taxValue), m_controller->sumOf(&M::discount),
                               m_controller->sumOf(&M::finalTotal),
                               m_controller->sumOf(&M::dueAmount)};
    for (qsizetype i = 0; i < m_totals.size(); ++i)
        m_totals[i]->setText(formatting::twoDecimals(values.value(i)));
}

QStringList PurchaseListMobileView::totalsTexts() const
{
    QStringList texts;
    for (const CustomText *value : m_totals)
        texts.append(value->text());
    return texts;
}

QWidget *purchaseListPage(PurchaseListController *controller, const QStringList &permissions)
{
    const QPointer guarded(controller);
    return screenPage(
        {.permissions = permissions,
         .large = [guarded](QWidget *parent) { return new PurchaseListLargeView(guarded, parent); },
         .small =
             [guarded](QWidget *parent) { return new PurchaseListMobileView(guarded, parent); },
         .backArrow = false});
}
