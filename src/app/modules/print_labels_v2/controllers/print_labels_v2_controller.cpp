#include "app/modules/print_labels_v2/controllers/print_labels_v2_controller.h"

#include "app/core/toast_center.h"
#include "app/helpers/design_studio/template_helper/invoice/document_design.h"
#include "app/helpers/design_studio/template_helper/pdf/label_sheet.h"
#include "app/helpers/settings_getters.h"
#include "app/helpers/shared_pref.h"
#include "app/routes/page_stack.h"
#include "app/session/session_state.h"
#include "app/utils/formatting.h"
#include "app/utils/pdf/pdf_barcode.h"
#include "app/utils/pdf/pdf_text.h"
#include "app/utils/start_task.h"

#include <QFile>
#include <QMutex>
#include <QPointer>
#include <QtConcurrentRun>

#include <QCoroFuture>

#include <cmath>

using namespace Qt::StringLiterals;

using design_studio::invoice_v2::InvoiceDesign;
using print_labels_v2::GridOptions;

namespace print_labels_v2 {

namespace {

QString fontFamily(const QString &asset)
{
    static QMutex lock;
    static QHash<QString, QString> families;
    const QMutexLocker locked(&lock);
    auto found = families.find(asset);
    if (found == families.end()) {
        QFile font(asset);
        found = families.insert(
            asset, font.open(QIODevice::ReadOnly) ? pdf::Fonts::add(font.readAll()) : QString());
    }
    return *found;
}

// The bold serif of the business name, codes and prices, and the face of the Arabic texts.
QString serifFamily()
{
    return fontFamily(u":/assets/fonts/IBMPlexSerif-Bold.ttf"_s);
}
QString arabicFamily()
{
    return fontFamily(u":/assets/fonts/NotoSansArabic-Bold.ttf"_s);
}

// An option's number: its default when empty; nothing when it is no number of at least `least`.
std::optional<double> optionValue(const QString &text, double fallback, double least)
{
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return fallback;
    bool ok = false;
    const double value = trimmed.toDouble(&ok);
    if (!ok || !std::isfinite(value) || value < least)
        return std::nullopt;
    return value;
}

// Every text breaks at the label's width (a text kept on one line would run into the next
// label); only the names and variations are held to the lines the user allows.
std::shared_ptr<pdf::Text> labelText(const QString &content, const QString &family, double size,
                                     int maxLines = 0, bool rightToLeft = false)
{
    auto t = pdf::text(content, {.family = family, .size = size}, pdf::TextAlign::center);
    t->maxLines = maxLines;
    if (rightToLeft)
        t->direction = Qt::RightToLeft;
    return t;
}

// Room kept free round a label within its cell: the cells touch, and neighbouring barcodes need
// a quiet zone to be read apart.
constexpr double labelInset = 2;

struct Layout
{
    double font = 15;
    double barcodeHeight = 15;
    int maxLines = 1;
    QString serif;
    QString arabic;
};

pdf::ElementPtr priceRow(const QString &caption, double value, const GridOptions &options,
                         const GridBusiness &business, const Layout &look)
{
    const QString line = priceLine(caption, value, business.currency, options.showPriceTitle);
    if (!business.arabic)
        return labelText(line, look.serif, look.font);
    return pdf::row(
        {pdf::flexible(labelText(line, look.serif, look.font)),
         pdf::flexible(labelText(formatting::amount(value, 2) + u' ' + business.currency,
                                 look.arabic, look.font, 0, true))},
        pdf::MainAxisAlignment::spaceEvenly);
}

std::vector<pdf::ElementPtr> label(const BarcodeItemModel &item, const GridOptions &options,
                                   const GridBusiness &business, const Layout &look)
{
    std::vector<pdf::ElementPtr> lines;
    lines.push_back(labelText(business.name, look.serif, look.font));
    const QString code = labelCode(item);
    // A label without a code still carries its texts.
    if (!code.isEmpty())
        lines.push_back(pdf::barcode(pdf::BarcodeKind::code128, code, 80, look.barcodeHeight));
    std::vector<pdf::ElementPtr> codeRow{pdf::sizedBox(1, 0),
                                         pdf::flexible(labelText(code, look.serif, look.font + 1)),
                                         pdf::sizedBox(5, 0)};
    const QString secret = priceCode(item.salePrice, business.costCodeWord);
    if (!secret.isEmpty())
        codeRow.push_back(pdf::flexible(labelText(secret, look.serif, look.font)));
    codeRow.push_back(pdf::sizedBox(1, 0));
    lines.push_back(pdf::row(std::move(codeRow), pdf::MainAxisAlignment::spaceEvenly));
    if (options.showMrp)
        lines.push_back(priceRow(u"MRP: "_s, item.mrpPrice, options, business, look));
    if (options.showSalePrice)
        lines.push_back(priceRow(u"Price: "_s, item.salePrice, options, business, look));
    lines.push_back(labelText(item.itemName, {}, look.font, look.maxLines));
    if (!item.itemSecondName.isEmpty())
        lines.push_back(
            labelText(item.itemSecondName, look.arabic, look.font, look.maxLines, true));
    const std::pair<const std::optional<QString> *, const std::optional<QString> *> variations[] = {
        {&item.variation1Key, &item.variation1Value},
        {&item.variation2Key, &item.variation2Value},
        {&item.variation3Key, &item.variation3Value}};
    for (const auto &[key, value] : variations)
        if (*key && *value)
            lines.push_back(labelText(**key + u": "_s + **value, {}, look.font, look.maxLines));
    auto column = pdf::column(std::move(lines), pdf::MainAxisAlignment::center);
    column->mainAxisSize = pdf::MainAxisSize::min;
    // A label taller than its cell (large texts, many lines, many rows a page) is drawn smaller
    // rather than over its neighbours.
    return {pdf::expanded(
        pdf::padded(pdf::scaledDown(column), {labelInset, labelInset, labelInset, labelInset}))};
}

} // namespace

GridBusiness GridBusiness::fromSession()
{
    GridBusiness b;
    if (const SessionState *session = SessionState::instance()) {
        b.name = session->business().name.value_or(QString());
        const CurrencyModel currency = session->currency();
        b.currency = currency.shortName.value_or(currency.symbol.value_or(QString()));
    }
    b.costCodeWord = barcodeLabelSecretCode();
    b.arabic = isArabicEnabled();
    return b;
}

QString labelCode(const BarcodeItemModel &item)
{
    return item.isVariable ? item.subSku.value_or(QString()) : item.sku;
}

QString priceCode(double salePrice, const QString &word)
{
    if (word.isEmpty() || !std::isfinite(salePrice))
        return {};
    QString code;
    for (const QChar digit : QString::number(std::llround(salePrice))) {
        const int at = digit.digitValue();
        if (at >= 0 && at < word.size())
            code += word.at(at);
    }
    return code;
}

QString priceLine(const QString &caption, double value, const QString &currency, bool captioned)
{
    return (captioned ? caption : QString()) + currency + u' ' + formatting::amount(value, 2);
}

InvoiceDesign gridPdf(const QList<BarcodeItemModel> &items, const GridOptions &options,
                      const GridBusiness &business)
{
    const auto refuse = [](const QString &option) {
        return InvoiceDesign{
            {}, u"\"%1\" is not a number that labels can be laid out with"_s.arg(option)};
    };
    const std::optional<double> font = optionValue(options.fontSize, 15, 1);
    const std::optional<double> lines = optionValue(options.maxLines, 1, 1);
    const std::optional<double> barcodeHeight = optionValue(options.barcodeHeight, 15, 1);
    const std::optional<double> perPage = optionValue(options.itemsPerPage, 65, 1);
    const std::optional<double> perRow = optionValue(options.itemsPerRow, 5, 1);
    const std::optional<double> across = optionValue(options.horizontalPadding, 5, 0);
    const std::optional<double> down = optionValue(options.verticalPadding, 10, 0);
    const std::optional<double> width = optionValue(options.labelWidth, 38, 0);
    const std::optional<double> height = optionValue(options.labelHeight, 25, 0);
    if (!font)
        return refuse(u"Font Size"_s);
    if (!lines)
        return refuse(u"Max Lines"_s);
    if (!barcodeHeight)
        return refuse(u"Barcode Height"_s);
    if (!height)
        return refuse(u"Label Height"_s);
    if (!width)
        return refuse(u"Label Width"_s);
    if (!perPage || *perPage != std::floor(*perPage))
        return refuse(u"NO.of Item Per Page"_s);
    if (!perRow || *perRow != std::floor(*perRow))
        return refuse(u"NO.of Item Per Row"_s);
    if (!across)
        return refuse(u"Horizontal Padding"_s);
    if (!down)
        return refuse(u"Vertical Padding"_s);

    TemplateModel sheetTemplate;
    sheetTemplate.title = u"Labels"_s;
    sheetTemplate.pageFormat = u"A4"_s;
    sheetTemplate.noOfItemPerPage = qint64(*perPage);
    sheetTemplate.noOfItemPerRow = qint64(*perRow);
    sheetTemplate.horizontalPadding = *across;
    sheetTemplate.verticalPadding = *down;
    QList<qint64> counts;
    for (const BarcodeItemModel &item : items)
        counts.append(item.labelCount);
    const design_studio::LabelSheet sheet = design_studio::labelSheet(sheetTemplate, counts);
    if (sheet.pages.isEmpty())
        return {{}, u"There is no label to print"_s};

    const Layout look{*font, *barcodeHeight, int(*lines), serifFamily(), arabicFamily()};
    return design_studio::invoice_v2::writeLabelSheet(
        sheet, sheetTemplate, {},
        [items, options, business, look](qsizetype at, const design_studio::RenderPage &) {
            return label(items.at(at), options, business, look);
        });
}

} // namespace print_labels_v2

namespace {

struct StoredOption
{
    QString key;
    QString GridOptions::*field;
};

const QList<StoredOption> &storedOptions()
{
    static const QList<StoredOption> options{
        {PrefKeys::invoiceBarcodeHeightV2, &GridOptions::barcodeHeight},
        {PrefKeys::labelHeightV2, &GridOptions::labelHeight},
        {PrefKeys::labelWidthV2, &GridOptions::labelWidth},
        {PrefKeys::labelMaxLinesV2, &GridOptions::maxLines},
        {PrefKeys::itemPerPage, &GridOptions::itemsPerPage},
        {PrefKeys::itemPerRow, &GridOptions::itemsPerRow},
        {PrefKeys::horizontalPadding, &GridOptions::horizontalPadding},
        {PrefKeys::verticalPadding, &GridOptions::verticalPadding}};
    return options;
}

struct StoredSwitch
{
    QString key;
    bool GridOptions::*field;
};

const QList<StoredSwitch> &storedSwitches()
{
    static const QList<StoredSwitch> switches{
        {PrefKeys::labelShowMrpV2, &GridOptions::showMrp},
        {PrefKeys::labelShowTitleV2, &GridOptions::showPriceTitle},
        {PrefKeys::labelShowSalePriceV2, &GridOptions::showSalePrice}};
    return switches;
}

int wholeOption(const QString &text, int fallback)
{
    if (text.trimmed().isEmpty())
        return fallback;
    bool ok = false;
    const int value = text.trimmed().toInt(&ok);
    return ok ? value : 0;
}

} // namespace

PrintLabelsV2Controller::PrintLabelsV2Controller(QObject *parent)
    : PrintLabelsV2Controller(PageStack::arguments(routes::printLabelsV2), parent)
{}

PrintLabelsV2Controller::PrintLabelsV2Controller(std::optional<route_args::PrintLabelsV2> arguments,
                                                 QObject *parent)
    : LabelListController(
          {PrefKeys::labelPrinterUrlV2, u"Document"_s, print_labels_v2::previewPage.name, true},
          parent)
{
    startTask(onInit(std::move(arguments)));
}

QCoro::Task<> PrintLabelsV2Controller::onInit(std::optional<route_args::PrintLabelsV2> arguments)
{
    QPointer self(this);
    if (!co_await readPrinter())
        co_return;
    GridOptions read = options();
    for (const StoredOption &option : storedOptions()) {
        const std::optional<QString> text = co_await SharedPref::readString(option.key);
        if (!self)
            co_return;
        if (text)
            read.*option.field = *text;
    }
    for (const StoredSwitch &option : storedSwitches()) {
        const std::optional<bool> on = co_await SharedPref::readBool(option.key);
        if (!self)
            co_return;
        if (on)
            read.*option.field = *on;
    }
    options.set(read);
    optionsRead.set(true);
    if (arguments && arguments->purchase)
        for (const purchase_model::ItemLine &line :
             arguments->purchase->itemLines.value_or(QList<purchase_model::ItemLine>()))
            selectProductHandlerForPurchase(line);
}

bool PrintLabelsV2Controller::selectProductHandler(const ProductModel &product)
{
    if (product.variationLines.value_or(QList<ProductVariationModel>()).isEmpty()) {
        snackbarV2(AlertType::error, u"Product price details not found"_s);
        return false;
    }
    LabelLine line{BarcodeItemModel::fromChosenProduct(product), {}};
    line.countText = QString::number(line.item.labelCount);
    labelItems.append(line);
    Q_EMIT labelsChanged.changed();
    return true;
}

void PrintLabelsV2Controller::setOption(QString GridOptions::*option, const QString &text)
{
    options.update([&](GridOptions &o) { o.*option = text; });
    for (const StoredOption &stored : storedOptions())
        if (stored.field == option)
            startTask(SharedPref::writeString(stored.key, text));
}

void PrintLabelsV2Controller::setSwitch(bool GridOptions::*option, bool on)
{
    options.update([&](GridOptions &o) { o.*option = on; });
    for (const StoredSwitch &stored : storedSwitches())
        if (stored.field == option)
            startTask(SharedPref::writeBool(stored.key, on));
}

int PrintLabelsV2Controller::numberOfItemPerPage() const
{
    return wholeOption(options().itemsPerPage, 65);
}

int PrintLabelsV2Controller::numberOfItemPerRow() const
{
    return wholeOption(options().itemsPerRow, 5);
}

QCoro::Task<InvoiceDesign> PrintLabelsV2Controller::generatePdf()
{
    QList<BarcodeItemModel> items;
    for (const LabelLine &line : labelItems())
        items.append(line.item);
    QFuture<InvoiceDesign> built =
        QtConcurrent::run([items = std::move(items), o = options(),
                           b = print_labels_v2::GridBusiness::fromSession()] {
            return print_labels_v2::gridPdf(items, o, b);
        });
    co_return co_await built;
}

QCoro::Task<InvoiceDesign> PrintLabelsV2Controller::labelDocument()
{
    return generatePdf();
}
