#include "app/widgets/dialog_buttons.h"

#include "app/widgets/buttons/cancel_button.h"

using namespace Qt::StringLiterals;

namespace dialog_buttons {

namespace {

constexpr int buttonHeight = 45;
// Room for either caption inside the shared padding; two of them fit the narrowest side panel.
constexpr int filterBarWidth = 130;

void expandAcross(QWidget *button)
{
    button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    button->setFixedHeight(buttonHeight);
}

} // namespace

SaveButton *makeSaveButton(const QString &title, QWidget *parent)
{
    SaveButton::Options options;
    options.title = title;
    options.isExpanded = true;
    auto *button = new SaveButton(std::move(options), parent);
    button->setObjectName(u"saveButton"_s);
    expandAcross(button);
    return button;
}

CancelButton *makeCancelButton(const QString &title, QWidget *parent)
{
    CancelButton::Options options;
    options.title = title;
    options.isExpanded = true;
    // Without an action of its own a CancelButton goes back; here the frame's handler does.
    options.onTap = [] {};
    auto *button = new CancelButton(std::move(options), parent);
    button->setObjectName(u"cancelButton"_s);
    expandAcross(button);
    return button;
}

CancelButton *makeResetButton(QWidget *parent)
{
    CancelButton::Options options;
    options.title = u"Reset"_s;
    options.width = filterBarWidth;
    options.height = buttonHeight;
    options.onTap = [] {};
    auto *button = new CancelButton(std::move(options), parent);
    button->setObjectName(u"resetButton"_s);
    return button;
}

SaveButton *makeFilterButton(const QString &title, QWidget *parent)
{
    SaveButton::Options options;
    options.title = title;
    options.width = filterBarWidth;
    options.height = buttonHeight;
    auto *button = new SaveButton(std::move(options), parent);
    button->setObjectName(u"filterButton"_s);
    return button;
}

} // namespace dialog_buttons
