#pragma once

// Checks shared by the readers of the companion file: a count or an index
// read from the file that does not fit what it refers to is a damaged file.

#include <cstdint>
#include <string>

#include "platform/archive.h"

// Throws a Damaged archive error at the reader's position.
[[noreturn]] void throw_damaged(const platform::ArchiveReader& ar, const std::string& what);

// Reads an int that must lie in [low, high].
int read_bounded(platform::ArchiveReader& ar, int low, int high, const char* what);

// Throws a Truncated archive error unless `bytes` are left to read.
void require_bytes(const platform::ArchiveReader& ar, std::uint64_t bytes, const char* what);
