#pragma once

#include <QList>
#include <QPointer>
#include <QWidget>

#include <optional>

class CartController;
class ScanQrCodeView;

// "Scan Barcode" of the cart: the camera under the scan window, the torch and the camera switch.
// The camera keeps reading: each code is looked up, one at a time, and a code whose product has
// one sellable batch adds it and closes this screen onto the cart.
class ScanProductCartView : public QWidget
{
    Q_OBJECT
public:
    explicit ScanProductCartView(QWidget *parent = nullptr);

    ScanQrCodeView *scanner() const { return m_scanner; }
    bool isLookingUp() const { return m_lookingUp; }

    void handleDetection(const QList<std::optional<QString>> &codes);

private:
    QPointer<CartController> m_controller;
    ScanQrCodeView *m_scanner;
    bool m_lookingUp = false;
};
