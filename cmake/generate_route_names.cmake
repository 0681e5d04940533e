# cmake -DTABLE=<app_pages.cpp> -DOUTPUT=<route_names.h> -P generate_route_names.cmake
#
# Writes the route table's names as constants, so that a screen is provided and a page pushed by
# a name the compiler knows: "/day-register" becomes routes::dayRegister, and the table's own
# spellings stay ("/inventry" is routes::inventry). Each constant carries its route's argument
# type, route_args::<Name> ("/add-day-register" takes route_args::AddDayRegister), declared here
# and defined, for the routes that take arguments, in the header of the area that shows the route
# (app/routes/arguments/<area>.h). The table in app_pages.cpp stays the one place a route is
# added; every row there starts with its name, `{u"/name", ...`. The file is rewritten only when
# its text changes, so an edit elsewhere in the table rebuilds nothing.

cmake_minimum_required(VERSION 3.25)

if(NOT TABLE OR NOT OUTPUT)
  message(FATAL_ERROR "usage: cmake -DTABLE=app_pages.cpp -DOUTPUT=route_names.h -P ${CMAKE_CURRENT_LIST_FILE}")
endif()

file(READ "${TABLE}" table)
# Only the table itself: from its opening line to the first line that closes a braced list.
string(FIND "${table}" "RouteRow table[] = {" start)
if(start EQUAL -1)
  message(FATAL_ERROR "${TABLE}: the route table (RouteRow table[] = {) is missing")
endif()
string(SUBSTRING "${table}" ${start} -1 table)
string(FIND "${table}" "\n};" end)
string(SUBSTRING "${table}" 0 ${end} table)
string(REGEX MATCHALL "\\{u\"/[^\"]*\"" rows "${table}")
if(NOT rows)
  message(FATAL_ERROR "${TABLE}: no route rows ({u\"/name\", ...) found")
endif()

# Words a route may not become.
set(reserved alignas alignof and asm auto bool break case catch char class const constexpr
  continue default delete do double else enum explicit export extern false float for friend goto
  if inline int long mutable namespace new noexcept not nullptr operator or private protected
  public register return short signed sizeof static struct switch template this throw true try
  typedef typename union unsigned using virtual void volatile while xor all)

set(constants)
set(declarations)
set(literals)
set(identifiers)
set(names)
foreach(row IN LISTS rows)
  string(REGEX REPLACE "^\\{u\"(.*)\"$" "\\1" name "${row}")
  if(NOT name MATCHES "^/[a-z][a-z0-9]*(-[a-z0-9]+)*$")
    message(FATAL_ERROR "${TABLE}: route \"${name}\" is not a lower-case kebab-case name")
  endif()
  if(name IN_LIST names)
    message(FATAL_ERROR "${TABLE}: route \"${name}\" is in the table twice")
  endif()
  list(APPEND names "${name}")
  string(SUBSTRING "${name}" 1 -1 rest)
  string(REPLACE "-" ";" words "${rest}")
  set(identifier)
  foreach(word IN LISTS words)
    if(identifier)
      string(SUBSTRING "${word}" 0 1 first)
      string(SUBSTRING "${word}" 1 -1 tail)
      string(TOUPPER "${first}" first)
      string(APPEND identifier "${first}${tail}")
    else()
      set(identifier "${word}")
    endif()
  endforeach()
  if(identifier IN_LIST reserved)
    message(FATAL_ERROR "${TABLE}: route \"${name}\" would be named routes::${identifier}, a reserved word")
  endif()
  if(identifier IN_LIST identifiers)
    message(FATAL_ERROR "${TABLE}: two routes give the name routes::${identifier}")
  endif()
  list(APPEND identifiers "${identifier}")
  string(SUBSTRING "${identifier}" 0 1 first)
  string(SUBSTRING "${identifier}" 1 -1 tail)
  string(TOUPPER "${first}" first)
  set(arguments "${first}${tail}")
  string(APPEND declarations "struct ${arguments};\n")
  string(APPEND constants
    "inline constexpr Route<route_args::${arguments}> ${identifier}{u\"${name}\"};\n")
  list(APPEND literals "u\"${name}\"")
endforeach()

list(LENGTH identifiers count)
list(JOIN literals ",\n    " listed)
set(text "#pragma once

// Generated from the route table (src/app/routes/app_pages.cpp) by
// cmake/generate_route_names.cmake: add a route to the table, not here.

#include \"app/routes/route.h\"

#include <QStringView>

#include <array>

// Each route's argument type, defined (for the routes that take arguments) in the header of
// the area that shows the route, app/routes/arguments/<area>.h.
namespace route_args {

${declarations}
} // namespace route_args

namespace routes {

${constants}
// Every route, in the table's order.
inline constexpr std::array<QStringView, ${count}> all = {
    ${listed}};

} // namespace routes
")

if(EXISTS "${OUTPUT}")
  file(READ "${OUTPUT}" previous)
  if(previous STREQUAL text)
    return()
  endif()
endif()
file(WRITE "${OUTPUT}" "${text}")
