/*
 * Keeps the field texts and the numbers read from them in arrays indexed like kFields, and moves
 * them to and from the document. OnInitialUpdate has to fill the texts before the first
 * OnKillFocus, since the constructor copies only the values and an empty text is refused as no
 * number. Leaving a field validates all five, then writes just that one value to the document and
 * recomputes.
 */
#include "depthcalc/ombry_form.h"

#include "depthcalc/ombry_doc.h"
#include "platform/prompt.h"

COmbryForm::COmbryForm(COmbryDoc& doc, platform::Prompt& prompt) : m_Doc(doc), m_Prompt(prompt) {
  for (int i = 0; i < kFieldCount; ++i) m_Values[i] = doc.*kFields[i].value;
}

int COmbryForm::Index(OmbryField field) {
  for (int i = 0; i < kFieldCount; ++i) {
    if (kFields[i].id == field) return i;
  }
  return 0;
}

void COmbryForm::OnInitialUpdate() {
  for (int i = 0; i < kFieldCount; ++i) {
    m_Values[i] = m_Doc.*kFields[i].value;
    m_Texts[i] = format_field(kFields[i], m_Values[i]);
  }
  m_Rows.clear();
}

const std::string& COmbryForm::Text(OmbryField field) const { return m_Texts[Index(field)]; }

void COmbryForm::SetText(OmbryField field, std::string text) { m_Texts[Index(field)] = std::move(text); }

double COmbryForm::Value(OmbryField field) const { return m_Values[Index(field)]; }

std::optional<OmbryField> COmbryForm::TakeFields(OmbryField left) {
  for (int i = 0; i < kFieldCount; ++i) {
    const FieldSpec& field = kFields[i];
    const std::optional<double> value = parse_form_number(m_Texts[i]);
    if (!value || *value < field.min || *value > field.max) {
      // Told once for what it holds, and again each time it is left itself.
      const RefusedText refused{field.id, m_Texts[i]};
      if (m_Reported != refused || field.id == left)
        m_Prompt.tell(value ? out_of_range_message(field) : not_a_number_message(), kOmbryTitle,
                      platform::Icon::Exclamation);
      m_Reported = refused;
      return field.id;
    }
    // Fields ahead of a refused one have already taken their new numbers here, while the document
    // stays as it was.
    m_Values[i] = *value;
  }
  // Once every field passes, a later refusal of the same text is told again.
  m_Reported.reset();
  return std::nullopt;
}

std::optional<OmbryField> COmbryForm::OnKillFocus(OmbryField field) {
  if (const auto refused = TakeFields(field)) return refused;
  const int i = Index(field);
  // In a field with two decimals a typed 1.236 becomes 1.24, and 1.24 is what the document gets.
  m_Texts[i] = format_field(kFields[i], m_Values[i]);
  // The value is the one the field shows, so the table always belongs
  // to the texts on the form.
  m_Values[i] = parse_form_number(m_Texts[i]).value_or(m_Values[i]);
  m_Doc.*kFields[i].value = m_Values[i];
  m_Doc.CalZone();
  m_Rows = result_list_rows(m_Doc);
  ++m_nUpdates;
  return std::nullopt;
}
