#pragma once

#include <QPointer>
#include <QString>
#include <QWidget>

#include <functional>
#include <optional>

class CustomText;
class QVariantAnimation;

// The on/off switches of settings pages, entry forms and table rows. Like every control of the
// kind they hold no value of their own: flipping the switch (a press on it, or Space while it
// has the focus) reports the new value, and the caller passes the value back through setValue
// once it has taken it.

// The painted switch the controls share; `look` picks the iOS-like or the material colours, or
// the status look: green when on, red when off, its knob sliding between the ends.
class ToggleSwitchFace : public QWidget
{
    Q_OBJECT
public:
    enum class Look { cupertino, material, status };

    ToggleSwitchFace(Look look, QSize box, QWidget *parent);

    void setValue(bool value);
    bool value() const { return m_value; }
    void setOnChanged(std::function<void(bool)> onChanged) { m_onChanged = std::move(onChanged); }
    QSize sizeHint() const override { return m_box; }
    // The track as drawn: the box's content scaled to fit, centred.
    QRectF track() const;
    QColor trackColour() const;
    // The knob as drawn now (it moves while it slides to a new value).
    QRectF knob() const;

protected:
    void paintEvent(QPaintEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void flip();

    Look m_look;
    QSize m_box;
    bool m_value = false;
    // 0 at the left end, 1 at the right; between them while the knob slides.
    qreal m_knobAt = 0;
    QPointer<QVariantAnimation> m_slide;
    std::function<void(bool)> m_onChanged;
};

// A 40 by 20 status switch that shows a flag ("ON" green, "OFF" red, its accessible name) and
// reports a tap with the flag's negation; it keeps nothing, so an indicator whose `onChanged`
// does nothing stays as it is.
class CustomSwitch : public ToggleSwitchFace
{
    Q_OBJECT
public:
    CustomSwitch(bool value, std::function<void(bool)> onChanged, QWidget *parent = nullptr);
};

// A grey caption followed by an iOS-style switch: 50 by 20 on a small window, else 60 by 30.
class CustomToggleButton : public QWidget
{
    Q_OBJECT
public:
    CustomToggleButton(const QString &title, bool value, std::function<void(bool)> onChanged,
                       qreal gap = 28, QWidget *parent = nullptr);

    void setValue(bool value) { m_switch->setValue(value); }
    bool value() const { return m_switch->value(); }
    ToggleSwitchFace *switchFace() const { return m_switch; }
    CustomText *caption() const { return m_caption; }

private:
    CustomText *m_caption;
    ToggleSwitchFace *m_switch;
};

// An optional caption followed by a material switch: the standard switch of settings pages.
class CustomToggleButtonV2 : public QWidget
{
    Q_OBJECT
public:
    struct Options
    {
        std::optional<QString> title;
        // Default: 5 with a title, none without.
        std::optional<qreal> gap;
        qreal height = 30;
        qreal width = 60;
    };

    CustomToggleButtonV2(bool value, std::function<void(bool)> onChanged, Options options,
                         QWidget *parent = nullptr);
    CustomToggleButtonV2(bool value, std::function<void(bool)> onChanged)
        : CustomToggleButtonV2(value, std::move(onChanged), Options())
    {}

    void setValue(bool value) { m_switch->setValue(value); }
    bool value() const { return m_switch->value(); }
    ToggleSwitchFace *switchFace() const { return m_switch; }
    // Null without a title.
    CustomText *caption() const { return m_caption; }

private:
    CustomText *m_caption = nullptr;
    ToggleSwitchFace *m_switch;
};
