#pragma once

#include "platform/printing/print_result.h"

#include <QByteArray>
#include <QObject>

#include <QCoroTask>

// One way of reaching a raw (ESC/POS) printer: a USB printer device, a Bluetooth serial
// channel, a TCP socket. The printer is named when the connection is made; open() reaches it,
// send() hands it bytes, close() lets it go.
//
// Every operation completes on the calling thread's event loop and within the connection's
// time-out; a connection closed or deleted while an operation waits ends that operation with a
// failure.
class PrinterConnection : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

    virtual QCoro::Task<PrintResult> open() = 0;
    // Success once every byte has been taken by the printer's channel (the operating system's
    // buffer or the device), in order and in one piece.
    virtual QCoro::Task<PrintResult> send(QByteArray bytes) = 0;
    virtual void close() = 0;
    virtual bool isOpen() const = 0;
};
