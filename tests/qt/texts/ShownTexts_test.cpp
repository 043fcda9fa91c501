#include "cleanslate/FPR.h"
#include "cleanslate/Module1.h"
#include "framework/Localization.h"
#include "framework/PushButton.h"
#include "palette/FPR.h"
#include "qt/LabelText.h"
#include "qt/LineBreaks.h"
#include "qt/QtSession.h"
#include "shell/FAccueil.h"
#include "shell/Fapropos.h"
#include "shell/Langues.h"
#include "shell/MakerAddresses.h"

#include <QApplication>
#include <QFontMetrics>
#include <QStyle>
#include <QTemporaryDir>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <vector>

// Every text that the two programs' own windows draw, in French and in English, against the room its
// label or button gives it, measured in the font it is drawn in. The windows are built for real; each
// text is put in its control in the state in which the program shows it there.

namespace {

// The texts of one language: the French defaults, or a catalogue's texts over them.
struct Language {
    std::string name;
    Catalogue catalogue;
    std::string operator()(const char* qualifiedName, const std::string& french) const {
        return catalogue.lookup(qualifiedName, french);
    }
};

std::vector<Language> languages() {
    const char* source = std::getenv("QB_SOURCE_DIR");
    const auto folder = std::filesystem::path(source ? source : ".") / "resources" / "lang";
    return {{"French", {}}, {"English", Catalogue::load(folder, "en")}};
}

// A Preferences folder of the test's own, holding `items` files of the main program for the cleaner to
// list; the palette, built with the Welcome window, keeps its store there too.
void freshPreferences(int items) {
    static std::optional<QTemporaryDir> folder;
    folder.emplace();
    for (int k = 1; k <= items; ++k)
        std::ofstream(folder->filePath(QStringLiteral("Quillobanks%1").arg(k)).toStdString());
    setenv("XDG_CONFIG_HOME", folder->path().toLocal8Bit().constData(), 1);
}

Label& aboutLabel(const char* name) {
    return Fapropos::instance().control<Label>(name);
}
Label& welcomeLabel(const char* name) {
    return FAccueil::instance().control<Label>(name);
}
Label& cleanslateLabel(int items) {
    freshPreferences(items);
    return cleanslate::FPR::instance().Label1();
}

PushButton& cleanslateButton(int items, const char* name) {
    cleanslateLabel(items);
    return cleanslate::FPR::instance().control<PushButton>(name);
}

struct ShownText {
    const char* where;
    // The label in the state in which it shows the text.
    std::function<Label&()> label;
    std::function<std::string(const Language&)> text;
};

const ShownText shownTexts[] = {
    {"About: name", []() -> Label& { return aboutLabel("StaticText2"); },
     [](const Language&) { return std::string("Quillobanks"); }},
    {"About: version", []() -> Label& { return aboutLabel("StaticText3"); },
     [](const Language& l) { return l("Langues.LLABVersion", Langues::LLABVersion()); }},
    {"About: credit", []() -> Label& { return aboutLabel("StaticText1"); },
     [](const Language& l) { return l("Langues.LLABGratuiciel", Langues::LLABGratuiciel()); }},
    {"About: mail address", []() -> Label& { return aboutLabel("StaticText4"); },
     [](const Language&) { return std::string(MakerMailAddress); }},
    {"About: web address", []() -> Label& { return aboutLabel("StaticText5"); },
     [](const Language& l) { return l("Langues.LSITE", Langues::LSITE()); }},
    {"Welcome: text", []() -> Label& { return welcomeLabel("Label1"); },
     [](const Language& l) { return l("Langues.LLabelaccueil", Langues::LLabelaccueil()); }},
    {"Welcome: do not show again", []() -> Label& { return welcomeLabel("LabelNePlus"); },
     [](const Language& l) { return l("Langues.LLabelNeplus", Langues::LLabelNeplus()); }},
    {"Palette: empty plate", []() -> Label& { return *FPR::instance().LabelTligne[3]; },
     [](const Language& l) { return l("Langues.LLabelvide", Langues::LLabelvide()); }},
    {"Cleanslate: nothing found", []() -> Label& { return cleanslateLabel(0); },
     [](const Language& l) {
         return l("Module1.LLABELLedossierpreferences", cleanslate::Module1::LLABELLedossierpreferences());
     }},
    {"Cleanslate: one item", []() -> Label& { return cleanslateLabel(1); },
     [](const Language& l) {
         return "1" + l("Module1.LLABELFchierTrouve", cleanslate::Module1::LLABELFchierTrouve()) +
                "\r       Quillobanks2prefs\r\r" +
                l("Module1.LLABELSouhaitezce", cleanslate::Module1::LLABELSouhaitezce());
     }},
    {"Cleanslate: more items than lines", []() -> Label& { return cleanslateLabel(12); },
     [](const Language& l) {
         return "12" + l("Module1.LLABELFchiersTrouves", cleanslate::Module1::LLABELFchiersTrouves()) +
                "\r       Quillobanksprefs\r       33" +
                l("Module1.LLABELAutresFichiers", cleanslate::Module1::LLABELAutresFichiers()) + "\r\r" +
                l("Module1.LLABELSouhaitezces", cleanslate::Module1::LLABELSouhaitezces());
     }},
    {"Cleanslate: items left behind", []() -> Label& { return cleanslateLabel(2); },
     [](const Language& l) {
         return l("Module1.LLABELNonSupprimes", cleanslate::Module1::LLABELNonSupprimes()) +
                "\r       Quillobanks2prefs\r";
     }},
    {"Cleanslate: done", []() -> Label& { return cleanslateLabel(2); },
     [](const Language& l) { return l("Module1.LLABELTermine", cleanslate::Module1::LLABELTermine()); }},
    {"Cleanslate: Quillobanks running", []() -> Label& { return cleanslateLabel(2); },
     [](const Language& l) {
         return l("Module1.LLABELQuillobanksOuvert", cleanslate::Module1::LLABELQuillobanksOuvert());
     }},
};

struct ShownCaption {
    const char* where;
    std::function<PushButton&()> button;
    std::function<std::string(const Language&)> caption;
};

const ShownCaption shownCaptions[] = {
    {"Welcome: OK", []() -> PushButton& { return FAccueil::instance().PushButton1(); },
     [](const Language&) { return std::string("OK"); }},
    {"Cleanslate: delete", []() -> PushButton& { return cleanslateButton(1, "PushButton1"); },
     [](const Language& l) {
         return l("Module1.LBOUTONSupprimer", cleanslate::Module1::LBOUTONSupprimer());
     }},
    {"Cleanslate: cancel", []() -> PushButton& { return cleanslateButton(1, "PushButton2"); },
     [](const Language& l) { return l("Module1.LBOUTONAnnuler", cleanslate::Module1::LBOUTONAnnuler()); }},
};

// The room the whole text needs as the label lays it out: wrapped in its width when it is multi-line,
// one line per line break when it is not.
QSize neededRoom(const Label& label) {
    const LabelText drawn = labelText(label, QApplication::font());
    const QRect box(0, 0, label.Width, label.Height);
    return QFontMetrics(drawn.font).boundingRect(box, drawn.flags, toQtText(label.Text)).size();
}

class ShownTexts : public QtTest {};

TEST_F(ShownTexts, EachFitsItsLabelInFrenchAndInEnglish) {
    const std::vector<Language> both = languages();
    ASSERT_GT(both.back().catalogue.size(), 0u) << "no English catalogue";
    for (const Language& language : both) {
        for (const ShownText& shown : shownTexts) {
            forgetWindows();
            freshPreferences(0);
            Label& label = shown.label();
            label.Text = shown.text(language);
            SCOPED_TRACE(language.name + ", " + shown.where + ": " + label.Text.get());
            const QSize needed = neededRoom(label);
            EXPECT_LE(needed.width(), label.Width);
            EXPECT_LE(needed.height(), label.Height);
        }
    }
}

// The style draws a caption on one line between its margins.
TEST_F(ShownTexts, EachButtonCaptionFitsItsButtonInFrenchAndInEnglish) {
    const int margins = 2 * QApplication::style()->pixelMetric(QStyle::PM_ButtonMargin);
    for (const Language& language : languages()) {
        for (const ShownCaption& shown : shownCaptions) {
            forgetWindows();
            freshPreferences(0);
            PushButton& button = shown.button();
            const std::string caption = shown.caption(language);
            SCOPED_TRACE(language.name + ", " + shown.where + ": " + caption);
            EXPECT_LE(QFontMetrics(QApplication::font()).horizontalAdvance(toQtText(caption)) + margins,
                      button.Width);
        }
    }
}

} // namespace
