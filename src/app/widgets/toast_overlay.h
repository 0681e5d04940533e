#pragma once

#include "app/widgets/snackbar.h"

#include <QColor>
#include <QList>
#include <QMargins>
#include <QTimer>
#include <QWidget>

class QAbstractButton;

namespace toast_detail {
class ElidedText;
}

// The colours a toast takes from the theme. The defaults stand in until the theme system sets
// them through ToastOverlay::setColors.
struct ToastColors
{
    QColor primary = QColor(0x7B, 0x61, 0xFF);
    QColor lightBackground = QColor(Qt::white);
    QColor darkBackground = QColor(0x14, 0x24, 0x38);
    QColor lightBorder = QColor(0xE1, 0xE4, 0xEC);
    QColor darkBorder = QColor(0x2A, 0x3C, 0x52);
    QColor lightText = QColor(0x07, 0x15, 0x24);
    QColor darkText = QColor(Qt::white);
};

// One toast on screen. Its kind, text and screen class are fixed when it is made; the overlay
// only chooses its place. It closes itself when its time is up (the time stands still while
// the pointer rests on it) or when its close button is pressed, and then tells the overlay.
class ToastCard : public QWidget
{
    Q_OBJECT
public:
    ToastCard(AlertType kind, const QString &message, int durationSeconds, bool smallScreen,
              QWidget *parent = nullptr);
    ~ToastCard() override;

    AlertType kind() const { return m_kind; }
    QString title() const;
    QString message() const { return m_message; }
    // The disc colour behind the logo; invalid for a loading toast, which has a spinner.
    QColor avatarColor() const;
    int maxMessageLines() const;
    // The message as drawn at the card's present width, the last line elided when cut.
    QStringList shownMessageLines() const;

    int autoCloseSeconds() const { return m_seconds; }
    bool isCountingDown() const { return m_timer.isActive() || m_paused; }
    // Share of the time still left, 1 at the start and 0 at the end; drives the loading bar.
    qreal remainingFraction() const;

    bool isSmallScreen() const { return m_small; }
    Qt::Alignment alignment() const;
    // Space kept free around the card, as the overlay stacks cards.
    QMargins outerMargins() const;
    int minimumCardHeight() const { return m_small ? 20 : 40; }
    QAbstractButton *closeButton() const { return m_close; }

    void setColors(const ToastColors &colors, bool dark);
    // Closes the card at once; later calls do nothing.
    void dismiss();

Q_SIGNALS:
    void dismissed(ToastCard *card);

protected:
    void paintEvent(QPaintEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;

private:
    void buildCard();
    void buildLoading();
    QColor textColor() const;

    AlertType m_kind;
    QString m_message;
    int m_seconds;
    bool m_small;
    bool m_dark = false;
    bool m_paused = false;
    bool m_dismissed = false;
    int m_pausedRemainingMs = 0;
    ToastColors m_colors;
    QTimer m_timer;
    toast_detail::ElidedText *m_title = nullptr;
    toast_detail::ElidedText *m_text = nullptr;
    QWidget *m_avatar = nullptr;
    QAbstractButton *m_close = nullptr;
};

// Shows the toasts of one top-level window. It is a window of its own, laid exactly over the
// application window, so that a toast is seen over every dialog, sheet and loading screen the
// application opens (a child of the window would be hidden by them). It takes the pointer only
// over its cards (its mask is the cards' union), never takes the focus, follows the window's
// place and size, comes to the front whenever a toast or a new window appears while it shows
// cards, and shows every toast that ToastCenter announces. Cards are stacked at their alignment
// in the order they came.
class ToastOverlay : public QWidget
{
    Q_OBJECT
public:
    explicit ToastOverlay(QWidget *window);
    ~ToastOverlay() override;

    // The application window the toasts belong to.
    QWidget *hostWindow() const { return m_window; }

    void setDark(bool dark);
    bool isDark() const { return m_dark; }
    void setColors(const ToastColors &colors);
    const ToastColors &colors() const { return m_colors; }
    void setPrimaryColor(const QColor &color);

    // Oldest first.
    QList<ToastCard *> cards() const { return m_cards; }
    // The screen class is taken from the window's width now; it does not change afterwards.
    ToastCard *showToast(AlertType kind, const QString &message, int durationSeconds);

    static constexpr int smallScreenWidth = 768;
    static constexpr int cardWidth = 400;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void removeCard(ToastCard *card);
    void relayout();
    void watchNewWindows(bool watch);

    QWidget *m_window;
    bool m_watching = false;
    QList<ToastCard *> m_cards;
    ToastColors m_colors;
    bool m_dark = false;
};
