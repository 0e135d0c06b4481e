#pragma once
// The values the game writes to its progress store, as rules a stress run
// can hold a store to: every key is one the game writes, with a value it
// writes, and the one-way flags never go back.
#include <map>
#include <string>
#include <vector>

namespace stress {

using Values = std::map<std::string, int, std::less<>>;

/// What is wrong with `now` (empty when nothing): keys the game never writes,
/// values it never writes, a clear without its stage number, "ALL_CLEAR"
/// without stage 40 cleared. With `before`, also what went back: a clear
/// lost, a one-way flag reset.
std::vector<std::string> CheckProgress(const Values& now, const Values* before = nullptr);

}  // namespace stress
