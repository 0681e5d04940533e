#pragma once

#include <QImage>
#include <QPointer>
#include <QString>
#include <QWidget>

class QNetworkAccessManager;
class QNetworkReply;

// A picture from a web address, cropped to fill the widget: a shimmer-less grey placeholder while
// it loads, the given fallback icon when it cannot be loaded. Loads go through one network client
// with a disk cache, so a product grid scrolled back and forth fetches each picture once.
class NetworkImage : public QWidget
{
    Q_OBJECT
public:
    enum class State { loading, loaded, failed };

    NetworkImage(const QString &url, QString fallbackIcon, QWidget *parent = nullptr);
    ~NetworkImage() override;

    State state() const { return m_state; }
    const QString &url() const { return m_url; }

    // The client every web picture is loaded with, made on first use.
    static QNetworkAccessManager *network();

Q_SIGNALS:
    void stateChanged(NetworkImage::State state);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void finish(QNetworkReply *reply);

    QString m_url;
    QString m_fallbackIcon;
    State m_state = State::loading;
    QImage m_image;
    QPointer<QNetworkReply> m_reply;
};
