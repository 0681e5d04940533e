#pragma once

#include "app/data/models/price_group_model.h"
#include "app/widgets/picker/search_picker.h"

#include <functional>

class QAction;

// A price group of the business: the active groups of the registered price-group controller,
// found by title (the title's own blanks around it do not count). With a clear action the field
// shows a small cross that runs it (clearing the field and the choice is the caller's work).
class PriceGroupDropdownSearch : public SearchPicker<PriceGroupModel>
{
public:
    explicit PriceGroupDropdownSearch(PickerOptions options = {},
                                      std::function<void()> onClear = {},
                                      QWidget *parent = nullptr);

    // The cross at the field's end; null without a clear action.
    QAction *clearAction() const { return m_clear; }

private:
    QAction *m_clear = nullptr;
};
