#include "app/data/models/tax_scheme_model.h"

#include "app/data/json/codec.h"

TaxSchemeModel TaxSchemeModel::fromJson(const boost::json::object &json)
{
    const codec::Reader r(json);
    TaxSchemeModel m;
    m.id = r.text("_id");
    m.name = r.text("name");
    m.value = r.decimal("value");
    m.isGeneral = r.flag("isGeneral");
    m.isMargin = r.flag("isMargin");
    m.isComposition = r.flag("isComposition");
    m.createdAt = r.date("createdAt");
    m.updatedAt = r.date("updatedAt");
    return m;
}

boost::json::object TaxSchemeModel::toJson() const
{
    codec::Writer w;
    w.add("_id", id)
        .add("name", name)
        .add("value", value)
        .add("isGeneral", isGeneral)
        .add("isMargin", isMargin)
        .add("isComposition", isComposition)
        .add("createdAt", createdAt)
        .add("updatedAt", updatedAt);
    return w.take();
}

QList<TaxSchemeModel> taxSchemeModelsFromJson(std::string_view text)
{
    return codec::listFromJson<TaxSchemeModel>(text);
}
