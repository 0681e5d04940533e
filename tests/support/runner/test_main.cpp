// The main of every test runner: picks the registered class named by the first argument and
// runs it in this process, as its own QtTest program would have.

#include "support/test_main.h"

#include "app/data/json/local_zone.h"

#include <QCoreApplication>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

// Children a test starts from its own program (probes, crash checks) find their class here
// when their arguments do not name it.
constexpr const char *classVariable = "ORVANE_TEST_CLASS";

struct TestClass
{
    std::string file;
    orvane::test::RunTests run;
};

std::map<std::string, TestClass> &registry()
{
    static std::map<std::string, TestClass> classes;
    return classes;
}

int usage(const char *program)
{
    std::fprintf(stderr, "usage: %s [Class [QtTest options]] | --list\nclasses:", program);
    for (const auto &entry : registry())
        std::fprintf(stderr, " %s", entry.first.c_str());
    std::fprintf(stderr, "\n");
    return 2;
}

// Without arguments: every class, each in a process of its own, as CTest runs them.
int runAll(const char *program)
{
    int failed = 0;
    for (const auto &entry : registry()) {
        const pid_t child = fork();
        if (child == 0) {
            execl("/proc/self/exe", program, entry.first.c_str(), static_cast<char *>(nullptr));
            _exit(127);
        }
        int status = 0;
        if (child < 0 || waitpid(child, &status, 0) < 0 || !WIFEXITED(status) ||
            WEXITSTATUS(status) != 0) {
            std::fprintf(stderr, "FAILED: %s\n", entry.first.c_str());
            ++failed;
        }
    }
    return failed == 0 ? 0 : 1;
}

} // namespace

bool orvane::test::registerTestClass(const char *name, const char *file, RunTests run)
{
    std::string stem = file;
    stem = stem.substr(stem.find_last_of('/') + 1);
    stem = stem.substr(0, stem.find('.'));
    registry().emplace(name, TestClass{stem, run});
    return true;
}

int main(int argc, char *argv[])
{
    // The zone as the program itself pins it.
    pinLocalZone();
    const auto &classes = registry();
    if (argc > 1 && std::strcmp(argv[1], "--list") == 0) {
        for (const auto &entry : classes)
            std::printf("%s\n", entry.first.c_str());
        return 0;
    }
    std::string chosen;
    bool named = false;
    if (argc > 1 && classes.count(argv[1]) != 0) {
        chosen = argv[1];
        named = true;
    } else if (const char *inherited = std::getenv(classVariable);
               inherited && classes.count(inherited) != 0) {
        chosen = inherited;
    } else if (classes.size() == 1) {
        chosen = classes.begin()->first;
    } else if (argc == 1) {
        return runAll(argv[0]);
    } else {
        std::fprintf(stderr, "no test class named %s\n", argv[1]);
        return usage(argv[0]);
    }
    setenv(classVariable, chosen.c_str(), 1);
    // The class sees the arguments after its name, under the runner's own program name.
    std::vector<char *> arguments{argv[0]};
    for (int i = named ? 2 : 1; i < argc; ++i)
        arguments.push_back(argv[i]);
    arguments.push_back(nullptr);
    const TestClass &test = classes.at(chosen);
    QCoreApplication::setApplicationName(QString::fromStdString(test.file));
    return test.run(static_cast<int>(arguments.size()) - 1, arguments.data());
}
