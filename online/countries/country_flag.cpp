#include "online/countries/country_flag.h"

#include <QPainter>

#include <array>
#include <string_view>

namespace brisknot::online {
namespace {

// A flag in a few characters: the form, ":" and colour letters.
//   H  horizontal bands, top first        V  vertical bands, hoist first
//   N  Nordic cross: field, cross          C  centred cross: field, cross
//   D  disc in the middle: field, disc     T  bands as H with a hoist triangle in the last colour
struct Pattern {
  std::string_view shortName;
  std::string_view pattern;
};

constexpr Pattern kPatterns[] = {
    {"Russia", "H:WBR"},         {"Albania", "D:RK"},         {"Andorra", "V:BYR"},       {"Austria", "H:RWR"},
    {"Belarus", "H:RRG"},        {"Belgium", "V:KYR"},        {"Bulgaria", "H:WGR"},      {"Croatia", "H:RWB"},
    {"Czech_Republic", "T:WRB"}, {"Denmark", "N:RW"},         {"Estonia", "H:LKW"},       {"Faroe_Islands", "N:WR"},
    {"Finland", "N:WB"},         {"France", "V:BWR"},         {"Germany", "H:KRY"},       {"Gibraltar", "H:WWR"},
    {"Greece", "H:BWBWBWBWB"},   {"Guernsey", "C:WR"},        {"Hungary", "H:RWG"},       {"Iceland", "N:BR"},
    {"Ireland", "V:GWO"},        {"Italy", "V:GWR"},          {"Jersey", "C:WR"},         {"Latvia", "H:MMWMM"},
    {"Liechtenstein", "H:BR"},   {"Lithuania", "H:YGR"},      {"Luxembourg", "H:RWL"},    {"Macedonia", "D:RY"},
    {"Malta", "V:WR"},           {"Moldova", "V:BYR"},        {"Monaco", "H:RW"},         {"Netherlands", "H:RWB"},
    {"Norway", "N:RB"},          {"Poland", "H:WR"},          {"Portugal", "V:GRR"},      {"Romania", "V:BYR"},
    {"San_Marino", "H:WL"},      {"Serbia-Mont.", "H:BWR"},   {"Slovakia", "H:WBR"},      {"Slovenia", "H:WBR"},
    {"Spain", "H:RYYR"},         {"Sweden", "N:BY"},          {"Switzerland", "C:RW"},    {"Ukraine", "H:BY"},
    {"Vatican_City", "V:YW"},    {"United_Kingdom", "C:BR"},  {"Armenia", "H:RBO"},       {"Azerbaijan", "H:LRG"},
    {"Bangladesh", "D:GR"},      {"China", "D:RY"},           {"Georgia", "C:WR"},        {"India", "H:OWG"},
    {"Indonesia", "H:RW"},       {"Iran", "H:GWR"},           {"Iraq", "H:RWK"},          {"Japan", "D:WR"},
    {"Jordan", "T:KWGR"},        {"Kuwait", "T:GWRK"},        {"Laos", "H:RBBR"},         {"Mongolia", "V:RBR"},
    {"Oman", "V:RWG"},           {"Qatar", "V:WMMM"},         {"Syria", "H:RWK"},         {"Thailand", "H:RWBBWR"},
    {"Turkey", "D:RW"},          {"UAE", "T:GWKR"},           {"Yemen", "H:RWK"},         {"Kazakhstan", "D:LY"},
    {"Bahamas", "T:LYLK"},       {"Canada", "V:RWR"},         {"Costa_Rica", "H:BWRWB"},  {"Dominican_Rep.", "C:BW"},
    {"Guatemala", "V:LWL"},      {"Honduras", "H:BWB"},       {"Mexico", "V:GWR"},        {"Nicaragua", "H:BWB"},
    {"El_Salvador", "H:BWB"},    {"Cuba", "T:BWBWBR"},        {"Haiti", "H:BR"},          {"USA", "H:RWRWRWR"},
    {"Argentina", "H:LWL"},      {"Bolivia", "H:RYG"},        {"Colombia", "H:YYBR"},     {"Equador", "H:YYBR"},
    {"Peru", "V:RWR"},           {"Venezuela", "H:YBR"},      {"Chile", "H:WR"},          {"Brazil", "D:GY"},
    {"Paraquay", "H:RWB"},       {"Uruquay", "H:WBWBWBWBW"},  {"Palau", "D:LY"},          {"Nauru", "H:BYB"},
    {"Tonga", "H:RR"},           {"Micronesia", "D:LW"},      {"Algeria", "V:GW"},        {"Benin", "T:YRG"},
    {"Botswana", "H:LKL"},       {"Burkina_Faso", "H:RG"},    {"Cameroon", "V:GRY"},      {"Chad", "V:BYR"},
    {"Congo_DR", "D:LY"},        {"Egypt", "H:RWK"},          {"Ethiopia", "H:GYR"},      {"Gabon", "H:GYB"},
    {"Gambia", "H:RWBWG"},       {"Ghana", "H:RYG"},          {"Guinea", "V:RYG"},        {"Cote_Divoire", "V:OWG"},
    {"Libya", "H:RKG"},          {"Madagascar", "H:RG"},      {"Mali", "V:GYR"},          {"Mauritius", "H:RBYG"},
    {"Morocco", "D:RG"},         {"Niger", "H:OWG"},          {"Nigeria", "V:GWG"},       {"Sierra_Leone", "H:GWB"},
    {"Sudan", "T:RWKG"},         {"Tunisia", "D:RW"},         {"Uganda", "H:KYRKYR"},     {"Senegal", "V:GYR"},
};

QColor Colour(char letter) {
  switch (letter) {
    case 'R': return QColor(0xD5, 0x20, 0x2A);
    case 'W': return QColor(0xF8, 0xF8, 0xF8);
    case 'B': return QColor(0x1F, 0x3C, 0x9A);
    case 'L': return QColor(0x4A, 0x9A, 0xDC);
    case 'G': return QColor(0x14, 0x8A, 0x3E);
    case 'Y': return QColor(0xF6, 0xCB, 0x1B);
    case 'K': return QColor(0x18, 0x18, 0x18);
    case 'O': return QColor(0xF2, 0x8B, 0x1E);
    case 'M': return QColor(0x8E, 0x24, 0x33);
  }
  return Qt::gray;
}

void PaintBands(QPainter& p, QRectF rect, std::string_view colours, bool across) {
  const qreal step = (across ? rect.height() : rect.width()) / qreal(colours.size());
  for (size_t i = 0; i < colours.size(); ++i) {
    const QRectF band = across ? QRectF(rect.left(), rect.top() + step * i, rect.width(), step)
                               : QRectF(rect.left() + step * i, rect.top(), step, rect.height());
    p.fillRect(band, Colour(colours[i]));
  }
}

void PaintPattern(QPainter& p, const QRectF& rect, char form, std::string_view colours) {
  const qreal w = rect.width(), h = rect.height();
  switch (form) {
    case 'H': PaintBands(p, rect, colours, true); return;
    case 'V': PaintBands(p, rect, colours, false); return;
    case 'T': {
      PaintBands(p, rect, colours.substr(0, colours.size() - 1), true);
      p.setBrush(Colour(colours.back()));
      p.drawPolygon(QPolygonF({rect.topLeft(), QPointF(rect.left() + w * 0.45, rect.center().y()), rect.bottomLeft()}));
      return;
    }
    case 'N':
    case 'C': {
      p.fillRect(rect, Colour(colours[0]));
      const qreal bar = h / 5;
      const qreal crossX = form == 'N' ? rect.left() + w * 0.36 : rect.center().x();
      p.fillRect(QRectF(crossX - bar / 2, rect.top(), bar, h), Colour(colours[1]));
      p.fillRect(QRectF(rect.left(), rect.center().y() - bar / 2, w, bar), Colour(colours[1]));
      return;
    }
    case 'D':
      p.fillRect(rect, Colour(colours[0]));
      p.setBrush(Colour(colours[1]));
      p.drawEllipse(rect.center(), h * 0.28, h * 0.28);
      return;
  }
}

constexpr std::array<QRgb, kContinentCount> kContinentColours = {0xFF3A5A98, 0xFFC0392B, 0xFF2E8B57,
                                                                  0xFFD4A017, 0xFF1E90B0, 0xFF8B5A2B};

void PaintPennant(QPainter& p, const QRectF& rect, CountryCode code) {
  p.fillRect(rect, QColor::fromRgb(kContinentColours[code.continent - 1]));
  if (code.index == 0) return;  // "Unknown" stays a plain field
  QFont font("DejaVu Sans");
  font.setPixelSize(std::max(6, int(rect.height() * 0.6)));
  font.setBold(true);
  p.setFont(font);
  p.setPen(Qt::white);
  p.drawText(rect, Qt::AlignCenter, CountryDisplayName(code).left(2).toUpper());
}

}  // namespace

QImage CountryFlag(CountryCode code, QSize size) {
  QImage flag(size, QImage::Format_ARGB32_Premultiplied);
  flag.fill(Qt::transparent);
  if (code.continent < 1 || code.continent > kContinentCount) return flag;
  QPainter p(&flag);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(Qt::NoPen);
  const QRectF field(0.5, 0.5, size.width() - 1, size.height() - 1);
  const QString shortName = CountryShortName(code);
  bool painted = false;
  for (const Pattern& known : kPatterns) {
    if (shortName != QLatin1String(known.shortName.data(), qsizetype(known.shortName.size()))) continue;
    PaintPattern(p, field, known.pattern[0], known.pattern.substr(2));
    painted = true;
  }
  if (!painted) PaintPennant(p, field, code);
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(QColor(0, 0, 0, 110), 1));
  p.drawRect(field);
  return flag;
}

}  // namespace brisknot::online
