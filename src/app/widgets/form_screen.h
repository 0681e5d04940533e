#pragma once

#include "app/widgets/screen_base.h"

class ActionButtonsSmallScreen;
class CancelButton;
class QScrollArea;
class SaveButton;

// A page holding one form: the form (a FormView or any body) scrolls, and the Save and Cancel
// bar follows the layout: on a large window a row under the form, "Cancel" with the close icon
// and "Save" with the done icon; on a small one a bar along the foot of the page, 56 high,
// split between "Cancel" and "Save". Save runs the controller's handler once however often it
// is tapped while it runs; Cancel goes back and sends nothing.
//
//     auto *page = new FormScreen(u"Edit Day Register"_s);
//     auto *c = page->controller<DayRegisterController>();
//     page->setForm(new FormView(c->form));
//     page->onSave(c, &DayRegisterController::saveHandler);
class FormScreen : public ScreenBase
{
    Q_OBJECT
public:
    explicit FormScreen(const QString &title = {}, QWidget *parent = nullptr);

    void setForm(QWidget *form);
    QWidget *form() const { return m_form; }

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
    std::function<void()> m_onCancel;
};
