#pragma once

#include "app/core/rx.h"
#include "app/data/models/location_model.h"
#include "app/data/models/sale_model.h"
#include "app/data/models/stock_journal_voucher_model.h"
#include "app/data/models/template_model.h"
#include "app/helpers/design_studio/template_helper/invoice/invoice_design.h"
#include "app/helpers/design_studio/template_helper/pdf/page_format.h"

#include <QByteArray>
#include <QObject>
#include <QString>

#include <QCoroTask>

#include <functional>

// A stock journal printed as a delivery challan: the journal made into a sale whose customer is
// the generated location, rendered with one of the business's invoice templates once for each
// copy kind chosen, each copy's kind printed as "$printType". The kinds and the template chosen
// stay for the list's life, so a second challan starts with them.
class DeliveryChallan : public QObject
{
    Q_OBJECT
public:
    explicit DeliveryChallan(QObject *parent = nullptr);

    // The sale a copy of `kind` prints: the generated lines, and the consumed ones (negative)
    // only on the report copy.
    static SaleModel getSaleData(const StockJournalVoucherModel &voucher,
                                 const design_studio::PrintTypeModel &kind,
                                 const QList<LocationModel> &locations);

    // Chosen copy kinds in the order they were ticked.
    RxList<design_studio::PrintTypeModel> selectedPrintTypes;
    // One PDF per chosen kind, in that order, as the rendering of the latest choices gives them.
    RxList<QByteArray> challanPdfs;
    Rx<QString> selectedDesign;
    Rx<bool> isRendering{false};

    // What a copy is rendered, printed and shared with; tests put their own.
    std::function<QCoro::Task<design_studio::invoice_v2::InvoiceDesign>(TemplateModel, SaleModel,
                                                                        QString)>
        render;
    std::function<QCoro::Task<bool>(SaleModel, QString design, QString printType)> print;
    std::function<void(const QByteArray &pdf, const QString &fileName)> share;

    QList<TemplateModel> templates() const;
    bool isChosen(const design_studio::PrintTypeModel &kind) const;
    // A tick appends the kind, a cleared box takes it out; either renders again.
    void toggle(const StockJournalVoucherModel &voucher, const design_studio::PrintTypeModel &kind,
                bool ticked);
    void chooseDesign(const StockJournalVoucherModel &voucher, const QString &id);
    // Renders every chosen copy in order; a newer choice started meanwhile leaves this one's
    // copies out of `challanPdfs`.
    QCoro::Task<> changeDesignHandler(StockJournalVoucherModel voucher);
    // Each chosen copy is one print job, one after another.
    QCoro::Task<> challanPrintHandler(StockJournalVoucherModel voucher);
    // The last copy as "Delivery Challan-<number>.pdf"; nothing before a copy is ready.
    void openPdfHandler(const QString &voucherNo);

private:
    quint64 m_rendering = 0;
};
