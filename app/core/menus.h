#pragma once

#include <string>
#include <utility>
#include <vector>

#include "platform/commands.h"

// The menu text and status prompt of a command (UTF-8).
struct CommandText {
  int id;
  const char* text;
  const char* prompt;
};

// Every command that a menu of Kestrow shows.
const std::vector<CommandText>& command_texts();
const CommandText* find_command_text(int id);

// The menu while no document window is open, and the menu of a
// document window.
std::vector<platform::MenuItem> no_document_menu();
std::vector<platform::MenuItem> document_menu();

// The toolbar: command ids (0 a separator) with their tooltips.
std::vector<std::pair<int, std::string>> toolbar_buttons();
