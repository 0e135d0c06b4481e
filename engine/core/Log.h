#pragma once
// The debug log and the error log.
//
// Every line goes to standard error (with a "[debug]" or "[error]" tag) and to
// any sinks that tests or tools add. The debug log can be switched off (the
// game does so at its splash except in a development run); the error log can
// be switched off as well. Safe to call from any thread.
#include <functional>
#include <string_view>

namespace engine {

enum class LogLevel { Debug, Error };

class Log {
public:
    using Sink = std::function<void(LogLevel, std::string_view)>;

    /// Writes one line to the debug log, if it is on.
    static void Debug(std::string_view line);
    /// Writes one line to the error log, if it is on.
    static void Error(std::string_view line);

    static void SetDebugEnabled(bool on);
    static bool DebugEnabled();
    static void SetErrorEnabled(bool on);
    static bool ErrorEnabled();
    /// Standard error echo; tests turn it off to keep their output short.
    static void SetEchoToStderr(bool on);

    /// Adds a sink that receives every line that is written (after the on/off
    /// switches). Returns an id for RemoveSink. The sink is called under the
    /// log's lock: it must not log itself.
    static int AddSink(Sink sink);
    static void RemoveSink(int id);
};

}  // namespace engine
