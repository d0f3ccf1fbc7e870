#include "core/document/edited_character.h"

#include <new>

#include "platform/service/messages.h"

CEditedCharacter::CEditedCharacter(int window)
    : m_char(window),
      m_work(window),
      m_attr(std::make_unique<uint8_t[]>(kMaxCharPoints)),
      m_attr2(std::make_unique<uint8_t[]>(kMaxCharPoints)) {
  m_char.m_pPointAttr = m_attr.get();
  m_char.m_pPointAttr2 = m_attr2.get();
  m_pFloatPoints.reset(new (std::nothrow) CFPoint[kMaxCharPoints]);
  if (!m_pFloatPoints) {
    tmb::Beep();
    tmb::ShowMessage(62043);
  }
}

CEditedCharacter::~CEditedCharacter() {
  m_char.m_pPointAttr = nullptr;
  m_char.m_pPointAttr2 = nullptr;
}

void CEditedCharacter::SaveUndoCopy() {
  m_base[kBaseUndo].CopyFrom(m_char);
  m_bUndoValid = 1;
  m_bUndoAtNextStroke = 0;
}

int CEditedCharacter::Undo() {
  if (!m_bUndoValid) return 0;
  m_char.CopyFrom(m_base[kBaseUndo]);
  m_bUndoValid = 0;
  return 1;
}

void CEditedCharacter::TakeSettingsOf(const CCharDataFull& record) {
  if (&record == &m_char) return;
  // Taken before every paint: the outline is built again only when the brush changed.
  const bool brushChanged = m_char.m_param != record.m_param || m_char.m_brushValues != record.m_brushValues ||
                            m_char.m_valueTable != record.m_valueTable;
  m_char.CopySettingsAndNames(record);
  // What a character data file holds of a character besides its points: the box's file,
  // written by a confirm, holds it as window A's would.
  m_char.m_valueTable = record.m_valueTable;
  for (size_t i = 0; i < m_char.m_textSettings.size(); ++i) m_char.m_textSettings[i].CopyFrom(record.m_textSettings[i], 0);
  m_char.m_picturePath = record.m_picturePath;
  m_char.m_guide = record.m_guide;
  m_char.m_paramMax = record.m_paramMax;
  m_char.m_textFont = record.m_textFont;
  m_char.m_brushValues = record.m_brushValues;
  m_char.m_bEverySample = record.m_bEverySample;
  if (brushChanged) m_char.m_nOutlineDirty = 1;
}
