#include "app/widgets/custom_dialogue.h"

#include "app/theme/screen_size.h"
#include "app/theme/theme_data.h"
#include "app/theme/theme_helper.h"
#include "app/widgets/modal_layer.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QRegion>
#include <QResizeEvent>
#include <QShortcut>
#include <QTimer>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// Open surfaces in the order they were opened; the last live one is the top of the stack.
QList<QPointer<CustomDialogue>> &openSurfaces()
{
    static QList<QPointer<CustomDialogue>> surfaces;
    return surfaces;
}

QColor dialogueBackground()
{
    return ThemeHelper::isDark() ? QColor::fromRgba(ThemeTone::darkDialog) : QColor(Qt::white);
}

QColor sheetBackground()
{
    return QColor::fromRgba(ThemeHelper::isDark() ? ThemeTone::sheetDark : ThemeTone::sheetLight);
}

} // namespace

CustomDialogue::CustomDialogue(QWidget *parent, QWidget *view, Frame frame)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint)
    , m_view(view)
    , m_frame(std::move(frame))
{
    setAttribute(Qt::WA_DeleteOnClose);
    // A surface with a window to stand in is a layer of it (modal_layer); one without is a
    // window of its own, of the box's size and modal.
    if (parent)
        modal_layer::attach(this, parent);
    else
        setModal(true);
    if (!m_frame.background)
        m_frame.background = dialogueBackground;
    view->setParent(this);
    view->show();
    openSurfaces().removeAll(nullptr);
    openSurfaces().append(this);
}

QWidget *CustomDialogue::hostWindow(QWidget *context)
{
    // A surface shown in a window's layer opens over that window, as the window's next layer.
    if (context)
        return context->window();
    // A toast or an open list is a window too, but nothing opens over it: a surface made its
    // child would show in its small box, or vanish with it.
    const auto canHost = [](const QWidget *window) {
        const Qt::WindowType type = window->windowType();
        return type != Qt::ToolTip && type != Qt::Popup;
    };
    if (QWidget *active = QApplication::activeWindow(); active && canHost(active))
        return active;
    const QWidgetList windows = QApplication::topLevelWidgets();
    for (QWidget *window : windows) {
        if (window->isVisible() && !qobject_cast<QDialog *>(window) && canHost(window))
            return window;
    }
    return nullptr;
}

CustomDialogue *CustomDialogue::open(QWidget *context, QWidget *view, Frame frame,
                                     Callback callback)
{
    QWidget *window = hostWindow(context);
    auto *surface = new CustomDialogue(window, view, std::move(frame));
    if (callback) {
        connect(surface, &QDialog::finished, surface, [surface, callback = std::move(callback)] {
            if (!surface->m_value.isValid())
                return;
            // The caller hears of the value once the surface is gone, so it may open another.
            QTimer::singleShot(0, qApp, [callback, value = surface->m_value] { callback(value); });
        });
    }
    // As a layer the surface covers the window, so that a press beside the box lands on its
    // veil, and follows the window's size.
    if (!window) {
        const QSize box = surface->m_frame.box(QSize(800, 600));
        surface->resize(box);
    }
    surface->show();
    return surface;
}

CustomDialogue *CustomDialogue::showDialogue(QWidget *context, QWidget *view, Callback callback,
                                             int width, int height, bool barrierDismissible)
{
    Frame frame;
    frame.box = [size = QSize(width, height)](QSize) { return size; };
    frame.dismissible = barrierDismissible;
    CustomDialogue *surface = open(context, view, std::move(frame), std::move(callback));
    surface->setObjectName(u"customDialogue"_s);
    return surface;
}

CustomDialogue *CustomDialogue::showAdaptiveDialogue(QWidget *context, QWidget *view,
                                                     Callback callback, int width, int height,
                                                     bool barrierDismissible)
{
    if (screenSizeClassForWidth(windowWidthOf(hostWindow(context))) == ScreenSizeClass::small)
        return showBottomSheet(context, view, std::move(callback), barrierDismissible);
    return showDialogue(context, view, std::move(callback), width, height, barrierDismissible);
}

CustomDialogue *CustomDialogue::showBottomSheet(QWidget *context, QWidget *view, Callback callback,
                                                bool barrierDismissible)
{
    Frame frame;
    frame.placement = Placement::bottom;
    frame.box = [](QSize window) { return window; };
    frame.radius = 10;
    frame.background = sheetBackground;
    frame.dismissible = barrierDismissible;
    CustomDialogue *surface = open(context, view, std::move(frame), std::move(callback));
    surface->setObjectName(u"customBottomSheet"_s);
    return surface;
}

bool CustomDialogue::closeWith(QWidget *from, const QVariant &value)
{
    for (QWidget *w = from; w; w = w->parentWidget()) {
        if (auto *surface = qobject_cast<CustomDialogue *>(w)) {
            surface->m_value = value;
            surface->QDialog::accept();
            return true;
        }
    }
    return false;
}

CustomDialogue *CustomDialogue::topmost()
{
    const QList<QPointer<CustomDialogue>> &surfaces = openSurfaces();
    for (auto it = surfaces.crbegin(); it != surfaces.crend(); ++it) {
        if (*it && (*it)->isVisible())
            return *it;
    }
    return nullptr;
}

QRect CustomDialogue::box() const
{
    return m_view->geometry();
}

void CustomDialogue::place()
{
    const QSize box = m_frame.box(size()).boundedTo(size()).expandedTo(QSize(0, 0));
    QPoint at;
    switch (m_frame.placement) {
    case Placement::centre:
        at = QPoint((width() - box.width()) / 2, (height() - box.height()) / 2);
        break;
    case Placement::rightEdge:
        at = QPoint(width() - box.width(), (height() - box.height()) / 2);
        break;
    case Placement::bottom:
        at = QPoint((width() - box.width()) / 2, height() - box.height());
        break;
    }
    m_view->setGeometry(QRect(at, box));
    m_view->setMask(QRegion(shape(QSizeF(box)).toFillPolygon().toPolygon()));
}

QPainterPath CustomDialogue::shape(QSizeF size) const
{
    QPainterPath path;
    const qreal r = m_frame.radius;
    if (m_frame.topCornersOnly) {
        // Rounded at the top; the rounding below falls outside the box.
        path.addRoundedRect(QRectF(QPointF(0, 0), size).adjusted(0, 0, 0, r), r, r);
        QPainterPath inside;
        inside.addRect(QRectF(QPointF(0, 0), size));
        return path.intersected(inside);
    }
    path.addRoundedRect(QRectF(QPointF(0, 0), size), r, r);
    return path;
}

void CustomDialogue::resizeEvent(QResizeEvent *event)
{
    QDialog::resizeEvent(event);
    place();
}

void CustomDialogue::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.fillRect(rect(), ThemeHelper::roles().veil);
    const QRectF box(m_view->geometry());
    p.translate(box.topLeft());
    p.fillPath(shape(box.size()), m_frame.background());
    if (m_frame.edgeLines) {
        p.setPen(QPen(QColor::fromRgba(ThemeTone::hairlineLight), 1));
        p.drawLine(QPointF(0, 0.5), QPointF(box.width(), 0.5));
        p.drawLine(QPointF(0, box.height() - 0.5), QPointF(box.width(), box.height() - 0.5));
    }
}

void CustomDialogue::mousePressEvent(QMouseEvent *event)
{
    if (!m_view->geometry().contains(event->position().toPoint())) {
        if (m_frame.dismissible)
            reject();
        return;
    }
    QDialog::mousePressEvent(event);
}

bool CustomDialogue::eventFilter(QObject *watched, QEvent *event)
{
    // The layer follows its window by itself (modal_layer).
    return QDialog::eventFilter(watched, event);
}

// Only the user's own ways out (Esc, a press beside the box) respect `dismissible`, and Esc what
// the frame answers for it; the view's Cancel or Back still closes the surface through reject().
void CustomDialogue::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape &&
        !(m_frame.escapeCloses ? m_frame.escapeCloses() : m_frame.dismissible)) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

// The layers every surface of a window is drawn as (modal_layer.h).
namespace modal_layer {
namespace {

struct Layer
{
    QPointer<QWidget> surface;
    QPointer<QWidget> host;
    QPointer<QWidget> focusBefore;
};

// Open layers in the order they were attached.
QList<Layer> &layers()
{
    static QList<Layer> all;
    return all;
}

// The shortcuts the layers hold off, to be given back as they were.
QList<QPointer<QShortcut>> &held()
{
    static QList<QPointer<QShortcut>> shortcuts;
    return shortcuts;
}

bool isHeld(const QShortcut *shortcut)
{
    return std::any_of(held().cbegin(), held().cend(),
                       [shortcut](const QPointer<QShortcut> &h) { return h == shortcut; });
}

bool inside(const QWidget *ancestor, const QObject *object)
{
    for (const QObject *o = object; o; o = o->parent())
        if (o == ancestor)
            return true;
    return false;
}

// Whether a control takes the focus by Tab where it stands.
bool takesTab(const QWidget *w, const QWidget *scope)
{
    return (w->focusPolicy() & Qt::TabFocus) && w->isEnabled() && w->isVisibleTo(scope) &&
           w->isVisible();
}

// The shortcuts of `host`: only those of its top layer count while one is open.
void holdShortcuts(QWidget *host)
{
    if (!host)
        return;
    QWidget *top = modal_layer::topIn(host);
    held().removeIf([](const QPointer<QShortcut> &h) { return h.isNull(); });
    const QList<QShortcut *> all = host->findChildren<QShortcut *>();
    for (QShortcut *shortcut : all) {
        const bool hold = top && !inside(top, shortcut);
        if (hold && shortcut->isEnabled()) {
            shortcut->setEnabled(false);
            held().append(shortcut);
        } else if (!hold && isHeld(shortcut)) {
            held().removeIf([shortcut](const QPointer<QShortcut> &h) { return h == shortcut; });
            shortcut->setEnabled(true);
        }
    }
}

// The control the focus goes to in a layer: where it was last inside it, else its first.
QWidget *focusTarget(QWidget *surface)
{
    if (QWidget *last = surface->focusWidget();
        last && last != surface && inside(surface, last) && takesTab(last, surface))
        return last;
    for (QWidget *w = surface->nextInFocusChain(); w && w != surface; w = w->nextInFocusChain()) {
        if (inside(surface, w) && takesTab(w, surface))
            return w;
    }
    return surface;
}

void keepFocusInside(QWidget *, QWidget *now)
{
    if (!now)
        return;
    QWidget *top = modal_layer::topIn(now->window());
    if (!top || inside(top, now))
        return;
    QWidget *target = focusTarget(top);
    if (target != now)
        target->setFocus(Qt::OtherFocusReason);
}

// The control Tab (or Backtab) would move the focus to from `from` in its window's chain.
QWidget *chainNext(QWidget *from, bool forward)
{
    QWidget *window = from->window();
    QWidget *w = from;
    for (int guard = 0; guard < 10000; ++guard) {
        w = forward ? w->nextInFocusChain() : w->previousInFocusChain();
        if (!w || w == from)
            return nullptr;
        if (takesTab(w, window))
            return w;
    }
    return nullptr;
}

// Tab and Backtab go round the top layer's controls: where the window's chain would leave the
// layer, the focus goes to its first (or last) control instead.
class TabRing : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::KeyPress)
            return false;
        const auto *key = static_cast<QKeyEvent *>(event);
        if (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier))
            return false;
        const bool back = key->key() == Qt::Key_Backtab ||
                          (key->key() == Qt::Key_Tab && (key->modifiers() & Qt::ShiftModifier));
        if (key->key() != Qt::Key_Tab && key->key() != Qt::Key_Backtab)
            return false;
        auto *w = qobject_cast<QWidget *>(watched);
        if (!w || !w->hasFocus())
            return false;
        QWidget *top = modal_layer::topIn(w->window());
        if (!top || !inside(top, w))
            return false;
        QWidget *next = chainNext(w, !back);
        if (next && inside(top, next))
            return false;
        modal_layer::focusNext(top, w, !back);
        return true;
    }
};

void watchFocus()
{
    static bool watching = false;
    if (watching)
        return;
    watching = true;
    QObject::connect(qApp, &QApplication::focusChanged, qApp, &keepFocusInside);
    qApp->installEventFilter(new TabRing(qApp));
}

class LayerWatch : public QObject
{
public:
    LayerWatch(QWidget *surface, QWidget *host)
        : QObject(surface)
        , m_surface(surface)
        , m_host(host)
    {
        host->installEventFilter(this);
        surface->installEventFilter(this);
    }
    ~LayerWatch() override { forget(); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == m_host && event->type() == QEvent::Resize && m_surface)
            m_surface->setGeometry(QRect(QPoint(0, 0), m_host->size()));
        // A key the layer's controls left goes no further than the layer: the window's own
        // handling (Esc and Alt+Left take its page back) is for its page, not the layer.
        if (watched == m_host && event->type() == QEvent::KeyPress && m_surface &&
            modal_layer::topIn(m_host) == m_surface) {
            event->accept();
            return true;
        }
        if (watched == m_surface && event->type() == QEvent::Show)
            opened();
        if (watched == m_surface && event->type() == QEvent::Hide)
            forget();
        return QObject::eventFilter(watched, event);
    }

private:
    void opened()
    {
        for (const Layer &layer : std::as_const(layers()))
            if (layer.surface == m_surface)
                return;
        QWidget *before = QApplication::focusWidget();
        layers().append(
            {m_surface, m_host, before && before->window() == m_host ? before : nullptr});
        m_surface->setGeometry(QRect(QPoint(0, 0), m_host->size()));
        m_surface->raise();
        holdShortcuts(m_host);
        watchFocus();
        if (QWidget *now = QApplication::focusWidget(); !now || !inside(m_surface, now))
            focusTarget(m_surface)->setFocus(Qt::OtherFocusReason);
    }

    void forget()
    {
        QList<Layer> &all = layers();
        for (qsizetype i = 0; i < all.size(); ++i) {
            if (all[i].surface && all[i].surface != m_surface.data())
                continue;
            const Layer gone = all.takeAt(i--);
            if (!gone.surface)
                continue;
            holdShortcuts(gone.host);
            // The focus goes back where it was, unless a layer still open keeps it.
            QWidget *now = QApplication::focusWidget();
            const bool lost = !now || inside(gone.surface, now);
            if (lost && gone.host && !modal_layer::topIn(gone.host) && gone.focusBefore &&
                gone.focusBefore->isVisible())
                gone.focusBefore->setFocus(Qt::OtherFocusReason);
            else if (lost && gone.host)
                if (QWidget *top = modal_layer::topIn(gone.host))
                    focusTarget(top)->setFocus(Qt::OtherFocusReason);
        }
        // Layers deleted without being hidden leave empty entries.
        all.removeIf([](const Layer &l) { return !l.surface; });
    }

    QPointer<QWidget> m_surface;
    QPointer<QWidget> m_host;
};

} // namespace
} // namespace modal_layer

void modal_layer::attach(QWidget *surface, QWidget *host)
{
    surface->setParent(host, Qt::Widget);
    surface->setAttribute(Qt::WA_TranslucentBackground, false);
    surface->setAutoFillBackground(false);
    surface->setGeometry(QRect(QPoint(0, 0), host->size()));
    surface->setFocusPolicy(Qt::StrongFocus);
    new LayerWatch(surface, host);
}

QWidget *modal_layer::topIn(const QWidget *window)
{
    const QList<Layer> &all = layers();
    for (auto it = all.crbegin(); it != all.crend(); ++it) {
        if (it->surface && it->host == window && it->surface->isVisible())
            return it->surface;
    }
    return nullptr;
}

QDialog *modal_layer::surfaceOf(const QWidget *widget)
{
    for (const QWidget *w = widget; w; w = w->parentWidget()) {
        if (auto *dialog = qobject_cast<QDialog *>(const_cast<QWidget *>(w)))
            return dialog;
        if (w->isWindow())
            return nullptr;
    }
    return nullptr;
}

QWidget *modal_layer::scopeOf(const QWidget *widget)
{
    if (!widget)
        return nullptr;
    if (QDialog *surface = surfaceOf(widget))
        return surface;
    return widget->window();
}

bool modal_layer::focusNext(QWidget *scope, QWidget *from, bool forward)
{
    if (!scope || !from)
        return false;
    QWidget *w = from;
    for (int guard = 0; guard < 10000; ++guard) {
        w = forward ? w->nextInFocusChain() : w->previousInFocusChain();
        if (!w || w == from)
            return false;
        if (w != scope && inside(scope, w) && takesTab(w, scope)) {
            w->setFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
            return true;
        }
    }
    return false;
}
