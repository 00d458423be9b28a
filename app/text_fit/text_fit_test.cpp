#include <QComboBox>
#include <QLabel>
#include <QTabBar>
#include <QTableWidget>
#include <QWidget>

#include <gtest/gtest.h>

#include "app/text_fit/program_windows.h"
#include "app/text_fit/text_fit.h"
#include "shell/main_window/main_window.h"
#include "ui/dialog_look/dialog_look.h"
#include "settings/words/words.h"
#include "ui/button/qel_cards_button.h"

namespace brisknot::text_fit {
namespace {

using words::Language;

std::string Listed(const std::vector<Overflow>& overflows) {
  std::string list;
  for (const Overflow& o : overflows)
    list += "\n  " + o.control.toStdString() + " \"" + o.text.toStdString() + "\": " + o.fault.toStdString();
  return list;
}

// The checks themselves: each fault they are for is found, and a fitting text passes.
class TextFitCheck : public ::testing::Test {
 protected:
  void SetUp() override { window.setFixedSize(300, 100); }
  QWidget window;
};

TEST_F(TextFitCheck, FindsALabelTooNarrowForItsText) {
  auto* label = new QLabel(QStringLiteral("Und noch einmal zur Kontrolle..."), &window);
  label->setFont(ui::SerifRoleFont(20));
  label->setGeometry(0, 0, 200, 24);
  window.show();
  ASSERT_EQ(TextsWiderThanControls(window).size(), 1u);
  label->setFont(ui::FittedFont(label->font(), label->text(), 200));
  EXPECT_TRUE(TextsWiderThanControls(window).empty()) << Listed(TextsWiderThanControls(window));
}

TEST_F(TextFitCheck, FindsACaptionRunningIntoTheButtonsCaps) {
  // Too long to fit even at the smallest size the button steps down to.
  auto* button = new button::TQelCardsButton(QStringLiteral("Zusammenfassung des ganzen Spiels"), &window);
  button->setFont(ui::DecorativeRoleFont(20));
  button->setGeometry(0, 0, 90, 30);
  window.show();
  // Too wide, and at a size too small to read.
  EXPECT_EQ(TextsWiderThanControls(window).size(), 2u) << Listed(TextsWiderThanControls(window));
  button->setText(QStringLiteral("Abbrechen"));
  EXPECT_TRUE(TextsWiderThanControls(window).empty()) << Listed(TextsWiderThanControls(window));
}

TEST_F(TextFitCheck, FindsALabelRunningIntoAButtonOrOutOfItsWindow) {
  auto* label = new QLabel(QStringLiteral("Enter Your name:"), &window);
  label->setGeometry(10, 10, 150, 24);
  auto* ok = new button::TQelCardsButton(QStringLiteral("Ok"), &window);
  ok->setGeometry(150, 20, 90, 30);
  window.show();
  EXPECT_EQ(ControlsRunningIntoOthers(window).size(), 1u);
  label->setGeometry(10, 10, 135, 24);
  EXPECT_TRUE(ControlsRunningIntoOthers(window).empty());
  ok->move(250, 20);
  EXPECT_EQ(ControlsRunningIntoOthers(window).size(), 1u) << "the button leaves the window";
}

TEST_F(TextFitCheck, FindsAButtonRunningIntoAList) {
  auto* list = new QComboBox(&window);
  list->addItems({QStringLiteral("Male"), QStringLiteral("Female")});
  list->setGeometry(100, 40, 150, 24);
  auto* ok = new button::TQelCardsButton(QStringLiteral("Ok"), &window);
  ok->setGeometry(120, 60, 100, 32);
  window.show();
  EXPECT_EQ(ControlsRunningIntoOthers(window).size(), 1u);
  ok->move(120, 66);
  EXPECT_TRUE(ControlsRunningIntoOthers(window).empty()) << Listed(ControlsRunningIntoOthers(window));
}

TEST_F(TextFitCheck, FindsABlankOrTooNarrowColumnCaption) {
  auto* grid = new QTableWidget(2, 3, &window);
  grid->setGeometry(0, 0, 300, 100);
  grid->setHorizontalHeaderLabels({QStringLiteral("Time"), QString(), QStringLiteral("Spielergebnisse")});
  grid->setColumnWidth(2, 30);
  window.show();
  EXPECT_EQ(TextsWiderThanControls(window).size(), 2u) << Listed(TextsWiderThanControls(window));
  grid->setHorizontalHeaderLabels({QStringLiteral("Time"), QStringLiteral("Player"), QStringLiteral("Spielergebnisse")});
  grid->setColumnWidth(2, 140);
  EXPECT_TRUE(TextsWiderThanControls(window).empty()) << Listed(TextsWiderThanControls(window));
}

TEST_F(TextFitCheck, FindsATabBarThatScrolls) {
  auto* bar = new QTabBar(&window);
  bar->setUsesScrollButtons(true);
  for (const char* caption : {"Allgemein", "Karten", "Rückseiten", "Spiel", "Schriften", "Hintergrund"})
    bar->addTab(QString::fromUtf8(caption));
  bar->setGeometry(0, 0, 300, 30);
  window.show();
  EXPECT_EQ(TextsWiderThanControls(window).size(), 1u);
  while (bar->count() > 2) bar->removeTab(bar->count() - 1);
  EXPECT_TRUE(TextsWiderThanControls(window).empty()) << Listed(TextsWiderThanControls(window));
}

TEST_F(TextFitCheck, FindsACaptionDrawnTooSmallToRead) {
  // A caption the owner-drawn button steps down until it fits its caps.
  auto* button = new button::TQelCardsButton(QString::fromUtf8("確定"), &window);
  button->setFont(ui::DecorativeRoleFont(13));
  button->setGeometry(0, 0, 35, 35);
  window.show();
  EXPECT_EQ(TextsWiderThanControls(window).size(), 1u);
  button->setGeometry(0, 0, 70, 35);
  EXPECT_TRUE(TextsWiderThanControls(window).empty()) << Listed(TextsWiderThanControls(window));
}

std::string CaseName(const ::testing::TestParamInfo<std::tuple<Language, std::size_t>>& info) {
  std::string name(words::InfoOf(std::get<0>(info.param)).code);
  name += '_';
  for (const QChar c : ProgramWindows()[std::get<1>(info.param)].name) {
    if (c.isLetterOrNumber()) name += char(c.toLatin1());
  }
  return name;
}

// Every program window in every language: no text wider than its control,
// none running into another control.
class ProgramWindowTexts : public ::testing::TestWithParam<std::tuple<Language, std::size_t>> {
 protected:
  void TearDown() override { words::SetCurrentLanguage(Language::English); }
};

TEST_P(ProgramWindowTexts, StayInsideTheirControls) {
  const auto [language, index] = GetParam();
  words::SetCurrentLanguage(language);
  OpenedWindow opened = ProgramWindows()[index].open();
  ASSERT_NE(opened.window, nullptr);
  const auto expectFit = [&](const QString& state) {
    const std::vector<Overflow> wide = TextsWiderThanControls(*opened.window);
    EXPECT_TRUE(wide.empty()) << state.toStdString() << Listed(wide);
    const std::vector<Overflow> crowded = ControlsRunningIntoOthers(*opened.window);
    EXPECT_TRUE(crowded.empty()) << state.toStdString() << Listed(crowded);
  };
  expectFit(QStringLiteral("as opened"));
  for (const WindowState& state : opened.states) {
    state.enter();
    expectFit(state.name);
  }
}

std::vector<Language> AllLanguageValues() {
  std::vector<Language> all;
  for (const words::LanguageInfo& info : words::AllLanguages()) all.push_back(info.language);
  return all;
}

std::vector<std::size_t> AllWindowIndices() {
  std::vector<std::size_t> all(ProgramWindows().size());
  for (std::size_t i = 0; i < all.size(); ++i) all[i] = i;
  return all;
}

INSTANTIATE_TEST_SUITE_P(AllLanguages, ProgramWindowTexts,
                         ::testing::Combine(::testing::ValuesIn(AllLanguageValues()),
                                            ::testing::ValuesIn(AllWindowIndices())),
                         CaseName);

// Where the music player's buttons show, at the table they leave the cards,
// banners, tabs and piles clear.
TEST(ProgramTable, TheMusicButtonsCoverNoElementOfTheTable) {
  for (const ProgramWindow& entry : ProgramWindows()) {
    if (!entry.name.startsWith(QStringLiteral("menu at size")) && entry.name != QStringLiteral("menu in full screen"))
      continue;
    SCOPED_TRACE(entry.name.toStdString());
    const OpenedWindow opened = entry.open();
    auto* window = static_cast<shell::TForm1*>(opened.window);
    ASSERT_NE(window->media(), nullptr);
    std::vector<music::Track> tracks;
    for (int i = 0; i < 5; ++i) tracks.push_back({QStringLiteral("http://127.0.0.1:9/musik/A~T%1.mp3").arg(i), "A", "T"});
    window->media()->player().SetPlaylist(tracks);
    window->menu()->NewPlayerButton()->click();
    std::vector<QWidget*> buttons;
    for (const char* name : {"MusicPlay", "MusicNext", "MusicVolume"}) {
      auto* button = window->findChild<QWidget*>(QString::fromLatin1(name));
      ASSERT_NE(button, nullptr) << name;
      if (button->isVisible()) buttons.push_back(button);
    }
    if (window->scale().k >= 1.5) EXPECT_EQ(buttons.size(), 3u) << "shown from this size";
    const table::TableLayout& layout = window->table()->Layout();
    for (const QWidget* button : buttons) {
      for (const QRect& element : {layout.hands[0], layout.hands[1], layout.tabs[0], layout.tabs[1], layout.names[0],
                                   layout.names[1], layout.deal_counter, layout.piles})
        EXPECT_FALSE(button->geometry().intersects(element)) << button->objectName().toStdString();
    }
  }
}

// Dialogs have one size: the window manager gets no maximise or minimise button for them.
TEST(ProgramDialogs, OfferNoMaximiseButton) {
  for (const ProgramWindow& entry : ProgramWindows()) {
    if (!entry.dialog) continue;
    const OpenedWindow opened = entry.open();
    const Qt::WindowFlags flags = opened.window->windowFlags();
    EXPECT_TRUE(flags.testFlag(Qt::CustomizeWindowHint)) << entry.name.toStdString();
    EXPECT_FALSE(flags.testFlag(Qt::WindowMaximizeButtonHint)) << entry.name.toStdString();
    EXPECT_FALSE(flags.testFlag(Qt::WindowMinimizeButtonHint)) << entry.name.toStdString();
    EXPECT_TRUE(flags.testFlag(Qt::WindowCloseButtonHint)) << entry.name.toStdString();
  }
}

}  // namespace
}  // namespace brisknot::text_fit
