#include "app/modules/hrm_landing/views/hrm_punchings_view.h"

#include "app/core/rx.h"
#include "app/helpers/location_helper.h"
#include "app/modules/hrm_landing/controllers/hrm_punchings_controller.h"
#include "app/modules/hrm_landing/hrm_landing_acts.h"
#include "app/theme/theme_helper.h"
#include "app/widgets/avathar_helper.h"
#include "app/widgets/custom_text.h"
#include "app/widgets/grid/record_grid.h"
#include "app/widgets/hrm_shift_dropdown_search.h"
#include "app/widgets/image_viewer.h"
#include "app/widgets/layout_builder.h"
#include "app/widgets/list_screen.h"
#include "app/widgets/network_image.h"
#include "app/widgets/pagination_widget_v2.h"
#include "app/widgets/panel_parts.h"
#include "app/widgets/picker/picker_field.h"
#include "app/widgets/switch_to_desktop_mod_view.h"
#include "app/widgets/tap_area.h"
#include "app/widgets/tile_grid.h"

#include <QPainter>
#include <QStackedWidget>

using namespace Qt::StringLiterals;

namespace {

// One punch as a card: the photo, the staff member with the type's badge, then the date, the
// location and the mode.
class PunchCard : public QWidget
{
public:
    PunchCard(const HrmAttendancePunchModel &p, int photoHeight)
    {
        setObjectName(u"punchCard"_s);
        const QString image = p.image.value_or(QString());
        auto *photo = new NetworkImage(image, u":/assets/icons/image.svg"_s);
        photo->setFit(NetworkImage::Fit::cover);
        photo->setFixedHeight(photoHeight);
        auto *tap = new TapArea;
        ui::setLayout(tap, ui::column({photo}, 0));
        QObject::connect(tap, &TapArea::tapped, this,
                         [this, image] { previewImagesDialog({image}, this); });
        const QString name = p.userData ? QString(p.userData->firstName.value_or(QString()) + u' ' +
                                                  p.userData->lastName.value_or(QString()))
                                              .trimmed()
                                        : QString();
        auto *badge = new CustomText(p.type.value_or(QString()),
                                     CustomText::style(12, 500, Qt::AlignCenter, 1));
        badge->setObjectName(u"punchType"_s);
        badge->setProperty("fill", HrmPunchingsController::typeColour(p));
        auto *badgeBox =
            ui::roundedFill([fill = HrmPunchingsController::typeColour(p)] { return fill; }, 5);
        CustomText::Style onFill = CustomText::style(12, 500, Qt::AlignCenter, 1);
        onFill.color = ThemeHelper::roles().onPrimary;
        badge->setStyle(onFill);
        ui::setLayout(badgeBox, ui::column({badge}, 0), QMargins(8, 3, 8, 3));
        const QDateTime at = p.date.dateTime().toLocalTime();
        ui::setLayout(
            this,
            ui::column(
                {tap,
                 ui::row(
                     {AvatharHelper::getAvathar(name),
                      ui::Item(new CustomText(name, CustomText::style(14, 600, Qt::AlignLeft, 2)))
                          .grow(1),
                      badgeBox}),
                 new CustomText(u"Date: "_s + at.toString(u"dd-MM-yyyy hh:mm AP"_s)),
                 new CustomText(u"Location: "_s +
                                getLocationNameFromId(p.location.value_or(QString()))),
                 new CustomText(u"Mode: "_s + p.mode.value_or(QString()).toUpper()), ui::stretch()},
                ui::space::tight),
            QMargins(0, 0, 0, 10));
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(ThemeHelper::roles().surface);
        painter.drawRoundedRect(QRectF(rect()), 8, 8);
    }
};

} // namespace

HrmPunchingsView::HrmPunchingsView(HrmPunchingsController *c, bool small, QWidget *parent)
    : ScreenBase(small ? u"Punchings Report"_s : u"Punchings"_s, parent)
{
    setObjectName(u"hrmPunchings"_s);
    setBackVisible(false);
    if (small || !c) {
        setBody(new SwitchToDesktopModView(true));
        return;
    }
    addAction(u"Refresh"_s, u"refresh"_s, [c] { c->getPunchData(); }, {.ownButton = true});
    hrm_landing::bindStaffPicker(c->user);
    bindPicker<HrmShiftDropDownSearch>(c->shift);
    auto *grid = new RecordGrid<HrmAttendancePunchModel>(HrmPunchingsController::columns());
    grid->setObjectName(u"punchingsGrid"_s);
    bindList(this, grid, &c->punches,
             {.title = u"Punchings"_s,
              .exports = false,
              .filter = &c->filter,
              .body = false,
              .paging = {.keepsPage = true}});
    // The page shows nothing until the user refreshes, filters or moves the pager.
    grid->setStart([] {});
    grid->onAction(u"photo"_s, this, [this](const HrmAttendancePunchModel &p) {
        previewImagesDialog({p.image.value_or(QString())}, this);
    });

    auto *tiles = new TileGrid;
    tiles->setObjectName(u"punchCards"_s);
    tiles->setColumns(4);
    tiles->setSpacing(10);
    constexpr int photoHeight = 150;
    tiles->setRowHeight([](qsizetype) { return photoHeight + 130; });
    tiles->follow<HrmAttendancePunchModel>(
        c->punches,
        [](const HrmAttendancePunchModel &p, qsizetype) { return new PunchCard(p, photoHeight); },
        TileGrid::Rebuild::onEveryChange);
    auto *pager = new PaginationWidgetV2;
    pager->follow(&c->punches);
    QWidget *cards = ui::widget(ui::column({ui::Item(tiles).grow(1), pager}, ui::space::normal),
                                QMargins(10, 10, 10, 0));

    m_modes = new QStackedWidget;
    m_modes->addWidget(grid);
    m_modes->addWidget(cards);
    setBody(m_modes);
    addAction(u"View"_s, u"dashboard"_s, [c] { c->toggleView(); }, {.ownButton = true});
    rx::observe(this, {&c->viewMode}, [this, c] { m_modes->setCurrentIndex(c->viewMode()); });
    m_modes->setCurrentIndex(c->viewMode());
}

int HrmPunchingsView::shownMode() const
{
    return m_modes ? m_modes->currentIndex() : 0;
}
