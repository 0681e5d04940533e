#include "app/widgets/network_image.h"

#include "app/theme/theme_helper.h"
#include "app/widgets/svg_picture.h"

#include <QApplication>
#include <QCache>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPainter>
#include <QPainterPath>
#include <QSaveFile>
#include <QStandardPaths>

using namespace Qt::StringLiterals;

namespace {

// Every picture fetched, kept by its address in memory and on disk. A product's picture address
// changes when the picture does, so an address once fetched is never fetched again: the grids and
// cart tiles are rebuilt after every product added, and each rebuild asking the server again (or
// trusting whatever cache headers it sends) fetched the same pictures over and over. Widgets that
// ask for an address already on its way wait for that one fetch.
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

    // The picture when it is at hand, in memory or on disk.
    std::optional<QImage> cached(const QString &url)
    {
        if (const QImage *image = m_memory.object(url))
            return *image;
        const QString file = diskFile(url);
        if (file.isEmpty())
            return std::nullopt;
        QImage image;
        if (!QFile::exists(file) || !image.load(file))
            return std::nullopt;
        remember(url, image);
        return image;
    }

    // Starts the fetch of `url` unless one is on its way; `fetched` tells its end.
    void fetch(const QString &url)
    {
        if (m_running.contains(url))
            return;
        QNetworkRequest request{QUrl(url)};
        request.setAttribute(QNetworkRequest::CacheLoadControlAttribute,
                             QNetworkRequest::AlwaysNetwork);
        request.setAttribute(QNetworkRequest::CacheSaveControlAttribute, false);
        request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                             QNetworkRequest::NoLessSafeRedirectPolicy);
        QNetworkReply *reply = NetworkImage::network()->get(request);
        m_running.insert(url, reply);
        connect(reply, &QNetworkReply::finished, this, [this, url, reply] {
            reply->deleteLater();
            m_running.remove(url);
            QImage image;
            QByteArray bytes;
            if (reply->error() == QNetworkReply::NoError) {
                bytes = reply->readAll();
                image.loadFromData(bytes);
            }
            if (!image.isNull()) {
                remember(url, image);
                keepOnDisk(url, bytes);
            }
            Q_EMIT fetched(url, image);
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
    static QString diskFile(const QString &url)
    {
        const QString scheme = QUrl(url).scheme();
        if (scheme != u"http" && scheme != u"https")
            return {};
        const QByteArray name =
            QCryptographicHash::hash(url.toUtf8(), QCryptographicHash::Sha256).toHex();
        return QStandardPaths::writableLocation(QStandardPaths::CacheLocation) + u"/pictures/"_s +
               QString::fromLatin1(name);
    }

    static void keepOnDisk(const QString &url, const QByteArray &bytes)
    {
        const QString path = diskFile(url);
        if (path.isEmpty())
            return;
        QDir().mkpath(QFileInfo(path).absolutePath());
        QSaveFile file(path);
        if (file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size())
            file.commit();
    }

    QCache<QString, QImage> m_memory{64 * 1024};
    QHash<QString, QPointer<QNetworkReply>> m_running;
};

} // namespace

QNetworkAccessManager *NetworkImage::network()
{
    static QPointer<QNetworkAccessManager> client;
    if (!client)
        client = new QNetworkAccessManager(qApp);
    return client;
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

void NetworkImage::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    const ThemeRoles &roles = ThemeHelper::roles();
    const QRectF area = rect();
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
