/*
 * Turns a compile-time table of region names and blank-separated zone names into the list of
 * time-zone regions. The first call of timezoneRegions splits each zone text into a QStringList
 * and keeps the result in a function-local static. Every later call returns that same vector by
 * reference, without splitting again. The regions come out in the order of the REGIONS array, and
 * each region's zones keep the order they have in their text.
 */
#include "timezones.h"

namespace {

// Each region's zone names, separated by blanks (no name holds one).
struct RegionText {
    // Region name as it is stored, e.g. "Europe".
    const char *region;
    // One string literal, joined from adjacent literals. Each literal but the last of a region
    // ends in a blank, so "Lusaka " plus "Malabo" becomes two names. Leaving out that blank would
    // glue two names into one.
    const char *zones;
};

// The order of these entries is the order timezoneRegions returns. The header promises byte-wise
// ascending region names, so a new region has to go in at its sorted place rather than at the end.
const RegionText REGIONS[] = {
    {"Africa",
     "Abidjan Accra Addis_Ababa Algiers Asmara Asmera Bamako Bangui Banjul Bissau Blantyre Brazzaville "
     "Bujumbura Cairo Casablanca Ceuta Conakry Dakar Dar_es_Salaam Djibouti Douala El_Aaiun Freetown "
     "Gaborone Harare Johannesburg Juba Kampala Khartoum Kigali Kinshasa Lagos Libreville Lome Luanda "
     "Lubumbashi Lusaka Malabo Maputo Maseru Mbabane Mogadishu Monrovia Nairobi Ndjamena Niamey Nouakchott "
     "Ouagadougou Porto-Novo Sao_Tome Timbuktu Tripoli Tunis Windhoek"},
    {"America",
     "Adak Anchorage Anguilla Antigua Araguaina Argentina/Buenos_Aires Argentina/Catamarca "
     "Argentina/ComodRivadavia Argentina/Cordoba Argentina/Jujuy Argentina/La_Rioja Argentina/Mendoza "
     "Argentina/Rio_Gallegos Argentina/Salta Argentina/San_Juan Argentina/San_Luis Argentina/Tucuman "
     "Argentina/Ushuaia Aruba Asuncion Atikokan Atka Bahia Bahia_Banderas Barbados Belem Belize "
     "Blanc-Sablon Boa_Vista Bogota Boise Buenos_Aires Cambridge_Bay Campo_Grande Cancun Caracas Catamarca "
     "Cayenne Cayman Chicago Chihuahua Coral_Harbour Cordoba Costa_Rica Creston Cuiaba Curacao Danmarkshavn "
     "Dawson Dawson_Creek Denver Detroit Dominica Edmonton Eirunepe El_Salvador Ensenada Fort_Nelson "
     "Fort_Wayne Fortaleza Glace_Bay Godthab Goose_Bay Grand_Turk Grenada Guadeloupe Guatemala Guayaquil "
     "Guyana Halifax Havana Hermosillo Indiana/Indianapolis Indiana/Knox Indiana/Marengo Indiana/Petersburg "
     "Indiana/Tell_City Indiana/Vevay Indiana/Vincennes Indiana/Winamac Indianapolis Inuvik Iqaluit Jamaica "
     "Jujuy Juneau Kentucky/Louisville Kentucky/Monticello Knox_IN Kralendijk La_Paz Lima Los_Angeles "
     "Louisville Lower_Princes Maceio Managua Manaus Marigot Martinique Matamoros Mazatlan Mendoza "
     "Menominee Merida Metlakatla Mexico_City Miquelon Moncton Monterrey Montevideo Montreal Montserrat "
     "Nassau New_York Nipigon Nome Noronha North_Dakota/Beulah North_Dakota/Center North_Dakota/New_Salem "
     "Nuuk Ojinaga Panama Pangnirtung Paramaribo Phoenix Port-au-Prince Port_of_Spain Porto_Acre "
     "Porto_Velho Puerto_Rico Punta_Arenas Rainy_River Rankin_Inlet Recife Regina Resolute Rio_Branco "
     "Rosario Santa_Isabel Santarem Santiago Santo_Domingo Sao_Paulo Scoresbysund Shiprock Sitka "
     "St_Barthelemy St_Johns St_Kitts St_Lucia St_Thomas St_Vincent Swift_Current Tegucigalpa Thule "
     "Thunder_Bay Tijuana Toronto Tortola Vancouver Virgin Whitehorse Winnipeg Yakutat Yellowknife"},
    {"Antarctica",
     "Casey Davis DumontDUrville Macquarie Mawson McMurdo Palmer Rothera South_Pole Syowa Troll Vostok"},
    {"Arctic",
     "Longyearbyen"},
    {"Asia",
     "Aden Almaty Amman Anadyr Aqtau Aqtobe Ashgabat Ashkhabad Atyrau Baghdad Bahrain Baku Bangkok Barnaul "
     "Beirut Bishkek Brunei Calcutta Chita Choibalsan Chongqing Chungking Colombo Dacca Damascus Dhaka Dili "
     "Dubai Dushanbe Famagusta Gaza Harbin Hebron Ho_Chi_Minh Hong_Kong Hovd Irkutsk Istanbul Jakarta "
     "Jayapura Jerusalem Kabul Kamchatka Karachi Kashgar Kathmandu Katmandu Khandyga Kolkata Krasnoyarsk "
     "Kuala_Lumpur Kuching Kuwait Macao Macau Magadan Makassar Manila Muscat Nicosia Novokuznetsk "
     "Novosibirsk Omsk Oral Phnom_Penh Pontianak Pyongyang Qatar Qostanay Qyzylorda Rangoon Riyadh Saigon "
     "Sakhalin Samarkand Seoul Shanghai Singapore Srednekolymsk Taipei Tashkent Tbilisi Tehran Tel_Aviv "
     "Thimbu Thimphu Tokyo Tomsk Ujung_Pandang Ulaanbaatar Ulan_Bator Urumqi Ust-Nera Vientiane Vladivostok "
     "Yakutsk Yangon Yekaterinburg Yerevan"},
    {"Atlantic",
     "Azores Bermuda Canary Cape_Verde Faeroe Faroe Jan_Mayen Madeira Reykjavik South_Georgia St_Helena "
     "Stanley"},
    {"Australia",
     "ACT Adelaide Brisbane Broken_Hill Canberra Currie Darwin Eucla Hobart LHI Lindeman Lord_Howe "
     "Melbourne NSW North Perth Queensland South Sydney Tasmania Victoria West Yancowinna"},
    {"Brazil",
     "Acre DeNoronha East West"},
    {"Canada",
     "Atlantic Central Eastern Mountain Newfoundland Pacific Saskatchewan Yukon"},
    {"Chile",
     "Continental EasterIsland"},
    {"Europe",
     "Amsterdam Andorra Astrakhan Athens Belfast Belgrade Berlin Bratislava Brussels Bucharest Budapest "
     "Busingen Chisinau Copenhagen Dublin Gibraltar Guernsey Helsinki Isle_of_Man Istanbul Jersey "
     "Kaliningrad Kiev Kirov Lisbon Ljubljana London Luxembourg Madrid Malta Mariehamn Minsk Monaco Moscow "
     "Nicosia Oslo Paris Podgorica Prague Riga Rome Samara San_Marino Sarajevo Saratov Simferopol Skopje "
     "Sofia Stockholm Tallinn Tirane Tiraspol Ulyanovsk Uzhgorod Vaduz Vatican Vienna Vilnius Volgograd "
     "Warsaw Zagreb Zaporozhye Zurich"},
    {"Indian",
     "Antananarivo Chagos Christmas Cocos Comoro Kerguelen Mahe Maldives Mauritius Mayotte Reunion"},
    {"Mexico",
     "BajaNorte BajaSur General"},
    {"Pacific",
     "Apia Auckland Bougainville Chatham Chuuk Easter Efate Enderbury Fakaofo Fiji Funafuti Galapagos "
     "Gambier Guadalcanal Guam Honolulu Johnston Kanton Kiritimati Kosrae Kwajalein Majuro Marquesas Midway "
     "Nauru Niue Norfolk Noumea Pago_Pago Palau Pitcairn Pohnpei Ponape Port_Moresby Rarotonga Saipan Samoa "
     "Tahiti Tarawa Tongatapu Truk Wake Wallis Yap"},
    {"US",
     "Alaska Aleutian Arizona Central East-Indiana Eastern Hawaii Indiana-Starke Michigan Mountain Pacific "
     "Samoa"},
    {"Universal",
     "UTC"},
};

}  // namespace

// The function-local static is initialised once, even with concurrent first calls (C++11 static
// initialisation). The reference it returns stays valid until the program ends.
const QVector<TimezoneRegion> &timezoneRegions()
{
    // The lambda runs right here, so the static can be const and still be filled from the table.
    static const QVector<TimezoneRegion> regions = [] {
        QVector<TimezoneRegion> built;
        // QString::split keeps empty parts by default. A double, leading or trailing blank in a
        // zone text would therefore add an empty zone name. Example: "Continental EasterIsland"
        // gives {"Continental", "EasterIsland"}, and "UTC" gives {"UTC"}.
        for (const RegionText &text : REGIONS)
            built.append({QString::fromUtf8(text.region), QString::fromUtf8(text.zones).split(QLatin1Char(' '))});
        return built;
    }();
    // Callers share this one vector; they copy it only if they take it by value.
    return regions;
}
