#include "app/widgets/custom_app_bar.h"

#include "app/theme/theme_data.h"
#include "app/widgets/custom_text.h"
#include "app/widgets/navigation_back.h"

#include <QHBoxLayout>
#include <QToolButton>

using namespace Qt::StringLiterals;

CustomAppBar::CustomAppBar(bool showBackButton, const QString &title, QWidget *parent)
    : QFrame(parent)
{
    initLookAssets();
    setThemeRole(this, u"appBar"_s);
    setFixedHeight(55);
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(16, 0, 16, 1);
    row->setSpacing(12);
    if (showBackButton) {
        m_back = new QToolButton(this);
        m_back->setObjectName(u"appBarBack"_s);
        m_back->setAccessibleName(u"Back"_s);
        m_back->setToolTip(u"Back"_s);
        m_back->setCursor(Qt::PointingHandCursor);
        setThemeRole(m_back, u"back"_s);
        connect(m_back, &QToolButton::clicked, this, [this] {
            if (m_onBack)
                m_onBack();
            else
                navigateBack(this);
        });
        row->addWidget(m_back);
    }
    if (!title.isEmpty())
        row->addWidget(getAppBarTitle(title, this), 1, Qt::AlignVCenter);
    row->addStretch();
}
