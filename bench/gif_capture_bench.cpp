// The cost of recording a deal as a GIF at the small window's 760 x 500: the
// encoding time per frame (a card moving over the table, and the worst case
// of a frame changed everywhere), and first the memory a 250-frame recording
// adds at its peak.

#include <benchmark/benchmark.h>
#include <malloc.h>
#include <sys/resource.h>

#include <QGuiApplication>
#include <QPainter>
#include <QTemporaryDir>

#include <cstdio>

#include "history/capture/deal_recorder.h"
#include "gif/gif_stream.h"

namespace {

using brisknot::capture::DealRecorder;
using brisknot::gif::GifStreamWriter;

const QSize kSmallWindow(760, 500);

QImage TableFrame(int step) {
  QImage image(kSmallWindow, QImage::Format_RGB32);
  image.fill(QColor(0, 128, 0));
  QPainter painter(&image);
  for (int card = 0; card < 10; ++card) painter.fillRect(150 + card * 30, 360, 71, 96, Qt::white);
  const int x = 20 + (step * 9) % 600, y = 30 + (step * 4) % 300;
  painter.fillRect(x, y, 71, 96, Qt::white);
  painter.setPen(QColor(180, 0, 0));
  painter.drawText(x + 6, y + 16, QString::number(step));
  return image;
}

// Every pixel differs from the frame before, in thousands of colours.
QImage BusyFrame(int step) {
  QImage image(kSmallWindow, QImage::Format_RGB32);
  for (int y = 0; y < image.height(); ++y) {
    auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
    for (int x = 0; x < image.width(); ++x) row[x] = qRgb((x + step) & 255, (y * 3 + step) & 255, (x ^ y) & 255);
  }
  return image;
}

template <QImage (*Frame)(int)>
void EncodeFrames(benchmark::State& state) {
  std::vector<QImage> frames;
  for (int i = 0; i < 16; ++i) frames.push_back(Frame(i));
  std::size_t bytes = 0;
  GifStreamWriter writer(kSmallWindow, [&bytes](std::string_view data) {
    bytes += data.size();
    return true;
  });
  std::size_t i = 0;
  for (auto _ : state) writer.Add(frames[i++ % frames.size()], 10);
  writer.Finish();
  state.counters["bytes_per_frame"] = benchmark::Counter(static_cast<double>(bytes) / state.iterations());
}
BENCHMARK(EncodeFrames<TableFrame>)->Name("EncodeFrame/card_moving")->Unit(benchmark::kMillisecond);
BENCHMARK(EncodeFrames<BusyFrame>)->Name("EncodeFrame/all_changed")->Unit(benchmark::kMillisecond);

long PeakResidentKb() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_maxrss;
}

std::size_t HeapInUse() {
  const struct mallinfo2 info = mallinfo2();
  return info.uordblks + info.hblkhd;
}

// The peak of the heap while 250 frames are recorded, and of the whole process.
void MeasureRecordingMemory(const char* name, QImage (*frame)(int)) {
  QTemporaryDir folder;
  const long residentBefore = PeakResidentKb();
  const std::size_t heapBefore = HeapInUse();
  std::size_t heapPeak = heapBefore;
  DealRecorder recorder(folder.path().toStdString(), 100);
  for (int step = 0; step < brisknot::capture::kMostFrames; ++step) {
    recorder.Capture(frame(step));
    heapPeak = std::max(heapPeak, HeapInUse());
  }
  recorder.Finish(QDateTime::currentDateTime());
  std::printf("250-frame recording, %s: heap peak +%.1f MB, resident peak +%.1f MB (250 raw frames: %.0f MB)\n", name,
              (heapPeak - heapBefore) / 1048576.0, (PeakResidentKb() - residentBefore) / 1024.0,
              250.0 * kSmallWindow.width() * kSmallWindow.height() * 4 / 1048576.0);
}

}  // namespace

int main(int argc, char** argv) {
  QGuiApplication application(argc, argv);
  MeasureRecordingMemory("card moving", TableFrame);
  MeasureRecordingMemory("all changed", BusyFrame);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  return 0;
}
