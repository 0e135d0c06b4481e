#pragma once
// Reading what can still be read from a damaged store file.
#include <filesystem>
#include <string>
#include <vector>

#include "engine/store/MemoryStore.h"

namespace engine::sqlite_detail {

/// Reads every key/value row that can still be read from the store file at
/// path (with its write-ahead log), opened read-only so the file and its log
/// are left as they are. Walks the rows from the first key forward and from
/// the last key back, so one damaged page in the middle loses only its own
/// rows, then looks each of `knownKeys` up on its own, which reaches rows
/// between two damaged places. Left out: rows whose key is not text or whose
/// value is not a 32-bit integer, and rows a walk meets out of key order or
/// twice (a damaged key, which would pass its value off under another key).
/// When `knownKeys` is given, rows under other keys are left out as well.
/// Each walk reads a bounded number of rows, and none of the file's own SQL
/// runs. Returns no values when nothing can be read.
MemoryStore::Values SalvageValues(const std::filesystem::path& path,
                                  const std::vector<std::string>& knownKeys = {});

}  // namespace engine::sqlite_detail
