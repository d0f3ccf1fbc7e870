/*
 * Reads a file's stamp with stat: device, inode, size and modification time to the nanosecond,
 * widened to fixed-width fields; a failed stat gives nullopt.
 */
#include "platform/file/file_stamp.h"

#include <sys/stat.h>

namespace tmb {

std::optional<FileStamp> StampOfFile(const std::filesystem::path& path) {
  struct stat st;
  if (::stat(path.c_str(), &st) != 0) return std::nullopt;
  return FileStamp{static_cast<uint64_t>(st.st_dev), static_cast<uint64_t>(st.st_ino), static_cast<int64_t>(st.st_size),
                   static_cast<int64_t>(st.st_mtim.tv_sec), static_cast<int64_t>(st.st_mtim.tv_nsec)};
}

}  // namespace tmb
