#pragma once
// The plot display list: the primitive records of one plot file, an array
// per record type, and the order in which the file gave them.

#include <filesystem>
#include <string>
#include <vector>

#include "display/plot_records.h"

class PlotDisplayList {
 public:
  PlotDisplayList() { InitMyDocument(); }

  // Empties every array and reserves the initial capacities.
  void InitMyDocument();
  // Frees the arrays; the list is empty afterwards.
  void DeleteMyDocument();

  // Reads a plot file into the list (which is emptied first). 0, or -1
  // when it cannot be opened.
  int MySerialize(const std::filesystem::path& path);
  // Reads the lines of a plot file (CP932 bytes, without line ends).
  void ReadLines(const std::vector<std::string>& lines);

  // Cuts the fields after the two-letter key into `n` fields; missing
  // fields are empty. With `restInLast` the last field takes the rest of
  // the line, commas included.
  static std::vector<std::string> Pl_Num(const std::string& line, int n, bool restInLast = false);

  // The set operations: each appends one record and its order entry.
  void CslinSet(const std::vector<std::string>& f);
  void DlineSet(const std::vector<std::string>& f);
  void PLlineSet(const std::vector<std::string>& f);
  void PlotSet(const std::vector<std::string>& f);
  void AploffSet(const std::vector<std::string>& f);
  void DelipsSet(const std::vector<std::string>& f);
  void GcirSet(const std::vector<std::string>& f);
  void GGSet(const std::vector<std::string>& f);
  void ArohdSet(const std::vector<std::string>& f);
  void ApdlinSet(const std::vector<std::string>& f);
  void VkanjiSet(const std::vector<std::string>& f);
  void JunSet(int type, int index);

  std::vector<CCslin> Cslin;
  std::vector<CDline> Dline;
  std::vector<CPLline> PLline;
  std::vector<CPlot> Plot;
  std::vector<CAploff> Aploff;
  std::vector<CDelips> Delips;
  std::vector<CGcir> Gcir;
  std::vector<CGG> GG;
  std::vector<CArohd> Arohd;
  std::vector<CApdlin> Apdlin;
  std::vector<CVkanji> Vkanji;
  std::vector<CJun> Jun;
};
