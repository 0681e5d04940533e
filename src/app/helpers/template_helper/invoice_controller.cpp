#include "app/helpers/template_helper/invoice_controller.h"

#include "app/helpers/design_studio/design_studio_controller.h"

QColor InvoiceController::stringToColor(const QString &text)
{
    // Both designers read colour texts alike; the rule lives with the design studio's.
    return DesignStudioController::stringToColor(text);
}
