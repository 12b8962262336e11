#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/pixel_image.h"
#include "platform/prompt.h"

namespace platform {

// The ids of the two standard buttons.
inline constexpr int kIdOk = 1;
inline constexpr int kIdCancel = 2;

// True for a finite number without a fractional part (of any size: the
// test casts nothing).
bool is_whole_number(double value);

enum class FieldKind { Label, Edit, Number, Check, Radio, Combo, List, Button, Group, Picture };

// One field of a dialog: what it shows and how it may be used. Texts are
// UTF-8.
struct Field {
  int id = 0;
  FieldKind kind = FieldKind::Label;
  std::string text;  // label, edit content, button or check text, group title
  bool enabled = true;
  bool visible = true;
  // Edit fields: texts the field is made wide enough to show whole (each
  // state a status field can show, say).
  std::vector<std::string> shows_whole;
  // Number fields: the range the framework checks on OK, and the
  // decimals shown (0 for whole numbers).
  std::optional<double> min, max;
  int decimals = 0;
  // Check and radio fields; radio fields of one group exclude each other.
  bool checked = false;
  int group = 0;
  // Combo and list fields.
  std::vector<std::string> items;
  int selection = -1;
  // Combo fields: the picture of each item beside its text, by index;
  // empty (or a null entry) for items without one.
  std::vector<std::shared_ptr<const PixelImage>> item_pictures;
  // Picture fields: the image shown, none while it is not set.
  std::shared_ptr<const PixelImage> picture;

  static Field of(int id, FieldKind kind, std::string text) {
    Field f;
    f.id = id;
    f.kind = kind;
    f.text = std::move(text);
    return f;
  }
  static Field label(int id, std::string text) { return of(id, FieldKind::Label, std::move(text)); }
  static Field edit(int id, std::string text) { return of(id, FieldKind::Edit, std::move(text)); }
  static Field button(int id, std::string text) { return of(id, FieldKind::Button, std::move(text)); }
  static Field check(int id, std::string text) { return of(id, FieldKind::Check, std::move(text)); }
  static Field radio(int id, std::string text, int group) {
    Field f = of(id, FieldKind::Radio, std::move(text));
    f.group = group;
    return f;
  }
  static Field number(int id, std::string text, double low, double high, int decimals) {
    Field f = of(id, FieldKind::Number, std::move(text));
    f.min = low;
    f.max = high;
    f.decimals = decimals;
    return f;
  }
  static Field image(int id) { return of(id, FieldKind::Picture, ""); }
  static Field choice(int id, FieldKind kind, std::vector<std::string> items, int selection) {
    Field f = of(id, kind, "");
    f.items = std::move(items);
    f.selection = selection;
    return f;
  }
};

// Where a field sits in the renderer's grid.
struct LayoutCell {
  int id = 0;
  int row = 0, column = 0;
  int row_span = 1, column_span = 1;
};

// A dialog as a model: its fields, its layout and its handlers. The one
// renderer builds the widgets from it and forwards the user's actions;
// tests drive the same handlers through a DialogDriver.
class DialogModel {
 public:
  explicit DialogModel(Prompt& prompt, std::string caption)
      : prompt_(prompt), caption_(std::move(caption)) {}
  virtual ~DialogModel() = default;

  const std::string& caption() const { return caption_; }
  const std::vector<Field>& fields() const { return fields_; }
  const std::vector<LayoutCell>& layout() const { return layout_; }
  Field& field(int id);
  const Field& field(int id) const;
  bool has_field(int id) const;

  // --- what the user does (renderer and driver call these) ---
  // Text typed into an edit or number field, then the focus leaving it.
  // Text that CP932 cannot hold is refused with a message.
  void type(int id, const std::string& text);
  // The text of an edit or number field changed while the focus stays
  // there (each keystroke, or a value set by an assistive technology).
  // Text that CP932 cannot hold is not taken: leaving the field or OK
  // reports it.
  void edit_text(int id, const std::string& text);
  void click(int id);
  // A check or radio field set or cleared however the widget was changed:
  // setting it is a click; clearing a radio field only clears it.
  void set_checked(int id, bool checked);
  void select(int id, int index);
  // A double click on entry `index` of a list field.
  void double_click(int id, int index);
  // OK: the framework's range checks, then on_ok(). True when the dialog closes.
  bool press_ok();
  bool press_cancel() { return on_cancel(); }
  bool press_close_box() { return on_close_box(); }

  // The number a field holds, nothing when its text is no finite number
  // ("nan" and "inf" are none).
  std::optional<double> number(int id) const;
  // Sets a number field's text with its decimals.
  void set_number(int id, double value);

  // Told after the model changed fields, so the renderer shows them again.
  std::function<void()> on_changed;

  // A field that refused its value asks for the focus (and its text
  // selected), as the framework's validation does; the renderer takes the
  // request when it shows the fields again. 0: no request.
  void request_focus(int id) { focus_request_ = id; }
  int focus_request() const { return focus_request_; }
  int take_focus_request() {
    const int id = focus_request_;
    focus_request_ = 0;
    return id;
  }

 protected:
  // Handlers of a dialog; the defaults do nothing and close on OK and Cancel.
  virtual void on_focus_lost(int) {}
  virtual void on_text_changed(int) {}
  virtual void on_click(int) {}
  virtual void on_selection(int) {}
  virtual void on_double_click(int, int) {}
  virtual bool on_ok() { return true; }
  virtual bool on_cancel() { return true; }
  virtual bool on_close_box() { return on_cancel(); }

  Field& add(Field field, LayoutCell cell);
  void changed() {
    if (on_changed) on_changed();
  }
  Prompt& prompt() { return prompt_; }
  // The framework's checks of every number field (form and range): the
  // message and the focus on the first field that fails; false then.
  bool check_ranges();

 private:

  Prompt& prompt_;
  std::string caption_;
  std::vector<Field> fields_;
  std::vector<LayoutCell> layout_;
  int focus_request_ = 0;
};

// Drives a dialog model in tests the way a user would.
class DialogDriver {
 public:
  explicit DialogDriver(DialogModel& model) : model_(model) {}
  void type(int id, const std::string& text) { model_.type(id, text); }
  // Types `text` key by key into field `id` without leaving it.
  void key_in(int id, const std::string& text) {
    std::string so_far;
    for (char c : text) model_.edit_text(id, so_far += c);
  }
  void click(int id) { model_.click(id); }
  void select(int id, int index) { model_.select(id, index); }
  void double_click(int id, int index) { model_.double_click(id, index); }
  bool ok() { return model_.press_ok(); }
  bool cancel() { return model_.press_cancel(); }
  const std::string& shown(int id) const { return model_.field(id).text; }
  bool enabled(int id) const { return model_.field(id).enabled; }

 private:
  DialogModel& model_;
};

}  // namespace platform
