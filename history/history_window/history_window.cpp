#include "history/history_window/history_window.h"

#include <QDateTime>
#include <QHeaderView>
#include <QListWidget>
#include <QTableWidget>

#include <chrono>

#include "history/history_window/history_grid.h"
#include "ui/text/word_text.h"
#include "ui/window_design/look.h"

namespace brisknot::history {
namespace {

using words::MessageId;

constexpr int kWidth = 770;
constexpr int kHeight = 530;
constexpr int kMargin = 4;
constexpr int kListWidth = 180;
constexpr int kWideListWidth = 193;  // room for the scroll bar beyond 16 entries
constexpr int kEntriesWithoutScrolling = 16;
constexpr std::array<int, kGridColumns> kColumnWidths = {45, 65, 210, 45, 55, 55, 80};
constexpr std::array<MessageId, kGridColumns> kHeaders = {MessageId::Time,         MessageId::Date,
                                                          MessageId::HistoryPlayer, MessageId::Games,
                                                          MessageId::ResultColumn, MessageId::Rating,
                                                          MessageId::Type};
const ui::DesignPictures kPictures{"History", "GFormHistory", "GFormHistory", "GIcon48Opt"};

QString ChangeDate(std::filesystem::file_time_type changed) {
  const auto seconds =
      std::chrono::duration_cast<std::chrono::seconds>(std::chrono::file_clock::to_sys(changed).time_since_epoch());
  return QDateTime::fromSecsSinceEpoch(seconds.count()).toString("dd.MM.yyyy");
}

QTableWidget* MakeGrid(QWidget* parent) {
  auto* grid = new QTableWidget(0, kGridColumns, parent);
  grid->setObjectName("HistoryGrid");
  grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
  grid->setSelectionBehavior(QAbstractItemView::SelectRows);
  grid->verticalHeader()->hide();
  // The seven columns fill the grid; the type column gives way beside a long file list.
  grid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  grid->horizontalHeader()->setStretchLastSection(true);
  grid->verticalHeader()->setDefaultSectionSize(20);
  // The columns are narrow: a date of ten characters must fit 65 pixels.
  QFont font(QStringLiteral("Liberation Sans"));
  font.setPixelSize(11);
  grid->setFont(font);
  grid->horizontalHeader()->setFont(font);
  QStringList headers;
  for (MessageId header : kHeaders) headers << ui::WordText(header);
  grid->setHorizontalHeaderLabels(headers);
  for (int column = 0; column < kGridColumns; ++column) grid->setColumnWidth(column, kColumnWidths[column]);
  return grid;
}

}  // namespace

TFHistory::TFHistory(const ui::DesignHost& host, std::filesystem::path folder, int previousNumber, QWidget* parent)
    : QDialog(parent), files_(folder.empty() ? std::vector<HistoryFileEntry>{} : ListHistoryFiles(folder)),
      list_(new QListWidget(this)), grid_(MakeGrid(this)) {
  setObjectName("TFHistory");
  resize(kWidth, kHeight);
  list_->setObjectName("HistoryFiles");
  const int extra = kHeight - ui::ClientHeight(ui::LookOf(host.store.Get()));
  const ui::WindowLook look = ui::WearWindowDesign(*this, ui::WordText(MessageId::HistoryOfGames), kPictures, host, extra);
  // A look that fell back for want of its pictures has another height.
  setFixedSize(kWidth, kHeight);
  const int top = ui::HeaderHeight(look) + kMargin;
  const int listWidth = files_.size() > kEntriesWithoutScrolling ? kWideListWidth : kListWidth;
  const int inner = height() - top - kMargin;
  list_->setGeometry(kMargin, top, listWidth, inner);
  const int gridLeft = kMargin + listWidth + kMargin;
  grid_->setGeometry(gridLeft, top, width() - gridLeft - kMargin, inner);
  connect(list_, &QListWidget::currentRowChanged, this, &TFHistory::ShowFile);
  FillFileList(previousNumber);
}

void TFHistory::FillFileList(int previousNumber) {
  if (files_.empty()) {
    auto* none = new QListWidgetItem(ui::WordText(MessageId::NoHistoryFiles), list_);
    none->setFlags(Qt::NoItemFlags);
    return;
  }
  int chosen = static_cast<int>(files_.size()) - 1;  // the last file unless the earlier choice is still there
  for (std::size_t i = 0; i < files_.size(); ++i) {
    list_->addItem(ui::WordText(MessageId::HistoryFilePrefix) + QString("%1 ").arg(files_[i].number, 4, 10, QChar('0')) +
                   ChangeDate(files_[i].changed));
    if (files_[i].number == previousNumber) chosen = static_cast<int>(i);
  }
  list_->setCurrentRow(chosen);
}

void TFHistory::ShowFile(int row) {
  if (row < 0 || row >= static_cast<int>(files_.size())) return;
  const HistoryFileEntry& file = files_[row];
  shownNumber_ = file.number;
  grid_->setRowCount(static_cast<int>(file.records.size()));
  for (int r = 0; r < grid_->rowCount(); ++r) {
    const GridRow cells = GridRowOf(file.records[r]);
    for (int column = 0; column < kGridColumns; ++column) {
      auto* item = new QTableWidgetItem(cells.cells[column]);
      // Numbers read best right-aligned, as the file stores them.
      if (column >= 3 && column <= 5) item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
      grid_->setItem(r, column, item);
    }
    if (cells.typeColour.isValid()) grid_->item(r, kGridColumns - 1)->setForeground(cells.typeColour);
  }
}

}  // namespace brisknot::history
