#pragma once

#include "app/utils/net/network.h"
#include "platform/printing/printer_connection.h"

#include <chrono>

// A network printer's raw port (JetDirect, port 9100). The socket stays open between sends;
// when the printer has dropped it (many close idle connections), the next send reconnects once.
class TcpPrinterConnection : public PrinterConnection
{
    Q_OBJECT
public:
    static constexpr std::chrono::milliseconds defaultTimeout{5000};
    static constexpr quint16 defaultPort = 9100;

    // `timeout` bounds connecting and every stretch of a send in which the printer takes no data.
    explicit TcpPrinterConnection(QString host, quint16 port = defaultPort,
                                  std::chrono::milliseconds timeout = defaultTimeout,
                                  QObject *parent = nullptr);

    QString host() const { return m_host; }
    quint16 port() const { return m_port; }

    QCoro::Task<PrintResult> open() override;
    QCoro::Task<PrintResult> send(QByteArray bytes) override;
    void close() override;
    bool isOpen() const override;

Q_SIGNALS:
    // Anything that can end a wait: bytes taken, a state change, an error.
    void socketActivity();

private:
    QString describe() const;

    QString m_host;
    quint16 m_port;
    std::chrono::milliseconds m_timeout;
    net::TcpSocket m_socket;
};
