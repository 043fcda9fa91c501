#include "cleanslate/Listing.h"

#include <gtest/gtest.h>

namespace cleanslate {
namespace {

std::vector<std::string> Numbered(int count) {
    std::vector<std::string> names;
    for (int i = 1; i <= count; ++i)
        names.push_back("Quillobanks" + std::to_string(100 + i));
    return names;
}

std::string IndentedLines(const std::vector<std::string>& names, std::size_t count) {
    std::string lines;
    for (std::size_t k = 0; k < count; ++k)
        lines += "       " + names[k] + "\r";
    return lines;
}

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
        SCOPED_TRACE(c.names.size());
        EXPECT_EQ(ListingText(c.names), c.text);
        EXPECT_EQ(ListingHeight(c.names.size()), c.height);
        EXPECT_EQ(DoneLabelTop(c.names.size()), c.doneTop);
    }
}

TEST(Listing, FailureNamesWhatIsStillThere) {
    EXPECT_EQ(FailureText({"QuillobanksLocked"}), "Impossible de supprimer :\r       QuillobanksLocked\r");
    const std::vector<std::string> many = Numbered(12);
    EXPECT_EQ(FailureText(many),
              "Impossible de supprimer :\r" + IndentedLines(many, 9) + "       3 autres fichiers\r");
}

} // namespace
} // namespace cleanslate
