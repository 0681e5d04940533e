#include "app/helpers/multi_location_helper.h"

#include "app/core/container.h"
#include "app/data/json/codec.h"
#include "app/session/session_state.h"
#include "app/theme/screen_size.h"
#include "app/widgets/custom_dialogue.h"
#include "app/widgets/dialog_frame.h"
#include "app/widgets/multi_select.h"

#include <QCheckBox>
#include <QDialog>
#include <QPointer>

#include <algorithm>
#include <cmath>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

boost::json::value idValue(const LocationModel &location)
{
    return location.id ? boost::json::value(codec::toJsonString(*location.id))
                       : boost::json::value(nullptr);
}

bool holds(const QList<MultiSelectItem> &items, const boost::json::value &id)
{
    return std::any_of(items.cbegin(), items.cend(),
                       [&](const MultiSelectItem &item) { return item.value == id; });
}

} // namespace

QDialog *showMultiLocationFilter(RxList<MultiSelectItem> &filter, std::function<void()> onClosed,
                                 std::optional<QList<LocationModel>> locations)
{
    if (!locations) {
        const auto *session = SessionState::instance();
        locations = session ? session->business().locations.value_or(QList<LocationModel>{})
                            : QList<LocationModel>{};
    }

    // The rows tick a draft of the filter; only "Submit" hands it over, so "Cancel" leaves the
    // filter as it was. The filter may go before the dialog does; then nothing is handed over.
    auto draft = std::make_shared<RxList<MultiSelectItem>>();
    draft->assign(filter());
    QPointer<RxBase> alive(&filter);
    RxList<MultiSelectItem> *target = &filter;
    QList<QWidget *> rows;
    for (const LocationModel &location : std::as_const(*locations)) {
        const QString name = location.name.value_or(QString());
        const boost::json::value id = idValue(location);
        auto *box = new QCheckBox(name);
        box->setChecked(holds(draft->get(), id));
        QObject::connect(box, &QCheckBox::clicked, box, [draft, name, id] {
            draft->update([&](QList<MultiSelectItem> &items) {
                // Every item of the location goes, duplicates included.
                if (holds(items, id))
                    items.removeIf([&](const MultiSelectItem &item) { return item.value == id; });
                else
                    items.append(MultiSelectItem{name, id});
            });
        });
        QObject::connect(draft.get(), &RxBase::changed, box, [box, draft, id] {
            const QSignalBlocker blocker(box);
            box->setChecked(holds(draft->get(), id));
        });
        rows.append(box);
    }
    auto *panel = new MultiSelect(rows, [alive, target, draft] {
        if (alive)
            target->assign(draft->get());
    });

    QWidget *window = CustomDialogue::hostWindow(nullptr);
    const QSizeF windowSize = windowSizeOf(window);
    QSize box(qMax(400, panel->sizeHint().width()), 400);
    if (!std::isnan(windowSize.width()) && !std::isnan(windowSize.height())) {
        if (screenSizeClassForWidth(windowSize.width()) == ScreenSizeClass::small)
            box = QSize(int(windowSize.width() * 0.9), int(windowSize.height() * 0.7));
        else
            box.setHeight(int(windowSize.height() * 0.5));
    }
    CustomDialogue *dialog =
        DialogFrame::present(panel, {.box = [box](QSize) { return box; }}, window);
    dialog->setObjectName(u"multiLocationFilter"_s);
    QObject::connect(dialog, &QDialog::finished, dialog, [onClosed = std::move(onClosed)] {
        if (onClosed)
            onClosed();
    });
    return dialog;
}
