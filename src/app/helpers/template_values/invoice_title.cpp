#include "app/helpers/template_values/invoice_title.h"

using namespace Qt::StringLiterals;

QString TemplateHelper::getInvoiceTitle(std::optional<bool> isSaleReturn,
                                        const std::optional<sale_model::TaxData> &taxData)
{
    const bool isReturn = isSaleReturn.value_or(false);
    if (!taxData)
        return isReturn ? u"Revised Invoice"_s : u"Invoice"_s;
    const QString treatment = taxData->customerTreatment.value_or(QString());
    return (isReturn ? u"Revised Tax Invoice ("_s : u"Tax Invoice ("_s) + treatment + u')';
}
