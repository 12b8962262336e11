#pragma once

// Closing a document. While its computation runs, the document asks first
// whether to interrupt it, as the quit does: いいえ leaves everything as it
// was. A modified document then asks its save question once, before any of
// its windows closes: はい saves it (a save that fails or is cancelled
// closes nothing), いいえ gives the changes up, キャンセル leaves every
// window as it was, each in the middle of whatever its tool was doing, and
// the computation running. Only once every question is answered is the
// computation interrupted: nothing of it is ever imported. ﾌｧｲﾙ → 閉じる
// closes every window of the document, the others only after the answers;
// so does closing its last window.

#include <functional>
#include <string>

#include "platform/prompt.h"

class CVORN_WINDoc;

struct DocumentClose {
  // The save question (Yes/No/Cancel); asked only of a modified document.
  std::function<platform::Answer()> ask;
  // Saves the document under its name: false when it was not saved.
  std::function<bool()> save;
  // Closes every window of the document without asking again.
  std::function<void()> close_windows;
  // While the document's computation runs: the question whether to
  // interrupt it (Yes/No), and the interrupt after the last answer. Empty
  // while none runs.
  std::function<platform::Answer()> ask_interrupt = {};
  std::function<void()> interrupt = {};
};

// The question before a computation is cut off by the program's end or by
// its document's close.
inline constexpr char kInterruptQuestion[] = "計算を実行中です。\n計算を中断して終了しますか？";

// The computation part of `close` for `doc`: while the document's own
// computation runs, the question (under `caption`, with the warning icon)
// and the interrupt.
void ask_before_interrupting(DocumentClose& close, const CVORN_WINDoc& doc, platform::Prompt& prompt,
                             const std::string& caption);

// The questions of a closing document, answered: true when the document may
// close (no computation runs or はい; then unmodified, saved on Yes, or No).
bool changes_settled(bool modified, const DocumentClose& close);

// ﾌｧｲﾙ → 閉じる: the questions, the interrupt, then every window closes;
// true when they were closed.
bool close_document(bool modified, const DocumentClose& close);
