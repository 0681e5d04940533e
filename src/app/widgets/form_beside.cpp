#include "app/widgets/form_beside.h"

#include "app/theme/theme_helper.h"
#include "app/widgets/buttons/icon_button_v2.h"

#include "app/widgets/form_child_with_title.h"
#include "app/widgets/form_view.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace ui {

void addBeside(FormView *form, const FieldBase *field, QWidget *widget)
{
    FormChildWithTitle *frame = form ? form->frameOf(field) : nullptr;
    auto *column = frame ? qobject_cast<QVBoxLayout *>(frame->layout()) : nullptr;
    if (!column)
        return;
    // The field moves into a row of its own the first time, its controls at its right.
    auto *row = frame->findChild<QHBoxLayout *>(u"besideRow"_s, Qt::FindDirectChildrenOnly);
    if (!row) {
        row = new QHBoxLayout;
        row->setObjectName(u"besideRow"_s);
        row->setContentsMargins(0, 0, 0, 0);
        row->setSpacing(10);
        column->removeWidget(frame->field());
        row->addWidget(frame->field(), 1);
        column->addLayout(row);
    }
    widget->setParent(frame);
    row->addWidget(widget, 0, Qt::AlignBottom);
}

IconButtonV2 *besideButton(const QString &name, const QString &icon, std::function<void()> tap)
{
    IconButtonV2Options look;
    look.icon = icon;
    look.iconsize = 20;
    look.iconColor = ThemeHelper::roles().primary;
    look.borderColor = ThemeHelper::roles().primary;
    look.onTap = std::move(tap);
    auto *button = new IconButtonV2(look);
    button->setObjectName(name);
    button->setFixedSize(40, 40);
    return button;
}

} // namespace ui
