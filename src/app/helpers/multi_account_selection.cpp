#include "app/helpers/multi_account_selection.h"

#include "app/helpers/picker_sources.h"
#include "app/theme/screen_size.h"
#include "app/widgets/custom_dialogue.h"
#include "app/widgets/dialog_frame.h"
#include "app/widgets/multi_select.h"

#include <QCheckBox>
#include <QFrame>
#include <QTimer>
#include <QVBoxLayout>

#include <memory>

using namespace Qt::StringLiterals;

namespace multi_selection {

namespace {

boost::json::value idValue(const std::optional<QString> &id)
{
    if (!id)
        return nullptr;
    return boost::json::string(id->toStdString());
}

// A row: the check box before the name, and under it a line where the kind wants one.
QWidget *makeRow(QCheckBox *box, bool divider)
{
    if (!divider)
        return box;
    auto *row = new QWidget;
    auto *column = new QVBoxLayout(row);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(4);
    column->addWidget(box);
    auto *line = new QFrame(row);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Plain);
    column->addWidget(line);
    return row;
}

DialogSurface surfaceFor(Kind kind, QWidget *panel)
{
    DialogSurface surface;
    surface.radius = 10;
    surface.dismissible = false;
    surface.box = [kind, panel](QSize window) {
        if (screenSizeClassForWidth(window.width()) == ScreenSizeClass::small)
            return QSize(qRound(window.width() * 0.9), qRound(window.height() * 0.7));
        if (kind == Kind::voucherSeries) {
            const int width = panel ? panel->sizeHint().width() + 40 : 300;
            return QSize(qMin(width, window.width()), qRound(window.height() * 0.5));
        }
        return QSize(qRound(window.width() * 0.6), qMax(0, window.height() - 200));
    };
    return surface;
}

} // namespace

bool isSelected(const QList<MultiSelectItem> &selection, const std::optional<QString> &id)
{
    const boost::json::value value = idValue(id);
    return std::any_of(selection.cbegin(), selection.cend(),
                       [&value](const MultiSelectItem &item) { return item.value == value; });
}

void toggle(QList<MultiSelectItem> &selection, const Element &element)
{
    const boost::json::value value = idValue(element.id);
    if (isSelected(selection, element.id))
        selection.removeIf([&value](const MultiSelectItem &item) { return item.value == value; });
    else
        selection.append({element.name, value});
}

QWidget *showSelection(RxList<MultiSelectItem> *selection, QList<Element> elements,
                       Callback callback, Kind kind, QWidget *context)
{
    // The draft starts as the caller's list and only Submit hands it back; the elements are a
    // copy, so a source list reloaded meanwhile changes no row.
    auto draft = std::make_shared<QList<MultiSelectItem>>(selection ? selection->get()
                                                                    : QList<MultiSelectItem>());
    QList<QWidget *> rows;
    auto boxes = std::make_shared<QList<QPair<QCheckBox *, std::optional<QString>>>>();
    auto redraw = [draft, boxes] {
        for (const auto &[box, id] : *boxes) {
            const QSignalBlocker quiet(box);
            box->setChecked(isSelected(*draft, id));
        }
    };
    for (const Element &element : elements) {
        // "&" would otherwise be read as a shortcut mark and vanish from "Chitra & Co".
        auto *box = new QCheckBox(QString(element.name).replace(u'&', u"&&"_s));
        box->setObjectName(u"multiSelectionRow"_s);
        boxes->append({box, element.id});
        QObject::connect(box, &QCheckBox::clicked, box, [draft, element, redraw] {
            toggle(*draft, element);
            redraw();
        });
        rows.append(makeRow(box, kind == Kind::voucherSeries));
    }
    redraw();

    QPointer<QObject> owner = selection;
    auto *panel = new MultiSelect(rows, [selection, owner, draft] {
        if (owner)
            selection->assign(*draft);
    });
    DialogSurface shape = surfaceFor(kind, panel);
    QWidget *window = CustomDialogue::hostWindow(context);
    if (kind == Kind::categories &&
        screenSizeClassForWidth(windowWidthOf(window)) != ScreenSizeClass::small)
        shape.dismissible = true;
    CustomDialogue *surface = DialogFrame::present(panel, std::move(shape), context);
    surface->setObjectName(u"multiSelectionDialogue"_s);
    // Unlike a surface's own callback, this one runs on every close, with or without a value.
    QObject::connect(surface, &QDialog::finished, surface, [surface, callback] {
        if (!callback)
            return;
        QTimer::singleShot(0, qApp, [callback, value = surface->closeValue()] { callback(value); });
    });
    return panel;
}

} // namespace multi_selection

void showMultiAccountFilter(RxList<MultiSelectItem> *selection, multi_selection::Callback callback,
                            const RxList<AccountModel> &accounts, QWidget *context)
{
    QList<multi_selection::Element> elements;
    for (const AccountModel &account : accounts.get())
        elements.append({account.name.value_or(QString()), account.id});
    multi_selection::showSelection(selection, std::move(elements), std::move(callback),
                                   multi_selection::Kind::accounts, context);
}

void showMultiCategoryFilter(RxList<MultiSelectItem> *selection, multi_selection::Callback callback,
                             QWidget *context)
{
    QList<multi_selection::Element> elements;
    if (auto *source = provided::find<CategoryListSource>()) {
        for (const CategoryModel &category : source->categoryList().get())
            elements.append({category.name.value_or(QString()), category.id});
    }
    multi_selection::showSelection(selection, std::move(elements), std::move(callback),
                                   multi_selection::Kind::categories, context);
}
