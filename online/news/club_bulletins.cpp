#include "online/news/club_bulletins.h"

#include "online/club/club_pages.h"
#include "online/news/chat_room.h"
#include "online/news/news_file.h"

namespace brisknot::news {

ClubBulletins::ClubBulletins(club::ClubLink& link, std::filesystem::path family_folder)
    : link_(link), family_(std::move(family_folder)) {}

bool ClubBulletins::CheckNews() {
  const long long stored = ReadNewsFile(family_);
  const auto page = club::FetchPage(link_, link_.addresses().news_page);
  answered_ = answered_ || page.has_value();
  news_number_ = page ? NewsNumberOfPage(*page) : 0;
  news_new_ = stored < news_number_;
  return news_new_;
}

void ClubBulletins::MarkNewsSeen() {
  WriteNewsFile(family_, news_number_);
  news_new_ = false;
}

bool ClubBulletins::CheckChat() {
  chat_ = ReadChatFile(family_);
  const club::TopTenRead read = ReadChat(link_);
  answered_ = answered_ || read.ok;
  newest_ = NewestNumber(read);
  chat_new_ = chat_.last_seen < newest_;
  return chat_new_;
}

void ClubBulletins::ChatClosed() {
  chat_.last_seen = newest_;
  chat_new_ = false;
}

void ClubBulletins::MessageSent(long long number) {
  newest_ = number;
  chat_.last_seen = number;
  SaveChatState();
}

void ClubBulletins::SetBottom(bool on) {
  chat_.bottom = on;
  SaveChatState();
}

void ClubBulletins::SetAutoOpen(bool on) {
  chat_.auto_open = on;
  SaveChatState();
}

void ClubBulletins::SaveChatState() { WriteChatFile(family_, ChatFileState{newest_, chat_.bottom, chat_.auto_open}); }

}  // namespace brisknot::news
