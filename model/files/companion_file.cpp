/*
 * Turns the results into the companion file's bytes and back. Writer and reader must visit the
 * parts in the same order, since nothing between the parts marks where one ends.
 */
#include "model/files/companion_file.h"

#include "platform/archive.h"
#include "platform/files.h"

std::string companion_path(std::string_view document_path) {
  return platform::replace_extension(document_path, ".qvd");
}

std::string store_companion(const StoredResults& parts) {
  platform::ArchiveWriter ar;
  const int version = kCompanionVersion;
  ar.put_int32(version);
  parts.aveArea.SerializePolygons(ar);
  parts.aveArea.Serialize(ar, version);
  parts.digitalMap.Serialize(ar, version);
  parts.contPara.Serialize(ar, version);
  parts.triLine.Serialize(ar, version);
  parts.contGroup[0].Serialize(ar, version);
  parts.contGroup[1].Serialize(ar, version);
  // The triangles depend on the line count on both sides, so the line table goes before them.
  parts.triangles.Serialize(ar, parts.triLine.GetmyCount());
  return ar.take();
}

void load_companion(std::string_view bytes, ResultSet& out) {
  platform::ArchiveReader ar(bytes);
  const int version = ar.get_int32();
  out.aveArea.SerializePolygons(ar);
  out.aveArea.Serialize(ar, version);
  out.digitalMap.Serialize(ar, version);
  out.contPara.Serialize(ar, version);
  // The digital map must already be loaded here: its count is handed on for the lines, and again
  // for the triangles.
  out.triLine.Serialize(ar, version, out.digitalMap.GetalCount());
  out.contGroup[0].Serialize(ar, version);
  out.contGroup[1].Serialize(ar, version);
  out.triangles.Serialize(ar, out.triLine.GetmyCount(), out.digitalMap.GetalCount());
}
