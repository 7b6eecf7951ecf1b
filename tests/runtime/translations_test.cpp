// The game in the player's language: the text service (places, plural
// count, the blanks and pinned marks of design captions), the choice of
// language from the desktop's, Qt's own texts beside the game's, and the
// real program choosing from the environment as a desktop sets it.
#include <gtest/gtest.h>

#include <QMessageBox>
#include <QProcess>
#include <QProcessEnvironment>
#include <QPushButton>
#include <QTemporaryDir>
#include <map>

#include "runtime/forms/design.h"
#include "runtime/qt/translations.h"
#include "runtime/services/text.h"
#include "tests/support/program_environment.h"

namespace {

class Dictionary final : public rf::Translator {
public:
    explicit Dictionary(std::map<std::string, std::string> words) : words_(std::move(words)) {}
    std::string find(const char* context, const char* source, const char*, int n) const override {
        last_context = context;
        last_n = n;
        const auto it = words_.find(source);
        return it == words_.end() ? std::string() : it->second;
    }
    mutable std::string last_context;
    mutable int last_n = 0;

private:
    std::map<std::string, std::string> words_;
};

struct Installed {
    explicit Installed(const rf::Translator& t) { rf::install_translator(&t); }
    ~Installed() { rf::install_translator(nullptr); }
};

TEST(Texts, PlacesAreFilledInOnePass) {
    EXPECT_EQ(rf::arg("%1: %2 of %3 hits", {"Vehicle 1", "3", "6"}), "Vehicle 1: 3 of 6 hits");
    EXPECT_EQ(rf::arg("%2 before %1", {"one", "two"}), "two before one");
    EXPECT_EQ(rf::arg("%1", {"%2"}), "%2") << "a filled-in text is not read again";
    EXPECT_EQ(rf::arg("%3 and 100%", {"a"}), "%3 and 100%") << "places without arguments stay";
}

TEST(Texts, WithoutATranslatorEveryTextIsItsEnglishSource) {
    ASSERT_EQ(rf::installed_translator(), nullptr);
    EXPECT_EQ(rf::translate("Play", "Ready"), "Ready");
    EXPECT_EQ(rf::translate("Play", "%n hits", nullptr, 4), "4 hits");
    const rf::WindowDesign design{.name = "frmYard", .caption = "", .controls = {}};
    EXPECT_EQ(rf::shown_text(design, "   Loading..."), "   Loading...");
}

TEST(Texts, ATranslationIsLookedUpUnderItsContextWithItsCount) {
    Dictionary d({{"%n hits", "%n Treffer"}, {"Ready", "Bereit"}});
    Installed in(d);
    EXPECT_EQ(rf::translate("Play", "%n hits", nullptr, 7), "7 Treffer");
    EXPECT_EQ(d.last_context, "Play");
    EXPECT_EQ(d.last_n, 7);
    EXPECT_EQ(rf::translate("Play", "Not in the catalogue"), "Not in the catalogue");
}

TEST(Texts, ADesignCaptionKeepsItsBlanksAndItsPinnedMark) {
    Dictionary d({{"Loading...", "Un instant…"}, {"Hits:", "Tirs :"}, {"Start", "Démarrer"}});
    Installed in(d);
    const rf::WindowDesign design{.name = "frmYard", .caption = "", .controls = {}};
    struct Case {
        std::string_view caption;
        unsigned flags;
        std::string shown;
    };
    for (const Case& c :
         {Case{"Start", rf::kNone, "Démarrer"},
          Case{"                         Loading...", rf::kWordWrap, "                         Un instant…"},
          Case{"Hits:      /", rf::kPinnedTail, "Tirs :      /"}, Case{"6", rf::kNone, "6"}, Case{"", rf::kNone, ""},
          Case{"   ", rf::kNone, "   "}}) {
        EXPECT_EQ(rf::shown_text(design, c.caption, c.flags), c.shown) << c.caption;
        EXPECT_EQ(d.last_context, "frmYard") << c.caption;
    }
    EXPECT_EQ(rf::pinned_tail_start("Hits:      /"), 5u);
    EXPECT_EQ(rf::pinned_tail_start("Hits:"), 5u) << "no mark: nothing pinned";
}

TEST(Languages, TheFirstLanguageTheGameSpeaksIsChosen) {
    struct Case {
        QStringList desktop;
        QString chosen;  // empty: English
    };
    for (const Case& c : {Case{{"fr-FR"}, "fr"}, Case{{"fr_FR.UTF-8"}, "fr"}, Case{{"de-AT", "de"}, "de"},
                          Case{{"pt-BR"}, "pt_BR"}, Case{{"pt_br.utf8"}, "pt_BR"}, Case{{"pt-PT", "es-ES"}, "es"},
                          Case{{"ru"}, "ru"}, Case{{"en-US", "fr-FR"}, ""}, Case{{"C"}, ""}, Case{{"ja-JP"}, ""},
                          Case{{"ja-JP", "nl-BE"}, "nl"}, Case{{}, ""}}) {
        rf::QtTranslations t;
        EXPECT_EQ(t.load(c.desktop), !c.chosen.isEmpty()) << c.desktop.join(u',').toStdString();
        EXPECT_EQ(t.language(), c.chosen) << c.desktop.join(u',').toStdString();
    }
}

TEST(Languages, PlayerLanguageTranslatesUntilItGoes) {
    {
        rf::PlayerLanguage player({"it-IT"});
        EXPECT_EQ(rf::translate("Play", "Ready"), "Pronto");
    }
    EXPECT_EQ(rf::installed_translator(), nullptr);
    EXPECT_EQ(rf::translate("Play", "Ready"), "Ready");
    {
        rf::PlayerLanguage english({"en-GB"});
        EXPECT_EQ(rf::installed_translator(), nullptr) << "English loads nothing";
    }
}

// Plural forms: Polish and Russian take three.
TEST(Languages, TheHitSentenceTakesThePluralFormOfTheTarget) {
    struct Case {
        const char* language;
        int target;
        const char* said;
    };
    for (const Case& c : {Case{"ru", 1, "%1: %2 из %3 попадания"}, Case{"ru", 3, "%1: %2 из %3 попаданий"},
                          Case{"ru", 21, "%1: %2 из %3 попадания"}, Case{"pl", 4, "%1: %2 z %3 trafień"},
                          Case{"pl", 1, "%1: %2 z %3 trafienia"}, Case{"de", 1, "%1: %2 von %3 Treffer"},
                          Case{"de", 6, "%1: %2 von %3 Treffern"}, Case{"fr", 1, "%1 : %2 sur %3 tir"}}) {
        rf::PlayerLanguage player({c.language});
        EXPECT_EQ(rf::translate("Play", "%1: %2 of %3 hits", nullptr, c.target), c.said)
            << c.language << " " << c.target;
    }
}

TEST(Languages, QtsOwnTextsFollowTheGamesLanguage) {
    rf::PlayerLanguage player({"es-ES"});
    player.translations().install_in_application();
    {
        QMessageBox box(QMessageBox::NoIcon, "Rockfling", "x", QMessageBox::Ok);
        EXPECT_EQ(box.button(QMessageBox::Ok)->text(), "Aceptar");
    }
    player.translations().remove_from_application();
    QMessageBox box(QMessageBox::NoIcon, "Rockfling", "x", QMessageBox::Ok);
    EXPECT_EQ(box.button(QMessageBox::Ok)->text(), "OK");
}

// The real program, as a desktop starts it: the language comes from the
// environment, even from a locale this system has not generated.
TEST(Languages, TheProgramSpeaksTheLanguageItsEnvironmentNames) {
    struct Case {
        std::map<QString, QString> env;
        QStringList args;
        const char* begins;  // standard output, else standard error
    };
    const Case cases[] = {
        {{{"LANG", "fr_FR.UTF-8"}}, {"--help"}, "Utilisation : rockfling"},
        {{{"LANG", "C"}}, {"--help"}, "Usage: rockfling"},
        {{{"LANG", "xx_YY.UTF-8"}}, {"--help"}, "Usage: rockfling"},
        {{{"LANG", "pt_BR.UTF-8"}}, {"--help"}, "Uso: rockfling [--help | --version] [opções do Qt]"},
        {{{"LANG", "de_DE.UTF-8"}, {"LC_MESSAGES", "pl_PL.UTF-8"}}, {"--help"}, "Użycie: rockfling"},
        {{{"LANG", "de_DE.UTF-8"}, {"LC_ALL", "it_IT.UTF-8"}},
         {"--help"},
         "Uso: rockfling [--help | --version] [opzioni"},
        {{{"LANG", "nl_NL.UTF-8"}, {"LANGUAGE", "ru:fr"}}, {"--help"}, "Использование: rockfling"},
        {{{"LANG", "de_DE.UTF-8"}},
         {"-platform", "offscreen", "-x"},
         "rockfling: unbekannte Option „-x“ (siehe --help)"},
        {{{"LANG", "es_ES.UTF-8"}}, {"--", "x"}, "rockfling: argumento inesperado «x» (prueba --help)"},
    };
    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    for (const Case& c : cases) {
        QProcessEnvironment env = rockfling::testing::program_environment(home);  // in English, as a start
        env.remove("LANG");
        for (const auto& [name, value] : c.env) env.insert(name, value);
        QProcess program;
        program.setProcessEnvironment(env);
        program.start(ROCKFLING_PROGRAM, c.args);
        ASSERT_TRUE(program.waitForFinished(20000));
        const QString out = QString::fromUtf8(program.readAllStandardOutput());
        const QString err = QString::fromUtf8(program.readAllStandardError());
        const QString& said = out.isEmpty() ? err : out;
        EXPECT_TRUE(said.startsWith(QString::fromUtf8(c.begins)) || err.contains(QString::fromUtf8(c.begins)))
            << c.begins << "\ngot: " << said.toStdString();
    }
}

}  // namespace
