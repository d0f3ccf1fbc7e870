// A window's undo set aside (the copy, its flags and its file) while a load runs, to be
// put back when the load did not, after all, reach the window.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "core/document/tmb_doc.h"

class KeptUndo {
 public:
  explicit KeptUndo(const CTmbDoc& doc)
      : copy_(std::make_unique<CCharData>()),
        valid_(doc.m_bUndoValid),
        atNextStroke_(doc.m_bUndoAtNextStroke),
        origin_(doc.m_szUndoOrigin) {
    copy_->CopyFrom(doc.m_base[kBaseUndo]);
  }
  void PutBack(CTmbDoc& doc) const {
    doc.m_base[kBaseUndo].CopyFrom(*copy_);
    doc.m_bUndoValid = valid_;
    doc.m_bUndoAtNextStroke = atNextStroke_;
    doc.m_szUndoOrigin = origin_;
  }

 private:
  std::unique_ptr<CCharData> copy_;
  int32_t valid_;
  int32_t atNextStroke_;
  std::string origin_;
};
