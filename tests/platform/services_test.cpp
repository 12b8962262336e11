/*
 * Checks three services without a window: routing a command id through an ordered list of tables,
 * flattening a menu tree into its commands, and a profile kept in memory with its recent files and
 * integer settings.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/commands.h"
#include "platform/headless/memory_profile.h"

namespace platform {
namespace {

TEST(CommandRouter, FirstTableThatBindsAnIdHandlesIt) {
  int view_hits = 0, app_hits = 0;
  CommandTable view, app;
  view.bind(32782, [&] { ++view_hits; }, [] { return CommandState{true, true}; });
  app.bind(32782, [&] { ++app_hits; });
  app.bind(57664, [&] { ++app_hits; });
  CommandRouter router;
  // The order decides: 32782 is bound in both tables and reaches only the first, while 57664 falls
  // through to the second.
  router.set_tables({&view, &app});

  EXPECT_TRUE(router.dispatch(32782));
  EXPECT_TRUE(router.dispatch(57664));
  EXPECT_FALSE(router.dispatch(99999));
  EXPECT_EQ(view_hits, 1);
  EXPECT_EQ(app_hits, 1);
  EXPECT_EQ(router.query(32782), (CommandState{true, true}));
  // A binding made without a state function counts as enabled and unchecked; an id bound nowhere
  // is neither.
  EXPECT_EQ(router.query(57664), (CommandState{true, false}));
  EXPECT_EQ(router.query(99999), (CommandState{false, false}));
}

TEST(MenuItems, CommandItemsWalkPopupsDepthFirst) {
  const std::vector<MenuItem> menu = {
      MenuItem::popup("A", {MenuItem::command(1, "one"), MenuItem::separator(),
                            MenuItem::popup("B", {MenuItem::command(2, "two")}),
                            MenuItem::recent_files(), MenuItem::command(3, "three")})};
  std::vector<int> ids;
  for (const MenuItem* item : command_items(menu)) ids.push_back(item->id);
  // Separators, the recent files entry and the popups themselves yield nothing.
  EXPECT_EQ(ids, (std::vector<int>{1, 2, 3}));
}

TEST(Profile, RecentFilesNewestFirstWithoutRepeatsWithinCapacity) {
  MemoryProfile profile;
  // Adding "a.kvx" again moves it to the front: a, c, b. With d and e added the list exceeds four
  // and b drops out.
  for (const char* path : {"a.kvx", "b.kvx", "c.kvx", "a.kvx", "d.kvx", "e.kvx"})
    profile.add_recent_file(path, 4);
  EXPECT_EQ(profile.recent_files(4), (std::vector<std::string>{"e.kvx", "d.kvx", "a.kvx", "c.kvx"}));
  EXPECT_EQ(profile.get_int("Settings", "VerCheckFlag", 0), 0);
  profile.set_int("Settings", "VerCheckFlag", 1);
  EXPECT_EQ(profile.get_int("Settings", "VerCheckFlag", 0), 1);
}

}  // namespace
}  // namespace platform
