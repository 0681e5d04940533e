#include "app/modules/subscription/views/business_info.h"

#include "app/core/container.h"
#include "app/helpers/settings_helper.h"
#include "app/modules/subscription/widgets/onboarding_widgets.h"
#include "app/session/session_state.h"
#include "app/theme/theme_data.h"
#include "app/theme/theme_helper.h"
#include "app/widgets/custom_text.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

QFrame *businessInfoDivider(QWidget *parent)
{
    auto *line = new QFrame(parent);
    setThemeRole(line, u"divider"_s);
    return line;
}

// A round 68 × 68 picture of the logo, or an empty grey disc.
QPixmap roundLogo(const QImage &image, qreal dpr)
{
    const int side = 68;
    QPixmap pixmap(QSize(side, side) * dpr);
    pixmap.setDevicePixelRatio(dpr);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath circle;
    circle.addEllipse(QRectF(0, 0, side, side));
    p.setClipPath(circle);
    p.fillPath(circle, ThemeHelper::roles().subtle);
    if (!image.isNull())
        p.drawImage(QRectF(0, 0, side, side),
                    image.scaled(QSize(side, side) * dpr, Qt::KeepAspectRatioByExpanding,
                                 Qt::SmoothTransformation));
    return pixmap;
}

} // namespace

BusinessInfo::BusinessInfo(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(u"businessInfo"_s);
    const SessionState *session = SessionState::instance();
    const BusinessModel business = session ? session->business() : BusinessModel{};

    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(16, 16, 16, 16);
    column->setSpacing(10);
    auto *labelBox = new QFrame(this);
    labelBox->setObjectName(u"currentBusinessLabel"_s);
    labelBox->setFrameShape(QFrame::StyledPanel);
    setSurface(labelBox, 3, 10);
    labelBox->setFixedWidth(180);
    auto *labelRow = new QHBoxLayout(labelBox);
    labelRow->setContentsMargins(12, 6, 12, 6);
    labelRow->addWidget(
        new CustomText(u"Current Business"_s, CustomText::style(17, 500), labelBox));
    column->addWidget(labelBox);
    column->addWidget(
        new CustomText(business.name.value_or(QString()), CustomText::style(20, 500), this));
    CustomText::Style grey = CustomText::style(12, 400);
    grey.color = ThemeHelper::roles().muted;
    column->addWidget(new CustomText(u"The business this session works in"_s, grey, this));

    const auto addRow = [this, column](const QString &label, QWidget *value) {
        column->addWidget(businessInfoDivider(this));
        auto *row = new QHBoxLayout;
        row->addWidget(new CustomText(label, CustomText::style(15, 400), this));
        row->addStretch();
        row->addWidget(value);
        column->addLayout(row);
    };
    m_logo = new QLabel(this);
    m_logo->setFixedSize(68, 68);
    refreshLogo();
    if (session)
        connect(&session->settings, &RxBase::changed, this, &BusinessInfo::refreshLogo);
    addRow(u"Company Logo"_s, m_logo);
    auto *gst = new CustomText(business.gstin.value_or(u"N/A"_s), CustomText::style(15, 500), this);
    gst->setObjectName(u"gstNumber"_s);
    addRow(u"GST Number"_s, gst);
    const bool active = business.isActive.value_or(false);
    const QColor tone = active ? ThemeHelper::roles().success : ThemeHelper::roles().danger;
    QColor fill = tone;
    fill.setAlphaF(0.1);
    auto *status = new Badge(active ? u"Active"_s : u"Inactive"_s, tone, fill, 5, 13, this);
    status->setObjectName(u"businessStatus"_s);
    addRow(u"Status"_s, status);
    column->addWidget(businessInfoDivider(this));
}

void BusinessInfo::refreshLogo()
{
    const SessionState *session = SessionState::instance();
    const QImage image =
        session ? SettingsHelper::getBusinessLogo(session->settings().logoPath) : QImage();
    m_logo->setPixmap(roundLogo(image, devicePixelRatioF()));
}
