#pragma once

#include <QPushButton>
#include <QTimer>

// A button that tells a press held for longPressMs apart from a click: a long press emits
// longPressed() and no clicked().
class LongPressButton : public QPushButton
{
    Q_OBJECT
public:
    static constexpr int longPressMs = 600;

    explicit LongPressButton(const QString &text, QWidget *parent = nullptr);

    void setLongPressEnabled(bool enabled) { m_enabled = enabled; }
    bool isLongPressEnabled() const { return m_enabled; }

Q_SIGNALS:
    void longPressed();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    QTimer m_hold;
    bool m_fired = false;
    bool m_enabled = true;
};
