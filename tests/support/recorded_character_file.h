// Character data files written by the program's own file writer for tests: each window's
// part holds a character drawn into a new record.
#pragma once

#include <functional>
#include <string>

class CCharData;

namespace tmb::test {

// Writes the file at path (UTF-8) from two new documents with the settings window A starts
// with, after drawA and drawB have put the strokes into the records of windows A and B;
// true when it was written.
bool WriteCharacterFile(const std::string& path, const std::function<void(CCharData&)>& drawA,
                        const std::function<void(CCharData&)>& drawB);
// The same with window B's part empty.
bool WriteWindowACharacterFile(const std::string& path, const std::function<void(CCharData&)>& draw);

// The same with the recorded character (recorded_character.h).
bool WriteRecordedCharacterFile(const std::string& path);

}  // namespace tmb::test
