#pragma once

#include <QByteArray>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>

#include <string>
#include <vector>

#include "engine/game.h"

namespace brisknot::lanbot::testing {

// A peer that does exactly what the protocol says and nothing more: each
// message in a write of its own with nothing added, and each read taken apart
// by the reading rules as they stand (a read that starts with "s" is one chat
// line, one that starts with "b" is one deal, and so on). It plays one match
// with the computer's decisions and says something now and then.
class LiteralPeer : public QObject, public engine::MoveReports {
 public:
  explicit LiteralPeer(std::string name) : name_(std::move(name)) {}

  bool Host();
  quint16 port() const { return server_.serverPort(); }
  void Join(quint16 port);

  bool done() const { return done_; }
  const engine::DealState& state() const { return game_.state(); }
  const std::string& opponent_name() const { return opponent_name_; }
  const std::vector<std::string>& chat_heard() const { return chat_heard_; }
  const std::vector<std::string>& chat_said() const { return chat_said_; }

  void ReportDeal(std::string_view deal_string) override { Write(std::string(deal_string)); }
  void ReportMove(const engine::Move& move, engine::CardCode card) override;

 private:
  void Adopt(QTcpSocket* socket);
  void Read();
  void ReadMoves(std::string d);
  void Play(const engine::Move& move);
  void Tick();
  void Write(const std::string& text);
  std::string Role() const { return host_ ? "1" : "2"; }

  std::string name_;
  bool host_ = false;
  int state_ = 0;  // 1 connecting, 2 names exchanged
  bool started_ = false;
  bool done_ = false;
  int discards_ = 0;
  engine::TableView view_;  // nothing is shown
  engine::Game game_{*this, view_};
  QTcpServer server_;
  QTcpSocket* socket_ = nullptr;
  QTimer ticker_;
  std::string opponent_name_;
  std::vector<std::string> chat_heard_;
  std::vector<std::string> chat_said_;
};

}  // namespace brisknot::lanbot::testing
