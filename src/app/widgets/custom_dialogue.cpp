#include "app/widgets/custom_dialogue.h"

#include "app/theme/screen_size.h"
#include "app/theme/theme_data.h"
#include "app/theme/theme_helper.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QRegion>
#include <QTimer>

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
    setAttribute(Qt::WA_TranslucentBackground);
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
    // The surface covers the window, so that a press beside the box lands on its veil, and
    // follows the window when it is moved or resized.
    if (window) {
        surface->setGeometry(window->geometry());
        window->installEventFilter(surface);
    } else {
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
    if (watched == parentWidget() &&
        (event->type() == QEvent::Resize || event->type() == QEvent::Move))
        setGeometry(parentWidget()->geometry());
    return QDialog::eventFilter(watched, event);
}

// Only the user's own ways out (Esc, a press beside the box) respect `dismissible`; the view's
// Cancel or Back still closes the surface through reject().
void CustomDialogue::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape && !m_frame.dismissible) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}
