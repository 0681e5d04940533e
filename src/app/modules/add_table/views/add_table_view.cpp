#include "app/modules/add_table/views/add_table_view.h"

#include "app/modules/add_table/controllers/add_table_controller.h"
#include "app/theme/theme_helper.h"
#include "app/widgets/container_wrapper.h"
#include "app/widgets/form_view.h"

#include <QComboBox>
#include <QKeyEvent>

using namespace Qt::StringLiterals;

AddTableView::AddTableView(QWidget *parent)
    : FormScreen({}, parent)
{
    auto *c = controller<AddTableController>();
    setTitle(c->title());
    m_form = new FormView(c->form);
    m_form->setMaxColumns(2);
    m_form->setSmallScreenLook(true);
    ContainerWrapper::Options panel;
    panel.title = u"Table Information"_s;
    panel.subTitle = u"Please Fill Table Information, Required *"_s;
    panel.badgeColor = ThemeHelper::roles().success;
    panel.showBorder = true;
    m_panel = new ContainerWrapper(m_form, panel);
    setForm(m_panel);
    onSave(c, &AddTableController::saveHandler);
    m_form->setSubmitAction(saveAction());
    bindBusy(c->isLoading);
    for (QWidget *editor : m_form->editors()) {
        editor->installEventFilter(this);
        for (QWidget *inner : editor->findChildren<QWidget *>())
            inner->installEventFilter(this);
    }
    setDefaultFocus(m_form->inputOf(&c->name));
}

// Up and Down step through the fields; an open drop-down list keeps its own arrows.
bool AddTableView::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if ((key == Qt::Key_Up || key == Qt::Key_Down) && !qobject_cast<QComboBox *>(watched)) {
            QList<QWidget *> inputs;
            auto *c = controller<AddTableController>();
            for (const FieldBase *field :
                 std::initializer_list<const FieldBase *>{&c->name, &c->parentGroup, &c->chairs})
                inputs.append(m_form->inputOf(field));
            QWidget *focused = qobject_cast<QWidget *>(watched);
            qsizetype at = -1;
            for (qsizetype i = 0; i < inputs.size(); ++i) {
                if (inputs[i] && (inputs[i] == focused || inputs[i]->isAncestorOf(focused)))
                    at = i;
            }
            if (at >= 0) {
                const qsizetype next = key == Qt::Key_Down ? at + 1 : at - 1;
                if (next >= 0 && next < inputs.size() && inputs[next])
                    inputs[next]->setFocus(Qt::TabFocusReason);
                return true;
            }
        }
    }
    return FormScreen::eventFilter(watched, event);
}
