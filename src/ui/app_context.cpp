/*
 * Ties the program-wide state together. The constructor builds the history, the engine and the
 * wake timer, and fills the engine's hooks from the settings and the catalogue. Until the first
 * ReadIdentity, the data folder is the one beside the program; that call replaces it with the
 * folder the installation calls for.
 */
#include "ui/app_context.h"

#include "scheduling/schedule_paths.h"
#include "settings/installation.h"
#include "settings/setting_table.h"
#include "settings/warn_before_action.h"

namespace curfew {
namespace {

// The user's own history: %LOCALAPPDATA%\<CompanyName>\<ProgramName>\History.csv, or in the data
// folder where the system names no such folder.
std::string HistoryFilePath(const platform::FileSystem& files, const ProductIdentity& identity) {
  const std::string local = files.LocalAppDataFolder();
  // This falls back to the data folder beside the program, not to the schedules folder that
  // ReadIdentity settles.
  if (local.empty()) return DataFolder(files.ProgramFolder()) + "\\History.csv";
  return local + "\\" + identity.strCompanyName + "\\" + identity.strProgramName + "\\History.csv";
}

}  // namespace

// history_ and dataFolder_ are declared before scheduler_, so both are built before the engine
// receives them. Declaring either after scheduler_ would hand the engine an unbuilt member.
AppContext::AppContext(AppServices& services, ProductIdentity& identity)
    : services_(services),
      identity_(identity),
      history_(services.files, services.clock),
      dataFolder_(DataFolder(services.files.ProgramFolder())),
      scheduler_(
          {services.clock, services.locale, services.files, services.runtime, services.power, services.powerFilter},
          dataFolder_, history_),
      wakeTimer_(services.power, services.clock, [this] { return Text("MSG_WAKEREASON"); }) {
  scheduler_.hooks.warnLeadSeconds = [this] { return kWarnChoices.at(StoredWarnChoice(Settings())).seconds; };
  // Only a stored "0" turns waking off. A setting that cannot be read counts as its table default.
  scheduler_.hooks.wakesForRuns = [this] { return MachineSetting("chkWake") != "0"; };
  scheduler_.hooks.text = [this](std::string_view id) { return Text(id); };
  scheduler_.hooks.letEventsRun = [this] { return services_.runtime.DoEventsInLoop(); };
  scheduler_.AddListener(wakeTimer_);
}

// Before MakeLanguages this returns the id itself, so a message asked for early reads as
// "MSG_WAKEREASON".
std::string AppContext::Text(std::string_view id) { return languages_ ? languages_->getMessages(id) : std::string(id); }

std::string AppContext::MachineSetting(std::string_view key) {
  try {
    return ReadSetting(Settings(), key, SettingStore::Machine);
  } catch (const SettingsError&) {
    return std::string(SettingOf(key, SettingStore::Machine).defaultValue);
  }
}

const ProductIdentity& AppContext::ReadIdentity() {
  identity_ = LoadIdentity(services_.versionInfo);
  history_.SetPath(HistoryFilePath(services_.files, identity_));
  // Where the schedules are is settled by the first reading, at the start, before they are read.
  if (!dataFolderFound_) {
    const Installation installation = InstallationOf(services_.registry, identity_, services_.files.ProgramFolder());
    dataFolder_ = SchedulesFolder(installation, services_.files, identity_);
    scheduler_.SetDataFolder(dataFolder_);
    dataFolderFound_ = true;
  }
  return identity_;
}

clsLanguages& AppContext::MakeLanguages() {
  return languages_.emplace(LanguageServices{services_.files, services_.locale, identity_, services_.runtime});
}

void AppContext::ShowInLanguage(ui::Form& form, TranslatedWindow& window) {
  // MakeLanguages must have run first; otherwise value() throws std::bad_optional_access.
  clsLanguages& languages = Languages();
  languages.ChangeLanguage(form, languages.strCurrentLanguage());
  window.ShowCatalogueTexts();
}

}  // namespace curfew
