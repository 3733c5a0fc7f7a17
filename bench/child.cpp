/*
 * Starts a program with an altered environment, waits for it to end and turns what it left behind
 * into a ChildRun. The child's stdout is discarded, its stderr goes to one scratch file, and its
 * two figures come back through another, whose path it gets in KORVIX_BENCH_OUT. The clock is read
 * just before the spawn, and both files are read only once the child has ended. A failed start, a
 * timeout, a bad exit or missing figures are thrown as std::runtime_error.
 */
#include "child.h"

#include <QFile>
#include <QTemporaryDir>

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include <cstring>
#include <ctime>
#include <stdexcept>

extern char **environ;

namespace bench {
namespace {

long long MonotonicNs()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<long long>(now.tv_sec) * 1000000000 + now.tv_nsec;
}

// This process's environment with `overrides` ("NAME=value") in place of the same names.
std::vector<std::string> Environment(const std::vector<std::string> &overrides)
{
    std::vector<std::string> env;
    for (char **entry = environ; *entry; ++entry) {
        const std::string variable = *entry;
        // The '=' stays in the name, so the entry DISPLAY= is not dropped for an override whose
        // longer name merely begins with DISPLAY.
        const std::string name = variable.substr(0, variable.find('=') + 1);
        bool replaced = false;
        for (const std::string &o : overrides)
            replaced = replaced || o.compare(0, name.size(), name) == 0;
        if (!replaced)
            env.push_back(variable);
    }
    env.insert(env.end(), overrides.begin(), overrides.end());
    return env;
}

// The pointers borrow the strings' buffers, so `strings` must stay alive and unchanged while they
// are in use. The closing null ends the list, as posix_spawn requires.
std::vector<char *> Pointers(std::vector<std::string> &strings)
{
    std::vector<char *> pointers;
    for (std::string &s : strings)
        pointers.push_back(s.data());
    pointers.push_back(nullptr);
    return pointers;
}

} // namespace

ChildRun RunChild(const std::string &program, const std::vector<std::string> &args, const Platform &platform, bool probe)
{
    QTemporaryDir scratch;
    const std::string toldFile = scratch.filePath(QStringLiteral("told")).toStdString();
    const std::string errorFile = scratch.filePath(QStringLiteral("stderr")).toStdString();

    std::vector<std::string> overrides = {"QT_QPA_PLATFORM=" + platform.qpa, "KORVIX_BENCH_OUT=" + toldFile};
    if (!platform.display.empty())
        overrides.push_back("DISPLAY=" + platform.display);
    if (probe) {
        overrides.push_back("LD_PRELOAD=" KORVIX_PROBE_SO);
    }
    std::vector<std::string> env = Environment(overrides);
    std::vector<std::string> argv = {program};
    argv.insert(argv.end(), args.begin(), args.end());

    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addopen(&files, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&files, 2, errorFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);

    pid_t pid = 0;
    // CLOCK_MONOTONIC is shared by the processes of the machine, so this moment can be subtracted
    // from the one the child tells.
    const long long start = MonotonicNs();
    const int spawned = posix_spawn(&pid, program.c_str(), &files, nullptr, Pointers(argv).data(), Pointers(env).data());
    posix_spawn_file_actions_destroy(&files);
    if (spawned != 0)
        throw std::runtime_error("cannot start " + program + ": " + std::strerror(spawned));
    // A child that never shows its maximised frame (no window manager to maximise it) is ended.
    int status = 0;
    const long long deadline = start + 30'000'000'000LL;
    while (waitpid(pid, &status, WNOHANG) == 0) {
        if (MonotonicNs() > deadline) {
            kill(pid, SIGKILL);
            // The killed child still has to be waited for, or it would stay behind as a zombie.
            waitpid(pid, &status, 0);
            throw std::runtime_error(program + " did not end within 30 s on " + platform.name);
        }
        const timespec pause{0, 200'000};
        nanosleep(&pause, nullptr);
    }

    ChildRun run;
    run.lifeMs = static_cast<double>(MonotonicNs() - start) / 1e6;
    QFile errors(QString::fromStdString(errorFile));
    // Read before the exit status is judged, so that the message thrown below can quote it.
    if (errors.open(QIODevice::ReadOnly))
        run.errors = errors.readAll().toStdString();
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        throw std::runtime_error(program + " failed on " + platform.name + ": " + run.errors);
    QFile told(QString::fromStdString(toldFile));
    const QList<QByteArray> figures = told.open(QIODevice::ReadOnly) ? told.readAll().split(' ') : QList<QByteArray>();
    if (figures.size() != 2)
        throw std::runtime_error(program + " told nothing on " + platform.name + " (no first maximised frame?)");
    // A told 0 means that no frame was timed and leaves firstFrameMs at 0. A start at
    // 5,000,000,000 ns and a frame at 5,120,000,000 ns give 120 ms.
    if (const long long frameNs = figures[0].toLongLong())
        run.firstFrameMs = static_cast<double>(frameNs - start) / 1e6;
    // The child tells KiB: 51200 becomes 50.
    run.peakMb = static_cast<double>(figures[1].toLongLong()) / 1024.0;
    return run;
}

} // namespace bench
