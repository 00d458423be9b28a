#pragma once

#include <filesystem>
#include <functional>
#include <optional>

#include "online/club/club_link.h"
#include "online/news/chat_file.h"
#include "online/news/chat_room.h"

// What the menu's two sirens stand for: a news item and a chat message the
// player has not seen yet. Kept by the main window for the whole run.
namespace brisknot::news {

class ClubBulletins {
 public:
  ClubBulletins(club::ClubLink& link, std::filesystem::path family_folder);

  bool news_new() const { return news_new_; }
  bool chat_new() const { return chat_new_; }
  long long news_number() const { return news_number_; }
  long long newest() const { return newest_; }
  long long last_seen() const { return chat_.last_seen; }
  bool bottom() const { return chat_.bottom; }
  bool auto_open() const { return chat_.auto_open; }
  bool chat_available() const { return link_.remote_config().chat_available; }
  // A check of the news or the chat has had the club's answer in this run.
  bool answered() const { return answered_; }
  club::ClubLink& link() { return link_; }

  // The news page against the news file; a page that cannot be read
  // gives number 0, so nothing is flagged.
  bool CheckNews();
  // Stores the page's number as seen and clears the news siren.
  void MarkNewsSeen();
  // The chat file against the room's newest message.
  bool CheckChat();

  // The chat window's side.
  void ChatOpened() { SaveChatState(); }  // the newest number known now counts as seen
  void TakeNewest(long long number) { newest_ = number; }
  void MessageSent(long long number);
  void SetBottom(bool on);
  void SetAutoOpen(bool on);
  void ChatClosed();  // clears the siren

  // Who writes in the chat: the logged-in account as `account` says, or,
  // when it says nothing, the Passport of a player without an account.
  void WriteAsAccount(std::function<std::optional<ChatAuthor>()> account) { account_ = std::move(account); }
  std::optional<ChatAuthor> AccountAuthor() const { return account_ ? account_() : std::nullopt; }

 private:
  // The file records the newest number known now as seen.
  void SaveChatState();

  club::ClubLink& link_;
  std::filesystem::path family_;
  ChatFileState chat_;
  long long newest_ = 0;
  long long news_number_ = 0;
  std::function<std::optional<ChatAuthor>()> account_;
  bool news_new_ = false;
  bool chat_new_ = false;
  bool answered_ = false;
};

}  // namespace brisknot::news
