// Record codec throughput on a ~25 MB list of sale-like records:
//   RawParse        boost::json::parse of the text (the floor)
//   CodecParse      codec::parse (the same parser with correctly rounded decimals)
//   ParseForReading codec::parseForReading (the same into an arena, as the list codecs parse)
//   ListFromJson    codec::listFromJson<SaleLike>: parse and read every record through the
//                   records' field tables
//   ListFromJsonHandWritten  the same with hand-written readers, for comparison
//   Encode          codec::encode of the parsed list back to text
//   BoostSerialize  boost::json::serialize of the same list, for comparison
//   SimdjsonRead    simdjson's on-demand reader filling the hand-written records' structs with
//                   the same rules (required keys, whole numbers, dates), when the package is
//                   installed: how far the codec is from a reader that parses as it reads
#include "app/data/json/codec.h"

#include <benchmark/benchmark.h>

#ifdef ORVANE_BENCH_SIMDJSON
#include <simdjson.h>
#endif

#include <random>

using namespace Qt::StringLiterals;
namespace json = boost::json;

namespace {

// The records as field tables, the way every record of the system is declared.
struct Customer
{
    std::optional<QString> id;
    std::optional<QString> name;
    std::optional<QString> phone;
    std::optional<QString> gstin;
    std::optional<double> balance;

    static constexpr auto fields()
    {
        using codec::field;
        using M = Customer;
        return codec::fields(field("_id", &M::id), field("name", &M::name),
                             field("phone", &M::phone), field("gstin", &M::gstin),
                             field("balance", &M::balance));
    }
};

struct Line
{
    std::optional<QString> id;
    QString name;
    std::optional<QString> hsn;
    double quantity = 0;
    double price = 0;
    std::optional<double> discount;
    std::optional<double> taxRate;
    std::optional<double> taxAmount;
    double total = 0;

    static constexpr auto fields()
    {
        using codec::field;
        using M = Line;
        return codec::fields(field("_id", &M::id), field("name", &M::name), field("hsn", &M::hsn),
                             field("quantity", &M::quantity), field("price", &M::price),
                             field("discount", &M::discount), field("taxRate", &M::taxRate),
                             field("taxAmount", &M::taxAmount), field("total", &M::total));
    }
};

struct SaleLike
{
    std::optional<QString> id;
    std::optional<QString> invoiceNo;
    std::optional<QString> business;
    std::optional<QString> location;
    QString status;
    bool isPaid = false;
    std::optional<qint64> itemCount;
    DateTimeValue saleDate;
    std::optional<DateTimeValue> createdAt;
    std::optional<DateTimeValue> updatedAt;
    std::optional<Customer> customer;
    QList<Line> itemLines;
    double taxableValue = 0;
    double taxValue = 0;
    double discount = 0;
    double finalTotal = 0;
    std::optional<double> dueAmount;
    std::optional<double> roundOffAmount;
    std::optional<QString> staffNote;

    static constexpr auto fields()
    {
        using codec::field;
        using M = SaleLike;
        return codec::fields(
            field("_id", &M::id), field("invoiceNo", &M::invoiceNo),
            field("business", &M::business), field("location", &M::location),
            field("status", &M::status), field("isPaid", &M::isPaid),
            field("itemCount", &M::itemCount), field("saleDate", &M::saleDate, codec::localDate),
            field("createdAt", &M::createdAt, codec::localDate),
            field("updatedAt", &M::updatedAt, codec::localDate), field("customer", &M::customer),
            field("itemLines", &M::itemLines, codec::emptyWhenAbsent),
            field("taxableValue", &M::taxableValue), field("taxValue", &M::taxValue),
            field("discount", &M::discount), field("finalTotal", &M::finalTotal),
            field("dueAmount", &M::dueAmount), field("roundOffAmount", &M::roundOffAmount),
            field("staffNote", &M::staffNote));
    }
};

// The same records with hand-written readers, as every record was before the tables.
namespace hand {

struct Customer
{
    std::optional<QString> id;
    std::optional<QString> name;
    std::optional<QString> phone;
    std::optional<QString> gstin;
    std::optional<double> balance;

    static Customer fromJson(const json::object &o)
    {
        const codec::Reader r(o);
        return {r.text("_id"), r.text("name"), r.text("phone"), r.text("gstin"),
                r.decimal("balance")};
    }
};

struct Line
{
    std::optional<QString> id;
    QString name;
    std::optional<QString> hsn;
    double quantity = 0;
    double price = 0;
    std::optional<double> discount;
    std::optional<double> taxRate;
    std::optional<double> taxAmount;
    double total = 0;

    static Line fromJson(const json::object &o)
    {
        const codec::Reader r(o);
        Line l;
        l.id = r.text("_id");
        l.name = r.requiredText("name");
        l.hsn = r.text("hsn");
        l.quantity = r.requiredDecimal("quantity");
        l.price = r.requiredDecimal("price");
        l.discount = r.decimal("discount");
        l.taxRate = r.decimal("taxRate");
        l.taxAmount = r.decimal("taxAmount");
        l.total = r.requiredDecimal("total");
        return l;
    }
};

struct SaleLike
{
    std::optional<QString> id;
    std::optional<QString> invoiceNo;
    std::optional<QString> business;
    std::optional<QString> location;
    QString status;
    bool isPaid = false;
    std::optional<qint64> itemCount;
    DateTimeValue saleDate;
    std::optional<DateTimeValue> createdAt;
    std::optional<DateTimeValue> updatedAt;
    std::optional<Customer> customer;
    QList<Line> itemLines;
    double taxableValue = 0;
    double taxValue = 0;
    double discount = 0;
    double finalTotal = 0;
    std::optional<double> dueAmount;
    std::optional<double> roundOffAmount;
    std::optional<QString> staffNote;

    static SaleLike fromJson(const json::object &o)
    {
        const codec::Reader r(o);
        SaleLike s;
        s.id = r.text("_id");
        s.invoiceNo = r.text("invoiceNo");
        s.business = r.text("business");
        s.location = r.text("location");
        s.status = r.requiredText("status");
        s.isPaid = r.requiredFlag("isPaid");
        s.itemCount = r.whole("itemCount");
        s.saleDate = r.requiredLocalDate("saleDate");
        s.createdAt = r.localDate("createdAt");
        s.updatedAt = r.localDate("updatedAt");
        s.customer = r.record<Customer>("customer");
        s.itemLines = r.listOrEmpty<Line>("itemLines");
        s.taxableValue = r.requiredDecimal("taxableValue");
        s.taxValue = r.requiredDecimal("taxValue");
        s.discount = r.requiredDecimal("discount");
        s.finalTotal = r.requiredDecimal("finalTotal");
        s.dueAmount = r.decimal("dueAmount");
        s.roundOffAmount = r.decimal("roundOffAmount");
        s.staffNote = r.text("staffNote");
        return s;
    }
};

} // namespace hand

std::string objectId(std::mt19937_64 &rng)
{
    static constexpr char hex[] = "0123456789abcdef";
    std::string id(24, '0');
    for (char &c : id)
        c = hex[rng() % 16];
    return id;
}

double money(std::mt19937_64 &rng, int maxRupees)
{
    return double(rng() % std::uint64_t(maxRupees * 100)) / 100.0;
}

std::string isoDate(std::mt19937_64 &rng)
{
    char buf[40];
    std::snprintf(buf, sizeof buf, "2023-%02d-%02dT%02d:%02d:%02d.%03dZ", int(rng() % 12 + 1),
                  int(rng() % 28 + 1), int(rng() % 24), int(rng() % 60), int(rng() % 60),
                  int(rng() % 1000));
    return buf;
}

// A list of sales shaped like the server's, about `targetBytes` long.
const std::string &saleListText()
{
    static const std::string text = [] {
        constexpr std::size_t targetBytes = 25u << 20;
        std::mt19937_64 rng(2023);
        const std::string business = objectId(rng);
        const std::string location = objectId(rng);
        json::array sales;
        std::size_t approx = 0;
        for (int n = 0; approx < targetBytes; ++n) {
            json::array lines;
            const int lineCount = int(rng() % 6) + 3;
            double taxable = 0;
            double tax = 0;
            for (int i = 0; i < lineCount; ++i) {
                const double qty = double(rng() % 5 + 1);
                const double price = money(rng, 5000);
                const double rate = std::array{0.0, 5.0, 12.0, 18.0, 28.0}[rng() % 5];
                const double taxAmount = qty * price * rate / 100.0;
                taxable += qty * price;
                tax += taxAmount;
                // Keys partly in another order than the readers take them, plus keys no
                // reader asks for, as server documents come.
                lines.emplace_back(json::object{
                    {"_id", objectId(rng)},
                    {"name", "Product " + std::to_string(rng() % 5000) + " — पैक of 12"},
                    {"hsn", std::to_string(1000 + rng() % 9000)},
                    {"price", price},
                    {"quantity", qty},
                    {"unit", "pcs"},
                    {"taxRate", rate},
                    {"taxAmount", taxAmount},
                    {"discount", 0},
                    {"total", qty * price + taxAmount}});
            }
            char invoice[32];
            std::snprintf(invoice, sizeof invoice, "INV/2023-24/%06d", n);
            const double total = taxable + tax;
            sales.emplace_back(json::object{
                {"_id", objectId(rng)},
                {"business", business},
                {"location", location},
                {"invoiceNo", invoice},
                {"customer",
                 json::object{{"_id", objectId(rng)},
                              {"name", "Customer " + std::to_string(rng() % 100000)},
                              {"phone", "98" + std::to_string(10000000 + rng() % 89999999)},
                              {"balance", money(rng, 100000)},
                              {"gstin", nullptr}}},
                {"itemLines", std::move(lines)},
                {"status", "final"},
                {"isPaid", rng() % 2 == 0},
                {"taxableValue", taxable},
                {"taxValue", tax},
                {"discount", 0.0},
                {"finalTotal", total},
                {"dueAmount", 0},
                {"roundOffAmount", std::round(total) - total},
                {"staffNote",
                 n % 3 == 0 ? json::value("Deliver after 5 pm \"urgent\"") : json::value(nullptr)},
                {"itemCount", lineCount},
                {"saleDate", isoDate(rng)},
                {"createdAt", isoDate(rng)},
                {"updatedAt", isoDate(rng)},
                {"__v", 0}});
            approx += 700 + std::size_t(lineCount) * 230;
        }
        return codec::encode(sales);
    }();
    return text;
}

void RawParse(benchmark::State &state)
{
    const std::string &text = saleListText();
    for (auto _ : state)
        benchmark::DoNotOptimize(json::parse(text));
    state.SetBytesProcessed(std::int64_t(state.iterations()) * std::int64_t(text.size()));
}

void CodecParse(benchmark::State &state)
{
    const std::string &text = saleListText();
    for (auto _ : state)
        benchmark::DoNotOptimize(codec::parse(text));
    state.SetBytesProcessed(std::int64_t(state.iterations()) * std::int64_t(text.size()));
}

void ParseForReading(benchmark::State &state)
{
    const std::string &text = saleListText();
    for (auto _ : state)
        benchmark::DoNotOptimize(codec::parseForReading(text));
    state.SetBytesProcessed(std::int64_t(state.iterations()) * std::int64_t(text.size()));
}

void ListFromJson(benchmark::State &state)
{
    const std::string &text = saleListText();
    std::size_t count = 0;
    for (auto _ : state) {
        const QList<SaleLike> sales = codec::listFromJson<SaleLike>(text);
        count = std::size_t(sales.size());
        benchmark::DoNotOptimize(sales.data());
    }
    state.SetBytesProcessed(std::int64_t(state.iterations()) * std::int64_t(text.size()));
    // Records per second; a custom counter would break the CSV report of the other rows.
    state.SetItemsProcessed(std::int64_t(state.iterations()) * std::int64_t(count));
}

void ListFromJsonHandWritten(benchmark::State &state)
{
    const std::string &text = saleListText();
    std::size_t count = 0;
    for (auto _ : state) {
        const QList<hand::SaleLike> sales = codec::listFromJson<hand::SaleLike>(text);
        count = std::size_t(sales.size());
        benchmark::DoNotOptimize(sales.data());
    }
    state.SetBytesProcessed(std::int64_t(state.iterations()) * std::int64_t(text.size()));
    state.SetItemsProcessed(std::int64_t(state.iterations()) * std::int64_t(count));
}

void Encode(benchmark::State &state)
{
    const json::value parsed = codec::parse(saleListText());
    std::size_t size = 0;
    for (auto _ : state) {
        const std::string out = codec::encode(parsed);
        size = out.size();
        benchmark::DoNotOptimize(out.data());
    }
    state.SetBytesProcessed(std::int64_t(state.iterations()) * std::int64_t(size));
}

void BoostSerialize(benchmark::State &state)
{
    const json::value parsed = codec::parse(saleListText());
    std::size_t size = 0;
    for (auto _ : state) {
        const std::string out = json::serialize(parsed);
        size = out.size();
        benchmark::DoNotOptimize(out.data());
    }
    state.SetBytesProcessed(std::int64_t(state.iterations()) * std::int64_t(size));
}

#ifdef ORVANE_BENCH_SIMDJSON

namespace simd = simdjson::ondemand;

QString simdText(simd::value v)
{
    const std::string_view s = v.get_string().value();
    return QString::fromUtf8(s.data(), qsizetype(s.size()));
}

std::optional<QString> simdOptionalText(simd::value v)
{
    if (v.is_null())
        return std::nullopt;
    return simdText(v);
}

std::optional<double> simdOptionalDecimal(simd::value v)
{
    if (v.is_null())
        return std::nullopt;
    return v.get_double().value();
}

DateTimeValue simdLocalDate(simd::value v)
{
    const std::string_view s = v.get_string().value();
    const std::optional<DateTimeValue> date = DateTimeValue::parse(s);
    if (!date)
        throw std::runtime_error("not a date");
    return date->toLocal();
}

hand::Line simdLine(simd::object o)
{
    hand::Line l;
    unsigned seen = 0;
    for (auto field : o) {
        const std::string_view key = field.unescaped_key().value();
        simd::value v = field.value().value();
        if (key == "_id")
            l.id = simdOptionalText(v);
        else if (key == "name") {
            l.name = simdText(v);
            seen |= 1;
        } else if (key == "hsn")
            l.hsn = simdOptionalText(v);
        else if (key == "quantity") {
            l.quantity = v.get_double().value();
            seen |= 2;
        } else if (key == "price") {
            l.price = v.get_double().value();
            seen |= 4;
        } else if (key == "discount")
            l.discount = simdOptionalDecimal(v);
        else if (key == "taxRate")
            l.taxRate = simdOptionalDecimal(v);
        else if (key == "taxAmount")
            l.taxAmount = simdOptionalDecimal(v);
        else if (key == "total") {
            l.total = v.get_double().value();
            seen |= 8;
        }
    }
    if (seen != 15)
        throw std::runtime_error("a required key is absent");
    return l;
}

hand::SaleLike simdSale(simd::object o)
{
    hand::SaleLike s;
    unsigned seen = 0;
    for (auto field : o) {
        const std::string_view key = field.unescaped_key().value();
        simd::value v = field.value().value();
        if (key == "_id")
            s.id = simdOptionalText(v);
        else if (key == "invoiceNo")
            s.invoiceNo = simdOptionalText(v);
        else if (key == "business")
            s.business = simdOptionalText(v);
        else if (key == "location")
            s.location = simdOptionalText(v);
        else if (key == "status") {
            s.status = simdText(v);
            seen |= 1;
        } else if (key == "isPaid") {
            s.isPaid = v.get_bool().value();
            seen |= 2;
        } else if (key == "itemCount") {
            if (!v.is_null())
                s.itemCount = v.get_int64().value(); // 5.0 is refused, as the codec does
        } else if (key == "saleDate") {
            s.saleDate = simdLocalDate(v);
            seen |= 4;
        } else if (key == "createdAt")
            s.createdAt = simdLocalDate(v);
        else if (key == "updatedAt")
            s.updatedAt = simdLocalDate(v);
        else if (key == "customer") {
            if (!v.is_null()) {
                hand::Customer c;
                for (auto cf : v.get_object().value()) {
                    const std::string_view ck = cf.unescaped_key().value();
                    simd::value cv = cf.value().value();
                    if (ck == "_id")
                        c.id = simdOptionalText(cv);
                    else if (ck == "name")
                        c.name = simdOptionalText(cv);
                    else if (ck == "phone")
                        c.phone = simdOptionalText(cv);
                    else if (ck == "gstin")
                        c.gstin = simdOptionalText(cv);
                    else if (ck == "balance")
                        c.balance = simdOptionalDecimal(cv);
                }
                s.customer = std::move(c);
            }
        } else if (key == "itemLines") {
            for (auto line : v.get_array().value())
                s.itemLines.append(simdLine(line.get_object().value()));
        } else if (key == "taxableValue") {
            s.taxableValue = v.get_double().value();
            seen |= 8;
        } else if (key == "taxValue") {
            s.taxValue = v.get_double().value();
            seen |= 16;
        } else if (key == "discount") {
            s.discount = v.get_double().value();
            seen |= 32;
        } else if (key == "finalTotal") {
            s.finalTotal = v.get_double().value();
            seen |= 64;
        } else if (key == "dueAmount")
            s.dueAmount = simdOptionalDecimal(v);
        else if (key == "roundOffAmount")
            s.roundOffAmount = simdOptionalDecimal(v);
        else if (key == "staffNote")
            s.staffNote = simdOptionalText(v);
    }
    if (seen != 127)
        throw std::runtime_error("a required key is absent");
    return s;
}

void SimdjsonRead(benchmark::State &state)
{
    // simdjson reads past the end of its input, so it takes a padded copy, made once here.
    const simdjson::padded_string padded(saleListText());
    simd::parser parser;
    std::size_t count = 0;
    for (auto _ : state) {
        simd::document doc = parser.iterate(padded);
        QList<hand::SaleLike> sales;
        for (auto item : doc.get_array())
            sales.append(simdSale(item.get_object().value()));
        count = std::size_t(sales.size());
        benchmark::DoNotOptimize(sales.data());
    }
    state.SetBytesProcessed(std::int64_t(state.iterations()) * std::int64_t(padded.size()));
    state.SetItemsProcessed(std::int64_t(state.iterations()) * std::int64_t(count));
}

#endif

} // namespace

BENCHMARK(RawParse)->Unit(benchmark::kMillisecond)->MinTime(2);
BENCHMARK(CodecParse)->Unit(benchmark::kMillisecond)->MinTime(2);
BENCHMARK(ParseForReading)->Unit(benchmark::kMillisecond)->MinTime(2);
BENCHMARK(ListFromJson)->Unit(benchmark::kMillisecond)->MinTime(2);
BENCHMARK(ListFromJsonHandWritten)->Unit(benchmark::kMillisecond)->MinTime(2);
BENCHMARK(Encode)->Unit(benchmark::kMillisecond)->MinTime(2);
BENCHMARK(BoostSerialize)->Unit(benchmark::kMillisecond)->MinTime(2);
#ifdef ORVANE_BENCH_SIMDJSON
BENCHMARK(SimdjsonRead)->Unit(benchmark::kMillisecond)->MinTime(2);
#endif

BENCHMARK_MAIN();
