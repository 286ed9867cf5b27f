// The simulated handheld: runs one program, serves its register accesses, and resets when the
// watchdog says so. It is a process of its own because hardware goes on when a program hangs,
// crashes or ends.

#include <fcntl.h>
#include <poll.h>
#include <sys/prctl.h>
#include <sys/signalfd.h>
#include <sys/socket.h>
#include <sys/timerfd.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <system_error>

#include "handheld/os_timer.h"
#include "handheld/wire.h"

namespace handheld {
namespace {

using Clock = std::chrono::steady_clock;

int Checked(int result, const std::string& what) {
    if (result < 0)
        throw std::system_error(errno, std::generic_category(), what);
    return result;
}

// The program's process, which never outlives this object or the handheld.
class Program {
public:
    Program(const char* path, int socket) {
        // The pipe closes at a successful exec, and carries errno back from a failed one.
        int report[2];
        Checked(pipe2(report, O_CLOEXEC), "pipe");
        pid_ = Checked(fork(), "fork");
        if (pid_ == 0) {
            sigset_t none;
            sigemptyset(&none);
            sigprocmask(SIG_SETMASK, &none, nullptr);
            prctl(PR_SET_PDEATHSIG, SIGKILL);
            setenv(kSocketVariable, std::to_string(dup(socket)).c_str(), 1);
            execlp(path, path, nullptr);
            _exit(write(report[1], &errno, sizeof errno) < 0 ? 126 : 127);
        }
        close(report[1]);
        int error = 0;
        const bool failed = read(report[0], &error, sizeof error) > 0;
        close(report[0]);
        if (failed) {
            Kill();
            throw std::system_error(error, std::generic_category(),
                                    std::string("cannot start ") + path);
        }
    }

    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;
    ~Program() { Kill(); }

    // The wait status, once, when the process has ended.
    std::optional<int> Reap() {
        int status = 0;
        if (pid_ == 0 || waitpid(pid_, &status, WNOHANG) != pid_)
            return std::nullopt;
        pid_ = 0;
        return status;
    }

    void Kill() {
        if (pid_ == 0)
            return;
        kill(pid_, SIGKILL);
        waitpid(pid_, nullptr, 0);
        pid_ = 0;
    }

private:
    pid_t pid_;
};

// Turns the signals that matter into something to poll.
int WatchSignals() {
    std::signal(SIGCHLD, SIG_DFL);  // if it came to us ignored, the program's status would be lost
    sigset_t signals;
    sigemptyset(&signals);
    for (const int number : {SIGCHLD, SIGINT, SIGTERM})
        sigaddset(&signals, number);
    sigprocmask(SIG_BLOCK, &signals, nullptr);
    return Checked(signalfd(-1, &signals, SFD_CLOEXEC), "signalfd");
}

// A timeout given to poll may run a thousandth late, which is long on a 19-minute watchdog.
void SetAlarm(int alarm, Time when) {
    const auto nanoseconds = std::chrono::nanoseconds(when.time_since_epoch()).count();
    const itimerspec setting = {{}, {nanoseconds / 1'000'000'000, nanoseconds % 1'000'000'000}};
    Checked(timerfd_settime(alarm, TFD_TIMER_ABSTIME, &setting, nullptr), "timerfd_settime");
}

// False once the program's end of the socket is gone.
bool ServeAccess(int socket, OsTimer& timer) {
    Request request{};
    if (recv(socket, &request, sizeof request, 0) != sizeof request)
        return false;

    Reply reply{};
    if (request.kind == Request::Kind::Write)
        reply.done = timer.Write(request.address, request.value, Clock::now());
    else if (const auto value = timer.Read(request.address, Clock::now()))
        reply = {true, *value};
    send(socket, &reply, sizeof reply, MSG_NOSIGNAL | MSG_DONTWAIT);
    return true;
}

void ReportEnd(int status, std::optional<Time> reset) {
    if (WIFSIGNALED(status)) {
        std::fprintf(stderr, "handheld: program died of signal %d (%s)\n", WTERMSIG(status),
                     strsignal(WTERMSIG(status)));
    } else if (status != 0) {
        std::fprintf(stderr, "handheld: program failed with status %d\n", WEXITSTATUS(status));
    }

    if (reset) {
        const std::chrono::duration<double> left = *reset - std::min(*reset, Clock::now());
        std::fprintf(stderr, "handheld: program ended, watchdog resets in %.1f s\n", left.count());
    } else {
        std::fputs("handheld: program ended, watchdog not armed\n", stderr);
    }
}

int Run(const char* path) {
    const int signals = WatchSignals();
    const int alarm = Checked(timerfd_create(CLOCK_MONOTONIC, TFD_CLOEXEC), "timerfd_create");
    int wire[2];
    Checked(socketpair(AF_UNIX, SOCK_SEQPACKET | SOCK_CLOEXEC, 0, wire), "socketpair");

    OsTimer timer(Clock::now());
    Program program(path, wire[1]);
    close(wire[1]);

    int result = EXIT_SUCCESS;
    pollfd events[] = {{signals, POLLIN, 0}, {wire[0], POLLIN, 0}, {alarm, POLLIN, 0}};
    auto& [signalled, accessed, alarmed] = events;
    while (!alarmed.revents) {
        if (const auto reset = timer.ResetTime())
            SetAlarm(alarm, *reset);
        Checked(poll(events, std::size(events), -1), "poll");

        if (accessed.revents && !ServeAccess(accessed.fd, timer))
            accessed.fd = -1;

        signalfd_siginfo received{};
        if (signalled.revents && read(signals, &received, sizeof received) > 0 &&
            received.ssi_signo != SIGCHLD)
            return 128 + static_cast<int>(received.ssi_signo);

        if (const auto status = program.Reap()) {
            ReportEnd(*status, timer.ResetTime());
            result = *status == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
            if (!timer.ResetTime())
                return result;
        }
    }

    program.Kill();
    std::fputs("handheld: watchdog reset\n", stderr);
    return result;
}

}  // namespace
}  // namespace handheld

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fputs("usage: handheld PROGRAM\n", stderr);
        return EXIT_FAILURE;
    }
    try {
        return handheld::Run(argv[1]);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "handheld: %s\n", error.what());
        return EXIT_FAILURE;
    }
}
