#include "app/widgets/mobile_bottom_sheet_option_tile.h"

#include "app/core/app_assets.h"
#include "app/theme/theme_helper.h"
#include "app/widgets/custom_text.h"
#include "app/widgets/svg_picture.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

using namespace Qt::StringLiterals;

namespace {

// The icon on a square of the primary colour at 10 %.
class IconPatch : public QWidget
{
public:
    IconPatch(const QString &icon, QWidget *parent)
        : QWidget(parent)
    {
        setObjectName(u"icon"_s);
        setFixedSize(40, 40);
        auto *box = new QHBoxLayout(this);
        box->setContentsMargins(0, 0, 0, 0);
        auto *picture = new SvgPicture(icon, QSize(20, 20), this);
        picture->setTint([] { return ThemeHelper::primaryColor(); });
        box->addWidget(picture, 0, Qt::AlignCenter);
    }

protected:
    // The icon is a button of its own that does nothing: a tap on it does not reach the row.
    void mousePressEvent(QMouseEvent *event) override { event->accept(); }
    void mouseReleaseEvent(QMouseEvent *event) override { event->accept(); }

    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(ThemeHelper::roles().primaryTint10);
        p.drawRoundedRect(QRectF(rect()), 10, 10);
    }
};

} // namespace

MobileBottomSheetOptionTile::MobileBottomSheetOptionTile(std::function<void()> onTap,
                                                         const QString &icon, const QString &title,
                                                         QWidget *parent)
    : QWidget(parent)
    , m_onTap(std::move(onTap))
{
    initAppAssets();
    setObjectName(u"mobileBottomSheetOptionTile"_s);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::StrongFocus);
    setMinimumHeight(56);
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(16, 8, 16, 8);
    row->setSpacing(16);
    row->addWidget(new IconPatch(icon, this));
    m_title = new CustomText(title, CustomText::style(14, 400, Qt::AlignLeft, 1), this);
    m_title->setAttribute(Qt::WA_TransparentForMouseEvents);
    row->addWidget(m_title, 1, Qt::AlignVCenter);
    auto *chevron = new SvgPicture(u":/assets/icons/chevron_right.svg"_s, QSize(14, 14), this);
    chevron->setTint([] { return ThemeHelper::roles().muted; });
    chevron->setAttribute(Qt::WA_TransparentForMouseEvents);
    row->addWidget(chevron, 0, Qt::AlignVCenter);
}

void MobileBottomSheetOptionTile::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()) &&
        m_onTap)
        m_onTap();
}

void MobileBottomSheetOptionTile::keyPressEvent(QKeyEvent *event)
{
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && m_onTap) {
        m_onTap();
        return;
    }
    QWidget::keyPressEvent(event);
}

void MobileBottomSheetOptionTile::paintEvent(QPaintEvent *)
{
    if (!hasFocus() && !underMouse())
        return;
    QPainter p(this);
    p.fillRect(rect(), ThemeHelper::roles().primaryTint10);
}
