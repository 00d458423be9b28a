#pragma once

#include <QImage>
#include <QPainter>

#include <functional>

namespace brisknot::online {

// A picture `side` pixels square, transparent but for what `paint` draws on it
// with antialiasing: the small symbols beside a player's name or field.
QImage SquarePicture(int side, const std::function<void(QPainter&)>& paint);

}  // namespace brisknot::online
