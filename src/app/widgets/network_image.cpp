#include "app/widgets/network_image.h"

#include "app/theme/theme_helper.h"
#include "app/utils/net/network.h"
#include "app/widgets/svg_picture.h"

#include <QApplication>
#include <QCache>
#include <QDateTime>
#include <QDir>
#include <QFutureWatcher>
#include <QHash>
#include <QPainter>
#include <QPainterPath>
#include <QStandardPaths>
#include <QtConcurrent/QtConcurrentRun>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

qint64 &diskLimit()
{
    static qint64 bytes = NetworkImage::defaultDiskCacheLimit;
    return bytes;
}

// The pictures on disk: at most the limit, the oldest going first once it is passed. A picture
// is taken as it is for as long as its server's caching headers say, and never for more than a
// day: an address whose picture changed in place shows the new one by the next day.
QDateTime freshUntil(const std::optional<QDateTime> &told)
{
    const QDateTime dayAhead = QDateTime::currentDateTimeUtc().addDays(1);
    return told && told->isValid() && *told < dayAhead ? *told : dayAhead;
}

QString cacheFolder(const QString &name)
{
    return QStandardPaths::writableLocation(QStandardPaths::CacheLocation) + u'/' + name;
}

net::DiskCache *pictureDiskCache()
{
    net::DiskCache *cache = NetworkImage::network()->diskCache(net::DiskCachePolicy::boundedToADay);
    if (!cache)
        return nullptr;
    // Followed at each use: the cache folder moves with the test mode of the paths.
    const QString folder = cacheFolder(u"picture-cache"_s);
    if (cache->directory() != folder && cache->directory() != folder + u'/') {
        cache->setDirectory(folder);
        // The pictures of earlier versions, kept without a bound, go.
        QDir(cacheFolder(u"pictures"_s)).removeRecursively();
    }
    if (cache->maximumSize() != diskLimit())
        cache->setMaximumSize(diskLimit());
    return cache;
}

// Every picture fetched, kept by its address in memory for the run and on disk (see
// pictureDiskCache). The grids and cart tiles are rebuilt after every product added: an address
// already in memory is never asked for again in a run, and widgets that ask for an address
// already on its way wait for that one fetch.
class PictureStore : public QObject
{
    Q_OBJECT
public:
    static PictureStore &instance()
    {
        static QPointer<PictureStore> store;
        if (!store)
            store = new PictureStore(qApp);
        return *store;
    }

    // The picture when it is at hand: in memory, or on disk and still fresh.
    std::optional<QImage> cached(const QString &url)
    {
        if (const QImage *image = m_memory.object(url))
            return *image;
        if (!fromServer(url))
            return std::nullopt;
        net::DiskCache *cache = pictureDiskCache();
        if (!cache)
            return std::nullopt;
        const std::optional<QDateTime> expiry = cache->expiry(QUrl(url));
        if (!expiry || freshUntil(expiry) <= QDateTime::currentDateTimeUtc())
            return std::nullopt;
        const std::unique_ptr<QIODevice> data = cache->contents(QUrl(url));
        QImage image;
        if (!data || !image.load(data.get(), nullptr))
            return std::nullopt;
        remember(url, image);
        return image;
    }

    // Starts the fetch of `url` unless one is on its way; `fetched` tells its end. Only a
    // picture not at hand is fetched (cached() said so): from the server, whatever the disk
    // holds, which the answer replaces.
    void fetch(const QString &url)
    {
        if (m_running.contains(url))
            return;
        if (fromServer(url))
            pictureDiskCache();
        net::Request request{.url = QUrl(url)};
        request.cacheLoad = net::CacheLoad::alwaysNetwork;
        request.cacheSave = fromServer(url);
        request.safeRedirectsOnly = true;
        net::Reply *reply = NetworkImage::network()->get(request);
        m_running.insert(url, reply);
        connect(reply, &net::Reply::finished, this, [this, url, reply] {
            reply->deleteLater();
            QByteArray bytes;
            if (reply->failure() == net::Failure::none)
                bytes = reply->readAll();
            // Decoded on a worker: a page of large thumbnails arriving together never holds up
            // a frame. The fetch counts as running until its picture is in hand.
            auto *decoding = new QFutureWatcher<QImage>(this);
            connect(decoding, &QFutureWatcherBase::finished, this, [this, url, decoding] {
                decoding->deleteLater();
                m_running.remove(url);
                const QImage image = decoding->result();
                if (!image.isNull())
                    remember(url, image);
                else if (net::DiskCache *cache = fromServer(url) ? pictureDiskCache() : nullptr)
                    cache->remove(QUrl(url)); // what is not a picture is not kept
                Q_EMIT fetched(url, image);
            });
            decoding->setFuture(QtConcurrent::run([bytes = std::move(bytes)] {
                QImage image;
                if (!bytes.isEmpty())
                    image.loadFromData(bytes);
                return image;
            }));
        });
    }

    void forgetMemory() { m_memory.clear(); }

Q_SIGNALS:
    // The fetch of `url` ended; a null image when it brought no picture.
    void fetched(const QString &url, const QImage &image);

private:
    using QObject::QObject;

    void remember(const QString &url, const QImage &image)
    {
        // Costed in kilobytes of pixels: 64 MB of decoded pictures, the oldest going first.
        m_memory.insert(url, new QImage(image), qMax<qsizetype>(1, image.sizeInBytes() / 1024));
    }

    // Only pictures from a server are kept on disk: an inline data address is its own copy.
    static bool fromServer(const QString &url)
    {
        const QString scheme = QUrl(url).scheme();
        return scheme == u"http" || scheme == u"https";
    }

    QCache<QString, QImage> m_memory{64 * 1024};
    QHash<QString, QPointer<net::Reply>> m_running;
};

} // namespace

net::Client *NetworkImage::network()
{
    static QPointer<net::Client> client;
    if (!client) {
        client = new net::Client(qApp);
        // Gone before the application object, as the API's client (see api::network).
        qAddPostRoutine([] { delete client.data(); });
    }
    return client;
}

void NetworkImage::setDiskCacheLimit(qint64 bytes)
{
    diskLimit() = bytes;
}

net::DiskCache *NetworkImage::diskCache()
{
    return pictureDiskCache();
}

void NetworkImage::forgetPicturesInMemory()
{
    PictureStore::instance().forgetMemory();
}

NetworkImage::NetworkImage(const QString &url, QString fallbackIcon, QWidget *parent)
    : QWidget(parent)
    , m_url(url)
    , m_fallbackIcon(std::move(fallbackIcon))
{
    const QUrl address(url);
    if (!address.isValid() || address.isRelative()) {
        m_state = State::failed;
        return;
    }
    PictureStore &store = PictureStore::instance();
    if (const std::optional<QImage> image = store.cached(url)) {
        m_image = *image;
        m_state = State::loaded;
        return;
    }
    connect(&store, &PictureStore::fetched, this,
            [this](const QString &fetchedUrl, const QImage &image) {
                if (m_state == State::loading && fetchedUrl == m_url)
                    finish(image);
            });
    store.fetch(url);
}

NetworkImage::~NetworkImage() = default;

void NetworkImage::setFallbackIconSize(int side)
{
    m_fallbackSide = side;
    update();
}

void NetworkImage::setFit(Fit fit)
{
    m_fit = fit;
    update();
}

void NetworkImage::finish(const QImage &image)
{
    m_image = image;
    m_state = image.isNull() ? State::failed : State::loaded;
    update();
    Q_EMIT stateChanged(m_state);
}

void NetworkImage::setRound(const Round &round)
{
    m_round = round;
    update();
}

void NetworkImage::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    const ThemeRoles &roles = ThemeHelper::roles();
    QRectF area = rect();
    if (m_round) {
        // The largest circle in the middle; the ring is drawn over the picture's edge last.
        const qreal side = std::min(area.width(), area.height());
        area = QRectF(area.center() - QPointF(side / 2, side / 2), QSizeF(side, side));
        QPainterPath circle;
        circle.addEllipse(area);
        painter.fillPath(circle, m_round->backing);
        painter.setClipPath(circle);
        paintPicture(painter, area, roles);
        painter.setClipping(false);
        if (m_round->ringWidth > 0) {
            const qreal half = m_round->ringWidth / 2;
            painter.setPen(QPen(m_round->ring, m_round->ringWidth));
            painter.setBrush(Qt::NoBrush);
            painter.drawEllipse(area.adjusted(half, half, -half, -half));
        }
        return;
    }
    paintPicture(painter, area, roles);
}

void NetworkImage::paintPicture(QPainter &painter, const QRectF &area, const ThemeRoles &roles)
{
    switch (m_state) {
    case State::loading: {
        // A whole picture is most often square: its placeholder takes that place.
        QRectF place = area;
        if (m_fit == Fit::contain) {
            const qreal side = std::min(area.width(), area.height());
            place = QRectF(area.center() - QPointF(side / 2, side / 2), QSizeF(side, side));
        }
        QPainterPath shape;
        shape.addRoundedRect(place, 6, 6);
        painter.fillPath(shape, roles.subtle);
        return;
    }
    case State::loaded: {
        if (area.isEmpty())
            return;
        const QSizeF picture = m_image.size();
        if (m_fit == Fit::contain) {
            const QSizeF shown = picture.scaled(area.size(), Qt::KeepAspectRatio);
            painter.drawImage(
                QRectF(area.center() - QPointF(shown.width() / 2, shown.height() / 2), shown),
                m_image);
            return;
        }
        // The picture's middle at the widget's proportions.
        const QSizeF scaled = picture.scaled(area.size(), Qt::KeepAspectRatioByExpanding);
        const qreal toPicture = picture.width() / scaled.width();
        const QSizeF source = area.size() * toPicture;
        painter.drawImage(area, m_image,
                          QRectF(QPointF((picture.width() - source.width()) / 2,
                                         (picture.height() - source.height()) / 2),
                                 source));
        return;
    }
    case State::failed: {
        const qreal side = m_fallbackSide > 0 ? qreal(m_fallbackSide)
                                              : std::min(area.width(), area.height()) * 0.6;
        const QImage icon = SvgPicture::renderAsset(m_fallbackIcon, QSizeF(side, side),
                                                    devicePixelRatioF(), roles.muted);
        painter.drawImage(QRectF(area.center() - QPointF(side / 2, side / 2), QSizeF(side, side)),
                          icon);
        return;
    }
    }
}

#include "network_image.moc"
