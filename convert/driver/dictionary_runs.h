// The dictionary runs of the dictionary-file dialog: a text split into its characters in
// the global name list, the characters of a text fetched from the text store into the
// cells of a character's guide grid, and the strokes written in those cells stored under
// the text's characters. Texts are code page 932.
#pragma once

#include <string_view>

class CCharDataFull;
class CStrokePath;
class CEditedCharacter;
struct CNameEntry;

// The parameters a character keeps the placement of the expansion in: scale the
// characters (by p302 percent), centre them in their cells.
constexpr int kDictScaleParam = 300;
constexpr int kDictCentreParam = 301;
constexpr int kDictPercentParam = 302;

// How the expansion places each character in its cell: as large as fits with its
// proportions kept, times percent / 100 while scaled; at the cell's top-left corner, or
// in its middle while centred.
struct CDictPlacement {
  bool scaled = false;
  bool centred = false;
  int percent = 100;
};

// Bytes of a text that are split into characters.
constexpr int kDictTextLimit = 1024;

// In a text, the code page's substitute (ASCII SUB) stands for a character code page 932,
// and so the text store, cannot hold: it keeps its place among the characters, so that
// the others keep their cells, and is neither stored nor laid out.
constexpr char kDictNoCharacter = '\x1A';

// Empties gNameList and appends each character of the first kDictTextLimit bytes of text
// (a two-byte character whole; line ends, blanks and full-width spaces skipped), first
// making room for all of them. Returns the list's count.
int SplitTextCharacters(std::string_view text);

// Replaces the drawn strokes of doc by the characters of text, each the newest the text
// store holds for it, placed into the cell of its place in the record's guide grid. The
// undo copy is taken first; a character the store lacks leaves its cell empty. 1 when
// done; 0, with nothing changed, when text has no characters or the grid no cell (after
// a beep), or when the store holds none of the characters (after a beep and a message
// naming shown, the text as the user gave it in UTF-8, or text itself when it is empty).
int ExpandTextCharacters(CEditedCharacter& doc, std::string_view text, const CDictPlacement& placement,
                         std::string_view shown = {});

// Stores the strokes written into the cells of the record's guide grid under the
// characters of text, which become the entries of gNameList (entry i naming cell i), in
// order: each stroke belongs to the cell of its first point, and
// the strokes of a cell are moved so that their box's top-left corner is the origin. A
// cell without strokes is passed over; while the ink of the record's window is active, a
// written cell past the text's characters is stored under what the recogniser reads in
// its strokes, when they are ink written one after another. 1 when some strokes were
// stored; 0 when the record has no strokes in the cells of the text, -1 when the store
// could not be written.
int RegisterTextCharacters(CCharDataFull& record, std::string_view text);

// The strokes of record that start in the cell entry names (its first point index is the
// cell of the record's guide grid; -1 none) into path, moved so that their box's top-left
// corner is the origin. The number of strokes; 0 when the cell holds none.
int LoadDictionaryCharacter(CStrokePath& path, const CCharDataFull& record, const CNameEntry& entry);
// Hands path to the text store under name: 1 when stored, -1 when the store could not be
// written.
int LoadFontCharacter(const CStrokePath& path, std::string_view name);
