#include "app/widgets/toast_overlay.h"

#include "app/widgets/app_assets.h"

#include <QAbstractButton>
#include <QApplication>
#include <QBoxLayout>
#include <QEvent>
#include <QHash>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QRegion>
#include <QSvgRenderer>
#include <QTextLayout>

#include <chrono>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

const QColor loadingBlue(0x47, 0xAF, 0xFF);
const QColor loadingText(0x07, 0x15, 0x24);
constexpr int loadingMessageLines = 5;
constexpr int cardMessageLines = 3;

QFont makeFont(const QFont &base, int pixelSize, QFont::Weight weight)
{
    QFont font = base;
    font.setPixelSize(pixelSize);
    font.setWeight(weight);
    return font;
}

QColor blend(const QColor &base, const QColor &tint, qreal share)
{
    return QColor::fromRgbF(base.redF() + (tint.redF() - base.redF()) * share,
                            base.greenF() + (tint.greenF() - base.greenF()) * share,
                            base.blueF() + (tint.blueF() - base.blueF()) * share);
}

// The logo is drawn from its vector form once per size and pixel ratio, not on every paint.
QPixmap logoPixmap(int side, qreal ratio)
{
    static QHash<QString, QPixmap> cache;
    const QString key = QString::number(side) + u'@' + QString::number(ratio);
    auto it = cache.constFind(key);
    if (it != cache.constEnd())
        return *it;
    initAppAssets();
    QSvgRenderer renderer(u":/assets/svg/brand_logo.svg"_s);
    QPixmap pixmap(QSize(side, side) * ratio);
    pixmap.fill(Qt::transparent);
    if (renderer.isValid()) {
        QPainter painter(&pixmap);
        renderer.render(&painter);
    }
    pixmap.setDevicePixelRatio(ratio);
    cache.insert(key, pixmap);
    return pixmap;
}

class Avatar : public QWidget
{
public:
    Avatar(QColor color, QWidget *parent)
        : QWidget(parent)
        , m_color(color)
    {
        setFixedSize(35, 35);
    }
    void setColor(const QColor &color)
    {
        m_color = color;
        update();
    }
    QColor color() const { return m_color; }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(m_color);
        painter.drawEllipse(rect());
        const int side = 21;
        painter.drawPixmap((width() - side) / 2, (height() - side) / 2,
                           logoPixmap(side, devicePixelRatioF()));
    }

private:
    QColor m_color;
};

// An indeterminate circular progress indicator; it turns only while it is visible.
class Spinner : public QWidget
{
public:
    explicit Spinner(QWidget *parent)
        : QWidget(parent)
    {
        setFixedSize(24, 24);
        m_turn.setInterval(40ms);
        QObject::connect(&m_turn, &QTimer::timeout, this, [this] {
            m_angle = (m_angle + 12) % 360;
            update();
        });
    }

protected:
    void showEvent(QShowEvent *) override { m_turn.start(); }
    void hideEvent(QHideEvent *) override { m_turn.stop(); }
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        const QRectF box = QRectF(rect()).adjusted(2.5, 2.5, -2.5, -2.5);
        painter.setPen(QPen(blend(Qt::white, loadingBlue, 0.25), 3));
        painter.drawEllipse(box);
        QPen arc(loadingBlue, 3);
        arc.setCapStyle(Qt::RoundCap);
        painter.setPen(arc);
        painter.drawArc(box, -m_angle * 16, 100 * 16);
    }

private:
    QTimer m_turn;
    int m_angle = 0;
};

// The bar under a loading toast that runs down with the time left.
class CountdownBar : public QWidget
{
public:
    explicit CountdownBar(const ToastCard *card, QWidget *parent)
        : QWidget(parent)
        , m_card(card)
    {
        setFixedHeight(3);
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        m_tick.setInterval(100ms);
        QObject::connect(&m_tick, &QTimer::timeout, this, qOverload<>(&QWidget::update));
    }

protected:
    void showEvent(QShowEvent *) override { m_tick.start(); }
    void hideEvent(QHideEvent *) override { m_tick.stop(); }
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(blend(Qt::white, loadingBlue, 0.3));
        painter.drawRoundedRect(rect(), 1.5, 1.5);
        painter.setBrush(loadingBlue);
        const qreal shown = width() * m_card->remainingFraction();
        painter.drawRoundedRect(QRectF(0, 0, shown, height()), 1.5, 1.5);
    }

private:
    const ToastCard *m_card;
    QTimer m_tick;
};

class CloseButton : public QAbstractButton
{
public:
    explicit CloseButton(QWidget *parent)
        : QAbstractButton(parent)
    {
        setFixedSize(35, 35);
        setCursor(Qt::PointingHandCursor);
        setAccessibleName(u"Close"_s);
        setFocusPolicy(Qt::NoFocus);
    }
    void setColor(const QColor &color)
    {
        m_color = color;
        update();
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        if (underMouse() || isDown()) {
            QColor wash = m_color;
            wash.setAlphaF(isDown() ? 0.16 : 0.08);
            painter.setPen(Qt::NoPen);
            painter.setBrush(wash);
            painter.drawEllipse(QRectF(rect()).adjusted(2, 2, -2, -2));
        }
        // A cross 15 across, centred in the 35-pixel button (padding 5 around the icon box).
        QPen pen(m_color, 1.8);
        pen.setCapStyle(Qt::RoundCap);
        painter.setPen(pen);
        const QRectF cross =
            QRectF(0, 0, 15, 15).translated((width() - 15) / 2.0, (height() - 15) / 2.0);
        const QRectF inner = cross.adjusted(3, 3, -3, -3);
        painter.drawLine(inner.topLeft(), inner.bottomRight());
        painter.drawLine(inner.topRight(), inner.bottomLeft());
    }
    void enterEvent(QEnterEvent *) override { update(); }
    void leaveEvent(QEvent *) override { update(); }

private:
    QColor m_color = loadingText;
};

} // namespace

namespace toast_detail {

// Text that wraps onto at most a given number of lines and ends the last one with an ellipsis
// when it is cut. The lines are laid out when the width changes, never while painting.
class ElidedText : public QWidget
{
public:
    ElidedText(const QString &text, int maxLines, QFont font, QWidget *parent)
        : QWidget(parent)
        , m_text(text)
        , m_maxLines(maxLines)
    {
        setFont(font);
        QSizePolicy policy(QSizePolicy::Expanding, QSizePolicy::Preferred);
        policy.setHeightForWidth(true);
        setSizePolicy(policy);
    }

    void setColor(const QColor &color)
    {
        m_color = color;
        update();
    }
    // The lines as drawn: those laid out for the present width that its height has room for.
    QStringList lines() const { return m_lines.mid(0, height() / qMax(1, fontMetrics().height())); }

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override
    {
        return int(layoutLines(width).size()) * fontMetrics().height();
    }
    QSize sizeHint() const override
    {
        const int natural = fontMetrics().horizontalAdvance(m_text);
        return {natural, heightForWidth(natural)};
    }
    QSize minimumSizeHint() const override
    {
        return {0, m_text.isEmpty() ? 0 : fontMetrics().height()};
    }

protected:
    void resizeEvent(QResizeEvent *) override { m_lines = layoutLines(width()); }
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setPen(m_color);
        const QFontMetrics metrics = fontMetrics();
        int y = metrics.ascent();
        for (const QString &line : lines()) {
            painter.drawText(0, y, line);
            y += metrics.height();
        }
    }

private:
    QStringList layoutLines(int width) const
    {
        QStringList out;
        if (m_text.isEmpty() || width <= 0)
            return out;
        QString text = m_text;
        text.replace(u'\n', QChar::LineSeparator);
        const QFontMetrics metrics = fontMetrics();
        QTextLayout layout(text, font());
        QTextOption option;
        option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        layout.setTextOption(option);
        layout.beginLayout();
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(width);
            QString piece = text.mid(line.textStart(), line.textLength());
            while (!piece.isEmpty() &&
                   (piece.back() == QChar::LineSeparator || piece.back().isSpace()))
                piece.chop(1);
            const bool more = line.textStart() + line.textLength() < text.size();
            if (out.size() == m_maxLines - 1 && more) {
                // The ellipsis goes after the last shown text, or replaces its end when the line
                // is already full.
                out << metrics.elidedText(piece + QChar(0x2026), Qt::ElideRight, width);
                break;
            }
            out << piece;
        }
        layout.endLayout();
        return out;
    }

    QString m_text;
    int m_maxLines;
    QColor m_color = loadingText;
    QStringList m_lines;
};

} // namespace toast_detail

using toast_detail::ElidedText;

ToastCard::ToastCard(AlertType kind, const QString &message, int durationSeconds, bool smallScreen,
                     QWidget *parent)
    : QWidget(parent)
    , m_kind(kind)
    , m_message(message)
    , m_seconds(kind == AlertType::loading ? 30 : qMax(0, durationSeconds))
    , m_small(smallScreen)
{
    setAttribute(Qt::WA_Hover);
    if (m_kind == AlertType::loading)
        buildLoading();
    else
        buildCard();
    setMinimumHeight(minimumCardHeight());
    setColors(m_colors, m_dark);

    m_timer.setSingleShot(true);
    m_timer.setInterval(std::chrono::seconds(m_seconds));
    connect(&m_timer, &QTimer::timeout, this, &ToastCard::dismiss);
    m_timer.start();
}

ToastCard::~ToastCard() = default;

void ToastCard::buildCard()
{
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(7, 5, 7, 5);
    row->setSpacing(0);

    m_avatar = new Avatar(avatarColor(), this);
    row->addWidget(m_avatar, 0, Qt::AlignVCenter);
    row->addSpacing(12);

    auto *column = new QVBoxLayout;
    column->setSpacing(1);
    column->setContentsMargins(0, 0, 0, 0);
    m_title = new ElidedText(title(), 1, makeFont(font(), 13, QFont::Medium), this);
    m_text = new ElidedText(m_message, cardMessageLines, makeFont(font(), 12, QFont::Normal), this);
    // Stretches rather than an alignment centre the text: an aligned item would get only its
    // one-line size hint, not the height its wrapped lines need.
    column->addStretch();
    column->addWidget(m_title);
    column->addWidget(m_text);
    column->addStretch();
    row->addLayout(column, 1);

    auto *close = new CloseButton(this);
    m_close = close;
    row->addWidget(m_close, 0, Qt::AlignVCenter);
    connect(m_close, &QAbstractButton::clicked, this, &ToastCard::dismiss);
}

void ToastCard::buildLoading()
{
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(10, 5, 10, 6);
    outer->setSpacing(4);

    auto *row = new QHBoxLayout;
    row->setSpacing(0);
    row->addWidget(new Spinner(this), 0, Qt::AlignVCenter);
    row->addSpacing(12);

    auto *column = new QVBoxLayout;
    column->setSpacing(1);
    m_title = new ElidedText(title(), 1, makeFont(font(), 13, QFont::Bold), this);
    m_text =
        new ElidedText(m_message, loadingMessageLines, makeFont(font(), 12, QFont::Normal), this);
    column->addStretch();
    column->addWidget(m_title);
    column->addWidget(m_text);
    column->addStretch();
    row->addLayout(column, 1);

    auto *close = new CloseButton(this);
    m_close = close;
    row->addWidget(m_close, 0, Qt::AlignVCenter);
    connect(m_close, &QAbstractButton::clicked, this, &ToastCard::dismiss);

    outer->addLayout(row);
    outer->addWidget(new CountdownBar(this, this));
}

QString ToastCard::title() const
{
    switch (m_kind) {
    case AlertType::success: return u"Success"_s;
    case AlertType::error: return u"Oops!"_s;
    case AlertType::warning: return u"Warning"_s;
    case AlertType::info: return u"Info"_s;
    case AlertType::loading: return u"LOADING"_s;
    }
    return {};
}

QColor ToastCard::avatarColor() const
{
    switch (m_kind) {
    case AlertType::success: return QColor(0x3B, 0xCF, 0x88);
    case AlertType::error: return QColor(0xEB, 0x63, 0x63);
    case AlertType::warning: return QColor(0xF6, 0x76, 0x1A);
    case AlertType::info: return m_colors.primary;
    case AlertType::loading: break;
    }
    return {};
}

int ToastCard::maxMessageLines() const
{
    return m_kind == AlertType::loading ? loadingMessageLines : cardMessageLines;
}

QStringList ToastCard::shownMessageLines() const
{
    return m_text->lines();
}

qreal ToastCard::remainingFraction() const
{
    if (m_seconds <= 0)
        return 0;
    const int left =
        m_paused ? m_pausedRemainingMs : (m_timer.isActive() ? m_timer.remainingTime() : 0);
    return qBound(0.0, left / (m_seconds * 1000.0), 1.0);
}

Qt::Alignment ToastCard::alignment() const
{
    if (m_kind == AlertType::loading && !m_small)
        return Qt::AlignTop | Qt::AlignRight;
    return Qt::AlignTop | Qt::AlignHCenter;
}

QMargins ToastCard::outerMargins() const
{
    if (m_kind == AlertType::loading)
        return m_small ? QMargins(20, 30, 20, 0) : QMargins(0, 30, 10, 0);
    return m_small ? QMargins(10, 0, 10, 10) : QMargins(0, 10, 10, 0);
}

QColor ToastCard::textColor() const
{
    if (m_kind == AlertType::loading)
        return loadingText;
    return m_dark ? m_colors.darkText : m_colors.lightText;
}

void ToastCard::setColors(const ToastColors &colors, bool dark)
{
    m_colors = colors;
    m_dark = dark;
    const QColor text = textColor();
    m_title->setColor(text);
    m_text->setColor(text);
    static_cast<CloseButton *>(m_close)->setColor(text);
    if (m_avatar)
        static_cast<Avatar *>(m_avatar)->setColor(avatarColor());
    update();
}

void ToastCard::dismiss()
{
    if (m_dismissed)
        return;
    m_dismissed = true;
    m_timer.stop();
    m_paused = false;
    hide();
    Q_EMIT dismissed(this);
}

void ToastCard::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QColor background;
    QColor border;
    qreal radius = 10;
    if (m_kind == AlertType::loading) {
        background = blend(Qt::white, loadingBlue, 0.12);
        border = loadingBlue;
        radius = 12;
    } else {
        background = m_dark ? m_colors.darkBackground : m_colors.lightBackground;
        border = m_dark ? m_colors.darkBorder : m_colors.lightBorder;
    }
    painter.setPen(QPen(border, 1));
    painter.setBrush(background);
    painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), radius, radius);
}

// The time left stands still while the pointer rests on the toast, so it can be read.
void ToastCard::enterEvent(QEnterEvent *)
{
    if (m_dismissed || !m_timer.isActive())
        return;
    m_pausedRemainingMs = m_timer.remainingTime();
    m_timer.stop();
    m_paused = true;
}

void ToastCard::leaveEvent(QEvent *)
{
    if (!m_paused)
        return;
    m_paused = false;
    m_timer.start(m_pausedRemainingMs);
}

// A tool-tip window: it is kept above the application's other windows, is never activated
// (typing goes on in the dialog below a toast) and is not a window of its own to the taskbar or
// the "last window closed" rule. It still belongs to the application window and goes with it.
ToastOverlay::ToastOverlay(QWidget *window)
    : QWidget(window, Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus |
                          Qt::NoDropShadowWindowHint)
    , m_window(window)
{
    Q_ASSERT(window);
    installNotificationSound();
    setAttribute(Qt::WA_NoSystemBackground);
    setAttribute(Qt::WA_TranslucentBackground);
    setAttribute(Qt::WA_ShowWithoutActivating);
    setFocusPolicy(Qt::NoFocus);
    window->installEventFilter(this);
    setGeometry(QRect(window->mapToGlobal(QPoint(0, 0)), window->size()));
    hide();
    connect(ToastCenter::instance(), &ToastCenter::toastRequested, this,
            [this](AlertType type, const QString &message, int seconds, bool) {
                showToast(type, message, seconds);
            });
}

ToastOverlay::~ToastOverlay()
{
    watchNewWindows(false);
}

// While cards show, a window opened later (a dialog, a sheet) would be stacked above them; the
// overlay comes to the front again as soon as one is shown.
void ToastOverlay::watchNewWindows(bool watch)
{
    if (watch == m_watching)
        return;
    m_watching = watch;
    if (watch)
        qApp->installEventFilter(this);
    else
        qApp->removeEventFilter(this);
}

void ToastOverlay::setDark(bool dark)
{
    if (m_dark == dark)
        return;
    m_dark = dark;
    for (ToastCard *card : std::as_const(m_cards))
        card->setColors(m_colors, m_dark);
}

void ToastOverlay::setColors(const ToastColors &colors)
{
    m_colors = colors;
    for (ToastCard *card : std::as_const(m_cards))
        card->setColors(m_colors, m_dark);
}

void ToastOverlay::setPrimaryColor(const QColor &color)
{
    ToastColors colors = m_colors;
    colors.primary = color;
    setColors(colors);
}

ToastCard *ToastOverlay::showToast(AlertType kind, const QString &message, int durationSeconds)
{
    const bool small = m_window->width() < smallScreenWidth;
    auto *card = new ToastCard(kind, message, durationSeconds, small, this);
    card->setColors(m_colors, m_dark);
    connect(card, &ToastCard::dismissed, this, &ToastOverlay::removeCard);
    m_cards.append(card);
    card->show();
    relayout();
    return card;
}

void ToastOverlay::removeCard(ToastCard *card)
{
    m_cards.removeOne(card);
    card->deleteLater();
    relayout();
}

bool ToastOverlay::eventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type type = event->type();
    if (watched == m_window) {
        if ((type == QEvent::Resize || type == QEvent::Move || type == QEvent::Show) &&
            !m_cards.isEmpty())
            relayout();
        else if (type == QEvent::Hide)
            hide();
    } else if (type == QEvent::Show && watched != this && watched->isWidgetType() &&
               static_cast<QWidget *>(watched)->isWindow() && !m_cards.isEmpty() && isVisible()) {
        // After the new window is up, so that it does not end above the cards.
        QMetaObject::invokeMethod(this, &QWidget::raise, Qt::QueuedConnection);
    }
    return QWidget::eventFilter(watched, event);
}

// Cards of one alignment form a column from the top of the window, each in its own margins and
// at least `gap` apart; a card that would overlap one of the other column (a narrow wide window)
// moves down below it.
void ToastOverlay::relayout()
{
    if (m_cards.isEmpty()) {
        watchNewWindows(false);
        clearMask();
        hide();
        return;
    }
    constexpr int gap = 8;
    const QRect area = m_window->rect();
    struct Column
    {
        int next = 0; // where the next card's top margin starts
        int lastBottom = -1;
    } centre, right;
    QList<QRect> placed;
    QRegion taken;
    for (ToastCard *card : std::as_const(m_cards)) {
        const QMargins margins = card->outerMargins();
        const int room = qMax(0, area.width() - margins.left() - margins.right());
        const int width = card->isSmallScreen() ? room : qMin(cardWidth, room);
        const int height = qMax(card->minimumCardHeight(), card->heightForWidth(width));
        const bool atRight = card->alignment() & Qt::AlignRight;
        Column &column = atRight ? right : centre;
        const int x =
            atRight ? area.width() - margins.right() - width : margins.left() + (room - width) / 2;
        int top = column.next + margins.top();
        if (column.lastBottom >= 0)
            top = qMax(top, column.lastBottom + 1 + gap);
        for (bool moved = true; moved;) {
            moved = false;
            for (const QRect &other : std::as_const(placed)) {
                if (QRect(x, top, width, height).intersects(other.adjusted(0, -gap, 0, gap))) {
                    top = other.bottom() + 1 + gap;
                    moved = true;
                }
            }
        }
        const QRect box(x, top, width, height);
        placed << box;
        taken += box;
        column.next = box.bottom() + 1 + margins.bottom();
        column.lastBottom = box.bottom();
    }
    // The overlay spans its cards, not the window: a top-level window's backing store is an
    // image of its whole size (4 MiB at 1366 x 768) however little of it the mask lets show.
    const QRect bounds = taken.boundingRect();
    setGeometry(QRect(m_window->mapToGlobal(bounds.topLeft()), bounds.size()));
    for (qsizetype i = 0; i < m_cards.size(); ++i)
        m_cards.at(i)->setGeometry(placed.at(i).translated(-bounds.topLeft()));
    setMask(taken.translated(-bounds.topLeft()));
    // A hidden application window shows no toasts; they appear when it is shown.
    if (!m_window->isVisible())
        return;
    watchNewWindows(true);
    show();
    raise();
}
