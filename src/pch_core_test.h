#pragma once
// The low layer's tests: its header and the test headers a third or more of them include.
#include "pch_core.h"

#include <QFile>
#include <QStringList>
#include <QTest>
