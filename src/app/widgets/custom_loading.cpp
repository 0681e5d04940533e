#include "app/widgets/custom_loading.h"

#include "app/theme/theme_data.h"
#include "app/widgets/circular_progress.h"
#include "app/widgets/custom_text.h"

#include <QVBoxLayout>

using namespace Qt::StringLiterals;

CustomLoading::CustomLoading(QWidget *parent)
    : QFrame(parent)
    , m_indicator(new CircularProgress(36, 5, this))
{
    setSurface(this, 3, 10);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(50, 30, 50, 30);
    column->setSpacing(20);
    column->addWidget(m_indicator, 0, Qt::AlignHCenter);
    CustomText::Style style;
    style.weight = 600;
    style.align = Qt::AlignHCenter;
    column->addWidget(new CustomText(u"Please wait"_s, style, this), 0, Qt::AlignHCenter);
}
