#pragma once

#include "app/data/models/sale_model.h"
#include "app/data/models/template_widget_model.h"
#include "app/helpers/design_studio/template_helper/pdf/pdf_helper.h"
#include "app/utils/pdf/pdf_layout.h"

// The GST break-up of a version-1 invoice: one line per rate and tax part ("SGST @9.0%" and
// "CGST @9.0%" inside one state, "IGST @18.0%" otherwise), each a title and an amount, in the
// node's "titleStyle" and "valueStyle" (the defaults for one the designer left out) and the
// fonts of the document's snapshot.
class GetGstPwWidget
{
public:
    static pdf::ElementPtr getGstSummary(const TemplateWidgetModel &node,
                                         const sale_model::TaxData &taxData,
                                         const design_studio::RenderAssets &assets);
};
