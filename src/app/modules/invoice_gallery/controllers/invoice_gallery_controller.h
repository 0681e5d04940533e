#pragma once

#include "app/core/busy_count.h"
#include "app/core/rx.h"
#include "app/data/models/template_model.h"
#include "app/modules/invoice_gallery/controllers/gallery_samples.h"
#include "app/routes/arguments/printing.h"

#include <QList>
#include <QObject>
#include <QString>

#include <QCoroTask>

#include <optional>
#include <variant>

// "/invoice-gallery": the print templates of one type and version, the business's own
// ("Offline", 0) or the shared ones ("Online", 1), and the sample documents a template is opened
// in its designer with. Every handler tells the user what came of it and never throws.
class InvoiceGalleryController : public QObject
{
    Q_OBJECT
public:
    explicit InvoiceGalleryController(GallerySamples samples = GallerySamples::fromServer(),
                                      QObject *parent = nullptr);

    // While a template list loads and during a sync; the samples load behind the grid.
    BusyCount isLoading;
    Rx<int> sourceIndex{0};
    Rx<int> selectedTypeIndex{0};
    const QList<TemplateTypes> templateTypes = templateTypesInOrder();
    RxList<TemplateModel> ownTemplates;
    RxList<TemplateModel> sharedTemplates;
    RxList<SaleModel> sampleSales;
    RxList<JobSheetModel> sampleJobSheets;
    RxList<ProductModel> sampleProducts;
    RxList<PurchaseModel> samplePurchases;
    RxList<VoucherModel> samplePayments;
    RxList<VoucherModel> sampleReceipts;
    RxList<VoucherModel> sampleJournals;
    // The voucher list the picker shows: 0 "PAYMENT", 1 "RECEIPT", 2 "JOURNAL"; kept between
    // openings of the picker.
    Rx<int> voucherKindIndex{0};
    RxList<KotModel> sampleKots;
    Rx<bool> isVersion2{false};
    // Why the latest template list failed; empty after one that came back.
    Rx<QString> loadError;

    // Reads the version from the route's arguments (none: version 1) and starts the first load;
    // once, though both layouts of the page ask.
    void onInit();
    // The version set by hand (a gallery made outside its page), without a load.
    void setVersion2(bool version2) { isVersion2.set(version2); }

    TemplateTypes selectedType() const;
    QString selectedTypeName() const { return templateTypeName(selectedType()); }
    // "&type=<name>&version=<1 or 2>".
    QString listingQuery() const;

    // The template list of the selected type and source, then that type's samples.
    QCoro::Task<> getData();
    // The template list of the selected type and source; a failure keeps the list shown.
    QCoro::Task<> getTemplate();
    QCoro::Task<> selectTypeHandler(int index);
    // A segment tapped: the selected one again reloads.
    QCoro::Task<> switchSource(int index);
    QCoro::Task<> changeOfflineHandler() { return getTemplate(); }
    // Asks, then makes the template its type's default; the answer is not awaited.
    QCoro::Task<> applyHandler(TemplateModel templateModel);
    QCoro::Task<> templateDefaultHandler(TemplateModel templateModel);
    // The own templates of the selected type, their pictures cached, into the store printing
    // reads; loaded first when the list on hand is of another type or version.
    QCoro::Task<> syncHandler();
    QCoro::Task<> importHandler(TemplateModel templateModel);
    QCoro::Task<> templateImportHandler(TemplateModel templateModel);

    // The tab label of a type name; "" for any other text.
    static QString getCategoryName(const QString &typeName);
    // Whether the user may edit, apply and import (the sync stays for everyone).
    static bool canModify();

    // What the sample picker shows for the selected type.
    struct SampleRow
    {
        QString title;
        QString subtitle;
        QString date; // "dd-MM-yyyy"; empty without one
    };
    struct SamplePicker
    {
        QString heading;
        bool voucherKinds = false; // the "PAYMENT", "RECEIPT", "JOURNAL" buttons
        QList<SampleRow> rows;
    };
    SamplePicker samplePicker() const;
    // The designer a row of the picker opens and its arguments; none for a row not shown.
    using DesignerArguments = std::variant<route_args::DesignStudio, route_args::InvoiceStudio>;
    std::optional<DesignerArguments> designerArguments(const TemplateModel &templateModel,
                                                       qsizetype row) const;
    // Opens the designer of a picked row; false when the row is not shown.
    bool openDesigner(const TemplateModel &templateModel, qsizetype row) const;

private:
    QCoro::Task<> gatherSamples(TemplateTypes type);
    // The own templates of the selected type and version, loaded when those on hand are not.
    QCoro::Task<bool> ownTemplatesOfSelection();

    GallerySamples m_samples;
    bool m_started = false;
    quint64 m_listSerial = 0;
    // The type and version of the own templates on hand (nothing before their first load).
    std::optional<QString> m_ownListing;
};
