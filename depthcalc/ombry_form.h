#pragma once

#include <array>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "depthcalc/form_fields.h"
#include "depthcalc/result_list.h"

class COmbryDoc;
namespace platform {
class Prompt;
}

// The calculator form without its widgets: the texts of the five fields,
// the values taken from them, and what leaving a field does (validate
// every field, show the left one again in its format, hand its value to
// the document, recompute the zone table and refill the result list).
// The window copies texts in and out and shows what the form asks.
class COmbryForm {
 public:
  COmbryForm(COmbryDoc& doc, platform::Prompt& prompt);

  // The fields take the document's values in their formats; the result
  // list stays empty until the first change.
  void OnInitialUpdate();

  const std::string& Text(OmbryField field) const;
  void SetText(OmbryField field, std::string text);
  double Value(OmbryField field) const;

  // The focus leaves `field`. Returns the field that must take the focus
  // back when a field was refused (its message has been shown then and
  // nothing was recomputed), nothing when the table was recomputed.
  std::optional<OmbryField> OnKillFocus(OmbryField field);

  const std::vector<ResultRow>& ListRows() const { return m_Rows; }
  // Counts the recomputations, so that the window knows to redraw.
  int Updates() const { return m_nUpdates; }

 private:
  static int Index(OmbryField field);
  // Takes every field with validation; the first refused one is named.
  // Its message is shown when the field is the one left, or when it holds
  // a text not told before.
  std::optional<OmbryField> TakeFields(OmbryField left);

  using RefusedText = std::pair<OmbryField, std::string>;

  COmbryDoc& m_Doc;
  platform::Prompt& m_Prompt;
  std::array<std::string, kFieldCount> m_Texts;
  std::array<double, kFieldCount> m_Values{};
  std::vector<ResultRow> m_Rows;
  int m_nUpdates = 0;
  std::optional<RefusedText> m_Reported;  // the refusal told last
};

// The program's title: the main window's and the message boxes' caption.
inline constexpr const char* kOmbryTitle = "Ombry";
