#pragma once

// A contact sheet of everything one run wrote: each picture on a felt tile
// (so transparency shows as it will on the table) with its name under it.

#include <QImage>

#include <vector>

#include "artwork/pictures/art_output.h"

namespace brisknot::art {

QImage ContactSheet(const std::vector<WrittenPicture>& pictures, int sheetWidth = 1400);

}  // namespace brisknot::art
