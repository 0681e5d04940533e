#include "app/modules/myportal_settings/widgets/staff_id_card.h"

#include "app/helpers/layout_support.h"
#include "app/session/session_state.h"
#include "app/theme/theme_helper.h"
#include "app/widgets/barcode_strip.h"
#include "app/widgets/custom_text.h"
#include "app/widgets/layout_builder.h"
#include "app/widgets/network_image.h"

#include <QLabel>
#include <QPainter>

using namespace Qt::StringLiterals;

namespace {

constexpr int headHeight = 230;

QWidget *idRow(const QString &label, const QString &value)
{
    auto *caption = new CustomText(label, CustomText::style(13, 500));
    auto *text = new CustomText(value, CustomText::style(13, 600, Qt::AlignRight));
    return ui::widget(ui::row({ui::Item(caption).grow(1), ui::Item(text).grow(1)}, 8));
}

} // namespace

StaffIdCard::StaffIdCard(const HrmUserModel &user, QWidget *parent)
    : QFrame(parent)
    , m_barcode(new BarcodeStrip(user.uId.value_or(QString()), nullptr, 50))
    , m_logo(new QLabel)
{
    setObjectName(u"staffIdCard"_s);
    m_barcode->setObjectName(u"idCardBarcode"_s);
    m_logo->setObjectName(u"idCardLogo"_s);
    const auto showLogo = [logo = m_logo] {
        logo->setPixmap(layout_support::businessLogo(50, logo));
    };
    showLogo();
    if (auto *session = SessionState::instance())
        connect(&session->settings, &RxBase::changed, m_logo, showLogo);
    // Without a logo of the business the product's name is drawn in the theme's text colour.
    layout_support::followTheme(m_logo, showLogo);

    auto *photo = new NetworkImage(user.image.value_or(QString()), u":/assets/icons/person.svg"_s);
    photo->setObjectName(u"idCardPhoto"_s);
    photo->setFixedSize(140, 140);
    // The photo's circle and ring stand on the primary band, in the colour drawn on it.
    const QColor onBand = ThemeHelper::roles().onPrimary;
    photo->setRound({.backing = onBand, .ring = onBand, .ringWidth = 3});
    CustomText::Style nameLook = CustomText::style(20, 700, Qt::AlignCenter);
    nameLook.color = ThemeHelper::roles().primary;
    auto *name = new CustomText(
        QString(user.firstName.value_or(QString()) + u' ' + user.lastName.value_or(QString()))
            .trimmed(),
        nameLook);
    auto *department =
        new CustomText(user.department ? user.department->name.value_or(QString()) : QString(),
                       CustomText::style(14, 500, Qt::AlignCenter));
    const QString dob = user.dob.value_or(u"N/A"_s);
    auto *head = new QWidget;
    head->setFixedHeight(headHeight);
    ui::setLayout(
        head,
        ui::column({ui::aligned(photo, Qt::AlignRight), ui::aligned(m_logo, Qt::AlignHCenter)}, 10),
        QMargins(12, 16, 48, 8));
    ui::setLayout(
        this,
        ui::column({head, name, department,
                    idRow(u"Phone No :"_s, user.phone ? QString::number(*user.phone) : u"N/A"_s),
                    idRow(u"Date of Birth :"_s, dob),
                    idRow(u"Email :"_s, user.mailId.value_or(u"N/A"_s)),
                    idRow(u"Blood Group :"_s, u"N/A"_s), ui::gap(8), m_barcode},
                   8),
        QMargins(16, 0, 16, 16));
    layout_support::followTheme(this, [this] { update(); });
}

// The card, rounded by 4, with the head's band in the primary colour behind the photo.
void StaffIdCard::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const ThemeRoles &roles = ThemeHelper::roles();
    p.setPen(Qt::NoPen);
    p.setBrush(roles.surface);
    p.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 4, 4);
    p.setBrush(roles.primaryTint20);
    p.drawRoundedRect(QRectF(0, 0, width(), headHeight - 70), 4, 4);
    // The band runs from the left edge to the photo, which sits at its rounded end.
    if (const auto *photo = findChild<QWidget *>(u"idCardPhoto"_s)) {
        const QRect place(photo->mapTo(this, QPoint(0, 0)), photo->size());
        p.setBrush(roles.primary);
        p.drawRoundedRect(QRectF(0, place.center().y() - 38, place.right() + 10, 76), 38, 38);
    }
    p.setPen(QPen(roles.control, 1));
    const int rule = height() - 16 - m_barcode->height() - 8;
    p.drawLine(16, rule, width() - 16, rule);
}
