#include "app/widgets/picker/picker_dialog.h"

#include "app/widgets/custom_text.h"

#include <QVBoxLayout>

using namespace Qt::StringLiterals;

PickerDialog::PickerDialog(const QString &title, SearchPickerBase *picker, QWidget *parent)
    : QDialog(parent)
    , m_picker(picker)
{
    setWindowTitle(title);
    setMinimumHeight(150);
    setMaximumHeight(500);
    resize(380, 460);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(16, 16, 16, 16);
    column->setSpacing(10);
    column->addWidget(new CustomText(title, CustomText::style(16, 500), this));
    column->addWidget(picker, 1);
    // A multi-select picker gathers several records; the dialog stays until it is closed.
    if (!picker->isMultiSelect())
        connect(picker, &SearchPickerBase::chosen, this, &QDialog::accept);
    picker->setFocus();
}
