#include "app/widgets/network_image.h"

#include "app/theme/theme_helper.h"
#include "app/widgets/svg_picture.h"

#include <QApplication>
#include <QNetworkAccessManager>
#include <QNetworkDiskCache>
#include <QNetworkReply>
#include <QPainter>
#include <QPainterPath>
#include <QStandardPaths>

using namespace Qt::StringLiterals;

QNetworkAccessManager *NetworkImage::network()
{
    static QPointer<QNetworkAccessManager> client;
    if (!client) {
        client = new QNetworkAccessManager(qApp);
        auto *cache = new QNetworkDiskCache(client);
        cache->setCacheDirectory(QStandardPaths::writableLocation(QStandardPaths::CacheLocation) +
                                 u"/images"_s);
        client->setCache(cache);
    }
    return client;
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
    QNetworkRequest request(address);
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::PreferCache);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                         QNetworkRequest::NoLessSafeRedirectPolicy);
    m_reply = network()->get(request);
    connect(m_reply, &QNetworkReply::finished, this, [this] { finish(m_reply); });
}

NetworkImage::~NetworkImage()
{
    if (m_reply) {
        m_reply->disconnect(this);
        m_reply->abort();
        m_reply->deleteLater();
    }
}

void NetworkImage::setFit(Fit fit)
{
    m_fit = fit;
    update();
}

void NetworkImage::finish(QNetworkReply *reply)
{
    if (!reply)
        return;
    reply->deleteLater();
    m_reply = nullptr;
    QImage image;
    if (reply->error() == QNetworkReply::NoError)
        image.loadFromData(reply->readAll());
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
        const qreal side = std::min(area.width(), area.height()) * 0.6;
        const QImage icon = SvgPicture::renderAsset(m_fallbackIcon, QSizeF(side, side),
                                                    devicePixelRatioF(), roles.muted);
        painter.drawImage(QRectF(area.center() - QPointF(side / 2, side / 2), QSizeF(side, side)),
                          icon);
        return;
    }
    }
}
