#pragma once
#include <cstddef>
#include <filesystem>
#include <istream>
#include <map>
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

// The catalogue language from the locale variables, the first one set winning as in
// POSIX: "en_GB.UTF-8" gives "en". French, "C", "POSIX" and nothing give "", which
// means the program's own French texts. Null pointers stand for unset variables.
std::string catalogueLanguage(const char* lcAll, const char* lcMessages, const char* lang);

// The text held for the name in the running language, else the default text. The
// catalogue is read once, from the bundle's Resources/lang/<language>.txt
// (X.app/Contents/Resources beside X.app/Contents/MacOS/X); the third text is
// accepted for the callers' sake and not used (every caller passes an empty one).
std::string GetLocalizedString(const std::string& qualifiedName, const std::string& defaultText,
                               const std::string& third);
// The language of the texts the program shows: "fr" for its own French texts, else its catalogue's.
std::string RunningLanguage();
