#pragma once
// Small helpers shared by the engine tests.
#include <string>
#include <vector>

#include "engine/core/Log.h"

namespace test {

/// Collects every log line written while it lives.
class LogCapture {
public:
    LogCapture() {
        engine::Log::SetEchoToStderr(false);
        id_ = engine::Log::AddSink([this](engine::LogLevel level, std::string_view line) {
            (level == engine::LogLevel::Error ? errors : debug).emplace_back(line);
        });
    }
    ~LogCapture() {
        engine::Log::RemoveSink(id_);
        engine::Log::SetEchoToStderr(true);
    }
    bool HasError(std::string_view part) const {
        for (auto& e : errors)
            if (e.find(part) != std::string::npos) return true;
        return false;
    }
    std::vector<std::string> errors, debug;

private:
    int id_;
};

}  // namespace test
