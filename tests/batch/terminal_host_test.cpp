/*
 * Checks how the terminal progress host turns Ctrl-C into a cancel request. The handler has to be
 * installed before SIGINT is raised, as the default action would end the test program. An
 * interrupt stays pending until set_bar reports it with 1 or open drops it.
 */
#include <gtest/gtest.h>

#include <csignal>

#include "batch/terminal_host.h"

namespace {

TEST(TerminalHost, CtrlCIsReportedOnceByTheNextProgressUpdate) {
  terminal_host::install_interrupt_handler();
  const SolverProgressHost* host = terminal_host::host();
  ASSERT_NE(host->set_bar, nullptr);
  ASSERT_NE(host->confirm_cancel, nullptr);
  EXPECT_EQ(host->set_bar(host->user, 1004, 10), 0);
  // raise returns only after the handler has run, so the very next update already sees the
  // interrupt.
  std::raise(SIGINT);
  EXPECT_EQ(host->set_bar(host->user, 1004, 10), 1);
  EXPECT_EQ(host->set_bar(host->user, 1004, 20), 0);
}

TEST(TerminalHost, OpeningTheBoxForgetsAnEarlierCtrlC) {
  terminal_host::install_interrupt_handler();
  const SolverProgressHost* host = terminal_host::host();
  std::raise(SIGINT);
  EXPECT_EQ(host->open(host->user, "規則波計算中 - a", "    1.0", "     1", "    10", 1, 1), 1);
  EXPECT_EQ(host->set_bar(host->user, 1005, 1), 0);
  host->close(host->user, nullptr, nullptr);
}

}  // namespace
