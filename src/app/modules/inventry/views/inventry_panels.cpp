#include "app/modules/inventry/views/inventry_panels.h"

#include "app/modules/inventry/controllers/inventry_controller.h"
#include "app/modules/inventry/inventry_constants.h"
#include "app/theme/theme_helper.h"
#include "app/utils/start_task.h"
#include "app/widgets/alert_helper.h"
#include "app/widgets/buttons/icon_button_v2.h"
#include "app/widgets/custom_dialogue.h"
#include "app/widgets/custom_text.h"
#include "app/widgets/dialog_frame.h"
#include "app/widgets/form_view.h"
#include "app/widgets/forms/side_dialogue_wrapper.h"
#include "app/widgets/layout_builder.h"
#include "app/widgets/multi_select.h"
#include "app/widgets/panel_parts.h"

#include <QCheckBox>
#include <QPointer>

using namespace Qt::StringLiterals;

namespace inventry {

namespace {

QString chosenId(const MultiSelectItem &item)
{
    return item.value.is_string() ? QString::fromUtf8(item.value.get_string().c_str()) : QString();
}

// The chosen category as a chip; nothing while none is chosen.
QWidget *categoryChip(InventryController &c)
{
    CustomText::Style style = CustomText::style(13, 500, Qt::AlignLeft, 1);
    style.color = ThemeHelper::roles().primary;
    auto *name = new CustomText(QString(), style);
    name->setObjectName(u"chosenCategory"_s);
    QWidget *chip = ui::tintedBox(ui::row({name}, 0));
    chip->layout()->setContentsMargins(10, 4, 10, 4);
    const QPointer<InventryController> guarded(&c);
    const auto show = [chip, name, guarded] {
        const QString key = guarded ? guarded->selectedBulkCategory().key : QString();
        name->setText(key);
        chip->setVisible(!key.isEmpty());
    };
    rx::observe(chip, {&c.selectedBulkCategory}, show);
    show();
    return ui::widget(ui::row({chip, ui::stretch()}, 0));
}

} // namespace

CustomDialogue *showBatchUpdatePanel(InventryController &c, QWidget *context)
{
    const QPointer<InventryController> guarded(&c);
    IconButtonV2::Options chooser;
    chooser.title = categoriesTitle.toString();
    chooser.icon = u":/assets/icons/products.svg"_s;
    chooser.onTap = [guarded] {
        if (guarded)
            guarded->handleCategorySelection();
    };
    auto *categoriesButton = new IconButtonV2(chooser);
    categoriesButton->setObjectName(u"batchCategories"_s);
    auto *brand = new FormView(c.brandForm);
    brand->setMaxColumns(1);
    QWidget *body =
        ui::widget(ui::column({ui::formRow(categoriesTitle.toString(),
                                           ui::widget(ui::row({categoriesButton, ui::stretch()}))),
                               categoryChip(c), ui::divider(), brand, ui::divider(), ui::stretch()},
                              ui::space::normal));

    auto panel = std::make_shared<QPointer<QWidget>>();
    const auto close = [panel] {
        if (*panel)
            CustomDialogue::closeWith(*panel, true);
    };
    auto *wrapper = new SideDialogueWrapper(
        {.title = batchUpdate.toString(),
         .saveTitle = u"Update"_s,
         // While an update runs the busy Update refuses another press with its warning.
         .onSave =
             [guarded, panel, close] {
                 if (guarded && *panel)
                     startTask(guarded->updateButtonHandlerForBulkUpdate(), panel->data(), close);
             },
         .onCancel =
             [guarded, close] {
                 if (guarded)
                     guarded->cancelBatchUpdate();
                 close();
             }},
        body);
    wrapper->setObjectName(u"batchUpdatePanel"_s);
    *panel = wrapper;
    const auto busy = [wrapper, guarded] {
        if (guarded)
            wrapper->setLoading(guarded->isLoading());
    };
    rx::observe(wrapper, {&c.isLoading}, busy);
    busy();
    return openFilterSideDialogue(wrapper, true, context);
}

CustomDialogue *showCategoryChooser(InventryController &c, QWidget *context)
{
    // The boxes tick a draft, one category at a time; only Submit hands it over.
    auto draft = std::make_shared<Rx<MultiSelectItem>>();
    draft->set(c.selectedBulkCategory());
    QList<QWidget *> rows;
    for (const CategoryModel &category : c.categories.get()) {
        if (!category.id)
            continue;
        const QString name = category.name.value_or(QString());
        const QString id = *category.id;
        auto *box = new QCheckBox(name);
        box->setObjectName(u"categoryChoice"_s);
        const auto show = [box, draft, id] {
            const QSignalBlocker blocker(box);
            box->setChecked(chosenId(draft->get()) == id);
        };
        QObject::connect(box, &QCheckBox::clicked, box, [draft, name, id](bool checked) {
            draft->set(checked ? MultiSelectItem{name, boost::json::string(id.toStdString())}
                               : MultiSelectItem{});
        });
        QObject::connect(draft.get(), &RxBase::changed, box, show);
        show();
        rows.append(box);
    }
    const QPointer<InventryController> guarded(&c);
    auto *chooser = new MultiSelect(rows, [guarded, draft] {
        if (guarded)
            guarded->selectedBulkCategory = draft->get();
    });
    chooser->setObjectName(u"categoryChooser"_s);

    const bool small = isMobileScreen(context);
    const auto box = [small](QSize window) {
        if (small)
            return QSize(int(window.width() * 0.9), int(window.height() * 0.7));
        return QSize(int(window.width() * 0.6), std::max(200, window.height() - 200));
    };
    return DialogFrame::present(chooser, {.box = box, .dismissible = !small}, context);
}

} // namespace inventry
