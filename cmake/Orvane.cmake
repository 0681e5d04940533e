# One helper pair for every module and test, so that a new module is three lines and every
# target shares the same standard, warnings, Qt defines and precompiled header.

set(ORVANE_QT_DEFINES
  QT_NO_CAST_FROM_ASCII QT_NO_CAST_TO_ASCII QT_NO_URL_CAST_FROM_STRING
  QT_USE_QSTRINGBUILDER QT_NO_KEYWORDS QT_NO_FOREACH QT_NO_NARROWING_CONVERSIONS_IN_CONNECT)

# Every target links the same base set, so their compile definitions match and one
# precompiled header serves them all (GCC drops a header built with other definitions).
add_library(orvane_base INTERFACE)
target_link_libraries(orvane_base INTERFACE Qt6::Core Qt6::Gui Qt6::Widgets Qt6::Network
  Qt6::Concurrent QCoro6::Core QCoro6::Network Boost::json)

function(orvane_target_defaults target)
  target_compile_features(${target} PUBLIC cxx_std_20)
  target_compile_options(${target} PRIVATE -Wall -Wextra)
  target_compile_definitions(${target} PUBLIC ${ORVANE_QT_DEFINES}
    BOOST_JSON_NO_LIB BOOST_ALL_NO_LIB)
  if(ORVANE_SANITIZE)
    target_compile_options(${target} PUBLIC -fsanitize=address,undefined -fno-omit-frame-pointer
      -fno-sanitize-recover=undefined)
    target_link_options(${target} PUBLIC -fsanitize=address,undefined)
  endif()
endfunction()

# orvane_add_library(name SOURCES ... DEPENDS ... [PCH])
function(orvane_add_library name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPENDS" ${ARGN})
  add_library(${name} STATIC ${ARG_SOURCES})
  orvane_target_defaults(${name})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(${name} PUBLIC orvane_base ${ARG_DEPENDS})
  target_precompile_headers(${name} REUSE_FROM orvane_pch)
endfunction()

# orvane_add_test(name SOURCES ... DEPENDS ... [GUI] [TIMEOUT s] [LABELS ...])
function(orvane_add_test name)
  cmake_parse_arguments(ARG "GUI" "TIMEOUT" "SOURCES;DEPENDS;LABELS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  orvane_target_defaults(${name})
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/src ${PROJECT_SOURCE_DIR}/tests)
  target_link_libraries(${name} PRIVATE orvane_base ${ARG_DEPENDS} Qt6::Test)
  target_precompile_headers(${name} REUSE_FROM orvane_pch)
  add_test(NAME ${name} COMMAND ${name})
  if(NOT ARG_TIMEOUT)
    set(ARG_TIMEOUT 120)
  endif()
  set(env "QT_QPA_PLATFORM=offscreen"
          "ORVANE_TEST_OUTPUT=${PROJECT_BINARY_DIR}/test-output"
          "ORVANE_SOURCE_DIR=${PROJECT_SOURCE_DIR}"
          "ASAN_OPTIONS=detect_leaks=0:detect_odr_violation=0"
          "UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1")
  set_tests_properties(${name} PROPERTIES TIMEOUT ${ARG_TIMEOUT} ENVIRONMENT "${env}"
    LABELS "${ARG_LABELS}")
endfunction()
