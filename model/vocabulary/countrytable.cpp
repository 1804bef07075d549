#include "model/people/country.h"

#include "model/kernel/tournament.h"
#include "model/matches/official.h"
#include "model/people/club.h"
#include "model/people/player.h"
#include "model/vocabulary/vocabulary.h"

#include <functional>
#include <unordered_map>
#include <vector>

namespace {
enum class TCountryPresence { Always, Federation, Tennis, Squash, Badminton };

struct TCountryRow {
  int32_t ID;
  const char* Name;
  const char* KorvelCode;
  const char* Code;
  const char* ISOCode;  // empty: the row has none
  TCountryPresence Presence;
};

// In ID order, which is the collection order. Rows 201, 202, 209, 210 and 235 carry the
// codes and name of tennis here; SportVariant gives the other sports' values.
const TCountryRow CountryRows[] = {
    {1, "Afghanistan", "AFG", "AFG", "AFG", TCountryPresence::Always},
    {2, "Netherlands Antilles", "AHO", "AHO", "ANT", TCountryPresence::Always},
    {3, "Albania", "ALB", "ALB", "ALB", TCountryPresence::Always},
    {4, "Algeria", "ALG", "ALG", "DZA", TCountryPresence::Always},
    {5, "Andorra", "AND", "AND", "AND", TCountryPresence::Always},
    {6, "Angola", "ANG", "ANG", "AGO", TCountryPresence::Always},
    {7, "Antigua and Barbuda", "ANT", "ANT", "ATG", TCountryPresence::Always},
    {8, "Argentina", "ARG", "ARG", "ARG", TCountryPresence::Always},
    {9, "Armenia", "ARM", "ARM", "ARM", TCountryPresence::Always},
    {10, "Aruba", "ARU", "ARU", "ABW", TCountryPresence::Always},
    {11, "American Samoa", "ASA", "ASA", "ASM", TCountryPresence::Always},
    {12, "Australia", "AUS", "AUS", "AUS", TCountryPresence::Always},
    {13, "Austria", "AUT", "AUT", "AUT", TCountryPresence::Always},
    {14, "Azerbaijan", "AZE", "AZE", "AZE", TCountryPresence::Always},
    {15, "Bahamas", "BAH", "BAH", "BHS", TCountryPresence::Always},
    {16, "Bangladesh", "BAN", "BAN", "BGD", TCountryPresence::Always},
    {17, "Barbados", "BAR", "BAR", "BRB", TCountryPresence::Always},
    {18, "Burundi", "BDI", "BDI", "BDI", TCountryPresence::Always},
    {19, "Belgium", "BEL", "BEL", "BEL", TCountryPresence::Always},
    {20, "Benin", "BEN", "BEN", "BEN", TCountryPresence::Always},
    {21, "Bermuda", "BER", "BER", "BMU", TCountryPresence::Always},
    {22, "Bhutan", "BHU", "BHU", "BTN", TCountryPresence::Always},
    {23, "Bosnia and Herzegovina", "BIH", "BIH", "BIH", TCountryPresence::Always},
    {24, "Belize", "BIZ", "BIZ", "BLZ", TCountryPresence::Always},
    {25, "Belarus", "BLR", "BLR", "BLR", TCountryPresence::Always},
    {26, "Bolivia", "BOL", "BOL", "BOL", TCountryPresence::Always},
    {27, "Botswana", "BOT", "BOT", "BWA", TCountryPresence::Always},
    {28, "Brazil", "BRA", "BRA", "BRA", TCountryPresence::Always},
    {29, "Bahrain", "BRN", "BRN", "BHR", TCountryPresence::Always},
    {30, "Brunei Darussalem", "BRU", "BRU", "BRN", TCountryPresence::Always},
    {31, "Bulgaria", "BUL", "BUL", "BGR", TCountryPresence::Always},
    {32, "Burkina Faso", "BUR", "BUR", "BFA", TCountryPresence::Always},
    {33, "Central African Republic", "CAF", "CAF", "CAF", TCountryPresence::Always},
    {34, "Cambodia", "CAM", "CAM", "KHM", TCountryPresence::Always},
    {35, "Canada", "CAN", "CAN", "CAN", TCountryPresence::Always},
    {36, "Cayman Islands", "CAY", "CAY", "CYM", TCountryPresence::Always},
    {37, "Congo", "CGO", "CGO", "COG", TCountryPresence::Always},
    {38, "Chad", "CHA", "CHA", "TCD", TCountryPresence::Always},
    {39, "Chile", "CHI", "CHI", "CHL", TCountryPresence::Always},
    {40, "China", "CHN", "CHN", "CHN", TCountryPresence::Always},
    {41, "Ivory Coast", "CIV", "CIV", "CIV", TCountryPresence::Always},
    {42, "Cameroon", "CMR", "CMR", "CMR", TCountryPresence::Always},
    {43, "Cook Islands", "COK", "COK", "COK", TCountryPresence::Always},
    {44, "Colombia", "COL", "COL", "COL", TCountryPresence::Always},
    {45, "Comoros", "COM", "COM", "COM", TCountryPresence::Always},
    {46, "Cape Verde", "CPV", "CPV", "CPV", TCountryPresence::Always},
    {47, "Costa Rica", "CRC", "CRC", "CRI", TCountryPresence::Always},
    {48, "Croatia", "CRO", "CRO", "HRV", TCountryPresence::Always},
    {49, "Cuba", "CUB", "CUB", "CUB", TCountryPresence::Always},
    {50, "Cyprus", "CYP", "CYP", "CYP", TCountryPresence::Always},
    {51, "Czechia", "CZE", "CZE", "CZE", TCountryPresence::Always},
    {52, "Denmark", "DEN", "DEN", "DNK", TCountryPresence::Always},
    {53, "Djibouti", "DJI", "DJI", "DJI", TCountryPresence::Always},
    {54, "Dominican Republic", "DOM", "DOM", "DOM", TCountryPresence::Always},
    {55, "Ecuador", "ECU", "ECU", "ECU", TCountryPresence::Always},
    {56, "Egypt", "EGY", "EGY", "EGY", TCountryPresence::Always},
    {57, "England", "ENG", "ENG", "", TCountryPresence::Always},
    {58, "El Salvador", "ESA", "ESA", "SLV", TCountryPresence::Always},
    {59, "Spain", "ESP", "ESP", "ESP", TCountryPresence::Always},
    {60, "Estonia", "EST", "EST", "EST", TCountryPresence::Always},
    {61, "Ethiopia", "ETH", "ETH", "ETH", TCountryPresence::Always},
    {62, "Fiji", "FIJ", "FIJ", "FJI", TCountryPresence::Always},
    {63, "Finland", "FIN", "FIN", "FIN", TCountryPresence::Always},
    {64, "France", "FRA", "FRA", "FRA", TCountryPresence::Always},
    {65, "Gabon", "GAB", "GAB", "GAB", TCountryPresence::Always},
    {66, "Gambia", "GAM", "GAM", "GMB", TCountryPresence::Always},
    {67, "Great Britain", "GBR", "GBR", "GBR", TCountryPresence::Always},
    {68, "Guinea-Bissea", "GBS", "GBS", "GNB", TCountryPresence::Always},
    {69, "Georgia", "GEO", "GEO", "GEO", TCountryPresence::Always},
    {70, "Equatorial Guinea", "GEQ", "GEQ", "GNQ", TCountryPresence::Always},
    {71, "Germany", "GER", "GER", "DEU", TCountryPresence::Always},
    {72, "Ghana", "GHA", "GHA", "GHA", TCountryPresence::Always},
    {73, "Greece", "GRE", "GRE", "GRC", TCountryPresence::Always},
    {74, "Grenada", "GRN", "GRN", "GRD", TCountryPresence::Always},
    {75, "Guatemala", "GUA", "GUA", "GTM", TCountryPresence::Always},
    {76, "Guinee", "GUI", "GIN", "GIN", TCountryPresence::Always},
    {77, "Guam", "GUM", "GUM", "GUM", TCountryPresence::Always},
    {78, "Guyana", "GUY", "GUY", "GUY", TCountryPresence::Always},
    {79, "Haiti", "HAI", "HAI", "HTI", TCountryPresence::Always},
    {80, "Hong Kong China", "HKG", "HKG", "HKG", TCountryPresence::Always},
    {81, "Honduras", "HON", "HON", "HND", TCountryPresence::Always},
    {82, "Hungary", "HUN", "HUN", "HUN", TCountryPresence::Always},
    {83, "Indonesia", "INA", "INA", "IDN", TCountryPresence::Always},
    {84, "India", "IND", "IND", "IND", TCountryPresence::Always},
    {85, "Iran", "IRI", "IRI", "IRN", TCountryPresence::Always},
    {86, "Ireland", "IRL", "IRL", "IRL", TCountryPresence::Always},
    {87, "Iraq", "IRQ", "IRQ", "IRQ", TCountryPresence::Always},
    {88, "Iceland", "ISL", "ISL", "ISL", TCountryPresence::Always},
    {89, "Israel", "ISR", "ISR", "ISR", TCountryPresence::Always},
    {90, "US Virgin Islands", "ISV", "ISV", "VIR", TCountryPresence::Always},
    {91, "Italy", "ITA", "ITA", "ITA", TCountryPresence::Always},
    {92, "British Virgin Islands", "IVB", "IVB", "VGB", TCountryPresence::Always},
    {93, "Jamaica", "JAM", "JAM", "JAM", TCountryPresence::Always},
    {94, "Jordan", "JOR", "JOR", "JOR", TCountryPresence::Always},
    {95, "Japan", "JPN", "JPN", "JPN", TCountryPresence::Always},
    {96, "Kazakhstan", "KAZ", "KAZ", "KAZ", TCountryPresence::Always},
    {97, "Kenya", "KEN", "KEN", "KEN", TCountryPresence::Always},
    {98, "Kyrgyzstan", "KGZ", "KGZ", "KGZ", TCountryPresence::Always},
    {99, "Kiribati", "KIR", "KIR", "KIR", TCountryPresence::Always},
    {100, "Korea", "KOR", "KOR", "KOR", TCountryPresence::Always},
    {101, "Saudi Arabia", "KSA", "KSA", "SAU", TCountryPresence::Always},
    {102, "Kuwait", "KUW", "KUW", "KWT", TCountryPresence::Always},
    {103, "Lao", "LAO", "LAO", "LAO", TCountryPresence::Always},
    {104, "Latvia", "LAT", "LAT", "LVA", TCountryPresence::Always},
    {105, "Libya", "LBA", "LBA", "LBY", TCountryPresence::Always},
    {106, "Liberia", "LBR", "LBR", "LBR", TCountryPresence::Always},
    {107, "St. Lucia", "LCA", "LCA", "LCA", TCountryPresence::Always},
    {108, "Losotho", "LES", "LES", "LSO", TCountryPresence::Always},
    {109, "Lebanon", "LIB", "LBN", "LBN", TCountryPresence::Always},
    {110, "Liechtenstein", "LIE", "LIE", "LIE", TCountryPresence::Always},
    {111, "Lithuania", "LTU", "LTU", "LTU", TCountryPresence::Always},
    {112, "Luxembourg", "LUX", "LUX", "LUX", TCountryPresence::Always},
    {113, "Madagascar", "MAD", "MAD", "MDG", TCountryPresence::Always},
    {114, "Morocco", "MAR", "MAR", "MAR", TCountryPresence::Always},
    {115, "Malaysia", "MAS", "MAS", "MYS", TCountryPresence::Always},
    {116, "Malawi", "MAW", "MAW", "MWI", TCountryPresence::Always},
    {117, "Moldova", "MDA", "MDA", "MDA", TCountryPresence::Always},
    {118, "Maldives", "MDV", "MDV", "MDV", TCountryPresence::Always},
    {119, "Mexico", "MEX", "MEX", "MEX", TCountryPresence::Always},
    {120, "Mongolia", "MGL", "MGL", "MNG", TCountryPresence::Always},
    {121, "North Macedonia", "MKD", "MKD", "MKD", TCountryPresence::Always},
    {122, "Mali", "MLI", "MLI", "MLI", TCountryPresence::Always},
    {123, "Malta", "MLT", "MLT", "MLT", TCountryPresence::Always},
    {124, "Monaco", "MON", "MON", "MCO", TCountryPresence::Always},
    {125, "Mozambique", "MOZ", "MOZ", "MOZ", TCountryPresence::Always},
    {126, "Mauritius", "MRI", "MRI", "MUS", TCountryPresence::Always},
    {127, "Mauritania", "MTN", "MTN", "MRT", TCountryPresence::Always},
    {128, "Myanmar", "MYA", "MYA", "MMR", TCountryPresence::Always},
    {129, "Namibia", "NAM", "NAM", "NAM", TCountryPresence::Always},
    {130, "Nicaragua", "NCA", "NCA", "NIC", TCountryPresence::Always},
    {131, "Netherlands", "NED", "NED", "NLD", TCountryPresence::Always},
    {132, "Nepal", "NEP", "NEP", "NPL", TCountryPresence::Always},
    {133, "Nigeria", "NGR", "NGR", "NGA", TCountryPresence::Always},
    {134, "Niger", "NIG", "NIG", "NER", TCountryPresence::Always},
    {135, "Norway", "NOR", "NOR", "NOR", TCountryPresence::Always},
    {136, "Nauru", "NRU", "NRU", "NRU", TCountryPresence::Always},
    {137, "New Zealand", "NZL", "NZL", "NZL", TCountryPresence::Always},
    {138, "Oman", "OMA", "OMA", "OMN", TCountryPresence::Always},
    {139, "Pakistan", "PAK", "PAK", "PAK", TCountryPresence::Always},
    {140, "Panama", "PAN", "PAN", "PAN", TCountryPresence::Always},
    {141, "Paraguay", "PAR", "PAR", "PRY", TCountryPresence::Always},
    {142, "Peru", "PER", "PER", "PER", TCountryPresence::Always},
    {143, "Philippines", "PHI", "PHI", "PHL", TCountryPresence::Always},
    {144, "Papua New Guinea", "PNG", "PNG", "PNG", TCountryPresence::Always},
    {145, "Poland", "POL", "POL", "POL", TCountryPresence::Always},
    {146, "Portugal", "POR", "POR", "PRT", TCountryPresence::Always},
    {147, "Korea, Dem. People's Rep.", "PRK", "PRK", "PRK", TCountryPresence::Always},
    {148, "Puerto Rico", "PUR", "PUR", "PRI", TCountryPresence::Always},
    {149, "Qatar", "QAT", "QAT", "QAT", TCountryPresence::Always},
    {150, "Romania", "ROM", "ROU", "ROU", TCountryPresence::Always},
    {151, "South Africa", "RSA", "RSA", "ZAF", TCountryPresence::Always},
    {152, "Russia", "RUS", "RUS", "RUS", TCountryPresence::Always},
    {153, "Rwanda", "RWA", "RWA", "RWA", TCountryPresence::Always},
    {154, "Western Samoa", "SAM", "SAM", "WSM", TCountryPresence::Always},
    {155, "Scotland", "SCO", "SCO", "", TCountryPresence::Always},
    {156, "Senegal", "SEN", "SEN", "SEN", TCountryPresence::Always},
    {157, "Seychelles", "SEY", "SEY", "SYC", TCountryPresence::Always},
    {158, "Singapore", "SIN", "SGP", "SGP", TCountryPresence::Always},
    {159, "St. Kitts and Nevis", "SKN", "SKN", "KNA", TCountryPresence::Always},
    {160, "Sierra Leone", "SLE", "SLE", "SLE", TCountryPresence::Always},
    {161, "Slovenia", "SLO", "SLO", "SVN", TCountryPresence::Always},
    {162, "San Marino", "SMR", "SMR", "SMR", TCountryPresence::Always},
    {163, "Solomon Islands", "SOL", "SOL", "SLB", TCountryPresence::Always},
    {164, "Somalia", "SOM", "SOM", "SOM", TCountryPresence::Always},
    {165, "Sri Lanka", "SRI", "SRI", "LKA", TCountryPresence::Always},
    {166, "Sao Tome and Principe", "STP", "STP", "STP", TCountryPresence::Always},
    {167, "Sudan", "SUD", "SUD", "SDN", TCountryPresence::Always},
    {168, "Switzerland", "SUI", "SUI", "CHE", TCountryPresence::Always},
    {169, "Suriname", "SUR", "SUR", "SUR", TCountryPresence::Always},
    {170, "Slovakia", "SVK", "SVK", "SVK", TCountryPresence::Always},
    {171, "Sweden", "SWE", "SWE", "SWE", TCountryPresence::Always},
    {172, "eSwatini", "SWZ", "SWZ", "SWZ", TCountryPresence::Always},
    {173, "Syrian Arab Republic", "SYR", "SYR", "SYR", TCountryPresence::Always},
    {174, "Tanzania", "TAN", "TAN", "TZA", TCountryPresence::Always},
    {175, "Thailand", "THA", "THA", "THA", TCountryPresence::Always},
    {176, "Tajikistan", "TJK", "TJK", "TJK", TCountryPresence::Always},
    {177, "Turkmenistan", "TKM", "TKM", "TKM", TCountryPresence::Always},
    {178, "Togo", "TOG", "TOG", "TGO", TCountryPresence::Always},
    {179, "Tonga", "TGA", "TGA", "TON", TCountryPresence::Always},
    {180, "Chinese Taipei", "TPE", "TPE", "TWN", TCountryPresence::Always},
    {181, "Trinidad and Tobago", "TRI", "TTO", "TTO", TCountryPresence::Always},
    {182, "Tunisia", "TUN", "TUN", "TUN", TCountryPresence::Always},
    {183, "Turkiye", "TUR", "TUR", "TUR", TCountryPresence::Always},
    {184, "United Arab Emirates", "UAE", "UAE", "ARE", TCountryPresence::Always},
    {185, "Uganda", "UGA", "UGA", "UGA", TCountryPresence::Always},
    {186, "Ukraine", "UKR", "UKR", "UKR", TCountryPresence::Always},
    {187, "Uruguay", "URU", "URU", "URY", TCountryPresence::Always},
    {188, "USA", "USA", "USA", "USA", TCountryPresence::Always},
    {189, "Uzbekistan", "UZB", "UZB", "UZB", TCountryPresence::Always},
    {190, "Vanuatu", "VAN", "VAN", "VUT", TCountryPresence::Always},
    {191, "Venezuela", "VEN", "VEN", "VEN", TCountryPresence::Always},
    {192, "Vietnam", "VIE", "VIE", "VNM", TCountryPresence::Always},
    {193, "St. Vincent and The Grenadines", "VIN", "VIN", "VCT", TCountryPresence::Always},
    {194, "Wales", "WAL", "WAL", "", TCountryPresence::Always},
    {195, "Yemen", "YEM", "YEM", "YEM", TCountryPresence::Always},
    {196, "Yugoslavia", "YUG", "YUG", "YUG", TCountryPresence::Always},
    {197, "Zaire", "ZAI", "ZAI", "", TCountryPresence::Always},
    {198, "Zambia", "ZAM", "ZAM", "ZMB", TCountryPresence::Always},
    {199, "Zimbabwe", "ZIM", "ZIM", "ZWE", TCountryPresence::Always},
    {200, "Gibraltar", "GIB", "GIB", "GIB", TCountryPresence::Always},
    {201, "Faroe Islands", "FRO", "FRO", "FRO", TCountryPresence::Always},
    {202, "Greenland", "GLD", "GLD", "GRL", TCountryPresence::Always},
    {203, "Serbia", "SRB", "SRB", "SRB", TCountryPresence::Always},
    {204, "Eritrea", "ERI", "ERI", "ERI", TCountryPresence::Always},
    {205, "TRNC", "TNC", "TNC", "", TCountryPresence::Always},
    {206, "Northern Ireland", "NIR", "NIR", "", TCountryPresence::Always},
    {207, "Srpska", "SRP", "SRP", "", TCountryPresence::Always},
    {208, "Guernsey", "GGY", "GGY", "", TCountryPresence::Always},
    {209, "Anguilla", "ANU", "ANU", "AIA", TCountryPresence::Always},
    {210, "New Caledonia", "NCL", "CAL", "NCL", TCountryPresence::Always},
    {211, "Caribbean/West Indies", "CAR", "CAR", "", TCountryPresence::Always},
    {212, "Congo, Dem. Rep.", "COD", "COD", "COD", TCountryPresence::Always},
    {213, "Dominica", "DMA", "DMA", "DMA", TCountryPresence::Always},
    {214, "Eastern Caribbean", "ECA", "ECA", "", TCountryPresence::Always},
    {215, "French Guiana", "GUF", "FGU", "GUF", TCountryPresence::Always},
    {216, "Micronesia, Fed. States", "FSM", "FSM", "FSM", TCountryPresence::Always},
    {217, "Gilbert Islands", "GIL", "GIL", "", TCountryPresence::Always},
    {218, "Guadeloupe", "GUD", "GUD", "GLP", TCountryPresence::Always},
    {219, "Hawaii", "HAW", "HAW", "", TCountryPresence::Always},
    {220, "Macau China", "MAC", "MAC", "MAC", TCountryPresence::Always},
    {221, "Marshall Islands", "MHL", "MHL", "MHL", TCountryPresence::Always},
    {222, "Montenegro", "MGO", "MNE", "MNE", TCountryPresence::Always},
    {223, "Montserrat", "MNT", "MNT", "MSR", TCountryPresence::Always},
    {224, "Martinique", "MRN", "MRN", "MTQ", TCountryPresence::Always},
    {225, "Norfolk Island", "NFK", "NFK", "NFK", TCountryPresence::Always},
    {226, "Palestine", "PLE", "PLE", "PSE", TCountryPresence::Always},
    {227, "Palau", "PLW", "PLW", "PLW", TCountryPresence::Always},
    {228, "Pacific Oceania", "POC", "POC", "POC", TCountryPresence::Always},
    {229, "Reunion", "REU", "REU", "REU", TCountryPresence::Always},
    {230, "Turks & Caicos Islands", "TKS", "TKS", "TCA", TCountryPresence::Always},
    {231, "Serbia and Montenegro", "SCG", "SCG", "SCG", TCountryPresence::Always},
    {232, "Isle of Man", "IMN", "IMN", "", TCountryPresence::Always},
    {233, "Northern Mariana Islands", "NMP", "NMP", "MNP", TCountryPresence::Always},
    {234, "Timor-Leste", "TLS", "TLS", "TLS", TCountryPresence::Always},
    {235, "French Polynesia", "PYF", "PYF", "PYF", TCountryPresence::Always},
    {236, "Tuvalu", "TUV", "TUV", "TUV", TCountryPresence::Always},
    {237, "Falkland Islands", "FAL", "FAL", "", TCountryPresence::Always},
    {238, "Jersey", "JEY", "JEY", "", TCountryPresence::Always},
    {239, "Kosovo", "KOS", "KOS", "XKX", TCountryPresence::Always},
    {240, "Curaçao ", "CUW", "CUW", "CUW", TCountryPresence::Always},
    {241, "Bonaire ", "BES", "BES", "", TCountryPresence::Always},
    {242, "Europe ", "EUR", "EUR", "", TCountryPresence::Always},
    {243, "Asia ", "ASI", "ASI", "", TCountryPresence::Always},
    {244, "QOR ", "QOR", "QOR", "QOR", TCountryPresence::Federation},
    {245, "Saint Helena ", "SHN", "SHN", "", TCountryPresence::Always},
    {246, "South Sudan", "SSD", "SSD", "SSD", TCountryPresence::Always},
    {247, "Chinese Taipei", "CTU", "TPE.", "TWN", TCountryPresence::Badminton},
    {248, "Russian Olympic Committee", "ROC", "ROC", "ROC", TCountryPresence::Badminton},
    {249, "Refugee Olympic Team", "EOR", "EOR", "EOR", TCountryPresence::Always},
    {250, "NBFR", "NFR", "NFR", "NFR", TCountryPresence::Badminton},
    {251, "Russian Tennis Federation", "RTF", "RTF", "RTF", TCountryPresence::Tennis},
    {252, "RSF", "RSF", "RSF", "RSF", TCountryPresence::Squash},
    {253, "Wallis and Futuna", "WLF", "WLF", "WLF", TCountryPresence::Badminton},
    {254, "Mayotte", "MYT", "MYT", "MYT", TCountryPresence::Badminton},
    {255, "MOROCCO Independent", "MIN", "MIN", "MIN", TCountryPresence::Badminton},
    {256, "NOC KENYA", "NOK", "NOK", "NOK", TCountryPresence::Badminton},
    {257, "Aland", "ALA", "ALA", "ALA", TCountryPresence::Badminton},
    {258, "Alderney", "ALD", "ALD", "ALD", TCountryPresence::Badminton},
    {259, "Froya", "FRY", "FRY", "FRY", TCountryPresence::Badminton},
    {260, "Gotland", "GTL", "GTL", "GTL", TCountryPresence::Badminton},
    {261, "Gozo", "GZO", "GZO", "GZO", TCountryPresence::Badminton},
    {262, "Hitra", "HIT", "HIT", "HIT", TCountryPresence::Badminton},
    {263, "Isle of Wight", "IOW", "IOW", "IOW", TCountryPresence::Badminton},
    {264, "Menorca", "MEN", "MEN", "MEN", TCountryPresence::Badminton},
    {265, "Orkney", "ORK", "ORK", "ORK", TCountryPresence::Badminton},
    {266, "Saaremaa", "SAA", "SAA", "SAA", TCountryPresence::Badminton},
    {267, "Sark", "SRK", "SRK", "SRK", TCountryPresence::Badminton},
    {268, "Shetland Islands", "SHI", "SHI", "SHI", TCountryPresence::Badminton},
    {269, "Western Isles", "WEI", "WEI", "WEI", TCountryPresence::Badminton},
    {270, "Ynys Mon", "YNM", "YNM", "YNM", TCountryPresence::Badminton},
};

struct TCountyRow {
  int32_t ID;
  const char* Name;
  const char* Code;
};

// IDs 39 and 40 are not used.
const TCountyRow CountyRows[] = {
    {1, "Avon", "AVO"},
    {2, "Bedfordshire", "BED"},
    {3, "Berkshire", "BER"},
    {4, "Buckinghamshire", "BUC"},
    {5, "Channel Islands", "C.I"},
    {6, "Cambridgeshire", "CAM"},
    {7, "Cheshire", "CHE"},
    {8, "Cornwall", "COR"},
    {9, "Cumbria", "CUM"},
    {10, "Derbyshire", "DER"},
    {11, "Devon", "DEV"},
    {12, "Dorset", "DOR"},
    {13, "Durham & Cleveland", "DUR"},
    {14, "Essex", "ESS"},
    {15, "Gloucestershire", "GLO"},
    {16, "Herefordshire & Worcestershire", "H&W"},
    {17, "Hampshire & Isle Of Wight", "HAM"},
    {18, "Hertfordshire", "HER"},
    {19, "Isle of Man", "IOM"},
    {20, "Kent", "KEN"},
    {21, "Lancashire", "LAN"},
    {22, "Leicestershire", "LEI"},
    {23, "Lincolnshire", "LIN"},
    {24, "Middlesex", "MID"},
    {25, "Northumberland", "NTB"},
    {26, "Northamptonshire", "NTP"},
    {27, "Norfolk", "NOR"},
    {28, "Nottinghamshire", "NOT"},
    {29, "Oxfordshire", "OXF"},
    {30, "Shropshire", "SAL"},
    {31, "Somerset", "SOM"},
    {32, "Staffordshire", "STA"},
    {33, "Suffolk", "SUF"},
    {34, "Surrey", "SUR"},
    {35, "Sussex", "SUS"},
    {36, "Warwickshire", "WAR"},
    {37, "Wiltshire", "WIL"},
    {38, "Yorkshire", "YOR"},
    {41, "Foreign", "FOR"},
    {42, "Scotland East", "ESC"},
    {43, "Scotland North", "NSC"},
    {44, "Scotland West", "WSC"},
    {45, "Scotland South", "SSC"},
    {46, "Wales North", "N.W"},
    {47, "Wales South", "S.W"},
};

bool RowPresent(TCountryPresence presence, int32_t sport, int32_t edition, int32_t organization) {
  switch (presence) {
    case TCountryPresence::Always:
      return true;
    case TCountryPresence::Federation: {
      const bool federation = edition == 1 || edition == 2 || (edition >= 5 && edition <= 8);
      return federation || organization == 83 || organization == 102 || organization == 126 ||
             organization == 141;
    }
    case TCountryPresence::Tennis:
      return sport == sportTennis;
    case TCountryPresence::Squash:
      return sport == sportSquash;
    case TCountryPresence::Badminton:
      return sport == sportBadminton;
  }
  return false;
}

// The five rows whose code (and for 235 the name) depend on the sport.
void SportVariant(int32_t id, int32_t sport, QString& name, QString& code) {
  switch (id) {
    case 201:
      code = sport == sportTableTennis
                 ? QStringLiteral("FAR")
                 : (sport == sportTennis ? QStringLiteral("FRO") : QStringLiteral("FAE"));
      break;
    case 202:
      code = sport == sportBadminton ? QStringLiteral("GRL") : QStringLiteral("GLD");
      break;
    case 209:
      code = sport == sportTableTennis ? QStringLiteral("AIA") : QStringLiteral("ANU");
      break;
    case 210:
      code = sport == sportBadminton ? QStringLiteral("NCL") : QStringLiteral("CAL");
      break;
    case 235:
      name = sport == sportBadminton ? QStringLiteral("Tahiti") : QStringLiteral("French Polynesia");
      code = sport == sportBadminton ? QStringLiteral("TAH") : QStringLiteral("PYF");
      break;
    default:
      break;
  }
}

// Every reference into a country collection, so a refill can carry them over by ID.
void ForEachReference(TTournament& tournament, bool counties, const std::function<void(TCountry*&)>& visit) {
  for (TPlayers* players : {&tournament.Players(), &tournament.Teams()})
    for (TPlayer* player : *players) {
      if (counties) {
        visit(player->County);
      } else {
        visit(player->Country);
        visit(player->RankingCountry);
      }
    }
  if (!counties) {
    for (TClub* club : tournament.Clubs())
      visit(club->Country);
    for (TOfficial* official : tournament.Officials())
      visit(official->Country);
  }
}

// Empties the collection, fills it, and re-points what pointed at the old rows.
void Refill(TTournament& tournament, TCountries& countries, bool counties,
            const std::function<void()>& fill) {
  std::unordered_map<const TCountry*, int32_t> oldIds;
  for (TCountry* country : countries)
    oldIds.emplace(country, country->ID());
  std::vector<TCountry**> references;
  ForEachReference(tournament, counties, [&](TCountry*& ref) {
    if (ref && oldIds.count(ref))
      references.push_back(&ref);
  });
  std::vector<int32_t> ids;
  ids.reserve(references.size());
  for (TCountry** ref : references)
    ids.push_back(oldIds.at(*ref));
  countries.Clear();
  fill();
  for (size_t i = 0; i < references.size(); ++i)
    *references[i] = ids[i] != 0 ? countries.ItemByID(ids[i]) : nullptr;
}
}  // namespace

void AddDefaultCountry(TTournament& tournament, int32_t id, const QString& name, const QString& korvelCode,
                       const QString& code, const QString& isoCode) {
  TCountry* country = tournament.Countries().Add();
  country->SetID(id);
  country->Name = name;
  country->KorvelCode = korvelCode;
  country->Code = code;
  country->ISOCode = isoCode;
  country->ImageIndex = id;
}

void AddDefaultCounty(TTournament& tournament, int32_t id, const QString& name, const QString& code) {
  TCountry* county = tournament.Counties().Add();
  county->SetID(id);
  county->Name = name;
  county->Code = code;
}

void InitDefaultCountries(TTournament& tournament) {
  const int32_t sport = tournament.Sport();
  const int32_t edition = tournament.Context().Edition();
  const int32_t organization = tournament.Organization();
  Refill(tournament, tournament.Countries(), false, [&] {
    for (const TCountryRow& row : CountryRows) {
      if (!RowPresent(row.Presence, sport, edition, organization))
        continue;
      QString name = QString::fromUtf8(row.Name);
      QString code = QString::fromUtf8(row.Code);
      SportVariant(row.ID, sport, name, code);
      AddDefaultCountry(tournament, row.ID, name, QString::fromUtf8(row.KorvelCode), code,
                        QString::fromUtf8(row.ISOCode));
    }
  });
}

QString DefaultCountryName(int32_t id, int32_t sport) {
  for (const TCountryRow& row : CountryRows) {
    if (row.ID != id)
      continue;
    QString name = QString::fromUtf8(row.Name);
    QString code;
    SportVariant(row.ID, sport, name, code);
    return name;
  }
  return {};
}

void InitDefaultCounties(TTournament& tournament) {
  Refill(tournament, tournament.Counties(), true, [&] {
    for (const TCountyRow& row : CountyRows)
      AddDefaultCounty(tournament, row.ID, QString::fromUtf8(row.Name), QString::fromUtf8(row.Code));
  });
}
