#include "app/widgets/photo_circles.h"

#include "app/data/api/base_api.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFutureWatcher>
#include <QImageReader>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QtConcurrent>

#include <QCoroTask>

#include <cmath>

using namespace Qt::StringLiterals;

namespace {

QString keyOf(const QString &url, int side)
{
    return url + u'|' + QString::number(side);
}

} // namespace

PhotoCircles &PhotoCircles::instance()
{
    static QPointer<PhotoCircles> circles;
    if (!circles)
        circles = new PhotoCircles(QCoreApplication::instance());
    return *circles;
}

QImage PhotoCircles::circle(const QString &url, qreal diameter, qreal dpr)
{
    const int side = std::max(1, int(std::ceil(diameter * dpr)));
    if (url.isEmpty() || m_failed.contains(url))
        return {};
    const QString key = keyOf(url, side);
    if (const QImage *ready = m_circles.object(key))
        return *ready;
    if (m_scaling.contains(key))
        return {};
    if (const QByteArray *bytes = m_bytes.object(url)) {
        scale(url, side, *bytes);
        return {};
    }
    const bool asked = m_fetching.contains(url);
    m_fetching[url].insert(side);
    if (!asked)
        fetch(url);
    return {};
}

void PhotoCircles::forget()
{
    m_circles.clear();
    m_bytes.clear();
    m_failed.clear();
}

void PhotoCircles::fetch(const QString &url)
{
    QCoro::connect(ApiReq::getLogoBytes(QUrl(url)), this,
                   [this, url](const api::Result<QByteArray> &bytes) {
                       const QSet<int> sides = m_fetching.take(url);
                       if (!bytes || bytes->isEmpty()) {
                           m_failed.insert(url);
                           Q_EMIT ready(url);
                           return;
                       }
                       m_bytes.insert(url, new QByteArray(*bytes),
                                      std::max<qsizetype>(1, bytes->size() / 1024));
                       for (const int side : sides)
                           scale(url, side, *bytes);
                   });
}

void PhotoCircles::scale(const QString &url, int side, const QByteArray &bytes)
{
    const QString key = keyOf(url, side);
    m_scaling.insert(key);
    auto *watcher = new QFutureWatcher<QImage>(this);
    connect(watcher, &QFutureWatcher<QImage>::finished, this, [this, watcher, url, key] {
        watcher->deleteLater();
        m_scaling.remove(key);
        const QImage made = watcher->result();
        if (made.isNull()) {
            m_failed.insert(url);
        } else {
            m_circles.insert(key, new QImage(made),
                             std::max<qsizetype>(1, made.sizeInBytes() / 1024));
        }
        Q_EMIT ready(url);
    });
    watcher->setFuture(QtConcurrent::run(&PhotoCircles::cut, bytes, side));
}

QImage PhotoCircles::cut(const QByteArray &bytes, int side)
{
    QBuffer buffer;
    buffer.setData(bytes);
    if (!buffer.open(QIODevice::ReadOnly))
        return {};
    QImageReader reader(&buffer);
    const QSize whole = reader.size();
    // A reader that can decode at a smaller size (JPEG) is asked for the least that still
    // covers the circle.
    if (whole.isValid() && reader.supportsOption(QImageIOHandler::ScaledSize) &&
        std::min(whole.width(), whole.height()) > side)
        reader.setScaledSize(whole.scaled(side, side, Qt::KeepAspectRatioByExpanding));
    QImage picture = reader.read();
    if (picture.isNull())
        return {};
    if (picture.width() != side && picture.height() != side)
        picture =
            picture.scaled(side, side, Qt::KeepAspectRatioByExpanding, Qt::SmoothTransformation);
    QImage round(side, side, QImage::Format_ARGB32_Premultiplied);
    round.fill(Qt::transparent);
    QPainter painter(&round);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    QPainterPath shape;
    shape.addEllipse(QRectF(0, 0, side, side));
    painter.setClipPath(shape);
    const QPointF middle((side - picture.width()) / 2.0, (side - picture.height()) / 2.0);
    painter.drawImage(middle, picture);
    painter.end();
    return round;
}
