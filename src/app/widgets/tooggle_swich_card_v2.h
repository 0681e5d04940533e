#pragma once

#include <QColor>
#include <QFrame>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <functional>
#include <optional>

class CustomText;
class CustomToggleButtonV2;
class SvgPicture;

// The faint outline of the settings cards and tiles: the mode's text colour at a tenth.
QColor faintBorder();

// What a settings switch card shows. Outside the classes: a struct with member initialisers
// cannot be a default argument of its enclosing class.
struct TooggleSwichCardOptions
{
    QString title;
    // One to three lines under the title; more are cut after the third.
    QString description;
    bool value = false;
    std::function<void(bool)> onChanged;
    // Exactly false: the setting is held on this device only (a small marker after the title).
    std::optional<bool> isSynced;
    // Exactly true: the setting is the signed-in user's own (a second marker).
    std::optional<bool> isUserSetting;
};

// One switchable setting: a card 350 wide with the title (cut with an ellipsis), its markers, the
// description and the switch. It holds no state of its own: flipping the switch reports the new
// value to `onChanged`, and the switch shows only what the owner passes back with setValue.
class TooggleSwichTile : public QFrame
{
    Q_OBJECT
public:
    using Options = TooggleSwichCardOptions;

    void setValue(bool value);
    bool value() const;
    const Options &options() const { return m_options; }
    CustomText *titleText() const { return m_title; }
    CustomText *descriptionText() const { return m_description; }
    CustomToggleButtonV2 *switchButton() const { return m_switch; }
    // The markers shown after the title: "device" and "user", in that order.
    QStringList markers() const;

    // The card's size is fixed: its layouts need not measure the wrapped description to size
    // it, which a page of a hundred cards would do for each card at every relayout.
    QSize sizeHint() const override { return minimumSize(); }
    QSize minimumSizeHint() const override { return minimumSize(); }
    bool hasHeightForWidth() const override { return false; }

protected:
    TooggleSwichTile(Options options, int height, int titleSize, QWidget *parent);
    void paintEvent(QPaintEvent *event) override;

private:
    Options m_options;
    CustomText *m_title;
    CustomText *m_description;
    CustomToggleButtonV2 *m_switch;
    QStringList m_markers;
};

// The card of a large or medium window: 90 high, the title at 15.
class TooggleSwichLarge : public TooggleSwichTile
{
    Q_OBJECT
public:
    explicit TooggleSwichLarge(Options options, QWidget *parent = nullptr);
};

// The card of a small window: 100 high, the title at 16.
class TooggleSwichSmall : public TooggleSwichTile
{
    Q_OBJECT
public:
    explicit TooggleSwichSmall(Options options, QWidget *parent = nullptr);
};

// The switch card of every settings page: the large card from 768 logical pixels of window
// width, the small one below, swapped as the window crosses the limit. The value belongs to the
// owner and survives the swap.
class TooggleSwichCardV2 : public QWidget
{
    Q_OBJECT
public:
    using Options = TooggleSwichCardOptions;

    explicit TooggleSwichCardV2(Options options, QWidget *parent = nullptr);

    // The owner's value, passed on to the card shown (and to the next one).
    void setValue(bool value);
    bool value() const { return m_options.value; }
    // The face shown; null until the card is first shown in a window.
    TooggleSwichTile *tile() const { return m_tile; }
    bool isSmall() const;

    // The size of the face shown, or of the one the window's width will choose before the face
    // is made: the card takes its room in the page's first layout, not a frame later.
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

private:
    void showFitting();

    Options m_options;
    QPointer<TooggleSwichTile> m_tile;
};
