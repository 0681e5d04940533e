#include "app/widgets/dialog_buttons.h"

#include "app/widgets/buttons/cancel_button.h"

#include <QHBoxLayout>

#include <array>

using namespace Qt::StringLiterals;

namespace dialog_buttons {

namespace {

constexpr int buttonHeight = 45;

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

YesNoRow makeYesNoRow(QWidget *parent)
{
    auto *row = new QHBoxLayout;
    row->setContentsMargins(20, 0, 20, 0);
    row->setSpacing(10);
    CancelButton *no = makeCancelButton(u"No"_s, parent);
    SaveButton *yes = makeSaveButton(u"Yes"_s, parent);
    for (IconButtonV2 *button : std::array<IconButtonV2 *, 2>{no, yes}) {
        button->setMaximumSize(200, 40);
        button->setMinimumHeight(40);
        row->addWidget(button);
    }
    return {row, no, yes};
}

} // namespace dialog_buttons
