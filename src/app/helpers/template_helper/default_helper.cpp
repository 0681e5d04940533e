#include "app/helpers/template_helper/default_helper.h"

#include "app/session/print_template_store.h"

using namespace Qt::StringLiterals;

namespace {

TemplateModel templateWithId(const QList<TemplateModel> &templates, const QString &id)
{
    for (const TemplateModel &t : templates) {
        if (t.id == id)
            return t;
    }
    return {};
}

} // namespace

TemplateModel getDefaultTemplateHelper(const QString &kind)
{
    const PrintTemplateStore *store = PrintTemplateStore::instance();
    if (kind == u"JobSheet"_s)
        return templateWithId(store->jobsheetTemplateList(), store->defaultJobsheetTemplateId());
    if (kind == u"KOT"_s)
        return templateWithId(store->kotTemplateList(), store->defaultKotTemplateId());
    if (kind == u"InvoicePOS"_s)
        return templateWithId(store->invoicePOSTemplateList(),
                              store->defaultInvoicePOSTemplateId());
    if (kind == u"KotPOS"_s)
        return templateWithId(store->kotPOSTemplateList(), store->defaultKotPOSTemplateId());
    return {};
}
