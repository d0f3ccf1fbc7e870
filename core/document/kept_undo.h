// A character's undo set aside (the copy, its flags and, for a window's document, its
// file) while a command runs, to be put back when the command did not, after all, change
// the character: a load that did not reach the window, a layout that moved nothing, a
// copy between the windows cancelled.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "core/document/tmb_doc.h"

class KeptUndo {
 public:
  explicit KeptUndo(const CEditedCharacter& shown)
      : copy_(std::make_unique<CCharData>()),
        valid_(shown.m_bUndoValid),
        atNextStroke_(shown.m_bUndoAtNextStroke) {
    copy_->CopyFrom(shown.m_base[kBaseUndo]);
    if (const auto* doc = dynamic_cast<const CTmbDoc*>(&shown)) origin_ = doc->m_szUndoOrigin;
  }
  void PutBack(CEditedCharacter& shown) const {
    shown.m_base[kBaseUndo].CopyFrom(*copy_);
    shown.m_bUndoValid = valid_;
    shown.m_bUndoAtNextStroke = atNextStroke_;
    if (auto* doc = dynamic_cast<CTmbDoc*>(&shown)) doc->m_szUndoOrigin = origin_;
  }

 private:
  std::unique_ptr<CCharData> copy_;
  int32_t valid_;
  int32_t atNextStroke_;
  std::string origin_;
};
