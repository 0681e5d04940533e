#include "app/modules/vouchers/views/voucher_list_views.h"

#include "app/helpers/voucher_helper.h"
#include "app/modules/vouchers/controllers/voucher_list_controller.h"
#include "app/modules/vouchers/widgets/voucher_card_mobile.h"
#include "app/utils/start_task.h"
#include "app/widgets/alert_helper.h"
#include "app/widgets/busy_overlay.h"
#include "app/widgets/buttons/appbar_button.h"
#include "app/widgets/buttons/icon_button_v2.h"
#include "app/widgets/card_list.h"
#include "app/widgets/custom_dialogue.h"
#include "app/widgets/custom_text.h"
#include "app/widgets/customer_dropdown_search.h"
#include "app/widgets/forms/side_dialogue_wrapper.h"
#include "app/widgets/layout_builder.h"
#include "app/widgets/panel_parts.h"
#include "app/widgets/picker/picker_field.h"
#include "app/widgets/screen_layouts.h"

#include <QCheckBox>

using namespace Qt::StringLiterals;

namespace {

void bindAccount(VoucherListController *c)
{
    bindPicker<CustomerDropDownSearch>(c->accountController, QStringList{});
}

} // namespace

VoucherListLargeView::VoucherListLargeView(VoucherListController *controller, QWidget *parent)
    : ScreenBase(controller->kind().title, parent)
    , m_controller(controller)
    , m_table(new RecordGrid<VoucherModel>(controller->columns(), this))
{
    VoucherListController *c = controller;
    const QPointer<VoucherListController> guarded(c);
    setObjectName(u"voucherListLarge"_s);
    setTitleAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    bindAccount(c);
    m_table->setObjectName(u"voucherGrid"_s);
    m_table->setFilterRowVisible(true);
    // A tap on a row opens its voucher.
    m_table->setMode(RecordTableModel::Mode::select);
    addAction(u"Refresh"_s, u"refresh"_s, [guarded] {
        if (guarded)
            guarded->getVouchers();
    });
    m_list = bindList(this, m_table, &c->vouchers,
                      {.filter = &c->filter, .paging = {.keepsPage = true}});
    // The workbook's "Total:" row sums the amounts.
    m_list->exportOptions.totalFields = {u"finalTotal"_s};

    m_select = new QCheckBox;
    m_select->setObjectName(u"selectMode"_s);
    m_select->setAccessibleName(u"Select vouchers"_s);
    m_select->setChecked(c->isSelectMode());
    connect(m_select, &QCheckBox::toggled, this, [guarded](bool on) {
        if (guarded)
            guarded->isSelectMode = on;
    });
    connect(&c->isSelectMode, &RxBase::changed, m_select, [this, guarded] {
        if (guarded)
            m_select->setChecked(guarded->isSelectMode());
    });
    m_batch = new AppBarButton(
        u"Batch Update"_s, u"done"_s, [this] { openBatchPanel(); },
        [guarded] {
            if (guarded)
                guarded->bulkSelectAll();
        });
    m_batch->setObjectName(u"batchUpdate"_s);
    QWidget *box = ui::bordered(
        ui::widget(ui::row({m_select, m_batch}, ui::space::tight), QMargins(6, 0, 2, 0)));
    box->setObjectName(u"batchBox"_s);
    addTrailing(box);
    addAction(c->kind().addTitle, u"plus"_s, [guarded] {
        if (guarded)
            guarded->addHandler();
    });

    m_table->bindChecks(
        u"sn"_s, c->isSelectMode, c->selectedVoucherIds,
        [guarded](const VoucherModel &v) {
            return guarded && v.id && guarded->selectedVoucherIds().contains(*v.id);
        },
        [guarded](const VoucherModel &v) {
            if (guarded)
                guarded->handleSelectVoucher(v.id.value_or(QString()));
        });
    m_table->onRecordActivated(this, &VoucherListController::openDetails);
    m_table->onAction(u"view"_s, this, &VoucherListController::openDetails);
    m_table->onAction(u"edit"_s, this, [guarded](const VoucherModel &v) {
        if (guarded)
            guarded->editHandler(v);
    });
    m_table->onAction(u"print"_s, this,
                      [this](const VoucherModel &v) { printPaymentVoucherHandler(v, this); });
    m_table->onAction(u"delete"_s, this, [guarded](const VoucherModel &v) {
        if (guarded)
            startTask(guarded->deleteHandler(v));
    });
    BusyOverlay::follow(m_table, c->isDeleting);
    setDefaultFocus(m_table->view());
}

CustomDialogue *VoucherListLargeView::openBatchPanel()
{
    if (!m_controller || !m_controller->showBatchUpdateDialogue())
        return nullptr;
    const QPointer<VoucherListController> guarded(m_controller);
    auto panel = std::make_shared<QPointer<QWidget>>();
    const auto close = [panel] {
        if (*panel)
            CustomDialogue::closeWith(*panel, true);
    };
    IconButtonV2::Options remove;
    remove.title = u"Delete"_s;
    remove.icon = u":/assets/icons/delete.svg"_s;
    remove.onTap = [guarded, close] {
        if (guarded)
            startTask(guarded->bulkDeleteHandler(close));
    };
    auto *button = new IconButtonV2(remove);
    button->setObjectName(u"bulkDelete"_s);
    QWidget *body = ui::widget(
        ui::column({ui::row({new CustomText(u"Bulk Delete Vouchers?"_s, CustomText::style(14, 500)),
                             ui::stretch(), button}),
                    ui::stretch()},
                   ui::space::normal));
    // Its Save has nothing to save: the one act of the panel is its delete.
    auto *wrapper = new SideDialogueWrapper(
        {.title = u"Batch Update"_s, .saveTitle = u"Save"_s, .onSave = [] {}, .onCancel = close},
        body);
    wrapper->setObjectName(u"batchUpdatePanel"_s);
    *panel = wrapper;
    return openFilterSideDialogue(wrapper, true, this);
}

VoucherListMobileView::VoucherListMobileView(VoucherListController *controller, QWidget *parent)
    : ScreenBase(controller->kind().title, parent)
{
    VoucherListController *c = controller;
    const QPointer<VoucherListController> guarded(c);
    setObjectName(u"voucherListSmall"_s);
    setTitleAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    bindAccount(c);
    const auto card = [](const VoucherModel &voucher, qsizetype) -> QWidget * {
        return new VoucherCardMobile(voucher);
    };
    m_cards = bindCards(this, &c->vouchers, CardMakers<VoucherModel>{card, card},
                        {.filter = &c->filter,
                         .refresh =
                             [guarded] {
                                 if (guarded)
                                     guarded->getVouchers();
                             },
                         .largeColumns = 1,
                         .mediumColumns = 1});
    addAction(c->kind().addTitle, u"plus"_s, [guarded] {
        if (guarded)
            guarded->addHandler();
    });
    BusyOverlay::follow(body(), c->isDeleting);
}

QWidget *voucherListPage(VoucherListController *controller)
{
    const QPointer guarded(controller);
    return screenPage(
        {.permissions = controller ? controller->kind().viewPermissions : QStringList{},
         .large = [guarded](QWidget *parent) { return new VoucherListLargeView(guarded, parent); },
         .small = [guarded](QWidget *parent) { return new VoucherListMobileView(guarded, parent); },
         .backArrow = true});
}
