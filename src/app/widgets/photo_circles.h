#pragma once

#include <QByteArray>
#include <QCache>
#include <QHash>
#include <QImage>
#include <QMutex>
#include <QObject>
#include <QSet>
#include <QString>
#include <QThread>
#include <QThreadPool>

#include <utility>

// Round photos of people by address, for the avatars of lists that show hundreds of them. A
// photo is fetched once per address for the whole program (without the API's headers) by a
// thread of its own, and decoded and scaled to the circle it fills on workers, so painting a row
// only draws a ready image of its own size: the window's thread neither handles the replies nor
// decodes or scales a picture. Photos that come in together are taken in together, one `ready`
// each but in one turn of the event loop, so a list scrolled past a screenful of new faces
// repaints once for them. Circles are kept by address and size for the run (32 MB of pixels, the
// oldest going first).
class PhotoCircles : public QObject
{
    Q_OBJECT
public:
    static PhotoCircles &instance();
    ~PhotoCircles() override;

    // The photo at `url` cut to a circle `diameter` logical pixels across at `dpr`; null until
    // it is ready. The first ask fetches the photo and has it scaled, and `ready` tells when it
    // can be had; an address that gives no picture stays null (failed()).
    QImage circle(const QString &url, qreal diameter, qreal dpr);
    bool failed(const QString &url) const { return m_failed.contains(url); }
    // Drops what is kept, as a new start of the program would.
    void forget();

    // Encoded picture bytes as a circle `side` device pixels across, the picture's middle
    // filling it; null when the bytes are no picture. What the worker runs.
    static QImage cut(const QByteArray &bytes, int side);

Q_SIGNALS:
    // The circle of `url` at some size is ready, or the address gave no picture.
    void ready(const QString &url);

private:
    // What a fetch or a cut hands back: the photo's bytes (on a fetch), the circles cut, or
    // nothing for an address that gave no picture.
    struct Arrival
    {
        QString url;
        QByteArray bytes;
        QList<std::pair<int, QImage>> circles;
        bool fetched = false;
    };

    explicit PhotoCircles(QObject *parent);

    void fetch(const QString &url, const QSet<int> &sides);
    void scale(const QString &url, int side, const QByteArray &bytes);
    // Called from the fetching thread and the workers: the arrival waits for the next turn of
    // the window's event loop, with every other that comes meanwhile.
    void deliver(Arrival arrival);
    void takeArrivals();

    QCache<QString, QImage> m_circles{32 * 1024}; // costed in kilobytes of pixels
    // The bytes of photos fetched, so another size of one is cut without asking again.
    QCache<QString, QByteArray> m_bytes{16 * 1024};
    QSet<QString> m_failed;
    QSet<QString> m_scaling;
    // Addresses on their way, with the sides asked for meanwhile.
    QHash<QString, QSet<int>> m_fetching;

    QThreadPool m_cutters;
    QThread m_fetchThread;
    // Lives on m_fetchThread with the network manager the fetches use.
    QObject *m_fetcher = nullptr;
    QMutex m_arrivedLock;
    QList<Arrival> m_arrived;
    bool m_takeQueued = false;
};
