#pragma once

#include <utility>

// Stores `value` in `into` and tells whether it is set. A QTRY_ condition that looks an object up
// on every try keeps the one it found for the lines after it, without an assignment standing in
// the macro's `if` where it reads like a mistyped comparison:
//   QTRY_VERIFY(found(dialog, CustomDialogue::topmost()) && dialog->isVisible());
template<typename T, typename V>
bool found(T &into, V &&value)
{
    into = std::forward<V>(value);
    return static_cast<bool>(into);
}
