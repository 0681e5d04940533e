#pragma once

#include <QString>
#include <QWidget>

#include <functional>

// A captioned round check box in a rounded box, for small-screen forms ("Active"). It holds no
// value: a tap (or Space) reports the new value and the caller passes it back with setValue.
class CustomCheckboxMobile : public QWidget
{
    Q_OBJECT
public:
    CustomCheckboxMobile(const QString &title, bool value, std::function<void(bool)> onChanged,
                         QWidget *parent = nullptr);

    void setValue(bool value);
    bool value() const { return m_value; }
    QString title() const { return m_title; }
    // The round box itself, within this widget.
    QRectF checkRect() const;

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    QFont captionFont() const;

    QString m_title;
    bool m_value;
    std::function<void(bool)> m_onChanged;
};
