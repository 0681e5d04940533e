#pragma once

#include <QString>

#include <typeinfo>

// A type's name as written in the source (DayRegisterController), for messages and tests.
QString typeName(const std::type_info &type);
