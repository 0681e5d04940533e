#include "app/widgets/dialog_frame.h"

#include "app/widgets/action_binding.h"
#include "app/widgets/alert_helper.h"
#include "app/widgets/bottom_sheet_mobile.h"
#include "app/widgets/buttons/cancel_button.h"
#include "app/widgets/custom_dialogue.h"
#include "app/widgets/dialog_buttons.h"
#include "app/widgets/form_view.h"
#include "app/widgets/layout_builder.h"
#include "app/widgets/title_strip.h"

#include <QEvent>
#include <QLineEdit>
#include <QTimer>

using namespace Qt::StringLiterals;

namespace {

QCoro::Task<bool> answered(bool close)
{
    co_return close;
}

// The one value of a number dialog, held by the dialog: nothing typed outlives it.
// Selects the whole text of a line edit once a press has placed its cursor.
class SelectOnPress : public QObject
{
public:
    explicit SelectOnPress(QLineEdit *edit)
        : QObject(edit)
        , m_edit(edit)
    {}

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == m_edit && event->type() == QEvent::MouseButtonPress)
            QTimer::singleShot(0, m_edit, [edit = m_edit] { edit->selectAll(); });
        return QObject::eventFilter(watched, event);
    }

private:
    QLineEdit *m_edit;
};

struct NumberEntry : QObject
{
    NumberEntry(const QString &caption, const QString &invalid)
        : number{caption, rule::hint(caption), rule::unsignedDecimal(), rule::invalid(invalid), 0.0}
    {}
    QuantityField number;
    FormGroup form{number};
};

} // namespace

DialogFrame::DialogFrame(const QString &title, QWidget *body, Save save, const Options &options)
    : m_title(new TitleStrip(title))
    , m_body(body)
    , m_save(dialog_buttons::makeSaveButton(options.saveTitle, this))
    , m_cancel(dialog_buttons::makeCancelButton(u"Cancel"_s, this))
    , m_onSave(std::move(save))
{
    setObjectName(u"dialogFrame"_s);
    m_action = ActionBinding::forHandler(this, this, [this] { return runSave(); });
    m_action->addButton(m_save);
    if (auto *form = qobject_cast<FormView *>(body))
        form->setSubmitAction(m_action);
    connect(m_cancel, &IconButtonV2::tapped, this, [this] { CustomDialogue::closeWith(this, {}); });
    auto *bar = ui::row({m_cancel});
    for (const DialogFrameButton &button : options.buttons) {
        CancelButton *made = dialog_buttons::makeCancelButton(button.title, this);
        made->setObjectName(button.objectName);
        connect(made, &IconButtonV2::tapped, this, [onTap = button.onTap] {
            if (onTap)
                onTap();
        });
        m_buttons.append(made);
        ui::addItems(bar, {made});
    }
    ui::addItems(bar, {m_save});
    // A dialog as wide as the window keeps its buttons together at the right.
    if (options.fillWindow) {
        bar->insertStretch(0, 1);
        for (QWidget *button : std::initializer_list<QWidget *>{m_cancel, m_save})
            button->setMaximumWidth(200);
        for (QWidget *button : std::as_const(m_buttons))
            button->setMaximumWidth(200);
    }
    ui::setLayout(
        this,
        ui::column(
            {m_title,
             ui::Item(ui::widget(ui::column({ui::Item(body).grow(1)}), {16, 12, 16, 0})).grow(1),
             ui::widget(bar, {16, 8, 16, 16})},
            0));
}

DialogFrame::Save DialogFrame::atOnce(std::function<bool()> check)
{
    return [check = std::move(check)] { return answered(check()); };
}

QCoro::Task<> DialogFrame::runSave()
{
    QPointer self(this);
    const Save save = m_onSave;
    const bool close = save ? co_await save() : true;
    if (self && close)
        CustomDialogue::closeWith(self, true);
}

// A body that lays itself out by the window (a form's columns) has its real height only once it
// stands in the window: the box is measured again whenever the frame's own height changes.
bool DialogFrame::event(QEvent *event)
{
    const bool handled = QWidget::event(event);
    if (event->type() == QEvent::LayoutRequest) {
        const int height = sizeHint().height();
        if (height != m_placedHeight) {
            m_placedHeight = height;
            if (auto *surface = qobject_cast<CustomDialogue *>(parentWidget()))
                surface->refit();
        }
    }
    return handled;
}

CustomDialogue *DialogFrame::show(const QString &title, QWidget *body, Save save, Options options,
                                  QWidget *context)
{
    auto *frame = new DialogFrame(title, body, std::move(save), options);
    const QPointer<DialogFrame> measured(frame);
    const auto height = [measured](QSize window) {
        return std::min(measured ? measured->sizeHint().height() : 0, window.height());
    };
    CustomDialogue::Frame shape;
    shape.dismissible = options.dismissible;
    // Esc is Cancel, also where a press beside the box is not; a save waiting for the server
    // keeps the dialog until it has answered.
    shape.escapeCloses = [measured] {
        return measured && !(measured->saveAction() && measured->saveAction()->isRunning());
    };
    if (options.fillWindow) {
        shape.box = [](QSize window) { return window; };
        shape.radius = 0;
    } else if (options.dockedRight) {
        shape.placement = CustomDialogue::Placement::rightEdge;
        shape.box = &DialogFrame::docked;
        shape.radius = 5;
    } else if (isMobileScreen(context)) {
        shape.placement = CustomDialogue::Placement::bottom;
        shape.box = [height](QSize window) { return QSize(window.width(), height(window)); };
        shape.radius = 12;
        shape.topCornersOnly = true;
    } else {
        shape.box = [height, width = options.width](QSize window) {
            return QSize(std::min(width, window.width()), height(window));
        };
    }
    CustomDialogue::Callback after;
    if (options.then)
        after = [then = std::move(options.then)](const QVariant &) { then(); };
    CustomDialogue *dialog = CustomDialogue::open(context, frame, std::move(shape), after);
    // The first field takes the keys, as in any form, with what it holds selected: typing
    // replaces a prefilled value instead of running on after it.
    if (auto *form = qobject_cast<FormView *>(body)) {
        if (QWidget *input = form->firstInput()) {
            input->setFocus(Qt::TabFocusReason);
            if (auto *edit = qobject_cast<QLineEdit *>(input))
                edit->selectAll();
        }
    }
    return dialog;
}

CustomDialogue *DialogFrame::askNumber(const QString &title, const QString &caption,
                                       const QString &invalid, std::function<void(double)> then,
                                       QWidget *context)
{
    auto *entry = new NumberEntry(caption, invalid);
    auto *body = new FormView(entry->form);
    entry->setParent(body);
    // Read while the dialog is still there; handed on once it has gone.
    auto typed = std::make_shared<double>(0);
    const auto check = [entry, typed] {
        *typed = entry->number().value_or(0);
        return entry->form.validate();
    };
    CustomDialogue *dialog =
        show(title, body, atOnce(check),
             {.width = 348, .then = [then = std::move(then), typed] { then(*typed); }}, context);
    // A press into the figure selects it too: the prefilled 0 gives way to what is typed.
    if (auto *edit = qobject_cast<QLineEdit *>(body->firstInput()))
        edit->installEventFilter(new SelectOnPress(edit));
    return dialog;
}

CustomDialogue *DialogFrame::present(QWidget *view, DialogSurface surface, QWidget *context)
{
    QWidget *host = CustomDialogue::hostWindow(context);
    if (surface.sheetAtEveryWidth || (surface.sheetWhenSmall && isMobileScreen(host)))
        return CustomDialogue::showBottomSheet(host, view, std::move(surface.then),
                                               surface.dismissible);
    CustomDialogue::Frame frame;
    frame.dismissible = surface.dismissible;
    frame.radius = surface.radius;
    frame.background = std::move(surface.background);
    const QPointer<QWidget> measured(view);
    const bool ownBox = bool(surface.box);
    frame.box = surface.box ? std::move(surface.box) : [measured](QSize window) {
        const QSize wanted = measured ? measured->sizeHint() : QSize();
        return wanted.boundedTo(window);
    };
    if (surface.dockedRight) {
        frame.placement = CustomDialogue::Placement::rightEdge;
        // A docked view that names its own box (a wider side dialog) keeps it.
        if (!ownBox)
            frame.box = &DialogFrame::docked;
    }
    CustomDialogue *dialog =
        CustomDialogue::open(host, view, std::move(frame), std::move(surface.then));
    dialog->setObjectName(u"customDialogue"_s);
    return dialog;
}

std::function<QSize(QSize window)> DialogFrame::share(double width, double height)
{
    return [width, height](QSize window) {
        return QSize(int(window.width() * width), int(window.height() * height));
    };
}

QSize DialogFrame::docked(QSize window)
{
    return QSize(window.width() < 768 ? window.width() : window.width() / 3, window.height());
}

std::function<QSize(QSize window)> DialogFrame::fixed(QSize size)
{
    return [size](QSize window) { return size.boundedTo(window); };
}

BottomSheetMobile *DialogFrame::sheet(const QList<QWidget *> &rows, QWidget *context,
                                      bool dismissible, int topSpace)
{
    return BottomSheetMobile::customBottomSheetMobile(CustomDialogue::hostWindow(context), rows,
                                                      dismissible, topSpace);
}
