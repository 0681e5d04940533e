#pragma once

#include <QColor>
#include <QImage>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <optional>

namespace net {
class Client;
class DiskCache;
} // namespace net
class QPainter;
struct ThemeRoles;

// A picture from a web address, always at its own proportions: a shimmer-less grey placeholder
// while it loads, the given fallback icon when it cannot be loaded. Every picture fetched is kept
// in memory for the run and on disk by its address, so a grid rebuilt or scrolled back and forth,
// or the next start of the program, shows it without asking the server again. On disk the
// pictures take at most `defaultDiskCacheLimit` (the oldest go first), and each is asked for
// again once its server's caching headers or a day, whichever is shorter, have passed.
class NetworkImage : public QWidget
{
    Q_OBJECT
public:
    enum class State { loading, loaded, failed };
    // cover: cropped to fill the widget, as a thumbnail box wants; contain: whole and centred,
    // for an area much wider or taller than the pictures it shows.
    enum class Fit { cover, contain };

    NetworkImage(const QString &url, QString fallbackIcon, QWidget *parent = nullptr);
    ~NetworkImage() override;

    State state() const { return m_state; }
    const QString &url() const { return m_url; }
    Fit fit() const { return m_fit; }
    void setFit(Fit fit);
    // The side of the fallback icon of a picture that cannot be loaded; 0 (the default) draws it
    // at 0.6 of the widget's shorter side.
    void setFallbackIconSize(int side);

    // A person's photo in a circle: the picture, its placeholder or its fallback clipped to the
    // largest circle the widget holds, on a `backing` disc, with a `ring` of `ringWidth` around
    // it (none at 0).
    struct Round
    {
        QColor backing = Qt::white;
        QColor ring = Qt::white;
        qreal ringWidth = 0;
    };
    void setRound(const Round &round);
    bool isRound() const { return m_round.has_value(); }

    static constexpr qint64 defaultDiskCacheLimit = 64LL * 1024 * 1024;

    // The client every web picture is loaded with, made on first use.
    static net::Client *network();
    // The pictures kept on disk (null without the network module), and their bound in bytes.
    static net::DiskCache *diskCache();
    static void setDiskCacheLimit(qint64 bytes);
    // Drops the pictures kept in memory (those on disk stay): as a new start of the program.
    static void forgetPicturesInMemory();

Q_SIGNALS:
    void stateChanged(NetworkImage::State state);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void finish(const QImage &image);
    void paintPicture(QPainter &painter, const QRectF &area, const ThemeRoles &roles);

    QString m_url;
    QString m_fallbackIcon;
    State m_state = State::loading;
    Fit m_fit = Fit::cover;
    int m_fallbackSide = 0;
    std::optional<Round> m_round;
    QImage m_image;
};
