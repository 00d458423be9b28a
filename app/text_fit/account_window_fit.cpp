#include "app/text_fit/account_window_fit.h"

namespace brisknot::text_fit {

FitAccountDesk::FitAccountDesk() {
  member_.nick = "Maximilian12";
  member_.password = "secret123456";
  member_.city = "Rio-de-Janeiro";
  member_.email = "maximilian.long@example.org";
  member_.country1 = "United_Kingdom";
  member_.country2 = "1-048";
  member_.dateR = "28.02.2024";
  member_.balance = 123456;
  const char* texts[online::kProfileFieldCount] = {
      "Maximilian", "Worthington", "Gin rummy every evening, chess on Sundays", "+44 20 7946 0958",
      "max@example.org", "max.example.org", "max.skype", "ok.ru/max", "vk.com/max", "t.me/max",
      "facebook.com/max", "twitter.com/max", "instagram.com/max", "youtube.com/@max"};
  for (int field = 0; field < online::kProfileFieldCount; ++field) profile_[field] = texts[field];
  // The president first, then the longest nicks and cities the club takes.
  ratingList_.push_back({"Alexander", "Novosibirsk", "1-001", 'M', 1234.5});
  for (int place = 2; place <= 10; ++place) ratingList_.push_back({"Maximilian12", "Rio-de-Janeiro", "4-003", 'W', -99.95});
}

FitAccount::FitAccount(const ui::DesignHost& design)
    : host{design, desk, [](const QString&) {}, [](const QString&) { return false; }, [](const QUrl&) {},
           [](QWidget*) {}} {}

}  // namespace brisknot::text_fit
