/*
 * Runs an outside program as a player over pipes to its standard input and output, started through
 * /bin/sh. Decide starts the program when none is running, sends one request line and reads one
 * answer line, each within the time limit. Stop closes both pipe ends and kills and reaps the
 * child, leaving child_ at -1, so the next Decide starts afresh. Receive keeps any bytes past a
 * line end in buffer_ for the next call. Gone turns a broken pipe or a closed output into a
 * message about how the program ended.
 */
#include "outside_player.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "player_protocol.h"

extern char** environ;

namespace brisknot::tools {
namespace {

using Clock = std::chrono::steady_clock;

void CloseIfOpen(int& fd) {
  if (fd >= 0) close(fd);
  fd = -1;
}

}  // namespace

OutsidePlayer::OutsidePlayer(std::string command, std::chrono::milliseconds time_limit)
    : command_(std::move(command)), time_limit_(time_limit) {
  // A program that has gone away must fail its match, not end the duel.
  signal(SIGPIPE, SIG_IGN);
}

OutsidePlayer::~OutsidePlayer() {
  // A program that is still connected is asked to quit before it is killed; a failed send is
  // ignored.
  if (to_child_ >= 0) {
    std::string ignored;
    Send(std::string(kQuit), ignored);
  }
  Stop();
}

bool OutsidePlayer::Start(std::string& failure) {
  int input[2], output[2];
  // O_CLOEXEC keeps these ends out of other spawned programs; dup2 onto standard input and output
  // clears the flag, so the child keeps just those two.
  if (pipe2(input, O_CLOEXEC) != 0) return failure = "could not be started: " + std::string(strerror(errno)), false;
  if (pipe2(output, O_CLOEXEC) != 0) {
    close(input[0]);
    close(input[1]);
    return failure = "could not be started: " + std::string(strerror(errno)), false;
  }
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, input[0], STDIN_FILENO);
  posix_spawn_file_actions_adddup2(&actions, output[1], STDOUT_FILENO);
  // exec makes the shell become the program, so child_ is the program's own pid and SIGKILL
  // reaches it.
  const std::string shell_command = "exec " + command_;
  char* argv[] = {const_cast<char*>("sh"), const_cast<char*>("-c"), const_cast<char*>(shell_command.c_str()),
                  nullptr};
  const int spawned = posix_spawn(&child_, "/bin/sh", &actions, nullptr, argv, environ);
  posix_spawn_file_actions_destroy(&actions);
  // The parent drops the child's ends so that a read sees end of file once the program closes its
  // output.
  close(input[0]);
  close(output[1]);
  // Non-blocking writes let Send wait with poll under its deadline instead of blocking on a full
  // pipe.
  fcntl(input[1], F_SETFL, O_NONBLOCK);
  to_child_ = input[1];
  from_child_ = output[0];
  buffer_.clear();
  if (spawned != 0) {
    // No child exists, so Stop only closes the pipes.
    child_ = -1;
    Stop();
    return failure = "could not be started: " + std::string(strerror(spawned)), false;
  }
  if (!Send(std::string(kGreeting), failure)) return false;
  const auto hello = Receive(failure);
  if (!hello) return false;
  if (*hello != kReady) {
    Stop();
    return failure = "answered \"" + hello->substr(0, kLongestAnswer) + "\" to the greeting; \"ready\" was expected",
           false;
  }
  return true;
}

void OutsidePlayer::Stop() {
  CloseIfOpen(to_child_);
  CloseIfOpen(from_child_);
  // waitpid follows only a successful kill, so the child is reaped once.
  if (child_ > 0 && kill(child_, SIGKILL) == 0) waitpid(child_, nullptr, 0);
  child_ = -1;
}

std::string OutsidePlayer::Gone(const std::string& otherwise) {
  // A program that closed its output is ending or has ended; one that lives
  // on is ended here.
  int status = 0;
  const bool reaped = child_ > 0 && kill(child_, SIGKILL) == 0 && waitpid(child_, &status, 0) == child_;
  child_ = -1;
  Stop();
  if (reaped && WIFEXITED(status)) return "ended with exit status " + std::to_string(WEXITSTATUS(status)) + " without an answer";
  // SIGKILL is left out because it is the kill just sent, which says nothing about how the program
  // ended.
  if (reaped && WIFSIGNALED(status) && WTERMSIG(status) != SIGKILL) {
    return "was ended by signal " + std::to_string(WTERMSIG(status)) + " without an answer";
  }
  return otherwise;
}

bool OutsidePlayer::Send(const std::string& line, std::string& failure) {
  // A program that does not read its input fills the pipe; the writes wait
  // no longer than an answer may take.
  const auto deadline = Clock::now() + time_limit_;
  const std::string text = line + "\n";
  std::size_t written = 0;
  while (written < text.size()) {
    const ssize_t n = write(to_child_, text.data() + written, text.size() - written);
    if (n > 0) {
      written += static_cast<std::size_t>(n);
      continue;
    }
    if (n < 0 && errno == EINTR) continue;
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
    pollfd writable{to_child_, POLLOUT, 0};
    // Only a full pipe (EAGAIN) with time left is waited out. A zero write, EPIPE from a closed
    // reader (SIGPIPE being ignored) or a spent deadline falls through to Gone.
    if (n < 0 && errno == EAGAIN && left.count() > 0 && poll(&writable, 1, static_cast<int>(left.count())) > 0) {
      continue;
    }
    failure = Gone("stopped reading its input");
    return false;
  }
  return true;
}

std::optional<std::string> OutsidePlayer::Receive(std::string& failure) {
  const auto deadline = Clock::now() + time_limit_;
  for (;;) {
    const std::size_t end = buffer_.find('\n');
    // A line of up to kLongestAnswer characters before its newline is taken; the rest of buffer_
    // waits for the next Receive.
    if (end != std::string::npos && end <= kLongestAnswer) {
      std::string line = buffer_.substr(0, end);
      buffer_.erase(0, end + 1);
      if (!line.empty() && line.back() == '\r') line.pop_back();
      return line;
    }
    // Reached with no usable newline. For example, with 300 characters the first 256-byte chunk
    // already passes 200, so the answer is refused without waiting for its end.
    if (buffer_.size() > kLongestAnswer) {
      Stop();
      failure = "answered with a line longer than " + std::to_string(kLongestAnswer) + " characters";
      return std::nullopt;
    }
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
    pollfd ready{from_child_, POLLIN, 0};
    const int polled = left.count() > 0 ? poll(&ready, 1, static_cast<int>(left.count())) : 0;
    if (polled < 0 && errno == EINTR) continue;
    if (polled <= 0) {
      Stop();
      failure = "gave no answer within " + std::to_string(time_limit_.count()) + " ms";
      return std::nullopt;
    }
    char chunk[256];
    const ssize_t n = read(from_child_, chunk, sizeof chunk);
    if (n < 0 && errno == EINTR) continue;
    // Zero bytes is end of file: the program closed its output.
    if (n <= 0) {
      failure = Gone("closed its output without an answer");
      return std::nullopt;
    }
    buffer_.append(chunk, static_cast<std::size_t>(n));
  }
}

std::optional<engine::Decision> OutsidePlayer::Decide(const engine::SeatSight& sight, std::string& failure) {
  // A program stopped after a failure starts anew in the next match.
  if (child_ < 0 && !Start(failure)) return std::nullopt;
  if (!Send(RequestLine(sight), failure)) return std::nullopt;
  const auto answer = Receive(failure);
  if (!answer) return std::nullopt;
  auto decision = ReadAnswer(sight, *answer, failure);
  // An unreadable answer stops the program too, so the next match starts it afresh.
  if (!decision) Stop();
  return decision;
}

}  // namespace brisknot::tools
