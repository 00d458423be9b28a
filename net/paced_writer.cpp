/*
 * Queues messages for one socket and writes each in its own write call. A message that needs its
 * own read is preceded, when anything was written since the last pause, and followed by a pause:
 * the stage goes Ready, then Leaving until the socket's write buffer is empty, then Pausing while
 * the pause starter runs, then back to Ready, when Pump resumes. CloseWhenSent stops further
 * writes and closes the socket once the queue has drained.
 */
#include "paced_writer.h"

#include <QTimer>

namespace brisknot::net {

PacedWriter::PauseStarter PacedWriter::TimedPause(std::chrono::milliseconds pause) {
  return [pause](QObject& owner, std::function<void()> passed) {
    QTimer::singleShot(pause, Qt::PreciseTimer, &owner, std::move(passed));
  };
}

PacedWriter::PacedWriter(QTcpSocket& socket, PauseStarter pause)
    : QObject(&socket), socket_(socket), pause_(std::move(pause)) {
  connect(&socket_, &QTcpSocket::bytesWritten, this, &PacedWriter::OnBytesWritten);
  // A peer that is gone takes nothing more: what still waits is dropped.
  connect(&socket_, &QTcpSocket::disconnected, this, [this] {
    queue_.clear();
    stage_ = Stage::Ready;
    if (closing_) socket_.deleteLater();
  });
}

void PacedWriter::Write(std::string bytes, bool own_read) {
  if (closing_) return;
  queue_.push_back({std::move(bytes), own_read});
  Pump();
}

void PacedWriter::Pump() {
  while (stage_ == Stage::Ready && !queue_.empty()) {
    // The pause before an own-read message is needed only when something left since the last one.
    if (queue_.front().own_read && written_since_pause_) return StartPause();
    const Queued next = std::move(queue_.front());
    queue_.pop_front();
    // Messages for a socket that is not connected are dropped from the queue unsent.
    if (socket_.state() != QAbstractSocket::ConnectedState) continue;
    // Every message leaves in a write of its own.
    socket_.write(next.bytes.data(), static_cast<qint64>(next.bytes.size()));
    written_since_pause_ = true;
    if (next.own_read) StartPause();
    socket_.flush();
    // Checked at once, in case the flush already emptied the write buffer and the pause can start
    // without a bytesWritten signal.
    OnBytesWritten();
  }
  if (stage_ == Stage::Ready && closing_) CloseSocket();
}

void PacedWriter::StartPause() {
  stage_ = Stage::Leaving;
  OnBytesWritten();
}

// The pause counts from the moment the last byte has gone to the network.
void PacedWriter::OnBytesWritten() {
  if (stage_ != Stage::Leaving || socket_.bytesToWrite() > 0) return;
  stage_ = Stage::Pausing;
  pause_(*this, [this] {
    stage_ = Stage::Ready;
    written_since_pause_ = false;
    Pump();
  });
}

void PacedWriter::CloseWhenSent() {
  if (closing_) return;
  closing_ = true;
  Pump();
}

void PacedWriter::CloseSocket() {
  // An unconnected socket sends no disconnected signal, so it is deleted here directly.
  if (socket_.state() == QAbstractSocket::UnconnectedState) {
    socket_.deleteLater();
    return;
  }
  socket_.disconnectFromHost();
}

}  // namespace brisknot::net
