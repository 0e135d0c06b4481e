#pragma once
// The progress store as the game sees it: integers under the keys of Const,
// read with a default of 0. Every write is durable when it returns.
#include <cstdint>
#include <string_view>

class Progress {
public:
    /// The value under `key`, 0 when absent.
    static int32_t Get(std::string_view key);
    static void Set(std::string_view key, int32_t value);
};
