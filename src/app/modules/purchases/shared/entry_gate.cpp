#include "app/modules/purchases/shared/entry_gate.h"

#include "app/modules/purchases/shared/purchase_entry_core.h"
#include "app/routes/page_stack.h"
#include "app/utils/start_task.h"
#include "app/widgets/confirmation_helper.h"

#include <QApplication>

#include <QCoroTask>

using namespace Qt::StringLiterals;

EntryGateHost::EntryGateHost(const QString &objectName, PurchaseEntryCore *entry, Rights rights,
                             Layout large, Layout small, QWidget *parent)
    : ScreenGate(parent)
    , m_entry(entry)
{
    setObjectName(objectName);
    if (!m_entry)
        return;
    QPointer<PurchaseEntryCore> guarded = m_entry;
    guard({&m_entry->isEdit},
          [guarded, rights] { return guarded ? rights(guarded->isEdit()) : QStringList(); },
          {.large = std::move(large), .small = std::move(small)});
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
