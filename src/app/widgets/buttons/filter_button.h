#pragma once

#include "app/widgets/buttons/icon_button_v2.h"

// The confirming button of the filter panels: the filter icon and the caption in white on the
// primary colour.
class FilterButton : public IconButtonV2
{
    Q_OBJECT
public:
    explicit FilterButton(std::function<void()> onTap,
                          const QString &title = QStringLiteral("Filter"),
                          QWidget *parent = nullptr);
};
