#pragma once

// The small containers the tests load from: a few pictures of our own, each
// a flat colour that tells which name it was stored under.

#include <QColor>
#include <QImage>
#include <QString>

namespace brisknot::resources::testing {

// A colour of its own for every name, far enough from its neighbours that a
// JPEG's small colour error cannot mistake one name for another.
inline QColor FixtureColour(const QString& name) {
  quint32 hash = 2166136261u;
  for (QChar character : name) hash = (hash ^ character.unicode()) * 16777619u;
  return QColor(32 + (hash & 0x7) * 28, 32 + ((hash >> 3) & 0x7) * 28, 32 + ((hash >> 6) & 0x7) * 28);
}

// Whether the picture is the one stored under the name: its middle pixel has
// the name's colour (within a JPEG's error).
inline bool ShowsFixture(const QImage& picture, const QString& name) {
  if (picture.isNull()) return false;
  const QColor seen = picture.pixelColor(picture.width() / 2, picture.height() / 2);
  const QColor wanted = FixtureColour(name);
  return qAbs(seen.red() - wanted.red()) <= 6 && qAbs(seen.green() - wanted.green()) <= 6 &&
         qAbs(seen.blue() - wanted.blue()) <= 6;
}

}  // namespace brisknot::resources::testing
