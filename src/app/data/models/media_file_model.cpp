#include "app/data/models/media_file_model.h"

#include "app/data/json/codec.h"

MediaFileModel MediaFileModel::fromJson(const boost::json::object &json)
{
    const codec::Reader r(json);
    MediaFileModel m;
    m.name = r.text("name");
    m.path = r.text("path");
    m.memeType = r.text("memeType");
    m.business = r.text("business");
    m.id = r.text("_id");
    m.createdAt = r.text("createdAt");
    return m;
}

boost::json::object MediaFileModel::toJson() const
{
    codec::Writer w;
    w.add("name", name)
        .add("path", path)
        .add("memeType", memeType)
        .add("business", business)
        .add("_id", id)
        .add("createdAt", createdAt);
    return w.take();
}
