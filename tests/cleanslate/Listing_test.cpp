/*
 * Checks the French confirmation text of the preferences cleaner, the window height and done-label
 * position that follow from it, the one-line rendering of file names, and the text listing files
 * that could not be removed. Expected strings are assembled with Numbered and IndentedLines from
 * the same name list the code under test receives. Counts above ten show the cap: nine names, then
 * a line counting the rest, with the height fixed from then on.
 */
#include "cleanslate/Listing.h"
#include "cleanslate/ShownName.h"

#include <gtest/gtest.h>

namespace cleanslate {
namespace {

// Gives distinct names Quillobanks101, Quillobanks102 and so on; a count of zero or less gives an
// empty list.
std::vector<std::string> Numbered(int count) {
    std::vector<std::string> names;
    for (int i = 1; i <= count; ++i)
        names.push_back("Quillobanks" + std::to_string(100 + i));
    return names;
}

// Builds the expected list part: each of the first count names indented by seven spaces and ended
// by a carriage return, the line separator the listing uses; count must not exceed names.size().
std::string IndentedLines(const std::vector<std::string>& names, std::size_t count) {
    std::string lines;
    for (std::size_t k = 0; k < count; ++k)
        lines += "       " + names[k] + "\r";
    return lines;
}

// Height grows by 16 per text line: one name gives four lines (heading, name, blank, question) and
// 136, each further name adds 16, so ten names give thirteen lines and 280. The done label's top
// moves by 8 per name, from 38 for one name to 110 for ten.
TEST(Listing, TextHeightAndDonePlaceForEachCount) {
    const std::vector<std::string> ten = Numbered(10), eleven = Numbered(11), thirty = Numbered(30);
    struct Case {
        std::vector<std::string> names;
        std::string text;
        int height;
        int doneTop;
    };
    const Case cases[] = {
        {{}, "Suppression des Préférences de Quillobanks", 104, 30},
        {{"Quillobanks2prefs"},
         "1Fichier trouvé dans le Dossier Préférences :\r       Quillobanks2prefs\r\r"
         "Souhaitez-vous supprimes ce fichier ?",
         136,
         38},
        {{"Quillobanks2prefs", "Quillobanksprefs"},
         "2Fichiers trouvés dans le Dossier Préférences :\r       Quillobanks2prefs\r       "
         "Quillobanksprefs\r\r"
         "Souhaitez-vous supprimes ces fichiers ?",
         152,
         46},
        {ten,
         "10Fichiers trouvés dans le Dossier Préférences :\r" + IndentedLines(ten, 10) +
             "\rSouhaitez-vous supprimes ces fichiers ?",
         280, 110},
        // Beyond ten the window stops growing: nine names and a line for the rest.
        {eleven,
         "11Fichiers trouvés dans le Dossier Préférences :\r" + IndentedLines(eleven, 9) +
             "       2 autres fichiers\r\rSouhaitez-vous supprimes ces fichiers ?",
         280, 110},
        {thirty,
         "30Fichiers trouvés dans le Dossier Préférences :\r" + IndentedLines(thirty, 9) +
             "       21 autres fichiers\r\rSouhaitez-vous supprimes ces fichiers ?",
         280, 110},
    };
    for (const Case& c : cases) {
        // The cases share one loop, so each failure is tagged with its name count.
        SCOPED_TRACE(c.names.size());
        EXPECT_EQ(ListingText(c.names), c.text);
        EXPECT_EQ(ListingHeight(c.names.size()), c.height);
        EXPECT_EQ(DoneLabelTop(c.names.size()), c.doneTop);
    }
}

// Every character that could break or hide a line is one "?", and so is every byte that is not UTF-8.
TEST(Listing, NamesAreShownOnOneReadableLine) {
    struct Case {
        const char* what;
        std::string name, shown;
    };
    // A control character that is valid UTF-8 becomes a single "?" however many bytes it takes,
    // while each byte of a broken or disallowed sequence becomes its own "?", so the number of "?"
    // shows which rule applied.
    const Case cases[] = {
        {"plain", "Quillobanks2prefs", "Quillobanks2prefs"},
        {"accents, other scripts, emoji", "Quillobanks \xC3\xA9t\xC3\xA9 \xE6\x97\xA5 \xF0\x9F\x98\x80",
         "Quillobanks \xC3\xA9t\xC3\xA9 \xE6\x97\xA5 \xF0\x9F\x98\x80"},
        {"line feed", "Quillobanks\nOther.conf", "Quillobanks?Other.conf"},
        {"carriage returns", "Quillobanks\r\r", "Quillobanks??"},
        {"tab, escape, delete", "Quillobanks\t\x1b[2J\x7f", "Quillobanks??[2J?"},
        {"C1 controls: next line, CSI", "Quillobanks\xC2\x85\xC2\x9B", "Quillobanks??"},
        {"no-break space stays", "Quillobanks\xC2\xA0x", "Quillobanks\xC2\xA0x"},
        {"line and paragraph separators", "Quillobanks\xE2\x80\xA8\xE2\x80\xA9", "Quillobanks??"},
        {"Latin-1 byte", "Quillobanks caf\xE9", "Quillobanks caf?"},
        {"cut sequence at the end", "Quillobanks\xE6\x97", "Quillobanks??"},
        {"cut sequence before ASCII", "Quillobanks\xC3(", "Quillobanks?("},
        {"stray continuation", "Quillobanks\x80", "Quillobanks?"},
        {"overlong slash", "Quillobanks\xC0\xAF", "Quillobanks??"},
        {"overlong three bytes", "Quillobanks\xE0\x80\xAF", "Quillobanks???"},
        {"surrogate", "Quillobanks\xED\xA0\x80", "Quillobanks???"},
        {"beyond U+10FFFF", "Quillobanks\xF4\x90\x80\x80", "Quillobanks????"},
        {"never a lead byte", "Quillobanks\xFF\xF5", "Quillobanks??"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ShownName(c.name), c.shown) << c.what;
}

// Failures follow the same cap as the confirmation: twelve names show nine and "3 autres
// fichiers", and a single name gets no count line.
TEST(Listing, FailureNamesWhatIsStillThere) {
    EXPECT_EQ(FailureText({"QuillobanksLocked"}), "Impossible de supprimer :\r       QuillobanksLocked\r");
    const std::vector<std::string> many = Numbered(12);
    EXPECT_EQ(FailureText(many),
              "Impossible de supprimer :\r" + IndentedLines(many, 9) + "       3 autres fichiers\r");
}

} // namespace
} // namespace cleanslate
