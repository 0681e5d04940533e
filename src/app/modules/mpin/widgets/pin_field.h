#pragma once

#include <QWidget>

// The MPIN's four cells. Each entered digit shows as "•"; while the field has the focus, the
// next empty cell is marked. The field keeps no text of its own: it shows what it is given and
// reports the keys typed into it, so the pad and a hardware keyboard go through one path.
class PinField : public QWidget
{
    Q_OBJECT
public:
    explicit PinField(int length, QWidget *parent = nullptr);

    void setFilled(int count);
    int filled() const { return m_filled; }

    QSize sizeHint() const override;

Q_SIGNALS:
    void digitTyped(const QString &digit);
    void clearTyped();

protected:
    void paintEvent(QPaintEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    int m_length;
    int m_filled = 0;
};
