#include "history/history_window/history_grid.h"

#include "platform/codepage.h"
#include "settings/words/words.h"
#include "ui/text/word_text.h"

namespace brisknot::history {
namespace {

using words::MessageId;

struct Field {
  std::size_t start, width;
};
// Time, date, player, games, result and rating as the record stores them.
constexpr Field kFields[] = {{0, 5}, {5, 10}, {15, 51}, {66, 3}, {69, 10}, {79, 10}};
constexpr std::size_t kTypePosition = 89;

}  // namespace

GridRow GridRowOf(std::string_view line) {
  GridRow row;
  for (std::size_t i = 0; i < std::size(kFields); ++i)
    row.cells[i] = QString::fromStdString(platform::Cp1251ToUtf8(line.substr(kFields[i].start, kFields[i].width))).trimmed();
  switch (line.size() > kTypePosition ? line[kTypePosition] : 'L') {
    case 'N':
      row.cells[6] = ui::WordText(MessageId::TypeNet);
      row.typeColour = Qt::darkGreen;
      break;
    case 'A':
      row.cells[6] = ui::WordText(MessageId::TypeAccount);
      row.typeColour = Qt::red;
      break;
    case 'T':
      row.cells[6] = ui::WordText(MessageId::TypeTourney);
      row.typeColour = Qt::blue;
      break;
    default:
      row.cells[6] = ui::WordText(MessageId::TypeLocal);
      break;
  }
  return row;
}

}  // namespace brisknot::history
