#pragma once

#include <QByteArray>
#include <QString>

#include <functional>
#include <memory>

// What a Bluetooth printer's connection needs of Qt Bluetooth, built apart as the module
// "orvane_bluetooth" (src/platform/printing/bluetooth_module) and opened the first time a
// Bluetooth printer is connected: no first window prints, so start-up need not map and relocate
// Qt Bluetooth. The module and the program share nothing but these plain types and one entry
// function, so no Qt class of ours crosses into the module.
namespace bluetooth {

enum class ChannelState { unconnected, lookingUp, connecting, connected };

// Each is called on the thread that opened the channel, from its event loop, and may be called
// from inside the channel's own calls (an abort reports the state it leaves).
struct ChannelHooks
{
    std::function<void()> stateChanged;
    std::function<void()> failed;
    std::function<void()> bytesWritten;
};

// One serial port profile channel (RFCOMM) to a device. Nothing reaches the hooks once it is
// being destroyed.
class Channel
{
public:
    virtual ~Channel() = default;
    // Looks the serial port service up on the device at `address` and connects to it; the state
    // goes back to unconnected, with an error, when that fails.
    virtual void connectTo(const QString &address) = 0;
    // The bytes taken to send, or -1.
    virtual qint64 write(const QByteArray &bytes) = 0;
    virtual qint64 bytesToWrite() const = 0;
    virtual ChannelState state() const = 0;
    virtual QString errorString() const = 0;
    // Drops the connection at once, with whatever was not sent yet.
    virtual void abort() = 0;
};

struct Library
{
    // Whether `address` is a device address ("66:22:B3:C1:07:9A").
    bool (*validAddress)(const QString &address);
    // Whether this computer has at least one Bluetooth adapter.
    bool (*hasAdapter)();
    std::unique_ptr<Channel> (*openChannel)(ChannelHooks hooks);
};

// The module's one exported function, `extern "C" const Library *orvaneBluetoothLibrary()`.
inline constexpr char entryPoint[] = "orvaneBluetoothLibrary";

// The Bluetooth functions, from the module opened on the first call. Null when the module is
// missing, which is logged once: Bluetooth printers then cannot be used.
const Library *library();

} // namespace bluetooth
