// Every command of the document window's menus reaches a part that is
// built: none answers that it is not available yet.
#include <gtest/gtest.h>

#include "app/core/document_session.h"
#include "app/core/menus.h"
#include "app/core/view.h"
#include "app/qt/view_factory.h"
#include "editing/modes/command_ids.h"
#include "platform/headless/scripted_prompt.h"
#include "tests/platform/qt/qt_test_app.h"

namespace {

TEST(MenuWalk, NoCommandAnswersNotAvailable) {
  qt_test_app();
  platform::ScriptedPrompt prompt;
  const auto document = make_document(prompt);
  const auto view = make_view(*document, prompt);
  std::string unexpected;
  int walked = 0;
  const std::vector<platform::MenuItem> menu = document_menu();
  for (const platform::MenuItem* item : platform::command_items(menu)) {
    ++walked;
    if (view->commands().is_placeholder(item->id))
      unexpected += std::to_string(item->id) + " " + item->text + "\n";
  }
  EXPECT_GT(walked, 80);
  EXPECT_EQ(unexpected, "") << "commands answering that they are not available yet";
}

}  // namespace
