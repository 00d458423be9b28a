#pragma once

#include <filesystem>

#include "server/storage/sqlite_db.h"
#include "server/storage/storage.h"

namespace brisknot::server {

// The embedded default: one SQLite file in WAL mode in the data folder.
class SqliteStorage : public Storage {
 public:
  // Creates the file and its tables when they are missing; throws when the
  // file cannot be opened.
  SqliteStorage(const std::filesystem::path& file, bool full_sync);

  Created CreateAccount(const Account& account) override;
  std::optional<Account> FindAccount(std::string_view nick) override;
  long long CountAccounts() override;
  bool SaveProfile(std::string_view nick, const Profile& profile) override;
  std::optional<Profile> ReadProfile(std::string_view nick) override;
  std::optional<GameRecord> ReadGameRecord(std::string_view nick) override;
  bool UpdateGameRecord(std::string_view nick, const GameRecordUpdate& update) override;
  bool UpdateRatedRecord(std::string_view nick, const RatedUpdate& update) override;
  RatedPace ReadRatedPace(std::string_view nick) override;
  std::vector<RatingEntry> TopRated(int limit) override;
  long long CountRatedAbove(double rating) override;

  Moved ChangeBalance(std::string_view nick, long long delta) override;
  Moved Transfer(std::string_view from, std::string_view to, long long amount) override;
  std::optional<long long> AddCycleResult(const Result& result, int kept_per_player,
                                          const RewardForPlace& reward) override;
  bool ConfirmReward(std::string_view nick, long long amount) override;

  bool IsKnownAddress(std::string_view nick, std::string_view address) override;
  void RememberAddress(std::string_view nick, std::string_view address, long long now_ms, int kept) override;

  long long AddResult(const Result& result, int kept_per_player) override;
  long long AddChatMessage(const Result& message, int kept) override;
  std::vector<RankedResult> TopResults(int gid, int limit) override;
  std::vector<RankedResult> PlayerResults(int gid, std::string_view nick, std::string_view city, int limit) override;
  std::vector<RankedResult> NewestMessages(int gid, int limit) override;
  long long CountResults(int gid) override;

  void AddStats(int gid, const StatsDelta& delta) override;
  Stats ReadStats(int gid) override;

  SeatTaken TakeSeat(int table, int seat, const SeatHolder& holder, long long now_ms) override;
  void FreeSeat(int table, int seat) override;
  void FreeAllSeats() override;
  std::optional<SeatHolder> ReadSeat(int table, int seat) override;
  TakenSeats ReadSeats() override;
  void MarkSeatConnected(int table, int seat) override;
  std::vector<std::pair<int, int>> FreeUnconnectedSeats(long long taken_before_ms) override;

  std::optional<TourPlayer> ReadTourPlayer(std::string_view nick) override;
  void RecordTourGame(const TourGame& game, const TourSettle& settle) override;
  std::vector<TourPlayer> TourTop(TourKind kind, int limit) override;
  long long CountTourAbove(TourKind kind, long long value) override;

 private:
  sqlite::ConnectionPool pool_;
  sqlite::Checkpointer checkpointer_{pool_};
};

}  // namespace brisknot::server
