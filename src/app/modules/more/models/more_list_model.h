#pragma once

#include <QList>
#include <QString>

#include <optional>

// A section of the More page (title and entries) or one of its entries (title, icon and what
// it opens: a route, or a page without a route named by its view).
struct MoreListModel
{
    QString title;
    std::optional<QString> icon;
    std::optional<QList<MoreListModel>> items;
    std::optional<QString> route;
    std::optional<QString> page;

    bool operator==(const MoreListModel &) const = default;
};
