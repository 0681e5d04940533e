#pragma once

#include "app/widgets/buttons/icon_button_to.h"

// The spreadsheet button of list and report toolbars: the spreadsheet picture, then the caption
// when one is given, on `bgColor` (the panel colour when invalid).
class ExcelButton : public IconButtonTo
{
    Q_OBJECT
public:
    explicit ExcelButton(std::function<void()> onTap, const QString &title = {},
                         const QColor &bgColor = {}, QWidget *parent = nullptr);
};

// The look the export buttons share: `picture` and, when `title` is not empty, 5 pixels then the
// caption; an empty title leaves the picture alone with no space after it.
IconButtonV2::Options exportButtonLook(const QString &picture, const QString &title);
