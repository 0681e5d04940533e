#include "app/widgets/photo_carousel.h"

#include "app/theme/theme_helper.h"
#include "app/widgets/layout_builder.h"
#include "app/widgets/network_image.h"
#include "app/widgets/page_dots.h"
#include "app/widgets/tap_area.h"

#include <QMouseEvent>
#include <QPainter>

using namespace Qt::StringLiterals;

namespace {

constexpr int thumbnailSide = 37;

class Thumbnail : public TapArea
{
public:
    Thumbnail(const QString &url, bool current)
        : m_current(current)
    {
        setObjectName(u"photoThumbnail"_s);
        setFixedSize(thumbnailSide, thumbnailSide);
        setCursor(Qt::PointingHandCursor);
        auto *picture = new NetworkImage(url, u":/assets/svg/no Image.svg"_s);
        picture->setAttribute(Qt::WA_TransparentForMouseEvents);
        ui::setLayout(this, ui::column({picture}, 0), QMargins(1, 1, 1, 1));
    }
    void setCurrent(bool current)
    {
        m_current = current;
        update();
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        const ThemeRoles roles = ThemeHelper::roles();
        painter.setPen(QPen(m_current ? roles.primary : roles.border, 1));
        painter.drawRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5));
    }

private:
    bool m_current;
};

} // namespace

PhotoCarousel::PhotoCarousel(QStringList urls, int current, QString fallbackIcon, int pageHeight,
                             QWidget *parent)
    : QWidget(parent)
    , m_urls(std::move(urls))
    , m_fallback(std::move(fallbackIcon))
{
    setObjectName(u"photoCarousel"_s);
    m_current = m_urls.isEmpty() ? 0 : std::clamp(current, 0, count() - 1);
    m_page = new NetworkImage(m_urls.value(m_current), m_fallback);
    m_page->setObjectName(u"productPhoto"_s);
    m_page->setFit(NetworkImage::Fit::contain);
    m_page->setFixedHeight(pageHeight);
    m_page->setAttribute(Qt::WA_TransparentForMouseEvents);
    auto *column = ui::column({m_page}, 10);
    if (!m_urls.isEmpty()) {
        // The dot of the page in view wider and in the primary colour.
        auto *dots = new PageDots(count(), m_current, {.colour = [](bool current) {
                                      const ThemeRoles roles = ThemeHelper::roles();
                                      return current ? roles.primary : roles.muted;
                                  }});
        connect(dots, &PageDots::tapped, this, &PhotoCarousel::setCurrent);
        m_dots = dots;
        column->addWidget(m_dots);
    }
    ui::setLayout(this, column);
}

void PhotoCarousel::setCurrent(int index)
{
    if (m_urls.isEmpty())
        return;
    const int wrapped = ((index % count()) + count()) % count();
    if (wrapped == m_current)
        return;
    m_current = wrapped;
    showPage();
    Q_EMIT currentChanged(m_current);
}

void PhotoCarousel::showPage()
{
    // The picture cache holds every page once fetched, so a new page widget for the photo in
    // view costs no request when the user comes back to it.
    auto *page = new NetworkImage(m_urls.value(m_current), m_fallback);
    page->setObjectName(u"productPhoto"_s);
    page->setFit(NetworkImage::Fit::contain);
    page->setFixedHeight(m_page->height());
    page->setAttribute(Qt::WA_TransparentForMouseEvents);
    delete layout()->replaceWidget(m_page, page);
    delete m_page;
    m_page = page;
    if (m_dots)
        m_dots->setCurrent(m_current);
}

QRect PhotoCarousel::dotRect(int index) const
{
    if (!m_dots)
        return {};
    const QList<QRect> dots = m_dots->places();
    if (index < 0 || index >= int(dots.size()))
        return {};
    return dots[index].translated(m_dots->pos());
}

void PhotoCarousel::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton &&
        m_page->geometry().contains(event->position().toPoint()))
        m_pressedAt = event->position().toPoint();
}

void PhotoCarousel::mouseReleaseEvent(QMouseEvent *event)
{
    if (!m_pressedAt || event->button() != Qt::LeftButton)
        return;
    const int moved = event->position().toPoint().x() - m_pressedAt->x();
    m_pressedAt.reset();
    // A short drag is a hand that trembled on a tap, not a swipe.
    if (std::abs(moved) * 5 < width())
        return;
    setCurrent(moved < 0 ? m_current + 1 : m_current - 1);
}

PhotoThumbnails::PhotoThumbnails(const QStringList &urls, int current, QWidget *parent)
    : QWidget(parent)
    , m_current(current)
{
    setObjectName(u"photoThumbnails"_s);
    auto *column = ui::column({}, 10);
    for (int i = 0; i < int(urls.size()); ++i) {
        auto *thumb = new Thumbnail(urls[i], i == current);
        connect(thumb, &TapArea::tapped, this, [this, i] {
            setCurrent(i);
            Q_EMIT picked(i);
        });
        m_frames.append(thumb);
        column->addWidget(thumb);
    }
    column->addStretch(1);
    ui::setLayout(this, column);
}

void PhotoThumbnails::setCurrent(int index)
{
    m_current = index;
    for (int i = 0; i < int(m_frames.size()); ++i)
        static_cast<Thumbnail *>(m_frames[i])->setCurrent(i == index);
}

QWidget *PhotoThumbnails::thumbnail(int index) const
{
    return m_frames.value(index);
}
