#pragma once

#include "app/core/form_field.h"
#include "app/core/rx.h"
#include "app/data/models/product_model.h"
#include "app/data/models/purchase_model.h"
#include "app/helpers/barcode_item_model.h"
#include "app/helpers/design_studio/template_helper/invoice/invoice_design.h"
#include "app/routes/arguments/inventory.h"
#include "app/routes/route.h"

#include <QObject>
#include <QString>

#include <QCoroTask>

#include <optional>

// One line of the label list: the label and its count as typed, kept together so that removing
// a line can never leave a typed count with its neighbour.
struct LabelLine
{
    BarcodeItemModel item;
    QString countText;
};

namespace print_labels {

// The labels' preview, a page over the screen (it has no route).
inline constexpr Page previewPage{u"BarcodePrintPreview2"};

// The copies a batch picked in the batch dialog gets: its stock cut to whole labels. A batch
// without stock (or below it) still gets one label, as a line of no labels would be pointless.
qint64 batchLabelCount(const ProductVariationModel &batch);
// A line of `count` labels (one for 0) of a product's batch.
LabelLine enteredLine(const ProductModel &product, const ProductVariationModel &batch,
                      qint64 count);
// One line per purchased batch of a purchase line, as many labels as were bought.
QList<LabelLine> purchasedLines(const purchase_model::ItemLine &line);
// Takes each line's typed count into its label: empty is one label, otherwise a whole number of
// no less than 0. The refusal to show for the first count that is neither (and the counts before
// it are taken), or the empty text.
QString applyCounts(QList<LabelLine> &lines);
qint64 totalLabels(const QList<LabelLine> &lines);
// "5 Labels from 2 items".
QString totalsText(const QList<LabelLine> &lines);

} // namespace print_labels

// What both label screens keep and do alike: the label lines with their typed counts, the
// chosen printer (kept under the screen's own key), the totals, the counts taken before a print
// or a preview, and the print itself of the screen's document on the chosen printer.
class LabelListController : public QObject
{
    Q_OBJECT
public:
    RxList<LabelLine> labelItems;
    Rx<QString> printerUrl;
    // Fires when a typed count changes the totals.
    RxBase labelsChanged;

    // The purchased batches of a purchase line, at their bought counts, without a word.
    void selectProductHandlerForPurchase(const purchase_model::ItemLine &line);
    void removeProductHandler(qsizetype index);
    // A whole count typed goes into the totals at once; anything else is kept as typed.
    void setCountText(qsizetype index, const QString &text);
    // The printer chosen in the printer list, kept for the next time.
    QCoro::Task<> choosePrinter(QString url);

    // The counts taken and the labels checked before a print or a preview; false (with the
    // reason shown) when there is nothing to print or a count is not a whole number.
    bool prepareLabels();
    // Prints on the chosen printer; true once the printer took the job.
    QCoro::Task<bool> printHandler();
    // Opens the labels' preview over the screen once the counts are taken. A preview needs no
    // printer: it is how a user checks the labels before choosing one.
    bool startPrint2();
    // The screen's labels as a PDF, built off the UI thread.
    virtual QCoro::Task<design_studio::invoice_v2::InvoiceDesign> labelDocument() = 0;

    qint64 totalLabels() const;
    QString totalsText() const;

protected:
    struct Kind
    {
        QString printerKey;
        QString jobName;
        QStringView previewPage;
        // A document that could not be made says why (an option named), else "(ST2)".
        bool tellsWhy = false;
    };
    LabelListController(Kind kind, QObject *parent);
    // The printer kept for the screen; false when the controller went meanwhile.
    QCoro::Task<bool> readPrinter();

private:
    Kind m_kind;
};

// "/print-labels": the labels to print from a saved label template, one line per product batch
// with its number of copies, the chosen template and the chosen label printer (kept across
// sessions). Opened with nothing, a purchase (its batches become lines) or a product. Holds no
// widget: the batch choice is asked of the screen through `batchChoiceNeeded`.
class PrintLabelsController : public LabelListController
{
    Q_OBJECT
public:
    // Opens with the route's arguments from the page stack.
    explicit PrintLabelsController(QObject *parent = nullptr);
    explicit PrintLabelsController(std::optional<route_args::PrintLabels> arguments,
                                   QObject *parent = nullptr);

    // The `_id` of the label template printed from: the session's default one at first.
    Rx<QString> templateId;
    // The print dialog's choice of template by its title; the choice is `templateId`, so it
    // stays when the dialog is opened anew.
    ChoiceField templateField{QStringLiteral("Bacode Design"),
                              rule::hint(QStringLiteral("Barcode Template"))};

    // Reads the label printer kept for this screen, then adds the purchase's batches or the
    // product handed over.
    QCoro::Task<> onInit(std::optional<route_args::PrintLabels> arguments);

    // A product chosen in the search or handed by its detail screen: its one batch is added at
    // once, several are offered to choose from. True when the search text is to be emptied.
    bool selectProductHandler(const ProductModel &product);
    // A batch chosen in the batch dialog: as many labels as its stock.
    void addBatch(const ProductModel &product, const ProductVariationModel &batch);
    void addProductHandler(const ProductModel &product, const ProductVariationModel &batch,
                           qint64 count);

    // A price that is a number replaces the printed one, anything else leaves it.
    void setMrpText(qsizetype index, const QString &text);
    void setSalePriceText(qsizetype index, const QString &text);

    // The labels' PDF from the chosen template, built off the UI thread.
    QCoro::Task<design_studio::invoice_v2::InvoiceDesign> getTemplateData();
    QCoro::Task<design_studio::invoice_v2::InvoiceDesign> labelDocument() override;

Q_SIGNALS:
    void batchChoiceNeeded(const ProductModel &product);

private:
    void setPrice(qsizetype index, const QString &text, double BarcodeItemModel::*price);
};
