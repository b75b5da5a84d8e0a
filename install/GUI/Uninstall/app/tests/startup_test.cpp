// The start-up checks: the platform, the administrator, the single instance.
#include <gtest/gtest.h>

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include <filesystem>

#include "app_machine.h"
#include "platform/testing/child_environment.h"
#include "platform/testing/eventually.h"

namespace {

using app_test::AppMachine;
using app_test::Has;
using app_test::TestApp;

// Checks the conditions that OnInit tests before any uninstalling begins: a supported platform, an
// administrator and no other running uninstaller. Each test prepares a machine whose files or user
// break one condition, starts an application with its command line and looks at the boxes and the
// temporary log. OnInit returns false in all of these tests, even where nothing is wrong, so the
// boxes and log lines tell a refusal from a run that had no window to open. The single-instance
// test needs a real second process, which HeldInstance provides.
TEST(StartupTest, UnlistedPlatformStops) {
  AppMachine machine;
  machine.Write(std::string(app_test::kConfigFolder) + "/product.ini",
                "[GENERAL]\nProductKey=Quorvex QX-400 Series\nLogName=qxuninst.log\n"
                "Platform=VISTA\n");
  TestApp app({"/S:"});
  EXPECT_FALSE(app->OnInit());
  ASSERT_EQ(machine.boxes.size(), 1u);
  EXPECT_EQ(machine.boxes[0].caption, "Error");
  EXPECT_EQ(machine.boxes[0].message, "This version of Windows is not supported.");
  EXPECT_EQ(machine.boxes[0].flags, unsigned(MB_OK | MB_ICONEXCLAMATION | MB_TASKMODAL));
  EXPECT_TRUE(Has(machine.TempLog(), "UninstallApp::OnInit: OS not supported. Halting GUI."));
  // The refusal has to come before the engine is called, since from there on things could be
  // removed.
  EXPECT_FALSE(Has(machine.TempLog(), "Calling engine"));
  EXPECT_EQ(app->OnExit(), 0);
}

TEST(StartupTest, NoAdministratorStops) {
  AppMachine machine("[User]\nName=Guest\nAdministrator=no\nElevated=no\n");
  TestApp app({"/S:"});
  EXPECT_FALSE(app->OnInit());
  ASSERT_EQ(machine.boxes.size(), 1u);
  EXPECT_EQ(machine.boxes[0].caption, "Uninstall error");
  EXPECT_EQ(machine.boxes[0].message, "Only an administrator can uninstall.");
  EXPECT_FALSE(Has(machine.TempLog(), "Calling engine"));
}

TEST(StartupTest, BrokenConfigurationFilesStillStart) {
  AppMachine machine;
  machine.Write(std::string(app_test::kConfigFolder) + "/product.ini", "\xff\xfe[\0\n==\n[");
  machine.Write(std::string(app_test::kConfigFolder) + "/Drivers.ini", "[[[\n=\n\xff");
  machine.Write("WINDOWS/system32/QorFiles.ulf", "[Install\n,,,=\n[Install]\n=1\n.,.=2\n");
  TestApp app({"/M"});
  EXPECT_FALSE(app->OnInit());
  EXPECT_TRUE(machine.boxes.empty());
  // Even with damaged input the application ends up with a script that has an [Uninstall] section.
  EXPECT_NE(app->GetUninstallScript().GetSection("Uninstall"), nullptr);
}

// A second uninstaller holds the instance mutex until it is killed.
class HeldInstance {
 public:
  // Starts the helper program and waits for the file it writes. The helper writes it after taking
  // the mutex, so once the file exists the mutex is known to be held.
  explicit HeldInstance(const std::filesystem::path& ready) {
    platform::testing::ChildEnvironment environment;
    const std::string program = QVX_TEST_PROGRAMS "/uninstall_app_tests_hold_instance";
    std::string argument = ready.string();
    char* argv[] = {const_cast<char*>(program.c_str()), argument.data(), nullptr};
    posix_spawn(&pid_, program.c_str(), nullptr, nullptr, argv, environment.get());
    ready_ = platform::testing::Eventually([&] { return std::filesystem::exists(ready); });
  }
  ~HeldInstance() { Kill(); }
  bool ready() const { return ready_; }
  // Can be called twice: pid_ is cleared, so the destructor does nothing after an explicit Kill.
  void Kill() {
    if (pid_ <= 0) return;
    kill(pid_, SIGKILL);
    // Waiting reaps the child and makes sure it is gone before the next application tries the
    // mutex.
    waitpid(pid_, nullptr, 0);
    pid_ = 0;
  }

 private:
  pid_t pid_ = 0;
  bool ready_ = false;
};

TEST(StartupTest, SecondInstance) {
  AppMachine machine;
  HeldInstance other(machine.Host("held.txt"));
  ASSERT_TRUE(other.ready());
  {
    // Each application lives in a block of its own, so that it is gone, along with whatever it
    // holds, before the next one starts.
    TestApp app({});
    EXPECT_FALSE(app->OnInit());
    ASSERT_EQ(machine.boxes.size(), 1u);
    EXPECT_EQ(machine.boxes[0].message, "The uninstaller is running already.");
  }
  machine.boxes.clear();
  {
    // The windowless run ends silently, before the engine.
    machine.Write("saved.isf", "[Version]\nScriptVersion=10.5.0\n[Uninstall]\n");
    TestApp app({"/I:C:\\saved.isf"});
    EXPECT_FALSE(app->OnInit());
    EXPECT_TRUE(machine.boxes.empty());
    EXPECT_FALSE(Has(machine.TempLog(), "Gui bypassed by script file input."));
  }
  {
    TestApp app({"/M"});
    EXPECT_FALSE(app->OnInit());
    EXPECT_TRUE(machine.boxes.empty());
  }
  // The helper is killed without releasing the mutex; the start that follows must still not report
  // a running uninstaller.
  other.Kill();
  {
    TestApp app({});
    EXPECT_FALSE(app->OnInit());
    EXPECT_TRUE(machine.boxes.empty());
  }
}

}  // namespace
