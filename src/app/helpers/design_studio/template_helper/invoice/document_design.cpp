#include "app/helpers/design_studio/template_helper/invoice/document_design.h"

using namespace Qt::StringLiterals;

namespace design_studio::invoice_v2 {

namespace {

InvoiceDesign notYet()
{
    return {{}, u"This document cannot be printed yet"_s};
}

} // namespace

QCoro::Task<InvoiceDesign> getJobSheetTemplate(TemplateModel, JobSheetModel)
{
    co_return notYet();
}

QCoro::Task<InvoiceDesign> getVoucherTemplate(TemplateModel, VoucherModel)
{
    co_return notYet();
}

QCoro::Task<InvoiceDesign> getPurchaseTemplate(TemplateModel, PurchaseModel)
{
    co_return notYet();
}

QCoro::Task<InvoiceDesign> getKotTemplate(TemplateModel, KotModel)
{
    co_return notYet();
}

QCoro::Task<InvoiceDesign> getBarcodeTemplate(TemplateModel, QList<BarcodeItemModel>)
{
    co_return notYet();
}

QCoro::Task<InvoiceDesign> getJobSheetLabelTemplate(TemplateModel, QList<BarcodeJobSheetModel>)
{
    co_return notYet();
}

} // namespace design_studio::invoice_v2
