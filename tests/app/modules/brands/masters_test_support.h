#pragma once

// What the catalogue forms' and masters' tests share: a start-up step's status as the
// checklist holds it, a grid column's texts as the user reads them, and the program's check of
// the user's rights.

#include "app/core/container.h"
#include "app/helpers/startup_helper.h"
#include "app/session/session_state.h"
#include "app/session/userstate_controller.h"
#include "app/widgets/grid/data_grid.h"
#include "app/widgets/permission_checker_view.h"

#include <QFile>
#include <QImage>
#include <QString>
#include <QStringList>

namespace masters_test {

inline QString stepStatus(const QString &name)
{
    auto *session = Container::find<UserstateController>();
    if (!session)
        return {};
    for (const ItemLine &line : session->startupModel().itemLines) {
        if (line.name == name)
            return line.status;
    }
    return {};
}

inline QStringList gridColumn(const DataGrid *grid, const QString &field)
{
    const int at = grid->model()->columnOf(field);
    QStringList texts;
    for (int row = 0; row < grid->model()->rowCount(); ++row)
        texts.append(grid->model()->text(row, at));
    return texts;
}

// In `folder`: a real picture "tea.png" and "notes.png", a text that only looks like one by its
// name; their paths, or empty ones when they could not be written.
inline std::pair<QString, QString> pictureAndImpostor(const QString &folder)
{
    QImage picture(8, 8, QImage::Format_ARGB32);
    picture.fill(Qt::blue);
    const QString png = folder + QStringLiteral("/tea.png");
    const QString text = folder + QStringLiteral("/notes.png");
    QFile notes(text);
    if (!picture.save(png, "PNG") || !notes.open(QIODevice::WriteOnly) ||
        notes.write("no picture") < 0)
        return {};
    return {png, text};
}

// The rights check the program installs at start: the signed-in user's role.
inline void checkSessionRights()
{
    PermissionCheckerView::setDefaultChecker([](const QStringList &permissions) {
        const SessionState *session = SessionState::instance();
        return session && session->handlePermissionCheck(permissions);
    });
}

} // namespace masters_test
