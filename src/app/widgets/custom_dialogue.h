#pragma once

#include <QDialog>
#include <QPointer>
#include <QVariant>

#include <functional>

class QPainterPath;

// Every modal surface of the client (centred dialogs, full-window sheets, side panels and the
// questions) is a CustomDialogue: a frameless dialog that covers its window with the veil and
// shows one view in a box placed on it. A press beside the box (and Esc, unless the frame says
// otherwise) closes it only when it is dismissible. The surface deletes itself, and the view,
// once closed.
//
// The shown view closes its surface with a value through closeWith (the "pop with a result" of
// the screens); the caller's callback receives that value after the surface has gone. A surface
// closed without a value (a press outside, Esc, a Cancel that only closes) calls nothing.
class CustomDialogue : public QDialog
{
    Q_OBJECT
public:
    using Callback = std::function<void(const QVariant &value)>;

    enum class Placement { centre, rightEdge, bottom };

    // How the box stands on the window. `box` is asked again whenever the window's size changes.
    struct Frame
    {
        Placement placement = Placement::centre;
        std::function<QSize(QSize window)> box;
        int radius = 15;
        // Only the two top corners rounded (the sheets).
        bool topCornersOnly = false;
        // A hairline along the top and bottom edges of the box.
        bool edgeLines = false;
        std::function<QColor()> background;
        bool dismissible = true;
        // Asked at Esc whether it closes the surface (without a value); unset, it closes one
        // that is dismissible. A dialog whose Cancel only closes it answers yes whatever
        // `dismissible` says, except while its save waits for the server.
        std::function<bool()> escapeCloses = {};
    };

    // A centred dialog of exactly `width` by `height` (smaller only when the window is).
    static CustomDialogue *showDialogue(QWidget *context, QWidget *view, Callback callback,
                                        int width, int height, bool barrierDismissible = true);
    // On a small window (below 768) a full-window sheet, where width and height are not used;
    // otherwise a centred dialog as above.
    static CustomDialogue *showAdaptiveDialogue(QWidget *context, QWidget *view, Callback callback,
                                                int width, int height,
                                                bool barrierDismissible = true);
    // A sheet as large as the window, rounded on all corners, that a drag does not close.
    static CustomDialogue *showBottomSheet(QWidget *context, QWidget *view, Callback callback,
                                           bool barrierDismissible);
    // The general form the helpers above and the side panels share. Returns at once.
    static CustomDialogue *open(QWidget *context, QWidget *view, Frame frame,
                                Callback callback = {});

    // Closes the surface `from` is shown in with `value` (an invalid value counts as none).
    // False when `from` is not inside a surface.
    static bool closeWith(QWidget *from, const QVariant &value);
    // The surface opened last that is still open, or null: the top of the modal stack.
    static CustomDialogue *topmost();

    // The window a surface opens over when the caller names no context: the active window,
    // else the first visible top-level widget that is not itself a dialog; never a toast or a
    // pop-up.
    static QWidget *hostWindow(QWidget *context);

    QWidget *view() const { return m_view; }
    // The value the surface was closed with; invalid while open or when closed without one.
    QVariant closeValue() const { return m_value; }
    QRect box() const;
    // Asks the frame's `box` again and places the view by it: for a box that follows what its
    // view asks for once the view has been laid out at its real width.
    void refit() { place(); }
    bool isDismissible() const { return m_frame.dismissible; }
    Placement placement() const { return m_frame.placement; }

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    CustomDialogue(QWidget *parent, QWidget *view, Frame frame);
    void place();
    QPainterPath shape(QSizeF size) const;

    QWidget *m_view;
    Frame m_frame;
    QVariant m_value;
};
