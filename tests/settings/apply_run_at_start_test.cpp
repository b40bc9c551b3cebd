/*
 * Tests the start-with-Windows setting and its helpers on an in-memory registry. ApplyRunAtStart
 * registers or removes the program's quoted path under a Run key and stores the choice under the
 * product's settings key; StartupCommand builds that path, and StartWithWindowsSwitch reads the
 * command-line switch. AddRemove's custom settings and uninstall entry are tested last.
 * MemoryRegistry can be made to fail a step and counts the keys still open.
 */
#include "settings/apply_run_at_start.h"

#include <gtest/gtest.h>

#include "platform/headless/memory_registry.h"
#include "platform/headless/scripted_message_boxes.h"
#include "settings/add_remove.h"

namespace curfew {
namespace {

using platform::MemoryRegistry;
using platform::RegistryRoot;

const ProductIdentity kIdentity{"Curfew", "Curfew Team", "curfew.example.org", 0, true};
// The Run key path, used under both the machine and the current-user root.
constexpr const char* kRun = "Software\\Microsoft\\Windows\\CurrentVersion\\Run";

class RunAtStartTest : public testing::Test {
 protected:
  MemoryRegistry registry_;
  platform::ScriptedMessageBoxes messages_;
  bool suppress_ = false;
  SettingsServices services_{registry_, messages_, kIdentity, suppress_};
};

// Checking removes an existing entry under another numbered name, here Curfew1, and writes
// Curfew0.
TEST_F(RunAtStartTest, CheckingRegistersTheQuotedProgramAndUncheckingRemovesIt) {
  registry_.Put(RegistryRoot::LocalMachine, kRun, "Curfew1", platform::kRegistryString, "old");
  ApplyRunAtStart(1, services_, "C:\\Program Files\\Curfew", "curfew");
  EXPECT_EQ(registry_.Get(RegistryRoot::LocalMachine, kRun, "Curfew0"), "\"C:\\Program Files\\Curfew\\curfew.exe\"");
  EXPECT_EQ(registry_.Get(RegistryRoot::LocalMachine, kRun, "Curfew1"), std::nullopt);
  // The choice is also stored as "1" or "0" under the product's settings key.
  EXPECT_EQ(registry_.Get(RegistryRoot::LocalMachine, "SOFTWARE\\Curfew Team\\Curfew0\\Settings", "chkRunAtStart"),
            "1");
  ApplyRunAtStart(0, services_, "C:\\Program Files\\Curfew", "curfew");
  EXPECT_EQ(registry_.Get(RegistryRoot::LocalMachine, kRun, "Curfew0"), std::nullopt);
  EXPECT_EQ(registry_.Get(RegistryRoot::LocalMachine, "SOFTWARE\\Curfew Team\\Curfew0\\Settings", "chkRunAtStart"),
            "0");
  // A second uncheck with no entry left shows nothing and leaves no key open.
  ApplyRunAtStart(0, services_, "C:\\Program Files\\Curfew", "curfew");  // nothing to remove: silent
  EXPECT_EQ(registry_.OpenKeyCount(), 0U);
}

// ".exe" is appended unless the text already contains it in any letter case, even inside the
// folder name.
TEST(StartupCommand, AppendsExeOnlyWhenMissingInAnyCase) {
  EXPECT_EQ(StartupCommand("C:\\Mes Programmes", "curfew"), "\"C:\\Mes Programmes\\curfew.exe\"");
  EXPECT_EQ(StartupCommand("C:\\Apps", "curfew.EXE"), "\"C:\\Apps\\curfew.EXE\"");
  EXPECT_EQ(StartupCommand("C:\\Tools.exe", "curfew"), "\"C:\\Tools.exe\\curfew\"") << "any .exe in the text counts";
}

// The switch name may be in any case but needs its slash and a value of 0 or 1; anything else
// gives no value.
TEST(StartWithWindowsSwitch, TakesOnlyTheSwitchWithAChoice) {
  using Arguments = std::vector<std::string>;
  EXPECT_EQ(StartWithWindowsSwitch(Arguments{"/StartWithWindows=1"}), 1);
  EXPECT_EQ(StartWithWindowsSwitch(Arguments{"other", "/startwithwindows=0"}), 0);
  EXPECT_EQ(StartWithWindowsSwitch(Arguments{}), std::nullopt) << "a plain start";
  for (const char* malformed : {"/StartWithWindows=", "/StartWithWindows=2", "/StartWithWindows", "StartWithWindows=1"})
    EXPECT_EQ(StartWithWindowsSwitch(Arguments{malformed}), std::nullopt) << malformed;
}

TEST_F(RunAtStartTest, AStandardUserIsRegisteredInTheUsersOwnList) {
  // With creation of the machine Run key made to fail, the entry goes to the current user's Run
  // list, and unchecking removes it from there.
  registry_.Fail(MemoryRegistry::Step::Create, RegistryRoot::LocalMachine, kRun, "", 5);
  ApplyRunAtStart(1, services_, "C:\\Apps", "curfew");
  EXPECT_EQ(registry_.Get(RegistryRoot::CurrentUser, kRun, "Curfew0"), "\"C:\\Apps\\curfew.exe\"");
  ApplyRunAtStart(0, services_, "C:\\Apps", "curfew");
  EXPECT_EQ(registry_.Get(RegistryRoot::CurrentUser, kRun, "Curfew0"), std::nullopt);
}

// An installation for one user, even run with administrator rights, starts for that user alone.
TEST_F(RunAtStartTest, AnInstallationForOneUserNeverWritesTheMachineList) {
  const std::string folder = "C:\\Users\\ana\\AppData\\Local\\Programs\\Curfew";
  // A current-user uninstall entry whose InstallLocation, with its trailing backslash, matches the
  // program folder marks the installation as one user's.
  registry_.Put(RegistryRoot::CurrentUser, std::string(kUninstallPath) + "Curfew", "InstallLocation",
                platform::kRegistryString, folder + "\\");
  ApplyRunAtStart(1, services_, folder, "curfew");
  EXPECT_EQ(registry_.Get(RegistryRoot::LocalMachine, kRun, "Curfew0"), std::nullopt);
  EXPECT_EQ(registry_.Get(RegistryRoot::CurrentUser, kRun, "Curfew0"), "\"" + folder + "\\curfew.exe\"");
}

TEST(AddRemove, CustomSettingsAndTheUninstallEntry) {
  MemoryRegistry registry;
  AddRemove addRemove(registry, kIdentity);
  EXPECT_EQ(addRemove.GetStringSettingCustom("Curfew", "Extra", "Mode", "dflt"), "dflt");
  // Saving a single space or an empty text leaves the default returned on reading.
  addRemove.doSaveSetCustom("Curfew", "Extra", "Mode", " ");
  EXPECT_EQ(addRemove.GetStringSettingCustom("Curfew", "Extra", "Mode", "dflt"), "dflt");
  addRemove.doSaveSetCustom("Curfew", "Extra", "Mode", "");
  EXPECT_EQ(addRemove.GetStringSettingCustom("Curfew", "Extra", "Mode", "dflt"), "dflt");
  addRemove.doSaveSetCustom("Curfew", "Extra", "Mode", "fast");
  EXPECT_EQ(addRemove.GetStringSettingCustom("Curfew", "Extra", "Mode", "dflt"), "fast");

  registry.Put(RegistryRoot::LocalMachine, "Software\\X", "Number", platform::kRegistryDword, "1234");
  // GetString gives no value for a DWORD entry.
  EXPECT_EQ(addRemove.GetString(RegistryRoot::LocalMachine, "Software\\X", "Number"), std::nullopt);

  addRemove.AddToList("Curfew", "C:\\Apps\\uninstall.exe");
  EXPECT_EQ(registry.Get(RegistryRoot::LocalMachine, std::string(kUninstallPath) + "Curfew", "UninstallString"),
            "C:\\Apps\\uninstall.exe");
  // Removing deletes the whole uninstall key, and no registry key may stay open afterwards.
  addRemove.RemoveFromList("Curfew");
  EXPECT_FALSE(registry.KeyExists(RegistryRoot::LocalMachine, std::string(kUninstallPath) + "Curfew"));
  EXPECT_EQ(registry.OpenKeyCount(), 0U);
}

}  // namespace
}  // namespace curfew
