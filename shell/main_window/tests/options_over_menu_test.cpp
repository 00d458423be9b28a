/*
 * Drives the options dialog through real clicks and key presses on a main window built over a
 * chosen library folder. OpenOptions must run first, because every helper searches options_ for
 * named buttons, lists and combo boxes. The missing-library cases share one parameterized test.
 * Its table supplies the page, the pick, the library expected in the notice and the fallback
 * check. Told counts notices in the fake dialogs to show that a library is named exactly once.
 */
#include <QComboBox>
#include <QDialog>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

#include <algorithm>
#include <functional>

#include "resources/runtime/builtin_set.h"
#include "resources/runtime/card_pictures.h"
#include "resources/runtime/library_search.h"
#include "resources/runtime/table_background.h"
#include "settings/words/words.h"
#include "shell/main_window/tests/main_window_fixture.h"
#include "ui/text/word_text.h"

// The options opened from the menu as the player opens them, with the add-on
// libraries at hand or missing.
namespace brisknot::shell::testing {
namespace {

using resources::AddOnLibrary;

// Values are tab indices: ClickPage clicks pageButtonN and asserts that the tab widget then shows
// index N, so they must follow the tab order.
enum Page { kGeneral = 0, kCards = 1, kDecks = 2, kBackground = 5, kDesign = 8 };

class OptionsOverMenuTest : public MainWindowTest {
 public:
  // The language is global, so the German and Russian tests would otherwise leave later tests
  // reading translated captions, such as the title checked against "Options".
  void TearDown() override { words::SetCurrentLanguage(words::Language::English); }

  // The menu over the given library folder, and the options opened by a click.
  QDialog& OpenOptions(const std::filesystem::path& libraries) {
    // Built-in resources plus the given folder as the only add-on library folder; an empty
    // temporary folder makes every add-on missing.
    window_ = std::make_unique<TForm1>(Folder(), settings_, sounds_, dialogs_,
                                       resources::ResourceSources{&resources::BuiltInSet(), {libraries}});
    EXPECT_TRUE(window_->StartUp());
    window_->show();
    // Ending the intro first brings the window to the menu, whose Options button the click needs.
    window_->EndIntro();
    QTest::mouseClick(window_->menu()->OptionsButton(), Qt::LeftButton);
    // The dialog is looked up by its object name among the window's descendants.
    options_ = window_->findChild<QDialog*>("TFormOptions");
    EXPECT_NE(options_, nullptr);
    return *options_;
  }
  void ClickPage(int page) {
    auto* button = options_->findChild<QPushButton*>(QStringLiteral("pageButton%1").arg(page));
    ASSERT_NE(button, nullptr) << page;
    QTest::mouseClick(button, Qt::LeftButton);
    ASSERT_EQ(options_->findChild<QTabWidget*>()->currentIndex(), page);
  }
  void ClickRow(const char* listName, int row) {
    auto* list = options_->findChild<QListWidget*>(listName);
    ASSERT_NE(list, nullptr) << listName;
    // Scrolling first keeps the item inside the viewport, so visualItemRect gives a point the
    // click can hit.
    list->scrollToItem(list->item(row));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(row)).center());
  }
  void PressOnList(const char* listName, Qt::Key key) {
    auto* list = options_->findChild<QComboBox*>(listName);
    ASSERT_NE(list, nullptr) << listName;
    // The key goes to the combo box itself: End selects its last entry, Home its first.
    list->setFocus();
    QTest::keyClick(list, key);
  }
  long Told(AddOnLibrary library) const {
    // A notice counts only if it equals the library's missing message exactly.
    const QString message = QString::fromStdString(resources::MissingLibraryMessage(library));
    return std::count(dialogs_.notices.begin(), dialogs_.notices.end(), message);
  }

  QDialog* options_ = nullptr;
};

TEST_F(OptionsOverMenuTest, TheOptionsStayOpenAndSpeakANewLanguage) {
  QDialog& options = OpenOptions(LIBRARY_DIR);
  ASSERT_EQ(options.windowTitle(), "Options");
  ClickPage(kGeneral);
  // The row index is the Language value, so the list must follow the enum's order.
  ClickRow("languageList", int(words::Language::German));
  EXPECT_TRUE(options.isVisible());
  EXPECT_EQ(options.windowTitle(), "Optionen");
  EXPECT_EQ(options.findChild<QTabWidget*>()->tabText(kGeneral), "Allgemein");
}

// The menu behind the options, its right-click menu and the window's title
// follow the new language at once, not at the next return to the menu.
TEST_F(OptionsOverMenuTest, TheMenuItsPopupAndTheTitleSpeakANewLanguageAtOnce) {
  QDialog& options = OpenOptions(LIBRARY_DIR);
  const QString newPlayer = window_->menu()->NewPlayerButton()->text();
  const QString exitToMenu = window_->popup()->actions()[1]->text();
  const QString title = window_->windowTitle();
  ClickPage(kGeneral);
  ClickRow("languageList", int(words::Language::Russian));
  ASSERT_EQ(words::CurrentLanguage(), words::Language::Russian);
  EXPECT_NE(window_->menu()->NewPlayerButton()->text(), newPlayer);
  EXPECT_EQ(window_->menu()->NewPlayerButton()->text(), ui::WordText(words::MessageId::NewPlayer));
  EXPECT_NE(window_->popup()->actions()[1]->text(), exitToMenu);
  EXPECT_EQ(window_->popup()->actions()[1]->text(), ui::WordText(words::MessageId::ExitToMenu));
  EXPECT_NE(window_->windowTitle(), title);
  EXPECT_EQ(window_->windowTitle(), ui::WordText(words::MessageId::ProductTitle));
  EXPECT_TRUE(options.isVisible());
}

TEST_F(OptionsOverMenuTest, TheOptionsStayOpenAndWearThePurpleDesign) {
  QDialog& options = OpenOptions(LIBRARY_DIR);
  // Guards against a window that is already black before the design is picked, which would let the
  // last check pass untouched.
  ASSERT_NE(options.palette().color(QPalette::Window), QColor(Qt::black));
  ClickPage(kDesign);
  PressOnList("windowDesign", Qt::Key_End);  // "Purple", the last design
  ASSERT_TRUE(settings_.Get().decoratedWindowDesign);
  EXPECT_TRUE(options.isVisible());
  EXPECT_EQ(options.palette().color(QPalette::Window), QColor(Qt::black));
}

// One missing-library case: name labels the test instance, page and pick select the entry, library
// is the one whose notice is counted, and fellBack checks the setting left afterwards.
struct MissingCase {
  const char* name;
  Page page;
  std::function<void(OptionsOverMenuTest&)> pick;
  AddOnLibrary library;
  std::function<bool(const settings::Settings&)> fellBack;
};

class MissingLibraryTest : public OptionsOverMenuTest, public ::testing::WithParamInterface<MissingCase> {};

TEST_P(MissingLibraryTest, AChoiceWhoseLibraryIsMissingIsNamedOnceAndFallsBack) {
  const MissingCase& c = GetParam();
  QTemporaryDir noLibraries;
  QDialog& options = OpenOptions(noLibraries.path().toStdString());
  // Opening the options alone must not name the library.
  ASSERT_EQ(Told(c.library), 0);
  ClickPage(c.page);
  c.pick(*this);
  EXPECT_EQ(Told(c.library), 1);
  EXPECT_TRUE(c.fellBack(settings_.Get()));
  EXPECT_TRUE(options.isVisible());
  // The fallback is not told again when the window loads its pictures anew.
  settings_.Change([](settings::Settings& s) { s.backgroundDesign = resources::kNoBackground; });
  EXPECT_EQ(Told(c.library), 1);
}

INSTANTIATE_TEST_SUITE_P(
    Choices, MissingLibraryTest,
    ::testing::Values(
        MissingCase{"Faces", kCards, [](auto& test) { test.ClickRow("faceList", 1); }, *resources::DeckLibrary(1),
                    [](const auto& s) { return s.cardFaceSet == 0; }},
        MissingCase{"Backs", kDecks, [](auto& test) { test.ClickRow("backList", 1); },
                    *resources::BacksLibrary(1, resources::PictureSet::kSmall, resources::CardShape::kWide),
                    [](const auto& s) { return s.backDesign == 0; }},
        MissingCase{"Background", kBackground, [](auto& test) { test.PressOnList("backgroundDesigns", Qt::Key_Home); },
                    *resources::BackgroundLibrary(1, 0), [](const auto& s) { return s.backgroundDesign == 2; }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(OptionsOverMenuTest, ADeckWhoseLibraryIsMissingIsNamedWhenTheWindowLoadsIt) {
  QTemporaryDir noLibraries;
  // The options are closed so that only the window itself reacts to the change made through the
  // store.
  OpenOptions(noLibraries.path().toStdString()).close();
  settings_.Change([](settings::Settings& s) { s.cardFaceSet = 1; });
  EXPECT_EQ(Told(*resources::DeckLibrary(1)), 1);
  EXPECT_EQ(settings_.Get().cardFaceSet, 0);
}

}  // namespace
}  // namespace brisknot::shell::testing
