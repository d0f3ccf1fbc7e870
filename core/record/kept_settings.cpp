/*
 * Takes a copy of a record's parameters, texts, value table and effect script, then marks the
 * record modified when any of them later differ.
 */
#include "core/record/kept_settings.h"

#include "core/record/char_data_full.h"

CKeptSettings::CKeptSettings(const CCharData& record)
    : m_param(record.m_param),
      m_text(record.m_text),
      m_valueTable(record.m_valueTable),
      m_script(record.m_effect.m_script) {}

bool CKeptSettings::MarkModifiedIfChanged(CCharData& record) const {
  // Only these four kept parts count: other state of the record, such as its points, changes
  // nothing here.
  const bool changed = record.m_param != m_param || record.m_text != m_text || record.m_valueTable != m_valueTable ||
                       record.m_effect.m_script != m_script;
  if (changed) {
    if (CCharDataFull* full = record.Full()) full->m_bModified = 1;
  }
  return changed;
}
