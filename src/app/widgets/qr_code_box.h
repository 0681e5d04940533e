#pragma once

#include <QString>
#include <QWidget>

#include <memory>

namespace pdf {
class Barcode;
}

// A QR code of a text on a white square (a code needs its light quiet zone whatever the theme),
// drawn from the same encoder the printed documents use, so what the screen shows scans as the
// paper would. An empty text shows the white square alone.
class QrCodeBox : public QWidget
{
    Q_OBJECT
public:
    explicit QrCodeBox(int side, QWidget *parent = nullptr);
    ~QrCodeBox() override;

    void setText(const QString &text);
    QString text() const { return m_text; }
    // Whether the text could be encoded (an empty text counts as none).
    bool hasCode() const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString m_text;
    std::shared_ptr<pdf::Barcode> m_code;
};
