#include "calendar/calendar_words.h"

#include <array>

namespace brisknot::calendar {
namespace {

using words::kLanguageCount;
using words::Language;
// One text per language, in the order of words::Language: ENG RUS DEU FRA SPA CHI ITA CZE JAP KOR.
using Texts = std::array<std::string_view, kLanguageCount>;

constexpr std::array<Texts, 12> kMonths{{
    {"January", "Января", "Januar", "Janvier", "Enero", "一月", "Gennaio", "Ledna", "1月", "1월"},
    {"February", "Февраля", "Februar", "Février", "Febrero", "二月", "Febbraio", "Února", "2月", "2월"},
    {"March", "Марта", "März", "Mars", "Marzo", "三月", "Marzo", "Března", "3月", "3월"},
    {"April", "Апреля", "April", "Avril", "Abril", "四月", "Aprile", "Dubna", "4月", "4월"},
    {"May", "Мая", "Mai", "Mai", "Mayo", "五月", "Maggio", "Května", "5月", "5월"},
    {"June", "Июня", "Juni", "Juin", "Junio", "六月", "Giugno", "Června", "6月", "6월"},
    {"July", "Июля", "Juli", "Juillet", "Julio", "七月", "Luglio", "Července", "7月", "7월"},
    {"August", "Августа", "August", "Août", "Agosto", "八月", "Agosto", "Srpna", "8月", "8월"},
    {"September", "Сентября", "September", "Septembre", "Septiembre", "九月", "Settembre", "Září", "9月", "9월"},
    {"October", "Октября", "Oktober", "Octobre", "Octubre", "十月", "Ottobre", "Října", "10月", "10월"},
    {"November", "Ноября", "November", "Novembre", "Noviembre", "十一月", "Novembre", "Listopadu", "11月", "11월"},
    {"December", "Декабря", "Dezember", "Décembre", "Diciembre", "十二月", "Dicembre", "Prosince", "12月", "12월"},
}};

constexpr std::array<Texts, 12> kSigns{{
    {"Aries", "Овен", "Widder", "Bélier", "Aries", "白羊座", "Ariete", "Beran", "牡羊座", "양자리"},
    {"Taurus", "Телец", "Stier", "Taureau", "Tauro", "金牛座", "Toro", "Býk", "牡牛座", "황소자리"},
    {"Gemini", "Близнецы", "Zwillinge", "Gémeaux", "Géminis", "雙子座", "Gemelli", "Blíženci", "双子座", "쌍둥이자리"},
    {"Cancer", "Рак", "Krebs", "Cancer", "Cáncer", "巨蟹座", "Cancro", "Rak", "蟹座", "게자리"},
    {"Leo", "Лев", "Löwe", "Lion", "Leo", "獅子座", "Leone", "Lev", "獅子座", "사자자리"},
    {"Virgo", "Дева", "Jungfrau", "Vierge", "Virgo", "處女座", "Vergine", "Panna", "乙女座", "처녀자리"},
    {"Libra", "Весы", "Waage", "Balance", "Libra", "天秤座", "Bilancia", "Váhy", "天秤座", "천칭자리"},
    {"Scorpio", "Скорпион", "Skorpion", "Scorpion", "Escorpio", "天蠍座", "Scorpione", "Štír", "蠍座", "전갈자리"},
    {"Sagittarius", "Стрелец", "Schütze", "Sagittaire", "Sagitario", "射手座", "Sagittario", "Střelec", "射手座", "궁수자리"},
    {"Capricorn", "Козерог", "Steinbock", "Capricorne", "Capricornio", "摩羯座", "Capricorno", "Kozoroh", "山羊座", "염소자리"},
    {"Aquarius", "Водолей", "Wassermann", "Verseau", "Acuario", "水瓶座", "Acquario", "Vodnář", "水瓶座", "물병자리"},
    {"Pisces", "Рыбы", "Fische", "Poissons", "Piscis", "雙魚座", "Pesci", "Ryby", "魚座", "물고기자리"},
}};

constexpr std::array<Texts, 12> kYears{{
    {"Year Of The Rat", "Год Крысы", "Jahr der Ratte", "Année du Rat", "Año de la Rata", "鼠年", "Anno del Topo", "Rok krysy", "子年", "쥐띠 해"},
    {"Year Of The Ox", "Год Быка", "Jahr des Büffels", "Année du Buffle", "Año del Buey", "牛年", "Anno del Bue", "Rok buvola", "丑年", "소띠 해"},
    {"Year Of The Tiger", "Год Тигра", "Jahr des Tigers", "Année du Tigre", "Año del Tigre", "虎年", "Anno della Tigre", "Rok tygra", "寅年", "호랑이띠 해"},
    {"Year Of The Rabbit", "Год Кролика", "Jahr des Hasen", "Année du Lapin", "Año del Conejo", "兔年", "Anno del Coniglio", "Rok králíka", "卯年", "토끼띠 해"},
    {"Year Of The Dragon", "Год Дракона", "Jahr des Drachen", "Année du Dragon", "Año del Dragón", "龍年", "Anno del Drago", "Rok draka", "辰年", "용띠 해"},
    {"Year Of The Snake", "Год Змеи", "Jahr der Schlange", "Année du Serpent", "Año de la Serpiente", "蛇年", "Anno del Serpente", "Rok hada", "巳年", "뱀띠 해"},
    {"Year Of The Horse", "Год Лошади", "Jahr des Pferdes", "Année du Cheval", "Año del Caballo", "馬年", "Anno del Cavallo", "Rok koně", "午年", "말띠 해"},
    {"Year Of The Goat", "Год Козы", "Jahr der Ziege", "Année de la Chèvre", "Año de la Cabra", "羊年", "Anno della Capra", "Rok kozy", "未年", "양띠 해"},
    {"Year Of The Monkey", "Год Обезьяны", "Jahr des Affen", "Année du Singe", "Año del Mono", "猴年", "Anno della Scimmia", "Rok opice", "申年", "원숭이띠 해"},
    {"Year Of The Rooster", "Год Петуха", "Jahr des Hahns", "Année du Coq", "Año del Gallo", "雞年", "Anno del Gallo", "Rok kohouta", "酉年", "닭띠 해"},
    {"Year Of The Dog", "Год Собаки", "Jahr des Hundes", "Année du Chien", "Año del Perro", "狗年", "Anno del Cane", "Rok psa", "戌年", "개띠 해"},
    {"Year Of The Pig", "Год Свиньи", "Jahr des Schweins", "Année du Cochon", "Año del Cerdo", "豬年", "Anno del Maiale", "Rok vepře", "亥年", "돼지띠 해"},
}};

struct Category {
  std::string_view code;
  Texts names;
};
constexpr std::array<Category, 8> kCategories{{
    {"ENG", {"Holiday UK", "Праздник Великобритании", "Feiertag im Vereinigten Königreich", "Fête britannique", "Fiesta británica", "英國節日", "Festa britannica", "Svátek Spojeného království", "イギリスの祝日", "영국의 기념일"}},
    {"RUS", {"Russian Festival", "Праздник России", "Russischer Feiertag", "Fête russe", "Fiesta rusa", "俄羅斯節日", "Festa russa", "Ruský svátek", "ロシアの祝日", "러시아의 기념일"}},
    {"DEU", {"German holiday", "Праздник Германии", "Deutscher Feiertag", "Fête allemande", "Fiesta alemana", "德國節日", "Festa tedesca", "Německý svátek", "ドイツの祝日", "독일의 기념일"}},
    {"FRA", {"French holiday", "Праздник Франции", "Französischer Feiertag", "Fête française", "Fiesta francesa", "法國節日", "Festa francese", "Francouzský svátek", "フランスの祝日", "프랑스의 기념일"}},
    {"ISP", {"Spanish holiday", "Праздник Испании", "Spanischer Feiertag", "Fête espagnole", "Fiesta española", "西班牙節日", "Festa spagnola", "Španělský svátek", "スペインの祝日", "스페인의 기념일"}},
    {"USA", {"Holiday United States", "Праздник США", "Feiertag der Vereinigten Staaten", "Fête des États-Unis", "Fiesta de los Estados Unidos", "美國節日", "Festa degli Stati Uniti", "Svátek Spojených států", "アメリカの祝日", "미국의 기념일"}},
    {"PRA", {"The Orthodox holiday", "Православный праздник", "Orthodoxer Feiertag", "Fête orthodoxe", "Fiesta ortodoxa", "東正教節日", "Festa ortodossa", "Pravoslavný svátek", "正教会の祭日", "정교회 축일"}},
    {"KAT", {"Catholic feast", "Католический праздник", "Katholisches Fest", "Fête catholique", "Fiesta católica", "天主教節日", "Festa cattolica", "Katolický svátek", "カトリックの祝日", "가톨릭 축일"}},
}};

constexpr Texts kAnniversaryEndings{"-th anniversary", "-я годовщина", ". Jahrestag", "-e anniversaire", " aniversario",
                                    " 週年紀念日",      "° anniversario", ". výročí",  "周年",            "주년"};

std::string_view In(const Texts& texts, Language language) { return texts[std::size_t(language)]; }

}  // namespace

std::string_view MonthName(int month, Language language) { return In(kMonths.at(month - 1), language); }
std::string_view SignName(int sign, Language language) { return In(kSigns.at(sign - 1), language); }
std::string_view YearName(int animal, Language language) { return In(kYears.at(animal), language); }
std::string_view AnniversaryEnding(Language language) { return In(kAnniversaryEndings, language); }

std::optional<std::string_view> CategoryName(std::string_view category, Language language) {
  for (const Category& named : kCategories) {
    if (named.code == category) return In(named.names, language);
  }
  return std::nullopt;
}

}  // namespace brisknot::calendar
