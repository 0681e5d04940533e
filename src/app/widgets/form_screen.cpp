#include "app/widgets/form_screen.h"

#include "app/theme/theme_helper.h"
#include "app/widgets/action_buttons_small_screen.h"
#include "app/widgets/arrow_focus.h"
#include "app/widgets/buttons/cancel_button.h"
#include "app/widgets/container_wrapper.h"
#include "app/widgets/form_view.h"

#include <QHBoxLayout>
#include <QScrollArea>
#include <QTimer>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

FormScreen::FormScreen(const QString &title, QWidget *parent)
    : ScreenBase(title, parent)
{
    auto *page = new QWidget;
    auto *column = new QVBoxLayout(page);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    m_scroll = new QScrollArea(page);
    m_scroll->setObjectName(u"formScroll"_s);
    m_scroll->setWidgetResizable(true);
    m_scroll->setFrameShape(QFrame::NoFrame);
    m_content = new QWidget;
    auto *content = new QVBoxLayout(m_content);
    // The page's padding is the form screen's, so that the form and its bar line up.
    content->setContentsMargins(ThemeHelper::getAppPadding(this));
    content->setSpacing(20);
    m_form = new QWidget(m_content);
    content->addWidget(m_form);

    m_largeBar = new QWidget(m_content);
    auto *row = new QHBoxLayout(m_largeBar);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(10);
    row->addStretch(1);
    CancelButton::Options cancelOptions;
    cancelOptions.icon = u":/assets/icons/close.svg"_s;
    cancelOptions.onTap = [this] { cancel(); };
    m_largeCancel = new CancelButton(std::move(cancelOptions), m_largeBar);
    m_largeCancel->setObjectName(u"cancelButton"_s);
    SaveButton::Options saveOptions;
    saveOptions.icon = u":/assets/icons/done.svg"_s;
    m_largeSave = new SaveButton(std::move(saveOptions), m_largeBar);
    m_largeSave->setObjectName(u"saveButton"_s);
    row->addWidget(m_largeCancel);
    row->addWidget(m_largeSave);
    content->addWidget(m_largeBar);
    content->addStretch(1);
    m_scroll->setWidget(m_content);
    column->addWidget(m_scroll, 1);

    m_smallBar = new ActionButtonsSmallScreen([this] { cancel(); }, {}, page);
    column->addWidget(m_smallBar);
    setBody(page);

    // Nothing to run until the screen names its handler; the buttons are bound now so that
    // onSave only swaps what they call.
    m_save = ActionBinding::forHandler(this, nullptr, {});
    m_save->addButton(m_largeSave);
    m_save->addButton(m_smallBar->saveButton());
    connect(this, &ScreenBase::smallChanged, this, &FormScreen::arrange);
    arrange(isSmall());
}

void FormScreen::setForm(QWidget *form)
{
    auto *column = static_cast<QVBoxLayout *>(m_content->layout());
    // The layout hands back the placeholder's item: ours to delete.
    delete column->replaceWidget(m_form, form);
    m_form->deleteLater();
    m_form = form;
    // Enter in the last field saves, as the button would.
    if (auto *view = qobject_cast<FormView *>(form))
        view->setSubmitAction(m_save);
}

void FormScreen::ensureShown(QWidget *widget)
{
    QTimer::singleShot(0, this, [this, target = QPointer<QWidget>(widget)] {
        if (target && m_content->isAncestorOf(target))
            m_scroll->ensureWidgetVisible(target);
    });
}

void FormScreen::addBelowForm(QWidget *panel)
{
    auto *column = static_cast<QVBoxLayout *>(m_content->layout());
    column->insertWidget(column->indexOf(m_largeBar), panel);
}

void FormScreen::onSave(QObject *controller, ActionBinding::Handler handler)
{
    auto *binding = ActionBinding::forHandler(this, controller, std::move(handler));
    binding->addButton(m_largeSave);
    binding->addButton(m_smallBar->saveButton());
    m_save->deleteLater();
    m_save = binding;
    if (auto *view = m_formView ? m_formView.data() : qobject_cast<FormView *>(m_form))
        view->setSubmitAction(binding);
}

FormView *FormScreen::buildForm(const FormGroup &form, const FormSetup &setup)
{
    setTitle(setup.title);
    auto *view = new FormView(form);
    view->setMaxColumns(setup.columns);
    view->setSmallScreenLook(true);
    ArrowFocus::install(view);
    m_formView = view;
    if (setup.panelTitle.isEmpty()) {
        setForm(view);
    } else {
        ContainerWrapper::Options panel;
        panel.title = setup.panelTitle;
        panel.subTitle = setup.panelNote;
        panel.badgeColor = ThemeHelper::roles().success;
        panel.showBorder = true;
        setForm(new ContainerWrapper(view, panel));
    }
    view->setSubmitAction(m_save);
    setDefaultFocus(setup.focus ? view->inputOf(setup.focus) : view->firstInput());
    return view;
}

SaveButton *FormScreen::saveButton() const
{
    return isSmall() ? m_smallBar->saveButton() : m_largeSave;
}

CancelButton *FormScreen::cancelButton() const
{
    return isSmall() ? m_smallBar->cancelButton() : m_largeCancel;
}

void FormScreen::cancel()
{
    if (m_onCancel)
        m_onCancel();
    else
        goBack();
}

void FormScreen::arrange(bool small)
{
    m_content->layout()->setContentsMargins(ThemeHelper::getAppPadding(this));
    m_largeBar->setVisible(!small);
    m_smallBar->setVisible(small);
}
