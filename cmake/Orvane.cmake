# One set of helpers for every library, module and test, so that a new library is three lines
# and every target shares the same standard, warnings, Qt defines and precompiled header.
#
# Two tiers. The low layer (core, utils, records and their codec, the socket, platform) is built
# with NO_WIDGETS: it links Qt Core and Concurrent only and shares the non-GUI
# precompiled header. Everything above it links Qt Gui and Widgets and shares the GUI one. Tests
# use each tier's test variant, which adds QtTest (every test includes it; it costs seconds).
# orvane_check_layers() at the end of the configure step fails when a NO_WIDGETS target reaches
# Qt Widgets through anything it links.

set(ORVANE_QT_DEFINES
  QT_NO_CAST_FROM_ASCII QT_NO_CAST_TO_ASCII QT_NO_URL_CAST_FROM_STRING
  QT_USE_QSTRINGBUILDER QT_NO_KEYWORDS QT_NO_FOREACH QT_NO_NARROWING_CONVERSIONS_IN_CONNECT)

# The base sets. A precompiled header is only taken when the macros it tests are defined the
# same way, so each tier's header is built against exactly the base its users link.
add_library(orvane_base_core INTERFACE)
# Qt Network is not among them: the program reaches it through its network module
# (app/utils/net), so that the loader does not map it and the libraries under it at every start.
target_link_libraries(orvane_base_core INTERFACE Qt6::Core Qt6::Concurrent QCoro6::Core
  Boost::json)
add_library(orvane_base_gui INTERFACE)
target_link_libraries(orvane_base_gui INTERFACE orvane_base_core Qt6::Gui Qt6::Widgets)
# The name older lists use: the GUI base.
add_library(orvane_base ALIAS orvane_base_gui)

function(orvane_target_defaults target)
  target_compile_features(${target} PUBLIC cxx_std_20)
  target_compile_options(${target} PRIVATE -Wall -Wextra)
  target_compile_definitions(${target} PUBLIC ${ORVANE_QT_DEFINES}
    BOOST_JSON_NO_LIB BOOST_ALL_NO_LIB)
  if(ORVANE_SANITIZE)
    # UndefinedBehaviorSanitizer without its null and alignment checks: they instrument every
    # member access and reference binding, which at -O0 tripled the compile time of the record
    # code, while AddressSanitizer already stops at any null dereference with its stack, and
    # this x86-64 code does no type punning that misalignment could break. Clang's UBSan also
    # holds a check GCC's has not, `function` (an indirect call through a pointer of the wrong
    # function type): clang 14 cannot emit it for a coroutine frame's functions ("Cannot
    # represent a difference across sections"), so it is left out; GCC never had it.
    target_compile_options(${target} PUBLIC -fsanitize=address,undefined
      -fno-sanitize=alignment,null -fno-omit-frame-pointer -fno-sanitize-recover=undefined
      $<$<CXX_COMPILER_ID:Clang>:-fno-sanitize=function>)
    target_link_options(${target} PUBLIC -fsanitize=address,undefined)
  endif()
endfunction()

# A test runner's moc unit is near empty (each test file includes its own moc output): without
# the precompiled header it costs nothing, where loading the header would cost more than
# compiling it. A library's moc unit holds the moc output of all its classes and reads their
# headers: that one takes the header, which halves its time.
function(orvane_moc_without_pch target)
  get_target_property(binary_dir ${target} BINARY_DIR)
  set_source_files_properties(${binary_dir}/${target}_autogen/mocs_compilation.cpp
    TARGET_DIRECTORY ${target} PROPERTIES SKIP_PRECOMPILE_HEADERS ON)
endfunction()

# The tier of a target: its base set and precompiled header (the tests' variant with TEST). PCH is skipped by the fuzz build
# (every line instrumented for coverage; it compiles file by file).
function(orvane_use_tier target no_widgets)
  if(no_widgets)
    set(base orvane_base_core)
    set(pch orvane_pch_core)
  else()
    set(base orvane_base_gui)
    set(pch orvane_pch)
  endif()
  if(ARGV2 STREQUAL "TEST")
    set(pch ${pch}_test)
    if(pch STREQUAL "orvane_pch_test")
      set(pch orvane_pch_gui_test)
    endif()
    # QtTest defines these per folder, and its headers test them, so one header could not serve
    # tests in two folders. The tests find their data through ORVANE_SOURCE_DIR, not
    # QFINDTESTDATA, which is all these are for.
    target_compile_options(${target} PRIVATE -UQT_TESTCASE_BUILDDIR -UQT_TESTCASE_SOURCEDIR)
  endif()
  get_target_property(type ${target} TYPE)
  if(type STREQUAL "EXECUTABLE")
    target_link_libraries(${target} PRIVATE ${base})
  else()
    target_link_libraries(${target} PUBLIC ${base})
  endif()
  set_property(TARGET ${target} PROPERTY ORVANE_NO_WIDGETS ${no_widgets})
  set_property(GLOBAL APPEND PROPERTY ORVANE_TARGETS ${target})
  if(TARGET ${pch} AND NOT target MATCHES "^orvane_pch")
    target_precompile_headers(${target} REUSE_FROM ${pch})
    if(type STREQUAL "EXECUTABLE")
      orvane_moc_without_pch(${target})
    endif()
  endif()
endfunction()

# orvane_add_library(name SOURCES ... DEPENDS ... [NO_WIDGETS] [UNITY batch])
#   NO_WIDGETS  a low-layer library: no Qt Gui/Widgets, the non-GUI precompiled header
#   UNITY n     compile the sources in batches of n (the record and service libraries)
function(orvane_add_library name)
  cmake_parse_arguments(ARG "NO_WIDGETS;PCH" "UNITY" "SOURCES;DEPENDS" ${ARGN})
  add_library(${name} STATIC ${ARG_SOURCES})
  orvane_target_defaults(${name})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(${name} PUBLIC ${ARG_DEPENDS})
  orvane_use_tier(${name} "${ARG_NO_WIDGETS}")
  if(ARG_UNITY)
    orvane_unity(${name} ${ARG_UNITY})
  endif()
endfunction()

# orvane_add_module(name SOURCES ... LIBS ...)
# A library the program opens on first use (modules::openTable) rather than links: built into
# the build's module folder, where the program and every test runner look first, and exporting
# nothing but the entry function it marks visible, so that what it links stays out of start-up.
function(orvane_add_module name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  add_library(${name} MODULE ${ARG_SOURCES})
  orvane_target_defaults(${name})
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(${name} PRIVATE ${ARG_LIBS})
  set_target_properties(${name} PROPERTIES
    LIBRARY_OUTPUT_DIRECTORY ${ORVANE_MODULE_DIR}
    CXX_VISIBILITY_PRESET hidden)
endfunction()

# The GUI libraries' batch size: the core app, the widgets and each area's feature folders. Their
# units read the screen kit's and the records' headers again each, so under clang, which the test
# build uses, batches of 16 took a quarter less CPU for the core app (226 s in 22 units, 173 s in
# 11), a fifth less for the areas' larger folders and a tenth less for the widgets, at peaks of
# 0.6-0.7 GB. GCC keeps 8: its units map the whole precompiled header and were not measured.
if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
  set(ORVANE_GUI_UNITY_DEFAULT 16)
else()
  set(ORVANE_GUI_UNITY_DEFAULT 8)
endif()
set(ORVANE_GUI_UNITY ${ORVANE_GUI_UNITY_DEFAULT} CACHE STRING
  "Unity batch size of the core app, the widgets and the areas' folders (0: file by file)")

# Compiles a target's sources in batches of `batch` (8-16): the headers a batch shares are read
# once. Units of one batch share one scope, so two files of a target must not define file-local
# helpers (anonymous namespace, static) of the same name: give them distinct names. A file that
# cannot share a batch sets SKIP_UNITY_BUILD_INCLUSION on itself. The fuzz build (clang, every
# line instrumented) compiles file by file.
function(orvane_unity target batch)
  if(ORVANE_FUZZ OR NOT batch)
    set_target_properties(${target} PROPERTIES UNITY_BUILD OFF)
    return()
  endif()
  set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_MODE BATCH
    UNITY_BUILD_BATCH_SIZE ${batch})
  # A unit included into a batch counts as a header to GCC, which then warns about every
  # coroutine frame that holds a type of the file's anonymous namespace.
  target_compile_options(${target} PRIVATE $<$<CXX_COMPILER_ID:GNU>:-Wno-subobject-linkage>)
endfunction()

# Unity batches by folder: each first-level folder under `root` (a feature module) is batched
# on its own, `batch` sources at a time, so that two features' file-local helpers (anonymous
# namespace, static) never meet in one unit. Sources outside `root` batch together.
#
# Small folders named together by orvane_shared_batch() share one unit instead: a unit's headers
# cost about what five more files in it do, so three folders of three files compiled apart cost
# nearly twice what one unit of all nine does. The folders of a shared batch meet in one scope:
# their file-local helpers must not share a name, and a folder whose helper would clash with a
# batch-mate's goes to another batch (or renames its helper after its feature).
function(orvane_unity_by_folder target batch root)
  orvane_unity(${target} ${batch})
  if(ORVANE_FUZZ OR NOT batch)
    return()
  endif()
  get_target_property(sources ${target} SOURCES)
  set(folders)
  foreach(source IN LISTS sources)
    if(NOT source MATCHES "\\.(cpp|cxx|cc)$")
      continue()
    endif()
    get_filename_component(source ${source} ABSOLUTE)
    file(RELATIVE_PATH relative ${root} ${source})
    if(relative MATCHES "^\\.\\./" OR NOT relative MATCHES "/")
      set(folder _)
    else()
      string(REGEX REPLACE "/.*$" "" folder "${relative}")
    endif()
    list(APPEND folders ${folder})
    list(APPEND by_${folder} ${source})
  endforeach()
  list(REMOVE_DUPLICATES folders)
  foreach(folder IN LISTS folders)
    get_property(shared GLOBAL PROPERTY ORVANE_SHARED_BATCH_${folder})
    if(shared)
      set_source_files_properties(${by_${folder}} TARGET_DIRECTORY ${target}
        PROPERTIES UNITY_GROUP "${shared}")
      continue()
    endif()
    set(index 0)
    set(count 0)
    foreach(source IN LISTS by_${folder})
      set_source_files_properties(${source} TARGET_DIRECTORY ${target}
        PROPERTIES UNITY_GROUP "${folder}_${index}")
      math(EXPR count "${count} + 1")
      if(count EQUAL batch)
        math(EXPR index "${index} + 1")
        set(count 0)
      endif()
    endforeach()
  endforeach()
  set_target_properties(${target} PROPERTIES UNITY_BUILD_MODE GROUP)
endfunction()

# orvane_shared_batch(folder...): the feature folders compiled as one unit (see above). Called
# before the folders are added; each folder in one batch at most.
function(orvane_shared_batch first)
  foreach(folder IN ITEMS ${first} ${ARGN})
    get_property(earlier GLOBAL PROPERTY ORVANE_SHARED_BATCH_${folder})
    if(earlier)
      message(FATAL_ERROR "modules/${folder} is in two shared batches")
    endif()
    set_property(GLOBAL PROPERTY ORVANE_SHARED_BATCH_${folder} "shared_${first}")
    set_property(GLOBAL APPEND PROPERTY ORVANE_SHARED_BATCH_FOLDERS ${folder})
  endforeach()
endfunction()

# --- Tests -------------------------------------------------------------------------------------
# A test file ends in ORVANE_TEST_MAIN(Class), ORVANE_TEST_GUILESS_MAIN(Class) or
# ORVANE_TEST_CUSTOM_MAIN(Class, function) (tests/support/test_main.h) instead of QTEST_MAIN. The
# files of one area build into one runner, orvane_tests_<area>; CTest lists every class as a test
# of its own (named after its file), which runs "tests/orvane_tests_<area> <Class>" in the build
# folder. Without arguments a runner runs all its classes, each in a process of its own.

# Sixteen files a batch: a test unit's headers cost more than its files' own code, so the session
# and widgets runners compiled in about a quarter less CPU than in batches of 8 (peaks of
# 0.9 GB where they were 0.7; the records runner's largest unit about 2 GB).
set(ORVANE_TEST_UNITY 16 CACHE STRING "Unity batch size of the test runners (0: file by file)")

# AddressSanitizer keeps 256 MiB of freed memory out of use by default to catch late uses of
# it; every test process touched all of it afresh, and fresh pages are what CI machines pay most
# for. 16 MiB still holds far more than a test frees between a free and a late use.
set(ORVANE_TEST_ENVIRONMENT
  "QT_QPA_PLATFORM=offscreen"
  "ORVANE_TEST_OUTPUT=${PROJECT_BINARY_DIR}/test-output"
  "ORVANE_SOURCE_DIR=${PROJECT_SOURCE_DIR}"
  "ASAN_OPTIONS=detect_leaks=0:detect_odr_violation=0:quarantine_size_mb=16"
  "UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1")

# A runner given a longer time-out holds the longer tests (the end-to-end ones most of all): CTest
# starts tests in the order of their cost, and with no times of its own yet (a clean clone) it
# takes COST, so those start first instead of last, where the longest of them, started on one
# worker while the others had run dry, made the run's tail.
function(orvane_test_properties test timeout labels)
  if(NOT timeout)
    set(timeout 120)
  endif()
  set_tests_properties(${test} PROPERTIES TIMEOUT ${timeout} COST ${timeout}
    ENVIRONMENT "${ORVANE_TEST_ENVIRONMENT}" LABELS "${labels}")
endfunction()

# The classes a test file registers with the runner, in order.
function(orvane_test_classes source out)
  file(STRINGS ${source} lines REGEX "^ORVANE_TEST_(GUILESS_|CUSTOM_)?MAIN\\(")
  set(classes)
  foreach(line IN LISTS lines)
    if(line MATCHES "^ORVANE_TEST_[A-Z_]*MAIN\\(([A-Za-z0-9_]+)")
      list(APPEND classes ${CMAKE_MATCH_1})
    endif()
  endforeach()
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${source})
  set(${out} ${classes} PARENT_SCOPE)
endfunction()

# A sanitizer runner links every library of its area and is 300-500 MB: most of it is the
# relative relocations of AddressSanitizer's instrumented globals (70 MB in the POS runner) and
# debug sections. Packed relocations (an lld from 15 on, as the release program uses) and
# compressed debug sections take a third off each runner on disk, which a tree of 18 runners
# and a machine building several trees at once need; the debugger and the sanitizers' stack
# traces read compressed sections as they are.
find_program(ORVANE_RELR_LLD ld.lld PATHS /usr/lib/llvm-16/bin /usr/lib/llvm-15/bin NO_DEFAULT_PATH)
function(orvane_small_test_binary target)
  if(NOT ORVANE_LINKER STREQUAL "lld")
    return()
  endif()
  target_link_options(${target} PRIVATE LINKER:--compress-debug-sections=zlib)
  if(ORVANE_RELR_LLD)
    get_filename_component(relr_dir ${ORVANE_RELR_LLD} DIRECTORY)
    target_link_options(${target} PRIVATE -B${relr_dir} LINKER:-z,pack-relative-relocs)
  endif()
endfunction()

function(orvane_test_executable target no_widgets)
  add_executable(${target})
  orvane_target_defaults(${target})
  target_include_directories(${target} PRIVATE ${PROJECT_SOURCE_DIR}/src
    ${PROJECT_SOURCE_DIR}/tests)
  # The tests' own servers and clients use Qt Network directly.
  target_link_libraries(${target} PRIVATE Qt6::Test Qt6::Network Qt6::WebSockets QCoro6::Network)
  orvane_use_tier(${target} "${no_widgets}" TEST)
  orvane_small_test_binary(${target})
endfunction()

# orvane_add_test_runner(area SOURCES tst_a.cpp ... DEPENDS ... [NO_WIDGETS] [TIMEOUT s]
#                        [LABELS ...] [UNITY batch])
# May be called again for the same area from another folder: the files and libraries add up.
# A runner compiles its files in unity batches of ORVANE_TEST_UNITY (orvane_batch_test_runners:
# a folder whose files mark ORVANE_UNITY_OWN_FOLDER batches on its own); UNITY on any call for the
# area sets another size for the whole runner (0: file by file).
# A file that still ends in QTEST_MAIN (or has its own main) is built as a test of its own, with
# a warning, so a branch that adds one still builds.
function(orvane_add_test_runner area)
  cmake_parse_arguments(ARG "NO_WIDGETS;GUI" "TIMEOUT;UNITY" "SOURCES;DEPENDS;LABELS" ${ARGN})
  set(runner orvane_tests_${area})
  if(NOT TARGET ${runner})
    orvane_test_executable(${runner} "${ARG_NO_WIDGETS}")
    target_link_libraries(${runner} PRIVATE orvane_test_main)
    orvane_unity(${runner} "${ORVANE_TEST_UNITY}")
    set_property(GLOBAL APPEND PROPERTY ORVANE_TEST_RUNNERS ${runner})
    # All runners side by side, whichever folder named the area first.
    set_target_properties(${runner} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/tests)
  endif()
  target_link_libraries(${runner} PRIVATE ${ARG_DEPENDS})
  if(DEFINED ARG_UNITY)
    orvane_unity(${runner} "${ARG_UNITY}")
  endif()
  foreach(source IN LISTS ARG_SOURCES)
    get_filename_component(source ${source} ABSOLUTE)
    get_filename_component(stem ${source} NAME_WE)
    if(NOT source MATCHES "\\.cpp$")
      target_sources(${runner} PRIVATE ${source})
      continue()
    endif()
    orvane_test_classes(${source} classes)
    if(NOT classes)
      file(STRINGS ${source} own_main REGEX "^(QTEST_[A-Z_]*MAIN\\(|int main\\()")
      if(own_main)
        message(AUTHOR_WARNING "${source}: end it in ORVANE_TEST_MAIN(Class) to join the "
                "${area} runner; built as a test of its own meanwhile")
        orvane_add_test(${stem} SOURCES ${source} DEPENDS ${ARG_DEPENDS}
          TIMEOUT "${ARG_TIMEOUT}" LABELS ${area} ${ARG_LABELS})
      else()
        target_sources(${runner} PRIVATE ${source})
      endif()
      continue()
    endif()
    target_sources(${runner} PRIVATE ${source})
    list(LENGTH classes count)
    foreach(class IN LISTS classes)
      set(test ${stem})
      if(count GREATER 1)
        set(test ${stem}.${class})
      endif()
      add_test(NAME ${test} COMMAND ${runner} ${class})
      orvane_test_properties(${test} "${ARG_TIMEOUT}" "${area};${ARG_LABELS}")
    endforeach()
  endforeach()
endfunction()

# The runners' unity batches, made once every folder has added its files (tests/CMakeLists.txt
# calls this last). A runner's files batch together in the order they were added, the runner's
# batch size at a time, except a folder marked ORVANE_UNITY_OWN_FOLDER on its files: its files
# batch only with each other, as a feature's sources do (orvane_unity_by_folder), because their
# file-local helpers share names with another folder's of the same runner. Batching every folder
# on its own would compile most of the one-file folders alone: a test unit's headers cost about
# three times what one more file in a batch does.
function(orvane_batch_test_runners)
  get_property(runners GLOBAL PROPERTY ORVANE_TEST_RUNNERS)
  foreach(runner IN LISTS runners)
    get_target_property(unity ${runner} UNITY_BUILD)
    if(NOT unity)
      continue()
    endif()
    get_target_property(batch ${runner} UNITY_BUILD_BATCH_SIZE)
    get_target_property(sources ${runner} SOURCES)
    set(groups)
    foreach(source IN LISTS sources)
      if(NOT source MATCHES "\\.(cpp|cxx|cc)$")
        continue()
      endif()
      get_source_file_property(alone ${source} TARGET_DIRECTORY ${runner}
        SKIP_UNITY_BUILD_INCLUSION)
      if(alone)
        continue()
      endif()
      get_source_file_property(own ${source} TARGET_DIRECTORY ${runner} ORVANE_UNITY_OWN_FOLDER)
      if(own AND NOT own MATCHES "^(ON|TRUE|YES|1)$")
        # A name instead of ON: folders that share no helper name batch together under it.
        string(MAKE_C_IDENTIFIER "${own}" group)
      elseif(own)
        get_filename_component(folder ${source} ABSOLUTE)
        get_filename_component(folder ${folder} DIRECTORY)
        file(RELATIVE_PATH folder ${PROJECT_SOURCE_DIR} ${folder})
        string(MAKE_C_IDENTIFIER "${folder}" group)
      else()
        set(group ${runner})
      endif()
      list(APPEND groups ${group})
      list(APPEND by_${group} ${source})
    endforeach()
    list(REMOVE_DUPLICATES groups)
    foreach(group IN LISTS groups)
      # A last batch of three files or fewer joins the one before it: its own unit would read
      # the runner's headers again for little code of its own.
      list(LENGTH by_${group} total)
      math(EXPR full "${total} / ${batch}")
      math(EXPR left "${total} % ${batch}")
      set(last_index ${full})
      if(full GREATER 0 AND left GREATER 0 AND left LESS_EQUAL 3)
        math(EXPR last_index "${full} - 1")
      endif()
      set(index 0)
      set(count 0)
      foreach(source IN LISTS by_${group})
        set_source_files_properties(${source} TARGET_DIRECTORY ${runner}
          PROPERTIES UNITY_GROUP "${group}_${index}")
        math(EXPR count "${count} + 1")
        if(count EQUAL batch AND index LESS last_index)
          math(EXPR index "${index} + 1")
          set(count 0)
        endif()
      endforeach()
      unset(by_${group})
    endforeach()
    set_target_properties(${runner} PROPERTIES UNITY_BUILD_MODE GROUP)
  endforeach()
endfunction()

# orvane_add_test(name SOURCES ... DEPENDS ... [NO_WIDGETS] [GUI] [TIMEOUT s] [LABELS ...])
# One executable of its own. With ORVANE_TEST_MAIN in its file it is a runner of one file; with
# QTEST_MAIN (or its own main) it is a plain QtTest program, as before the runners.
function(orvane_add_test name)
  cmake_parse_arguments(ARG "NO_WIDGETS;GUI" "TIMEOUT" "SOURCES;DEPENDS;LABELS" ${ARGN})
  orvane_test_executable(${name} "${ARG_NO_WIDGETS}")
  target_sources(${name} PRIVATE ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_DEPENDS})
  set(classes)
  foreach(source IN LISTS ARG_SOURCES)
    if(source MATCHES "\\.cpp$")
      get_filename_component(source ${source} ABSOLUTE)
      orvane_test_classes(${source} found)
      list(APPEND classes ${found})
    endif()
  endforeach()
  if(classes)
    target_link_libraries(${name} PRIVATE orvane_test_main)
    list(LENGTH classes count)
    foreach(class IN LISTS classes)
      set(test ${name})
      if(count GREATER 1)
        set(test ${name}.${class})
      endif()
      add_test(NAME ${test} COMMAND ${name} ${class})
      orvane_test_properties(${test} "${ARG_TIMEOUT}" "${ARG_LABELS}")
    endforeach()
  else()
    add_test(NAME ${name} COMMAND ${name})
    orvane_test_properties(${name} "${ARG_TIMEOUT}" "${ARG_LABELS}")
  endif()
endfunction()

# --- Layer check -------------------------------------------------------------------------------
function(orvane_reaches_widgets item out)
  get_property(known GLOBAL PROPERTY ORVANE_REACH_${item} SET)
  if(known)
    get_property(result GLOBAL PROPERTY ORVANE_REACH_${item})
    set(${out} ${result} PARENT_SCOPE)
    return()
  endif()
  set_property(GLOBAL PROPERTY ORVANE_REACH_${item} "")
  set(result "")
  if(item STREQUAL "Qt6::Widgets" OR item STREQUAL "orvane_base_gui")
    set(result Qt6::Widgets)
  elseif(TARGET ${item})
    get_target_property(aliased ${item} ALIASED_TARGET)
    if(aliased)
      set(item ${aliased})
    endif()
    get_target_property(type ${item} TYPE)
    set(links)
    if(NOT type STREQUAL "INTERFACE_LIBRARY")
      get_target_property(direct ${item} LINK_LIBRARIES)
      if(direct)
        list(APPEND links ${direct})
      endif()
    endif()
    get_target_property(interface ${item} INTERFACE_LINK_LIBRARIES)
    if(interface)
      list(APPEND links ${interface})
    endif()
    foreach(link IN LISTS links)
      if(link MATCHES "^\\$<")
        continue()
      endif()
      orvane_reaches_widgets(${link} via)
      if(via)
        set(result "${link} -> ${via}")
        break()
      endif()
    endforeach()
  endif()
  set_property(GLOBAL PROPERTY ORVANE_REACH_${item} "${result}")
  set(${out} "${result}" PARENT_SCOPE)
endfunction()

function(orvane_check_layers)
  get_property(targets GLOBAL PROPERTY ORVANE_TARGETS)
  foreach(target IN LISTS targets)
    get_target_property(no_widgets ${target} ORVANE_NO_WIDGETS)
    if(no_widgets)
      orvane_reaches_widgets(${target} via)
      if(via)
        message(FATAL_ERROR "${target} is NO_WIDGETS but links Qt Widgets: ${via}")
      endif()
    endif()
  endforeach()
endfunction()

# A target's moc step reruns only when a file it already knew changes: a folder of new sources
# globbed into an existing target (a new module in its area library, a new test in a runner)
# left the step stale, and the link failed on the new classes' missing vtables until someone
# deleted the step's timestamp by hand. Each configure records every moc'd target's sources and
# drops that timestamp when the list differs from the one recorded, so the step runs again.
# AUTOMOC's moc through cmake/moc_own_includes.sh.in, which passes moc only the include folders
# that can declare what it must know: this tree's (source and build), Qt's and QCoro's.
function(orvane_moc_own_includes)
  get_target_property(moc Qt6::moc LOCATION)
  get_target_property(qt_dirs Qt6::Platform INTERFACE_INCLUDE_DIRECTORIES)
  get_target_property(qcoro_dirs QCoro6::Core INTERFACE_INCLUDE_DIRECTORIES)
  list(FILTER qcoro_dirs INCLUDE REGEX "qcoro")
  set(keep)
  foreach(dir IN LISTS PROJECT_SOURCE_DIR PROJECT_BINARY_DIR qt_dirs qcoro_dirs)
    list(APPEND keep "-I\"${dir}\"*")
  endforeach()
  string(JOIN "|" ORVANE_MOC_KEEP ${keep})
  set(ORVANE_MOC ${moc})
  configure_file(${PROJECT_SOURCE_DIR}/cmake/moc_own_includes.sh.in
    ${PROJECT_BINARY_DIR}/moc_own_includes.sh @ONLY
    FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE
      WORLD_READ WORLD_EXECUTE)
  set(ORVANE_MOC_WRAPPER ${PROJECT_BINARY_DIR}/moc_own_includes.sh PARENT_SCOPE)
endfunction()

function(orvane_autogen_follows_sources)
  orvane_moc_own_includes()
  set(dirs ${PROJECT_SOURCE_DIR})
  while(dirs)
    list(POP_FRONT dirs dir)
    get_property(subdirs DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
    list(APPEND dirs ${subdirs})
    get_property(targets DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
    foreach(target IN LISTS targets)
      get_target_property(automoc ${target} AUTOMOC)
      if(NOT automoc)
        continue()
      endif()
      set_target_properties(${target} PROPERTIES AUTOMOC_EXECUTABLE ${ORVANE_MOC_WRAPPER})
      get_target_property(sources ${target} SOURCES)
      get_target_property(binary ${target} BINARY_DIR)
      string(JOIN "\n" listed ${sources})
      set(record ${binary}/${target}_autogen.sources)
      set(before "")
      if(EXISTS ${record})
        file(READ ${record} before)
      endif()
      if(NOT before STREQUAL listed)
        file(WRITE ${record} "${listed}")
        file(REMOVE ${binary}/${target}_autogen/timestamp)
      endif()
    endforeach()
  endwhile()
endfunction()
