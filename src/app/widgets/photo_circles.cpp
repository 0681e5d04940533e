#include "app/widgets/photo_circles.h"

#include "app/data/api/base_api.h"
#include "app/utils/net/network.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QImageReader>
#include <QMutexLocker>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>

#include <cmath>

#if defined(Q_OS_LINUX)
#include <sys/resource.h>
#include <unistd.h>
#endif

using namespace Qt::StringLiterals;

namespace {

QString keyOf(const QString &url, int side)
{
    return url + u'|' + QString::number(side);
}

// Puts the calling thread behind the window's: fetching and cutting photos give way to painting
// when they share the cores, so a screenful of faces arriving does not hold back its frame; they
// still run beside any other work. Linux keeps a niceness per thread, which Qt's priorities leave
// alone; elsewhere Qt's lower priority does it.
void behindTheWindow()
{
#if defined(Q_OS_LINUX)
    thread_local bool lowered = false;
    if (!lowered) {
        lowered = true;
        setpriority(PRIO_PROCESS, id_t(gettid()), 10);
    }
#else
    QThread::currentThread()->setPriority(QThread::LowPriority);
#endif
}

} // namespace

namespace {

QPointer<PhotoCircles> &made()
{
    static QPointer<PhotoCircles> circles;
    return circles;
}

} // namespace

PhotoCircles &PhotoCircles::instance()
{
    QPointer<PhotoCircles> &circles = made();
    if (!circles)
        circles = new PhotoCircles(QCoreApplication::instance());
    return *circles;
}

PhotoCircles::PhotoCircles(QObject *parent)
    : QObject(parent)
{
    m_fetchThread.setObjectName(u"photo fetches"_s);
    m_fetchThread.start();
    m_fetcher = new QObject;
    m_fetcher->moveToThread(&m_fetchThread);
    QMetaObject::invokeMethod(m_fetcher, &behindTheWindow, Qt::QueuedConnection);
    // A cut draws with Qt's own helper threads, which the application stops as it ends, before
    // its children (this) go: a cut still under way then waited on them for ever. The
    // application's first act on ending is to run its post routines: the fetches and the cuts
    // end there, the fetches first, as a reply that came meanwhile would start another cut.
    qAddPostRoutine([] { delete made().data(); });
}

PhotoCircles::~PhotoCircles()
{
    // The fetches end with their network manager on their own thread; then the cuts under way
    // finish before what they hand back to is gone.
    QObject *fetcher = m_fetcher;
    QMetaObject::invokeMethod(
        fetcher, [fetcher] { delete fetcher; }, Qt::BlockingQueuedConnection);
    m_fetchThread.quit();
    m_fetchThread.wait();
    m_cutters.clear();
    m_cutters.waitForDone();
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
    QSet<int> &sides = m_fetching[url];
    if (sides.contains(side))
        return {};
    sides.insert(side);
    if (!asked)
        fetch(url, sides);
    return {};
}

void PhotoCircles::forget()
{
    m_circles.clear();
    m_bytes.clear();
    m_failed.clear();
}

void PhotoCircles::fetch(const QString &url, const QSet<int> &sides)
{
    const int timeout = int(ApiReq::timeoutDuration.count());
    QMetaObject::invokeMethod(
        m_fetcher,
        [this, url, sides, timeout] {
            // The fetching thread's own manager, made there with its first fetch.
            auto *manager =
                m_fetcher->findChild<net::Client *>(QString(), Qt::FindDirectChildrenOnly);
            if (!manager)
                manager = new net::Client(m_fetcher);
            net::Request request{.url = QUrl(url), .transferTimeoutMs = timeout};
            request.cookies = false;
            net::Reply *reply = manager->get(request);
            connect(reply, &net::Reply::finished, m_fetcher, [this, reply, url, sides] {
                reply->deleteLater();
                const int status = reply->status();
                const QByteArray bytes = reply->failure() == net::Failure::none && status == 200
                                             ? reply->readAll()
                                             : QByteArray();
                if (bytes.isEmpty()) {
                    deliver({.url = url, .bytes = {}, .circles = {}, .fetched = true});
                    return;
                }
                m_cutters.start([this, url, sides, bytes] {
                    behindTheWindow();
                    Arrival arrival{.url = url, .bytes = bytes, .circles = {}, .fetched = true};
                    for (const int side : sides)
                        arrival.circles.append({side, cut(bytes, side)});
                    deliver(std::move(arrival));
                });
            });
        },
        Qt::QueuedConnection);
}

void PhotoCircles::scale(const QString &url, int side, const QByteArray &bytes)
{
    m_scaling.insert(keyOf(url, side));
    m_cutters.start([this, url, side, bytes] {
        behindTheWindow();
        deliver({.url = url, .bytes = {}, .circles = {{side, cut(bytes, side)}}, .fetched = false});
    });
}

void PhotoCircles::deliver(Arrival arrival)
{
    const QMutexLocker lock(&m_arrivedLock);
    m_arrived.append(std::move(arrival));
    if (m_takeQueued)
        return;
    m_takeQueued = true;
    QMetaObject::invokeMethod(this, &PhotoCircles::takeArrivals, Qt::QueuedConnection);
}

void PhotoCircles::takeArrivals()
{
    QList<Arrival> arrived;
    {
        const QMutexLocker lock(&m_arrivedLock);
        arrived.swap(m_arrived);
        m_takeQueued = false;
    }
    for (Arrival &arrival : arrived) {
        const QString &url = arrival.url;
        QSet<int> wanted = arrival.fetched ? m_fetching.take(url) : QSet<int>{};
        if (arrival.fetched && arrival.bytes.isEmpty()) {
            m_failed.insert(url);
            Q_EMIT ready(url);
            continue;
        }
        if (arrival.fetched)
            m_bytes.insert(url, new QByteArray(arrival.bytes),
                           std::max<qsizetype>(1, arrival.bytes.size() / 1024));
        bool failed = false;
        for (auto &[side, made] : arrival.circles) {
            const QString key = keyOf(url, side);
            m_scaling.remove(key);
            wanted.remove(side);
            if (made.isNull()) {
                failed = true;
                continue;
            }
            const qsizetype cost = std::max<qsizetype>(1, made.sizeInBytes() / 1024);
            m_circles.insert(key, new QImage(std::move(made)), cost);
        }
        if (failed) {
            m_failed.insert(url);
        } else {
            // Sizes asked for while the photo was on its way.
            for (const int side : std::as_const(wanted))
                scale(url, side, arrival.bytes);
        }
        Q_EMIT ready(url);
    }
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
