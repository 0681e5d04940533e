#pragma once

#include <QList>
#include <QPoint>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <optional>

class NetworkImage;
class PageDots;

// A record's photos one page at a time, each whole inside its page, with a row of page dots
// under them (the page in view wider and in the primary colour). A horizontal swipe of at least
// a fifth of the width turns the page, left for the next; the pages wrap around at both ends and
// never turn by themselves. A tapped dot shows its page. A picture that cannot be loaded shows
// the fallback icon in its page and keeps its dot. Without photos it shows the fallback alone.
class PhotoCarousel : public QWidget
{
    Q_OBJECT
public:
    PhotoCarousel(QStringList urls, int current, QString fallbackIcon, int pageHeight,
                  QWidget *parent = nullptr);

    int count() const { return int(m_urls.size()); }
    int current() const { return m_current; }
    // Shows page `index`, wrapped into range; currentChanged() when the page changes.
    void setCurrent(int index);
    // The page in view, or the fallback alone without photos.
    NetworkImage *page() const { return m_page; }
    // A dot as tapped, in this widget's coordinates; empty without that dot.
    QRect dotRect(int index) const;

Q_SIGNALS:
    void currentChanged(int index);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    void showPage();

    QStringList m_urls;
    QString m_fallback;
    int m_current = 0;
    NetworkImage *m_page = nullptr;
    PageDots *m_dots = nullptr;
    std::optional<QPoint> m_pressedAt;
};

// The same photos as a column of small framed thumbnails (the one in view framed in the
// primary colour); a tap picks a photo.
class PhotoThumbnails : public QWidget
{
    Q_OBJECT
public:
    explicit PhotoThumbnails(const QStringList &urls, int current, QWidget *parent = nullptr);

    void setCurrent(int index);
    int current() const { return m_current; }
    // The thumbnail of photo `index` (its frame), for a tap.
    QWidget *thumbnail(int index) const;

Q_SIGNALS:
    void picked(int index);

private:
    QList<QWidget *> m_frames;
    int m_current = 0;
};
