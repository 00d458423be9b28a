// The table's own looks as the player chooses them in the options (its
// design and the cards' click effect), and the club member list's ink.
#include <QChildEvent>
#include <QComboBox>
#include <QDialog>
#include <QPushButton>
#include <QTest>

#include <algorithm>
#include <cmath>

#include "resources/runtime/builtin_set.h"
#include "shell/main_window/tests/main_window_fixture.h"
#include "table/game_table/tests/mouse_player.h"
#include "ui/button/qel_cards_button.h"

namespace brisknot::shell::testing {
namespace {

using engine::Phase;
using engine::Seat;

// Counts the click effects shown over a window.
class EffectWatch : public QObject {
 public:
  explicit EffectWatch(QWidget& window) { window.installEventFilter(this); }
  int shown = 0;

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::ChildPolished &&
        static_cast<QChildEvent*>(event)->child()->objectName() == "ClickEffect")
      ++shown;
    return false;
  }
};

class TableLooksTest : public MainWindowTest {
 protected:
  // The menu over the add-on libraries, with the buttons' click effect off.
  TForm1& MenuWithLibraries() {
    window_ = std::make_unique<TForm1>(Folder(), settings_, sounds_, dialogs_,
                                       resources::ResourceSources{&resources::BuiltInSet(), {LIBRARY_DIR}});
    EXPECT_TRUE(window_->StartUp());
    settings_.Change([](settings::Settings& s) { s.buttonClickEffect = false; });
    window_->show();
    window_->EndIntro();
    return *window_;
  }
  // The options' "Design" page: the game table's design list set to its first or last entry.
  void ChooseTableDesign(TForm1& window, Qt::Key entry) {
    QTest::mouseClick(window.menu()->OptionsButton(), Qt::LeftButton);
    auto* options = window.findChild<QDialog*>("TFormOptions");
    ASSERT_NE(options, nullptr);
    QTest::mouseClick(options->findChild<QPushButton*>("pageButton8"), Qt::LeftButton);
    auto* list = options->findChild<QComboBox*>("tableDesign");
    ASSERT_NE(list, nullptr);
    list->setFocus();
    QTest::keyClick(list, entry);
    QTest::keyClick(options, Qt::Key_Escape);
  }
};

// "Purple" lays the cards' purple design under the table and gives its
// buttons the cards' colours, while the menu keeps its own; "Customizable"
// brings the menu's background back to the table.
TEST_F(TableLooksTest, TheGameTableDesignChosenInTheOptionsIsTheTablesOwn) {
  struct Case {
    Qt::Key entry;
    settings::Design design;
    bool purple;
  };
  TForm1& window = MenuWithLibraries();
  const QPoint corner(3, window.height() - 3);
  const QRgb menuCorner = window.grab().toImage().pixel(corner);
  for (const Case& c : {Case{Qt::Key_End, settings::Design::kDecorated, true},
                        Case{Qt::Key_Home, settings::Design::kCustomisable, false}}) {
    SCOPED_TRACE(c.purple);
    ASSERT_NO_FATAL_FAILURE(ChooseTableDesign(window, c.entry));
    EXPECT_EQ(settings_.Get().gameTableDesign, c.design);
    ASSERT_EQ(window.screen(), Screen::kMenu);
    EXPECT_EQ(window.grab().toImage().pixel(corner), menuCorner);
    window.ChooseMember(kNewPlayerSlot);
    ASSERT_EQ(window.screen(), Screen::kTable);
    const table::TableLook& look = window.table()->Look();
    EXPECT_EQ(look.cards_design, c.purple);
    EXPECT_EQ(look.background->windowColour == QColor(0x7800C8), c.purple);
    EXPECT_EQ(window.table()->grab().toImage().pixel(corner) != menuCorner, c.purple);
    window.QuitToMenu();
    ASSERT_EQ(window.screen(), Screen::kMenu);
  }
  EXPECT_TRUE(dialogs_.notices.empty());
}

// Taking from the stock and choosing a card with the mouse show the cards'
// click effect while "Salute: Cards" is on, and only then.
TEST_F(TableLooksTest, ACardClickShowsTheCardsClickEffectWhileItIsOn) {
  for (const bool on : {true, false}) {
    SCOPED_TRACE(on);
    TForm1& window = MenuWithLibraries();
    settings_.Change([on](settings::Settings& s) { s.cardClickEffect = on; });
    window.ChooseMember(kNewPlayerSlot);
    ASSERT_EQ(window.screen(), Screen::kTable);
    const table::testing::MousePlayer mouse(*window.table(), *window.game());
    const engine::DealState& deal = window.game()->state();
    EffectWatch watch(window);
    mouse.PressMain();  // "To Begin"
    for (int step = 0; step < 100 && mouse.OpponentToMove(); ++step) window.match()->PlayTick();
    ASSERT_EQ(deal.phase, Phase::LocalTakes);
    // A card of the hand is not chosen before the take.
    mouse.ClickAt(mouse.SlotPoint(Seat::Local, 1));
    EXPECT_EQ(watch.shown, 0);
    mouse.ClickAt(mouse.PilePoint(table::kStockColumn));
    ASSERT_EQ(deal.phase, Phase::LocalDiscards);
    EXPECT_EQ(watch.shown, on ? 1 : 0);
    mouse.ClickAt(mouse.SlotPoint(Seat::Local, 1));
    ASSERT_EQ(window.table()->SelectedSlot(), 1);
    EXPECT_EQ(watch.shown, on ? 2 : 0);
    window_.reset();
  }
}

double Luminance(QRgb rgb) {
  const auto channel = [](int v) {
    const double c = v / 255.0;
    return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * channel(qRed(rgb)) + 0.7152 * channel(qGreen(rgb)) + 0.0722 * channel(qBlue(rgb));
}

// The member list at size 1: the ink of a member's line (the pixel the text
// changed most) against every pixel of the button under the text.
TEST_F(MainWindowTest, TheClubMemberListReadsAtFourAndAHalfToOneOrBetter) {
  TForm1& window = WindowAtMenu();
  button::TQelCardsButton* member = nullptr;
  for (auto* button : window.menu()->findChildren<button::TQelCardsButton*>())
    if (button->text().startsWith('#')) member = button;
  ASSERT_NE(member, nullptr);
  const QImage with_text = member->grab().toImage();
  const QString text = member->text();
  member->setText(QString(text.size(), ' '));
  const QImage bare = member->grab().toImage();
  member->setText(text);
  QRect box;
  QPoint ink_at;
  int strongest = 0;
  for (int y = 0; y < bare.height(); ++y) {
    for (int x = 0; x < bare.width(); ++x) {
      const QRgb a = with_text.pixel(x, y), b = bare.pixel(x, y);
      const int change = std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) + std::abs(qBlue(a) - qBlue(b));
      if (change == 0) continue;
      box |= QRect(x, y, 1, 1);
      if (change > strongest) strongest = change, ink_at = QPoint(x, y);
    }
  }
  ASSERT_FALSE(box.isEmpty());
  const double ink = Luminance(with_text.pixel(ink_at));
  for (int y = box.top(); y <= box.bottom(); ++y) {
    for (int x = box.left(); x <= box.right(); ++x) {
      const double under = Luminance(bare.pixel(x, y));
      const double contrast = (std::max(ink, under) + 0.05) / (std::min(ink, under) + 0.05);
      ASSERT_GE(contrast, 4.5) << "at " << x << "," << y;
    }
  }
}

}  // namespace
}  // namespace brisknot::shell::testing
