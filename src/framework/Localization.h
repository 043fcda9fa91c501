#pragma once
#include <cstddef>
#include <filesystem>
#include <istream>
#include <map>
#include <set>
#include <string>
#include <vector>

// The texts of one language, by qualified constant name ("Langues.LMCouper").
//
// A catalogue file is UTF-8 text with one text per line:
//
//     # a comment
//     Langues.LMCouper=Cut
//     Langues.LHRectangleC=Go to this colour.\r\rOr wait ...
//
// The name runs up to the first '=' and the text is everything after it, blanks at
// either end included. In the text, \r stands for a carriage return (the program's
// line break), \n for a line feed and \\ for a backslash; any other backslash is kept
// as it is. Blank lines and lines starting with '#' are skipped; a line without '='
// is reported on stderr and skipped. A later line for the same name wins.
class Catalogue {
  public:
    Catalogue() = default;

    static Catalogue parse(std::istream& in, const std::string& sourceName);
    // The catalogue of `language` in `folder` (<folder>/<language>.txt); empty for
    // the French defaults (language "") or when the file cannot be read.
    static Catalogue load(const std::filesystem::path& folder, const std::string& language);
    // The languages that have a catalogue in `folder`; none when it cannot be read.
    static std::set<std::string> languagesIn(const std::filesystem::path& folder);

    // The text held for the name, else the default text.
    std::string lookup(const std::string& qualifiedName, const std::string& defaultText) const;
    bool holds(const std::string& qualifiedName) const { return texts_.contains(qualifiedName); }
    std::size_t size() const { return texts_.size(); }
    std::vector<std::string> names() const;
    // The language of the file it was read from; empty for the French defaults.
    const std::string& language() const { return language_; }

  private:
    std::map<std::string, std::string> texts_;
    std::string language_;
};

// The values of the variables that choose the language; a null pointer stands for an unset variable.
struct LocaleEnvironment {
    const char* lcAll = nullptr;
    const char* lcMessages = nullptr;
    const char* lang = nullptr;
    const char* language = nullptr;
};

// The catalogue language, chosen as the desktop's other programs choose their messages' language. The
// locale is the first of LC_ALL, LC_MESSAGES and LANG that is set and not empty ("en_GB.UTF-8" asks for
// "en"); unless it is C or POSIX, or none is set, the languages of LANGUAGE (a list like "pt_BR:pt:en")
// come before it, in their order. Catalogues are kept by language, so "fr_CA" stands for "fr". The first
// asked-for language that is French or one of `withTexts` wins; French, or none, gives "", which means the
// program's own French texts.
std::string catalogueLanguage(const LocaleEnvironment& environment, const std::set<std::string>& withTexts);

// The text held for the name in the running language, else the default text. The
// catalogue is read once, from the bundle's Resources/lang/<language>.txt
// (X.app/Contents/Resources beside X.app/Contents/MacOS/X); the third text is
// accepted for the callers' sake and not used (every caller passes an empty one).
std::string GetLocalizedString(const std::string& qualifiedName, const std::string& defaultText,
                               const std::string& third);
// The language of the texts the program shows: "fr" for its own French texts, else its catalogue's.
std::string RunningLanguage();
