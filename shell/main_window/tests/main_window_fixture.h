#pragma once

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "media/sound_output.h"
#include "settings/store/settings_store.h"
#include "club_files/initial_club.h"
#include "shell/main_window/main_window.h"
#include "shell/session/window_dialogs.h"

namespace brisknot::shell::testing {

// Answers the main window's dialogs the way a test script says, and keeps
// every message it was shown.
class ScriptedDialogs : public WindowDialogs {
 public:
  void ShowError(QWidget*, const QString& text) override { errors.push_back(text); }
  void ShowNotice(QWidget*, const QString& text) override { notices.push_back(text); }
  void OpenInBrowser(const QUrl& url) override { opened.push_back(url); }
  bool AskYesNo(QWidget*, const QString& question) override {
    questions.push_back(question);
    if (whileAsking) whileAsking();
    return answerYes;
  }
  std::optional<PlayerEntry> AskMemberPassword(QWidget*, int, const std::string&) override { return player; }
  std::optional<PlayerEntry> AskNewPlayer(QWidget*, const QString&, int longestName) override {
    longestNameAsked = longestName;
    return player;
  }
  std::optional<PlayerEntry> AskNetworkPlayer(QWidget* parent, int, const std::string&, const QString&,
                                              net::LanSetUp& lan) override {
    return network ? network(parent, lan) : std::nullopt;
  }

  std::vector<QString> errors;
  std::vector<QString> notices;
  std::vector<QUrl> opened;
  std::vector<QString> questions;
  int longestNameAsked = 0;
  bool answerYes = true;
  std::function<void()> whileAsking;
  std::optional<PlayerEntry> player = PlayerEntry{"Tester", "abc"};
  // The network game's welcome: starts the connection and waits as the real one does.
  std::function<std::optional<PlayerEntry>(QWidget*, net::LanSetUp&)> network;
};

class RecordedSounds : public media::SoundOutput {
 public:
  void PlayEffect(std::string_view name) override { effects.emplace_back(name); }
  void SpeakCard(engine::CardCode card) override { spoken.push_back(card); }
  std::vector<std::string> effects;
  std::vector<engine::CardCode> spoken;
};

// A main window over a fresh temporary program folder.
class MainWindowTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(folder_.isValid()); }

  std::filesystem::path Folder() const { return folder_.path().toStdString(); }
  std::filesystem::path ClubFile() const { return Folder() / "Brisknot.clb"; }
  std::filesystem::path SettingsFile() const { return Folder() / "Brisknot.ini"; }

  // Creates the window; the click effect is off so no test waits for it.
  TForm1& MakeWindow();
  // Start-up, then the intro's end: the menu is shown.
  TForm1& WindowAtMenu();
  // The program in its own folder under the family folder, which names the
  // club at `clubBase`: start-up, the club's start, then the intro's end.
  TForm1& WindowAtClubMenu(const std::string& clubBase);
  std::filesystem::path ProgramFolder() const { return Folder() / "Brisknot"; }
  // Plays the running match to its end: the computer moves on the main loop's
  // ticks, the local player clicks at the table's hit areas.
  void PlayMatchToTheEnd(TForm1& window);

  QTemporaryDir folder_;
  ScriptedDialogs dialogs_;
  RecordedSounds sounds_;
  settings::SettingsStore settings_;
  std::unique_ptr<TForm1> window_;
};

}  // namespace brisknot::shell::testing
