#include "ui/button_style/button_style.h"

#include <QDialog>

#include <gtest/gtest.h>

#include "ui/button/qel_cards_button.h"

namespace brisknot::ui {
namespace {

void ChooseNewStyle(settings::SettingsStore& store, bool on) {
  store.Change([on](settings::Settings& s) { s.newStyleButtons = on; });
}

TEST(ButtonStyle, EveryOpenButtonTakesANewChoiceAtOnceAndALaterOneAsItShows) {
  settings::SettingsStore store;
  ButtonStyleFollower follower(store);
  QDialog first;
  QDialog second;
  auto* a = new button::TQelCardsButton("A", &first);
  auto* b = new button::TQelCardsButton("B", &second);
  first.show();
  second.show();
  EXPECT_FALSE(a->Nata());

  ChooseNewStyle(store, true);
  EXPECT_TRUE(a->Nata());
  EXPECT_TRUE(b->Nata());

  QDialog later;
  auto* c = new button::TQelCardsButton("C", &later);
  later.show();
  EXPECT_TRUE(c->Nata());

  ChooseNewStyle(store, false);
  for (const auto* button : {a, b, c}) EXPECT_FALSE(button->Nata());
}

}  // namespace
}  // namespace brisknot::ui
