/* Starts a program and reports how long it took until its window of a given name was mapped on
 * the X display, with what the process holds at that moment and a few seconds later.
 *
 *   probe TITLE SECONDS_AFTER PROGRAM [ARGS...]
 *
 * Prints one line of key=value pairs: map_ms, rss_kib, threads, objects (shared objects mapped),
 * cpu_ms (the whole process), live_cpu_ms (the threads still alive) and faults (minor page
 * faults of the whole process) at the map, and the same with an _after suffix SECONDS_AFTER
 * seconds later. The clock starts just before the fork, so it includes the dynamic loader's work.
 * The program is sent SIGTERM (then SIGKILL) at the end. Exit status 1 if the window never
 * appeared within 30 s.
 */
#define _GNU_SOURCE
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <dirent.h>
#include <errno.h>
#include <poll.h>
#include <signal.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

static double nowMs(void)
{
    struct timespec ts;
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return ts.tv_sec * 1e3 + ts.tv_nsec / 1e6;
}

static int ignoreErrors(Display *d, XErrorEvent *e)
{
    (void)d;
    (void)e;
    return 0; /* a window can go away between the event and the property read */
}

static int hasTitle(Display *d, Window w, const char *title)
{
    int found = 0;
    Atom utf8 = XInternAtom(d, "UTF8_STRING", False);
    Atom netName = XInternAtom(d, "_NET_WM_NAME", False);
    Atom type;
    int format;
    unsigned long count, after;
    unsigned char *data = NULL;
    if (XGetWindowProperty(d, w, netName, 0, 1024, False, utf8, &type, &format, &count, &after,
                           &data) == Success &&
        data) {
        found = strcmp((const char *)data, title) == 0;
        XFree(data);
    }
    if (!found) {
        char *name = NULL;
        if (XFetchName(d, w, &name) && name) {
            found = strcmp(name, title) == 0;
            XFree(name);
        }
    }
    return found;
}

static void report(pid_t pid, const char *suffix)
{
    char path[64];
    long rss = -1, threads = -1;
    snprintf(path, sizeof path, "/proc/%d/status", (int)pid);
    FILE *f = fopen(path, "r");
    if (f) {
        char line[256];
        while (fgets(line, sizeof line, f)) {
            sscanf(line, "VmRSS: %ld", &rss);
            sscanf(line, "Threads: %ld", &threads);
        }
        fclose(f);
    }
    /* Shared objects: distinct mapped files whose name holds ".so". */
    int objects = 0;
    snprintf(path, sizeof path, "/proc/%d/maps", (int)pid);
    f = fopen(path, "r");
    if (f) {
        char line[4096], last[4096] = "";
        while (fgets(line, sizeof line, f)) {
            char *file = strchr(line, '/');
            if (!file || !strstr(file, ".so"))
                continue;
            if (strcmp(file, last) != 0) {
                /* maps lists an object's segments together, so a change of name is a new one */
                ++objects;
                strcpy(last, file);
            }
        }
        fclose(f);
    }
    /* CPU time of the whole process so far, threads that already ended included: unlike the
     * time to the map, it hardly moves with the load of a shared machine. Summing the live
     * threads' own clocks missed any thread that had finished its work before the map (the
     * font warm-up's, about a quarter of the program's CPU by then). */
    double cpuMs = -1;
    clockid_t cpuClock;
    struct timespec used;
    if (clock_getcpuclockid(pid, &cpuClock) == 0 && clock_gettime(cpuClock, &used) == 0)
        cpuMs = used.tv_sec * 1e3 + used.tv_nsec / 1e6;
    /* The same summed over the threads still alive, as the kit counted it before: kept so that
     * figures taken then can be set beside ones taken now. */
    double liveNs = 0;
    snprintf(path, sizeof path, "/proc/%d/task", (int)pid);
    DIR *tasks = opendir(path);
    if (tasks) {
        struct dirent *task;
        while ((task = readdir(tasks))) {
            if (task->d_name[0] == '.')
                continue;
            char stat[320];
            snprintf(stat, sizeof stat, "/proc/%d/task/%s/schedstat", (int)pid, task->d_name);
            FILE *s = fopen(stat, "r");
            unsigned long long ns = 0;
            if (s && fscanf(s, "%llu", &ns) == 1)
                liveNs += (double)ns;
            if (s)
                fclose(s);
        }
        closedir(tasks);
    }
    /* Page faults of the whole process so far (ended threads included): a count that does not
     * move with the load, where the time each fault takes does. */
    unsigned long minorFaults = 0;
    snprintf(path, sizeof path, "/proc/%d/stat", (int)pid);
    f = fopen(path, "r");
    if (f) {
        char line[1024];
        /* The command's name may hold blanks: the fields after it are counted from its ")". */
        const char *afterName = fgets(line, sizeof line, f) ? strrchr(line, ')') : NULL;
        if (!afterName || sscanf(afterName, ") %*c %*d %*d %*d %*d %*d %*u %lu", &minorFaults) != 1)
            minorFaults = 0;
        fclose(f);
    }
    printf(
        " rss_kib%s=%ld threads%s=%ld objects%s=%d cpu_ms%s=%.1f live_cpu_ms%s=%.1f faults%s=%lu",
        suffix, rss, suffix, threads, suffix, objects, suffix, cpuMs, suffix, liveNs / 1e6, suffix,
        minorFaults);
}

int main(int argc, char **argv)
{
    if (argc < 4) {
        fprintf(stderr, "usage: probe TITLE SECONDS_AFTER PROGRAM [ARGS...]\n");
        return 2;
    }
    const char *title = argv[1];
    const int secondsAfter = atoi(argv[2]);
    Display *d = XOpenDisplay(NULL);
    if (!d) {
        fprintf(stderr, "probe: cannot open the display\n");
        return 2;
    }
    XSetErrorHandler(ignoreErrors);
    Window root = DefaultRootWindow(d);
    XSelectInput(d, root, SubstructureNotifyMask);
    XSync(d, False);

    const double start = nowMs();
    pid_t pid = fork();
    if (pid == 0) {
        execvp(argv[3], argv + 3);
        _exit(127);
    }

    double mappedAt = -1;
    const int fd = ConnectionNumber(d);
    while (mappedAt < 0 && nowMs() - start < 30000) {
        while (XPending(d)) {
            XEvent e;
            XNextEvent(d, &e);
            Window w = 0;
            if (e.type == MapNotify) {
                w = e.xmap.window;
                /* The title may come after the map: watch the window's properties too. */
                XSelectInput(d, w, PropertyChangeMask);
            } else if (e.type == PropertyNotify) {
                XWindowAttributes a;
                if (XGetWindowAttributes(d, e.xproperty.window, &a) && a.map_state == IsViewable)
                    w = e.xproperty.window;
            }
            if (w && hasTitle(d, w, title)) {
                mappedAt = nowMs();
                break;
            }
        }
        if (mappedAt >= 0)
            break;
        struct pollfd p = {fd, POLLIN, 0};
        poll(&p, 1, 100);
        if (waitpid(pid, NULL, WNOHANG) == pid) {
            fprintf(stderr, "probe: %s ended before its window appeared\n", argv[3]);
            return 1;
        }
    }
    int status = 0;
    if (mappedAt < 0) {
        fprintf(stderr, "probe: no window named \"%s\" within 30 s\n", title);
        status = 1;
    } else {
        printf("map_ms=%.1f", mappedAt - start);
        report(pid, "");
        if (secondsAfter > 0) {
            sleep((unsigned)secondsAfter);
            report(pid, "_after");
        }
        printf("\n");
    }
    kill(pid, SIGTERM);
    for (int i = 0; i < 50; ++i) {
        if (waitpid(pid, NULL, WNOHANG) == pid)
            return status;
        usleep(100000);
    }
    kill(pid, SIGKILL);
    waitpid(pid, NULL, 0);
    return status;
}
