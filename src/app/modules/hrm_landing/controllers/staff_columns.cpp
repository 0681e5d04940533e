#include "app/modules/hrm_landing/controllers/staff_columns.h"

#include "app/theme/theme_helper.h"
#include "app/widgets/avathar_helper.h"

#include <QStringList>

using namespace Qt::StringLiterals;

namespace {

QString joined(std::initializer_list<QString> parts)
{
    QStringList present;
    for (const QString &part : parts)
        present.append(part);
    return present.join(u' ');
}

} // namespace

grid::RecordColumns<HrmUserModel> hrm_landing::staffColumns()
{
    using namespace grid::look;
    using M = HrmUserModel;
    grid::RecordColumns<M> c;
    c.id(0);
    grid::GridColumn serial = grid::serialColumn(5);
    serial.alignment = Qt::AlignCenter;
    c.add(serial);
    c.drawn(
        {.title = u"Name"_s,
         .field = u"name"_s,
         .width = 30,
         .alignment = Qt::AlignLeft | Qt::AlignVCenter,
         .frozen = true},
        [](const M &m) {
            return joined({m.firstName.value_or(QString()), m.lastName.value_or(QString()),
                           m.uId.value_or(QString())})
                .trimmed();
        },
        [](const M &m, const QString &) {
            const QString name =
                joined({m.firstName.value_or(QString()), m.lastName.value_or(QString())}).trimmed();
            // Painted anew with every frame: the initials' colour follows the name, so a row
            // keeps its colour while the grid scrolls.
            const QColor tone = QColor::fromRgba(
                AvatharHelper::colors.at(qHash(name) % AvatharHelper::colors.size()));
            QColor behind = tone;
            behind.setAlphaF(0.1);
            QList<grid::CellPiece> pieces{grid::CellPiece::photo(
                m.image.value_or(QString()), AvatharHelper::initials(name), behind, tone)};
            pieces.append(grid::CellPiece::label(name));
            if (m.uId && !m.uId->isEmpty())
                pieces.append(
                    grid::CellPiece::label(u"ID: "_s + *m.uId, ThemeHelper::roles().muted));
            return pieces;
        });
    c.add(
        u"Shift"_s, u"shift"_s, 15,
        [](const M &m) {
            return m.shift && m.shift->name && !m.shift->name->isEmpty() ? *m.shift->name
                                                                         : u"N/A"_s;
        },
        centre);
    c.add(
        u"Department"_s, u"department"_s, 20,
        [](const M &m) {
            return m.department && m.department->name && !m.department->name->isEmpty()
                       ? *m.department->name
                       : u"N/A"_s;
        },
        centre);
    c.add(u"Contact"_s, u"contact"_s, 28, [](const M &m) {
        QStringList lines;
        if (m.phone)
            lines.append(u"Phone: "_s + QString::number(*m.phone));
        if (m.phone2)
            lines.append(u"Phone2: "_s + QString::number(*m.phone2));
        if (m.mailId && !m.mailId->isEmpty())
            lines.append(u"Mail: "_s + *m.mailId);
        return lines.join(u"  "_s);
    });
    c.drawn(
        {.title = u"Status"_s,
         .field = u"status"_s,
         .width = 15,
         .minWidth = 15,
         .alignment = Qt::AlignCenter},
        [](const M &m) { return m.isActive.value_or(false) ? u"Active"_s : u"Inactive"_s; },
        [](const M &m, const QString &) {
            const bool active = m.isActive.value_or(false);
            const ThemeRoles roles = ThemeHelper::roles();
            return QList<grid::CellPiece>{grid::CellPiece::label(
                active ? u"Active"_s : u"In-Active"_s, active ? roles.success : roles.warning)};
        });
    c.actions(15, {grid::RowAction::edit(), grid::RowAction::view()});
    return c;
}
