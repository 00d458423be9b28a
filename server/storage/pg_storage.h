#pragma once

#include <string>

#include "server/storage/pg_change_feed.h"
#include "server/storage/pg_db.h"
#include "server/storage/result_places.h"
#include "server/storage/storage.h"
#include "server/storage/topic_cache.h"

namespace brisknot::server {

// The club in a PostgreSQL database, shared by any number of instances:
// each call is one transaction, and writers that decide on what they read
// hold a lock of the database while they do, so requests through different
// instances take turns as the threads of one instance do. What every
// player reads every few seconds, and the places of results, come from
// memory, kept current by the changes every instance announces.
class PgStorage : public Storage {
 public:
  // `conninfo`: a libpq connection string; `callers`: the threads that
  // call at once. Creates or updates the tables; throws when the database
  // cannot be reached.
  PgStorage(const std::string& conninfo, int callers);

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

  bool KeepsCopies() const override { return true; }
  void WhenCurrent(Then then) override;
  std::optional<std::vector<RankedResult>> KeptTopResults(int gid, int limit) override;
  std::optional<std::vector<RankedResult>> KeptNewestMessages(int gid, int limit) override;
  std::optional<Stats> KeptStats(int gid) override;
  std::optional<Account> KeptAccount(std::string_view nick) override;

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
  // Called by the change feed with what a writer announced (see
  // pg_schema.cpp); "": changes may have been missed, every copy is stale.
  void Heard(std::string_view change);
  long long PlaceOf(bool heard_all, int gid, long long score, long long id);

  // Copies of what every player reads every few seconds (lists, counters,
  // his account), kept until a write through any instance changes them.
  using ListKey = std::pair<int, int>;  // game id, length
  TopicCache<ListKey, std::vector<RankedResult>> top_lists_{64}, newest_lists_{64};
  TopicCache<int, Stats> stats_{64};
  TopicCache<int, std::optional<Account>> accounts_{20000};  // one per topic, key 0
  TopicCache<int, TakenSeats> seats_{1};                      // key 0
  ResultPlaces places_;
  pg::ConnectionPool pool_;
  pg::ChangeFeed feed_;
};

}  // namespace brisknot::server
