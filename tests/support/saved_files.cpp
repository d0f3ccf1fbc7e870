/*
 * Snapshots a folder's regular files with their bytes in a map ordered by path, compares two
 * snapshots by file name, and reads one part of a character data file by reading its blocks in
 * order.
 */
#include "support/saved_files.h"

#include <memory>

#include "core/file/file_select.h"
#include "core/record/char_data_full.h"
#include "platform/file/binary_file.h"
#include "support/char_file_fixture.h"
#include "support/file_bytes.h"

namespace tmb::test {

FolderFiles FilesUnder(const std::filesystem::path& folder) {
  FolderFiles files;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
    if (entry.is_regular_file()) files[entry.path()] = FileBytes(entry.path());
  }
  return files;
}

std::vector<std::string> FilesWritten(const FolderFiles& before, const FolderFiles& after) {
  std::vector<std::string> written;
  for (const auto& [path, bytes] : after) {
    const auto was = before.find(path);
    // A file counts as written when it is new or its bytes changed; removed files are listed after
    // all of these.
    if (was == before.end() || was->second != bytes) written.push_back(path.filename().string());
  }
  for (const auto& [path, bytes] : before) {
    if (!after.count(path)) written.push_back("-" + path.filename().string());
  }
  return written;
}

std::optional<std::vector<WdfPoint>> PointsOfPart(const std::filesystem::path& path, int part) {
  BinaryFile file;
  if (!file.Open(path, BinaryFile::Mode::kRead)) return std::nullopt;
  // Read into records of no window, so that no store set is refilled.
  auto record = std::make_unique<CCharDataFull>();
  // Parts lie one after another, so part 2 is reached by first reading part 1 into the same
  // record, which ends holding the last part read.
  for (int i = 1; i <= part; ++i) {
    int mode = kReadAll;
    // Any block that fails to read fails the whole call.
    if (record->ReadBlock(file, mode, gFileSelect.m_nAnchor, i, 0) < 0) return std::nullopt;
  }
  return RecordPoints(*record);
}

}  // namespace tmb::test
