#pragma once
// The GUI layers' tests: their header and the test headers a third or more of them include
// (QTest brings the widget side of QtTest with it).
#include "pch_gui.h"

#include <QMap>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTest>
