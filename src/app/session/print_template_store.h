#pragma once

#include "app/core/rx.h"
#include "app/data/models/template_model.h"
#include "app/session/permanent_store.h"

#include <QObject>

#include <QCoroTask>

// The saved print templates of each kind and the default of each, read from the preferences at
// sign-in and emptied when a session ends; the invoice design is device-local and stays.
// A QObject only so that its loader can tell when the store went (container reset) mid-read.
class PrintTemplateStore : public QObject
{
public:
    static PrintTemplateStore *instance() { return permanentStore<PrintTemplateStore>(); }

    Rx<qint64> invoiceDesign{0};
    RxList<TemplateModel> invoiceTemplateList;
    RxList<TemplateModel> invoicePOSTemplateList;
    RxList<TemplateModel> kotPOSTemplateList;
    RxList<TemplateModel> kotTemplateList;
    RxList<TemplateModel> jobsheetTemplateList;
    RxList<TemplateModel> jobsheetLabelTemplateList;
    RxList<TemplateModel> barcodeTemplateList;
    RxList<TemplateModel> purchaseTemplateList;
    RxList<TemplateModel> paymentVoucherTemplateList;
    Rx<QString> defaultKotPOSTemplateId;
    Rx<QString> defaultKotTemplateId;
    Rx<QString> defaultPaymentVoucherTemplateId;
    Rx<QString> defaultInvoiceTemplateId;
    Rx<QString> defaultInvoicePOSTemplateId;
    Rx<QString> defaultJobsheetTemplateId;
    Rx<QString> defaultPurchaseTemplateId;
    Rx<TemplateModel> defaultBarcodeTemplate;
    Rx<TemplateModel> designerTemplate;

    // A stored list that cannot be read is logged and left as it was; the others still load.
    QCoro::Task<void> getSavedTemplate();
    void getDefaultTemplate();
    void moveDefaultInvoiceTemplateToFirst();
    // Session end: every list and default goes; the invoice design stays.
    void reset();
};
