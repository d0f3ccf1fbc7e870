/*
 * Builds Binding records that tie a dialog control id to a kind, the member it edits (or none), a
 * numeric range, a label and, for some kinds, options, a buddy id or a colour source. Every
 * builder goes through Line, and some then adjust beside, factor, ids or colour. Ranges are held
 * as doubles whatever the member's type.
 */
#include "platform/ui/binding.h"

namespace tmb::ui {
namespace {

// The only place the common fields are set; buddy carries the partner control's id, or an action
// for a button.
Binding Line(int id, BindKind kind, BoundMember member, double min, double max, std::string label,
             std::vector<std::string> options = {}, int buddy = 0) {
  Binding b;
  b.id = id;
  b.kind = kind;
  b.member = member;
  b.min = min;
  b.max = max;
  b.label = std::move(label);
  b.options = std::move(options);
  b.buddy = buddy;
  return b;
}

}  // namespace

Binding UnsignedEdit(int id, unsigned* member, unsigned min, unsigned max, std::string label) {
  // unsigned, int and float bounds all widen to double without loss.
  return Line(id, BindKind::kUnsigned, member, double(min), double(max), std::move(label));
}

Binding SignedEdit(int id, int* member, int min, int max, std::string label) {
  return Line(id, BindKind::kSigned, member, double(min), double(max), std::move(label));
}

Binding FloatEdit(int id, float* member, float min, float max, std::string label) {
  return Line(id, BindKind::kFloat, member, double(min), double(max), std::move(label));
}

Binding TextEdit(int id, std::string* member, std::string label, int maxChars) {
  // For text the range's max holds the character limit and min stays 0.
  return Line(id, BindKind::kText, member, 0, double(maxChars), std::move(label));
}

Binding CheckBox(int id, int* member, std::string label) {
  return Line(id, BindKind::kCheck, member, 0, 1, std::move(label));
}

Binding RadioGroup(int id, int* member, std::vector<std::string> buttons, std::string label) {
  // The range runs from -1 to the last button's index; with no buttons both ends are -1.
  double last = double(buttons.size()) - 1;
  return Line(id, BindKind::kRadio, member, -1, last, std::move(label), std::move(buttons));
}

Binding Slider(int id, int* member, int min, int max, int buddy, std::string label) {
  Binding b = Line(id, BindKind::kSlider, member, double(min), double(max), std::move(label), {}, buddy);
  // A slider's buddy is also the control it sits beside.
  b.beside = buddy;
  return b;
}

Binding ScaledSlider(int id, int* member, int min, int max, int buddy, int factor, std::string label) {
  Binding b = Slider(id, member, min, max, buddy, std::move(label));
  // A factor of 0 becomes 1.
  b.factor = factor == 0 ? 1 : factor;
  return b;
}

Binding SliderBeside(int id, int* member, int min, int max, int edit, std::string label) {
  // No buddy here: the edit control is recorded only as the one the slider sits beside.
  Binding b = Slider(id, member, min, max, 0, std::move(label));
  b.beside = edit;
  return b;
}

Binding ComboIndex(int id, int* member, std::vector<std::string> items, std::string label) {
  double last = double(items.size()) - 1;
  return Line(id, BindKind::kCombo, member, -1, last, std::move(label), std::move(items));
}

Binding ActionButton(int id, int action, std::string label) {
  // The action number travels in the buddy field; no member is bound.
  return Line(id, BindKind::kButton, std::monostate{}, 0, 0, std::move(label), {}, action);
}

Binding RadioButtons(std::vector<int> ids, int* member, std::vector<std::string> buttons, std::string label) {
  // The first id stands as the binding's id, 0 when ids is empty.
  Binding b = RadioGroup(ids.empty() ? 0 : ids.front(), member, std::move(buttons), std::move(label));
  b.ids = std::move(ids);
  return b;
}

Binding PushButton(int id, std::string label) {
  return Line(id, BindKind::kPush, std::monostate{}, 0, 0, std::move(label));
}

Binding SpinButton(int id, int buddy, int min, int max) {
  // A spin button has no label and no member; its range and buddy come from the arguments.
  Binding b = Line(id, BindKind::kSpin, std::monostate{}, double(min), double(max), {}, {}, buddy);
  b.beside = buddy;
  return b;
}

Binding ListBox(int id, std::vector<std::string>* member, std::string label) {
  return Line(id, BindKind::kList, member, 0, 0, std::move(label));
}

Binding GroupFrame(int id, std::string label) {
  return Line(id, BindKind::kFrame, std::monostate{}, 0, 0, std::move(label));
}

Binding Swatch(int id, std::function<Colour()> colour, std::string label) {
  Binding b = Line(id, BindKind::kSwatch, std::monostate{}, 0, 0, std::move(label));
  b.colour = std::move(colour);
  return b;
}

Binding Label(int id, std::string text) { return Line(id, BindKind::kLabel, std::monostate{}, 0, 0, std::move(text)); }

Binding MultiLineEdit(int id, std::string* member, std::string label) {
  return Line(id, BindKind::kMultiText, member, 0, 0, std::move(label));
}

Binding SelectList(int id, std::vector<std::string>* member, bool multiple, std::string label) {
  // max tells the list how many lines may be selected at once.
  return Line(id, BindKind::kSelectList, member, 0, multiple ? 2 : 1, std::move(label));
}

}  // namespace tmb::ui
