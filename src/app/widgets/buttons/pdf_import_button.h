#pragma once

#include "app/widgets/buttons/icon_button_to.h"

// The PDF button of list and report toolbars: the PDF picture and a caption ("PDF" unless
// given one; an empty caption shows the picture alone) on the panel colour.
class PdfButton : public IconButtonTo
{
    Q_OBJECT
public:
    explicit PdfButton(std::function<void()> onTap, const QString &title = QStringLiteral("PDF"),
                       QWidget *parent = nullptr);
};
