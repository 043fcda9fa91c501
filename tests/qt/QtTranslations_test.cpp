#include "QtSession.h"
#include "support/EnglishBundle.h"

#include <QColorDialog>
#include <QCoreApplication>

#include <cstdlib>

namespace {

class QtTranslations : public QtTest {};

// This process has no catalogue, so the program speaks its own French: Qt's own texts follow.
TEST_F(QtTranslations, QtsOwnTextsAreInTheProgramsLanguage) {
    EXPECT_EQ(QColorDialog().windowTitle(), QString::fromUtf8("Sélectionner une couleur"));
    EXPECT_EQ(QCoreApplication::translate("QLineEdit", "&Copy"), QStringLiteral("Cop&ier"));
}

// A French locale whose user lists English first: Qt's texts are English, as the program's are.
TEST_F(QtTranslations, QtsOwnTextsFollowTheUsersListOfLanguages) {
    if (!english_bundle::Inside()) {
        const char* source = std::getenv("QB_SOURCE_DIR");
        if (source == nullptr) GTEST_SKIP() << "QB_SOURCE_DIR is not set";
        EXPECT_TRUE(english_bundle::RunCurrentTest(source, "LANG=fr_FR.UTF-8 LANGUAGE=en"));
        return;
    }
    EXPECT_EQ(QColorDialog().windowTitle().toStdString(), "Select Color");
    EXPECT_EQ(QCoreApplication::translate("QLineEdit", "&Copy").toStdString(), "&Copy");
}

} // namespace
