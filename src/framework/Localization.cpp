/*
 * Reads and serves the program's translated texts. parse turns catalogue lines into a name-to-text
 * map, load reads the file for one language, and languagesIn lists the languages that have a file.
 * catalogueLanguage picks one of them from the locale variables. The running catalogue is found
 * from the executable's bundle, read once and shared by GetLocalizedString and RunningLanguage; an
 * empty catalogue stands for the program's own French texts.
 */
#include "Localization.h"

#include "FolderItem.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <sstream>

namespace {

std::string unescape(const std::string& raw) {
    std::string text;
    text.reserve(raw.size());
    for (std::size_t i = 0; i < raw.size(); ++i) {
        if (raw[i] != '\\' || i + 1 == raw.size()) {
            text += raw[i];
            continue;
        }
        switch (raw[i + 1]) {
        case 'r':
            text += '\r';
            break;
        case 'n':
            text += '\n';
            break;
        case '\\':
            text += '\\';
            break;
        default:
            text += raw[i];
            continue;
        }
        ++i;
    }
    return text;
}

bool isAsciiLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// The language of a locale name or of a LANGUAGE entry, in lower case ("en_GB.UTF-8" gives "en"); "" when
// it names none.
std::string languageOf(const std::string& name) {
    // The code runs up to the first '_', '.' or '@'. Anything but ASCII letters there, as in
    // "en-US", gives "". The OR with 0x20 lowers the case only because every character is then a
    // letter.
    std::string code = name.substr(0, name.find_first_of("_.@"));
    if (!std::ranges::all_of(code, isAsciiLetter)) return "";
    std::ranges::transform(code, code.begin(), [](char c) { return static_cast<char>(c | 0x20); });
    return code;
}

Catalogue readRunningCatalogue() {
    // The bundle's Contents folder is two levels up from the executable; without it the catalogue
    // stays empty and the French texts show.
    const auto macos = FolderItem::ExecutableFile().Parent();
    const auto contents = macos ? macos->Parent() : std::nullopt;
    if (!contents) return {};
    const auto folder = contents->Child("Resources").Child("lang").path();
    const LocaleEnvironment environment{std::getenv("LC_ALL"), std::getenv("LC_MESSAGES"),
                                        std::getenv("LANG"), std::getenv("LANGUAGE")};
    return Catalogue::load(folder, catalogueLanguage(environment, Catalogue::languagesIn(folder)));
}

const Catalogue& runningCatalogue() {
    // Built on the first call only, so locale variables changed later have no effect.
    static const Catalogue catalogue = readRunningCatalogue();
    return catalogue;
}

} // namespace

Catalogue Catalogue::parse(std::istream& in, const std::string& sourceName) {
    Catalogue catalogue;
    std::string line;
    for (int number = 1; std::getline(in, line); ++number) {
        if (number == 1 && line.starts_with("\xEF\xBB\xBF")) line.erase(0, 3);
        // A file saved with CRLF endings; real carriage returns in texts are written \r.
        if (line.ends_with('\r')) line.pop_back();
        if (line.empty() || line.front() == '#') continue;
        const auto equals = line.find('=');
        // An empty name is refused; an empty text after '=' is kept.
        if (equals == std::string::npos || equals == 0) {
            std::cerr << sourceName << ":" << number << ": no 'Name=text' here, line skipped\n";
            continue;
        }
        // The name is taken as written, blanks included, so " X" and "X" are different keys.
        catalogue.texts_[line.substr(0, equals)] = unescape(line.substr(equals + 1));
    }
    return catalogue;
}

Catalogue Catalogue::load(const std::filesystem::path& folder, const std::string& language) {
    // No language means the French defaults: an empty catalogue whose empty language
    // RunningLanguage reports as "fr".
    if (language.empty()) return {};
    const auto file = folder / (language + ".txt");
    std::ifstream in(file, std::ios::binary);
    if (!in) return {};
    Catalogue catalogue = parse(in, file.string());
    catalogue.language_ = language;
    return catalogue;
}

std::set<std::string> Catalogue::languagesIn(const std::filesystem::path& folder) {
    std::set<std::string> languages;
    std::error_code error;
    // A read error ends the walk and keeps the languages already found; "en.txt" gives "en".
    for (std::filesystem::directory_iterator item(folder, error);
         !error && item != std::filesystem::directory_iterator(); item.increment(error))
        if (item->path().extension() == ".txt") languages.insert(item->path().stem().string());
    return languages;
}

std::string Catalogue::lookup(const std::string& qualifiedName, const std::string& defaultText) const {
    const auto found = texts_.find(qualifiedName);
    return found == texts_.end() ? defaultText : found->second;
}

std::vector<std::string> Catalogue::names() const {
    std::vector<std::string> names;
    for (const auto& [name, text] : texts_)
        names.push_back(name);
    return names;
}

std::string catalogueLanguage(const LocaleEnvironment& environment, const std::set<std::string>& withTexts) {
    std::string locale;
    // An empty LC_ALL counts as unset, so LC_MESSAGES or LANG decides.
    for (const char* value : {environment.lcAll, environment.lcMessages, environment.lang}) {
        if (value && *value) {
            locale = value;
            break;
        }
    }
    const std::string code = locale.substr(0, locale.find_first_of("_.@"));
    // "C.UTF-8" gives "C" here, so LANGUAGE is ignored and the French texts are used.
    if (code.empty() || code == "C" || code == "POSIX") return "";

    std::vector<std::string> asked;
    std::istringstream list(environment.language ? environment.language : "");
    for (std::string entry; std::getline(list, entry, ':');)
        asked.push_back(languageOf(entry));
    asked.push_back(languageOf(locale));
    for (const std::string& language : asked) {
        // With LANGUAGE="pt_BR:en", LANG="de_DE.UTF-8" and catalogues for en and de, the languages
        // asked are pt, en, de, and the result is "en". French met before a language with texts
        // stops the search: LANGUAGE="fr:en" gives "".
        if (language == "fr") return "";
        if (!language.empty() && withTexts.contains(language)) return language;
    }
    return "";
}

std::string GetLocalizedString(const std::string& qualifiedName, const std::string& defaultText,
                               const std::string& /*third*/) {
    return runningCatalogue().lookup(qualifiedName, defaultText);
}

std::string RunningLanguage() {
    const std::string& language = runningCatalogue().language();
    return language.empty() ? "fr" : language;
}
