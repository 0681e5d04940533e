#include "app/modules/add_landed_cost_voucher/controllers/add_landed_cost_voucher_controller.h"

#include "app/core/refusal.h"
#include "app/data/api/services/landed_cost_voucher_services.h"
#include "app/helpers/entry_screen.h"
#include "app/helpers/voucher_series_dropdown.h"
#include "app/session/session_state.h"
#include "app/utils/formatting.h"
#include "app/utils/start_task.h"

#include <cmath>

using namespace Qt::StringLiterals;

namespace {

constexpr QStringView seriesType = u"Landed Cost Voucher";
constexpr QStringView purchaseInvoice = u"Purchase Invoice";
constexpr QStringView chargeCaption = u"Applicable Charges";

QString accountName(const AccountModel &account)
{
    return account.name.value_or(QString());
}

QString voucherNumber(const PurchaseModel &purchase)
{
    return purchase.voucherNo.value_or(QString());
}

// A charge as its cell shows it: at most two decimals, no trailing zeros ("12.5", "20").
QString chargeText(double charge)
{
    return std::isfinite(charge) ? formatting::numberPattern(charge, u"0.##") : QString();
}

} // namespace

AddLandedCostVoucherController::AddLandedCostVoucherController(QObject *parent)
    : QObject(parent)
    , selectedSupplier(u"Supplier"_s, &accountName, rule::marked)
    , selectedPurchase(u"Voucher"_s, &voucherNumber)
    , crAccount(u"Cr"_s, &accountName, rule::marked)
    , drAccount(u"Dr"_s, &accountName, rule::marked)
    , amountController(u"Amount"_s, rule::marked, rule::hint(u"Enter Amount"_s),
                       rule::unsignedDecimal())
{
    voucherType.setChoices({{purchaseInvoice.toString(), purchaseInvoice.toString()}});
    voucherType.load(purchaseInvoice.toString());
    QList<std::pair<QString, QString>> methods;
    for (const QString &m : distributionMethods)
        methods.append({m, m});
    amountDistributionMethod.setChoices(methods);
    amountDistributionMethod.load(landed_cost::byQuantity.toString());
    offerVoucherSeries(this, voucherSeries, seriesType.toString(), true);
}

AddLandedCostVoucherController::~AddLandedCostVoucherController()
{
    // However the screen was left, the list that opened it loads again.
    if (callBackFunction)
        callBackFunction();
}

QString AddLandedCostVoucherController::title() const
{
    return isEdit() ? u"Edit Landed Cost Voucher"_s : u"Add New Landed Cost Voucher"_s;
}

api::Query AddLandedCostVoucherController::purchaseQuery() const
{
    const std::optional<AccountModel> &supplier = selectedSupplier();
    return {{u"supplier"_s, supplier ? supplier->id.value_or(QString()) : QString()},
            {u"type"_s, u"Purchase"_s}};
}

void AddLandedCostVoucherController::onInit(
    const std::optional<route_args::AddLandedCostVoucher> &arguments)
{
    if (arguments) {
        callBackFunction = arguments->onClose;
        if (arguments->isEdit)
            startTask(getData(arguments->id));
    }
    if (const std::optional<VoucherSeriesModel> series =
            getVoucherSeriesHelper(seriesType.toString()))
        voucherSeries.load(series->id.value_or(QString()));
    const QDateTime now = QDateTime::currentDateTime();
    dateController.load(QDateTime(now.date(), QTime(now.time().hour(), now.time().minute())));
}

// ---- Loading

QCoro::Task<> AddLandedCostVoucherController::getData(QString id)
{
    // A voucher that did not load leaves the screen a new one.
    return entry_screen::loadDocument<LandedCostVoucherModel>(
        this, isLoading,
        [id] { return entry_save::told(LandedCostVoucherServices::getVoucherData(id)); },
        [this](const LandedCostVoucherModel &loaded) {
            isEdit = true;
            voucher = loaded;
            if (loaded.date && loaded.date->isValid())
                dateController.load(loaded.date->toLocal().dateTime());
            narrationController.load(loaded.narration.value_or(QString()));
            if (loaded.voucherSeries)
                voucherSeries.load(*loaded.voucherSeries);
            amountDistributionMethod.load(loaded.amountDistributionMethod.value_or(QString()));
            purchaseLines.assign(loaded.voucherLines);
            QList<ChargeLine> lines;
            for (const landed_cost_voucher_model::ItemLine &item : loaded.itemLines)
                lines.append({item, chargeText(item.addCharges.value_or(0))});
            itemLines.assign(std::move(lines));
            expenseLines.assign(loaded.sundryLines);
        });
}

// ---- Lines

bool AddLandedCostVoucherController::addPurchaseLineHandler()
{
    const std::optional<PurchaseModel> &purchase = selectedPurchase();
    if (!purchase || !purchase->id) {
        refuse(u"Select Purchase First"_s);
        return false;
    }
    // Its items would be counted twice and carry the expenses twice.
    for (const landed_cost_voucher_model::VoucherLine &line : purchaseLines.get())
        if (line.voucherId == purchase->id) {
            refuse(u"This purchase is already added"_s);
            return false;
        }
    landed_cost_voucher_model::VoucherLine line;
    line.voucherId = purchase->id;
    line.voucherNo = purchase->voucherNo;
    line.voucherType = purchaseInvoice.toString();
    line.purchaseVoucherId = *purchase;
    if (purchase->supplier)
        line.accountId = purchase->supplier->id;
    line.amount = purchase->finalTotal;
    purchaseLines.append(std::move(line));
    selectedPurchase.setValue(std::nullopt);
    return true;
}

void AddLandedCostVoucherController::removePurchaseLineHandler(qsizetype index)
{
    if (index >= 0 && index < purchaseLines.size())
        purchaseLines.removeAt(index);
}

bool AddLandedCostVoucherController::generateItemsListHandler()
{
    if (purchaseLines.isEmpty()) {
        refuse(u"Add Atleast One Purchase First"_s);
        return false;
    }
    QList<ChargeLine> lines;
    for (const landed_cost_voucher_model::VoucherLine &purchaseLine : purchaseLines.get()) {
        if (purchaseLine.voucherType != purchaseInvoice || !purchaseLine.purchaseVoucherId)
            continue;
        for (const purchase_model::ItemLine &bought :
             purchaseLine.purchaseVoucherId->itemLines.value_or(
                 QList<purchase_model::ItemLine>{})) {
            if (!bought.product || !bought.variations)
                continue;
            ChargeLine line;
            line.item.product = bought.product;
            for (const ProductVariationModel &v : *bought.variations)
                line.item.variations.append(v.id.value_or(QString()));
            line.item.quantity = bought.qty;
            line.item.purchasePriceExc = bought.unitPriceExcTax;
            line.item.addCharges = 0;
            line.item.landedCost = bought.unitPriceExcTax;
            line.charge = chargeText(0);
            lines.append(std::move(line));
        }
    }
    itemLines.assign(std::move(lines));
    return true;
}

bool AddLandedCostVoucherController::addExpenseLineHandler()
{
    if (!crAccount() || !crAccount()->id || !drAccount() || !drAccount()->id) {
        refuse(u"Select Cr and Dr Accounts First"_s);
        return false;
    }
    const std::optional<double> amount = entry_screen::number(amountController().trimmed());
    if (!amount) {
        refuse(entry_screen::notANumber(u"Amount"));
        return false;
    }
    if (*amount <= 0) {
        refuse(u"Please Enter A Valid Amount First"_s);
        return false;
    }
    TransactionModel line;
    line.amount = *amount;
    line.from = crAccount();
    line.to = drAccount();
    line.narration = lineNarrationController();
    expenseLines.append(std::move(line));
    crAccount.setValue(std::nullopt);
    drAccount.setValue(std::nullopt);
    amountController.setValue(QString());
    lineNarrationController.setValue(QString());
    return true;
}

void AddLandedCostVoucherController::removeExpenseLineHandler(qsizetype index)
{
    if (index >= 0 && index < expenseLines.size())
        expenseLines.removeAt(index);
}

QList<landed_cost::Item> AddLandedCostVoucherController::items() const
{
    QList<landed_cost::Item> all;
    for (const ChargeLine &line : itemLines.get())
        all.append({line.item.quantity.value_or(0), line.item.purchasePriceExc.value_or(0),
                    line.item.addCharges.value_or(0), line.item.landedCost.value_or(0)});
    return all;
}

void AddLandedCostVoucherController::showItems(const QList<landed_cost::Item> &spread)
{
    itemLines.update([&](QList<ChargeLine> &lines) {
        for (qsizetype i = 0; i < lines.size() && i < spread.size(); ++i) {
            lines[i].item.addCharges = spread[i].charge;
            lines[i].item.landedCost = spread[i].landed;
            lines[i].charge = chargeText(spread[i].charge);
        }
    });
}

bool AddLandedCostVoucherController::calculateLandedCostHandler()
{
    if (expenseLines.isEmpty()) {
        refuse(u"Applicable Charges / Expenses Not Found"_s);
        return false;
    }
    if (itemLines.isEmpty()) {
        refuse(u"Applicable Items Not Found"_s);
        return false;
    }
    if (isManual()) {
        refuse(u"Manual Distribution Method Selected, Proceed With Manual Entry"_s);
        return false;
    }
    const landed_cost::Spread spread =
        landed_cost::distribute(amountDistributionMethod(), totalExpenseAmount(), items());
    if (!spread.refusal.isEmpty()) {
        refuse(spread.refusal);
        return false;
    }
    showItems(spread.items);
    return true;
}

void AddLandedCostVoucherController::setCharge(qsizetype index, const QString &text)
{
    if (index < 0 || index >= itemLines.size())
        return;
    itemLines.update([&](QList<ChargeLine> &lines) {
        ChargeLine &line = lines[index];
        line.charge = text;
        // A text that is no number yet keeps the last charge; the save names its line.
        if (const std::optional<double> charge = entry_screen::number(text)) {
            const landed_cost::Item typed = landed_cost::withCharge(
                {line.item.quantity.value_or(0), line.item.purchasePriceExc.value_or(0)}, *charge);
            line.item.addCharges = typed.charge;
            line.item.landedCost = typed.landed;
        }
    });
}

double AddLandedCostVoucherController::totalPurchaseAmount() const
{
    double total = 0;
    for (const landed_cost_voucher_model::VoucherLine &line : purchaseLines.get())
        total += line.amount.value_or(0);
    return total;
}

double AddLandedCostVoucherController::totalItemQty() const
{
    double total = 0;
    for (const ChargeLine &line : itemLines.get())
        total += line.item.quantity.value_or(0);
    return total;
}

double AddLandedCostVoucherController::totalExpenseAmount() const
{
    double total = 0;
    for (const TransactionModel &line : expenseLines.get())
        total += line.amount.value_or(0);
    return total;
}

// ---- Saving

AddLandedCostVoucherController::Built AddLandedCostVoucherController::buildVoucher() const
{
    if (expenseLines.isEmpty())
        return {{}, u"Applicable Charges / Expenses Not Found"_s};
    if (itemLines.isEmpty())
        return {{}, u"Applicable Items Not Found"_s};
    if (purchaseLines.isEmpty())
        return {{}, u"Applicable Purchases / Vouchers Not Found"_s};
    if (dateController.isEntryInvalid() || !dateController().isValid())
        return {{}, u"Please Enter Valid Date"_s};
    for (qsizetype i = 0; i < itemLines.size(); ++i)
        if (!entry_screen::number(itemLines.at(i).charge))
            return {{}, entry_screen::lineRefusal(chargeCaption, i)};
    const double expenses = totalExpenseAmount();
    const QList<landed_cost::Item> carried = items();
    for (const landed_cost::Item &item : carried)
        if (!std::isfinite(item.charge) || !std::isfinite(item.landed))
            return {{}, u"The charges are not numbers: calculate the landed cost again"_s};
    if (!landed_cost::carriesExpenses(expenses, carried))
        return {{}, u"Oops! The Total Additional Cost is not equal to Total Expenses"_s};
    LandedCostVoucherModel record = voucher;
    const QDateTime typed = dateController();
    record.date = DateTimeValue::local(
        QDateTime(typed.date(), QTime(typed.time().hour(), typed.time().minute())));
    record.finalTotal = expenses;
    // An edit keeps the location it was made at; a new voucher takes the selected one.
    if (!isEdit() || !record.location || record.location->isEmpty())
        if (const SessionState *session = SessionState::instance())
            record.location = session->selectedLocation().id;
    record.narration = narrationController();
    record.voucherSeries =
        voucherSeries().isEmpty() ? voucher.voucherSeries : std::optional(voucherSeries());
    record.amountDistributionMethod = amountDistributionMethod();
    record.voucherLines = purchaseLines.get();
    record.itemLines.clear();
    for (const ChargeLine &line : itemLines.get())
        record.itemLines.append(line.item);
    record.sundryLines = expenseLines.get();
    return {record, {}};
}

QCoro::Task<bool> AddLandedCostVoucherController::saveHandler()
{
    const bool editing = isEdit();
    entry_save::Save<LandedCostVoucherModel> how;
    how.build = entry_save::builtBy<LandedCostVoucherModel>([this] { return buildVoucher(); });
    how.sending.edit = editing;
    how.sending.send = entry_save::keptIfTaken<LandedCostVoucherModel>(
        [editing, id = voucher.id.value_or(QString())](const LandedCostVoucherModel &record) {
            const QByteArray body = codec::encodeBytes(codec::write(record));
            return editing ? LandedCostVoucherServices::patchtVoucher(body, id)
                           : LandedCostVoucherServices::postVoucher(body);
        });
    // Told apart from another voucher by its location, total and items.
    how.sending.mark = [](const LandedCostVoucherModel &v) {
        entry_save::Mark mark;
        mark.party = v.location.value_or(QString());
        mark.total = v.finalTotal.value_or(0);
        mark.lines = v.itemLines.size();
        return mark;
    };
    how.sending.latest = &LandedCostVoucherServices::latestVouchers;
    how.sending.nameOf = [](const LandedCostVoucherModel &v) {
        return v.voucherNo.value_or(QString());
    };
    how.sending.words = {u"voucher"_s, u"landed cost voucher"_s, u"landed cost vouchers list"_s};
    how.sending.askOpen = askOpenSaved;
    how.sending.askAgain = askCheckAgain;
    how.message = editing ? u"Updated Successfully"_s : u"Success"_s;
    const auto sent = co_await entry_save::save(this, isLoading, m_unanswered, std::move(how));
    co_return sent.has_value();
}
