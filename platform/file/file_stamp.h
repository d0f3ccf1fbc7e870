// What the file system tells of a file as it is now: which file it is (device and inode),
// its size and the time it was last written. A stamp taken again differs once the file
// was replaced (a save through SafeSave always puts a new file in its place) or written
// to in place at a later tick of the file system's clock.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>

namespace tmb {

struct FileStamp {
  uint64_t device = 0;
  uint64_t inode = 0;
  int64_t size = 0;
  int64_t modifiedSeconds = 0;
  int64_t modifiedNanoseconds = 0;

  bool operator==(const FileStamp&) const = default;
};

// The stamp of the file at path; nullopt when there is none (or it cannot be looked at).
std::optional<FileStamp> StampOfFile(const std::filesystem::path& path);

}  // namespace tmb
