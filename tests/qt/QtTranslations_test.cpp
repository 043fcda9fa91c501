#include "QtSession.h"

#include <QColorDialog>
#include <QCoreApplication>

namespace {

class QtTranslations : public QtTest {};

// This process has no catalogue, so the program speaks its own French: Qt's own texts follow.
TEST_F(QtTranslations, QtsOwnTextsAreInTheProgramsLanguage) {
    EXPECT_EQ(QColorDialog().windowTitle(), QString::fromUtf8("Sélectionner une couleur"));
    EXPECT_EQ(QCoreApplication::translate("QLineEdit", "&Copy"), QStringLiteral("Cop&ier"));
}

} // namespace
