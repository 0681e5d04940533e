#include "app/modules/product_detail/controllers/edit_variation_price_controller.h"
#include "app/modules/product_detail/views/product_detail_view.h"

#include "app/theme/theme_helper.h"
#include "app/utils/formatting.h"
#include "app/widgets/buttons/rounded_icon_button.h"
#include "app/widgets/custom_dialogue.h"
#include "app/widgets/custom_text.h"
#include "app/widgets/dialog_frame.h"
#include "app/widgets/form_view.h"
#include "app/widgets/layout_builder.h"
#include "app/widgets/line_data_widget.h"
#include "app/widgets/panel_parts.h"

#include <QApplication>
#include <QPointer>
#include <QScrollArea>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// The batch's prices per price group, one line each with its delete button; made again
// whenever the list changes.
void fillGroupLines(QVBoxLayout *box, EditVariationPriceController *c)
{
    while (QLayoutItem *item = box->takeAt(0)) {
        if (QWidget *w = item->widget())
            w->deleteLater();
        delete item;
    }
    const auto &lines = c->priceGroupLines();
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const auto &line = lines[i];
        auto *remove = RoundedIconButton::lineAction(
            u":/assets/icons/delete.svg"_s, ThemeHelper::roles().warning, u"Remove price group"_s,
            [c, i] { c->removePriceGroupLine(i); });
        CustomText::Style grey = CustomText::style(12, 400);
        grey.color = ThemeHelper::roles().muted;
        auto *entry = ui::widget(ui::row(
            {ui::Item(
                 ui::column(
                     {new CustomText(EditVariationPriceController::getPriceGroupNameFromId(
                                         line.group.value_or(QString())),
                                     CustomText::style(14, 500)),
                      new CustomText(u"Price: "_s + formatting::twoDecimals(line.price.value_or(0)),
                                     grey)},
                     ui::space::tight))
                 .grow(1),
             remove}));
        entry->setObjectName(u"priceGroupLine"_s);
        box->addWidget(entry);
    }
}

} // namespace

void showEditVariationDialog(const ProductVariationModel &line, std::function<void()> closed,
                             QWidget *context)
{
    // Each opening starts afresh: the dialog owns its controller and drops it as it goes.
    auto *c = new EditVariationPriceController;
    c->setData(line);

    auto *prices = new FormView(c->form);
    prices->setMaxColumns(2);
    auto *groups = new FormView(c->groupForm);
    groups->setMaxColumns(2);
    auto *add =
        RoundedIconButton::lineAction(u":/assets/icons/plus.svg"_s, ThemeHelper::roles().primary,
                                      u"Add Price Group"_s, [c] { c->addButtonHandler(); });
    add->setObjectName(u"addPriceGroup"_s);
    CustomText::Style tag = CustomText::style(12, 400);
    tag.color = ThemeHelper::roles().success;
    auto *lines = ui::column({}, ui::space::tight);
    auto *body = ui::widget(ui::column(
        {prices, ui::divider(), new CustomText(u"Price Group Wise"_s, CustomText::style(15, 500)),
         new CustomText(u"Add Price Group Wise Sale Price For Customers"_s, tag),
         ui::row({ui::Item(groups).grow(1), ui::aligned(add, Qt::AlignBottom)}), ui::divider(),
         ui::Item(lines)}));
    c->setParent(body);
    fillGroupLines(lines, c);
    QObject::connect(&c->priceGroupLines, &RxBase::changed, body,
                     [lines, c] { fillGroupLines(lines, c); });

    const QPointer<EditVariationPriceController> guard(c);
    CustomDialogue *dialog = DialogFrame::show(
        c->title(), ui::scrolling(body),
        [guard]() -> QCoro::Task<bool> {
            if (!guard)
                co_return false;
            co_return co_await guard->saveHandler();
        },
        {.width = 520}, context);
    // Saved, cancelled or closed beside it: the caller loads again whatever happened.
    if (dialog && closed)
        QObject::connect(dialog, &QObject::destroyed, qApp, std::move(closed));
}
