#pragma once
// Making a fresh store file so that a kill at any moment leaves either the
// old state or a whole new file, never half a file: it is written in full
// under a scratch name ("progress.db.new") and then renamed into place.
//
// A recovery runs: write the fresh file, set the damaged one aside, put the
// fresh one in place. Killed before the damaged file is moved, the next start
// sees it again and starts over; killed after, it finds no store file and a
// ready fresh one, and only has to put it in place.
#include <filesystem>
#include <optional>
#include <string>

#include "engine/store/MemoryStore.h"

namespace engine::sqlite_detail {

/// Writes a complete store file holding values under the scratch name of the
/// store at path, replacing any scratch file left by an earlier run, and
/// closes it. Returns why it failed (then no scratch file is left), or nothing.
std::optional<std::string> WriteFreshFile(const std::filesystem::path& store,
                                          const MemoryStore::Values& values);

/// True when a scratch file that WriteFreshFile finished is waiting: it has
/// content and no side files. A scratch file still being written (the run
/// was killed) always has a journal or a log beside it, or is empty.
bool FreshFileIsReady(const std::filesystem::path& store);

/// Renames the scratch file to the store's path, which must be free, and
/// makes the rename durable. Returns why it failed, or nothing.
std::optional<std::string> PutFreshFileInPlace(const std::filesystem::path& store);

}  // namespace engine::sqlite_detail
