#include "app/modules/hrm_departments/views/hrm_departments_view.h"

#include "app/core/rx.h"
#include "app/data/api/failure_toast.h"
#include "app/modules/hrm_departments/controllers/hrm_departments_controller.h"
#include "app/routes/arguments/hrm.h"
#include "app/routes/page_stack.h"
#include "app/theme/theme_data.h"
#include "app/theme/theme_helper.h"
#include "app/widgets/buttons/icon_button_v2.h"
#include "app/widgets/custom_text.h"
#include "app/widgets/layout_builder.h"
#include "app/widgets/svg_picture.h"
#include "app/widgets/tile_grid.h"

#include <QResizeEvent>

using namespace Qt::StringLiterals;

HrmDepartmentWidgetCard::HrmDepartmentWidgetCard(const HrmDepartmentModel &department,
                                                 QWidget *parent)
    : QFrame(parent)
    , m_icon(HrmDepartmentsController::getDepartmentIcon(department.icon.value_or(QString())))
{
    setThemeRole(this, u"card"_s);
    setObjectName(u"departmentCard"_s);
    auto *picture = new SvgPicture(m_icon, QSize(64, 64));
    auto *name = new CustomText(department.name.value_or(QString()),
                                CustomText::style(16, 600, Qt::AlignCenter, 1));
    name->setObjectName(u"departmentName"_s);
    auto *edit = new IconButtonV2({.iconColor = ThemeHelper::roles().muted,
                                   .iconsize = 20,
                                   .icon = u":/assets/icons/edit.svg"_s,
                                   .showBorder = false,
                                   .onTap = [department] {
                                       PageStack::push(routes::addHrmDepartment,
                                                       route_args::AddHrmDepartment{department});
                                   }});
    edit->setObjectName(u"departmentEdit"_s);
    edit->setToolTip(u"Edit"_s);
    m_edit = edit;
    ui::setLayout(this,
                  ui::column({ui::row({ui::stretch(), edit}, 0),
                              ui::aligned(picture, Qt::AlignCenter), name, ui::stretch()},
                             ui::space::tight),
                  QMargins(10, 10, 10, 10));
}

HrmDepartmentsView::HrmDepartmentsView(QWidget *parent)
    : ScreenBase(u"Departments"_s, parent)
    , m_cards(new TileGrid)
{
    setObjectName(u"hrmDepartments"_s);
    setTitleAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    auto *c = controller<HrmDepartmentsController>();
    m_cards->setSpacing(20);
    m_cards->setRowHeight([](qsizetype) { return 150; });
    m_cards->follow<HrmDepartmentModel>(
        c->departments,
        [](const HrmDepartmentModel &department, qsizetype) -> QWidget * {
            return new HrmDepartmentWidgetCard(department);
        },
        TileGrid::Rebuild::onEveryChange);
    setBody(m_cards);
    addAction(u"Refresh"_s, u"refresh"_s, [c] { c->getData(); });
    addAction(u"New"_s, u"plus"_s, [] { PageStack::push(routes::addHrmDepartment); },
              {.ownButton = true});
    connect(this, &ScreenBase::refreshRequested, c, [c] { c->getData(); });
    bindBusy(c->departments.isLoading);
    rx::observe(this, {&c->departments, &c->departments.isLoading}, [this, c] {
        const api::RecordList<HrmDepartmentModel> &list = c->departments;
        if (!list.isEmpty())
            showContent();
        else if (list.isLoading() || !list.hasLoaded())
            showLoading();
        else if (list.error())
            showError(api::failureText(*list.error()));
        else
            showEmpty();
    });
    c->departments.loadOnce();
    follow();
}

void HrmDepartmentsView::resizeEvent(QResizeEvent *event)
{
    ScreenBase::resizeEvent(event);
    follow();
}

void HrmDepartmentsView::follow()
{
    // Two to a row on a small window; otherwise as many cards of 260 as the width holds.
    const int width = m_cards->viewport()->width();
    m_cards->setColumns(isSmall() ? 2 : std::max(1, (width + 20) / 280));
}
