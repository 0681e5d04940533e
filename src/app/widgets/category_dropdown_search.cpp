#include "app/widgets/category_dropdown_search.h"

using namespace Qt::StringLiterals;

namespace {

PickerMember<CategoryModel> categoryMember()
{
    return {.look = {.hint = u"Select Category"_s, .textSize = 14, .trimFilter = true},
            .display = [](const CategoryModel &c) { return c.name.value_or(QString()); },
            .tile =
                [](const CategoryModel &c) {
                    const QString parent =
                        c.parentCategory ? c.parentCategory->name.value_or(QString()) : QString();
                    return PickerTile{c.name.value_or(QString()), c.uId.value_or(QString()),
                                      parent.isEmpty() ? QString() : u'-' + parent};
                },
            .matches =
                [](const CategoryModel &c, QStringView text) {
                    return pickerContains(c.name, text) || pickerContains(c.uId, text);
                },
            .search = {},
            .same = {}};
}

} // namespace

CategoryDropDownSearch::CategoryDropDownSearch(PickerOptions options, QWidget *parent)
    : SearchPicker(PickerKind::list, categoryMember(), std::move(options), parent)
{}
