#include "year_books.h"

#include "app/data/json/record_text.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QMap>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

using namespace Qt::StringLiterals;

namespace year_books {

namespace {

const QString business = u"6650a1000000000000000001"_s;
const QString financialYear = u"6650a1000000000000000202"_s;

// The same numbers on every run and every machine (std's distributions are not), so every
// bench and the demo server see one year.
class Random
{
public:
    explicit Random(std::uint64_t seed)
        : m_state(seed)
    {}
    std::uint64_t next()
    {
        std::uint64_t z = (m_state += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    // 0 .. n-1
    int below(int n) { return int(next() % std::uint64_t(n)); }
    bool chance(int percent) { return below(100) < percent; }

private:
    std::uint64_t m_state;
};

// An object id of the server's shape: 24 hexadecimal digits, the kind in the middle.
QString objectId(int kind, qint64 n)
{
    return u"6650b2%1%2"_s.arg(kind, 2, 16, QChar(u'0')).arg(n, 16, 16, QChar(u'0'));
}

double money(double value)
{
    return std::round(value * 100.0) / 100.0;
}

struct Group
{
    const char *name;
    int parent; // index, -1 for a primary group
};

// 11 primary groups and 20 under them.
constexpr std::array<Group, 31> kGroups{{
    {"Current Assets", -1},
    {"Fixed Assets", -1},
    {"Current Liabilities", -1},
    {"Capital Account", -1},
    {"Loans (Liability)", -1},
    {"Sales Accounts", -1},
    {"Purchase Accounts", -1},
    {"Direct Expenses", -1},
    {"Indirect Expenses", -1},
    {"Direct Incomes", -1},
    {"Indirect Incomes", -1},
    {"Sundry Debtors", 0},
    {"Retail Customers", 11},
    {"Wholesale Customers", 11},
    {"Online Customers", 11},
    {"Cash-in-hand", 0},
    {"Bank Accounts", 0},
    {"Stock-in-hand", 0},
    {"Deposits (Asset)", 0},
    {"Loans & Advances", 0},
    {"Sundry Creditors", 2},
    {"Local Suppliers", 20},
    {"Interstate Suppliers", 20},
    {"Duties & Taxes", 2},
    {"Provisions", 2},
    {"Secured Loans", 4},
    {"Unsecured Loans", 4},
    {"Furniture & Fixtures", 1},
    {"Vehicles", 1},
    {"Computers", 1},
    {"Rent & Utilities", 8},
}};

// How many accounts of the 2,000 each kind has, and its group and type.
struct AccountKind
{
    const char *what; // the name's stem
    int group;
    const char *type;
    int count;
};

constexpr std::array<AccountKind, 16> kAccountKinds{{
    {"Customer", 12, "sundry-debtors", 1300},
    {"Supplier", 21, "sundry-creditors", 250},
    {"Cash", 15, "Cash-in-hand", 3},
    {"Bank", 16, "Bank Accounts", 6},
    {"Sales", 5, "Sales Accounts", 6},
    {"Purchase", 6, "Purchase Accounts", 6},
    {"Tax", 23, "Duties & Taxes", 6},
    {"Expense", 8, "Indirect Expenses", 250},
    {"Direct Expense", 7, "Direct Expenses", 40},
    {"Income", 10, "Indirect Incomes", 30},
    {"Direct Income", 9, "Direct Incomes", 10},
    {"Asset", 27, "Fixed Assets", 40},
    {"Capital", 3, "Capital Account", 5},
    {"Loan", 25, "Loans (Liability)", 20},
    {"Deposit", 18, "Deposits (Asset)", 10},
    {"Advance", 19, "Loans & Advances", 18},
}};

const std::array<QString, 3> kLocationNames{u"Kozhikode Main"_s, u"Kochi Branch"_s,
                                            u"Thrissur Outlet"_s};
const std::array<QString, 3> kSeries{u"KZD"_s, u"KCH"_s, u"TSR"_s};

struct State
{
    const char *name;
    const char *code;
};
constexpr std::array<State, 4> kOtherStates{
    {{"Tamil Nadu", "33"}, {"Karnataka", "29"}, {"Maharashtra", "27"}, {"Goa", "30"}}};

constexpr std::array<int, 5> kRates{0, 5, 12, 18, 28};

struct Product
{
    ProductModel record;
    double price = 0; // with tax
    double rate = 0;
};

struct Made
{
    Books books;
    QList<Product> products;
    // By kind, the indexes of the accounts in books.accounts.
    QHash<QString, QList<int>> ofKind;
};

AccountModel embedded(const AccountModel &a)
{
    AccountModel out;
    out.id = a.id;
    out.name = a.name;
    out.type = a.type;
    out.gstin = a.gstin;
    out.phone = a.phone;
    out.address = a.address;
    out.business = a.business;
    return out;
}

void makeAccounts(Made &m, const Size &size, Random &random)
{
    QList<AccountGroupModel> &groups = m.books.groups;
    for (int g = 0; g < int(kGroups.size()); ++g) {
        AccountGroupModel group;
        group.id = objectId(1, g + 1);
        group.business = business;
        group.name = QString::fromLatin1(kGroups[g].name);
        group.isChild = kGroups[g].parent >= 0;
        if (kGroups[g].parent >= 0) {
            AccountGroupModel parent = groups.at(kGroups[g].parent);
            group.parant = codec::Box<AccountGroupModel>(std::move(parent));
        }
        groups.append(std::move(group));
    }
    // The kinds' counts are for 2,000; a smaller year scales the large kinds down.
    const double scale = double(size.accounts) / 2000.0;
    int n = 0;
    for (const AccountKind &kind : kAccountKinds) {
        const int count = kind.count > 20 ? std::max(2, int(kind.count * scale)) : kind.count;
        for (int i = 0; i < count; ++i) {
            AccountModel a;
            a.id = objectId(2, ++n);
            a.uId = u"ACC-%1"_s.arg(n, 4, 10, QChar(u'0'));
            a.business = business;
            a.type = QString::fromLatin1(kind.type);
            a.group = groups.at(kind.group);
            a.locations = locations();
            a.openingBalance = 0;
            const QString stem = QString::fromLatin1(kind.what);
            if (stem == u"Customer" || stem == u"Supplier") {
                const bool customer = stem == u"Customer";
                a.isCustomer = customer;
                a.name = i == 0 && customer ? u"Walk-in Customer"_s
                                            : u"%1 %2"_s.arg(stem).arg(i, 4, 10, QChar(u'0'));
                a.phone = 9800000000LL + n;
                account_model::Address address;
                address.country = u"India"_s;
                // A tenth of the parties sit in another state: their bills carry IGST.
                if (i > 0 && i % 10 == 3) {
                    const State &s = kOtherStates[std::size_t(i / 10) % kOtherStates.size()];
                    address.state = QString::fromLatin1(s.name);
                    address.stateCode = QString::fromLatin1(s.code);
                } else {
                    address.state = u"Kerala"_s;
                    address.stateCode = u"32"_s;
                }
                a.address = address;
                // Every supplier and a quarter of the named customers are registered.
                if (i > 0 && (!customer || i % 4 == 1))
                    a.gstin =
                        *address.stateCode + u"ABCDE%1F1Z5"_s.arg(n % 10000, 4, 10, QChar(u'0'));
                if (customer && i > 0)
                    a.group = groups.at(12 + i % 3);
                if (!customer && address.stateCode != u"32")
                    a.group = groups.at(22);
            } else if (stem == u"Cash") {
                a.name = u"Cash - "_s + kLocationNames[std::size_t(i)];
            } else if (stem == u"Tax") {
                static const char *taxes[] = {"Output CGST", "Output SGST", "Output IGST",
                                              "Input CGST",  "Input SGST",  "Input IGST"};
                a.name = QString::fromLatin1(taxes[i]);
            } else {
                a.name = u"%1 %2"_s.arg(stem).arg(i + 1, 3, 10, QChar(u'0'));
            }
            m.ofKind[stem].append(int(m.books.accounts.size()));
            m.books.accounts.append(std::move(a));
        }
    }
    Q_UNUSED(random);
}

void makeProducts(Made &m, Random &random)
{
    static const char *hsn[] = {"0401", "0402", "0406", "0713", "0902", "0904", "0910",
                                "1006", "1101", "1507", "1701", "1704", "1905", "2106",
                                "2201", "3304", "3305", "3401", "3402", "3924", "4818",
                                "6302", "7323", "8516", "9403", "9954", "9963", "9983"};
    for (int i = 0; i < 400; ++i) {
        Product p;
        p.rate = kRates[std::size_t(random.below(int(kRates.size())))];
        p.price = money(10 + random.below(2000) + random.below(100) / 100.0);
        ProductModel &r = p.record;
        r.id = objectId(3, i + 1);
        r.name = u"Item %1"_s.arg(i + 1, 3, 10, QChar(u'0'));
        r.sku = u"P%1"_s.arg(i + 1, 4, 10, QChar(u'0'));
        const char *code = hsn[std::size_t(i) % std::size(hsn)];
        r.taxId = QString::fromLatin1(code);
        r.type = code[0] == '9' && code[1] == '9' ? u"Service"_s : u"Goods"_s;
        TaxSchemeModel scheme;
        scheme.id = objectId(4, int(p.rate));
        scheme.name = u"GST %1%"_s.arg(p.rate);
        scheme.value = p.rate;
        r.taxScheme = scheme;
        r.taxId = QString::fromLatin1(code);
        m.products.append(std::move(p));
    }
}

struct Lines
{
    double subTotal = 0;
    double taxable = 0;
    double tax = 0;
    QMap<double, std::pair<double, double>> byRate; // rate -> taxable, tax
};

sale_model::TaxData taxBlock(const Lines &lines, bool local, const AccountModel &party)
{
    sale_model::TaxData t;
    t.totalTaxableAmount = money(lines.taxable);
    t.totalTaxAmount = money(lines.tax);
    QList<sale_model::TaxIdSummary> summary;
    QList<sale_model::TaxLine> taxLines;
    for (auto it = lines.byRate.cbegin(); it != lines.byRate.cend(); ++it) {
        sale_model::TaxIdSummary s;
        s.taxId = objectId(4, int(it.key()));
        s.taxPercentage = it.key();
        s.taxableAmount = money(it->first);
        s.taxAmount = money(it->second);
        summary.append(s);
        if (local) {
            for (const QString &title : {u"CGST"_s, u"SGST"_s}) {
                sale_model::TaxLine l;
                l.title = title;
                l.amount = money(it->second / 2);
                l.percentage = it.key() / 2;
                taxLines.append(l);
            }
        } else {
            sale_model::TaxLine l;
            l.title = u"IGST"_s;
            l.amount = money(it->second);
            l.percentage = it.key();
            taxLines.append(l);
        }
    }
    t.taxIdSummary = summary;
    t.taxLines = taxLines;
    const std::optional<account_model::Address> &address = party.address;
    t.placeOfSupply = address && address->state ? *address->state : u"Kerala"_s;
    t.stateCode = address && address->stateCode ? *address->stateCode : u"32"_s;
    t.customerTreatment = party.gstin ? u"B2B"_s : u"B2C"_s;
    t.taxTreatment = local ? u"LGST"_s : u"IGST"_s;
    t.taxMode = u"GST"_s;
    return t;
}

// When in the year a document falls: a day and a time of the shop's hours, spread over the
// twelve months with the festival months a little busier.
QDateTime when(Random &random)
{
    for (;;) {
        const int day = random.below(365);
        const QDate date = firstDay().addDays(day);
        const int month = date.month();
        if ((month == 8 || month == 9 || month == 12) || random.chance(85))
            return QDateTime(date, QTime(9, 0).addSecs(random.below(12 * 3600)));
    }
}

QList<int> lineCounts(int documents, int lines, Random &random)
{
    QList<int> counts(documents);
    int total = 0;
    const int mean = std::max(1, lines / std::max(1, documents));
    for (int &c : counts) {
        c = 1 + random.below(2 * mean - 1);
        total += c;
    }
    // Moved to the exact total, one line at a time on random documents.
    while (total != lines) {
        int &c = counts[random.below(documents)];
        if (total < lines && c < 3 * mean) {
            ++c;
            ++total;
        } else if (total > lines && c > 1) {
            --c;
            --total;
        }
    }
    return counts;
}

TransactionModel movement(const QString &id, const QString &name, const QString &type,
                          double amount, const AccountModel &from, const AccountModel &to,
                          const QDateTime &at)
{
    TransactionModel t;
    t.id = id;
    t.business = business;
    t.name = name;
    t.type = type;
    t.amount = money(amount);
    t.from = embedded(from);
    t.to = embedded(to);
    t.date = DateTimeValue::local(at);
    return t;
}

void makeSales(Made &m, const Size &size, Random &random)
{
    const QList<int> &customers = m.ofKind[u"Customer"_s];
    const QList<int> &cash = m.ofKind[u"Cash"_s];
    const QList<int> &banks = m.ofKind[u"Bank"_s];
    QList<QDateTime> times;
    times.reserve(size.sales);
    for (int i = 0; i < size.sales; ++i)
        times.append(when(random));
    std::sort(times.begin(), times.end());
    const QList<int> counts = lineCounts(size.sales, size.saleLines, random);
    std::array<int, 3> invoiceNo{};
    std::array<int, 3> returnNo{};
    qint64 lineId = 0;
    m.books.sales.reserve(size.sales);
    for (int i = 0; i < size.sales; ++i) {
        const int where = random.chance(50) ? 0 : random.chance(60) ? 1 : 2;
        // Seven bills in ten are the walk-in customer's.
        const AccountModel &party = m.books.accounts.at(
            random.chance(70) ? customers.first()
                              : customers.at(1 + random.below(int(customers.size()) - 1)));
        const bool local = !party.address || party.address->stateCode == u"32";
        SaleModel s;
        s.id = objectId(5, i + 1);
        s.business = business;
        s.location = locations().at(where);
        s.financialYear = financialYear;
        s.addedBy = objectId(9, 1 + where);
        s.customer = embedded(party);
        s.isSaleReturn = random.chance(4);
        s.saleType = s.isSaleReturn ? u"Return"_s : u"Sales"_s;
        s.status = u"final"_s;
        const QString fy = u"26-27"_s;
        s.invoiceNo = s.isSaleReturn
                          ? u"%1/SR/%2/%3"_s.arg(kSeries[std::size_t(where)], fy)
                                .arg(++returnNo[std::size_t(where)], 5, 10, QChar(u'0'))
                          : u"%1/%2/%3"_s.arg(kSeries[std::size_t(where)], fy)
                                .arg(++invoiceNo[std::size_t(where)], 5, 10, QChar(u'0'));
        s.gstType = local ? u"LGST"_s : u"IGST"_s;
        s.taxType = u"Inclusive"_s;
        Lines sums;
        QList<sale_model::ItemLine> lines;
        lines.reserve(counts[i]);
        for (int l = 0; l < counts[i]; ++l) {
            const Product &p = m.products.at(random.below(int(m.products.size())));
            sale_model::ItemLine line;
            line.product = p.record;
            line.id = objectId(6, ++lineId);
            line.quantity = random.chance(20) ? 0.5 * (1 + random.below(6)) : 1 + random.below(5);
            line.unitPriceIncTax = p.price;
            line.unitPriceExcTax = money(p.price * 100 / (100 + p.rate));
            line.itemTax = money(p.price - line.unitPriceExcTax);
            line.unitPrice = p.price;
            line.unitPriceBeforeDiscount = p.price;
            line.unitMrp = money(p.price * 1.1);
            line.lineDiscountType = u"fixed"_s;
            const double taxable = line.unitPriceExcTax * line.quantity;
            const double tax = line.itemTax * line.quantity;
            sums.subTotal += line.unitPriceIncTax * line.quantity;
            sums.taxable += taxable;
            sums.tax += tax;
            sums.byRate[p.rate].first += taxable;
            sums.byRate[p.rate].second += tax;
            lines.append(std::move(line));
        }
        s.itemLines = std::move(lines);
        s.subTotal = money(sums.subTotal);
        s.taxableValue = money(sums.taxable);
        s.taxValue = money(sums.tax);
        s.finalTotal = std::round(sums.subTotal);
        s.roundOffAmount = money(s.finalTotal - sums.subTotal);
        s.taxData = taxBlock(sums, local, party);
        const QDateTime at = times.at(i);
        s.saleDate = DateTimeValue::local(at);
        s.createdAt = DateTimeValue::local(at.addSecs(20));
        s.updatedAt = s.createdAt;
        // Walk-in bills are paid at once; a fifth of the named customers' are left due.
        const bool due = !s.isSaleReturn && party.id != m.books.accounts.at(customers.first()).id &&
                         random.chance(20);
        s.isPaid = !due;
        s.paymentStatus = due ? u"due"_s : u"paid"_s;
        s.dueAmount = due ? s.finalTotal : 0;
        if (!due) {
            const bool inCash = random.chance(60);
            const AccountModel &till =
                m.books.accounts.at(inCash ? cash.at(where) : banks.at(where));
            TransactionModel pay = movement(objectId(7, i + 1), inCash ? u"Cash"_s : u"UPI"_s,
                                            s.isSaleReturn ? u"payment"_s : u"receipt"_s,
                                            s.finalTotal, party, till, at);
            if (s.isSaleReturn)
                std::swap(pay.from, pay.to);
            pay.refType = s.saleType;
            pay.refId = s.id;
            s.paymentLines = QList<TransactionModel>{pay};
        } else {
            s.paymentLines = QList<TransactionModel>{};
        }
        m.books.sales.append(std::move(s));
    }
}

void makePurchases(Made &m, const Size &size, Random &random)
{
    const QList<int> &suppliers = m.ofKind[u"Supplier"_s];
    const QList<int> &banks = m.ofKind[u"Bank"_s];
    QList<QDateTime> times;
    for (int i = 0; i < size.purchases; ++i)
        times.append(when(random));
    std::sort(times.begin(), times.end());
    const QList<int> counts = lineCounts(size.purchases, size.purchases * 3, random);
    qint64 lineId = 0;
    for (int i = 0; i < size.purchases; ++i) {
        const int where = random.below(3);
        const AccountModel &party =
            m.books.accounts.at(suppliers.at(random.below(int(suppliers.size()))));
        const bool local = !party.address || party.address->stateCode == u"32";
        PurchaseModel p;
        p.id = objectId(10, i + 1);
        p.business = business;
        p.location = locations().at(where);
        p.financialYear = financialYear;
        p.addedBy = objectId(9, 1 + where);
        p.supplier = embedded(party);
        p.type = u"Purchase"_s;
        p.status = u"final"_s;
        p.voucherNo = u"PUR/26-27/%1"_s.arg(i + 1, 5, 10, QChar(u'0'));
        p.refNo = u"INV-%1"_s.arg(10000 + random.below(90000));
        p.gstType = local ? u"LGST"_s : u"IGST"_s;
        Lines sums;
        QList<purchase_model::ItemLine> lines;
        for (int l = 0; l < counts[i]; ++l) {
            const Product &product = m.products.at(random.below(int(m.products.size())));
            purchase_model::ItemLine line;
            ProductModel bought = product.record;
            line.product = bought;
            line.id = objectId(11, ++lineId);
            line.qty = 5 + random.below(50);
            const double cost = money(product.price * 0.7);
            line.unitPriceIncTax = cost;
            line.unitPriceExcTax = money(cost * 100 / (100 + product.rate));
            line.itemTax = money(cost - *line.unitPriceExcTax);
            line.unitPrice = line.unitPriceExcTax;
            line.unitMrp = money(product.price * 1.1);
            const double taxable = *line.unitPriceExcTax * *line.qty;
            const double tax = *line.itemTax * *line.qty;
            sums.subTotal += cost * *line.qty;
            sums.taxable += taxable;
            sums.tax += tax;
            sums.byRate[product.rate].first += taxable;
            sums.byRate[product.rate].second += tax;
            lines.append(std::move(line));
        }
        p.itemLines = std::move(lines);
        p.subTotal = money(sums.subTotal);
        p.taxableValue = money(sums.taxable);
        p.taxValue = money(sums.tax);
        p.finalTotal = std::round(sums.subTotal);
        p.roundOffAmount = money(*p.finalTotal - sums.subTotal);
        p.taxData = taxBlock(sums, local, party);
        const QDateTime at = times.at(i);
        p.purchaseDate = DateTimeValue::local(at);
        p.createdAt = DateTimeValue::local(at.addSecs(30));
        p.updatedAt = p.createdAt;
        // Half are paid from the bank on the day; the rest are settled by payment vouchers.
        p.isPaid = random.chance(50);
        p.paymentStatus = p.isPaid ? u"paid"_s : u"due"_s;
        p.dueAmount = p.isPaid ? 0 : *p.finalTotal;
        QList<TransactionModel> paid;
        if (p.isPaid)
            paid.append(movement(objectId(12, i + 1), u"Bank"_s, u"payment"_s, *p.finalTotal,
                                 m.books.accounts.at(banks.at(where)), party, at));
        p.paymentLines = paid;
        m.books.purchases.append(std::move(p));
    }
}

void makeVouchers(Made &m, const Size &size, Random &random)
{
    const QList<AccountModel> &accounts = m.books.accounts;
    const auto pick = [&](const QString &kind) -> const AccountModel & {
        const QList<int> &of = m.ofKind[kind];
        return accounts.at(of.at(random.below(int(of.size()))));
    };
    QList<CostCentreModel> centres;
    for (int c = 0; c < 20; ++c) {
        CostCentreModel centre;
        centre.id = objectId(13, c + 1);
        centre.business = business;
        centre.name = u"Centre %1"_s.arg(c + 1, 2, 10, QChar(u'0'));
        centres.append(centre);
    }
    // The bills left due, in date order, for the receipts and payments to settle.
    QList<const SaleModel *> dueSales;
    for (const SaleModel &s : m.books.sales) {
        if (s.paymentStatus == u"due")
            dueSales.append(&s);
    }
    QList<const PurchaseModel *> duePurchases;
    for (const PurchaseModel &p : m.books.purchases) {
        if (p.paymentStatus == u"due")
            duePurchases.append(&p);
    }
    qsizetype nextSale = 0;
    qsizetype nextPurchase = 0;
    QList<QDateTime> times;
    for (int i = 0; i < size.vouchers; ++i)
        times.append(when(random));
    std::sort(times.begin(), times.end());
    std::array<int, 4> numbers{};
    qint64 lineId = 0;
    UserModel user;
    user.id = objectId(9, 1);
    user.name = u"Anil Kumar"_s;
    for (int i = 0; i < size.vouchers; ++i) {
        const QDateTime at = times.at(i);
        const int roll = random.below(100);
        const int kind = roll < 40 ? 0 : roll < 75 ? 1 : roll < 90 ? 2 : 3;
        static const char *types[] = {"Receipt", "Payment", "Journal", "Contra"};
        static const char *prefixes[] = {"RCT", "PAY", "JRN", "CTR"};
        const int where = random.below(3);
        VoucherModel v;
        v.id = objectId(14, i + 1);
        v.business = business;
        v.location = locations().at(where);
        v.type = QString::fromLatin1(types[kind]);
        v.voucherNo = u"%1/26-27/%2"_s.arg(QString::fromLatin1(prefixes[kind]))
                          .arg(++numbers[std::size_t(kind)], 5, 10, QChar(u'0'));
        v.date = DateTimeValue::local(at);
        v.createdAt = DateTimeValue::local(at.addSecs(40));
        v.updatedAt = v.createdAt;
        v.addedBy = user;
        const AccountModel &cash = accounts.at(m.ofKind[u"Cash"_s].at(where));
        const AccountModel &bank = accounts.at(m.ofKind[u"Bank"_s].at(where));
        QList<TransactionModel> lines;
        const QString type = v.type->toLower();
        const auto line = [&](double amount, const AccountModel &from, const AccountModel &to) {
            TransactionModel t =
                movement(objectId(15, ++lineId), *v.type, type, amount, from, to, at);
            t.parentVoucher = v.id;
            t.transactionNo = v.voucherNo;
            t.refType = v.type;
            t.refId = v.id;
            lines.append(std::move(t));
            return &lines.last();
        };
        if (kind == 0) {
            // A receipt settles the next bills left due, one or two of one customer.
            if (nextSale < dueSales.size() && dueSales.at(nextSale)->saleDate.dateTime() <= at) {
                const SaleModel &sale = *dueSales.at(nextSale++);
                AccountModel party;
                party = *sale.customer;
                TransactionModel *t = line(sale.finalTotal, party, random.chance(60) ? cash : bank);
                t->isBbbmEnabled = true;
                transaction_model::BbbmLine bill;
                bill.voucherId = *sale.id;
                bill.voucherNo = *sale.invoiceNo;
                bill.amountDue = sale.finalTotal;
                bill.amountPaid = sale.finalTotal;
                bill.voucherType = u"Sales"_s;
                t->bbbmLines = QList<transaction_model::BbbmLine>{bill};
            } else {
                line(500 + random.below(20000), pick(u"Customer"_s), cash);
            }
        } else if (kind == 1) {
            if (random.chance(45) && nextPurchase < duePurchases.size() &&
                duePurchases.at(nextPurchase)->purchaseDate->dateTime() <= at) {
                const PurchaseModel &bought = *duePurchases.at(nextPurchase++);
                TransactionModel *t = line(*bought.finalTotal, bank, *bought.supplier);
                t->isBbbmEnabled = true;
                transaction_model::BbbmLine bill;
                bill.voucherId = *bought.id;
                bill.voucherNo = *bought.voucherNo;
                bill.amountDue = *bought.finalTotal;
                bill.amountPaid = *bought.finalTotal;
                bill.voucherType = u"Purchase"_s;
                t->bbbmLines = QList<transaction_model::BbbmLine>{bill};
            } else {
                // An expense, split over two or three cost centres.
                const int parts = 1 + random.below(3);
                for (int p = 0; p < parts; ++p) {
                    const double amount = 100 + random.below(15000);
                    TransactionModel *t =
                        line(amount, random.chance(70) ? cash : bank, pick(u"Expense"_s));
                    const int shares = 2 + random.below(2);
                    double left = *t->amount;
                    for (int c = 0; c < shares; ++c) {
                        transaction_model::CostCentreLine share;
                        share.costCentre = centres.at(random.below(int(centres.size())));
                        share.amount = c + 1 == shares ? money(left) : money(left / 2);
                        left -= *share.amount;
                        t->costCentreLines.append(share);
                    }
                }
            }
        } else if (kind == 2) {
            static const char *debits[] = {"Expense", "Direct Expense", "Asset", "Advance"};
            static const char *credits[] = {"Advance", "Income", "Loan", "Deposit"};
            const int parts = 1 + random.below(2);
            for (int p = 0; p < parts; ++p) {
                TransactionModel *t = line(1000 + random.below(50000),
                                           pick(QString::fromLatin1(credits[random.below(4)])),
                                           pick(QString::fromLatin1(debits[random.below(4)])));
                if (random.chance(30)) {
                    transaction_model::CostCentreLine share;
                    share.costCentre = centres.at(random.below(int(centres.size())));
                    share.amount = t->amount;
                    t->costCentreLines.append(share);
                }
            }
        } else {
            const bool deposit = random.chance(60);
            line(5000 + random.below(100000), deposit ? cash : bank, deposit ? bank : cash);
        }
        double total = 0;
        for (const TransactionModel &t : lines)
            total += *t.amount;
        v.finalTotal = money(total);
        v.transactionLines = std::move(lines);
        m.books.vouchers.append(std::move(v));
    }
}

template<typename R>
std::string arrayOf(const QList<R> &records)
{
    std::string out;
    out.reserve(std::size_t(records.size()) * 512);
    out += '[';
    for (qsizetype i = 0; i < records.size(); ++i) {
        if (i)
            out += ',';
        out += codec::encodeRecord(records[i]);
    }
    out += ']';
    return out;
}

} // namespace

QDate firstDay()
{
    return QDate(2026, 4, 1);
}

QStringList locations()
{
    return {u"6650a1000000000000000101"_s, u"6650a1000000000000000102"_s,
            u"6650a1000000000000000103"_s};
}

QString busyAccount()
{
    // The first cash account: accounts are numbered kind by kind (1,300 customers and 250
    // suppliers first), for the full year.
    return objectId(2, 1300 + 250 + 1);
}

Books make(const Size &size)
{
    Random random(20260401);
    Made m;
    makeAccounts(m, size, random);
    makeProducts(m, random);
    makeSales(m, size, random);
    makePurchases(m, size, random);
    makeVouchers(m, size, random);
    return std::move(m.books);
}

std::string salesJson(const QList<SaleModel> &sales)
{
    return arrayOf(sales);
}

std::string purchasesJson(const QList<PurchaseModel> &purchases)
{
    return arrayOf(purchases);
}

std::string vouchersJson(const QList<VoucherModel> &vouchers)
{
    return arrayOf(vouchers);
}

std::string accountsJson(const QList<AccountModel> &accounts)
{
    return arrayOf(accounts);
}

std::string groupsJson(const QList<AccountGroupModel> &groups)
{
    return arrayOf(groups);
}

QList<SaleModel> month(const QList<SaleModel> &sales, int month)
{
    const QDate from = firstDay().addMonths(month);
    const QDate to = from.addMonths(1);
    QList<SaleModel> out;
    for (const SaleModel &s : sales) {
        const QDate day = s.saleDate.dateTime().date();
        if (day >= from && day < to)
            out.append(s);
    }
    return out;
}

bool write(const Books &books, const QString &folder, QString *error)
{
    if (!QDir().mkpath(folder)) {
        *error = u"cannot make "_s + folder;
        return false;
    }
    const std::pair<const char *, std::string> files[] = {
        {"sales.json", salesJson(books.sales)},
        {"purchases.json", purchasesJson(books.purchases)},
        {"vouchers.json", vouchersJson(books.vouchers)},
        {"accounts.json", accountsJson(books.accounts)},
        {"accountGroups.json", groupsJson(books.groups)},
        // The demo business has the first two locations; the third is the year's own.
        {"locations.json",
         R"([{"_id":"6650a1000000000000000103","uId":"LOC-003","name":"Thrissur Outlet",)"
         R"("business":"6650a1000000000000000001","address":{"buildingNo":"12/402",)"
         R"("address1":"Round North","address2":"Swaraj Round","landmark":"Near Vadakkunnathan )"
         R"(Temple","State":"Kerala","stateCode":"32","Country":"India","pincode":680001},)"
         R"("taxNo":"32ABCDE1234F1Z5","contactNo":9876543213,"currency":"6650a1000000000000000c01",)"
         R"("createdAt":"2026-04-01T04:30:00.000Z","updatedAt":"2026-04-01T04:30:00.000Z"}])"},
    };
    for (const auto &[name, text] : files) {
        QFile file(QDir(folder).filePath(QString::fromLatin1(name)));
        if (!file.open(QIODevice::WriteOnly) ||
            file.write(text.data(), qint64(text.size())) != qint64(text.size())) {
            *error = file.fileName() + u": "_s + file.errorString();
            return false;
        }
    }
    return true;
}

} // namespace year_books
