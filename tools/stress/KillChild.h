#pragma once
// One run of the game binary for the kill mode: started with posix_spawn,
// its standard output and error read line by line through a non-blocking
// pipe, and killed with SIGKILL. Header only, as the kill mode's own part.
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <deque>
#include <fstream>
#include <string>
#include <vector>

extern char** environ;

namespace stress {

class KillChild {
public:
    KillChild() = default;
    KillChild(const KillChild&) = delete;
    KillChild& operator=(const KillChild&) = delete;
    /// Kills and reaps a child still running.
    ~KillChild() {
        if (pid_ > 0) {
            ::kill(pid_, SIGKILL);
            Reap();
        }
        if (fd_ >= 0) ::close(fd_);
    }

    /// Starts `argv[0]` with `argv` and SDL's offscreen video and dummy audio.
    /// False (with Error()) when it could not be started.
    bool Start(const std::vector<std::string>& argv) {
        int fds[2];
        if (::pipe2(fds, O_CLOEXEC) != 0) return Failed("pipe");
        ::fcntl(fds[0], F_SETFL, O_NONBLOCK);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, fds[1], 1);
        posix_spawn_file_actions_adddup2(&actions, fds[1], 2);
        std::vector<std::string> env;
        for (char** e = environ; *e; ++e)
            if (std::strncmp(*e, "SDL_VIDEODRIVER=", 16) && std::strncmp(*e, "SDL_AUDIODRIVER=", 16)) env.push_back(*e);
        env.push_back("SDL_VIDEODRIVER=offscreen");
        env.push_back("SDL_AUDIODRIVER=dummy");
        std::vector<char*> args, envp;
        for (const auto& a : argv) args.push_back(const_cast<char*>(a.c_str()));
        args.push_back(nullptr);
        for (auto& e : env) envp.push_back(e.data());
        envp.push_back(nullptr);
        int rc = posix_spawn(&pid_, args[0], &actions, nullptr, args.data(), envp.data());
        posix_spawn_file_actions_destroy(&actions);
        ::close(fds[1]);
        fd_ = fds[0];
        started_ = std::chrono::steady_clock::now();
        if (rc != 0) {
            pid_ = -1;
            return Failed(std::string("posix_spawn: ") + std::strerror(rc));
        }
        return true;
    }

    /// Reads what the child wrote, waiting up to `timeoutMs` for the first
    /// bytes (0: no wait). Whole lines go to `lines`; the last lines are kept
    /// for reports. False once the pipe is closed (the child has ended).
    bool Read(int timeoutMs, std::vector<std::string>& lines) {
        if (fd_ < 0) return false;
        pollfd p{fd_, POLLIN, 0};
        if (::poll(&p, 1, timeoutMs) <= 0) return true;
        char buf[4096];
        for (;;) {
            ssize_t n = ::read(fd_, buf, sizeof buf);
            if (n > 0) {
                partial_.append(buf, static_cast<size_t>(n));
                continue;
            }
            if (n < 0 && (errno == EAGAIN || errno == EINTR)) break;
            ::close(fd_);  // end of file: every writer is gone
            fd_ = -1;
            break;
        }
        for (size_t nl; (nl = partial_.find('\n')) != std::string::npos;) {
            std::string line = partial_.substr(0, nl);
            partial_.erase(0, nl + 1);
            Keep(line);
            lines.push_back(std::move(line));
        }
        return fd_ >= 0;
    }

    /// True while the child's main thread is inside a write or a sync of one
    /// of the store's files: the moment a kill can tear a write.
    bool InWrite() const {
        std::ifstream in("/proc/" + std::to_string(pid_) + "/syscall");
        long nr = -1;
        unsigned long fd = 0;
        if (!(in >> nr)) return false;
        std::string arg;
        if (in >> arg) fd = std::stoul(arg, nullptr, 16);
        // pwrite64, write, writev, pwritev, fsync, fdatasync, ftruncate (x86-64)
        const bool writing = nr == 18 || nr == 1 || nr == 20 || nr == 296 || nr == 74 || nr == 75 || nr == 77;
        if (!writing || fd <= 2) return false;  // not the log on standard output or error
        // Only the store's files count (not an event or a wake-up pipe).
        char target[512];
        const std::string link = "/proc/" + std::to_string(pid_) + "/fd/" + std::to_string(fd);
        ssize_t n = ::readlink(link.c_str(), target, sizeof target - 1);
        return n > 0 && std::string(target, static_cast<size_t>(n)).find("progress.db") != std::string::npos;
    }

    /// SIGKILL, then reaps the child and reads what was left in the pipe.
    void Kill(std::vector<std::string>& lines) {
        if (pid_ <= 0) return;
        ::kill(pid_, SIGKILL);
        Reap();
        while (Read(200, lines)) {
        }
    }

    /// True (with the status in Status()) once the child has ended by itself.
    bool Ended() {
        if (pid_ <= 0) return true;
        int st = 0;
        if (::waitpid(pid_, &st, WNOHANG) == pid_) {
            status_ = st;
            pid_ = -1;
            return true;
        }
        return false;
    }

    /// "exit N" or "signal N" for an ended child.
    std::string Status() const {
        if (WIFEXITED(status_)) return "exit " + std::to_string(WEXITSTATUS(status_));
        if (WIFSIGNALED(status_)) return std::string("signal ") + strsignal(WTERMSIG(status_));
        return "status " + std::to_string(status_);
    }
    /// Seconds since Start.
    double Seconds() const {
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - started_).count();
    }
    int Pid() const { return pid_; }
    const std::string& Error() const { return error_; }
    /// The child's last lines, oldest first.
    const std::deque<std::string>& LastLines() const { return last_; }

private:
    bool Failed(const std::string& what) {
        error_ = what;
        return false;
    }
    void Reap() {
        int st = 0;
        while (::waitpid(pid_, &st, 0) < 0 && errno == EINTR) {
        }
        status_ = st;
        pid_ = -1;
    }
    void Keep(const std::string& line) {
        last_.push_back(line);
        if (last_.size() > 12) last_.pop_front();
    }

    pid_t pid_ = -1;
    int fd_ = -1;
    int status_ = 0;
    std::string partial_;
    std::string error_;
    std::deque<std::string> last_;
    std::chrono::steady_clock::time_point started_;
};

}  // namespace stress
