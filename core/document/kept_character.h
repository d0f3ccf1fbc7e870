// The character a window keeps aside while it shows the registration's writing box: the
// record, its modified flag, the undo the window had, and the file it comes back under
// (the current path, each character window's m_bHasPath, and whether each window holds
// edits that file does not have).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/document/kept_undo.h"
#include "core/record/char_data.h"

struct KeptCharacter {
  explicit KeptCharacter(const CTmbDoc& doc) : undo(doc) {}
  CCharData record;
  int32_t modified = 0;
  KeptUndo undo;
  std::string path;
  std::vector<int32_t> hasPath;
  std::vector<int32_t> windowModified;
};
