#include "app/core/document_close.h"

bool changes_settled(bool modified, const DocumentClose& close) {
  if (!modified) return true;
  switch (close.ask()) {
    case platform::Answer::Yes:
      return close.save();
    case platform::Answer::No:
      return true;
    default:
      return false;
  }
}

bool close_document(bool modified, const DocumentClose& close) {
  if (!changes_settled(modified, close)) return false;
  close.close_windows();
  return true;
}
