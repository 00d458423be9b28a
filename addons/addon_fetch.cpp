/*
 * Downloads one URL into a QSaveFile beside the target while also keeping the whole body in
 * memory, so the body can be checked before anything is kept. A reachability probe comes first,
 * then curl runs through the club's bounded transfer, and each received piece goes both to disk
 * and to the buffer. The checks run in a fixed order, and any early return drops the QSaveFile
 * uncommitted, which discards its temporary file.
 */
#include "addons/addon_fetch.h"

#include <QSaveFile>
#include <QString>

#include "online/club/bounded_transfer.h"
#include "online/club/connect_probe.h"

namespace brisknot::addons {

FetchResult FetchToFile(const FetchRequest& request, const FetchProgress& progress) {
  const std::string target = request.target.string();
  QSaveFile file(QString::fromStdString(target));
  // The temporary file is only renamed over the target by commit().
  file.setDirectWriteFallback(false);
  if (!file.open(QIODevice::WriteOnly)) {
    return {false, "cannot write " + request.target.parent_path().string() + ": " + file.errorString().toStdString()};
  }
  club::Reach reach = club::ReachBeforeCurl(request.url, request.bounds.connect);
  if (!reach.problem.empty()) return {false, reach.problem};
  const club::CurlHandle curl = club::NewCurl();
  if (!curl) return {false, "cannot start a transfer"};
  curl_easy_setopt(curl.get(), CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(curl.get(), CURLOPT_MAXREDIRS, 5L);

  QByteArray body;
  // Room for the largest body at once: pages are only resident once written,
  // and the body never grows by copying.
  body.reserve(static_cast<qsizetype>(request.bounds.max_bytes));
  bool writeFailed = false;
  const club::TransferEnd end =
      club::RunBounded(curl.get(), request.url, request.bounds,
                       [&](std::string_view piece) {
                         const auto length = static_cast<qint64>(piece.size());
                         // A short write makes the callback return false, which stops the
                         // transfer; the buffer grows only with bytes that reached the file.
                         writeFailed = file.write(piece.data(), length) != length;
                         if (!writeFailed) body.append(piece.data(), length);
                         return !writeFailed;
                       },
                       progress, std::move(reach.connection));
  // Checked first, so a failed write is reported as such whatever the transfer's end says.
  if (writeFailed) return {false, "cannot write " + target};
  if (!end.done) return {false, end.problem};
  if (end.status != 200) return {false, "the server answered " + std::to_string(end.status)};
  if (body.isEmpty()) return {false, "the server sent nothing"};
  if (!request.accept(body)) return {false, "the file received is damaged"};
  // Runs only after every check has passed; commit renames the temporary file over the target.
  if (!file.commit()) return {false, "cannot write " + target};
  return {true, {}};
}

}  // namespace brisknot::addons
