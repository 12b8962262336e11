#pragma once

#include <string>

class CaseTable;

// The data column of a row: the data name, or the case's folder and the
// data name ("folder/name") when another case of the list has the same data
// name in another folder, so that the rows can be told apart.
std::string case_list_name(const CaseTable& cases, int row);
