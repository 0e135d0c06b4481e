#pragma once
// The progress store as the game sees it: integers under the keys of Const,
// read with a default of 0. Every write is durable when it returns.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class Progress {
public:
    /// The value under `key`, 0 when absent.
    static int32_t Get(std::string_view key);
    static void Set(std::string_view key, int32_t value);
    /// Every key the game ever writes (per case: its clear, its four items,
    /// its suspect list; and the flags), for the store to look each one up
    /// when it salvages a damaged file.
    static std::vector<std::string> AllKeys();
};
