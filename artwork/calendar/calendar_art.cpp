#include "artwork/calendar/calendar_art.h"

#include "calendar/calendar_pages.h"
#include "artwork/calendar/holiday_pictures.h"
#include "artwork/calendar/sky_pictures.h"

namespace brisknot::art {
namespace {

constexpr int kSigns = 12;
constexpr int kAnimals = 12;

QString Name(std::string_view name) { return QString::fromUtf8(name.data(), qsizetype(name.size())); }

}  // namespace

bool MakeCalendarPictures(ArtOutput& out) {
  bool made = out.SavePng(kCalendarLibrary, Name(calendar::kBlankPage), BlankCalendarPage());
  for (int sign = 1; sign <= kSigns; ++sign) {
    made = out.SavePng(kCalendarLibrary, Name(calendar::SignPicture(sign)), ZodiacSignPicture(sign)) && made;
  }
  for (int animal = 0; animal < kAnimals; ++animal) {
    made = out.SavePng(kCalendarLibrary, Name(calendar::AnimalPicture(animal)), EasternAnimalPicture(animal)) && made;
  }
  for (const std::string& holiday : calendar::HolidayPictures()) {
    const QImage picture = HolidayPicture(Name(holiday));
    made = !picture.isNull() && out.SavePng(kCalendarLibrary, Name(holiday), picture) && made;
  }
  return made;
}

}  // namespace brisknot::art
