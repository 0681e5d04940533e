#include "app/data/models/multi_select_item.h"

#include "app/data/json/codec.h"

boost::json::object MultiSelectItem::toJson() const
{
    codec::Writer w;
    w.add("key", key).add("value", std::optional(value));
    return w.take();
}
