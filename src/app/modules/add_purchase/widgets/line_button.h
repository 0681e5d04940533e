#pragma once

#include <QColor>
#include <QString>

#include <functional>

class QWidget;

namespace add_purchase {

// The round icon button of a table line (remove, add), centred in its cell and named for the
// keyboard and the screen reader.
QWidget *lineButton(const QString &icon, const QColor &fill, const QString &name,
                    std::function<void()> onTap);

} // namespace add_purchase
