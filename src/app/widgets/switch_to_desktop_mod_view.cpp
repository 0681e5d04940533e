#include "app/widgets/switch_to_desktop_mod_view.h"

#include "app/theme/theme_data.h"
#include "app/theme/theme_helper.h"
#include "app/widgets/custom_app_bar.h"
#include "app/widgets/custom_text.h"
#include "app/widgets/navigation_back.h"
#include "app/widgets/screen_base.h"
#include "app/widgets/svg_picture.h"

#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// The illustration inside a disc 180 across: the primary colour at 10 % in light mode, the
// theme's dark colour 4 in dark mode.
class IllustrationDisc : public QWidget
{
public:
    explicit IllustrationDisc(QWidget *parent)
        : QWidget(parent)
    {
        setFixedSize(180, 180);
        auto *picture = new SvgPicture(u":/assets/svg/swith_desktop.svg"_s, {160, 160}, this);
        picture->move(10, 10);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QColor fill =
            ThemeHelper::isDark() ? ThemeHelper::getDarkThemeColor(4) : ThemeHelper::primaryColor();
        if (!ThemeHelper::isDark())
            fill.setAlphaF(fill.alphaF() * 0.1);
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(fill);
        painter.drawEllipse(rect());
    }
};

} // namespace

SwitchToDesktopModView::SwitchToDesktopModView(bool hideAppBar, QWidget *parent)
    : QFrame(parent)
{
    setPageSurface(this);
    auto *page = new QVBoxLayout(this);
    page->setContentsMargins(0, 0, 0, 0);
    page->setSpacing(0);
    if (!hideAppBar) {
        m_appBar = new CustomAppBar(true, {}, this);
        page->addWidget(m_appBar);
    }

    auto *card = new QFrame(this);
    setSurface(card, 1, 5);
    page->addWidget(card, 1);
    auto *column = new QVBoxLayout(card);
    column->setContentsMargins(10, 20, 10, 20);
    column->setSpacing(0);
    column->addStretch();
    column->addWidget(new IllustrationDisc(card), 0, Qt::AlignHCenter);
    column->addSpacing(20);

    CustomText::Style title;
    title.size = 16;
    title.weight = 600;
    title.align = Qt::AlignHCenter;
    column->addWidget(new CustomText(u"Switch Desktop for Full Functionality"_s, title, card));
    column->addSpacing(6);
    CustomText::Style subtitle;
    subtitle.size = 11;
    subtitle.weight = 300;
    subtitle.align = Qt::AlignHCenter;
    column->addWidget(new CustomText(u"Desktop Delivers Full Functionality"_s, subtitle, card));
    column->addSpacing(20);

    m_back = new QPushButton(u"Back"_s, card);
    setThemeRole(m_back, u"primary"_s);
    m_back->setFixedWidth(100);
    m_back->setCursor(Qt::PointingHandCursor);
    connect(m_back, &QPushButton::clicked, this, [this] { navigateBack(this); });
    column->addWidget(m_back, 0, Qt::AlignHCenter);
    column->addStretch();
}

QWidget *switchToDesktopPage(const QString &title, QWidget *parent, const QString &objectName,
                             Qt::Alignment titleAlignment)
{
    auto *page = new ScreenBase(title, parent);
    page->setObjectName(objectName);
    if (titleAlignment)
        page->setTitleAlignment(titleAlignment);
    page->setBody(new SwitchToDesktopModView(true, page));
    return page;
}
