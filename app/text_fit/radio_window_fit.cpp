#include "app/text_fit/radio_window_fit.h"

#include <fstream>

namespace brisknot::text_fit {
FitRadio::FitRadio() {
  const std::filesystem::path list = folder.filePath(radio::kDiskListFile).toStdString();
  std::ofstream(list) << "RUS#BRK0001#Brisknot Lounge#Russian Federation#http://127.0.0.1:9/lounge#RRADIO_LOGO_BRK0001\r\n"
                      << "RUS#BRK0002#Brisknot Night Shuffle#Russian Federation#http://127.0.0.1:9/night#RRADIO_LOGO_BRK0002\r\n";
  radio = std::make_unique<radio::Radio>([](const QUrl&) { return media::SilentStream(); },
                                         folder.path().toStdString(), radio::DefaultRadioState("http://127.0.0.1:8090"));
  radio->Prepare(true, radio::ListSource::kDisk, false);
}

}  // namespace brisknot::text_fit
