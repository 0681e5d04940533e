#include "app/data/models/media_model.h"

#include "app/data/json/codec.h"

MediaModel MediaModel::fromJson(const boost::json::object &json)
{
    const codec::Reader r(json);
    MediaModel m;
    m.id = r.text("_id");
    m.name = r.text("name");
    m.path = r.text("path");
    m.memeType = r.text("memeType");
    m.business = r.text("business");
    m.extension = r.text("extension");
    m.originalName = r.text("originalName");
    m.fileSize = r.decimal("fileSize");
    m.duration = r.decimal("duration");
    m.createdAt = r.date("createdAt");
    m.updatedAt = r.date("updatedAt");
    m.v = r.whole("__v");
    return m;
}

boost::json::object MediaModel::toJson() const
{
    codec::Writer w;
    w.add("name", name)
        .add("path", path)
        .add("memeType", memeType)
        .add("business", business)
        .add("extension", extension)
        .add("originalName", originalName)
        .add("fileSize", fileSize)
        .add("_id", id)
        .add("createdAt", createdAt)
        .add("updatedAt", updatedAt)
        .add("__v", v)
        .add("duration", duration);
    return w.take();
}
