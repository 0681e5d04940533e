#pragma once

#include <QByteArray>
#include <QCache>
#include <QHash>
#include <QImage>
#include <QObject>
#include <QSet>
#include <QString>

// Round photos of people by address, for the avatars of lists that show hundreds of them. A
// photo is fetched once per address for the whole program (without the API's headers); a
// worker decodes it and scales it to the circle it fills, so painting a row only draws a ready
// image of its own size, and the window's thread never decodes or scales a picture. Circles are
// kept by address and size for the run (32 MB of pixels, the oldest going first).
class PhotoCircles : public QObject
{
    Q_OBJECT
public:
    static PhotoCircles &instance();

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
    using QObject::QObject;

    void fetch(const QString &url);
    void scale(const QString &url, int side, const QByteArray &bytes);

    QCache<QString, QImage> m_circles{32 * 1024}; // costed in kilobytes of pixels
    // The bytes of photos fetched, so another size of one is cut without asking again.
    QCache<QString, QByteArray> m_bytes{16 * 1024};
    QSet<QString> m_failed;
    QSet<QString> m_scaling;
    // Addresses on their way, with the sides asked for meanwhile.
    QHash<QString, QSet<int>> m_fetching;
};
