#include "app/widgets/photo_carousel.h"

#include "app/theme/theme_helper.h"
#include "app/widgets/layout_builder.h"
#include "app/widgets/network_image.h"
#include "app/widgets/tap_area.h"

#include <QMouseEvent>
#include <QPainter>

using namespace Qt::StringLiterals;

namespace {

constexpr int dotHeight = 6;
constexpr int dotWidth = 12;
constexpr int currentDotWidth = 18;
constexpr int dotGap = 6;
constexpr int thumbnailSide = 37;

// Where each dot stands in a row `width` wide, centred.
QList<QRect> dotPlaces(int count, int current, int width, int height)
{
    int total = count > 0 ? (count - 1) * (dotWidth + dotGap) + currentDotWidth : 0;
    int x = (width - total) / 2;
    QList<QRect> places;
    for (int i = 0; i < count; ++i) {
        const int w = i == current ? currentDotWidth : dotWidth;
        places.append(QRect(x, (height - dotHeight) / 2, w, dotHeight));
        x += w + dotGap;
    }
    return places;
}

class PageDots : public QWidget
{
public:
    PageDots(PhotoCarousel *carousel)
        : m_carousel(carousel)
    {
        setObjectName(u"pageDots"_s);
        setFixedHeight(dotHeight + 10);
        setCursor(Qt::PointingHandCursor);
    }
    QList<QRect> places() const
    {
        return dotPlaces(m_carousel->count(), m_carousel->current(), width(), height());
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        const ThemeRoles roles = ThemeHelper::roles();
        const QList<QRect> dots = places();
        for (int i = 0; i < int(dots.size()); ++i) {
            painter.setBrush(i == m_carousel->current() ? roles.primary : roles.muted);
            painter.drawRoundedRect(dots[i], dotHeight / 2.0, dotHeight / 2.0);
        }
    }
    void mouseReleaseEvent(QMouseEvent *event) override
    {
        const QList<QRect> dots = places();
        // A dot is small: its whole column of the row, gaps shared with its neighbours, is its.
        for (int i = 0; i < int(dots.size()); ++i) {
            const QRect hit = dots[i].adjusted(-dotGap / 2, -height(), dotGap / 2, height());
            if (hit.contains(event->position().toPoint())) {
                m_carousel->setCurrent(i);
                return;
            }
        }
    }

private:
    PhotoCarousel *m_carousel;
};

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
        m_dots = new PageDots(this);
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
        m_dots->update();
}

QRect PhotoCarousel::dotRect(int index) const
{
    if (!m_dots)
        return {};
    const QList<QRect> dots = static_cast<const PageDots *>(m_dots)->places();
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
