#pragma once

// The pictures a look draws, gathered once when a window is dressed.

#include <QImage>
#include <QString>

#include <optional>

#include "resources/runtime/resource_sources.h"
#include "ui/window_design/look.h"
#include "ui/window_design/design_pictures.h"

namespace brisknot::ui {

struct DesignArt {
  QImage ribbon;      // the plain looks' ribbon from the program's own pictures
  QImage header;      // title picture (style 1) or language header (style 3, decorated)
  QImage background;  // decorated look only
  QImage icon;        // decorated look only: a strip of square frames
  QPoint iconAt;
};

// Why a look could not be drawn.
enum class DesignFault {
  kNone,
  kLibraryMissing,     // the graphics library cannot be opened at all
  kPictureMissing,     // it lacks a header picture or the icon
  kBackgroundMissing,  // it lacks the window's background: fall back silently
};

struct LoadedArt {
  DesignArt art;
  DesignFault fault = DesignFault::kNone;
};

LoadedArt LoadDesignArt(WindowLook look, const DesignPictures& pictures, const resources::ResourceSources& sources);

}  // namespace brisknot::ui
