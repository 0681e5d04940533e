#pragma once

#include <QDesktopServices>
#include <QList>
#include <QObject>
#include <QString>
#include <QUrl>

// Takes the addresses of one scheme the program hands to the system (a browser for "https", a
// viewer for "file"), so no outside program starts; they are kept in the order handed over.
class UrlSink : public QObject
{
    Q_OBJECT
public:
    explicit UrlSink(QString scheme)
        : m_scheme(std::move(scheme))
    {
        QDesktopServices::setUrlHandler(m_scheme, this, "open");
    }
    ~UrlSink() override { QDesktopServices::unsetUrlHandler(m_scheme); }
    UrlSink(const UrlSink &) = delete;
    UrlSink &operator=(const UrlSink &) = delete;

    QList<QUrl> opened;

public Q_SLOTS:
    void open(const QUrl &url) { opened.append(url); }

private:
    QString m_scheme;
};
