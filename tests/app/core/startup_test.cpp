/*
 * Runs the application's start-up and its help commands against fakes, in a start folder made for
 * each test. The tests put small files into that folder, script the exit code of the child program
 * and the answers to messages, then check the window steps, the runs and the files left behind.
 * Start-up tests call InitInstance themselves. Help command tests begin from a finished start-up
 * and dispatch command ids. The version text and the system path are globals, which the start
 * folder clears when it is made.
 */
#include <gtest/gtest.h>

#include <memory>

#include "app/core/app_globals.h"
#include "editing/modes/command_ids.h"
#include "app/core/kestrow_app.h"
#include "app/core/main_frame_defaults.h"
#include "platform/headless/fake_processes.h"
#include "platform/headless/memory_profile.h"
#include "platform/headless/scripted_prompt.h"
#include "tests/app/core/start_folder.h"
#include "tests/running_solver_stand_in.h"

namespace {

using platform::Answer;

// The window side of start-up: records each step; its main frame keeps
// the drawing defaults like the real one.
class FakeShell final : public AppShell {
 public:
  std::vector<std::string> steps;
  CVorn_Inf defaults;
  // Declared after defaults, so it is destroyed before the defaults it was made from.
  std::unique_ptr<MainFrameDefaults> frame;
  // The answer to the save prompts; false plays a user who cancels.
  bool save_answer = true;

  bool create_main_frame() override {
    steps.push_back("frame");
    frame = std::make_unique<MainFrameDefaults>(defaults);
    return true;
  }
  bool process_command_line(const std::vector<std::string>&) override {
    steps.push_back("command line");
    return true;
  }
  void show_main_window() override { steps.push_back("show"); }
  void show_splash() override { steps.push_back("splash"); }
  void destroy_splash() override { steps.push_back("splash gone"); }
  void destroy_main_frame() override {
    // The step is recorded before the frame goes, so whatever its destruction does comes after
    // "frame gone".
    steps.push_back("frame gone");
    frame.reset();
  }
  bool save_all_modified() override {
    steps.push_back("save prompts");
    return save_answer;
  }
  void discard_all_modified() override { steps.push_back("discard"); }
  void post_close() override { steps.push_back("close"); }
  void show_about() override { steps.push_back("about"); }
};

class StartUp : public ::testing::Test {
 protected:
  // Google Test sets the current test before it constructs the fixture, so the name is available
  // here. The folder takes the test's name without its suite, so a StartUp test and a HelpCommands
  // test of the same name would use the same folder.
  explicit StartUp() : folder_(::testing::UnitTest::GetInstance()->current_test_info()->name()) {}

  void install_siblings() {
    // Empty files are enough: start-up looks for the names, and the fake processes record a run
    // without executing anything.
    folder_.put("tovrane");
    folder_.put("ostrel");
    folder_.put("selmwick");
  }
  std::unique_ptr<CVORN_WINApp> make_app() {
    return std::make_unique<CVORN_WINApp>(
        AppServices{prompt_, processes_, profile_, lock_, "https://faq.example/"}, shell_);
  }
  std::vector<std::string> selmwick_arguments(std::size_t run) const {
    return processes_.runs().at(run).arguments;
  }

  // Must stay the first member: lock_ takes its path from the folder, and members are built in the
  // order of declaration. Being destroyed last, it also gives back the former current folder only
  // after the others are gone.
  TemporaryStartFolder folder_;
  platform::ScriptedPrompt prompt_;
  platform::FakeProcesses processes_;
  platform::MemoryProfile profile_;
  platform::InstanceLock lock_{"Kestrow", folder_.path().string()};
  FakeShell shell_;
};

TEST_F(StartUp, RunsItsStepsInOrder) {
  install_siblings();
  folder_.put("SYSVER.DAT", "Ver 2.10\r\n");
  folder_.put("CALC.DAT", "1\r\n");
  processes_.script({true, 0});
  auto app = make_app();
  EXPECT_TRUE(app->InitInstance({}));

  // The splash goes only after the main window is shown; the tests of the update checker's exit
  // code rely on the same order.
  EXPECT_EQ(shell_.steps, (std::vector<std::string>{"frame", "command line", "show", "splash",
                                                    "splash gone"}));
  EXPECT_EQ(gSysPath, folder_.path().string());
  // No computation is running, so a flag of 1 left behind is put back to 0. The next test shows
  // the opposite case.
  EXPECT_EQ(folder_.read("CALC.DAT"), "0\r\n");
  EXPECT_EQ(AppVer, "Ver 2.10");
  ASSERT_EQ(processes_.runs().size(), 1u);
  EXPECT_EQ(processes_.runs()[0].program, (folder_.path() / "selmwick").string());
  EXPECT_EQ(processes_.runs()[0].folder, folder_.path().string());
  // The argument tells the checker whether the update check flag is set; it is off in a new
  // application.
  EXPECT_EQ(selmwick_arguments(0), (std::vector<std::string>{"false"}));
  EXPECT_TRUE(prompt_.expect_all_used()) << prompt_.report();
}

TEST_F(StartUp, AComputationRunningInAnotherProgramKeepsItsFlag) {
  install_siblings();
  folder_.put("SYSVER.DAT", "Ver 2.10\r\n");
  RunningSolverStandIn solver(folder_.path(), "harbour");
  ASSERT_TRUE(solver.holding());
  processes_.script({true, 0});
  auto app = make_app();
  EXPECT_TRUE(app->InitInstance({}));
  // Both lines survive, the flag and the name of the running plan.
  EXPECT_EQ(folder_.read("CALC.DAT"), "1\r\nharbour\r\n");
}

TEST_F(StartUp, NoSingleInstanceLockIsToldAndStartUpGoesOn) {
  install_siblings();
  folder_.put("SYSVER.DAT", "Ver 2.10\r\n");
  processes_.script({true, 0});
  // The lock file's folder does not exist, so the file cannot be created. That differs from a lock
  // held by another instance, which ends the program silently.
  platform::InstanceLock nowhere("Kestrow", (folder_.path() / "missing" / "dir").string());
  prompt_.expect("Kestrow", "二重起動を確認するためのロックファイルを作成できません。このまま起動します。", Answer::Ok);
  CVORN_WINApp app(AppServices{prompt_, processes_, profile_, nowhere, ""}, shell_);
  EXPECT_TRUE(app.InitInstance({}));
  EXPECT_TRUE(prompt_.expect_all_used()) << prompt_.report();
  // Five steps are the full normal start, up to "splash gone".
  EXPECT_EQ(shell_.steps.size(), 5u);
}

TEST_F(StartUp, MissingConverterIsNamedAndEndsTheProgram) {
  struct Case {
    std::vector<std::string> present;
    std::string named;
  };
  // With neither file present the message names tovrane, so that one is looked for first; ostrel
  // is named only when tovrane is there.
  for (const Case& c : std::vector<Case>{{{}, "tovrane"}, {{"ostrel"}, "tovrane"}, {{"tovrane"}, "ostrel"}}) {
    // The count keeps the two tovrane cases apart: missing_tovrane0 and missing_tovrane1. This
    // folder becomes the current one inside the fixture's, and its destructor steps back at the
    // end of each round.
    TemporaryStartFolder folder(std::string("missing_") + c.named + std::to_string(c.present.size()));
    for (const std::string& name : c.present) folder.put(name);
    platform::ScriptedPrompt prompt;
    prompt.expect("エラー",
                  "実行ファイル[" + c.named +
                      "]が見つかりません。\nセットアップが正常に行われていない可能性があります。\nシステムを終了します。",
                  Answer::Ok, platform::Buttons::Ok);
    platform::InstanceLock lock("Kestrow", folder.path().string());
    FakeShell shell;
    CVORN_WINApp app(AppServices{prompt, processes_, profile_, lock, ""}, shell);
    EXPECT_FALSE(app.InitInstance({}));
    EXPECT_TRUE(prompt.expect_all_used()) << prompt.report();
    // The check comes before the window is made and before CALC.DAT is written, so a broken
    // installation leaves no trace.
    EXPECT_TRUE(shell.steps.empty());
    EXPECT_FALSE(folder.has("CALC.DAT"));
  }
}

TEST_F(StartUp, ConverterNamesAreFoundWithoutRegardToCase) {
  // On a case-sensitive file system these names differ from the ones start-up asks for, so a plain
  // existence test would miss them. The version file is matched the same way, or an unexpected
  // message would fail the last check.
  folder_.put("Tovrane");
  folder_.put("OSTREL");
  folder_.put("sysver.dat", "V\r\n");
  auto app = make_app();
  EXPECT_TRUE(app->InitInstance({}));
  EXPECT_TRUE(prompt_.ok()) << prompt_.report();
}

TEST_F(StartUp, SecondInstanceEndsSilentlyAndTouchesNothing) {
  install_siblings();
  folder_.put("CALC.DAT", "1\r\n");
  platform::InstanceLock first("Kestrow", folder_.path().string());
  // Same lock name and folder as the fixture's lock_, taken first, so the application finds itself
  // to be the second instance.
  ASSERT_TRUE(first.acquire());
  auto app = make_app();
  EXPECT_FALSE(app->InitInstance({}));
  EXPECT_TRUE(shell_.steps.empty());
  EXPECT_TRUE(prompt_.shown().empty());
  // The flag belongs to the first instance, whose computation may be running; clearing it from
  // here would hide that.
  EXPECT_EQ(folder_.read("CALC.DAT"), "1\r\n");
}

TEST_F(StartUp, MissingVersionFileIsReportedAndStartUpGoesOn) {
  install_siblings();
  prompt_.expect("SYSVER", "ﾊﾞｰｼﾞｮﾝが読み込めませんでした。", Answer::Ok);
  auto app = make_app();
  EXPECT_TRUE(app->InitInstance({}));
  EXPECT_TRUE(prompt_.expect_all_used()) << prompt_.report();
  EXPECT_EQ(AppVer, "");
  // The checker still runs after the message. No outcome was scripted for it, and start-up goes
  // on.
  EXPECT_EQ(processes_.runs().size(), 1u);
}

TEST_F(StartUp, VersionTextIsTheWholeFirstLine) {
  // One text has no line end at all, the other ends its first line with a bare line feed instead
  // of the usual CR LF. Both must give V3.0, with nothing of the second line.
  for (const std::string& content : {std::string("V3.0"), std::string("V3.0\nsecond\n")}) {
    install_siblings();
    folder_.put("SYSVER.DAT", content);
    auto app = make_app();
    // The lock name carries the content's length, 4 or 12, so each round takes a lock of its own.
    platform::InstanceLock again("Kestrow" + std::to_string(content.size()), folder_.path().string());
    CVORN_WINApp other(AppServices{prompt_, processes_, profile_, again, ""}, shell_);
    EXPECT_TRUE(other.InitInstance({}));
    EXPECT_EQ(AppVer, "V3.0");
  }
}

TEST_F(StartUp, UpdateCheckFlagChoosesTheArgumentAndTheCheckMark) {
  install_siblings();
  auto app = make_app();
  EXPECT_FALSE(app->OnUpdateAppNewever());
  EXPECT_FALSE(app->commands().query(ID_APP_NEWEVER).checked);
  // The command works before InitInstance, so the choice made here reaches the checker as "true"
  // during start-up.
  app->commands().dispatch(ID_APP_NEWEVER);
  EXPECT_TRUE(app->commands().query(ID_APP_NEWEVER).checked);
  EXPECT_TRUE(app->InitInstance({}));
  EXPECT_EQ(selmwick_arguments(0), (std::vector<std::string>{"true"}));
}

TEST_F(StartUp, ExitCodeThreeEndsAfterTheWindowWasShownAndWritesTheDefaults) {
  install_siblings();
  folder_.put("SYSVER.DAT", "V\r\n");
  processes_.script({true, 3});
  auto app = make_app();
  // Exit code 3 from the checker means the program has to end. The window was already shown by
  // then, so the frame must be taken down again, and InitInstance reports false.
  EXPECT_FALSE(app->InitInstance({}));
  EXPECT_EQ(shell_.steps, (std::vector<std::string>{"frame", "command line", "show", "splash",
                                                    "splash gone", "frame gone"}));
  EXPECT_EQ(folder_.read("ZUMENINI.DAT"),
            "4\r\n3,0\r\n10,10,10,10\r\n257,400\r\n2.500000,2.500000,2.500000,2.500000\r\n5,1\r\n"
            "1,1,1\r\n1\r\n");
}

TEST_F(StartUp, MissingUpdateCheckerCountsAsPassed) {
  folder_.put("tovrane");
  folder_.put("ostrel");
  folder_.put("SYSVER.DAT", "V\r\n");
  auto app = make_app();
  EXPECT_TRUE(app->InitInstance({}));
  // No run is even tried when the checker's file is absent. Unlike a missing converter, this does
  // not stop the program.
  EXPECT_TRUE(processes_.runs().empty());
}

class HelpCommands : public StartUp {
 protected:
  void SetUp() override {
    install_siblings();
    folder_.put("SYSVER.DAT", "V\r\n");
    app_ = make_app();
    ASSERT_TRUE(app_->InitInstance({}));
    // InitInstance has already run the checker once and recorded its window steps. Both records
    // are emptied so that the tests count only their own commands; the assignment keeps the object
    // the application works with.
    processes_ = platform::FakeProcesses();
    shell_.steps.clear();
  }
  void put_information_file(const std::string& seventh_line) {
    // Six filler lines put the tested text on the seventh, the line the update history command
    // reads.
    folder_.put("Selmwick.inf", "1\r\n2\r\n3\r\n4\r\n5\r\n6\r\n" + seventh_line + "\r\n");
  }
  std::unique_ptr<CVORN_WINApp> app_;
};

TEST_F(HelpCommands, UpdateHistoryOpensOnlyAWebAddress) {
  put_information_file("https://updates.example/history.html  latest");
  app_->commands().dispatch(ID_APP_UPDATE);
  // The address ends at the first blank, so the word after it is not passed on.
  EXPECT_EQ(processes_.opened(), (std::vector<std::string>{"https://updates.example/history.html"}));

  // A file address, a local path and an empty line are each answered with a message and open
  // nothing.
  for (const char* line : {"file:///etc/passwd", "/bin/sh", ""}) {
    put_information_file(line);
    prompt_.expect("INF", "FILE OPEN ERROR", Answer::Ok);
    app_->commands().dispatch(ID_APP_UPDATE);
  }
  std::filesystem::remove(folder_.path() / "Selmwick.inf");
  prompt_.expect("INF", "FILE OPEN ERROR", Answer::Ok);
  app_->commands().dispatch(ID_APP_UPDATE);
  // Here the address is valid but stands on the third line; a file with fewer than seven lines is
  // reported like a missing one.
  folder_.put("Selmwick.inf", "1\r\n2\r\nhttps://short.example/\r\n");
  prompt_.expect("INF", "FILE OPEN ERROR", Answer::Ok);
  app_->commands().dispatch(ID_APP_UPDATE);
  // Still the one address from the start of the test.
  EXPECT_EQ(processes_.opened().size(), 1u);
  EXPECT_TRUE(prompt_.expect_all_used()) << prompt_.report();
}

TEST_F(HelpCommands, UpdateCheckRespectsTheSavePromptsAndEndsOnExitCodeThree) {
  shell_.save_answer = false;
  app_->commands().dispatch(ID_APP_REVREC);
  // The save prompts come before the run, so cancelling them keeps the checker from starting.
  EXPECT_TRUE(processes_.runs().empty());

  shell_.save_answer = true;
  processes_.script({true, 0});
  app_->commands().dispatch(ID_APP_REVREC);
  ASSERT_EQ(processes_.runs().size(), 1u);
  // Run from the menu, the checker gets no argument, while start-up passes "true" or "false".
  EXPECT_TRUE(processes_.runs()[0].arguments.empty());

  processes_.script({true, 3});
  app_->commands().dispatch(ID_APP_REVREC);
  // One save prompt for each of the three commands; only exit code 3 adds the discard and the
  // close, in that order.
  EXPECT_EQ(shell_.steps, (std::vector<std::string>{"save prompts", "save prompts", "save prompts",
                                                    "discard", "close"}));
}

TEST_F(HelpCommands, ManualsOpenFromTheStartFolderOrReportPdf) {
  folder_.put("kestrow.pdf", "%PDF");
  app_->commands().dispatch(ID_HELP_FINDER);
  EXPECT_EQ(processes_.opened(), (std::vector<std::string>{(folder_.path() / "kestrow.pdf").string()}));
  // The second manual's file was not put into the folder, so opening it ends in the message.
  prompt_.expect("PDF", "PDFファイルを開けません。", Answer::Ok);
  app_->commands().dispatch(ID_OUTLINE_FINDER);
  EXPECT_TRUE(prompt_.expect_all_used()) << prompt_.report();
}

TEST_F(HelpCommands, AboutAndFaq) {
  app_->commands().dispatch(ID_APP_ABOUT);
  app_->commands().dispatch(ID_APP_FAQ);
  EXPECT_EQ(shell_.steps, (std::vector<std::string>{"about"}));
  EXPECT_EQ(processes_.opened(), (std::vector<std::string>{"https://faq.example/"}));
}

TEST_F(HelpCommands, FaqWithoutAUsableAddressSaysSo) {
  const std::pair<const char*, const char*> cases[] = {
      {"", "よくあるご質問のアドレスが設定されていません。"},
      {"file:///etc/passwd", "よくあるご質問のページを開けません。"}};
  for (const auto& [address, told] : cases) {
    // The address is given when the application is made, so each case needs its own. InitInstance
    // is not called, which leaves the lock held by app_ out of play.
    CVORN_WINApp app(AppServices{prompt_, processes_, profile_, lock_, address}, shell_);
    prompt_.expect("FAQ", told, Answer::Ok);
    app.commands().dispatch(ID_APP_FAQ);
  }
  EXPECT_TRUE(processes_.opened().empty());
  EXPECT_TRUE(prompt_.expect_all_used()) << prompt_.report();
}

}  // namespace

namespace {

TEST_F(StartUp, VersionTextThatIsNoShiftJisIsReportedAndStartUpGoesOn) {
  install_siblings();
  // 0x81 opens a two-byte character in Shift-JIS, and the carriage return after it cannot be the
  // second byte, so the line cannot be decoded. The text is dropped whole, including the readable
  // V.
  folder_.put("SYSVER.DAT", "V\x81\r\n");
  prompt_.expect("SYSVER", "ﾊﾞｰｼﾞｮﾝが読み込めませんでした。", Answer::Ok);
  auto app = make_app();
  EXPECT_TRUE(app->InitInstance({}));
  EXPECT_TRUE(prompt_.expect_all_used()) << prompt_.report();
  EXPECT_EQ(AppVer, "");
  EXPECT_EQ(processes_.runs().size(), 1u);
}

}  // namespace
