#include "app/widgets/dashboard_widget_wrapper.h"

#include "app/theme/theme_data.h"
#include "app/widgets/custom_text.h"
#include "app/widgets/layout_builder.h"
#include "app/widgets/panel_parts.h"

#include <QVBoxLayout>

DashboardWidgetWrapper::DashboardWidgetWrapper(const QString &title, QWidget *trailing,
                                               QWidget *body, int height, QWidget *parent)
    : QFrame(parent)
    , m_title(new CustomText(title, CustomText::style(15, 500, Qt::AlignLeft, 1)))
    , m_body(body)
{
    setThemeRole(this, QStringLiteral("card"));
    if (height > 0)
        setFixedHeight(height);
    auto *header = ui::widget(
        ui::row({ui::aligned(m_title, Qt::AlignVCenter), ui::stretch(),
                 ui::aligned(trailing, Qt::AlignVCenter)}),
        QMargins(ui::space::large, ui::space::tight, ui::space::normal, ui::space::tight));
    // The body is clipped by the panel: a taller body is cut at the panel's lower edge, and the
    // header stays where it is.
    body->setMinimumHeight(0);
    body->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Ignored);
    ui::setLayout(this, ui::column({header, ui::divider(), ui::Item(body).grow(1)}, 0));
}

QString DashboardWidgetWrapper::title() const
{
    return m_title->text();
}

QWidget *DashboardWidgetWrapper::emptyTrailing(int height)
{
    auto *box = new QWidget;
    box->setFixedSize(1, height);
    return box;
}
