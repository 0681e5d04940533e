#pragma once

#include <QImage>
#include <QList>
#include <QPointer>
#include <QStringList>
#include <QWidget>

#include <optional>

class CircularProgress;
class CustomText;
namespace net {
class Client;
class Reply;
} // namespace net
class QVariantAnimation;

// One page of the gallery: loads its image from the network, shows a ring with the share of
// the bytes received meanwhile, then the image scaled to fit; the wheel zooms about the
// pointer, dragging pans a zoomed image and a double click returns to the fitted view. A
// failed load shows a broken-picture mark on this page only.
class ImagePage : public QWidget
{
    Q_OBJECT
public:
    enum class State { loading, loaded, failed };

    ImagePage(const QString &url, net::Client *network, QWidget *parent = nullptr);
    ~ImagePage() override;

    QString url() const { return m_url; }
    State state() const { return m_state; }
    const QImage &image() const { return m_image; }
    CircularProgress *progressIndicator() const { return m_progress; }
    // 1 is the fitted view.
    qreal zoom() const { return m_zoom; }
    // The share of the fitting size the image is first shown at (1: it fills the page).
    void setFitShare(qreal share);
    qreal fitShare() const { return m_fitShare; }
    void zoomBy(qreal factor, QPointF anchor);
    void resetZoom();
    // Where the image is drawn, in page coordinates.
    QRectF imageRect() const;

Q_SIGNALS:
    void stateChanged(ImagePage::State state);

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;

private:
    void start(net::Client *network);
    void finish(State state, QImage image = {});
    void clampPan();

    QString m_url;
    State m_state = State::loading;
    QImage m_image;
    QPointer<net::Reply> m_reply;
    CircularProgress *m_progress;
    qreal m_zoom = 1;
    qreal m_fitShare = 1;
    QPointF m_pan;
    QPointF m_lastDrag;
};

// The horizontal pager of the gallery: one page per address, snapping to whole pages, with a
// springy overscroll at both ends. Drag an unzoomed page, use the arrow keys or the side
// buttons to turn pages.
class ImageGallery : public QWidget
{
    Q_OBJECT
public:
    ImageGallery(const QStringList &urls, QWidget *parent = nullptr);

    int count() const { return int(m_pages.size()); }
    ImagePage *page(int index) const { return m_pages.value(index); }
    int currentIndex() const { return m_index; }
    void setCurrentIndex(int index);
    // Every page's ImagePage::setFitShare.
    void setFitShare(qreal share);

protected:
    void resizeEvent(QResizeEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void placePages();
    void animateTo(qreal offset);

    net::Client *m_network;
    QWidget *m_strip;
    QList<ImagePage *> m_pages;
    QWidget *m_previous;
    QWidget *m_next;
    int m_index = 0;
    qreal m_offset = 0; // horizontal position of the strip, in pixels
    QVariantAnimation *m_snap;
    std::optional<QPointF> m_dragStart;
    qreal m_dragOffset = 0;
};

// The gallery dialog over a window: a translucent barrier, and centred on it a box a third of
// the window wide (85 % on a small window) and 80 % of it high, holding the gallery and the
// caption "<n> Images Found". A click on the barrier or Escape closes it.
// In the `nearBlack` look (a job sheet's photos) the box is near-black (0xFF111111) with corners
// of radius 10, 90 % of the window's width and height (all of it on a small window), holds the
// gallery alone without margins, and shows each image first at 0.8 of the size that fits.
class PreviewImagesDialog : public QWidget
{
    Q_OBJECT
public:
    enum class Look { box, nearBlack };

    PreviewImagesDialog(const QStringList &urls, QWidget *window, Look look = Look::box);

    static QSize dialogSizeFor(QSizeF windowSize, Look look = Look::box);
    Look look() const { return m_look; }

    QWidget *box() const { return m_box; }
    ImageGallery *gallery() const { return m_gallery; }
    QString caption() const;

Q_SIGNALS:
    void closed();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void fitToWindow();
    void dismiss();

    QWidget *m_window;
    Look m_look;
    QWidget *m_box;
    ImageGallery *m_gallery;
    CustomText *m_caption;
};

// Opens the gallery of `urls` over the window of `context` and returns at once.
PreviewImagesDialog *
previewImagesDialog(const QStringList &urls, QWidget *context,
                    PreviewImagesDialog::Look look = PreviewImagesDialog::Look::box);
