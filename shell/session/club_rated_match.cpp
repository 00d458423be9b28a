/*
 * Assembles a rated match's voice: a failure sound, timed waits, and Yes/No repeat questions asked
 * through the window's dialogs over `over`.
 */
#include "shell/session/club_rated_match.h"

#include <QEventLoop>
#include <QTimer>

#include "ui/text/word_text.h"

namespace brisknot::shell {

using words::MessageId;

rated::RatedVoice RatedVoiceOver(QWidget* over, WindowDialogs& dialogs, media::SoundOutput& sounds) {
  return {
      [&sounds] { sounds.PlayEffect("WWrongs"); },
      [](int seconds) {
        // A local loop ended by a single-shot timer: 3 seconds waits 3000 ms, and paint events
        // still run while user input is excluded.
        QEventLoop wait;
        QTimer::singleShot(seconds * 1000, &wait, &QEventLoop::quit);
        wait.exec(QEventLoop::ExcludeUserInputEvents);
      },
      [over, &dialogs](rated::Question question) {
        const MessageId first = question == rated::Question::kConnectRepeat ? MessageId::CouldNotConnectToServer
                                                                            : MessageId::CannotWriteGameResult;
        return dialogs.AskYesNo(over, ui::WordText(first) + "\n" + ui::WordText(MessageId::RepeatQuestion));
      },
  };
}

}  // namespace brisknot::shell
