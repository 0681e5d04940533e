#include "app/modules/print_labels/controllers/print_labels_controller.h"

#include "app/core/toast_center.h"
#include "app/helpers/shared_pref.h"
#include "app/helpers/template_helper/template_dispatch.h"
#include "app/routes/page_stack.h"
#include "app/session/print_template_store.h"
#include "app/utils/start_task.h"
#include "platform/printing/system_printer_service.h"

#include <QPointer>

#include <cmath>

using namespace Qt::StringLiterals;

using design_studio::invoice_v2::InvoiceDesign;

namespace print_labels {

namespace {

const QString wholeNumberRefusal = u"Something went wrong (ST1)"_s;

} // namespace

qint64 batchLabelCount(const ProductVariationModel &batch)
{
    const double stock = batch.inStock.value_or(0);
    return std::isfinite(stock) && stock >= 1 ? qint64(stock) : 1;
}

LabelLine enteredLine(const ProductModel &product, const ProductVariationModel &batch, qint64 count)
{
    LabelLine line{BarcodeItemModel::fromEnteredVariation(product, batch, count), {}};
    line.countText = QString::number(line.item.labelCount);
    return line;
}

QList<LabelLine> purchasedLines(const purchase_model::ItemLine &line)
{
    QList<LabelLine> lines;
    const ProductModel product = line.product.value_or(ProductModel());
    for (const ProductVariationModel &batch :
         line.variations.value_or(QList<ProductVariationModel>())) {
        LabelLine label{BarcodeItemModel::fromPurchasedVariation(product, batch), {}};
        label.countText = QString::number(label.item.labelCount);
        lines.append(std::move(label));
    }
    return lines;
}

QString applyCounts(QList<LabelLine> &lines)
{
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QString text = lines.at(i).countText.trimmed();
        if (text.isEmpty()) {
            lines[i].item.labelCount = 1;
            continue;
        }
        bool ok = false;
        const qint64 count = text.toLongLong(&ok);
        if (!ok)
            return wholeNumberRefusal;
        if (count < 0)
            return u"The number of labels of line %1 cannot be below 0"_s.arg(i + 1);
        lines[i].item.labelCount = count;
    }
    return {};
}

qint64 totalLabels(const QList<LabelLine> &lines)
{
    qint64 total = 0;
    for (const LabelLine &line : lines)
        total += line.item.labelCount;
    return total;
}

QString totalsText(const QList<LabelLine> &lines)
{
    return u"%1 Labels from %2 items"_s.arg(totalLabels(lines)).arg(lines.size());
}

} // namespace print_labels

PrintLabelsController::PrintLabelsController(QObject *parent)
    : PrintLabelsController(PageStack::arguments(routes::printLabels), parent)
{}

LabelListController::LabelListController(Kind kind, QObject *parent)
    : QObject(parent)
    , m_kind(std::move(kind))
{}

QCoro::Task<bool> LabelListController::readPrinter()
{
    QPointer self(this);
    const std::optional<QString> stored = co_await SharedPref::readString(m_kind.printerKey);
    if (!self)
        co_return false;
    if (stored)
        printerUrl.set(*stored);
    co_return true;
}

void LabelListController::selectProductHandlerForPurchase(const purchase_model::ItemLine &line)
{
    const QList<LabelLine> lines = print_labels::purchasedLines(line);
    if (lines.isEmpty()) {
        snackbarV2(AlertType::error, u"Product Variations details not found"_s);
        return;
    }
    labelItems.update([&lines](QList<LabelLine> &items) { items.append(lines); });
}

void LabelListController::removeProductHandler(qsizetype index)
{
    if (index < 0 || index >= labelItems.size())
        return;
    labelItems.removeAt(index);
}

void LabelListController::setCountText(qsizetype index, const QString &text)
{
    if (index < 0 || index >= labelItems.size())
        return;
    bool ok = false;
    const qint64 count = text.trimmed().toLongLong(&ok);
    const bool counted = ok && count >= 0;
    labelItems.update([&](QList<LabelLine> &items) {
        items[index].countText = text;
        if (counted)
            items[index].item.labelCount = count;
    });
    if (counted)
        Q_EMIT labelsChanged.changed();
}

QCoro::Task<> LabelListController::choosePrinter(QString url)
{
    printerUrl.set(url);
    snackbarV2(AlertType::success, u"Printer "_s + url + u" has been cofigured!"_s);
    co_await SharedPref::writeString(m_kind.printerKey, url);
}

bool LabelListController::prepareLabels()
{
    QString refusal;
    labelItems.update(
        [&refusal](QList<LabelLine> &items) { refusal = print_labels::applyCounts(items); });
    Q_EMIT labelsChanged.changed();
    if (!refusal.isEmpty()) {
        snackbarV2(AlertType::error, refusal);
        return false;
    }
    // Refused here rather than after a "Success" for a job that could only fail.
    if (totalLabels() == 0) {
        snackbarV2(AlertType::error, u"There is no label to print"_s);
        return false;
    }
    return true;
}

QCoro::Task<bool> LabelListController::printHandler()
{
    if (printerUrl().isEmpty()) {
        snackbarV2(AlertType::error, u"Printer is not available/configured"_s);
        co_return false;
    }
    if (!prepareLabels())
        co_return false;
    QPointer self(this);
    const QString printer = printerUrl();
    const InvoiceDesign design = co_await labelDocument();
    if (!self)
        co_return false;
    if (!design.ok()) {
        qWarning().noquote() << u"Labels not printed:"_s << design.error;
        snackbarV2(AlertType::error,
                   m_kind.tellsWhy ? design.error : u"Something went wrong (ST2)"_s);
        co_return false;
    }
    const PrintResult result =
        co_await SystemPrinterService().printPdf(design.bytes, printer, m_kind.jobName);
    if (!self)
        co_return false;
    if (!result) {
        qWarning().noquote() << u"Labels not printed:"_s << result.error;
        snackbarV2(AlertType::error, u"Something went wrong (ST2)"_s);
        co_return false;
    }
    snackbarV2(AlertType::success, u"Success"_s);
    co_return true;
}

bool LabelListController::startPrint2()
{
    if (!prepareLabels())
        return false;
    return PageStack::push(m_kind.previewPage);
}

qint64 LabelListController::totalLabels() const
{
    return print_labels::totalLabels(labelItems());
}

QString LabelListController::totalsText() const
{
    return print_labels::totalsText(labelItems());
}

PrintLabelsController::PrintLabelsController(std::optional<route_args::PrintLabels> arguments,
                                             QObject *parent)
    : LabelListController(
          {PrefKeys::labelPrinterUrl, u"Orvane Labels"_s, print_labels::previewPage.name}, parent)
{
    templateId.set(PrintTemplateStore::instance()->defaultBarcodeTemplate().id.value_or(QString()));
    ChoiceField::Choices choices;
    for (const TemplateModel &t : PrintTemplateStore::instance()->barcodeTemplateList())
        if (t.id)
            choices.append({*t.id, t.title.value_or(QString())});
    templateField.setChoices(std::move(choices));
    templateField.setValue(templateId());
    connect(&templateField, &FieldBase::valueChanged, this,
            [this] { templateId.set(templateField.value()); });
    startTask(onInit(std::move(arguments)));
}

QCoro::Task<> PrintLabelsController::onInit(std::optional<route_args::PrintLabels> arguments)
{
    if (!co_await readPrinter())
        co_return;
    if (!arguments)
        co_return;
    if (arguments->purchase)
        for (const purchase_model::ItemLine &line :
             arguments->purchase->itemLines.value_or(QList<purchase_model::ItemLine>()))
            selectProductHandlerForPurchase(line);
    if (arguments->product)
        selectProductHandler(*arguments->product);
}

bool PrintLabelsController::selectProductHandler(const ProductModel &product)
{
    const QList<ProductVariationModel> batches =
        product.variationLines.value_or(QList<ProductVariationModel>());
    if (batches.isEmpty()) {
        snackbarV2(AlertType::error, u"Product price details not found"_s);
        return false;
    }
    if (batches.size() == 1)
        addProductHandler(product, batches.first(), 1);
    else
        Q_EMIT batchChoiceNeeded(product);
    return true;
}

void PrintLabelsController::addBatch(const ProductModel &product,
                                     const ProductVariationModel &batch)
{
    addProductHandler(product, batch, print_labels::batchLabelCount(batch));
}

void PrintLabelsController::addProductHandler(const ProductModel &product,
                                              const ProductVariationModel &batch, qint64 count)
{
    labelItems.append(print_labels::enteredLine(product, batch, count));
    Q_EMIT labelsChanged.changed();
    snackbarV2(AlertType::success, product.name.value_or(QString()) + u" Has been added"_s);
}

void PrintLabelsController::setPrice(qsizetype index, const QString &text,
                                     double BarcodeItemModel::*price)
{
    if (index < 0 || index >= labelItems.size())
        return;
    bool ok = false;
    const double value = text.trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(value))
        return;
    labelItems.update([&](QList<LabelLine> &items) { items[index].item.*price = value; });
}

void PrintLabelsController::setMrpText(qsizetype index, const QString &text)
{
    setPrice(index, text, &BarcodeItemModel::mrpPrice);
}

void PrintLabelsController::setSalePriceText(qsizetype index, const QString &text)
{
    setPrice(index, text, &BarcodeItemModel::salePrice);
}

QCoro::Task<InvoiceDesign> PrintLabelsController::getTemplateData()
{
    const QString id = templateId();
    std::optional<TemplateModel> chosen;
    for (const TemplateModel &t : PrintTemplateStore::instance()->barcodeTemplateList())
        if (t.id && *t.id == id)
            chosen = t;
    if (!chosen)
        co_return InvoiceDesign{{}, u"No label template is chosen"_s};
    QList<BarcodeItemModel> items;
    for (const LabelLine &line : labelItems())
        items.append(line.item);
    co_return co_await TemplateHelper::getTemplate(std::move(*chosen), std::move(items));
}

QCoro::Task<InvoiceDesign> PrintLabelsController::labelDocument()
{
    return getTemplateData();
}
