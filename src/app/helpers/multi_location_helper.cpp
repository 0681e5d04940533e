#include "app/helpers/multi_location_helper.h"

#include "app/core/container.h"
#include "app/data/json/codec.h"
#include "app/data/theme/screen_size.h"
#include "app/session/session_state.h"

#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QFrame>
#include <QHBoxLayout>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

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

QWidget *dialogParent()
{
    if (QWidget *active = QApplication::activeWindow())
        return active;
    const QWidgetList windows = QApplication::topLevelWidgets();
    for (QWidget *window : windows) {
        if (window->isVisible() && !qobject_cast<QDialog *>(window))
            return window;
    }
    return nullptr;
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

    auto *dialog = new QDialog(dialogParent());
    dialog->setModal(true);
    dialog->setObjectName(u"multiLocationFilter"_s);
    dialog->setStyleSheet(u"#multiLocationFilter { border-radius: 10px; }"_s);
    auto *layout = new QVBoxLayout(dialog);
    layout->setContentsMargins(0, 0, 0, 0);

    auto *scroll = new QScrollArea(dialog);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    auto *rows = new QWidget(scroll);
    auto *column = new QVBoxLayout(rows);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    // The filter may go before the dialog does; then the rows stop following it.
    QPointer<RxBase> alive(&filter);
    RxList<MultiSelectItem> *list = &filter;
    QList<QPair<QCheckBox *, boost::json::value>> boxes;
    for (const LocationModel &location : std::as_const(*locations)) {
        const QString name = location.name.value_or(QString());
        const boost::json::value id = idValue(location);
        auto *box = new QCheckBox(name, rows);
        box->setChecked(holds(filter(), id));
        QObject::connect(box, &QCheckBox::clicked, dialog, [alive, list, name, id] {
            if (!alive)
                return;
            list->update([&](QList<MultiSelectItem> &items) {
                if (holds(items, id))
                    items.removeIf([&](const MultiSelectItem &item) { return item.value == id; });
                else
                    items.append(MultiSelectItem{name, id});
            });
        });
        auto *divider = new QFrame(rows);
        divider->setFrameShape(QFrame::HLine);
        column->addWidget(box);
        column->addWidget(divider);
        boxes.append({box, id});
    }
    column->addStretch();
    scroll->setWidget(rows);
    layout->addWidget(scroll);

    // The ticks follow the filter, whoever changes it.
    QObject::connect(&filter, &RxBase::changed, dialog, [alive, list, boxes] {
        if (!alive)
            return;
        for (const auto &[box, id] : boxes) {
            const QSignalBlocker blocker(box);
            box->setChecked(holds(list->get(), id));
        }
    });

    auto *buttons = new QHBoxLayout;
    auto *cancel = new QPushButton(u"Cancel"_s, dialog);
    auto *submit = new QPushButton(u"Submit"_s, dialog);
    buttons->addWidget(cancel);
    buttons->addWidget(submit);
    layout->addLayout(buttons);
    QObject::connect(cancel, &QPushButton::clicked, dialog, &QDialog::reject);
    QObject::connect(submit, &QPushButton::clicked, dialog, &QDialog::reject);

    const QSizeF window = windowSizeOf(dialog->parentWidget());
    if (!std::isnan(window.width()) && !std::isnan(window.height())) {
        if (screenSizeClassForWidth(window.width()) == ScreenSizeClass::small)
            dialog->resize(int(window.width() * 0.9), int(window.height() * 0.7));
        else
            dialog->resize(dialog->sizeHint().width(), int(window.height() * 0.5));
    }

    QObject::connect(dialog, &QDialog::finished, dialog, [dialog, onClosed = std::move(onClosed)] {
        if (onClosed)
            onClosed();
        dialog->deleteLater();
    });
    dialog->open();
    return dialog;
}
