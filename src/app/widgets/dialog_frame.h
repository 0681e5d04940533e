#pragma once

#include <QPointer>
#include <QSize>
#include <QWidget>

#include <QCoroTask>

#include <functional>

class ActionBinding;
class BottomSheetMobile;
class CancelButton;
class CustomDialogue;
class SaveButton;
class TitleStrip;

// A button of a dialog's bar between Cancel and Save: its action runs as it is pressed and
// decides itself whether the dialog closes.
struct DialogFrameButton
{
    QString title;
    std::function<void()> onTap;
    QString objectName = {};
};

// At namespace scope so that it can be a default argument inside the class.
struct DialogFrameOptions
{
    // The box's width on a large window; its height is what the content asks for.
    int width = 360;
    QString saveTitle = QStringLiteral("Save");
    bool dismissible = true;
    std::function<void()> then = {};
    // The box takes the whole window, with square corners, its body the height the title and
    // the buttons leave (a checkout worked at full size); a small window's sheet as well.
    bool fillWindow = false;
    // Docked to the window's right edge, as high as the window and a third of its width (all of
    // it below 768 logical pixels): a long form beside the list it edits. The body is given the
    // height the title and buttons leave, so a long one comes wrapped in ui::scrolling.
    bool dockedRight = false;
    // Buttons between Cancel and Save, in order.
    QList<DialogFrameButton> buttons = {};
};

// How a view that draws its own title and buttons stands over the window (DialogFrame::present).
struct DialogSurface
{
    // The box for the window's size, asked again whenever the window is resized (share, fixed);
    // left out, what the view asks for (its size hint), within the window.
    std::function<QSize(QSize window)> box = {};
    // Below 768 logical pixels of width, a sheet as large as the window instead of the box.
    bool sheetWhenSmall = false;
    // The sheet as large as the window at every width, for a view worked at full size wherever
    // it is opened (a line's batches, a purchase's payment lines); `box` is then not used.
    bool sheetAtEveryWidth = false;
    // Docked to the window's right edge at DialogFrame::docked()'s size (`box` is not used).
    bool dockedRight = false;
    bool dismissible = true;
    // Runs with the value the view closed its surface with (CustomDialogue::closeWith), once the
    // surface has gone; not when it was closed without one.
    std::function<void(const QVariant &value)> then = {};
    // Where the view's own look needs them: the box's corner radius and its fill.
    int radius = 15;
    std::function<QColor()> background = {};
};

// The one shape of the kit's dialogs: the title band, the body, and Cancel and Save under it.
// Save runs the dialog's handler once however often it is pressed (Enter in a form body too);
// the handler answers whether the dialog closes, and `then` runs once it has gone. Cancel, Esc
// (whether dismissible or not; not while a save waits for the server) and, when dismissible, a
// press beside the box close it and run nothing. A centred box on a large window; a sheet along
// the foot of a small one.
//
//     DialogFrame::show(u"Add Table Group"_s, new FormView(c->groupForm),
//                       [c = QPointer(c)] { return c->saveGroupHandler(); },
//                       {.dismissible = false});
class DialogFrame : public QWidget
{
    Q_OBJECT
public:
    using Save = std::function<QCoro::Task<bool>()>;
    using Options = DialogFrameOptions;

    static CustomDialogue *show(const QString &title, QWidget *body, Save save,
                                Options options = {}, QWidget *context = nullptr);
    // A handler that answers at once: a check of the body's fields, with the work left to `then`.
    static Save atOnce(std::function<bool()> check);
    // The dialog of one number, shown plain ("1500.5"): `caption` over a field that starts at 0
    // and takes only a number as typed. Save closes it and hands the number to `then` (blank is
    // 0); a text that is no number (a lone ".") stays, with `invalid` under the field.
    static CustomDialogue *askNumber(const QString &title, const QString &caption,
                                     const QString &invalid, std::function<void(double)> then,
                                     QWidget *context = nullptr);

    // The one way to show a view that brings its own title and buttons (a payment panel, a list
    // of orders, a designer's preview) on the dialog surface, as `surface` says.
    static CustomDialogue *present(QWidget *view, DialogSurface surface = {},
                                   QWidget *context = nullptr);
    // A box of these shares of the window's width and height, and one of a fixed size (never
    // larger than the window), for DialogSurface::box.
    static std::function<QSize(QSize window)> share(double width, double height);
    static std::function<QSize(QSize window)> fixed(QSize size);
    // The box of a dialog docked to the right edge: as high as the window, a third of its width,
    // all of it below 768 logical pixels.
    static QSize docked(QSize window);
    // The small window's sheet of rows rising from the foot of the window (an option list, a
    // line's figures): a handle bar, `topSpace` above the rows, which scroll when the sheet would
    // be taller than the window; a tap beside it or a swipe down closes it when dismissible.
    static BottomSheetMobile *sheet(const QList<QWidget *> &rows, QWidget *context,
                                    bool dismissible = true, int topSpace = 40);

    QWidget *body() const { return m_body; }
    TitleStrip *titleStrip() const { return m_title; }
    SaveButton *saveButton() const { return m_save; }
    CancelButton *cancelButton() const { return m_cancel; }
    // The buttons between Cancel and Save, in order.
    const QList<CancelButton *> &buttons() const { return m_buttons; }
    ActionBinding *saveAction() const { return m_action; }

protected:
    bool event(QEvent *event) override;

private:
    DialogFrame(const QString &title, QWidget *body, Save save, const Options &options);
    QCoro::Task<> runSave();

    TitleStrip *m_title;
    QWidget *m_body;
    SaveButton *m_save;
    CancelButton *m_cancel;
    QList<CancelButton *> m_buttons;
    ActionBinding *m_action;
    Save m_onSave;
    int m_placedHeight = -1;
};
