#include "online/news/bulletin_polling.h"

namespace brisknot::news {
namespace {

constexpr std::uint8_t kNewsTicks = 2;
constexpr std::uint8_t kChatTicks = 89;

}  // namespace

PollingOutcome BulletinPolling::Tick(ClubBulletins& bulletins, const PollingScene& scene) {
  PollingOutcome outcome;
  if (!bulletins.news_new() && scene.menu_active && news_ticks_ > kNewsTicks) {
    bulletins.CheckNews();
    outcome.news_checked = true;
    news_ticks_ = 0;
  }
  ++news_ticks_;
  if (!bulletins.chat_new() && chat_ticks_ > kChatTicks) {
    bulletins.CheckChat();
    outcome.chat_checked = true;
    chat_ticks_ = 0;
  }
  outcome.open_chat =
      scene.table_active && bulletins.auto_open() && bulletins.chat_new() && !scene.chat_window_open;
  ++chat_ticks_;
  return outcome;
}

}  // namespace brisknot::news
