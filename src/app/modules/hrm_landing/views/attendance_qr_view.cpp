#include "app/modules/hrm_landing/views/attendance_qr_view.h"

#include "app/core/rx.h"
#include "app/modules/hrm_landing/controllers/hrm_landing_controller.h"
#include "app/theme/hrm_tones.h"
#include "app/theme/theme_helper.h"
#include "app/utils/start_task.h"
#include "app/widgets/buttons/cancel_button.h"
#include "app/widgets/buttons/icon_button_v2.h"
#include "app/widgets/custom_loading.h"
#include "app/widgets/custom_text.h"
#include "app/widgets/dialog_frame.h"
#include "app/widgets/dialog_keys.h"
#include "app/widgets/layout_builder.h"
#include "app/widgets/panel_parts.h"
#include "app/widgets/qr_code_box.h"
#include "app/widgets/responsive_widget.h"
#include "app/widgets/svg_picture.h"

#include <QPointer>
#include <QStackedLayout>

using namespace Qt::StringLiterals;

AttendanceQrBox::AttendanceQrBox(HrmLandingController *controller, int side, QWidget *parent)
    : QWidget(parent)
    , m_controller(controller)
    , m_pages(new QStackedLayout)
    , m_code(new QrCodeBox(side - 10))
{
    setObjectName(u"attendanceQrBox"_s);
    setFixedSize(side, side);
    // The code needs its light ground in the dark theme too.
    auto *ground = ui::roundedFill([] { return QColor::fromRgba(HrmTone::paper); }, 10);
    CustomText::Style none = CustomText::style(16, 500, Qt::AlignCenter);
    none.color = QColor::fromRgba(HrmTone::ink);
    m_none = new CustomText(u"N/A"_s, none);
    m_pages->addWidget(new CustomLoading);
    m_pages->addWidget(m_code);
    m_pages->addWidget(m_none);
    ui::setLayout(ground, m_pages, QMargins(5, 5, 5, 5));
    ui::setLayout(this, ui::column({ground}, 0));
    rx::observe(this, {&controller->qrLoading, &controller->qrCode}, [this] { refresh(); });
    refresh();
}

QString AttendanceQrBox::shownState() const
{
    switch (m_pages->currentIndex()) {
    case 0: return u"loading"_s;
    case 1: return m_code->text();
    default: return m_none->text();
    }
}

void AttendanceQrBox::refresh()
{
    if (m_controller->qrLoading()) {
        m_pages->setCurrentIndex(0);
        return;
    }
    m_code->setText(m_controller->qrCode());
    m_pages->setCurrentIndex(m_controller->qrCode().isEmpty() ? 2 : 1);
}

namespace {

QWidget *artPane(int height)
{
    auto *pane = ui::roundedFill([] { return ThemeHelper::primaryColor(); }, 7);
    auto *art = new SvgPicture(u":/assets/icons/qr.svg"_s, QSize(height, height));
    art->setTint([] { return ThemeHelper::roles().onPrimary; });
    ui::setLayout(pane,
                  ui::column({ui::stretch(), ui::aligned(art, Qt::AlignCenter), ui::stretch()}));
    return pane;
}

} // namespace

AttendanceQrView::AttendanceQrView(HrmLandingController *controller, bool small, QWidget *parent)
    : QWidget(parent)
    , m_box(new AttendanceQrBox(controller, small ? 170 : 200))
{
    setObjectName(u"attendanceQr"_s);
    const QPointer<HrmLandingController> c(controller);
    auto *cancel = new CancelButton({.onTap = [this, c] {
        if (c)
            c->resetQrDataHandler();
        ui::closeSurface(this);
    }});
    cancel->setObjectName(u"qrCancel"_s);
    // Esc closes it as Cancel does, but keeps the code for the next opening.
    dialog_keys::onEscape(this, [this] { ui::closeSurface(this); });
    auto *title = new CustomText(small ? u"Instant Access: Scan QR Code Now"_s
                                       : u"Punch In/Out: Scan QR Code Now"_s,
                                 CustomText::style(small ? 17 : 20, 500, Qt::AlignCenter));
    CustomText::Style noteStyle = CustomText::style(12, 300, Qt::AlignCenter);
    auto *note =
        new CustomText(small ? u"Scan to discover instant insights"_s
                             : u"Scan below QR code to punch your entry using the mobile app"_s,
                       noteStyle);
    if (small) {
        auto *band = artPane(150);
        band->setFixedHeight(220);
        ui::setLayout(
            this,
            ui::column({band, ui::gap(20), title, ui::gap(10), note, ui::gap(10), ui::divider(),
                        ui::gap(20), ui::aligned(m_box, Qt::AlignCenter), ui::gap(20),
                        ui::aligned(cancel, Qt::AlignCenter), ui::gap(20), ui::stretch()},
                       0));
        return;
    }
    auto *refresh = new IconButtonV2({.bgColor = ThemeHelper::primaryColor(),
                                      .iconColor = ThemeHelper::roles().onPrimary,
                                      .iconsize = 20,
                                      .radius = 20,
                                      .icon = u":/assets/icons/refresh.svg"_s,
                                      .onTap = [c] {
                                          if (c)
                                              startTask(c->refreshQrDataHandler());
                                      }});
    refresh->setObjectName(u"qrRefresh"_s);
    refresh->setToolTip(u"Refresh"_s);
    auto *side =
        ui::widget(ui::column({ui::stretch(), title, ui::gap(10), note, ui::gap(10), ui::divider(),
                               ui::gap(20), ui::aligned(m_box, Qt::AlignCenter), ui::gap(10),
                               ui::aligned(refresh, Qt::AlignCenter), ui::gap(30),
                               ui::aligned(cancel, Qt::AlignCenter), ui::stretch()},
                              0),
                   QMargins(20, 20, 20, 20));
    ui::setLayout(this, ui::row({ui::Item(artPane(160)).grow(3), ui::Item(side).grow(5)}, 0),
                  QMargins(10, 10, 10, 10));
}

void AttendanceQrView::open(HrmLandingController *controller, QWidget *context)
{
    const bool small = context ? ResponsiveWidget::isSmallScreen(context) : false;
    DialogFrame::present(new AttendanceQrView(controller, small),
                         {.box = DialogFrame::share(0.5, 0.6),
                          .sheetWhenSmall = true,
                          .dismissible = false,
                          .radius = 7,
                          .background =
                              [] {
                                  return ThemeHelper::isDark() ? ThemeHelper::getDarkThemeColor(2)
                                                               : QColor::fromRgba(HrmTone::paper);
                              }},
                         context);
}
