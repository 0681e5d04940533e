#include "app/modules/add_expense_purchase_return/views/add_expense_purchase_return_view.h"

#include "app/core/provided.h"
#include "app/helpers/project_split.h"
#include "app/helpers/quick_add_dialogs.h"
#include "app/modules/add_expense_purchase_return/controllers/add_expense_purchase_return_controller.h"
#include "app/modules/add_expense_purchase_return/views/add_expense_purchase_return_largescreen_view.h"
#include "app/modules/add_expense_purchase_return/views/add_expense_purchase_return_mobile_view.h"
#include "app/utils/start_task.h"

using namespace Qt::StringLiterals;

AddExpensePurchaseReturnView::AddExpensePurchaseReturnView(QWidget *parent)
    : EntryGateView(
          u"addExpensePurchaseReturnView"_s,
          [this](AddExpensePurchaseReturnController &c, QWidget *parent) {
              return new AddExpensePurchaseReturnLargescreenView(
                  c, [this] { startTask(splitThenSave()); }, parent);
          },
          [this](AddExpensePurchaseReturnController &c, QWidget *parent) {
              return new AddExpensePurchaseReturnMobileView(
                  c, [this] { startTask(splitThenSave()); }, parent);
          },
          parent)
{
    if (!m_controller)
        return;
    QPointer<AddExpensePurchaseReturnView> self(this);
    m_controller->batchPicker = [self](ProductModel product,
                                       QList<ProductVariationModel> candidates)
        -> QCoro::Task<std::optional<ProductVariationModel>> {
        if (!self)
            co_return std::nullopt;
        std::optional<ProductVariationModel> picked =
            co_await selectVariationHandlerView(std::move(product), std::move(candidates), self);
        co_return picked;
    };
}

// Only a saved split sends the return; a cancelled one leaves the entry as it was.
QCoro::Task<> AddExpensePurchaseReturnView::splitThenSave()
{
    QPointer<AddExpensePurchaseReturnView> self(this);
    QPointer<AddExpensePurchaseReturnController> controller = m_controller;
    if (!controller)
        co_return;
    if (const ProjectSplit *split = provided::find<ProjectSplit>()) {
        const bool saved =
            co_await split->split(controller->projectLines, controller->grandTotal(), this);
        if (!self || !controller || !saved)
            co_return;
    }
    co_await controller->saveSaleHandler();
}
