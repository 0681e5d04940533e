#include "app/session/print_template_store.h"

#include "app/data/json/codec.h"
#include "app/helpers/shared_pref.h"
#include "app/utils/log.h"

#include <QPointer>

using namespace Qt::StringLiterals;

namespace {

// The preference key of each saved template list, in reading order.
struct TemplateSlot
{
    QString key;
    RxList<TemplateModel> *list;
};

QList<TemplateSlot> templateSlots(PrintTemplateStore &c)
{
    return {
        {PrefKeys::invoiceTemplateList, &c.invoiceTemplateList},
        {PrefKeys::invoicePOSTemplateList, &c.invoicePOSTemplateList},
        {PrefKeys::kotPOSTemplateList, &c.kotPOSTemplateList},
        {PrefKeys::kotTemplateList, &c.kotTemplateList},
        {PrefKeys::jobsheetTemplateList, &c.jobsheetTemplateList},
        {PrefKeys::jobsheetLabelTemplateList, &c.jobsheetLabelTemplateList},
        {PrefKeys::barcodeTemplateList, &c.barcodeTemplateList},
        {PrefKeys::purchaseTemplateList, &c.purchaseTemplateList},
        {PrefKeys::paymentVoucherTemplateList, &c.paymentVoucherTemplateList},
    };
}

// A stored list of templates; throws codec::ReadError on text that is not such a list.
QList<TemplateModel> readTemplateList(const QString &text)
{
    return templateModelsFromJson(text.toStdString());
}

// The template flagged default, else the first; the list must not be empty.
const TemplateModel &defaultOf(const QList<TemplateModel> &templates)
{
    for (const TemplateModel &t : templates) {
        if (t.isDefault.value_or(false))
            return t;
    }
    return templates.first();
}

} // namespace

QCoro::Task<void> PrintTemplateStore::getSavedTemplate()
{
    QPointer self(this);
    const QList<TemplateSlot> slots = templateSlots(*this);
    for (const TemplateSlot &slot : slots) {
        const std::optional<QString> text = co_await SharedPref::readString(slot.key);
        if (!self)
            co_return;
        if (!text)
            continue;
        try {
            slot.list->assign(readTemplateList(*text));
        } catch (const codec::ReadError &error) {
            writeLog(u"[ERROR] Stored "_s + slot.key + u" is unreadable: "_s + error.key() +
                     u": "_s + error.reason());
        }
    }
    getDefaultTemplate();
}

void PrintTemplateStore::getDefaultTemplate()
{
    const auto idOf = [](const RxList<TemplateModel> &list, Rx<QString> &field) {
        if (!list.isEmpty())
            field = defaultOf(list()).id.value_or(QString());
    };
    idOf(invoiceTemplateList, defaultInvoiceTemplateId);
    moveDefaultInvoiceTemplateToFirst();
    idOf(invoicePOSTemplateList, defaultInvoicePOSTemplateId);
    idOf(kotPOSTemplateList, defaultKotPOSTemplateId);
    idOf(kotTemplateList, defaultKotTemplateId);
    idOf(jobsheetTemplateList, defaultJobsheetTemplateId);
    if (!barcodeTemplateList.isEmpty())
        defaultBarcodeTemplate = defaultOf(barcodeTemplateList());
    idOf(purchaseTemplateList, defaultPurchaseTemplateId);
    idOf(paymentVoucherTemplateList, defaultPaymentVoucherTemplateId);
}

void PrintTemplateStore::moveDefaultInvoiceTemplateToFirst()
{
    const QList<TemplateModel> &templates = invoiceTemplateList();
    for (qsizetype i = 0; i < templates.size(); ++i) {
        if (!templates[i].isDefault.value_or(false))
            continue;
        if (!templates[i].id || i == 0)
            return;
        invoiceTemplateList.update([i](QList<TemplateModel> &list) { list.move(i, 0); });
        return;
    }
}

void PrintTemplateStore::reset()
{
    designerTemplate = TemplateModel{};
    for (RxList<TemplateModel> *list :
         {&invoiceTemplateList, &invoicePOSTemplateList, &kotPOSTemplateList, &kotTemplateList,
          &jobsheetTemplateList, &jobsheetLabelTemplateList, &barcodeTemplateList,
          &purchaseTemplateList, &paymentVoucherTemplateList})
        list->clear();
    for (Rx<QString> *id :
         {&defaultKotPOSTemplateId, &defaultKotTemplateId, &defaultPaymentVoucherTemplateId,
          &defaultInvoiceTemplateId, &defaultInvoicePOSTemplateId, &defaultJobsheetTemplateId,
          &defaultPurchaseTemplateId})
        *id = QString();
    defaultBarcodeTemplate = TemplateModel{};
}
