#include "app/modules/import_sales_from_excel/controllers/import_sales_from_excel_controller.h"

#include "app/core/busy_guard.h"
#include "app/core/event_hub.h"
#include "app/core/provided.h"
#include "app/data/api/failure_toast.h"
#include "app/data/api/services/master_services.h"
#include "app/data/api/services/pos_services.h"
#include "app/helpers/entry_screen.h"
#include "app/helpers/feature_acts.h"
#include "app/helpers/import_excel/import_excel_helper.h"
#include "app/helpers/picker_sources.h"
#include "app/helpers/pos_helpers.h"
#include "app/helpers/sale_events.h"
#include "app/helpers/settings_getters.h"
#include "app/helpers/voucher_series_dropdown.h"
#include "app/modules/import_sales_from_excel/import_sales_constants.h"
#include "app/routes/arguments/sales.h"
#include "app/routes/page_stack.h"
#include "app/session/day_register_store.h"
#include "app/session/session_state.h"
#include "app/utils/start_task.h"
#include "app/widgets/snackbar.h"

#include <QFile>
#include <QFuture>
#include <QHash>
#include <QPointer>
#include <QRandomGenerator>
#include <QTimer>

#include <QCoroTimer>
#include <QtConcurrent/QtConcurrentRun>
#include <qcorofuture.h>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// How long after the screen has closed the day register's dialog opens.
constexpr int dialogDelayMs = 200;

QString productName(const ProductModel &product)
{
    return product.name.value_or(QString());
}

QString line(int number, QStringView message)
{
    return QString::number(number) + u":> "_s + message;
}

// A file that is neither an xlsx package nor an xls document is read as csv.
bool isCsvFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray head = file.read(4);
    return !head.startsWith("PK\x03\x04") && !head.startsWith("\xD0\xCF\x11\xE0");
}

} // namespace

std::function<std::chrono::milliseconds()> ImportSalesFromExcelController::pauseBeforePost = [] {
    return std::chrono::milliseconds(1000 * QRandomGenerator::global()->bounded(1, 4));
};

ImportSalesFromExcelController::ImportSalesFromExcelController()
    : dateController(u"Date"_s, rule::required)
    , voucherSeriesId(u"Voucher Series"_s, rule::hint(u"Select Voucher Series"_s))
    , productController(u"Product"_s, &productName, rule::hint(u"Select Product"_s), rule::span(2))
    , gstType(
          u"Tax"_s,
          rule::choices({{QString(), QString()}, {u"LGST"_s, u"LGST"_s}, {u"IGST"_s, u"IGST"_s}}),
          rule::hint(u"Tax Type"_s))
    , customerValueType(u"Customer Value Type"_s, rule::required,
                        rule::choices({{u"customId"_s, u"customId"_s}, {u"Phone"_s, u"Phone"_s}}),
                        rule::hint(u"Please select"_s), rule::span(2), u"customId"_s)
    , customerColumn(u"Customer"_s, rule::required, rule::hint(u"Please select"_s))
    , quantityColumn(u"Quantity"_s, rule::required, rule::hint(u"Please select"_s))
{
    connect(&excelHeaders, &RxBase::changed, this, [this] {
        ChoiceField::Choices letters;
        for (const QString &letter : excelHeaders())
            letters.append({letter, letter});
        customerColumn.setChoices(letters);
        quantityColumn.setChoices(letters);
    });
    connect(&productController, &FieldBase::valueChanged, this, [this] {
        const std::optional<ProductModel> &chosen = productController();
        if (chosen && chosen->id != selectedProduct.id)
            startTask(selectProductHandler(*chosen));
    });
    onInit();
}

void ImportSalesFromExcelController::onInit()
{
    const SessionState *session = SessionState::instance();
    dateController = QDate::currentDate();
    if (session)
        location = session->selectedLocation();
    const DayRegisterStore *store = DayRegisterStore::instance();
    const DayRegisterModel open = store ? store->dayRegister() : DayRegisterModel{};
    if (!open.id || open.id->isEmpty()) {
        closeScreen([] {
            if (DayRegisterOpening *opening = provided::find<DayRegisterOpening>())
                opening->showOpenDayRegister();
        });
        return;
    }
    dayRegister = open;
    taxTreatmentMode = defaultPOSTaxTreatmentMode();
    if (const auto args = PageStack::arguments(routes::importSalesFromExcel))
        startTask(getHeadersFromExcel(args->file));
    if (const QString first = entry_screen::firstTaxType(); !first.isEmpty())
        gstType = first;
    // The series every imported sale is numbered in: the business's default sale series. The
    // field offers those of the location and the user's role, as every entry screen does.
    const VoucherSeriesListSource *source = provided::find<VoucherSeriesListSource>();
    const QList<VoucherSeriesModel> all =
        source ? source->voucherSeriesList()() : QList<VoucherSeriesModel>();
    const auto isDefault = [](const VoucherSeriesModel &s) {
        return s.type == import_sales::saleVoucher && s.isDefault.value_or(false);
    };
    const auto found = std::find_if(all.cbegin(), all.cend(), isDefault);
    const std::optional<VoucherSeriesModel> chosen =
        found != all.cend() ? std::optional(*found) : std::nullopt;
    ChoiceField::Choices series;
    for (const VoucherSeriesModel &s :
         VoucherSeriesDropDown::getVoucherSeriesList(import_sales::saleVoucher.toString()))
        series.append({s.id.value_or(QString()), s.name.value_or(QString())});
    if (chosen && std::none_of(series.cbegin(), series.cend(), [&chosen](const auto &choice) {
            return choice.first == chosen->id.value_or(QString());
        }))
        series.append({chosen->id.value_or(QString()), chosen->name.value_or(QString())});
    voucherSeriesId.setChoices(series);
    if (!chosen) {
        closeScreen([] { snackbarV2(AlertType::error, import_sales::noDefaultSeries.toString()); });
        return;
    }
    voucherSeriesId.load(chosen->id.value_or(QString()));
}

// The controller is made while its page is built: the page leaves once it is on the stack.
void ImportSalesFromExcelController::closeScreen(std::function<void()> then)
{
    if (std::exchange(m_closing, true))
        return;
    QTimer::singleShot(0, this, [then = std::move(then)] {
        if (PageStack::current() == routes::importSalesFromExcel)
            PageStack::back();
        QTimer::singleShot(dialogDelayMs, qApp, then);
    });
}

QCoro::Task<> ImportSalesFromExcelController::getHeadersFromExcel(QString file)
{
    if (file.isEmpty() || isBusy())
        co_return;
    QPointer self(this);
    BusyGuard busy(isLoading);
    const bool csv = isCsvFile(file);
    // Rows become records as they are read, on a worker: the file's cells never sit in memory
    // as a workbook beside them.
    struct Read
    {
        QString error;
        QList<ImportedSheet> sheets;
    };
    QFuture<Read> reading = QtConcurrent::run([file] {
        try {
            return Read{{}, readRecords(file)};
        } catch (const ImportError &error) {
            return Read{error.message(), {}};
        }
    });
    Read read = co_await reading;
    if (!self)
        co_return;
    if (!read.error.isEmpty()) {
        snackbarV2(AlertType::error, read.error);
        co_return;
    }
    m_csv = csv;
    excel = std::move(read.sheets);
    excelHeaders.assign(sale_rows::headerLetters(*excel));
}

QCoro::Task<> ImportSalesFromExcelController::selectProductHandler(ProductModel product)
{
    const QList<ProductVariationModel> lines =
        product.variationLines.value_or(QList<ProductVariationModel>());
    // A refused product does not stay in the field: the field shows what is selected.
    const auto refuse = [this](const QString &message) {
        snackbarV2(AlertType::error, message);
        productController.load(selectedProduct.id ? std::optional(selectedProduct) : std::nullopt);
    };
    if (lines.isEmpty()) {
        refuse(u"This product is not available for sale"_s);
        co_return;
    }
    if (product.isStockManaged && !(product.inStock.value_or(0) > 0) && !product.isVariable) {
        refuse(u"This product is out of stock"_s);
        co_return;
    }
    if (product.isVariable || lines.size() > 1) {
        co_await selectVariationHandler(std::move(product));
        co_return;
    }
    const QString here = location.id.value_or(QString());
    const auto usable = std::find_if(lines.cbegin(), lines.cend(), [&here](const auto &l) {
        return l.location.value_or(QString()).isEmpty() || l.location == here;
    });
    if (usable == lines.cend() || !usable->id) {
        refuse(u"This product is not available at "_s + location.name.value_or(QString()));
        co_return;
    }
    selectVariationCallback(product, *usable);
}

QCoro::Task<> ImportSalesFromExcelController::selectVariationHandler(ProductModel product)
{
    const QString here = location.id.value_or(QString());
    QList<ProductVariationModel> offered;
    for (const ProductVariationModel &l :
         product.variationLines.value_or(QList<ProductVariationModel>())) {
        const bool stocked = !product.isStockManaged || l.inStock.value_or(0) > 0;
        const bool placed = l.location.value_or(QString()).isEmpty() || l.location == here;
        if (stocked && placed)
            offered.append(l);
    }
    QPointer self(this);
    std::optional<ProductVariationModel> chosen;
    if (batchPicker)
        chosen = co_await batchPicker(product, offered);
    if (!self)
        co_return;
    if (chosen)
        selectVariationCallback(product, *chosen);
    else
        productController.load(selectedProduct.id ? std::optional(selectedProduct) : std::nullopt);
}

void ImportSalesFromExcelController::selectVariationCallback(const ProductModel &product,
                                                             const ProductVariationModel &variation)
{
    selectedVariation = variation;
    selectedProduct = product;
    if (productController() != product)
        productController.load(product);
}

void ImportSalesFromExcelController::genarateDataHandler()
{
    if (isBusy())
        return;
    const auto refuse = [](QStringView message) {
        snackbarV2(AlertType::error, message.toString());
    };
    if (selectedProduct.id.value_or(QString()).isEmpty())
        return refuse(import_sales::selectProduct);
    if (!dateController().isValid())
        return refuse(import_sales::selectDate);
    if (customerColumn().trimmed().isEmpty())
        return refuse(import_sales::selectCustomerColumn);
    if (quantityColumn().trimmed().isEmpty())
        return refuse(import_sales::selectQuantityColumn);
    if (customerColumn() == quantityColumn())
        return refuse(import_sales::differentColumns);
    startTask(generateSaleData());
}

sale_rows::Settings ImportSalesFromExcelController::settings() const
{
    const SessionState *session = SessionState::instance();
    const BusinessModel business = session ? session->business() : BusinessModel{};
    sale_rows::Settings s;
    s.business = business.id.value_or(QString());
    s.location = location.id.value_or(QString());
    if (business.financialYear && business.financialYear->id)
        s.financialYear = business.financialYear->id;
    s.dayRegister = dayRegister;
    s.voucherSeries = voucherSeriesId();
    s.gstType = gstType();
    s.taxTreatmentMode = taxTreatmentMode;
    s.regime = TaxHelpers::currentRegime();
    s.day = dateController();
    s.time = QTime::currentTime();
    return s;
}

QCoro::Task<> ImportSalesFromExcelController::generateSaleData()
{
    if (isBusy())
        co_return;
    QPointer self(this);
    saleList.clear();
    errorList.clear();
    successList.clear();
    if (!excel)
        co_return;
    const std::optional<int> customer = sale_rows::columnOf(customerColumn());
    const std::optional<int> quantity = sale_rows::columnOf(quantityColumn());
    if (!customer || !quantity)
        co_return;
    BusyGuard busy(isLoading);
    const QList<sale_rows::Row> rows = sale_rows::readRows(*excel, *customer, *quantity, m_csv);
    QList<SaleModel> made;
    QStringList errors;
    // Rows of one customer ask the server once.
    QHash<QString, std::optional<AccountModel>> found;
    // The preview and the log follow in steps, not a row at a time: a view that follows a list
    // lays it out again at each change.
    const auto publish = [&] {
        saleList.update([&made](QList<SaleModel> &all) { all.append(std::exchange(made, {})); });
        errorList.update([&errors](QList<QString> &all) { all.append(std::exchange(errors, {})); });
    };
    for (qsizetype i = 0; i < rows.size(); ++i) {
        const sale_rows::Row &row = rows[i];
        if (row.kind == sale_rows::Row::Kind::missingQuantity) {
            errors.append(line(row.line, import_sales::missingQuantity));
            continue;
        }
        if (row.kind == sale_rows::Row::Kind::missingData) {
            errors.append(line(row.line, import_sales::missingData));
            continue;
        }
        if (customerValueType() != import_sales::customId) {
            snackbarV2(AlertType::error, import_sales::notSupported.toString());
            break;
        }
        const QString key = row.customer.trimmed();
        std::optional<AccountModel> account;
        if (auto known = found.constFind(key); known != found.cend() && !key.isEmpty()) {
            account = *known;
        } else {
            QCoro::Task<std::optional<AccountModel>> search = handleCustomerSearch(row.customer);
            account = co_await std::move(search);
            if (!self)
                co_return;
            if (!key.isEmpty())
                found.insert(key, account);
        }
        if (!account) {
            errors.append(line(row.line, import_sales::customerNotFound));
        } else {
            SaleModel rowSale;
            rowSale.customer = account;
            rowSale.itemLines = QList<sale_model::ItemLine>{getItemLine(row.quantity)};
            rowSale.paymentStatus = u"due"_s;
            rowSale.saleDate = DateTimeValue::local(QDateTime::currentDateTime());
            sale_model::TaxData tax;
            tax.customerTreatment = u"B2C"_s;
            rowSale.taxData = tax;
            if (std::optional<SaleModel> sale = getSaleModel(rowSale, row.line - 1))
                made.append(std::move(*sale));
            else
                errors.append(line(row.line, import_sales::processingError));
        }
        if (i % 50 == 49)
            publish();
    }
    publish();
}

QCoro::Task<std::optional<AccountModel>>
ImportSalesFromExcelController::handleCustomerSearch(QString text)
{
    const QString code = text.trimmed();
    if (code.isEmpty()) {
        snackbarV2(AlertType::error, import_sales::customerData.toString());
        co_return std::nullopt;
    }
    const api::Query query{{u"customId"_s, code},
                           {u"type"_s, u"sundry-debtors,sundry-creditors"_s}};
    const api::Result<api::Page<AccountModel>> found =
        co_await MasterServices::searchAccounts(location.id.value_or(QString()), query);
    if (!found)
        api::failureToast(found.error());
    if (!found)
        co_return std::nullopt;
    // The search also finds codes that contain the text ("C10" for "C1"): only the same code
    // names the customer.
    for (const AccountModel &account : found->records) {
        if (account.customId == code && !account.id.value_or(QString()).isEmpty())
            co_return account;
    }
    co_return std::nullopt;
}

sale_model::ItemLine ImportSalesFromExcelController::getItemLine(double quantity) const
{
    return sale_rows::getItemLine(selectedProduct, selectedVariation, quantity, settings());
}

std::optional<SaleModel> ImportSalesFromExcelController::getSaleModel(const SaleModel &rowSale,
                                                                      int rowIndex) const
{
    const sale_rows::Built built = sale_rows::getSaleModel(rowSale, settings());
    const QString row = QString::number(rowIndex + 1);
    if (built.refusal == sale_rows::Refusal::noLines)
        snackbarV2(AlertType::error, u"Can't continue with empty cart for "_s + row + u"th Row"_s);
    else if (built.refusal == sale_rows::Refusal::noCustomer)
        snackbarV2(AlertType::error, u"Please select a customer for "_s + row + u"th Row"_s);
    return built.sale;
}

QCoro::Task<> ImportSalesFromExcelController::saveSaleHandler()
{
    if (isBusy() || saleList.isEmpty())
        co_return;
    QPointer self(this);
    BusyGuard busy(isLoading);
    const QList<SaleModel> sales = saleList();
    QList<qsizetype> savedAt;
    for (qsizetype k = 0; k < sales.size(); ++k) {
        const SaleModel &sale = sales[k];
        co_await QCoro::sleepFor(pauseBeforePost());
        if (!self)
            co_return;
        const api::Result<SaleModel> posted = co_await PosServices::postSale(sale);
        if (!self)
            co_return;
        const int position = int(k + 1);
        if (!posted) {
            api::failureToast(posted.error());
            errorList.append(line(position, import_sales::notSaved));
            continue;
        }
        const SaleModel &stored = *posted;
        EventHub::publish(SaleSavedEvent{stored});
        savedSaleList.append(sale);
        savedAt.append(k);
        const std::optional<qint64> phone = stored.customer ? stored.customer->phone : std::nullopt;
        startTask(PosHelpers::sendLocalWhatsAppMessage(
            phone, stored.invoiceNo.value_or(QString()),
            stored.customer ? stored.customer->name.value_or(QString()) : QString(), stored.uId,
            stored.finalTotal, stored.discount, stored.subTotal.value_or(0), false, stored));
        const QString done = line(position, import_sales::saved);
        successList.append(done);
        snackbarV2(AlertType::success, done);
    }
    // By position: two rows may make equal sales, of which only one was saved.
    saleList.update([&savedAt](QList<SaleModel> &all) {
        for (auto at = savedAt.crbegin(); at != savedAt.crend(); ++at)
            all.removeAt(*at);
    });
}
