#pragma once
// The GUI layers' tests: their header and the test headers a third or more of them include
// (QTest brings the widget side of QtTest with it).
#include "pch_gui.h"

#include <QMap>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTest>

// The project's own headers that four in five of the GUI test units read (a sale's records, the
// session's, the reply client, the container): parsed once here instead of in every runner's
// batch. An edit to one of them rebuilds those units anyway. The libraries' header keeps to
// the stable Qt and standard headers, so an edit there does not rebuild every library.
#include "app/core/container.h"
#include "app/data/api/base_api.h"
#include "app/data/models/sale_model.h"
#include "app/session/session_state.h"
