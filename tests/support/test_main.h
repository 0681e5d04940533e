#pragma once

// Registration of a test class with its area's runner (orvane_add_test_runner in CMake). A test
// file ends in one of these instead of QTEST_MAIN:
//   ORVANE_TEST_MAIN(Class)             as QTEST_MAIN: the application object matches what the
//                                       file links (QApplication with widgets)
//   ORVANE_TEST_GUILESS_MAIN(Class)     as QTEST_GUILESS_MAIN: a QCoreApplication
//   ORVANE_TEST_CUSTOM_MAIN(Class, fn)  fn(argc, argv) is the file's own main
// The runner runs one class per process: "orvane_tests_<area> Class [QtTest options]".

#include <QTest>

namespace orvane::test {

using RunTests = int (*)(int argc, char *argv[]);

// Adds a class to the runner; the result only lets a static initialiser call it. The file names
// the application (as the test's own program was named after it), so log and settings paths
// stay what they were.
bool registerTestClass(const char *name, const char *file, RunTests run);

} // namespace orvane::test

#define ORVANE_TEST_RUN_(TestObject, ...)                                                          \
    [](int argc, char *argv[]) -> int {                                                            \
        QT_PREPEND_NAMESPACE(QTest::Internal::callInitMain)<TestObject>();                         \
        __VA_ARGS__                                                                                \
        TestObject tc;                                                                             \
        QTEST_SET_MAIN_SOURCE_PATH                                                                 \
        return QTest::qExec(&tc, argc, argv);                                                      \
    }

#define ORVANE_TEST_REGISTER_(TestObject, run)                                                     \
    [[maybe_unused]] static const bool orvaneTestRegistered_##TestObject =                         \
        ::orvane::test::registerTestClass(#TestObject, __FILE__, run);

#define ORVANE_TEST_MAIN(TestObject)                                                               \
    ORVANE_TEST_REGISTER_(TestObject, ORVANE_TEST_RUN_(TestObject, QTEST_MAIN_SETUP()))
#define ORVANE_TEST_GUILESS_MAIN(TestObject)                                                       \
    ORVANE_TEST_REGISTER_(TestObject,                                                              \
                          ORVANE_TEST_RUN_(TestObject, QTEST_QAPP_SETUP(QCoreApplication)))
#define ORVANE_TEST_CUSTOM_MAIN(TestObject, function) ORVANE_TEST_REGISTER_(TestObject, function)
