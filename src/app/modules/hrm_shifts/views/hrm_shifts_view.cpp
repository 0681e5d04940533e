#include "app/modules/hrm_shifts/views/hrm_shifts_view.h"
#include "app/modules/hrm_shifts/controllers/shift_columns.h"

#include "app/core/rx.h"
#include "app/data/api/failure_toast.h"
#include "app/modules/hrm_shifts/controllers/hrm_shifts_controller.h"
#include "app/routes/arguments/hrm.h"
#include "app/routes/page_stack.h"
#include "app/theme/theme_data.h"
#include "app/theme/theme_helper.h"
#include "app/widgets/buttons/icon_button_v2.h"
#include "app/widgets/custom_text.h"
#include "app/widgets/grid/record_grid.h"
#include "app/widgets/layout_builder.h"
#include "app/widgets/list_screen.h"
#include "app/widgets/tile_grid.h"

using namespace Qt::StringLiterals;

void hrm_shifts::editShift(const HrmShiftModel &shift)
{
    PageStack::push(routes::addHrmShift, route_args::AddHrmShift{shift});
}

namespace {

CustomText *text(const QString &value, int weight = 400, QColor colour = {})
{
    CustomText::Style style = CustomText::style(13, weight, Qt::AlignLeft, 2);
    style.color = colour;
    return new CustomText(value, style);
}

} // namespace

ShiftCardMobile::ShiftCardMobile(const HrmShiftModel &shift, QWidget *parent)
    : QFrame(parent)
    , m_locations(shift.locations.isEmpty() ? u"N/A"_s : HrmShiftsController::locationNames(shift))
{
    setThemeRole(this, u"card"_s);
    setObjectName(u"shiftCard"_s);
    auto *edit = new IconButtonV2({.iconColor = ThemeHelper::roles().warning,
                                   .iconsize = 18,
                                   .icon = u":/assets/icons/edit.svg"_s,
                                   .showBorder = false,
                                   .onTap = [shift] { hrm_shifts::editShift(shift); }});
    edit->setObjectName(u"shiftEdit"_s);
    const ThemeRoles roles = ThemeHelper::roles();
    auto *location = text(u"Location : "_s + m_locations);
    location->setObjectName(u"shiftLocations"_s);
    ui::setLayout(
        this,
        ui::column({ui::row({ui::Item(text(shift.name.value_or(QString()), 600)).grow(1), edit}),
                    location,
                    ui::row({ui::Item(text(u"In Time : "_s + shift.inTime.value_or(QString()), 500,
                                           roles.success))
                                 .grow(1),
                             ui::Item(text(u"Out Time : "_s + shift.outTime.value_or(QString()),
                                           500, roles.danger))
                                 .grow(1)})},
                   ui::space::tight),
        QMargins(12, 10, 12, 10));
}

QString ShiftCardMobile::locationText() const
{
    return u"Location : "_s + m_locations;
}

HrmShiftsView::HrmShiftsView(bool small, QWidget *parent)
    : ScreenBase(u"Shifts"_s, parent)
{
    setObjectName(u"hrmShifts"_s);
    setTitleAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    auto *c = controller<HrmShiftsController>();
    addAction(u"Refresh"_s, u"refresh"_s, [c] { c->getData(); });
    addAction(u"New"_s, u"plus"_s, [] { PageStack::push(routes::addHrmShift); },
              {.ownButton = true});
    if (small) {
        m_cards = new TileGrid;
        m_cards->setColumns(1);
        m_cards->setSpacing(10);
        m_cards->setRowHeight([](qsizetype) { return 110; });
        m_cards->follow<HrmShiftModel>(
            c->shifts,
            [](const HrmShiftModel &shift, qsizetype) -> QWidget * {
                return new ShiftCardMobile(shift);
            },
            TileGrid::Rebuild::onEveryChange);
        setBody(m_cards);
        connect(this, &ScreenBase::refreshRequested, c, [c] { c->getData(); });
        bindBusy(c->shifts.isLoading);
        rx::observe(this, {&c->shifts, &c->shifts.isLoading}, [this, c] {
            const api::RecordList<HrmShiftModel> &list = c->shifts;
            if (!list.isEmpty())
                showContent();
            else if (list.isLoading() || !list.hasLoaded())
                showLoading();
            else if (list.error())
                showError(api::failureText(*list.error()));
            else
                showEmpty();
        });
    } else {
        auto *grid = new RecordGrid<HrmShiftModel>(hrm_shifts::shiftColumns());
        grid->setObjectName(u"shiftsGrid"_s);
        bindList(this, grid, &c->shifts, {.exports = false});
        grid->onAction(u"edit"_s, this,
                       [](const HrmShiftModel &shift) { hrm_shifts::editShift(shift); });
    }
    c->shifts.loadOnce();
}
