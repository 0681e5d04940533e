#pragma once

#include "app/widgets/form_view.h"
#include "app/widgets/screen_base.h"

class ActionButtonsSmallScreen;
class CancelButton;
class QScrollArea;
class SaveButton;

// What a form page says about its form beside the fields.
struct FormSetup
{
    QString title = {};
    // Fields side by side on a wide window (they stack on a small one).
    int columns = 2;
    // The field that has the keys when the page opens; null: the first that takes them.
    const FieldBase *focus = nullptr;
    // The form in a bordered panel under this title and note ("Table Information").
    QString panelTitle = {};
    QString panelNote = {};
};

// A page holding one form: the form (a FormView or any body) scrolls, and the Save and Cancel
// bar follows the layout: on a large window a row under the form, "Cancel" with the close icon
// and "Save" with the done icon; on a small one a bar along the foot of the page, 56 high,
// split between "Cancel" and "Save". Save runs the controller's handler once however often it
// is tapped while it runs (Enter in the last field too); Cancel goes back and sends nothing.
// Enter and Arrow Down move to the next field, Arrow Up to the one before.
//
//     AddTableView::AddTableView(QWidget *parent) : FormScreen({}, parent)
//     {
//         auto *c = controller<AddTableController>();
//         build(c, c->form, &AddTableController::saveHandler,
//               {.title = c->title(), .panelTitle = u"Table Information"_s});
//     }
class FormScreen : public ScreenBase
{
    Q_OBJECT
public:
    explicit FormScreen(const QString &title = {}, QWidget *parent = nullptr);

    // The one call of a form page: the controller's form laid out as `setup` says, in pairs on
    // a wide window with the small look on a small one, Save running `save`, the page covered
    // while the controller's `isLoading` is set, and the keys on the first field.
    template<typename C>
    FormView *build(C *controller, const FormGroup &form, ActionBinding::Member<C> save,
                    const FormSetup &setup = {})
    {
        FormView *view = buildForm(form, setup);
        onSave(controller, save);
        if constexpr (requires { controller->isLoading; })
            bindBusy(controller->isLoading);
        return view;
    }
    FormView *formView() const { return m_formView; }

    // A form page that is nothing but its controller's form, so it needs no class of its own:
    // `form` and `save` are members of C, the title is C's title() when it has one.
    //
    //     AppPages::provideScreen(routes::addDayRegister, [] {
    //         return FormScreen::of(&AddDayRegisterController::form,
    //                               &AddDayRegisterController::saveHandler);
    //     });
    template<typename C, typename F>
    static FormScreen *of(F C::*form, ActionBinding::Member<C> save, FormSetup setup = {})
    {
        auto *page = new FormScreen;
        if (C *c = page->controller<C>()) {
            if constexpr (requires { c->title(); })
                setup.title = c->title();
            page->build(c, c->*form, save, setup);
        }
        return page;
    }

    void setForm(QWidget *form);
    QWidget *form() const { return m_form; }
    // A further panel under the form and above the buttons (a form of two titled panels); the
    // panels follow in the order added.
    void addBelowForm(QWidget *panel);

    void onSave(QObject *controller, ActionBinding::Handler handler);
    template<typename C>
    void onSave(C *controller, ActionBinding::Member<C> handler)
    {
        onSave(controller, [controller, handler] { return (controller->*handler)(); });
    }
    // Cancel goes back unless given another step.
    void setCancelHandler(std::function<void()> handler) { m_onCancel = std::move(handler); }

    // The buttons of the layout in force.
    SaveButton *saveButton() const;
    CancelButton *cancelButton() const;
    ActionBinding *saveAction() const { return m_save; }

private:
    FormView *buildForm(const FormGroup &form, const FormSetup &setup);
    void cancel();
    void arrange(bool small);

    QScrollArea *m_scroll = nullptr;
    QWidget *m_content = nullptr;
    QWidget *m_form = nullptr;
    QWidget *m_largeBar = nullptr;
    SaveButton *m_largeSave = nullptr;
    CancelButton *m_largeCancel = nullptr;
    ActionButtonsSmallScreen *m_smallBar = nullptr;
    ActionBinding *m_save = nullptr;
    QPointer<FormView> m_formView;
    std::function<void()> m_onCancel;
};
