#include "app/modules/inventry/views/list_states.h"

#include "app/core/rx.h"
#include "app/data/api/failure_toast.h"
#include "app/widgets/screen_base.h"

#include <QPointer>

void followListStates(ScreenBase *screen, api::ListBase *list, std::function<bool()> isEmpty,
                      std::function<void()> reload)
{
    const QPointer<api::ListBase> guarded(list);
    const auto show = [screen, guarded, isEmpty] {
        if (!guarded)
            return;
        if (guarded->isLoading() && (!guarded->hasLoaded() || isEmpty()))
            screen->showLoading();
        else if (guarded->error() && isEmpty())
            screen->showError(api::failureText(*guarded->error()));
        else if (guarded->hasLoaded() && isEmpty())
            screen->showEmpty();
        else
            screen->showContent();
    };
    rx::observe(screen, {list, &list->isLoading}, show);
    QObject::connect(screen, &ScreenBase::refreshRequested, screen, std::move(reload));
    show();
}
