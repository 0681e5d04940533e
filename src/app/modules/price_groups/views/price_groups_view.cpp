#include "app/modules/price_groups/views/price_groups_view.h"

#include "app/modules/price_groups/controllers/price_groups_controller.h"
#include "app/utils/start_task.h"
#include "app/widgets/custom_dialogue.h"
#include "app/widgets/dialog_frame.h"
#include "app/widgets/form_view.h"
#include "app/widgets/list_screen.h"

#include <QApplication>
#include <QPointer>

using namespace Qt::StringLiterals;

CustomDialogue *showAddPriceGroupDialog(const std::optional<PriceGroupModel> &group,
                                        QWidget *context)
{
    // The dialog owns its controller: each opening starts from the group it was given.
    auto *c = new AddPriceGroupController;
    c->setData(group);
    auto *form = new FormView(c->form());
    form->setMaxColumns(1);
    c->setParent(form);
    const QPointer<AddPriceGroupController> guard(c);
    return DialogFrame::show(
        c->title(), form,
        [guard]() -> QCoro::Task<bool> {
            if (!guard)
                co_return true;
            co_return co_await guard->addPriceGroupHandler();
        },
        {.width = 420, .dismissible = false}, context);
}

PriceGroupsView::PriceGroupsView(QWidget *parent)
    : ScreenBase(u"Price Groups"_s, parent)
    , m_grid(new RecordGrid<PriceGroupModel>(PriceGroupsController::columns(), this))
{
    auto *c = controller<PriceGroupsController>();
    if (!c)
        return;
    m_grid->setObjectName(u"priceGroupGrid"_s);
    const QPointer<PriceGroupsController> guarded(c);
    addAction(u"Refresh"_s, u"refresh"_s, [guarded] {
        if (guarded)
            guarded->getData();
    });
    addAction(u"New Price Group"_s, u"plus"_s,
              [this] { showAddPriceGroupDialog(std::nullopt, this); });
    bindList(this, m_grid, &c->priceGroups, {.exports = false});
    connect(this, &ScreenBase::refreshRequested, c, &PriceGroupsController::getData);
    m_grid->onAction(u"edit"_s, this, [this](const PriceGroupModel &group) {
        showAddPriceGroupDialog(group, this);
    });
    m_grid->onAction(u"delete"_s, this, [guarded](const PriceGroupModel &group) {
        if (guarded)
            startTask(guarded->deleteHandler(group.id.value_or(QString())));
    });
}
