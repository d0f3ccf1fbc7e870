// The files of a folder as a save leaves them, for tests that check that a save wrote
// to each character data file only what the windows showed under its name.
#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "support/wdf_builder.h"

namespace tmb::test {

// Every file under folder, its subfolders included, with its bytes.
using FolderFiles = std::map<std::filesystem::path, std::vector<uint8_t>>;
FolderFiles FilesUnder(const std::filesystem::path& folder);
// The names of the files of after that before did not hold or held with other bytes, and
// of those it held that are gone ("-" and the name), in the order of their paths.
std::vector<std::string> FilesWritten(const FolderFiles& before, const FolderFiles& after);

// The points of part `part` (1 or 2) of the character data file at path, read with the
// anchor the file-choice settings give; nullopt when the part cannot be read.
std::optional<std::vector<WdfPoint>> PointsOfPart(const std::filesystem::path& path, int part);

}  // namespace tmb::test
