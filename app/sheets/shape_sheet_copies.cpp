/*
 * Fills the registered pages from a record, and stores the shown pages back into it. A store first
 * lets each shown page exchange its controls, and marks the record modified only when what its
 * file keeps has changed.
 */
#include "app/sheets/shape_sheet_copies.h"

#include <algorithm>

#include "core/record/char_data_full.h"
#include "core/record/kept_settings.h"

int ShapeSheetCopies::Load(int pageNumber, const CCharDataFull& record) {
  int filled = 0;
  for (Page& page : m_pages) {
    if (pageNumber >= 0 && page.number != pageNumber) continue;
    page.load(record);
    ++filled;
  }
  return filled;
}

bool ShapeSheetCopies::Store(CCharDataFull& record) {
  for (Page& page : m_pages) {
    if (Shown(page) && page.hooks.exchange && !page.hooks.exchange()) return false;
  }
  // All exchanges finish before this snapshot and any store, so one refused value leaves the
  // record as it was.
  const CKeptSettings before(record);
  for (Page& page : m_pages) {
    if (Shown(page)) page.store(record);
  }
  before.MarkModifiedIfChanged(record);
  return true;
}

bool ShapeSheetCopies::Holds(int pageNumber) const {
  return std::any_of(m_pages.begin(), m_pages.end(), [&](const Page& page) { return page.number == pageNumber; });
}
