#include "app/modules/search/views/search_view.h"

#include "app/modules/search/controllers/search_app_controller.h"
#include "app/theme/theme_data.h"
#include "app/theme/theme_helper.h"
#include "app/widgets/busy_overlay.h"
#include "app/widgets/custom_drop_down_list.h"
#include "app/widgets/custom_text.h"
#include "app/widgets/layout_builder.h"
#include "app/widgets/panel_parts.h"
#include "app/widgets/screen_layouts.h"
#include "app/widgets/svg_picture.h"

#include <QGridLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

using namespace Qt::StringLiterals;

namespace {

QWidget *categoryCard(const SearchCategoryModel &category, bool small)
{
    auto *card = new QFrame;
    card->setObjectName(u"category:"_s + category.title);
    setThemeRole(card, u"card"_s);
    const int box = small ? 36 : 46;
    auto *square = ui::roundedFill(
        [tint = category.color] {
            QColor c = tint();
            c.setAlphaF(0.1f);
            return c;
        },
        8);
    square->setFixedSize(box, box);
    auto *icon =
        new SvgPicture(u":/assets/icons/"_s + category.icon + u".svg"_s, QSize(box / 2, box / 2));
    icon->setTint(category.color);
    ui::setLayout(square, ui::row({icon}), QMargins(box / 4, box / 4, box / 4, box / 4));
    auto *title = new CustomText(category.title, CustomText::style(small ? 14 : 16, 500));
    auto *hint = new CustomText(category.hint, CustomText::style(small ? 11 : 12, 400));
    CustomText::Style hintStyle = CustomText::style(small ? 11 : 12, 400, Qt::AlignLeft, 2);
    hintStyle.color = ThemeHelper::roles().muted;
    hint->setStyle(hintStyle);
    ui::setLayout(card, ui::row({square, ui::column({title, hint}, 2)}), QMargins(14, 12, 14, 12));
    return card;
}

} // namespace

namespace {

// The page of one width class; what is typed and chosen lives in the controller, so a resize
// across 768 builds the other one with the same input.
QWidget *searchPage(SearchAppController *c, bool small, QWidget *parent)
{
    QList<DropDownItem> items;
    for (const SearchCategoryModel &category : SearchAppController::categories())
        items.append({category.title, category.title});
    auto *field = new QLineEdit;
    field->setObjectName(u"searchField"_s);
    auto *category = new CustomDropDownList(u"Select Category"_s, items,
                                            [c, field](const QString &value, QWidget *) {
                                                c->typeController = value;
                                                field->setFocus();
                                            });
    category->setObjectName(u"searchCategory"_s);
    category->setValue(c->typeController());
    category->setMinimumWidth(small ? 0 : 220);

    setThemeRole(field, u"formField"_s);
    field->setPlaceholderText(u"Search..."_s);
    field->setText(c->searchController());
    field->setMinimumHeight(40);
    field->addAction(QIcon(u":/assets/icons/search.svg"_s), QLineEdit::LeadingPosition);
    QObject::connect(field, &QLineEdit::textEdited, c,
                     [c](const QString &text) { c->searchController = text; });
    auto *go = new QPushButton;
    go->setObjectName(u"searchGo"_s);
    setThemeRole(go, u"primary"_s, u"icon"_s);
    go->setIcon(QIcon(u":/assets/icons/arrow_forward.svg"_s));
    go->setFixedSize(40, 40);
    QObject::connect(go, &QPushButton::clicked, c, [c] { c->searchHandler(); });
    QObject::connect(field, &QLineEdit::returnPressed, c, [c] { c->searchHandler(); });

    auto *logo = new SvgPicture(u":/assets/logos/logo_icon.svg"_s, QSize(72, 72));
    auto *cards = new QGridLayout;
    cards->setSpacing(ui::space::large);
    const int perRow = small ? 2 : 3;
    const QList<SearchCategoryModel> &all = SearchAppController::categories();
    for (int i = 0; i < 6; ++i)
        cards->addWidget(categoryCard(all.at(i), small), i / perRow, i % perRow);

    QLayout *entry = nullptr;
    if (small)
        entry = ui::column({category, ui::row({ui::Item(field).grow(1), go})});
    else
        entry = ui::row({category, ui::Item(field).grow(1), go});
    const int side = small ? 16 : 120;
    auto *page = ui::widget(
        ui::column({ui::stretch(), ui::aligned(logo, Qt::AlignHCenter), ui::gap(ui::space::large),
                    entry, ui::gap(ui::space::large), cards, ui::stretch()}),
        QMargins(side, 20, side, 20), parent);
    // The small layout searches without covering the page.
    if (!small)
        BusyOverlay::follow(page, c->isLoading);
    QTimer::singleShot(0, field, [field] { field->setFocus(); });
    return page;
}

} // namespace

SearchView::SearchView(QWidget *parent)
    : ScreenBase(QString(), parent)
{
    setObjectName(u"searchView"_s);
    auto *c = controller<SearchAppController>();
    setBody(screenLayouts([c](QWidget *parent) { return searchPage(c, false, parent); },
                          [c](QWidget *parent) { return searchPage(c, true, parent); }));
}

QLineEdit *SearchView::searchField() const
{
    return findChild<QLineEdit *>(u"searchField"_s);
}

CustomDropDownList *SearchView::categoryList() const
{
    return findChild<CustomDropDownList *>(u"searchCategory"_s);
}
