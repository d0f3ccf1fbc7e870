// A window's undo set aside (the copy and its flags), to be put back when what set it
// aside did not, after all, change the window: a load that did not reach the window, or
// the registration's writing box left with no copy of its own taken.
#pragma once

#include <cstdint>
#include <memory>

#include "core/document/tmb_doc.h"

class KeptUndo {
 public:
  explicit KeptUndo(const CTmbDoc& doc)
      : copy_(std::make_unique<CCharData>()),
        valid_(doc.m_bUndoValid),
        atNextStroke_(doc.m_bUndoAtNextStroke),
        origin_(doc.m_nUndoOrigin) {
    copy_->CopyFrom(doc.m_base[kBaseUndo]);
  }
  void PutBack(CTmbDoc& doc) const {
    doc.m_base[kBaseUndo].CopyFrom(*copy_);
    doc.m_bUndoValid = valid_;
    doc.m_bUndoAtNextStroke = atNextStroke_;
    doc.m_nUndoOrigin = origin_;
  }
  // An open replaced character `replaced`: as after an open outside the box, the undo
  // brings it back under no file's name, and an empty one leaves no undo.
  void TakeReplaced(const CCharData& replaced) {
    copy_->CopyFrom(replaced);
    valid_ = replaced.m_nPoints > 0 ? 1 : 0;
    atNextStroke_ = 0;
    origin_ = kCopyOfOtherFile;
  }

 private:
  std::unique_ptr<CCharData> copy_;
  int32_t valid_;
  int32_t atNextStroke_;
  int32_t origin_;
};
