#pragma once

// The table as a screen reader reads it: the cards of the own hand, the
// stock, the pile's top card, the knock place, the scores and the action
// buttons, and the spoken news of a new turn and of a deal's result.

namespace brisknot::table {

class TableScreen;

// Tells a listening screen reader of a change of turn or a finished deal,
// once each; the table calls it with every happening of the game.
void NoticeTableChange(TableScreen& screen);

}  // namespace brisknot::table
