#pragma once

// Closing a document. A modified document asks its save question once,
// before any of its windows closes: はい saves it (a save that fails or is
// cancelled closes nothing), いいえ gives the changes up, キャンセル leaves
// every window as it was, each in the middle of whatever its tool was
// doing. ﾌｧｲﾙ → 閉じる closes every window of the document, the others only
// after the answer.

#include <functional>

#include "platform/prompt.h"

struct DocumentClose {
  // The save question (Yes/No/Cancel); asked only of a modified document.
  std::function<platform::Answer()> ask;
  // Saves the document under its name: false when it was not saved.
  std::function<bool()> save;
  // Closes every window of the document without asking again.
  std::function<void()> close_windows;
};

// The save question of a closing document, answered: true when the document
// may close (unmodified, saved on Yes, or No).
bool changes_settled(bool modified, const DocumentClose& close);

// ﾌｧｲﾙ → 閉じる: the question, then every window closes; true when they
// were closed.
bool close_document(bool modified, const DocumentClose& close);
