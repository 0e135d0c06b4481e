/*
 * Sends lines to standard error and to the sinks through one shared state. Debug and Error test
 * their switch first, then Write delivers the line under the mutex, so lines from several threads
 * do not mix.
 */
#include "engine/core/Log.h"

#include <atomic>
#include <cstdio>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

namespace engine {
namespace {

struct LogState {
    std::mutex mutex;
    std::vector<std::pair<int, Log::Sink>> sinks;
    int nextId = 1;
    // Atomic because the switches are read and set without the mutex.
    std::atomic<bool> debugOn{true};
    std::atomic<bool> errorOn{true};
    std::atomic<bool> echo{true};
};

LogState& State() {
    // Built on first use, so logging works even while other static objects are being initialised.
    static LogState state;
    return state;
}

void Write(LogLevel level, std::string_view line) {
    LogState& s = State();
    std::lock_guard lock(s.mutex);
    if (s.echo) {
        std::fprintf(stderr, "%s %.*s\n", level == LogLevel::Debug ? "[debug]" : "[error]",
                     static_cast<int>(line.size()), line.data());
    }
    for (auto& [id, sink] : s.sinks) sink(level, line);
}

}  // namespace

void Log::Debug(std::string_view line) {
    if (State().debugOn) Write(LogLevel::Debug, line);
}

void Log::Error(std::string_view line) {
    if (State().errorOn) Write(LogLevel::Error, line);
}

void Log::SetDebugEnabled(bool on) { State().debugOn = on; }
bool Log::DebugEnabled() { return State().debugOn; }
void Log::SetErrorEnabled(bool on) { State().errorOn = on; }
bool Log::ErrorEnabled() { return State().errorOn; }
void Log::SetEchoToStderr(bool on) { State().echo = on; }

int Log::AddSink(Sink sink) {
    LogState& s = State();
    std::lock_guard lock(s.mutex);
    int id = s.nextId++;
    s.sinks.emplace_back(id, std::move(sink));
    return id;
}

void Log::RemoveSink(int id) {
    LogState& s = State();
    // Write calls sinks under this lock, so once RemoveSink returns the sink is not running and
    // gets no more lines.
    std::lock_guard lock(s.mutex);
    std::erase_if(s.sinks, [id](const auto& entry) { return entry.first == id; });
}

}  // namespace engine
