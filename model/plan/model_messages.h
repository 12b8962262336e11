#pragma once

// Caption of the model's own notices (capacity limits), as the program's
// message boxes carry its name.
inline constexpr char kModelCaption[] = "Kestrow";

// The notice of a command that memory ran short for: it ends and leaves the
// document as it was.
inline constexpr char kOutOfMemoryText[] = "メモリーが不足しています。処理を中断します";
