#include "app/modules/add_purchase_return/views/add_purchase_return_view.h"

#include "app/modules/add_purchase_return/controllers/add_purchase_return_controller.h"
#include "app/modules/add_purchase_return/views/add_purchase_return_largescreen_view.h"
#include "app/modules/add_purchase_return/views/add_purchase_return_mobile_view.h"
#include "app/modules/add_purchase_return/views/return_batch_views.h"

#include <QCoroTask>

using namespace Qt::StringLiterals;

AddPurchaseReturnView::AddPurchaseReturnView(QWidget *parent)
    : EntryGateView(u"addPurchaseReturnView"_s, &layoutOver<AddPurchaseReturnLargescreenView>,
                    &layoutOver<AddPurchaseReturnMobileViewView>, parent)
{
    if (!m_controller)
        return;
    batch_entry::enterBatchesOver<AddVariationLinesReturnView, SelectVariationPurchaseReturnView>(
        this, *m_controller);
}
