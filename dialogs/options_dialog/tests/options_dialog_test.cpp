/*
 * Drives a shown TFormOptions through its controls, found by object name, and checks both the
 * widgets and the store. The fixture's Open sets store_ to the given settings before building a
 * new dialog, so the pages first fill from those settings. It passes a chosen screen and library
 * folders, records every notice, and records the widget the passport opener is called with. Pages
 * are addressed by their AddPage order: 0 general, 1 cards, 2 decks, 3 game, 4 fonts, 5
 * background, 6 save games, 7 libraries, 8 design. The current language is global, so TearDown
 * sets English again.
 */
#include "dialogs/options_dialog/options_dialog.h"

#include <QCheckBox>
#include <QLabel>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "dialogs/options_dialog/page_buttons.h"
#include "resources/runtime/builtin_set.h"
#include "resources/runtime/card_pictures.h"
#include "resources/runtime/library_search.h"
#include "dialogs/speed_dialog/speed_dialog.h"
#include "settings/words/words.h"
#include "ui/button/tests/font_substitution_residency.h"
#include "ui/text/word_text.h"

namespace brisknot::options {
namespace {

using settings::Settings;
using settings::WindowSize;

class OptionsDialogTest : public ::testing::Test {
 public:
  void TearDown() override { words::SetCurrentLanguage(words::Language::English); }

  // Passing an empty library list makes every add-on library missing, which the fallback tests
  // below rely on.
  TFormOptions& Open(layout::ClientSize screen, const Settings& initial = {},
                     std::vector<std::filesystem::path> libraries = {LIBRARY_DIR}) {
    store_.Set(initial);
    dialog_ = std::make_unique<TFormOptions>(OptionsEnvironment{
        store_, {&resources::BuiltInSet(), std::move(libraries)}, {"Liberation Sans", "Liberation Serif"}, screen,
        [this](const QString& text) { notices_ << text; }, [this](QWidget* over) { passportOpenedOver_ = over; }});
    dialog_->show();
    return *dialog_;
  }
  template <typename T>
  T* Find(const char* name) {
    // A missing name is reported with the name, and a null pointer is returned.
    T* found = dialog_->findChild<T*>(name);
    EXPECT_TRUE(found) << name;
    return found;
  }
  void OpenPage(int index) { dialog_->pages()->setCurrentIndex(index); }
  // A click on a list entry, as the player makes it.
  void ClickRow(QListWidget* list, int row) {
    // The row is scrolled into view first, so that its rectangle lies in the viewport when it is
    // clicked.
    list->scrollToItem(list->item(row));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(row)).center());
  }
  // The entries' data holds the window size numbers, not the captions.
  static std::vector<int> Sizes(const QComboBox& list) {
    std::vector<int> sizes;
    for (int i = 0; i < list.count(); ++i) sizes.push_back(list.itemData(i).toInt());
    return sizes;
  }

  settings::SettingsStore store_;
  std::unique_ptr<TFormOptions> dialog_;
  QStringList notices_;
  QWidget* passportOpenedOver_ = nullptr;
};

TEST_F(OptionsDialogTest, ThePassportButtonOpensThePassportOverTheDialog) {
  Open({1920, 1080});
  auto* passport = Find<QPushButton>("passport");
  ASSERT_TRUE(passport->isEnabled());
  QTest::mouseClick(passport, Qt::LeftButton);
  ASSERT_NE(passportOpenedOver_, nullptr);
  EXPECT_EQ(passportOpenedOver_->window(), dialog_.get());
}

// A 1280 by 1024 screen is offered sizes 1 to 3, and a 1290 by 870 screen sizes 1 to 4; the last
// caption shows which entry closes each list.
TEST_F(OptionsDialogTest, TheSizeListOffersWhatTheScreenCanShow) {
  struct Case {
    layout::ClientSize screen;
    std::vector<int> sizes;
    QString last;
  } cases[] = {{{1280, 1024}, {1, 2, 3}, "Average window 1"}, {{1290, 870}, {1, 2, 3, 4}, "Average window 2"}};
  for (const Case& c : cases) {
    Open(c.screen);
    auto* list = Find<QComboBox>("windowSizeList");
    EXPECT_EQ(Sizes(*list), c.sizes) << c.screen.width;
    EXPECT_EQ(list->itemText(list->count() - 1), c.last);
  }
}

// Opening with a stored size beyond the offered ones writes the largest offered size back to the
// store, and saving games as GIF is found switched off as well.
TEST_F(OptionsDialogTest, AStoredSizeTheScreenCannotShowIsClampedToTheLargestOffered) {
  Settings large;
  large.windowSize = WindowSize::kLarge;
  large.saveGamesAsGif = true;
  Open({1280, 1024}, large);
  EXPECT_EQ(store_.Get().windowSize, WindowSize::kMedium1);
  EXPECT_FALSE(store_.Get().saveGamesAsGif);
  EXPECT_EQ(Find<QComboBox>("windowSizeList")->currentText(), "Average window 1");
}

// Choosing full screen on the general page clears GIF saving, and the save games page then greys
// its switch and shows the reason label.
TEST_F(OptionsDialogTest, FullScreenSwitchesSavingGamesOff) {
  Settings saving;
  saving.saveGamesAsGif = true;
  Open({1500, 800}, saving);
  OpenPage(6);
  EXPECT_TRUE(Find<QCheckBox>("saveGames")->isEnabled());
  EXPECT_FALSE(Find<QLabel>("gifSizeReason")->isVisible());
  OpenPage(0);
  auto* list = Find<QComboBox>("windowSizeList");
  list->setCurrentIndex(list->findData(int(WindowSize::kFullScreen)));
  EXPECT_EQ(store_.Get().windowSize, WindowSize::kFullScreen);
  EXPECT_FALSE(store_.Get().saveGamesAsGif);
  OpenPage(6);
  EXPECT_FALSE(Find<QCheckBox>("saveGames")->isEnabled());
  EXPECT_FALSE(Find<QCheckBox>("saveGames")->isChecked());
  // The greyed switch says why.
  ASSERT_TRUE(Find<QLabel>("gifSizeReason")->isVisible());
  EXPECT_EQ(Find<QLabel>("gifSizeReason")->text(), ui::WordText(words::MessageId::GifOnlySmallWindow));
}

// Set 1 and then set 0 are clicked, and each preview is compared with the first back loaded
// directly at the small, wide shape; the two previews must differ.
TEST_F(OptionsDialogTest, PickingABackSetShowsItsFirstBack) {
  Open({1920, 1080});
  OpenPage(2);
  auto* backs = Find<QListWidget>("backList");
  const auto* preview = Find<QLabel>("backPreview");
  std::vector<QImage> shown;
  for (const int set : {1, 0}) {
    ClickRow(backs, set);
    resources::CardPictures loaded;
    resources::LoadBacks(set, resources::PictureSet::kSmall, resources::CardShape::kWide,
                         {&resources::BuiltInSet(), {LIBRARY_DIR}}, loaded);
    ASSERT_FALSE(loaded.backs.empty());
    EXPECT_TRUE(preview->isVisible());
    shown.push_back(preview->pixmap().toImage().convertToFormat(QImage::Format_ARGB32));
    EXPECT_EQ(shown.back(), loaded.backs.front().convertToFormat(QImage::Format_ARGB32)) << set;
  }
  EXPECT_NE(shown[0], shown[1]);
}

// Row 9 is a random collection, so random is chosen and only it can be taken. Row 3 is a fixed
// back, so the choice returns to changing decks and sameBackAlways is cleared; a click on Always
// one then sets it again.
TEST_F(OptionsDialogTest, ARandomBackCollectionTakesTheModificationGroupAndAFixedBackGivesItBack) {
  Settings always;
  always.sameBackAlways = true;
  Open({1920, 1080}, always);
  OpenPage(2);
  auto* backs = Find<QListWidget>("backList");
  auto* change = Find<QRadioButton>("changeDecks");
  auto* one = Find<QRadioButton>("alwaysOne");
  auto* random = Find<QRadioButton>("random");
  ClickRow(backs, 9);
  EXPECT_EQ(store_.Get().backDesign, 9);
  EXPECT_TRUE(random->isChecked());
  EXPECT_TRUE(random->isEnabled());
  EXPECT_FALSE(change->isEnabled());
  EXPECT_FALSE(one->isEnabled());
  ClickRow(backs, 3);
  EXPECT_EQ(store_.Get().backDesign, 3);
  EXPECT_TRUE(change->isChecked());
  EXPECT_FALSE(store_.Get().sameBackAlways);
  EXPECT_FALSE(random->isEnabled());
  EXPECT_TRUE(one->isEnabled());
  // On the round mark: the rest of the row is not the button's.
  QTest::mouseClick(one, Qt::LeftButton, {}, QPoint(8, one->height() / 2));
  EXPECT_TRUE(store_.Get().sameBackAlways);
}

// Role 2 edits firstSpecialFont and leaves the decorative font alone. Typing goes a key at a time:
// for "120", 1 and 12 are below 50 and ignored, and 120 is stored; for "151", 1 and 15 are ignored
// and 151 is above 150, so 100 stays.
TEST_F(OptionsDialogTest, AFontScaleOutsideFiftyToOneHundredFiftyIsIgnored) {
  struct Case {
    const char* typed;
    int stored;
  } cases[] = {{"151", 100}, {"49", 100}, {"120", 120}, {"50", 50}};
  for (const Case& c : cases) {
    Open({1920, 1080});
    OpenPage(4);
    auto* roles = Find<QListWidget>("fontRoles");
    ClickRow(roles, 2);
    auto* scale = Find<QLineEdit>("fontScale");
    scale->setFocus();
    scale->selectAll();
    QTest::keyClicks(scale, c.typed);
    EXPECT_EQ(store_.Get().firstSpecialFont.scalePercent, c.stored) << c.typed;
    EXPECT_EQ(store_.Get().decorativeFont.scalePercent, 100) << c.typed;
  }
}

// Background design setting 4 shows at combo index 3, because that list's setting is its position
// plus one. After switching to German, every list keeps its row, and the libraries caption stays
// the same.
TEST_F(OptionsDialogTest, ALanguageSwitchRelabelsTheListsAndKeepsTheirSelections) {
  Settings chosen;
  chosen.windowSize = WindowSize::kMedium1;
  chosen.backgroundDesign = 4;
  Open({1920, 1080}, chosen);
  OpenPage(1);
  auto* faces = Find<QListWidget>("faceList");
  ClickRow(faces, 5);
  ASSERT_EQ(store_.Get().cardFaceSet, 5);
  OpenPage(0);
  ClickRow(Find<QListWidget>("languageList"), int(words::Language::German));
  EXPECT_EQ(store_.Get().language, int(words::Language::German));
  EXPECT_EQ(words::CurrentLanguage(), words::Language::German);
  auto* sizes = Find<QComboBox>("windowSizeList");
  EXPECT_EQ(sizes->currentText(), "Mittleres Fenster 1");
  EXPECT_EQ(faces->currentRow(), 5);
  EXPECT_EQ(faces->item(5)->text(), "Keltisch");
  auto* designs = Find<QComboBox>("backgroundDesigns");
  EXPECT_EQ(designs->currentIndex(), 3);
  EXPECT_EQ(designs->currentText(), "Stoff");
  EXPECT_EQ(dialog_->pages()->tabText(0), "Allgemein");
  EXPECT_EQ(dialog_->pages()->tabText(7), "DLL");
  EXPECT_EQ(store_.Get().windowSize, WindowSize::kMedium1);
  EXPECT_EQ(store_.Get().backgroundDesign, 4);
}

// Under ctest the test has a process of its own, in which the CJK font is
// first drawn by the list.
TEST_F(OptionsDialogTest, TheLanguageListShowsItsCjkNamesWithoutKeepingTheirFontFileInMemory) {
  // The test is skipped where the CJK font file is absent. grab() paints the list as the screen
  // would, and the font file must then take less than 512 KB of resident memory.
  if (!std::filesystem::exists(fonts::testing::kCjkFontFile)) GTEST_SKIP() << "no CJK font";
  Open({1920, 1080});
  auto* languages = Find<QListWidget>("languageList");
  languages->grab();  // drawn as on the screen
  EXPECT_EQ(languages->item(int(words::Language::Chinese))->text(), QString::fromUtf8("中文"));
  EXPECT_LT(fonts::testing::ResidentKilobytes(fonts::testing::kCjkFontFile), 512);
}

// The page is reached through its page button, not by setting the index. The purple look is chosen
// with End, which moves to the design list's last entry, and either choice must leave the dialog
// open and show its effect.
TEST_F(OptionsDialogTest, StaysOpenWhileItTakesANewLanguageOrDesign) {
  struct Case {
    const char* name;
    int page;
    std::function<void(OptionsDialogTest&)> choose;
    std::function<bool(const TFormOptions&)> followed;
  } cases[] = {
      {"language", 0,
       [](OptionsDialogTest& test) { test.ClickRow(test.Find<QListWidget>("languageList"), int(words::Language::German)); },
       [](const TFormOptions& dialog) { return dialog.windowTitle() == "Optionen"; }},
      {"purple", 8,
       [](OptionsDialogTest& test) {
         auto* designs = test.Find<QComboBox>("windowDesign");
         designs->setFocus();
         QTest::keyClick(designs, Qt::Key_End);
       },
       [](const TFormOptions& dialog) { return dialog.palette().color(QPalette::Window) == QColor(Qt::black); }},
  };
  for (const Case& c : cases) {
    words::SetCurrentLanguage(words::Language::English);
    Open({1920, 1080});
    QTest::mouseClick(dialog_->pageButtons()->button(c.page), Qt::LeftButton);
    ASSERT_EQ(dialog_->pages()->currentIndex(), c.page) << c.name;
    c.choose(*this);
    EXPECT_TRUE(dialog_->isVisible()) << c.name;
    EXPECT_TRUE(c.followed(*dialog_)) << c.name;
  }
}

// After each click the button of the next page, wrapping to 0 after the last, must be up again,
// since that was the previous page's button.
TEST_F(OptionsDialogTest, EveryPageHasAButtonAndTheShownPagesIsDown) {
  Open({1920, 1080});
  PageButtons& buttons = *dialog_->pageButtons();
  for (int page = dialog_->pages()->count() - 1; page >= 0; --page) {
    QPushButton* button = buttons.button(page);
    ASSERT_TRUE(button->isVisible()) << page;
    EXPECT_TRUE(buttons.rect().contains(button->geometry())) << page;
    EXPECT_EQ(button->text(), dialog_->pages()->tabText(page));
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_EQ(dialog_->pages()->currentIndex(), page);
    EXPECT_TRUE(button->isChecked() && button->font().bold()) << page;
    EXPECT_FALSE(buttons.button((page + 1) % dialog_->pages()->count())->isChecked()) << page;
  }
}

// With no libraries, row 1 of the faces or backs needs a missing library. The player gets exactly
// one notice naming it, and the setting returns to 0.
TEST_F(OptionsDialogTest, AFaceOrBackSetWhoseLibraryIsMissingIsNamedOnceAndFallsBack) {
  struct Case {
    int page;
    const char* list;
    resources::AddOnLibrary library;
    int Settings::*setting;
  } cases[] = {{1, "faceList", *resources::DeckLibrary(1), &Settings::cardFaceSet},
               {2, "backList", *resources::BacksLibrary(1, resources::PictureSet::kSmall, resources::CardShape::kWide),
                &Settings::backDesign}};
  for (const Case& c : cases) {
    notices_.clear();
    Open({1920, 1080}, {}, {});
    OpenPage(c.page);
    ClickRow(Find<QListWidget>(c.list), 1);
    EXPECT_EQ(notices_, QStringList{QString::fromStdString(resources::MissingLibraryMessage(c.library))}) << c.list;
    EXPECT_EQ(store_.Get().*c.setting, 0) << c.list;
  }
}

// The stored expert level is shown checked. Choosing Beginner writes it and shows the note; after
// switching to German the captions change and the choice stays.
TEST_F(OptionsDialogTest, TheGamePageChoosesTheComputersLevelAndSaysWhatStaysStandard) {
  Settings expert;
  expert.computerLevel = settings::ComputerLevel::kExpert;
  Open({1920, 1080}, expert);
  OpenPage(3);
  EXPECT_TRUE(Find<QRadioButton>("level2")->isChecked());
  auto* beginner = Find<QRadioButton>("level0");
  EXPECT_EQ(beginner->text(), "Beginner");
  QTest::mouseClick(beginner, Qt::LeftButton, {}, QPoint(8, beginner->height() / 2));
  EXPECT_EQ(store_.Get().computerLevel, settings::ComputerLevel::kBeginner);
  EXPECT_FALSE(Find<QRadioButton>("level2")->isChecked());
  EXPECT_TRUE(Find<QLabel>("levelNote")->isVisible());
  EXPECT_TRUE(Find<QLabel>("levelNote")->text().contains("always play at Standard"));
  OpenPage(0);
  ClickRow(Find<QListWidget>("languageList"), int(words::Language::German));
  OpenPage(3);
  EXPECT_EQ(Find<QRadioButton>("level2")->text(), "Experte");
  EXPECT_TRUE(Find<QRadioButton>("level0")->isChecked());
}

// The button caption follows the stored speed, from 4 at first to 6 after the slider in the speed
// window moves.
TEST_F(OptionsDialogTest, TheSpeedButtonOpensTheSpeedChoiceAndTakesTheNewSpeed) {
  Open({1920, 1080});
  auto* button = Find<QPushButton>("speed");
  EXPECT_EQ(button->text(), "Speed=4");
  QTest::mouseClick(button, Qt::LeftButton);
  auto* speed = dialog_->findChild<settings::TFormSpeed*>();
  ASSERT_NE(speed, nullptr);
  EXPECT_TRUE(speed->isVisible());
  speed->slider().setValue(6);
  EXPECT_EQ(store_.Get().cardFlightSpeed, 6);
  EXPECT_EQ(button->text(), "Speed=6");
}

// Without the graphics library, every design choice snaps back to entry 0, resets all four design
// settings and gives one notice. With the library, entry 2 sets header style 3 and entry 3 the
// decorated window, with no notice.
TEST_F(OptionsDialogTest, WithoutTheGraphicsLibraryEveryDesignReturnsToItsFirstEntry) {
  struct Case {
    const char* list;
    int entry;
  } cases[] = {{"windowDesign", 3}, {"windowDesign", 1}, {"tableDesign", 1}, {"menuDesign", 1}};
  for (const Case& c : cases) {
    notices_.clear();
    Open({1920, 1080}, {}, {});
    OpenPage(8);
    auto* list = Find<QComboBox>(c.list);
    list->setCurrentIndex(c.entry);
    EXPECT_EQ(list->currentIndex(), 0) << c.list;
    EXPECT_FALSE(store_.Get().decoratedWindowDesign) << c.list;
    EXPECT_EQ(store_.Get().dialogHeaderStyle, 2) << c.list;
    EXPECT_EQ(store_.Get().gameTableDesign, settings::Design::kCustomisable) << c.list;
    EXPECT_EQ(store_.Get().mainMenuDesign, settings::Design::kCustomisable) << c.list;
    EXPECT_EQ(notices_, QStringList{"Can`t find the file QelCGraph1.dll"}) << c.list;
  }
  notices_.clear();
  Open({1920, 1080});
  OpenPage(8);
  Find<QComboBox>("windowDesign")->setCurrentIndex(2);
  EXPECT_EQ(store_.Get().dialogHeaderStyle, 3);
  Find<QComboBox>("windowDesign")->setCurrentIndex(3);
  EXPECT_TRUE(store_.Get().decoratedWindowDesign);
  EXPECT_TRUE(notices_.isEmpty());
}

// The page survives the dialog being destroyed and rebuilt, because it is kept outside the dialog;
// Escape and Ok each hide the dialog.
TEST_F(OptionsDialogTest, ReopensOnTheLastPageAndClosesOnEscape) {
  Open({1920, 1080});
  OpenPage(5);
  QTest::keyClick(dialog_.get(), Qt::Key_Escape);
  EXPECT_FALSE(dialog_->isVisible());
  Open({1920, 1080});
  EXPECT_EQ(dialog_->pages()->currentIndex(), 5);
  QTest::mouseClick(Find<QPushButton>("ok"), Qt::LeftButton);
  EXPECT_FALSE(dialog_->isVisible());
}

}  // namespace
}  // namespace brisknot::options
