#include "reports.h"

#include <QDateTime>
#include <QHash>

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace year_reports {

namespace {

// The day of a document, in its own zone. A local date through QDateTime costs microseconds
// (the zone is looked up again each time), which at 50,000 sales was most of a month's report;
// documents come by date, so the last day met is kept with the instants it spans and worked
// out again only when a document falls outside them.
QDate dayOf(const DateTimeValue &value)
{
    struct Kept
    {
        qint64 from = 1;
        qint64 to = 0; // [from, to) in ms since the epoch
        bool utc = false;
        QDate day;
    };
    static thread_local Kept kept;
    if (!value.isValid())
        return {};
    const qint64 ms = value.toMicrosecondsSinceEpoch() / 1000;
    if (value.isUtc() == kept.utc && ms >= kept.from && ms < kept.to)
        return kept.day;
    const Qt::TimeSpec zone = value.isUtc() ? Qt::UTC : Qt::LocalTime;
    const QDate day = value.dateTime().date();
    kept = {QDateTime(day, QTime(0, 0), zone).toMSecsSinceEpoch(),
            QDateTime(day.addDays(1), QTime(0, 0), zone).toMSecsSinceEpoch(), value.isUtc(), day};
    return day;
}

// The instants a period spans, in both zones a date may be marked in: a document belongs to the
// period when its day, in its own zone, does. Worked out once a report, so the documents are
// tested by comparing two numbers; through dayOf() each new day met cost three local-time
// lookups, which over the year's three lists was most of a month's trial balance.
class Span
{
public:
    explicit Span(const Period &period)
        : m_local(bounds(period, Qt::LocalTime))
        , m_utc(bounds(period, Qt::UTC))
    {}
    bool holds(const DateTimeValue &value) const
    {
        if (!value.isValid())
            return false;
        const qint64 ms = value.toMicrosecondsSinceEpoch() / 1000;
        const auto &[from, to] = value.isUtc() ? m_utc : m_local;
        return ms >= from && ms < to;
    }
    bool holds(const std::optional<DateTimeValue> &value) const { return value && holds(*value); }

private:
    using Bounds = std::pair<qint64, qint64>; // [from, to) in ms since the epoch
    static Bounds bounds(const Period &period, Qt::TimeSpec zone)
    {
        return {QDateTime(period.from, QTime(0, 0), zone).toMSecsSinceEpoch(),
                QDateTime(period.to, QTime(0, 0), zone).toMSecsSinceEpoch()};
    }
    Bounds m_local;
    Bounds m_utc;
};

QString nameOf(const std::optional<AccountModel> &account)
{
    return account && account->name ? *account->name : QString();
}

QString idOf(const std::optional<AccountModel> &account)
{
    return account && account->id ? *account->id : QString();
}

// Debits and credits by account id, in the order accounts were first met.
class Postings
{
public:
    void add(const QString &account, double debit, double credit)
    {
        if (account.isEmpty())
            return;
        auto found = m_at.constFind(account);
        if (found == m_at.cend()) {
            found = m_at.insert(account, m_sums.size());
            m_sums.append(Sum{});
        }
        Sum &sum = m_sums[*found];
        sum.debit += debit;
        sum.credit += credit;
    }
    struct Sum
    {
        double debit = 0;
        double credit = 0;
    };
    const QHash<QString, qsizetype> &index() const { return m_at; }
    const QList<Sum> &sums() const { return m_sums; }

private:
    QHash<QString, qsizetype> m_at;
    QList<Sum> m_sums;
};

// The accounts a sale or purchase posts to that it does not name: the first of each kind.
struct Ledgers
{
    QString sales, purchases, outputCgst, outputSgst, outputIgst, inputCgst, inputSgst, inputIgst;

    explicit Ledgers(const QList<AccountModel> &accounts)
    {
        for (const AccountModel &a : accounts) {
            const QString name = a.name.value_or(QString());
            const QString id = a.id.value_or(QString());
            QString *slot = nullptr;
            if (a.type == u"Sales Accounts" && sales.isEmpty())
                slot = &sales;
            else if (a.type == u"Purchase Accounts" && purchases.isEmpty())
                slot = &purchases;
            else if (name == u"Output CGST")
                slot = &outputCgst;
            else if (name == u"Output SGST")
                slot = &outputSgst;
            else if (name == u"Output IGST")
                slot = &outputIgst;
            else if (name == u"Input CGST")
                slot = &inputCgst;
            else if (name == u"Input SGST")
                slot = &inputSgst;
            else if (name == u"Input IGST")
                slot = &inputIgst;
            if (slot)
                *slot = id;
        }
    }
};

void postMovements(Postings &p, const QList<TransactionModel> &lines)
{
    for (const TransactionModel &t : lines) {
        const double amount = t.amount.value_or(0);
        p.add(idOf(t.to), amount, 0);
        p.add(idOf(t.from), 0, amount);
    }
}

} // namespace

Period year()
{
    return {year_books::firstDay(), year_books::firstDay().addYears(1)};
}

Period month(int index)
{
    const QDate from = year_books::firstDay().addMonths(index);
    return {from, from.addMonths(1)};
}

Gstr1 gstr1(const QList<SaleModel> &sales, const Period &period)
{
    Gstr1 out;
    // The summary reads each counted sale where it lies: a copy of a sale costs more than
    // adding up its lines (a year's copies were most of the report).
    hsn_summary::SummaryRows hsn;
    QHash<std::pair<QString, double>, qsizetype> smallAt;
    const Span span(period);
    for (const SaleModel &sale : sales) {
        if (!span.holds(sale.saleDate) || !hsn_summary::isGstSale(sale))
            continue;
        const QDate day = dayOf(sale.saleDate);
        const sale_model::TaxData &tax = *sale.taxData;
        const QString gstin = sale.customer ? sale.customer->gstin.value_or(QString()) : QString();
        const QString place = tax.placeOfSupply.value_or(QString());
        const bool interState = sale.gstType == u"IGST";
        for (const sale_model::TaxIdSummary &rate : tax.taxIdSummary) {
            Gstr1::Invoice invoice{gstin,
                                   sale.invoiceNo.value_or(QString()),
                                   day,
                                   sale.finalTotal,
                                   place,
                                   rate.taxPercentage.value_or(0),
                                   rate.taxableAmount.value_or(0),
                                   rate.taxAmount.value_or(0)};
            if (sale.isSaleReturn) {
                out.creditNotes.append(std::move(invoice));
            } else if (!gstin.isEmpty()) {
                out.b2b.append(std::move(invoice));
            } else if (interState && sale.finalTotal > 250'000) {
                out.b2cl.append(std::move(invoice));
            } else {
                const std::pair<QString, double> key(place, invoice.rate);
                auto at = smallAt.constFind(key);
                if (at == smallAt.cend()) {
                    at = smallAt.insert(key, out.b2cs.size());
                    out.b2cs.append({place, invoice.rate, 0, 0});
                }
                out.b2cs[*at].taxable += invoice.taxable;
                out.b2cs[*at].tax += invoice.tax;
            }
        }
        if (!sale.isSaleReturn)
            hsn.add(sale);
    }
    out.hsn = hsn.take();
    return out;
}

QList<TrialBalanceModel> trialBalance(const year_books::Books &books, const Period &period)
{
    const Ledgers ledgers(books.accounts);
    const Span span(period);
    Postings p;
    for (const SaleModel &sale : books.sales) {
        if (!span.holds(sale.saleDate))
            continue;
        const double sign = sale.isSaleReturn ? -1 : 1;
        const QString party = idOf(sale.customer);
        const double tax = sale.taxValue;
        p.add(party, sign > 0 ? sale.finalTotal : 0, sign < 0 ? sale.finalTotal : 0);
        const double income = sale.finalTotal - tax;
        p.add(ledgers.sales, sign < 0 ? income : 0, sign > 0 ? income : 0);
        if (sale.gstType == u"IGST") {
            p.add(ledgers.outputIgst, sign < 0 ? tax : 0, sign > 0 ? tax : 0);
        } else {
            for (const QString &half : {ledgers.outputCgst, ledgers.outputSgst})
                p.add(half, sign < 0 ? tax / 2 : 0, sign > 0 ? tax / 2 : 0);
        }
        postMovements(p, sale.paymentLines.value_or(QList<TransactionModel>()));
    }
    for (const PurchaseModel &bought : books.purchases) {
        if (!span.holds(bought.purchaseDate))
            continue;
        const double total = bought.finalTotal.value_or(0);
        const double tax = bought.taxValue.value_or(0);
        p.add(idOf(bought.supplier), 0, total);
        p.add(ledgers.purchases, total - tax, 0);
        if (bought.gstType == u"IGST") {
            p.add(ledgers.inputIgst, tax, 0);
        } else {
            p.add(ledgers.inputCgst, tax / 2, 0);
            p.add(ledgers.inputSgst, tax / 2, 0);
        }
        postMovements(p, bought.paymentLines.value_or(QList<TransactionModel>()));
    }
    for (const VoucherModel &voucher : books.vouchers) {
        if (!span.holds(voucher.date))
            continue;
        postMovements(p, voucher.transactionLines.value_or(QList<TransactionModel>()));
    }
    // Accounts by group, in the order of the accounts list; a balance is its net side.
    QList<TrialBalanceModel> groups;
    QHash<QString, qsizetype> groupAt;
    for (const AccountModel &account : books.accounts) {
        const auto found = p.index().constFind(account.id.value_or(QString()));
        if (found == p.index().cend())
            continue;
        const Postings::Sum &sum = p.sums().at(*found);
        const double net = sum.debit - sum.credit;
        if (std::abs(net) < 0.005)
            continue;
        const QString group =
            account.group && account.group->name ? *account.group->name : u"Ungrouped"_s;
        auto at = groupAt.constFind(group);
        if (at == groupAt.cend()) {
            at = groupAt.insert(group, groups.size());
            TrialBalanceModel row;
            row.groupName = group;
            groups.append(std::move(row));
        }
        TrialBalanceModel &row = groups[*at];
        trial_balance_model::SubItem item;
        item.name = account.name;
        item.debitBalance = net > 0 ? net : 0;
        item.creditBalance = net < 0 ? -net : 0;
        row.debitBalance += item.debitBalance;
        row.creditBalance += item.creditBalance;
        row.subItems.append(std::move(item));
    }
    return groups;
}

QList<Entry> dayBook(const year_books::Books &books, const Period &period)
{
    const Span span(period);
    QList<Entry> out;
    for (const SaleModel &sale : books.sales) {
        if (!span.holds(sale.saleDate))
            continue;
        Entry e;
        e.at = sale.saleDate.dateTime();
        e.voucherNo = sale.invoiceNo.value_or(QString());
        e.type = sale.isSaleReturn ? u"Sales Return"_s : u"Sales"_s;
        e.particulars = nameOf(sale.customer);
        (sale.isSaleReturn ? e.credit : e.debit) = sale.finalTotal;
        out.append(std::move(e));
    }
    for (const PurchaseModel &bought : books.purchases) {
        if (!span.holds(bought.purchaseDate))
            continue;
        Entry e;
        e.at = bought.purchaseDate->dateTime();
        e.voucherNo = bought.voucherNo.value_or(QString());
        e.type = u"Purchase"_s;
        e.particulars = nameOf(bought.supplier);
        e.credit = bought.finalTotal.value_or(0);
        out.append(std::move(e));
    }
    for (const VoucherModel &voucher : books.vouchers) {
        if (!span.holds(voucher.date))
            continue;
        Entry e;
        e.at = voucher.date->dateTime();
        e.voucherNo = voucher.voucherNo.value_or(QString());
        e.type = voucher.type.value_or(QString());
        const QList<TransactionModel> lines =
            voucher.transactionLines.value_or(QList<TransactionModel>());
        e.particulars = lines.isEmpty() ? QString() : nameOf(lines.first().to);
        e.debit = voucher.finalTotal.value_or(0);
        out.append(std::move(e));
    }
    std::stable_sort(out.begin(), out.end(),
                     [](const Entry &a, const Entry &b) { return a.at < b.at; });
    return out;
}

QList<Entry> ledger(const year_books::Books &books, const QString &accountId, const Period &period)
{
    const Span span(period);
    QList<Entry> out;
    const auto take = [&](const QList<TransactionModel> &lines, const QDateTime &at,
                          const QString &voucherNo, const QString &type) {
        for (const TransactionModel &t : lines) {
            const bool in = idOf(t.to) == accountId;
            const bool outOf = idOf(t.from) == accountId;
            if (!in && !outOf)
                continue;
            Entry e;
            e.at = at;
            e.voucherNo = voucherNo;
            e.type = type;
            e.particulars = nameOf(in ? t.from : t.to);
            (in ? e.debit : e.credit) = t.amount.value_or(0);
            out.append(std::move(e));
        }
    };
    for (const SaleModel &sale : books.sales) {
        if (sale.paymentLines && !sale.paymentLines->isEmpty() && span.holds(sale.saleDate))
            take(*sale.paymentLines, sale.saleDate.dateTime(), sale.invoiceNo.value_or(QString()),
                 sale.saleType);
    }
    for (const PurchaseModel &bought : books.purchases) {
        if (bought.paymentLines && !bought.paymentLines->isEmpty() &&
            span.holds(bought.purchaseDate))
            take(*bought.paymentLines, bought.purchaseDate->dateTime(),
                 bought.voucherNo.value_or(QString()), u"Purchase"_s);
    }
    for (const VoucherModel &voucher : books.vouchers) {
        if (voucher.transactionLines && span.holds(voucher.date))
            take(*voucher.transactionLines, voucher.date->dateTime(),
                 voucher.voucherNo.value_or(QString()), voucher.type.value_or(QString()));
    }
    std::stable_sort(out.begin(), out.end(),
                     [](const Entry &a, const Entry &b) { return a.at < b.at; });
    double balance = 0;
    for (Entry &e : out) {
        balance += e.debit - e.credit;
        e.balance = balance;
    }
    return out;
}

grid_export::ExportTable table(const QList<Entry> &entries, bool withBalance)
{
    using grid_export::ColumnKind;
    grid_export::ExportTable t;
    t.columns = {{u"Date"_s, ColumnKind::date, u"dd-MM-yyyy"_s},
                 {u"Voucher No"_s, ColumnKind::text, {}},
                 {u"Type"_s, ColumnKind::text, {}},
                 {u"Particulars"_s, ColumnKind::text, {}},
                 {u"Debit"_s, ColumnKind::number, u"#,##0.00"_s},
                 {u"Credit"_s, ColumnKind::number, u"#,##0.00"_s}};
    if (withBalance)
        t.columns.push_back({u"Balance"_s, ColumnKind::number, u"#,##0.00"_s});
    t.rows.reserve(std::size_t(entries.size()));
    double debit = 0;
    double credit = 0;
    for (const Entry &e : entries) {
        grid_export::ExportRow row;
        row.cells = {e.at, e.voucherNo, e.type, e.particulars};
        row.cells.push_back(e.debit != 0 ? grid_export::ExportCell(e.debit) : std::monostate());
        row.cells.push_back(e.credit != 0 ? grid_export::ExportCell(e.credit) : std::monostate());
        if (withBalance)
            row.cells.push_back(e.balance);
        debit += e.debit;
        credit += e.credit;
        t.rows.push_back(std::move(row));
    }
    grid_export::ExportRow total;
    total.cells = {u"Total:"_s, std::monostate(), std::monostate(), std::monostate(), debit,
                   credit};
    t.footerRows.push_back(std::move(total));
    return t;
}

} // namespace year_reports
