#include "platform/file/file_stamp.h"

#include <gtest/gtest.h>

#include "platform/file/safe_save.h"
#include "support/temp_dir.h"

namespace tmb {
namespace {

// A file saved again, even with the same bytes, is another file; one left alone keeps its
// stamp; a missing one has none.
TEST(FileStamp, ASaveGivesTheFileANewStampAndNothingElseDoes) {
  test::TempDir dir;
  const std::filesystem::path path = dir / "a.wdf";
  EXPECT_EQ(StampOfFile(path), std::nullopt);
  const char bytes[] = "same bytes";
  ASSERT_TRUE(SaveFileAtomically(path, bytes, sizeof bytes));
  const std::optional<FileStamp> first = StampOfFile(path);
  ASSERT_TRUE(first);
  EXPECT_EQ(first->size, int64_t(sizeof bytes));
  EXPECT_EQ(StampOfFile(path), first);
  ASSERT_TRUE(SaveFileAtomically(path, bytes, sizeof bytes));
  EXPECT_NE(StampOfFile(path), first);
  std::filesystem::remove(path);
  EXPECT_EQ(StampOfFile(path), std::nullopt);
}

}  // namespace
}  // namespace tmb
