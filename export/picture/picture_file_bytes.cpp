/*
 * Loads a whole picture file into a budgeted byte buffer, refusing a file larger than
 * kMaxPictureFileSize before any allocation.
 */
#include "export/picture/picture_file_bytes.h"

#include <filesystem>

#include "export/picture/picture_read_result.h"
#include "platform/file/binary_file.h"

int ReadPictureFileBytes(const std::string& path, tmb::BitmapBytes& bytes) {
  // Freed first, so any failure leaves bytes empty.
  bytes.Free();
  tmb::BinaryFile file;
  if (!file.Open(std::filesystem::u8path(path), tmb::BinaryFile::Mode::kRead)) return kPictureNotOpened;
  const int64_t size = file.Size();
  if (size < 0) return kPictureNotOpened;
  // A file over 1 GiB counts as lack of memory, not as a picture too large.
  if (uint64_t(size) > kMaxPictureFileSize) return kPictureNoMemory;
  if (!bytes.AllocateForOverwrite(size_t(size))) return kPictureNoMemory;
  if (!file.Read(bytes.data(), bytes.size())) {
    // A short read frees the buffer, so no partial file is kept.
    bytes.Free();
    return kPictureNotOpened;
  }
  return kPictureRead;
}
