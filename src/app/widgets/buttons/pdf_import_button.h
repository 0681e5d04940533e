#pragma once

#include "app/widgets/buttons/icon_button_v2.h"

// The PDF button of list and report toolbars: the PDF picture and a caption ("PDF" unless
// given one; an empty caption shows the picture alone) on the panel colour.
class PdfButton : public IconButtonV2
{
    Q_OBJECT
public:
    explicit PdfButton(std::function<void()> onTap, const QString &title = QStringLiteral("PDF"),
                       QWidget *parent = nullptr);
};
