#include "app/modules/settings/views/business_settings_view.h"

#include "app/helpers/layout_support.h"
#include "app/modules/settings/views/settings_cards.h"
#include "app/theme/theme_config_controller.h"
#include "app/theme/theme_helper.h"
#include "app/utils/start_task.h"
#include "app/widgets/action_binding.h"
#include "app/widgets/buttons/cancel_button.h"
#include "app/widgets/buttons/rounded_icon_button.h"
#include "app/widgets/container_wrapper.h"
#include "app/widgets/custom_text.h"
#include "app/widgets/file_picker.h"
#include "app/widgets/form_view.h"
#include "app/widgets/layout_builder.h"

#include <QPainter>
#include <QPainterPath>

using namespace Qt::StringLiterals;

namespace {

const QStringList logoExtensions{u"png"_s, u"jpg"_s, u"jpeg"_s, u"webp"_s, u"bmp"_s, u"gif"_s};

// The captions of the two forms: the small one's under the field, the large one's beside it.
void labelCompanyFields(SettingsController *c, bool small)
{
    c->businessNameController.setLabel(u"Business Name"_s);
    c->mailIdController.setLabel(u"Business Email"_s);
    c->contactNoController.setLabel(small ? u"Business Phone No"_s : u"Business Phone Number"_s);
    c->contactNo2Controller.setLabel(small ? u"Business Phone No 2"_s
                                           : u"Business Phone Number 2"_s);
    c->websiteController.setLabel(u"Business WebSite"_s);
    c->gstinController.setLabel(u"Business TIN"_s);
}

// The picker's button (primary) and the logo cache's refresh (green), one above the other on a
// small window, side by side on a larger one.
QLayout *logoButtons(SettingsController *c, QWidget *context, bool small)
{
    QPointer<SettingsController> owner(c);
    QPointer<QWidget> host(context);
    RoundedIconButtonOptions pick;
    pick.icon = u":/assets/icons/image.svg"_s;
    pick.iconColor = ThemeHelper::roles().onPrimary;
    pick.bgColor = ThemeHelper::roles().primary;
    pick.iconSize = 18;
    pick.onTap = [owner, host] {
        if (!owner || !host)
            return;
        startTask(pickFile(u"Business Logo"_s, logoExtensions, host), owner.data(),
                  [owner](const std::optional<QString> &path) {
                      if (owner && path)
                          startTask(owner->pickLogoImage(*path));
                  });
    };
    auto *pickButton = new RoundedIconButton(pick);
    pickButton->setObjectName(u"pickLogo"_s);
    pickButton->setToolTip(u"Choose a logo"_s);
    RoundedIconButtonOptions refresh = pick;
    refresh.icon = u":/assets/icons/refresh.svg"_s;
    refresh.bgColor = ThemeHelper::roles().success;
    refresh.onTap = [owner] {
        if (owner)
            startTask(owner->refreshLogo());
    };
    auto *refreshButton = new RoundedIconButton(refresh);
    refreshButton->setObjectName(u"refreshLogo"_s);
    refreshButton->setToolTip(u"Download the logo again"_s);
    if (small)
        return ui::column({pickButton, refreshButton, ui::stretch()});
    return ui::row({pickButton, refreshButton, ui::stretch()});
}

QWidget *companyContent(SettingsController *c, bool small)
{
    labelCompanyFields(c, small);
    auto *page = new QWidget;
    auto *logo = new BusinessLogoBox(c);
    const auto [form, save] =
        settings_cards::sectionForm(c, c->companyForm, u"company"_s, small, small ? 1 : 2,
                                    &SettingsController::saveBusinessData);
    QLayout *logoRow = nullptr;
    if (small) {
        logoRow = ui::row({logo, logoButtons(c, page, true), ui::stretch()});
    } else {
        auto *caption = new CustomText(u"Business Logo:"_s, CustomText::style(14, 500));
        logoRow = ui::row(
            {ui::aligned(caption, Qt::AlignTop), logo, logoButtons(c, page, false), ui::stretch()},
            ui::space::large);
    }
    ui::setLayout(page,
                  ui::column({logoRow, form, settings_cards::atRight(save)}, ui::space::large));
    return new ContainerWrapper(page);
}

} // namespace

BusinessSettingsView::BusinessSettingsView(QWidget *parent)
    : SettingsSectionPage(u"Business"_s, &companyContent, parent)
{}

BusinessLogoBox::BusinessLogoBox(SettingsController *controller, QWidget *parent)
    : QWidget(parent)
    , m_controller(controller)
{
    setObjectName(u"businessLogo"_s);
    setFixedSize(100, 100);
    reload();
    connect(&controller->businessLogoPath, &RxBase::changed, this, &BusinessLogoBox::reload);
    if (auto *theme = ThemeHelper::controller())
        connect(theme, &ThemeConfigController::themeChanged, this, &BusinessLogoBox::reload);
}

void BusinessLogoBox::reload()
{
    const QString path = m_controller ? m_controller->businessLogoPath() : QString();
    m_picture = layout_support::businessLogoAt(path.isEmpty() ? std::nullopt : std::optional(path),
                                               88, this);
    update();
}

void BusinessLogoBox::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    const QRectF frame = QRectF(rect()).adjusted(1, 1, -1, -1);
    QPen dots(ThemeHelper::roles().muted, 1.5, Qt::DotLine);
    p.setPen(dots);
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(frame, 10, 10);
    if (m_picture.isNull())
        return;
    const QRectF inner = frame.adjusted(6, 6, -6, -6);
    QSizeF size = (QSizeF(m_picture.size()) / m_picture.devicePixelRatio())
                      .scaled(inner.size(), Qt::KeepAspectRatio);
    const QRectF target(inner.center().x() - size.width() / 2,
                        inner.center().y() - size.height() / 2, size.width(), size.height());
    QPainterPath clip;
    clip.addRoundedRect(inner, 8, 8);
    p.setClipPath(clip);
    p.drawPixmap(target, m_picture, QRectF(m_picture.rect()));
}
