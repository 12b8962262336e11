#pragma once

#include "model/change/document_door.h"

class CVORN_WINDoc;
namespace platform {
class Prompt;
}

// Return codes of the import.
inline constexpr int kImported = 0;
inline constexpr int kNothingToImport = -2;
inline constexpr int kImportedBefore = -3;

// Reads the pending results of the document (result status file, case file
// and result file beside it) into its result grid, placed in the frame of
// its computation area at the screen angle `angle` (degrees) they were
// computed at, recomputes the averages, drops the old triangles and contours,
// saves the document and then marks the results imported ("RT"). A result
// file whose rows do not match its count line and the case file is refused
// with a message and stays pending; so, with "メモリーが不足しています。
// 処理を中断します", is an import that memory runs short for before its
// values went in, the document left as it was (short afterwards, the
// values stay, pending until saved). Results whose computation data
// (".cal" and ".ctd") are not the document's own are refused with a
// message and are pending no more. The wavelength and the incident wave
// height come from the computation data as written. Nothing here ends the
// program. The
// values go in through one commit that tells every view of the document
// but the door's view, which repaints itself.
int import_result_file(const DocumentDoor& door, double angle, platform::Prompt& prompt);
