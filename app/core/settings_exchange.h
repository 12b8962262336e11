#pragma once

// The exchange between the document's records and a condition dialog's
// value members: one function per dialog serves both directions, so that
// filling the dialog and storing it back cannot drift apart.

// Which way an exchange copies.
enum class Exchange { ToDialog, FromDialog };

// One member pair of compatible types.
template <class Record, class Dialog>
void exchange(Exchange way, Record& record, Dialog& dialog) {
  if (way == Exchange::ToDialog) {
    dialog = static_cast<Dialog>(record);
  } else {
    record = static_cast<Record>(dialog);
  }
}

// One member pair in different forms: `shown` gives the dialog's form of the
// record's value, `stored` the record's form of the dialog's value.
template <class Record, class Dialog, class Shown, class Stored>
void exchange(Exchange way, Record& record, Dialog& dialog, Shown shown, Stored stored) {
  if (way == Exchange::ToDialog) {
    dialog = shown(record);
  } else {
    record = stored(dialog);
  }
}

// A record value behind a getter and a setter.
template <class Dialog, class Get, class Set>
void exchange_through(Exchange way, Get get, Set set, Dialog& dialog) {
  if (way == Exchange::ToDialog) {
    dialog = static_cast<Dialog>(get());
  } else {
    set(dialog);
  }
}
