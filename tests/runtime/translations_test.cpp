// The game in the player's language: the text service (places, plural
// count, the blanks and pinned marks of design captions), the choice of
// language from the desktop's, Qt's own texts beside the game's, and the
// real program choosing from the environment as a desktop sets it.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QLibraryInfo>
#include <QMessageBox>
#include <QProcess>
#include <QProcessEnvironment>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTranslator>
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

// A compiled catalogue of the game, as the program carries it.
class Catalogue {
public:
    explicit Catalogue(const QString& language) {
        loaded_ = language.isEmpty() || translator_.load(":/i18n/rockfling_" + language + ".qm");
    }
    bool loaded() const { return loaded_; }
    // The text in the catalogue's language; English is the source itself.
    // Empty where the catalogue lacks it.
    QString said(const char* context, const QString& source, int n = -1) const {
        if (translator_.isEmpty()) return source;
        return translator_.translate(context, source.toUtf8().constData(), nullptr, n);
    }

private:
    QTranslator translator_;
    bool loaded_ = false;
};

// A filled-in text is never read for places again: a translated title or a
// player's text may hold "%2" itself.
TEST(Texts, PlacesAreFilledInOnePass) {
    struct Case {
        std::string_view pattern;
        std::initializer_list<std::string_view> args;
        std::string_view filled;
    };
    const Case cases[] = {
        {"%1: %2 of %3 hits", {"Vehicle 1", "3", "6"}, "Vehicle 1: 3 of 6 hits"},
        // An argument that holds a place, before and after the place it would name.
        {"%1", {"%2"}, "%2"},
        {"%1 %2", {"%2", "x"}, "%2 x"},
        {"%2 %1", {"%2", "b"}, "b %2"},
        {"%1 %2 %3", {"%3", "%1", "c"}, "%3 %1 c"},
        {"%1 and %2", {"%1%2", "y"}, "%1%2 and y"},
        // Places in another order than their arguments.
        {"%2 before %1", {"one", "two"}, "two before one"},
        {"%3%1%2", {"a", "b", "c"}, "cab"},
        // A place used twice takes its argument twice, and only its argument.
        {"%1, %1 and %2", {"%2", "z"}, "%2, %2 and z"},
        // One digit names a place: %10 is place 1 followed by a nought, and a
        // place next to a digit of an argument does not grow.
        {"%10", {"a"}, "a0"},
        {"%1%2", {"%", "1"}, "%1"},
        {"%12%1", {"%", "x"}, "%2%"},
        // Places without arguments, and a lone or final percent sign, stay.
        {"%3 and 100%", {"a"}, "%3 and 100%"},
        {"%0 %1 %", {"a"}, "%0 a %"},
        {"%%1", {"a"}, "%a"},
    };
    for (const Case& c : cases) EXPECT_EQ(rf::arg(c.pattern, c.args), c.filled) << c.pattern;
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
        QString chosen;
        bool found;  // false: none of the desktop's languages, English instead
    };
    for (const Case& c :
         {Case{{"fr-FR"}, "fr", true}, Case{{"fr_FR.UTF-8"}, "fr", true}, Case{{"de-AT", "de"}, "de", true},
          Case{{"pt-BR"}, "pt_BR", true}, Case{{"pt_br.utf8"}, "pt_BR", true}, Case{{"pt-PT", "es-ES"}, "es", true},
          Case{{"ru"}, "ru", true}, Case{{"en-US", "fr-FR"}, "en", true}, Case{{"C"}, "en", false},
          Case{{"sw-KE"}, "en", false}, Case{{"sw-KE", "nl-BE"}, "nl", true}, Case{{"zh-CN"}, "zh_CN", true},
          Case{{"zh_TW.UTF-8"}, "zh_TW", true}, Case{{"nn-NO"}, "nn", true}, Case{{"gd-GB"}, "gd", true},
          // Spoken only in another region: the same language in the same script.
          Case{{"zh-HK"}, "zh_TW", true}, Case{{"zh-Hant-HK", "zh-HK"}, "zh_TW", true}, Case{{"zh-SG"}, "zh_CN", true},
          Case{{"pt-PT"}, "pt_BR", true}, Case{{"de-CH"}, "de", true}, Case{{"sr-RS"}, "en", false},
          Case{{"nb-NO"}, "en", false}, Case{{}, "en", false}}) {
        rf::QtTranslations t;
        EXPECT_EQ(t.load(c.desktop), c.found) << c.desktop.join(u',').toStdString();
        EXPECT_EQ(t.language(), c.chosen) << c.desktop.join(u',').toStdString();
    }
}

// Qt's own catalogue (the OK button of a box) is there for every language
// the game speaks, under the same name, so the two are found for the same
// locale.
TEST(Languages, QtSpeaksEveryLanguageTheGameSpeaks) {
    const QStringList languages = rf::game_languages();
    ASSERT_TRUE(languages.contains("en")) << languages.join(u' ').toStdString();
    for (const QString& language : languages) {
        QTranslator qt;
        EXPECT_TRUE(qt.load("qtbase_" + language, QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
            << language.toStdString();
        // Not a fallback ("qtbase_pt" for "pt_BR"): that very catalogue.
        EXPECT_TRUE(qt.filePath().endsWith("/qtbase_" + language + ".qm")) << qt.filePath().toStdString();
    }
}

TEST(Languages, PlayerLanguageTranslatesUntilItGoes) {
    const QString pronto = Catalogue("it").said("Play", "Ready");
    ASSERT_FALSE(pronto.isEmpty());
    ASSERT_NE(pronto, "Ready");
    {
        rf::PlayerLanguage player({"it-IT"});
        EXPECT_EQ(rf::translate("Play", "Ready"), pronto.toStdString());
    }
    EXPECT_EQ(rf::installed_translator(), nullptr);
    EXPECT_EQ(rf::translate("Play", "Ready"), "Ready");
    for (const QStringList& english : {QStringList{"en-GB"}, QStringList{"sw-KE"}}) {
        rf::PlayerLanguage player(english);
        EXPECT_EQ(player.translations().language(), "en");
        EXPECT_EQ(rf::translate("Play", "Ready"), "Ready") << "English's catalogue holds only plural forms";
        EXPECT_EQ(rf::translate("Play", "%1: %2 of %3 hits", nullptr, 1), "%1: %2 of %3 hit");
    }
    EXPECT_EQ(rf::installed_translator(), nullptr);
}

// Plural forms chosen by the target, each language by its own rule: Russian
// says 21 as it says 1, Polish does not; French says 0 as it says 1; English
// says 1 hit and 0 hits; Czech says 2 as it says 4 but not as 1; Japanese
// has one form for every count; Arabic says 1, 2, 3 to 10 and 11 to 99 each
// its own way; Hebrew has one form for 1 and one for more; Persian one for
// all.
TEST(Languages, TheHitSentenceTakesThePluralFormOfTheTarget) {
    const char* const hits = "%1: %2 of %3 hits";
    struct Case {
        const char* language;
        int target, other_target;
        bool alike;  // whether the two take the same form
    };
    for (const Case& c :
         {Case{"ru", 1, 3, false}, Case{"ru", 1, 21, true},   Case{"pl", 1, 4, false},  Case{"pl", 1, 21, false},
          Case{"de", 1, 6, false}, Case{"fr", 1, 2, false},   Case{"fr", 0, 1, true},   Case{"en", 1, 2, false},
          Case{"en", 0, 2, true},  Case{"cs", 2, 4, true},    Case{"cs", 1, 2, false},  Case{"ja", 1, 6, true},
          Case{"uk", 1, 21, true}, Case{"uk", 1, 11, false},  Case{"ar", 1, 2, false},  Case{"ar", 2, 3, false},
          Case{"ar", 3, 10, true}, Case{"ar", 10, 11, false}, Case{"ar", 11, 99, true}, Case{"ar", 0, 3, false},
          Case{"he", 1, 2, false}, Case{"he", 2, 10, true},   Case{"fa", 1, 10, true}}) {
        SCOPED_TRACE(::testing::Message() << c.language << " " << c.target << " and " << c.other_target);
        const Catalogue catalogue(c.language);
        ASSERT_TRUE(catalogue.loaded());
        rf::PlayerLanguage player({c.language});
        const std::string said = rf::translate("Play", hits, nullptr, c.target);
        const std::string other = rf::translate("Play", hits, nullptr, c.other_target);
        if (std::string_view(c.language) != "en") {
            EXPECT_NE(said, hits) << "untranslated";
        }
        EXPECT_EQ(said, catalogue.said("Play", hits, c.target).toStdString());
        EXPECT_EQ(other, catalogue.said("Play", hits, c.other_target).toStdString());
        EXPECT_EQ(said == other, c.alike) << said << " / " << other;
    }
}

// Arabic, Persian and Hebrew mirror the windows: the game's catalogue alone,
// without Qt's, tells Qt the language is written right to left, and the
// application's layout direction follows it while it is installed.
TEST(Languages, TheGamesCatalogueGivesTheApplicationItsDirection) {
    const QStringList right_to_left = {"ar", "fa", "he"};
    for (const QString& language : rf::game_languages()) {
        SCOPED_TRACE(language.toStdString());
        rf::QtTranslations t;
        ASSERT_TRUE(t.load({language}));
        EXPECT_EQ(t.right_to_left(), right_to_left.contains(language));
        QTranslator game;
        ASSERT_TRUE(game.load(QStringLiteral(":/i18n/rockfling_") + language));
        QCoreApplication::installTranslator(&game);
        EXPECT_EQ(QGuiApplication::layoutDirection(),
                  right_to_left.contains(language) ? Qt::RightToLeft : Qt::LeftToRight);
        QCoreApplication::removeTranslator(&game);
        EXPECT_EQ(QGuiApplication::layoutDirection(), Qt::LeftToRight);
    }
    EXPECT_FALSE(rf::QtTranslations().right_to_left()) << "English";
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

// What Qt (6.8 and later) writes when the C library has no such locale, as
// a locale this system has not generated: the one line of stderr forgiven.
QString without_qts_locale_notice(QString err) {
    static const QRegularExpression notice(
        R"(Detected locale "C" with character encoding "[^"]*", which is not UTF-8\.\n)"
        R"(Qt depends on a UTF-8 locale, and has switched to "C\.UTF-8" instead\.\n)"
        R"(If this causes problems, reconfigure your locale\. See the locale\(1\) manual\n)"
        R"(for more information\.\n\n?)");
    return err.remove(notice);
}

struct Answer {
    QString out, err;
};
Answer run_program(const QProcessEnvironment& env, const QStringList& args) {
    QProcess program;
    program.setProcessEnvironment(env);
    program.start(ROCKFLING_PROGRAM, args);
    if (!program.waitForFinished(20000)) {
        program.kill();
        program.waitForFinished();
        ADD_FAILURE() << "the program did not end";
    }
    return {QString::fromUtf8(program.readAllStandardOutput()), QString::fromUtf8(program.readAllStandardError())};
}

// The help as the code writes it: the program's answer in a language the
// game does not speak. It must be the very text the catalogues translate.
QString english_help() {
    const QTemporaryDir home;
    QProcessEnvironment env = rockfling::testing::program_environment(home);
    env.insert("LANG", "C");
    return run_program(env, {"--help"}).out;
}

// The columns a terminal gives a text: two for each wide character of East
// Asian scripts (and their full-width punctuation), one for any other.
int columns(const QString& line) {
    int n = 0;
    for (const char32_t c : line.toUcs4()) {
        const bool wide = (c >= 0x1100 && c <= 0x115F) || (c >= 0x2E80 && c <= 0xA4CF) ||
                          (c >= 0xAC00 && c <= 0xD7A3) || (c >= 0xF900 && c <= 0xFAFF) ||
                          (c >= 0xFE30 && c <= 0xFE4F) || (c >= 0xFF00 && c <= 0xFF60) || (c >= 0xFFE0 && c <= 0xFFE6);
        n += wide ? 2 : 1;
    }
    return n;
}

// The help fits an 80-column terminal in every language: each line, wide
// characters counted twice.
TEST(Languages, TheHelpFitsEightyColumnsInEveryLanguage) {
    EXPECT_EQ(columns("Orvo"), 4);
    EXPECT_EQ(columns(QString::fromUtf8("用法：")), 6);
    const QString help = english_help();
    ASSERT_FALSE(help.isEmpty());
    for (const QString& language : rf::game_languages()) {
        QString text = Catalogue(language).said("CommandLine", help);
        if (language == "en") {
            ASSERT_TRUE(text.isEmpty()) << "English's catalogue holds only plural forms";
            text = help;
        }
        ASSERT_FALSE(text.isEmpty()) << language.toStdString() << " lacks the help";
        const QStringList lines = text.split(u'\n');
        for (int i = 0; i < lines.size(); ++i)
            EXPECT_LE(columns(lines[i]), 80)
                << language.toStdString() << ", line " << i + 1 << ": " << lines[i].toStdString();
    }
}

// The real program, as a desktop starts it: the language comes from the
// environment, even from a locale this system has not generated. Each case
// expects its text from the compiled catalogue of the language it names,
// on the one stream the program answers on.
TEST(Languages, TheProgramSpeaksTheLanguageItsEnvironmentNames) {
    const QString help = english_help();
    ASSERT_FALSE(help.isEmpty());
    ASSERT_FALSE(Catalogue("fr").said("CommandLine", help).isEmpty())
        << "the English help is not the text the catalogues translate:\n"
        << help.toStdString();

    enum Stream { Out, Err };
    struct Case {
        std::map<QString, QString> env;  // on a clean environment (LANG=C.UTF-8)
        QStringList args;
        const char* language;  // "": English
        Stream stream;
        const char* source;  // nullptr: the help
        QString refused;     // the argument a refusal names
    };
    const char* const unknown_option = "%1: unknown option '%2' (try --help)";
    const char* const unexpected_argument = "%1: unexpected argument '%2' (try --help)";
    const Case cases[] = {
        {{{"LANG", "fr_FR.UTF-8"}}, {"--help"}, "fr", Out, nullptr, {}},
        {{{"LANG", "C"}}, {"--help"}, "", Out, nullptr, {}},
        {{{"LANG", "xx_YY.UTF-8"}}, {"--help"}, "", Out, nullptr, {}},
        {{{"LANG", "pt_BR.UTF-8"}}, {"--help"}, "pt_BR", Out, nullptr, {}},
        {{{"LANG", "de_DE.UTF-8"}, {"LC_MESSAGES", "pl_PL.UTF-8"}}, {"--help"}, "pl", Out, nullptr, {}},
        {{{"LANG", "de_DE.UTF-8"}, {"LC_ALL", "it_IT.UTF-8"}}, {"--help"}, "it", Out, nullptr, {}},
        {{{"LANG", "nl_NL.UTF-8"}, {"LANGUAGE", "ru:fr"}}, {"--help"}, "ru", Out, nullptr, {}},
        {{{"LANG", "de_DE.UTF-8"}}, {"-platform", "offscreen", "-x"}, "de", Err, unknown_option, "-x"},
        {{{"LANG", "es_ES.UTF-8"}}, {"--", "x"}, "es", Err, unexpected_argument, "x"},
        {{{"LANG", "C"}}, {"--", "x"}, "", Err, unexpected_argument, "x"},
        // A language the game does not speak, or no language at all: English.
        {{{"LANG", "sw_KE.UTF-8"}}, {"--help"}, "", Out, nullptr, {}},
        {{{"LANG", "xx"}}, {"--help"}, "", Out, nullptr, {}},
        // An empty or malformed LANGUAGE leaves the choice to the locale.
        {{{"LANG", "de_DE.UTF-8"}, {"LANGUAGE", ""}}, {"--help"}, "de", Out, nullptr, {}},
        {{{"LANG", "it_IT.UTF-8"}, {"LANGUAGE", "%%garbage"}}, {"--help"}, "it", Out, nullptr, {}},
        {{{"LANG", "fr_FR.UTF-8"}, {"LANGUAGE", "::"}}, {"--help"}, "fr", Out, nullptr, {}},
        {{{"LANG", "de_DE.UTF-8"}, {"LANGUAGE", "ja:"}}, {"--help"}, "ja", Out, nullptr, {}},
        // The nearest language the game speaks.
        {{{"LANG", "zh_HK.UTF-8"}}, {"--help"}, "zh_TW", Out, nullptr, {}},
        {{{"LANG", "pt_PT.UTF-8"}}, {"--help"}, "pt_BR", Out, nullptr, {}},
        {{{"LANG", "de_CH.UTF-8"}}, {"--help"}, "de", Out, nullptr, {}},
    };
    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    for (const Case& c : cases) {
        QProcessEnvironment env = rockfling::testing::program_environment(home);  // in English, as a start
        env.remove("LANG");
        for (const auto& [name, value] : c.env) env.insert(name, value);
        QStringList set;
        for (const auto& [name, value] : c.env) set << name + "=" + value;
        SCOPED_TRACE((set.join(' ') + " rockfling " + c.args.join(' ')).toStdString());

        const Catalogue catalogue(c.language);
        ASSERT_TRUE(catalogue.loaded()) << c.language;
        QString expected;
        if (c.source) {
            expected = catalogue.said("CommandLine", c.source).arg("rockfling", c.refused) + "\n";
        } else {
            expected = catalogue.said("CommandLine", help);
        }
        ASSERT_FALSE(expected.trimmed().isEmpty()) << "the catalogue lacks the text";

        const Answer said = run_program(env, c.args);
        if (c.stream == Out) {
            EXPECT_EQ(said.out.toStdString(), expected.toStdString());
        } else {
            EXPECT_EQ(without_qts_locale_notice(said.err).toStdString(), expected.toStdString());
        }
    }
}

// With no display the program ends with one line, in the player's language,
// Qt's reason kept as Qt wrote it (in English).
TEST(Languages, TheNoDisplayLineIsInThePlayersLanguage) {
    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    QProcessEnvironment env = rockfling::testing::program_environment(home);  // no display
    const QStringList args = {"-platform", "xcb"};
    const QString english = without_qts_locale_notice(run_program(env, args).err);
    const QRegularExpressionMatch line =
        QRegularExpression(R"(^rockfling: no display could be opened \((.+)\)\n$)").match(english);
    ASSERT_TRUE(line.hasMatch()) << english.toStdString();
    const QString reason = line.captured(1);

    env.insert("LANG", "de_DE.UTF-8");
    const QString german = Catalogue("de").said("CommandLine", "%1: no display could be opened (%2)");
    ASSERT_FALSE(german.isEmpty()) << "the German catalogue lacks the line";
    const QString expected = german.arg("rockfling", reason) + "\n";
    EXPECT_EQ(without_qts_locale_notice(run_program(env, args).err).toStdString(), expected.toStdString());
}

}  // namespace
