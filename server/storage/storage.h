#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string_view>
#include <vector>

#include "server/storage/rated_pace.h"
#include "server/storage/records.h"

namespace brisknot::server {

// Everything the services keep, behind one narrow interface so that a club
// that outgrows one machine can put another database behind it. Every call
// is one transaction, safe to call from any thread; a call that fails
// leaves nothing half written.
class Storage {
 public:
  virtual ~Storage() = default;

  // Accounts. Nicks compare without regard to Latin case.
  enum class Created { Ok, NickTaken, Failed };
  virtual Created CreateAccount(const Account& account) = 0;
  virtual std::optional<Account> FindAccount(std::string_view nick) = 0;
  virtual long long CountAccounts() = 0;
  virtual bool SaveProfile(std::string_view nick, const Profile& profile) = 0;
  virtual std::optional<Profile> ReadProfile(std::string_view nick) = 0;
  virtual std::optional<GameRecord> ReadGameRecord(std::string_view nick) = 0;
  // `update` gets the stored record and returns the new one, or nothing to
  // refuse; both happen in one transaction.
  using GameRecordUpdate = std::function<std::optional<GameRecord>(const GameRecord&)>;
  virtual bool UpdateGameRecord(std::string_view nick, const GameRecordUpdate& update) = 0;
  // The same with the account's rated pace, which `update` may change.
  using RatedUpdate = std::function<std::optional<GameRecord>(const GameRecord&, RatedPace&)>;
  virtual bool UpdateRatedRecord(std::string_view nick, const RatedUpdate& update) = 0;
  virtual RatedPace ReadRatedPace(std::string_view nick) = 0;
  // Players with at least one rated match, best first.
  virtual std::vector<RatingEntry> TopRated(int limit) = 0;
  virtual long long CountRatedAbove(double rating) = 0;

  // Qels. A change never takes a balance below zero.
  enum class Moved { Ok, UnknownAccount, NotEnough };
  virtual Moved ChangeBalance(std::string_view nick, long long delta) = 0;
  virtual Moved Transfer(std::string_view from, std::string_view to, long long amount) = 0;
  // The result of an account's completed cycle, at most one per cycle: it
  // is added like AddResult and the reward for its place is credited at
  // once. Nothing when no cycle result is due.
  using RewardForPlace = std::function<long long(long long place)>;
  virtual std::optional<long long> AddCycleResult(const Result& result, int kept_per_player,
                                                  const RewardForPlace& reward) = 0;
  // The client's own credit of that reward: true once per reward, for its
  // exact amount; the balance does not change (it already holds the reward).
  virtual bool ConfirmReward(std::string_view nick, long long amount) = 0;

  // Addresses an account logged in from with its password, which the
  // password throttle lets in whatever others guess. Remembering one stamps
  // it with `now_ms`; the account keeps its newest `kept`.
  virtual bool IsKnownAddress(std::string_view nick, std::string_view address) = 0;
  virtual void RememberAddress(std::string_view nick, std::string_view address, long long now_ms, int kept) = 0;

  // Results per game id; each player keeps his best `kept_per_player`.
  // Returns the new result's place.
  virtual long long AddResult(const Result& result, int kept_per_player) = 0;
  // Chat: the message gets the next number; the newest `kept` stay.
  virtual long long AddChatMessage(const Result& message, int kept) = 0;
  virtual std::vector<RankedResult> TopResults(int gid, int limit) = 0;
  virtual std::vector<RankedResult> PlayerResults(int gid, std::string_view nick, std::string_view city,
                                                  int limit) = 0;
  virtual std::vector<RankedResult> NewestMessages(int gid, int limit) = 0;
  virtual long long CountResults(int gid) = 0;

  // Statistics counters per game id.
  virtual void AddStats(int gid, const StatsDelta& delta) = 0;
  virtual Stats ReadStats(int gid) = 0;

  // Reads a store may answer from copies in memory, without waiting:
  // `then(true)` once every change committed before the call, through any
  // instance, is known here, when the Kept reads answer as of then (or
  // nothing, for a copy not kept); `then(false)` when none may be served.
  // `then` runs on any thread and must not wait.
  using Then = std::function<void(bool current)>;
  virtual bool KeepsCopies() const { return false; }
  virtual void WhenCurrent(Then then) { then(false); }
  virtual std::optional<std::vector<RankedResult>> KeptTopResults(int /*gid*/, int /*limit*/) { return std::nullopt; }
  virtual std::optional<std::vector<RankedResult>> KeptNewestMessages(int /*gid*/, int /*limit*/) {
    return std::nullopt;
  }
  virtual std::optional<Stats> KeptStats(int /*gid*/) { return std::nullopt; }
  // An account's kept copy; nothing also for one kept as missing.
  virtual std::optional<Account> KeptAccount(std::string_view /*nick*/) { return std::nullopt; }

  // Tournament seats (tables 1..10, seats 1 and 2).
  enum class SeatTaken { Ok, Occupied, Refused };
  // Refused when the nick already holds a seat or seat 1 is still empty
  // for seat 2.
  virtual SeatTaken TakeSeat(int table, int seat, const SeatHolder& holder, long long now_ms) = 0;
  virtual void FreeSeat(int table, int seat) = 0;
  virtual void FreeAllSeats() = 0;
  virtual std::optional<SeatHolder> ReadSeat(int table, int seat) = 0;
  // Every taken seat by table and seat: the lobby's list in one read.
  using TakenSeats = std::map<std::pair<int, int>, SeatHolder>;
  virtual TakenSeats ReadSeats() = 0;
  virtual void MarkSeatConnected(int table, int seat) = 0;
  // Seats taken before `taken_before_ms` and never connected; they are freed.
  virtual std::vector<std::pair<int, int>> FreeUnconnectedSeats(long long taken_before_ms) = 0;

  // Tournament players and games.
  virtual std::optional<TourPlayer> ReadTourPlayer(std::string_view nick) = 0;
  // `settle` turns both players' standings into the new ones.
  using TourSettle = std::function<void(TourPlayer& first, TourPlayer& second, const TourGame& game)>;
  virtual void RecordTourGame(const TourGame& game, const TourSettle& settle) = 0;
  virtual std::vector<TourPlayer> TourTop(TourKind kind, int limit) = 0;
  virtual long long CountTourAbove(TourKind kind, long long value) = 0;
};

}  // namespace brisknot::server
