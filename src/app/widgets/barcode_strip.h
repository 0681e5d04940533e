#pragma once

#include <QString>
#include <QWidget>

#include <memory>

namespace pdf {
class Barcode;
}

// A code's Code 128 bars on a light ground, without the printed text: a product's SKU, a staff
// member's id card. The bars are whole pixels per module with a quiet zone either side, so a
// scanner reads them off the screen in either theme. An empty code draws the ground alone.
class BarcodeStrip : public QWidget
{
    Q_OBJECT
public:
    explicit BarcodeStrip(const QString &code, QWidget *parent = nullptr, int barHeight = 35);
    QString code() const { return m_code; }
    QSize sizeHint() const override { return {240, m_barHeight + 16}; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString m_code;
    int m_barHeight;
    std::shared_ptr<pdf::Barcode> m_bars;
    // The symbol's width in modules, once encoded.
    double m_modules = 0;
};
