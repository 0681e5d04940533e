#include "app/widgets/tooggle_swich_card_v2.h"

#include "app/theme/screen_size.h"
#include "app/theme/theme_helper.h"
#include "app/widgets/custom_text.h"
#include "app/widgets/custom_toggle_button.h"
#include "app/widgets/layout_builder.h"
#include "app/widgets/svg_picture.h"
#include "app/widgets/window_width_watch.h"

#include <QPainter>
#include <QPixmap>
#include <QPixmapCache>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

constexpr int cardWidth = 350;
constexpr int largeHeight = 90;
constexpr int smallHeight = 100;

SvgPicture *marker(const QString &icon, const QString &tip, QWidget *parent)
{
    auto *picture = new SvgPicture(icon, QSize(15, 15), parent);
    picture->setTint([] { return ThemeHelper::roles().muted; });
    picture->setToolTip(tip);
    return picture;
}

} // namespace

QColor faintBorder()
{
    return ThemeHelper::withOpacity(ThemeHelper::roles().text, 0.1);
}

TooggleSwichTile::TooggleSwichTile(Options options, int height, int titleSize, QWidget *parent)
    : QFrame(parent)
    , m_options(std::move(options))
{
    setFixedSize(cardWidth, height);
    CustomText::Style titleStyle = CustomText::style(titleSize, 400, Qt::AlignLeft, 1);
    m_title = new CustomText(m_options.title, titleStyle, this);
    CustomText::Style descriptionStyle = CustomText::style(12, 300, Qt::AlignLeft, 3);
    descriptionStyle.color = ThemeHelper::roles().muted;
    m_description = new CustomText(m_options.description, descriptionStyle, this);
    m_description->setVisible(!m_options.description.isEmpty());

    auto *titleRow = new QHBoxLayout;
    titleRow->setSpacing(ui::space::tight);
    titleRow->addWidget(m_title, 0, Qt::AlignVCenter);
    if (m_options.isSynced == false) {
        titleRow->addWidget(
            marker(u":/assets/icons/computer.svg"_s, u"Kept on this device only"_s, this));
        m_markers.append(u"device"_s);
    }
    if (m_options.isUserSetting == true) {
        titleRow->addWidget(marker(u":/assets/icons/person.svg"_s, u"Your own setting"_s, this));
        m_markers.append(u"user"_s);
    }
    titleRow->addStretch();

    m_switch = new CustomToggleButtonV2(m_options.value, m_options.onChanged);
    m_switch->switchFace()->setAccessibleName(m_options.title);
    // The text column takes the card's height, so the description wraps to its three lines.
    auto *text = ui::column({ui::stretch(), titleRow, m_description, ui::stretch()}, 4);
    ui::setLayout(this,
                  ui::row({ui::Item(text).grow(1), ui::aligned(m_switch, Qt::AlignVCenter)},
                          ui::space::normal),
                  QMargins(16, 6, 16, 6));
}

void TooggleSwichTile::setValue(bool value)
{
    m_options.value = value;
    m_switch->setValue(value);
}

bool TooggleSwichTile::value() const
{
    return m_switch->value();
}

QStringList TooggleSwichTile::markers() const
{
    return m_markers;
}

void TooggleSwichTile::paintEvent(QPaintEvent *)
{
    const ThemeRoles roles = ThemeHelper::roles();
    const QColor border = faintBorder();
    const qreal ratio = devicePixelRatioF();
    // The cards of a page share one face: its antialiased outline is drawn once for the size,
    // the colours and the screen's scale, and copied for every card after that. Painting each
    // card's outline again took a third of a search stroke's frame on the role editor's page.
    const QString key = u"tooggleSwichFace:%1x%2@%3:%4:%5"_s.arg(width())
                            .arg(height())
                            .arg(ratio)
                            .arg(border.rgba(), 0, 16)
                            .arg(roles.raised.rgba(), 0, 16);
    QPixmap face;
    if (!QPixmapCache::find(key, &face)) {
        face = QPixmap(size() * ratio);
        face.setDevicePixelRatio(ratio);
        face.fill(Qt::transparent);
        QPainter p(&face);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(border, 1));
        p.setBrush(roles.raised);
        p.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 6, 6);
        p.end();
        QPixmapCache::insert(key, face);
    }
    QPainter(this).drawPixmap(0, 0, face);
}

TooggleSwichLarge::TooggleSwichLarge(Options options, QWidget *parent)
    : TooggleSwichTile(std::move(options), largeHeight, 15, parent)
{}

TooggleSwichSmall::TooggleSwichSmall(Options options, QWidget *parent)
    : TooggleSwichTile(std::move(options), smallHeight, 16, parent)
{}

TooggleSwichCardV2::TooggleSwichCardV2(Options options, QWidget *parent)
    : QWidget(parent)
    , m_options(std::move(options))
{
    auto *box = new QVBoxLayout(this);
    box->setContentsMargins(0, 0, 0, 0);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    // A card not yet in a window makes its face when it is first shown there; one made inside a
    // shown page makes it now.
    if (parent && parent->isVisible())
        showFitting();
    WindowWidthWatch::follow(this, [this] { showFitting(); });
}

bool TooggleSwichCardV2::isSmall() const
{
    return qobject_cast<TooggleSwichSmall *>(m_tile.data()) != nullptr;
}

void TooggleSwichCardV2::setValue(bool value)
{
    m_options.value = value;
    if (m_tile)
        m_tile->setValue(value);
}

QSize TooggleSwichCardV2::sizeHint() const
{
    if (m_tile)
        return m_tile->size();
    const bool small = screenSizeClassForWidth(windowWidthOf(this)) == ScreenSizeClass::small;
    return {cardWidth, small ? smallHeight : largeHeight};
}

// Only a crossing of the limit builds the other card; a resize within a class keeps this one.
void TooggleSwichCardV2::showFitting()
{
    if (!m_tile && !isVisible() && !(parentWidget() && parentWidget()->isVisible()))
        return;
    const bool small = screenSizeClassForWidth(windowWidthOf(this)) == ScreenSizeClass::small;
    if (m_tile && small == isSmall())
        return;
    delete m_tile;
    m_tile = small ? static_cast<TooggleSwichTile *>(new TooggleSwichSmall(m_options, this))
                   : new TooggleSwichLarge(m_options, this);
    layout()->addWidget(m_tile);
    m_tile->show();
}
