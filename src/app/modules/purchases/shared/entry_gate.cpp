#include "app/modules/purchases/shared/entry_gate.h"

#include "app/modules/purchases/shared/purchase_entry_core.h"
#include "app/routes/page_stack.h"
#include "app/utils/start_task.h"
#include "app/widgets/confirmation_helper.h"
#include "app/widgets/layout_builder.h"
#include "app/widgets/permission_checker_view.h"
#include "app/widgets/responsive_widget.h"

#include <QApplication>

#include <QCoroTask>

using namespace Qt::StringLiterals;

EntryGateHost::EntryGateHost(const QString &objectName, PurchaseEntryCore *entry, Rights rights,
                             Layout large, Layout small, QWidget *parent)
    : QWidget(parent)
    , m_entry(entry)
    , m_rights(rights)
    , m_large(std::move(large))
    , m_small(std::move(small))
{
    setObjectName(objectName);
    ui::setLayout(this, ui::column({}, 0));
    if (!m_entry)
        return;
    rx::observe(this, {&m_entry->isEdit}, &EntryGateHost::rebuild);
    rebuild();
}

// The old gate is hidden at once rather than left to its deferred delete, so that the two never
// show together.
void EntryGateHost::rebuild()
{
    if (m_gate) {
        m_gate->hide();
        m_gate->deleteLater();
    }
    m_gate = new PermissionCheckerView(m_rights(m_entry->isEdit()),
                                       [large = m_large, small = m_small]() -> QWidget * {
                                           return new ResponsiveWidget(large, {}, small);
                                       });
    ui::addItems(static_cast<QBoxLayout *>(layout()), {ui::Item(m_gate).grow(1)});
}

QWidget *EntryGateHost::layoutView() const
{
    auto *responsive = m_gate ? qobject_cast<ResponsiveWidget *>(m_gate->child()) : nullptr;
    return responsive ? responsive->currentWidget() : nullptr;
}

bool EntryGateHost::handleBackRequest()
{
    leave(m_entry, this);
    return true;
}

void EntryGateHost::leave(const PurchaseEntryCore *entry, QWidget *context)
{
    if (!entry || entry->itemLines.isEmpty()) {
        PageStack::back();
        return;
    }
    startTask(ConfirmationHelper::confirmationPopup(
        u"All unsaved data will be cleared"_s,
        ConfirmationHelper::yesThen([] { PageStack::back(); }), ConfirmationHelper::closeWithNo(),
        context));
}
