#pragma once

#include <functional>

class QWidget;

// The entry screens' save key: Alt+Enter, with the main Enter or the keypad's, runs `save` from
// any field inside `scope`, a cell of its lines included.
void bindSaveKeys(QWidget *scope, std::function<void()> save);
