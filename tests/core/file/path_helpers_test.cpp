/*
 * Checks the path helpers: taking a path apart into file name, extension and directory whether it
 * uses backslashes or slashes, joining a folder and name with or without a trailing separator, and
 * building temporary file names.
 */
#include "core/file/path_helpers.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "support/temp_dir.h"

namespace {

TEST(PathHelpers, SplitAndJoinPathsWithEitherSeparator) {
  EXPECT_EQ(GetFileNameOfPath("c:\\data\\fontbmp\\a.bmp"), "a.bmp");
  EXPECT_EQ(GetFileNameOfPath("/home/u/x.wdf"), "x.wdf");
  EXPECT_EQ(GetFileNameOfPath("c:name.txt"), "name.txt");
  EXPECT_EQ(GetFileExtension("/a.b/c.JPG"), "JPG");
  EXPECT_EQ(GetFileExtension("/a.b/noext"), "");
  EXPECT_EQ(GetDirectoryOfPath("c:\\data\\a.bmp"), "c:\\data");
  // A file directly under the root keeps the backslash in its directory ("c:\\"), unlike deeper
  // paths.
  EXPECT_EQ(GetDirectoryOfPath("c:\\a.bmp"), "c:\\");
  EXPECT_EQ(GetDirectoryOfPath("/home/u/x.wdf"), "/home/u");
  EXPECT_EQ(JoinPath("c:\\data\\", "a.bmp"), "c:\\data\\a.bmp");
  EXPECT_EQ(JoinPath("/tmp", "a.bmp"), "/tmp/a.bmp");
  EXPECT_EQ(JoinPath("/tmp/", "a.bmp"), "/tmp/a.bmp");
}

TEST(PathHelpers, TemporaryNamesSkipFilesThatExist) {
  tmb::test::TempDir dir;
  const std::string folder = dir.path().string();
  EXPECT_EQ(MakeTempFileName(folder, "tmbt", 7, ".bmp"), folder + "/tmbt7.bmp");
  // A number of 0 starts a search at 1, where 7 above went into the name as given.
  const std::string first = MakeTempFileName(folder, "tmbt", 0, ".tmp");
  EXPECT_EQ(first, folder + "/tmbt1.tmp");
  // Creating tmbt1.tmp makes the next search with 0 pass over it to tmbt2.
  std::FILE* f = std::fopen(first.c_str(), "w");
  ASSERT_NE(f, nullptr);
  std::fclose(f);
  EXPECT_EQ(MakeTempFileName(folder, "tmbt", 0, ".tmp"), folder + "/tmbt2.tmp");
}

}  // namespace
