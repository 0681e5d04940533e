#include "app/modules/pos_v2/views/staff_view.h"

#include "app/core/container.h"
#include "app/helpers/picker_sources.h"
#include "app/modules/pos_v2/controllers/pos_v2_controller.h"
#include "app/widgets/custom_text.h"
#include "app/widgets/layout_builder.h"
#include "app/widgets/user_dropdown_search.h"

#include <QVBoxLayout>

using namespace Qt::StringLiterals;

UserDropDownSearch *makeStaffPicker(PosV2Controller &controller, const QString &hint,
                                    QWidget *parent)
{
    auto *picker = new UserDropDownSearch({}, {.hintText = hint}, parent);
    // Read at each keystroke: the users master may load, or change, while the panel is open.
    picker->setSource([] {
        const auto *users = provided::find<UserListSource>();
        return users ? users->activeUsers() : QList<UserModel>{};
    });
    picker->setText(controller.staffNameController.value());
    const QPointer<PosV2Controller> owner(&controller);
    picker->onSelected([owner](const UserModel &user) {
        if (!owner)
            return;
        owner->selectedStaff.set(user);
        owner->staffNameController.setValue(user.name.value_or(QString()));
    });
    // A reset of the bill empties the staff name; the field follows it.
    QObject::connect(&controller.staffNameController, &FieldBase::valueChanged, picker,
                     [picker, owner] {
                         if (owner && picker->text() != owner->staffNameController.value())
                             picker->setText(owner->staffNameController.value());
                     });
    QObject::connect(&controller, &PosV2Controller::focusRequested, picker,
                     [picker](PosV2Controller::Focus focus) {
                         if (focus == PosV2Controller::Focus::staff)
                             picker->setFocus();
                     });
    return picker;
}

StaffView::StaffView(PosV2Controller &controller, QWidget *parent)
    : QWidget(parent)
{
    m_picker = makeStaffPicker(controller, {}, this);
    auto *caption = new CustomText(u"Staff"_s, CustomText::style(14, 500), this);
    ui::setLayout(this, ui::column({caption, m_picker, ui::stretch()}));
}
