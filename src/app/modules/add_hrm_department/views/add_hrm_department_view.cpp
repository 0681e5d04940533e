#include "app/modules/add_hrm_department/views/add_hrm_department_view.h"

#include "app/core/rx.h"
#include "app/modules/add_hrm_department/controllers/add_hrm_department_controller.h"
#include "app/modules/hrm_departments/controllers/hrm_departments_controller.h"
#include "app/theme/theme_helper.h"
#include "app/widgets/custom_text.h"
#include "app/widgets/layout_builder.h"
#include "app/widgets/panel_parts.h"
#include "app/widgets/svg_picture.h"
#include "app/widgets/tap_area.h"

using namespace Qt::StringLiterals;

AddHrmDepartmentView::AddHrmDepartmentView(QWidget *parent)
    : FormScreen({}, parent)
{
    setObjectName(u"addHrmDepartment"_s);
    auto *c = controller<AddHrmDepartmentController>();
    build(c, c->form, &AddHrmDepartmentController::saveHandler,
          {.title = u"Add Department"_s,
           .focus = &c->name,
           .panelTitle = u"Department Information"_s,
           .panelNote = u"Please Fill Department Information, Required *"_s});
    setTitleAlignment(Qt::AlignLeft | Qt::AlignVCenter);

    auto *tiles = new QHBoxLayout;
    tiles->setSpacing(20);
    const QStringList &keys = HrmDepartmentsController::iconKeys();
    for (int i = 0; i < keys.size(); ++i) {
        auto *tap = new TapArea;
        tap->setObjectName(u"departmentIcon:"_s + keys[i]);
        tap->setFocusPolicy(Qt::StrongFocus);
        auto *picture =
            new SvgPicture(HrmDepartmentsController::getDepartmentIcon(keys[i]), QSize(56, 56));
        ui::setLayout(tap, ui::row({picture}, 0), QMargins(10, 10, 10, 10));
        QPointer<AddHrmDepartmentController> guarded(c);
        auto *framed = ui::bordered(tap, [guarded, i] {
            return guarded && guarded->selectedIcon() == i ? ThemeHelper::primaryColor()
                                                           : QColor(Qt::transparent);
        });
        connect(tap, &TapArea::tapped, c, [c, i] { c->selectedIcon = i; });
        connect(&c->selectedIcon, &RxBase::changed, framed, [framed] { framed->update(); });
        tiles->addWidget(framed);
        m_tiles.append(tap);
    }
    tiles->addStretch(1);
    auto *caption = new CustomText(u"Icon"_s, CustomText::style(13, 500));
    addBelowForm(
        ui::widget(ui::column({caption, tiles}, ui::space::normal), QMargins(12, 0, 12, 0)));
}
