#include "app/modules/mpin/mpin_screens.h"

#include "app/core/container.h"
#include "app/modules/mpin/controllers/mpin_controller.h"
#include "app/modules/mpin/mpin_constants.h"
#include "app/modules/mpin/views/mpin_view.h"
#include "app/modules/mpin/views/mpin_view_wrapper.h"
#include "app/routes/app_pages.h"
#include "app/routes/page_stack.h"
#include "app/routes/route_names.h"
#include "app/session/session_state.h"
#include "app/widgets/responsive_widget.h"

#include <QApplication>
#include <QDialog>
#include <QTimer>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

// Q_INIT_RESOURCE must be used outside any namespace.
static void initMpinResources()
{
    Q_INIT_RESOURCE(mpin_assets);
}

void MpinLook::initAssets()
{
    static const bool done = [] {
        initMpinResources();
        return true;
    }();
    Q_UNUSED(done);
}

namespace {

// A prompt that is not closable ignores Esc as well as clicks beside it.
class MpinDialog : public QDialog
{
public:
    using QDialog::QDialog;
    bool closable = true;
    void reject() override
    {
        if (closable)
            QDialog::reject();
    }
};

QWidget *activeWindow()
{
    if (QWidget *window = QApplication::activeWindow())
        return window;
    const QWidgetList windows = QApplication::topLevelWidgets();
    for (QWidget *window : windows) {
        if (window->isVisible() && !qobject_cast<QDialog *>(window))
            return window;
    }
    return nullptr;
}

// The pad in a dialog that a click beside it does not close, as large as the window on small
// screens, else 450 × 675: the passcode guard (checking the stored MPIN) and the MPIN switch's
// creation of a new one. The answer is given once: the accepted digits from the pad's success,
// nothing when the dialog closes any other way.
void showMpinPad(const std::function<void(std::optional<QString>)> &answer, bool isClosable,
                 bool isCreateMode)
{
    // The last pad's controller stays registered for half a second after it closed; a pad
    // opened meanwhile must not take over its digits and mode.
    Container::remove<MpinController>();
    auto *controller = Container::put(new MpinController);
    controller->initData([answer](const QString &pin) { answer(pin); }, isClosable, isCreateMode,
                         {});
    QWidget *parent = activeWindow();
    auto *dialog = new MpinDialog(parent);
    dialog->closable = isClosable;
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setWindowTitle(u"MPIN"_s);
    auto *layout = new QVBoxLayout(dialog);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(new MpinView(dialog));
    if (parent && ResponsiveWidget::isSmallScreen(parent))
        dialog->resize(parent->size());
    else
        dialog->setFixedSize(450, 675);
    QPointer<QDialog> guard(dialog);
    controller->onCancel = [guard] {
        if (guard)
            guard->done(QDialog::Rejected);
    };
    // The pad closes its dialog just before it reports the right MPIN, so a close is taken for
    // a refusal only once that report had its turn (a second answer is ignored).
    QObject::connect(dialog, &QDialog::finished, qApp,
                     [answer] { QTimer::singleShot(0, qApp, [answer] { answer(std::nullopt); }); });
    dialog->open();
}

void showMpinPrompt(const std::function<void(bool)> &answer, bool isClosable)
{
    showMpinPad([answer](const std::optional<QString> &pin) { answer(pin.has_value()); },
                isClosable, false);
}

void showMpinCreation(const std::function<void(std::optional<QString>)> &answer)
{
    showMpinPad(answer, true, true);
}

} // namespace

void registerMpinScreens()
{
    MpinLook::initAssets();
    AppPages::provideScreen(routes::mpin, [] { return new MpinView; },
                            {ControllerKind::of<MpinController>()});
    PageStack::provide(MpinViewWrapper::pageName, [] { return new MpinViewWrapper; });
    // One pad per guarded action however often the screens are registered (tests do it again).
    if (auto *session = SessionState::instance()) {
        QObject::disconnect(session, &SessionState::mpinPromptRequested, nullptr, nullptr);
        QObject::connect(session, &SessionState::mpinPromptRequested, session, &showMpinPrompt);
        QObject::disconnect(session, &SessionState::mpinCreationRequested, nullptr, nullptr);
        QObject::connect(session, &SessionState::mpinCreationRequested, session, &showMpinCreation);
    }
}
