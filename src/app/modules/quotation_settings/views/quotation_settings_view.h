#pragma once

#include "app/widgets/screen_base.h"

// "/quotation-settings": the page reserved for the settings of quotations, the same at every
// width; nothing on it reacts to input.
class QuotationSettingsView : public ScreenBase
{
    Q_OBJECT
public:
    explicit QuotationSettingsView(QWidget *parent = nullptr);
};
