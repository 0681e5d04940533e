#include "app/data/models/currency_model.h"

#include "app/data/json/codec.h"

CurrencyModel CurrencyModel::fromJson(const boost::json::object &json)
{
    const codec::Reader r(json);
    CurrencyModel m;
    m.id = r.text("_id");
    m.name = r.text("name");
    m.shortName = r.text("shortName");
    m.symbol = r.text("symbol");
    m.isDecimalsAllowed = r.flag("isDecimalsAllowed");
    m.smallestUnitName = r.text("smallestUnitName");
    return m;
}

boost::json::object CurrencyModel::toJson() const
{
    codec::Writer w;
    w.add("_id", id)
        .add("smallestUnitName", smallestUnitName)
        .add("name", name)
        .add("shortName", shortName)
        .add("symbol", symbol)
        .add("isDecimalsAllowed", isDecimalsAllowed);
    return w.take();
}

// The list of all currencies; every element must be an object.
QList<CurrencyModel> currencyModelsFromJson(std::string_view text)
{
    return codec::listFromJson<CurrencyModel>(text);
}
