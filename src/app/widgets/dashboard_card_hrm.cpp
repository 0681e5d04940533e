#include "app/widgets/dashboard_card_hrm.h"

#include "app/theme/theme_data.h"
#include "app/theme/theme_helper.h"
#include "app/widgets/custom_text.h"
#include "app/widgets/layout_builder.h"
#include "app/widgets/panel_parts.h"
#include "app/widgets/svg_picture.h"

using namespace Qt::StringLiterals;

DashboardCardHrm::DashboardCardHrm(const QString &title, const QColor &colour, const QString &icon,
                                   const QString &value, const QString &caption, QWidget *parent)
    : DashboardCardHrm(title, colour, icon, value, caption, false, parent)
{}

DashboardCardHrm::DashboardCardHrm(const QString &title, const QColor &colour, const QString &icon,
                                   const QString &value, const QString &caption, bool mobile,
                                   QWidget *parent)
    : QFrame(parent)
    , m_title(new CustomText(title, CustomText::style(mobile ? 14 : 16, 500, Qt::AlignLeft, 1)))
    , m_value(new CustomText(value, CustomText::style(mobile ? 25 : 28, 600, Qt::AlignLeft, 1)))
    , m_caption(new CustomText(caption, CustomText::style(11, 500, Qt::AlignLeft, 1)))
{
    setThemeRole(this, u"card"_s);
    setObjectName(u"hrmCard:"_s + title);
    auto *circle = ui::roundedFill([colour] { return colour; }, 22);
    circle->setFixedSize(44, 44);
    auto *picture = new SvgPicture(icon, QSize(24, 24));
    picture->setTint([] { return ThemeHelper::roles().onPrimary; });
    ui::setLayout(circle, ui::row({ui::aligned(picture, Qt::AlignCenter)}),
                  QMargins(10, 10, 10, 10));
    auto *trend = new SvgPicture(u":/assets/icons/stock.svg"_s, QSize(14, 14));
    trend->setTint([] { return ThemeHelper::roles().success; });
    ui::setLayout(
        this,
        ui::column({ui::row({circle, ui::Item(m_title).grow(1)}), ui::stretch(),
                    ui::row({ui::Item(m_value).grow(1), trend, m_caption}, ui::space::tight)}),
        QMargins(16, 14, 16, 14));
}

QString DashboardCardHrm::title() const
{
    return m_title->text();
}

QString DashboardCardHrm::value() const
{
    return m_value->text();
}

QString DashboardCardHrm::caption() const
{
    return m_caption->text();
}

void DashboardCardHrm::setValue(const QString &value)
{
    m_value->setText(value);
}

DashboardCardHrmMobile::DashboardCardHrmMobile(const QString &title, const QString &value,
                                               const QColor &colour, const QString &icon,
                                               const QString &caption, QWidget *parent)
    : DashboardCardHrm(title, colour, icon, value, caption.isEmpty() ? u"This Month"_s : caption,
                       true, parent)
{}
