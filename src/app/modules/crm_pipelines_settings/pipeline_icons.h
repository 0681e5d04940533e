#pragma once

#include <QString>
#include <QStringList>

#include <optional>

// A pipeline's icon key and its picture: "folder", "coins", "chartLine"; any other key, or none,
// shows the folder, and a pipeline saved without a choice is saved as "folder".
namespace pipeline_icons {

inline const QStringList &keys()
{
    static const QStringList all{QStringLiteral("folder"), QStringLiteral("coins"),
                                 QStringLiteral("chartLine")};
    return all;
}

// The asset path, as the record's screens name it ("assets/icons/coins.png").
inline QString assetOf(const std::optional<QString> &key)
{
    if (key == QStringLiteral("coins"))
        return QStringLiteral("assets/icons/coins.png");
    if (key == QStringLiteral("chartLine"))
        return QStringLiteral("assets/icons/chart-line-up.png");
    return QStringLiteral("assets/icons/folder-minus.png");
}

// The picture as the application's resources hold it.
inline QString resourceOf(const std::optional<QString> &key)
{
    return QStringLiteral(":/") + assetOf(key);
}

} // namespace pipeline_icons
