#pragma once

#include "app/widgets/buttons/icon_button_to.h"

struct FormIconButtonOptions
{
    QColor bgColor;     // invalid: the primary colour at 20 %
    QColor borderColor; // invalid: the theme border, none under the dark theme
    QColor iconColor;   // invalid: the text colour of the mode
};

// The small icon button beside a form field ("add new" next to a picker).
class FormIconButton : public IconButtonTo
{
    Q_OBJECT
public:
    using Options = FormIconButtonOptions;
    FormIconButton(const QString &icon, std::function<void()> onTap, Options options = {},
                   QWidget *parent = nullptr);
};
