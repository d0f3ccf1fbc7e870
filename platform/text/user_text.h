// The text files a user hands the program (character lists, dictionary texts, effect
// scripts, writing styles): code page 932, as the program's own files are, unless they
// read as UTF-8. Every reader of such a file recognises it here, so that one file
// reads alike wherever it is opened.
#pragma once

#include <string>
#include <string_view>

namespace tmb {

enum class TextEncoding { kCodePage932, kUtf8 };

struct UserText {
  TextEncoding encoding;
  std::string_view text;  // the file's bytes after a UTF-8 byte order mark
};

// UTF-8 when bytes begin with the UTF-8 byte order mark, or are valid UTF-8 with a byte
// beyond ASCII (even where they are valid code page 932 too); code page 932 otherwise.
UserText RecogniseUserText(std::string_view bytes);

// The form a user's text file is in, which a text read from it is written back in.
struct UserTextForm {
  TextEncoding encoding = TextEncoding::kCodePage932;
  bool marked = false;  // UTF-8 after its byte order mark
  bool crlf = false;    // lines end in CR LF
};

// The form of a file's bytes: its encoding as RecogniseUserText finds it, and CR LF line
// ends when its first line ends so.
UserTextForm UserTextFormOf(std::string_view bytes);

struct UserTextFile {
  UserTextForm form;  // the form the bytes are in
  std::string bytes;
};

// A file holding text (UTF-8 as the user interface has it, lines ending in LF or CR LF),
// in form where that reads back as text: code page 932 only when every character of text
// reads back from it as itself, else UTF-8 (without the mark unless form has it).
UserTextFile EncodeUserText(std::string_view text, const UserTextForm& form);

// The file's text as UTF-8, for the user interface; bytes its encoding cannot read
// become '?'.
std::string UserTextToUtf8(std::string_view bytes);
// The file's text as code page 932, for records and the engines: a code page 932 file's
// own bytes; a character of a UTF-8 file that code page 932 lacks becomes '?'.
std::string UserTextToCp932(std::string_view bytes);

}  // namespace tmb
