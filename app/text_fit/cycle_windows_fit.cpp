#include "app/text_fit/cycle_windows_fit.h"

namespace brisknot::text_fit {
namespace {

dialogs::TopTenRows LongestRows() {
  dialogs::TopTenRows rows;
  for (std::size_t i = 0; i < rows.size(); ++i) rows[i] = {QString(20, QChar(u'Ш')), QString::number(-99999 + int(i))};
  return rows;
}

}  // namespace

TopTenForFit::TopTenForFit(const ui::DesignHost& host) : TFormTopTen(LongestRows(), false, host.store, host.sources) {}

}  // namespace brisknot::text_fit
