#pragma once

#include "app/core/toast_center.h"
#include "app/helpers/entry_screen.h"
#include "app/session/session_state.h"
#include "app/utils/form_helper.h"

#include <QString>

#include <optional>

// What the classic POS controller's files share (one unity batch holds them all, so a helper is
// written once, here).
namespace pos_support {

inline QString textOf(const std::optional<QString> &value)
{
    return value.value_or(QString());
}

inline bool hasId(const std::optional<QString> &id)
{
    return id && !id->isEmpty();
}

using entry_screen::refuse;

inline void tell(const QString &message)
{
    snackbarV2(AlertType::success, message);
}

inline bool permitted(const QString &permission)
{
    return SessionState::granted({permission});
}

inline QString sessionLocationId()
{
    const SessionState *session = SessionState::instance();
    return session ? textOf(session->selectedLocation().id) : QString();
}

// A cell's text as the totals and the recompute read it: blank is 0; a text that is no number
// (a lone point) is none.
inline std::optional<double> readNumber(const QString &text)
{
    const NumberRead<double> read = getDoubleFromInputController(text);
    return read.ok() ? std::optional<double>(read.value()) : std::nullopt;
}

// A text that must hold a number: blank is none as well.
inline std::optional<double> parseNumber(const QString &text)
{
    return text.trimmed().isEmpty() ? std::nullopt : readNumber(text);
}

inline constexpr QStringView dateTimePattern = u"dd-MM-yyyy HH:mm";

} // namespace pos_support
