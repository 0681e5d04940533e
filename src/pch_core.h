#pragma once
// The low layer's precompiled header: the stable headers that a third or more of its units
// (libraries and their tests) include, directly or through a record header. Boost.JSON is here
// because every record reaches it through the codec. Keep it short: each unit maps all of it.
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>
#include <boost/json.hpp>

#include <concepts>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
