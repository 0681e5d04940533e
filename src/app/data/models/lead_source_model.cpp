#include "app/data/models/lead_source_model.h"

#include "app/data/json/codec.h"

LeadSourceModel LeadSourceModel::fromJson(const boost::json::object &json)
{
    const codec::Reader r(json);
    LeadSourceModel m;
    m.id = r.text("_id");
    m.title = r.text("title");
    m.description = r.text("description");
    m.logo = r.text("logo");
    return m;
}

boost::json::object LeadSourceModel::toJson() const
{
    codec::Writer w;
    w.add("_id", id).add("title", title).add("description", description).add("logo", logo);
    return w.take();
}
