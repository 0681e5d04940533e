#pragma once

// What the purchase and the purchase-return entry screens do alike around their layouts: the
// gate of their right over the layout for the window's width, and the question that keeps their
// lines from being thrown away by a stray back.

#include <QPointer>
#include <QStringList>

#include <functional>

class PermissionCheckerView;
class QWidget;

namespace entry_gate {

// The gate of `permissions` over the large layout from 768 logical pixels of width and the small
// one below; a user without the right sees the denial page with its back arrow.
PermissionCheckerView *gate(const QStringList &permissions, std::function<QWidget *()> large,
                            std::function<QWidget *()> small);
// The gate `current` of `host` (a column) replaced by a new one as gate() makes it, the old one
// hidden at once: an edit asks other rights than a new document.
void regate(QPointer<PermissionCheckerView> &current, QWidget *host, const QStringList &permissions,
            std::function<QWidget *()> large, std::function<QWidget *()> small);
// The layout a gate shows, while the user may see it.
QWidget *layoutOf(const PermissionCheckerView *gate);
// Leaves the screen: at once without lines, otherwise only after "All unsaved data will be
// cleared" is answered Yes.
void requestLeave(bool withLines, QWidget *context);

} // namespace entry_gate
