#pragma once
// The GUI layers' precompiled header: the stable headers that a third or more of their units
// include, directly or through a project header (Boost.JSON through the record headers). No
// umbrella headers: each unit maps all of this, so a header a few units use stays out.
#include <QByteArray>
#include <QColor>
#include <QCoroTask>
#include <QDateTime>
#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <boost/json.hpp>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeinfo>
#include <utility>
