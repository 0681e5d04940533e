#include "app/widgets/user_dropdown_search.h"

#include "app/theme/theme_data.h"
#include "app/theme/theme_helper.h"
#include "app/utils/formatting.h"
#include "app/widgets/input_decoration.h"
#include "app/widgets/user_multi_select_dropdown_search.h"

#include <QLineEdit>

using namespace Qt::StringLiterals;

PickerTile UserDropDownSearch::userTile(const UserModel &user)
{
    return {user.name.value_or(QString()), user.phone ? QString::number(*user.phone) : QString(),
            formatting::amount(double(user.balance.value_or(0)))};
}

static PickerMember<UserModel> userMember(bool mobile)
{
    return {.look = {.hint = mobile ? QString() : u"Select Staff"_s,
                     .emptyCount = mobile ? 0 : 5,
                     .cap = std::nullopt,
                     .width = mobile ? OverlayWidth::halfWindow : OverlayWidth::own,
                     .focus = mobile ? FocusHandOver::stays : FocusHandOver::toNextWhenGiven,
                     .textSize = 14},
            .display = [](const UserModel &u) { return u.name.value_or(QString()); },
            .tile = &UserDropDownSearch::userTile,
            .matches = &UserMultiSelectDropdownSearch::userMatches,
            .search = {},
            .same = {}};
}

UserDropDownSearch::UserDropDownSearch(QList<UserModel> users, PickerOptions options,
                                       QWidget *parent)
    : SearchPicker(PickerKind::list, userMember(false), std::move(options), parent)
{
    setRecords(std::move(users));
}

UserDropDownSearchMobile::UserDropDownSearchMobile(RxList<UserModel> *users, PickerOptions options,
                                                   QWidget *parent)
    : SearchPicker(PickerKind::list, userMember(true), std::move(options), parent)
{
    const QPointer<RxList<UserModel>> source(users);
    setSource([source] { return source ? source->get() : QList<UserModel>(); });

    // Its own decoration: a filled field whose border shows only while it has the focus, and the
    // label that rests inside the empty field and floats above it.
    const bool dark = ThemeHelper::isDark();
    InputDecorationOptions options10;
    options10.contentPadding = 10;
    options10.verticalPadding = 10;
    options10.radius = 10;
    options10.fillColor = dark ? QColor::fromRgba(ThemeTone::darkDialog) : QColor(Qt::white);
    InputDecoration decoration = CommonInputDecoration::standardInputDecoration({}, options10);
    const DecorationBorder none{QColor(Qt::transparent), 1, 10};
    const DecorationBorder focused{ThemeHelper::primaryColor(), 1, 10};
    decoration.ownBorders = std::array<DecorationBorder, 4>{none, focused, none, none};
    decoration.labelText = u"Select Staff"_s;
    decoration.labelFocusColor = ThemeHelper::primaryColor();
    const QFont font = lineEdit()->font();
    box()->setDecoration(decoration);
    lineEdit()->setFont(font);
}
