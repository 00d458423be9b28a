#pragma once

#include <QDir>
#include <QFile>
#include <QString>

namespace brisknot::dialogs::testing {

// Writes a desktop entry of `body` lines under `folder`.
inline void WriteEntry(const QString& folder, const QString& file, const QString& body) {
  QDir().mkpath(folder);
  QFile entry(folder + '/' + file);
  entry.open(QIODevice::WriteOnly);
  entry.write(("[Desktop Entry]\nType=Application\n" + body).toUtf8());
}

}  // namespace brisknot::dialogs::testing
