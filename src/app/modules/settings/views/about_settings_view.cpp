#include "app/modules/settings/views/about_settings_view.h"

#include "app/core/app_config.h"
#include "app/helpers/ur_helper.h"
#include "app/session/session_state.h"
#include "app/theme/theme_data.h"
#include "app/theme/theme_helper.h"
#include "app/utils/start_task.h"
#include "app/widgets/buttons/icon_button_v2.h"
#include "app/widgets/buttons/link_text.h"
#include "app/widgets/custom_text.h"
#include "app/widgets/layout_builder.h"
#include "app/widgets/network_image.h"
#include "app/widgets/svg_picture.h"

#include <QRegularExpression>

using namespace Qt::StringLiterals;

namespace {

QString aboutIcon(const QString &name)
{
    return u":/assets/icons/"_s + name + u".svg"_s;
}

void openLink(const QString &link)
{
    if (!link.isEmpty())
        startTask(openUrl(link));
}

QString legalPage(const QString &page)
{
    const QString site = AppConfig::current().webSiteUrl;
    return site.isEmpty() ? QString() : site + u'/' + page;
}

// The links offered: those the configuration gives.
QWidget *legalLinks(Qt::Alignment align)
{
    auto *row = ui::row({}, ui::space::large);
    if (align != Qt::AlignLeft)
        row->addStretch();
    for (const auto &[title, page] :
         {std::pair{u"Privacy Policy"_s, u"privacy-policy"_s},
          std::pair{u"Terms & Conditions"_s, u"terms-and-conditions"_s}}) {
        const QString address = legalPage(page);
        if (address.isEmpty())
            continue;
        row->addWidget(new LinkText(title, [address] { openLink(address); }));
    }
    if (align == Qt::AlignCenter)
        row->addStretch();
    return ui::widget(row);
}

CustomText *aboutFooter()
{
    CustomText::Style muted = CustomText::style(12, 400, Qt::AlignLeft, 1);
    muted.color = ThemeHelper::roles().muted;
    auto *notice = new CustomText(AppConfig::current().footerNotice, muted);
    notice->setObjectName(u"aboutFooter"_s);
    return notice;
}

CustomText *aboutLine(const QString &text, int size, int weight, const QColor &colour,
                      int lines = 1)
{
    CustomText::Style style = CustomText::style(size, weight, Qt::AlignLeft, lines);
    style.color = colour;
    return new CustomText(text, style);
}

QString shownText(const std::optional<QString> &value)
{
    return value.value_or(QString());
}

} // namespace

AboutVersion::AboutVersion(QWidget *parent)
    : QFrame(parent)
{
    setObjectName(u"aboutVersion"_s);
    setSurface(this, 2, 10);
    setFixedHeight(300);
    const ThemeRoles roles = ThemeHelper::roles();
    auto *badge = new SvgPicture(aboutIcon(u"refresh"_s), QSize(28, 28));
    badge->setTint([] { return ThemeHelper::primaryColor(); });
    IconButtonV2Options update;
    update.title = u"Update"_s;
    auto *updateButton = new IconButtonV2(update);
    auto *dot = new CustomText(u"●"_s, [] {
        CustomText::Style s = CustomText::style(10, 400);
        s.color = ThemeHelper::roles().success;
        return s;
    }());
    auto *header = ui::row(
        {badge,
         ui::column({aboutLine(u"Version up to date"_s, 16, 600, roles.text),
                     ui::row({dot, aboutLine(u"Running on latest version"_s, 13, 400, roles.muted)},
                             ui::space::tight)},
                    ui::space::tight),
         ui::stretch(), updateButton});
    auto *rows = ui::column({}, ui::space::normal);
    for (const auto &[caption, value] : {std::pair{u"Current Version :"_s, u"2.4.1"_s},
                                         std::pair{u"Build Identifier :"_s, u"3.1.4100"_s},
                                         std::pair{u"Last Updated On :"_s, u"N/A"_s}}) {
        auto *shown = aboutLine(value, 14, 600, roles.text);
        shown->setObjectName(u"aboutValue"_s);
        shown->setAccessibleName(caption);
        rows->addLayout(ui::row({aboutLine(caption, 14, 400, roles.muted), ui::stretch(), shown}));
    }
    ui::setLayout(
        this,
        ui::column({header, ui::widget(ui::column({})), rows, ui::stretch()}, ui::space::large),
        QMargins(20, 20, 20, 20));
}

OrvanePartnerWidget::OrvanePartnerWidget(const OrvanePartnerModel &partner, QWidget *parent)
    : QFrame(parent)
{
    setObjectName(u"partnerCard"_s);
    setSurface(this, 2, 10);
    setFixedHeight(300);
    const ThemeRoles roles = ThemeHelper::roles();
    auto *logo = new NetworkImage(shownText(partner.logoLight), aboutIcon(u"info"_s));
    logo->setFit(NetworkImage::Fit::contain);
    logo->setFixedSize(96, 48);
    auto *title = ui::column({aboutLine(u"Powered By"_s, 13, 400, roles.muted),
                              aboutLine(u"Exclusive access for "_s + shownText(partner.companyName),
                                        16, 600, roles.text, 2)},
                             ui::space::tight);
    auto *rows = ui::column({}, ui::space::normal);
    const auto row = [&](const QString &name, const QString &shown) {
        auto *picture = new SvgPicture(aboutIcon(name), QSize(16, 16));
        picture->setTint([] { return ThemeHelper::primaryColor(); });
        auto *value = aboutLine(shown, 13, 400, roles.text, 2);
        value->setObjectName(u"partnerRow"_s);
        rows->addLayout(ui::row({picture, ui::Item(value).grow(1)}));
    };
    row(u"phone"_s, partner.contactNo ? QString::number(*partner.contactNo) : QString());
    row(u"email"_s, shownText(partner.mailId));
    if (partner.website)
        row(u"link"_s, *partner.website);
    const business_model::Address address = partner.address.value_or(business_model::Address{});
    row(u"location_on"_s, shownText(address.address1) + u", "_s + shownText(address.address2) +
                              u", "_s + shownText(address.city) + u", "_s +
                              shownText(address.state) + u" - "_s + shownText(address.pinCode));
    ui::setLayout(this,
                  ui::column({ui::row({ui::Item(title).grow(1), logo}), rows, ui::stretch()},
                             ui::space::large),
                  QMargins(20, 20, 20, 20));
}

OrvaneUniqueWidget::OrvaneUniqueWidget(QWidget *parent)
    : QFrame(parent)
{
    setObjectName(u"presentationCard"_s);
    setSurface(this, 2, 10);
    setFixedHeight(300);
    const ThemeRoles roles = ThemeHelper::roles();
    auto *logo = new SvgPicture(u":/assets/svg/brand_logo.svg"_s, QSize(64, 64));
    ui::setLayout(this,
                  ui::column({ui::stretch(), ui::aligned(logo, Qt::AlignHCenter),
                              aboutLine(u"Orvane"_s, 22, 700, roles.text),
                              aboutLine(u"Billing, stock, accounts and more for your business"_s,
                                        14, 400, roles.muted, 2),
                              ui::stretch()},
                             ui::space::normal),
                  QMargins(20, 20, 20, 20));
}

SupportWidget::SupportWidget(bool small, QWidget *parent)
    : QFrame(parent)
{
    setObjectName(u"supportCard"_s);
    setSurface(this, 2, 10);
    const AppConfig &config = AppConfig::current();
    const ThemeRoles roles = ThemeHelper::roles();
    auto *contacts = ui::row({}, ui::space::normal);
    if (!config.supportPhone.isEmpty()) {
        const QString phone = config.supportPhone;
        LinkText::Look look;
        look.icon = u"phone"_s;
        contacts->addWidget(new LinkText(
            phone, [phone] { openLink(u"tel:"_s + phone); }, look));
    }
    if (!config.supportEmail.isEmpty())
        contacts->addWidget(aboutLine(config.supportEmail, 13, 500, roles.text));
    contacts->addStretch();
    auto *social =
        ui::row({aboutLine(u"Follow us on : "_s, 13, 400, roles.muted)}, ui::space::normal);
    QString whatsapp;
    if (!config.supportPhone.isEmpty()) {
        QString digits = config.supportPhone;
        digits.remove(QRegularExpression(u"[^0-9]"_s));
        whatsapp = u"https://wa.me/"_s + digits;
    }
    for (const auto &[title, address] :
         {std::pair{u"Facebook"_s, config.facebookUrl},
          std::pair{u"Instagram"_s, config.instagramUrl},
          std::pair{u"YouTube"_s, config.youtubeUrl}, std::pair{u"WhatsApp"_s, whatsapp}}) {
        if (address.isEmpty())
            continue;
        social->addWidget(new LinkText(title, [address = address] { openLink(address); }));
    }
    social->addStretch();
    auto *texts = ui::column(
        {aboutLine(u"24/7 Assistance for All Your Needs."_s, 18, 600, roles.text),
         aboutLine(u"Expert Help at Your Fingertips Expert Help"_s, 14, 400, roles.muted, 2),
         contacts, social},
        ui::space::normal);
    auto *picture =
        new SvgPicture(aboutIcon(u"person"_s), QSize(small ? 80 : 120, small ? 80 : 120));
    picture->setTint([] { return ThemeHelper::primaryColor(); });
    if (small)
        ui::setLayout(this, ui::column({ui::aligned(picture, Qt::AlignHCenter), texts}),
                      QMargins(20, 20, 20, 20));
    else
        ui::setLayout(this,
                      ui::row({picture, ui::Item(texts).grow(2), ui::stretch(1)}, ui::space::large),
                      QMargins(20, 20, 20, 20));
}

namespace {

// The partner's card only for a partner the server names by id.
QWidget *secondCard()
{
    SessionState *session = SessionState::instance();
    const std::optional<OrvanePartnerModel> partner =
        session ? session->business().parentResellerPartner : std::nullopt;
    if (partner && partner->id && !partner->id->isEmpty())
        return new OrvanePartnerWidget(*partner);
    return new OrvaneUniqueWidget;
}

QWidget *aboutContent(SettingsController *, bool small)
{
    if (small) {
        return ui::widget(ui::column({new AboutVersion, secondCard(), new SupportWidget(true),
                                      legalLinks(Qt::AlignCenter), aboutFooter(), ui::stretch()},
                                     ui::space::large));
    }
    return ui::widget(ui::column(
        {ui::row({ui::Item(new AboutVersion).grow(1), ui::Item(secondCard()).grow(1)},
                 ui::space::large),
         new SupportWidget(false),
         ui::row({ui::Item(aboutFooter()).grow(1), legalLinks(Qt::AlignRight)}), ui::stretch()},
        ui::space::large));
}

} // namespace

AboutSettingsView::AboutSettingsView(QWidget *parent)
    : SettingsSectionPage(u"About"_s, &aboutContent, parent)
{}
